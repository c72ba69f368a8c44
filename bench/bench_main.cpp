// quillon-bench: what a frame costs. Headless frames of every level during
// its replay, a frame of a full world, and, when a display is there (run it
// under Xvfb), drawing a full screen in the real window and the period the
// real frame loop keeps. Run from the repository root; see bench/run.sh.
#include "BenchScenes.h"
#include "RandomKeys.h"
#include "SoakRunner.h"
#include "WorkDirectory.h"

#include "DisplayManager.h"
#include "EngineEvents.h"
#include "Event.h"
#include "Frame.h"
#include "GameEvents.h"
#include "GameManager.h"
#include "Keys.h"
#include "LevelParser.h"
#include "StartupResources.h"
#include "WorldManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
/// The frame period, in microseconds.
constexpr double FRAME_US = 33000.0;

Session* session = nullptr;
std::vector<ReplayFile> replays;

double microseconds(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// The CPU time this thread has used, in microseconds. Frame costs are measured
// with it: on a shared machine, wall time adds whatever else ran meanwhile.
double threadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Opens the real window as the game does (Xvfb on a machine without a
// screen) and draws one full screen of every colour, so the font's glyphs
// are made before anything is timed. The recorder is detached meanwhile: the
// game draws only into the window.
ql::CellGrid* openWindow() {
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    display.startUp();
    ql::CellGrid* recorder = display.getRecorder();
    display.setRecorder(nullptr);
    std::string every;
    for (int i = 0; i < display.getColumns() * display.getRows(); ++i)
        every += static_cast<char>(' ' + i % 95);
    for (int color = 0; color < 8; ++color) {
        display.drawFrame(ql::Vector(0, 0), ql::Frame(display.getColumns(), display.getRows(), every), false,
                          color, 0);
        display.presentFrame();
    }
    return recorder;
}

// Closes the window again: the headless benchmarks draw only into the grid.
void closeWindow(ql::CellGrid* recorder) {
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    display.shutDown();
    display.setRecorder(recorder);
}

void report(benchmark::State& state, const std::vector<double>& times) {
    const benchscenes::Spread s = benchscenes::spread(times);
    state.counters["median_us"] = s.median;
    state.counters["p95_us"] = s.p95;
    state.counters["worst_us"] = s.worst;
    state.counters["median_%frame"] = 100.0 * s.median / FRAME_US;
    state.counters["worst_%frame"] = 100.0 * s.worst / FRAME_US;
}

// The world's collision search for one benchmark (the grid again after it),
// so that the scan and the grid are measured in the same run.
struct SearchChoice {
    explicit SearchChoice(ql::CollisionSearch search) {
        ql::WorldManager::getInstance().setCollisionSearch(search);
    }
    ~SearchChoice() { ql::WorldManager::getInstance().setCollisionSearch(ql::CollisionSearch::GRID); }
};

ql::CollisionSearch searchOf(const benchmark::State& state, int index) {
    return state.range(index) != 0 ? ql::CollisionSearch::GRID : ql::CollisionSearch::SCAN;
}

// Headless frames are timed in batches of this many, one clock read per
// batch: a read of the thread's CPU clock is a system call costing about a
// third of a shipped level's frame (ClockRead below).
constexpr int FRAMES_PER_BATCH = 64;

// Headless (drawn into the cell grid), one iteration is a batch of frames of
// the level's replay, from the level's start to its exit, again and again,
// timed in the thread's CPU time; restarts are not timed. The times reported
// are per frame, each the mean of its batch. In the window one iteration is
// one frame, timed in wall time, since the drawing is finished by other
// threads and the X server; drawing chooses how the cells reach it.
void levelFrame(benchmark::State& state, int level, bool windowed, ql::CollisionSearch search,
                ql::CellDrawing drawing) {
    const SearchChoice chosen(search);
    const ReplayFile& replay = replays[level];
    if (replay.level.empty()) {
        state.SkipWithError("no replay for this level");
        return;
    }
    std::vector<double> times;
    std::vector<int> held;
    int frame = 0, exits = 0, goalFrame = 0;
    auto restart = [&] {
        RandomKeys::apply(session->input(), held, {});
        held.clear();
        benchscenes::startLevel(*session, level);
        frame = 0;
        exits = session->outcome().exitCount;
    };
    // One frame of the replay; true when the level must start again.
    auto play = [&] {
        ++frame;
        const std::vector<int> keys = replay.keysAt(frame);
        RandomKeys::apply(session->input(), held, keys);
        held = keys;
        session->frame();
        return session->outcome().exitCount > exits || frame >= replay.limit;
    };
    ql::CellGrid* recorder = windowed ? openWindow() : nullptr;
    ql::DisplayManager::getInstance().setCellDrawing(drawing);
    restart();
    for (auto _ : state) {
        if (windowed) {
            const Clock::time_point start = Clock::now();
            const bool again = play();
            const double took = microseconds(start, Clock::now());
            state.SetIterationTime(took / 1e6);
            times.push_back(took);
            if (again) {
                goalFrame = frame;
                restart();
            }
            continue;
        }
        double took = 0;
        double start = threadMicros();
        for (int i = 0; i < FRAMES_PER_BATCH; ++i) {
            if (!play()) continue;
            took += threadMicros() - start;
            goalFrame = frame;
            restart();
            start = threadMicros();
        }
        took += threadMicros() - start;
        state.SetIterationTime(took / 1e6);
        times.push_back(took / FRAMES_PER_BATCH);
    }
    report(state, times);
    if (!windowed) state.counters["frames_per_batch"] = FRAMES_PER_BATCH;
    if (goalFrame > 0) state.counters["replay_frames"] = goalFrame;
    benchscenes::clearWorld();
    ql::DisplayManager::getInstance().setCellDrawing(ql::CellDrawing::BATCHED);
    if (windowed) closeWindow(recorder);
}

// What one read of the thread's CPU clock costs: Google Benchmark times
// many reads with one reading of its own clock.
void clockRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(threadMicros());
}

// 5,000 objects: scenery, cubes on two floors pushed now and then, and the
// Player walking to and fro.
void fullWorldFrame(benchmark::State& state) {
    const SearchChoice chosen(searchOf(state, 2));
    benchscenes::clearWorld();
    LevelParser& parser = LevelParser::getInstance();
    parser.player.setPosition(ql::Vector(1, 19));
    parser.exit.setPosition(ql::Vector(-10, -10));
    std::vector<ql::Object*> made =
        benchscenes::fillWorld(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.counters["objects"] = ql::WorldManager::getInstance().liveObjects().getCount();
    std::vector<double> times;
    std::vector<int> held;
    long long frame = 0;
    for (auto _ : state) {
        // Walk right 40 frames, then left, pushing with F every 10th frame.
        std::vector<int> keys = {(frame / 40) % 2 == 0 ? ql::key::D : ql::key::A};
        if (frame % 10 == 0) keys.push_back(ql::key::F);
        RandomKeys::apply(session->input(), held, keys);
        held = keys;
        ++frame;
        const double start = threadMicros();
        session->frame();
        const double took = threadMicros() - start;
        state.SetIterationTime(took / 1e6);
        times.push_back(took);
    }
    RandomKeys::apply(session->input(), held, {});
    report(state, times);
    benchscenes::emptyWorld(made);
    ql::WorldManager::getInstance().deleteQueued();
}

// After a benchmark that played a level file of its own: the 24 levels
// registered again, in play order, for the benchmarks after, and the world
// emptied.
void restoreLevels() {
    LevelParser& parser = LevelParser::getInstance();
    parser.startLevelFile(StartupResources::LEVELS[0]);
    for (int level = 1; level < StartupResources::LEVEL_COUNT; ++level)
        parser.addLevel(StartupResources::LEVELS[level]);
    benchscenes::clearWorld();
}

// A level of that many cube records (the world takes the first 5,000
// objects): a pile over the whole screen falling onto one floor, played with
// no key held from its start.
void cubeLevelFrame(benchmark::State& state) {
    const SearchChoice chosen(searchOf(state, 1));
    benchscenes::clearWorld();
    session->input().reset();
    session->startLevel(benchscenes::writeCubeLevel(static_cast<int>(state.range(0))));
    std::vector<double> times;
    for (auto _ : state) {
        const double start = threadMicros();
        session->frame();
        const double took = threadMicros() - start;
        state.SetIterationTime(took / 1e6);
        times.push_back(took);
    }
    state.counters["objects"] = ql::WorldManager::getInstance().liveObjects().getCount();
    report(state, times);
    restoreLevels();
}

// Reading a level of cube records: a first load into an empty world, and a
// reload as a death makes it (every object of the level queued for deletion,
// the file read again, the old copy deleted at the frame's end). 2,400 cubes,
// so that both copies fit in the world of 5,000 (with more, the reload's new
// copy would stay out of the full world every other time). Each iteration is one load, timed in the thread's CPU time; the frame between
// reloads (a death is taken once a frame) is not timed.
void levelLoad(benchmark::State& state) {
    const bool reload = state.range(1) != 0;
    ql::WorldManager& world = ql::WorldManager::getInstance();
    LevelParser& parser = LevelParser::getInstance();
    benchscenes::clearWorld();
    session->input().reset();
    const std::string path = benchscenes::writeCubeLevel(static_cast<int>(state.range(0)));
    if (reload) session->startLevel(path);
    std::vector<double> times;
    for (auto _ : state) {
        if (reload) {
            session->frame();
        } else {
            benchscenes::clearWorld();
        }
        const double start = threadMicros();
        if (reload) {
            const EventReload death;
            parser.eventHandler(&death);
        } else {
            parser.startLevelFile(path);
        }
        world.deleteQueued();
        const double took = threadMicros() - start;
        state.SetIterationTime(took / 1e6);
        times.push_back(took);
    }
    state.counters["objects"] = world.liveObjects().getCount();
    report(state, times);
    restoreLevels();
}

// A full screen of 1920 cells through the display's drawFrame, then the
// window shown and cleared, as the frame loop does: drawn per cell, batched,
// or nothing drawn (presenting alone).
void windowFullScreen(benchmark::State& state) {
    ql::DisplayManager& display = ql::DisplayManager::getInstance();
    ql::CellGrid* recorder = openWindow();
    std::string cells;
    for (int i = 0; i < display.getColumns() * display.getRows(); ++i)
        cells += static_cast<char>('!' + (i * 7) % 90);
    const ql::Frame screen(display.getColumns(), display.getRows(), cells);
    const bool draw = state.range(0) != 0;
    display.setCellDrawing(state.range(1) != 0 ? ql::CellDrawing::BATCHED : ql::CellDrawing::PER_CELL);
    std::vector<double> times;
    int color = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (draw) display.drawFrame(ql::Vector(0, 0), screen, false, 1 + (color++ % 7), 0);
        display.presentFrame();
        const double took = microseconds(start, Clock::now());
        state.SetIterationTime(took / 1e6);
        times.push_back(took);
    }
    report(state, times);
    state.counters["cells"] = draw ? static_cast<double>(cells.size()) : 0.0;
    display.setCellDrawing(ql::CellDrawing::BATCHED);
    closeWindow(recorder);
}

// Counts the real loop's frames and ends it after the last; plays the first
// level's replay meanwhile, so the loop has a level to run.
class PeriodProbe : public ql::Object {
public:
    PeriodProbe(int frames, const ReplayFile& replay) : frames(frames), replay(replay) {
        setType("PeriodProbe");
        setSolidity(ql::GHOST);
        setAltitude(-1);
        setPosition(ql::Vector(-100, -100));
    }
    int eventHandler(const ql::Event* event) override {
        if (event->getType() != ql::EventStep::TYPE) return 0;
        steps.push_back(Clock::now());
        const std::vector<int> keys = replay.keysAt(static_cast<int>(steps.size()) + 1);
        RandomKeys::apply(session->input(), held, keys);
        held = keys;
        if (static_cast<int>(steps.size()) > frames) ql::GameManager::getInstance().setGameOver(true);
        return 0;
    }
    int frames;
    const ReplayFile& replay;
    std::vector<int> held;
    std::vector<Clock::time_point> steps;
};

// GameManager::run with the system clock, in the window, for 300 frames:
// the periods between consecutive frames.
void realLoopPeriod(benchmark::State& state) {
    ql::CellGrid* recorder = openWindow();
    const int frames = static_cast<int>(state.range(0));
    std::vector<double> periods;
    for (auto _ : state) {
        benchscenes::startLevel(*session, 0);
        PeriodProbe probe(frames, replays[0]);
        ql::GameManager& game = ql::GameManager::getInstance();
        game.setGameOver(false);
        const Clock::time_point start = Clock::now();
        game.run();
        state.SetIterationTime(microseconds(start, Clock::now()) / 1e6);
        game.setGameOver(false);
        RandomKeys::apply(session->input(), probe.held, {});
        for (size_t i = 1; i < probe.steps.size(); ++i)
            periods.push_back(microseconds(probe.steps[i - 1], probe.steps[i]) / 1000.0);
    }
    const benchscenes::Spread s = benchscenes::spread(periods);
    state.counters["period_mean_ms"] = s.mean;
    state.counters["period_sd_ms"] = s.deviation;
    state.counters["period_median_ms"] = s.median;
    state.counters["period_worst_ms"] = s.worst;
    double best = periods.empty() ? 0 : periods.front();
    for (double period : periods) best = std::min(best, period);
    state.counters["period_best_ms"] = best;
    state.counters["periods"] = static_cast<double>(periods.size());
    benchscenes::clearWorld();
    closeWindow(recorder);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string root = std::filesystem::current_path().string();
    if (!std::filesystem::exists(root + "/Resources/levels")) {
        std::fprintf(stderr, "quillon-bench: run it from the repository root (no Resources/levels here)\n");
        return 2;
    }
    replays = SoakRunner::levelReplays(root + "/Resources/levels/replays");
    if (!workdirectory::enter(root)) {
        std::perror("quillon-bench: cannot set up a temporary directory");
        return 2;
    }
    session = new Session(Session::HEADLESS);
    StartupResources::registerLevels();

    const bool window = std::getenv("DISPLAY") != nullptr;
    for (bool windowed : {false, true}) {
        if (windowed && !window) continue;
        for (int level = 0; level < StartupResources::LEVEL_COUNT; ++level) {
            std::string name = std::filesystem::path(StartupResources::LEVELS[level]).stem().string();
            for (char& c : name)
                if (c == ' ') c = '_';
            const std::string group = windowed ? "WindowLevelFrame/" : "LevelFrame/";
            // Long enough for the whole replay, which takes a few hundred frames.
            // Headless, the scan is measured too; in the window, both ways of
            // drawing the cells, in turn.
            struct Way {
                const char* suffix;
                ql::CollisionSearch search;
                ql::CellDrawing drawing;
            };
            const Way headless[] = {{"/grid", ql::CollisionSearch::GRID, ql::CellDrawing::BATCHED},
                                    {"/scan", ql::CollisionSearch::SCAN, ql::CellDrawing::BATCHED}};
            const Way inWindow[] = {{"/perCell", ql::CollisionSearch::GRID, ql::CellDrawing::PER_CELL},
                                    {"/batched", ql::CollisionSearch::GRID, ql::CellDrawing::BATCHED}};
            const Way* ways = windowed ? inWindow : headless;
            for (int w = 0; w < 2; ++w) {
                const Way& way = ways[w];
                benchmark::RegisterBenchmark(
                    (group + std::to_string(level + 1) + "_" + name + way.suffix).c_str(), levelFrame, level,
                    windowed, way.search, way.drawing)
                    ->UseManualTime()
                    ->MinTime(windowed ? 2.0 : 0.5)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
    benchmark::RegisterBenchmark("ClockRead/threadCpu", clockRead)->Unit(benchmark::kNanosecond);
    // The full world, and how a frame grows with the number of objects.
    benchmark::RegisterBenchmark("FullWorldFrame", fullWorldFrame)
        ->ArgNames({"movers", "objects", "grid"})
        ->ArgsProduct({{36}, {100, 500, 1000, 2000, 5000}, {0, 1}})
        ->UseManualTime()
        ->MinTime(0.3)
        ->Unit(benchmark::kMicrosecond);
    // The scan takes about a second a frame here: a few frames each.
    benchmark::RegisterBenchmark("CubeLevelFrame", cubeLevelFrame)
        ->ArgNames({"cubes", "grid"})
        ->ArgsProduct({{6000}, {0, 1}})
        ->Iterations(8)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LevelLoad", levelLoad)
        ->ArgNames({"cubes", "reload"})
        ->ArgsProduct({{2400}, {0, 1}})
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    if (window) {
        // Per cell and batched alternate, three times each, so both meet the
        // same load on a shared machine.
        for (int round = 0; round < 3; ++round) {
            benchmark::RegisterBenchmark("WindowFullScreen/perCell", windowFullScreen)
                ->Args({1, 0})
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark("WindowFullScreen/batched", windowFullScreen)
                ->Args({1, 1})
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("WindowFullScreen/presentOnly", windowFullScreen)
            ->Args({0, 1})
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("RealLoopPeriod/frames", realLoopPeriod)
            ->Arg(300)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    } else {
        std::fprintf(stderr, "quillon-bench: no DISPLAY, so no window benchmarks (run it under xvfb-run)\n");
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
