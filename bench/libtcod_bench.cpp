// libtcod-bench: the full screen of quillon-bench's WindowFullScreen drawn by
// libtcod 1.18 (Debian's libtcod-dev), for a comparison in the same Xvfb:
// an 80 × 24 console of changing glyphs in a 1024 × 768 window, every cell
// set and the console presented each frame, timed in wall time. Its tiles
// come from the game's own font at 13 × 32 pixels, scaled into the window.
// Run from the repository root under Xvfb; bench/compare_libtcod.sh runs it
// beside quillon-bench.
#include <benchmark/benchmark.h>
#include <libtcod.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int COLUMNS = 80;
constexpr int ROWS = 24;

const TCOD_ColorRGB COLORS[] = {{255, 0, 0},   {0, 255, 0},   {255, 255, 0},  {0, 0, 255},
                                {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

void fullScreen(benchmark::State& state, int renderer) {
    TCOD_Tileset* tileset = TCOD_load_truetype_font_("ql-font.ttf", 13, 32);
    if (!tileset) {
        state.SkipWithError("cannot load ql-font.ttf as a tileset (run from the repository root)");
        return;
    }
    TCOD_ContextParams params{};
    params.tcod_version = TCOD_COMPILEDVERSION;
    params.columns = COLUMNS;
    params.rows = ROWS;
    params.pixel_width = 1024;
    params.pixel_height = 768;
    params.renderer_type = renderer;
    params.tileset = tileset;
    params.vsync = 0;
    params.window_title = "libtcod-bench";
    TCOD_Context* context = nullptr;
    if (TCOD_context_new(&params, &context) < 0) {
        state.SkipWithError(TCOD_get_error());
        TCOD_tileset_delete(tileset);
        return;
    }
    TCOD_Console* console = TCOD_console_new(COLUMNS, ROWS);
    // The glyphs change every frame, as in quillon-bench's full screen.
    auto drawFrame = [&](int frame) {
        const TCOD_ColorRGB fore = COLORS[frame % 7];
        for (int i = 0; i < COLUMNS * ROWS; ++i)
            TCOD_console_put_char_ex(console, i % COLUMNS, i / COLUMNS, '!' + (i * 7 + frame) % 90, fore,
                                     TCOD_ColorRGB{0, 0, 0});
        TCOD_context_present(context, console, nullptr);
    };
    // Untimed: the first frames render every glyph into the renderer's atlas
    // (the first takes most of a second with SDL2), as quillon-bench draws
    // every glyph before it times anything.
    for (int frame = 0; frame < 100; ++frame) drawFrame(frame);
    std::vector<double> times;
    int frame = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        drawFrame(frame);
        const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        state.SetIterationTime(took / 1e6);
        times.push_back(took);
        ++frame;
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_us"] = times[times.size() / 2];
        state.counters["p95_us"] = times[times.size() * 95 / 100];
        state.counters["worst_us"] = times.back();
    }
    TCOD_console_delete(console);
    TCOD_context_delete(context);
    TCOD_tileset_delete(tileset);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("LibtcodFullScreen/opengl2", fullScreen, TCOD_RENDERER_OPENGL2)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LibtcodFullScreen/sdl2", fullScreen, TCOD_RENDERER_SDL2)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
