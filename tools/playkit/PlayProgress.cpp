/*
 * Prints an in-place progress line every `every` frames before total, and finish clears it if one
 * was printed.
 */
#include "PlayProgress.h"

#include <unistd.h>

PlayProgress::PlayProgress(std::ostream* out, long long total, long long every)
    : out(out),
      total(total),
      every(every > 0 ? every : EVERY) {}

bool PlayProgress::wanted(long long total, int fd) {
    return total > EVERY && ::isatty(fd) == 1;
}

void PlayProgress::frameDone(long long frame) {
    if (!out || frame % every != 0 || frame >= total) return;
    // Carriage return: one line that counts up, not a screenful.
    *out << "\rframe " << frame << " of " << total << " (" << frame * 100 / total << "%)" << std::flush;
    printed = true;
}

void PlayProgress::finish() {
    if (!printed) return;
    *out << "\r\033[K" << std::flush;
    printed = false;
}
