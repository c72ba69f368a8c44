#ifndef STOP_KEEPER_H
#define STOP_KEEPER_H

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

/// Keeps the editor's unsaved work safe from stop signals (SIGINT, SIGTERM,
/// SIGHUP) while the editor may be busy for seconds (a large level linted
/// again). The first signal is taken as StopSignal takes it (received()
/// tells the editor to stop) and, at once, a thread of its own keeps the
/// work last published aside (AtomicFile::keepAside) and says where on
/// stderr. A second signal, once that is done, ends the program with status 1.
class StopKeeper {
public:
    /// level: the file the work belongs to.
    explicit StopKeeper(const std::string& level);
    /// Puts the signals back as StopSignal had them and ends the thread.
    ~StopKeeper();
    StopKeeper(const StopKeeper&) = delete;
    StopKeeper& operator=(const StopKeeper&) = delete;

    /// Catches the signals (again: a test-play's StopSignal::install takes
    /// them over). Signals ignored when the program started stay ignored.
    void arm();
    /// The work a signal keeps from now on; unsaved false: nothing to keep.
    void publish(bool unsaved, const std::string& text);
    /// The same, written by writer only when a signal comes (on the keeper's
    /// thread, with changing() held): a big level is not written out for
    /// every change.
    void publish(bool unsaved, std::function<std::string()> writer);
    /// Held by the editor while it changes the work, so that a writer reads
    /// it whole.
    std::mutex& changing() { return workChanging; }
    /// The file the work belongs to from now on (saved under a new name).
    void setLevel(const std::string& path);
    /// After the first signal: waits until the thread has dealt with it,
    /// then keeps text aside as well when it differs from what was kept
    /// (an edit that ended after the signal came). Says so on stderr.
    void finish(bool unsaved, const std::string& text);

private:
    void watch();
    void keep(int signal, bool unsaved, const std::string& text);

    std::string level;
    std::mutex guard;
    std::condition_variable done;
    bool unsavedWork = false;
    std::string work;
    std::function<std::string()> workWriter;
    std::mutex workChanging;
    bool firstHandled = false;
    bool keptAny = false;
    std::string keptText;
    std::thread thread;
};

#endif
