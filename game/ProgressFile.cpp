/*
 * Converts Progress to the text format and back, and reads and writes the file. format writes the
 * header, the reached line and one line per finished level in index order. parse splits the text
 * into lines and words, holds each to the exact form format makes, and rebuilds a Progress through
 * reach and finish. read opens without blocking, checks for a regular file within MAX_BYTES, reads
 * it whole and hands it to parse, while write passes format's text to WholeFileWrite::replace.
 * Every failure leaves progress empty for levelCount levels.
 */
#include "ProgressFile.h"

#include "WholeFileWrite.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A count as this game writes it: 1 to 9 digits, no sign, no leading zero.
bool readCount(const std::string& word, int& value) {
    // Nine digits keep value * 10 within int. "0" passes but "07" does not, and no sign is
    // accepted, so a "reached -1" line does not parse.
    if (word.empty() || word.size() > 9 || (word.size() > 1 && word[0] == '0')) return false;
    value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= ProgressFile::MAX_COUNT;
}

// The words of a line split at single spaces; an empty word means doubled,
// leading or trailing spaces, which the writer never makes.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> found;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type space = line.find(' ', start);
        // On the last word find gives npos and the length taken runs to the end; "a  b" splits
        // into "a", "", "b".
        found.push_back(line.substr(start, space - start));
        if (space == std::string::npos) return found;
        start = space + 1;
    }
}

// Returns false so a caller can write return reject(...) and leave in one step.
bool reject(const std::string& why, std::string& problem, Progress& progress, int levelCount) {
    problem = why;
    progress = Progress(levelCount);
    return false;
}

} // namespace

std::string ProgressFile::format(const Progress& progress) {
    std::ostringstream text;
    text << HEADER << "\n"
         << "reached " << progress.furthest() << "\n";
    for (int i = 0; i < progress.levelCount(); ++i) {
        const Progress::Best& best = progress.best(i);
        if (best.finished)
            text << "level " << i << " deaths " << best.deaths << " frames " << best.frames << "\n";
    }
    return text.str();
}

bool ProgressFile::parse(const std::string& text, int levelCount, Progress& progress, std::string& problem) {
    progress = Progress(levelCount);
    if (text.size() > static_cast<std::size_t>(MAX_BYTES))
        return reject("longer than a progress file", problem, progress, levelCount);
    // Needed for the split below: without a final newline the last find gives npos, start wraps to
    // 0 and the loop never ends. An empty text also stops here, so lines[0] exists.
    if (text.empty() || text.back() != '\n')
        return reject("it does not end with a whole line", problem, progress, levelCount);
    std::vector<std::string> lines;
    for (std::string::size_type start = 0; start < text.size();) {
        const std::string::size_type end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines[0] != HEADER)
        return reject("line 1 is not \"" + std::string(HEADER) + "\"", problem, progress, levelCount);
    int reached = -1;
    // A file of the header alone gives no words and is rejected below.
    const std::vector<std::string> first = lines.size() > 1 ? words(lines[1]) : std::vector<std::string>();
    // reached must be an index below levelCount; with levelCount 0 every file is rejected.
    if (first.size() != 2 || first[0] != "reached" || !readCount(first[1], reached) || reached >= levelCount)
        return reject("line 2 is not \"reached\" and a level of the " + std::to_string(levelCount), problem,
                      progress, levelCount);
    Progress read(levelCount);
    read.reach(reached);
    // Indexing seen is in range because each level checked is at most reached, which is below
    // levelCount.
    std::vector<bool> seen(static_cast<std::size_t>(levelCount), false);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        // Lines are named counting from 1.
        const std::string where = "line " + std::to_string(i + 1);
        const std::vector<std::string> record = words(lines[i]);
        int level = 0;
        int deaths = 0;
        int frames = 0;
        if (record.size() != 6 || record[0] != "level" || record[2] != "deaths" || record[4] != "frames" ||
            !readCount(record[1], level) || !readCount(record[3], deaths) || !readCount(record[5], frames))
            return reject(where + " is not \"level N deaths N frames N\"", problem, progress, levelCount);
        // A level finished beyond the furthest reached is no record this game made.
        if (level > reached)
            return reject(where + ": level " + record[1] + " was never reached", problem, progress,
                          levelCount);
        if (seen[static_cast<std::size_t>(level)])
            return reject(where + ": level " + record[1] + " twice", problem, progress, levelCount);
        seen[static_cast<std::size_t>(level)] = true;
        // On a fresh level finish stores the values as read; its result is not needed.
        read.finish(level, deaths, frames);
    }
    // progress is replaced only once every line has passed, so a file rejected partway leaves it
    // empty.
    progress = read;
    return true;
}

ProgressFile::Outcome ProgressFile::read(const std::string& path, int levelCount, Progress& progress,
                                         std::string& problem) {
    progress = Progress(levelCount);
    // Non-blocking, so a FIFO in the file's place is refused instead of
    // waiting for a writer; what it is is judged on the open file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return Outcome::MISSING;
        problem = std::string("cannot open it: ") + std::strerror(errno);
        return Outcome::REJECTED;
    }
    struct stat info;
    std::string text;
    if (fstat(fd, &info) != 0) {
        problem = std::string("cannot read it: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file";
    } else if (info.st_size > MAX_BYTES) {
        problem = "longer than a progress file (" + std::to_string(info.st_size) + " bytes)";
    } else {
        // A file that grew since its size was read stops just past the limit, and parse refuses it.
        char buffer[4096];
        for (;;) {
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            // A read cut short by a signal is simply retried.
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                problem = std::string("cannot read it: ") + std::strerror(errno);
                break;
            }
            if (count == 0) break;
            text.append(buffer, static_cast<std::size_t>(count));
            if (text.size() > static_cast<std::size_t>(MAX_BYTES)) break;
        }
    }
    // Every path after a successful open reaches this close.
    close(fd);
    if (!problem.empty()) return Outcome::REJECTED;
    // An empty regular file passes the checks above and is rejected by parse.
    return parse(text, levelCount, progress, problem) ? Outcome::LOADED : Outcome::REJECTED;
}

bool ProgressFile::write(const std::string& path, const Progress& progress, std::string& error) {
    return WholeFileWrite::replace(path, format(progress), error);
}
