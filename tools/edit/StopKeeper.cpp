/*
 * Keeps unsaved editor work when a stop signal arrives, using a pipe. onSignal marks the signal as
 * seen, calls the StopSignal handler it displaced, and writes the signal number into the pipe,
 * where a watcher thread reads it. On the first signal, the thread copies the published work, runs
 * the writer if there is one, keeps the text aside, and wakes finish. A second signal ends the
 * process, and a zero byte from the destructor ends the thread.
 */
#include "StopKeeper.h"

#include "AtomicFile.h"
#include "StopSignal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <iostream>
#include <unistd.h>

namespace {

// The handler's state: plain values only, as a signal handler may touch nothing else.
int wakeWrite = -1;
int wakeRead = -1;
void (*stopSignalHandler)(int) = nullptr;
// Only onSignal sets this; finish reads it to tell whether this class's handler saw the signal.
volatile std::sig_atomic_t seen = 0;

void onSignal(int signal) {
    // The handler's write may change errno, so it is restored for the code the signal interrupted.
    const int saved = errno;
    seen = 1;
    // StopSignal's own handler first: received() tells the editor to stop.
    if (stopSignalHandler) stopSignalHandler(signal);
    const unsigned char number = static_cast<unsigned char>(signal);
    if (wakeWrite >= 0 && write(wakeWrite, &number, 1) < 0) {
        // A full pipe holds wake-ups enough already.
    }
    errno = saved;
}

const int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

} // namespace

StopKeeper::StopKeeper(const std::string& level) : level(level) {
    int ends[2];
    // On failure wakeWrite stays -1 and no thread starts; arm, finish and the destructor then
    // return at once.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        std::cerr << "quillon-edit: cannot watch for stop signals: " << std::strerror(errno) << "\n";
        return;
    }
    wakeRead = ends[0];
    wakeWrite = ends[1];
    thread = std::thread([this] { watch(); });
    arm();
}

StopKeeper::~StopKeeper() {
    if (wakeWrite < 0) return;
    // StopSignal's handling again, then the thread is told to end (a 0 byte).
    ql::StopSignal::install();
    const unsigned char end = 0;
    // The thread is joined only if the end byte went in; otherwise it might never wake, so it is
    // detached.
    if (write(wakeWrite, &end, 1) == 1) thread.join();
    else thread.detach();
    close(wakeWrite);
    wakeWrite = -1;
    close(wakeRead);
    wakeRead = -1;
}

void StopKeeper::arm() {
    if (wakeWrite < 0) return;
    // StopSignal decides which signals are caught (not those ignored from the start).
    bool armed = false;
    for (int signal : SIGNALS) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        // If any of the signals still goes to onSignal, it is already armed; otherwise
        // StopSignal's handlers are installed again first so that they can be wrapped.
        armed = armed || now.sa_handler == onSignal;
    }
    if (!armed) ql::StopSignal::install();
    for (int signal : SIGNALS) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        // Ignored and default dispositions are left alone, and onSignal never wraps itself; the
        // last other handler found is the one onSignal calls.
        if (before.sa_handler == SIG_IGN || before.sa_handler == SIG_DFL || before.sa_handler == onSignal)
            continue;
        stopSignalHandler = before.sa_handler;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // Not reset after one: the second signal is this class's to handle.
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

void StopKeeper::publish(bool unsaved, const std::string& text) {
    std::lock_guard<std::mutex> lock(guard);
    unsavedWork = unsaved;
    work = unsaved ? text : std::string();
    workWriter = nullptr;
}

void StopKeeper::publish(bool unsaved, std::function<std::string()> writer) {
    std::lock_guard<std::mutex> lock(guard);
    unsavedWork = unsaved;
    work.clear();
    workWriter = unsaved ? std::move(writer) : nullptr;
}

void StopKeeper::setLevel(const std::string& path) {
    std::lock_guard<std::mutex> lock(guard);
    level = path;
}

void StopKeeper::watch() {
    int signals = 0;
    unsigned char number = 0;
    for (;;) {
        const ssize_t got = read(wakeRead, &number, 1);
        if (got < 0 && errno == EINTR) continue;
        // A read error, end of file, or the 0 byte from the destructor ends the thread.
        if (got != 1 || number == 0) return;
        if (++signals == 1) {
            bool unsaved;
            std::string text;
            std::function<std::string()> writer;
            {
                std::lock_guard<std::mutex> lock(guard);
                unsaved = unsavedWork;
                text = work;
                writer = workWriter;
            }
            // Copies taken under guard are used outside it, so publish can still run while the
            // work is being kept.
            if (unsaved && writer) {
                // Written now, between two changes.
                std::lock_guard<std::mutex> still(workChanging);
                text = writer();
            }
            keep(number, unsaved, text);
            // Setting firstHandled releases finish, which waits on done.
            std::lock_guard<std::mutex> lock(guard);
            firstHandled = true;
            done.notify_all();
            continue;
        }
        // The work is kept already: end now.
        std::cerr << "quillon-edit: stopped by a second signal " << static_cast<int>(number) << "\n";
        // _exit ends the process at once, without running exit handlers.
        _exit(1);
    }
}

void StopKeeper::keep(int signal, bool unsaved, const std::string& text) {
    std::cerr << "quillon-edit: stopped by signal " << signal;
    if (!unsaved) {
        std::cerr << "\n";
        return;
    }
    std::string kept, error, path;
    {
        std::lock_guard<std::mutex> lock(guard);
        path = level;
    }
    if (AtomicFile::keepAside(path, text, kept, error)) {
        std::cerr << "; the unsaved level is kept in " << kept << "\n";
        std::lock_guard<std::mutex> lock(guard);
        keptAny = true;
        keptText = text;
    } else {
        std::cerr << "; the unsaved level could not be kept: " << error << "\n";
    }
}

void StopKeeper::finish(bool unsaved, const std::string& text) {
    {
        std::unique_lock<std::mutex> lock(guard);
        if (wakeWrite < 0) return;
        // If seen is unset, the stop came through StopSignal's handler alone; nothing has been
        // kept yet, so the text is kept here directly.
        if (!seen) {
            // Caught by another handler than this one: nothing is kept yet.
            lock.unlock();
            keep(ql::StopSignal::received(), unsaved, text);
            return;
        }
        done.wait(lock, [this] { return firstHandled; });
        // There is nothing more to do when no work is unsaved or the same text was already kept.
        if (!unsaved || (keptAny && keptText == text)) return;
    }
    std::string kept, error, path;
    {
        std::lock_guard<std::mutex> lock(guard);
        path = level;
    }
    if (AtomicFile::keepAside(path, text, kept, error))
        std::cerr << "quillon-edit: the last change is kept as well, in " << kept << "\n";
    else
        std::cerr << "quillon-edit: the last change could not be kept: " << error << "\n";
}
