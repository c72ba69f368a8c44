#include "StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace ql {

namespace {

volatile std::sig_atomic_t caught = 0;

void onStopSignal(int signal) {
    if (caught == 0) caught = signal;
}

} // namespace

void StopSignal::install() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Once caught, the signal's default action is back: the next one ends the program.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal ignored by whoever started the program (nohup, a
        // background job of a script) stays ignored.
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}

int StopSignal::received() {
    return caught;
}

void StopSignal::clear() {
    caught = 0;
}

} // namespace ql
