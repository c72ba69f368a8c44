/*
 * Diverts SFML's error stream into an owned string and, with ALL_OUTPUT, also points the process's
 * standard error at an unlinked temporary file. restoreDescriptor puts descriptor 2 back and reads
 * that file, and the destructor runs it before returning SFML's buffer.
 */
#include "AudioErrorMute.h"

#include <SFML/System/Err.hpp>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ql {

AudioErrorMute::AudioErrorMute(bool mute, Reach reach) {
    if (!mute) return;
    text.emplace();
    // previous stays null when not muting, so the destructor leaves sf::err() alone.
    previous = sf::err().rdbuf(text->rdbuf());
    if (reach != ALL_OUTPUT) return;
    // An unnamed file rather than a pipe: a pipe nobody reads until the end
    // would block a library that writes more than it holds.
    char name[] = "/tmp/quillon-stderr-XXXXXX";
    captureDescriptor = mkostemp(name, O_CLOEXEC);
    if (captureDescriptor >= 0) unlink(name);
    if (captureDescriptor < 0) captureDescriptor = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Flushed first so text already buffered goes to the real standard error, not the capture.
    std::fflush(stderr);
    savedDescriptor = captureDescriptor < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // On any failure savedDescriptor is -1, so restoreDescriptor only closes the capture file.
    if (savedDescriptor < 0 || dup2(captureDescriptor, STDERR_FILENO) < 0) {
        if (savedDescriptor >= 0) close(savedDescriptor);
        savedDescriptor = -1;
    }
}

AudioErrorMute::~AudioErrorMute() {
    restoreDescriptor();
    if (previous) sf::err().rdbuf(previous);
}

void AudioErrorMute::restoreDescriptor() {
    if (savedDescriptor >= 0) {
        std::fflush(stderr);
        dup2(savedDescriptor, STDERR_FILENO);
        close(savedDescriptor);
        savedDescriptor = -1;
        char buffer[4096];
        ssize_t got;
        if (lseek(captureDescriptor, 0, SEEK_SET) == 0)
            while ((got = read(captureDescriptor, buffer, sizeof buffer)) > 0)
                descriptorText.append(buffer, static_cast<size_t>(got));
    }
    if (captureDescriptor >= 0) close(captureDescriptor);
    captureDescriptor = -1;
}

} // namespace ql
