// quillon-preview: prints a level's first picture, or writes it into the
// level's 24 header lines. Run from the repository root.
#include "AtomicFile.h"
#include "LevelPreview.h"
#include "LogManager.h"
#include "OutputCheck.h"
#include "PictureText.h"
#include "RegularFile.h"
#include "Session.h"
#include "SpriteCheck.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Printed on stdout for --help and on stderr after a usage error. The statuses it lists match 0,
// NOT_WRITTEN and BAD_INPUT below.
const char* const USAGE =
    "usage: quillon-preview <level file> [--color]\n"
    "       quillon-preview --write-header <level file>...\n"
    "  prints the level's first frame as 24 lines of 80 characters\n"
    "  --color         ANSI colours, for a terminal\n"
    "  --write-header  replace the lines before \"eol\" by the picture (24 lines), keeping\n"
    "                  every byte from \"eol\" on; the file is replaced whole or not at all\n"
    "exit status: 0 done, 1 a header could not be written, 2 bad usage or input (a file that is\n"
    "  not a readable level, or sprites that cannot be loaded: run from the repository root)\n";

// Set only while the status is still 0, so a bad file in the same run, before or after, leaves the
// status at BAD_INPUT: a failed write never hides bad input.
constexpr int NOT_WRITTEN = 1;
constexpr int BAD_INPUT = 2;

} // namespace

// Everything but the last check that the output was written.
static int toolMain(int argc, char** argv) {
    // Its own log: the game's "quillon.log" beside it is the player's.
    ql::LogManager::getInstance().setProgram("quillon-preview");
    // Options may come before, between or after the files, and each non-option argument is a level
    // path.
    bool color = false, writeHeader = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--color")
            color = true;
        else if (arg == "--write-header")
            writeHeader = true;
        else if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "quillon-preview: unknown option " << arg << "\n" << USAGE;
            return BAD_INPUT;
        } else {
            files.push_back(arg);
        }
    }
    // Printing allows exactly one file, so "a.txt b.txt" without --write-header ends with status 2
    // before anything is read.
    if (files.empty() || (!writeHeader && files.size() != 1)) {
        std::cerr << USAGE;
        return BAD_INPUT;
    }

    // One session serves every file: after LevelPreview::picture succeeds, session.picture() holds
    // that file's first frame.
    Session session;
    std::string problem;
    if (!SpriteCheck::allLoaded(problem)) {
        std::cerr << "quillon-preview: " << problem << "\n";
        return BAD_INPUT;
    }
    // Each failing file sets the status and moves on, so the remaining files are still handled.
    int status = 0;
    for (const std::string& path : files) {
        std::string bytes;
        size_t bodyStart;
        int headerLines;
        std::vector<std::string> rows;
        // The bytes read here are the ones findBody measures and withHeader rewrites.
        if (!RegularFile::read(path, bytes, problem)) {
            std::cerr << path << ": " << problem << "\n";
            status = BAD_INPUT;
            continue;
        }
        // bodyStart marks where the kept bytes begin, from the "eol" line on.
        if (!LevelPreview::findBody(bytes, bodyStart, headerLines)) {
            std::cerr << path
                      << ": not a level file (line 25 is not \"eol\", and no line of a short header is)\n";
            status = BAD_INPUT;
            continue;
        }
        // The picture is made from the path rather than from the bytes in hand, which is why the
        // message allows for the file having changed.
        if (LevelPreview::picture(session, path, rows) != 0) {
            std::cerr << path
                      << ": cannot make its picture (the file changed, or the copy with a "
                         "full header could not be written to the temporary folder)\n";
            status = BAD_INPUT;
            continue;
        }
        if (!writeHeader) {
            std::cout << (color ? PictureText::colored(session.picture())
                                : PictureText::plain(session.picture()));
            continue;
        }
        // When the rebuilt text equals the bytes read, no write is attempted.
        const std::string updated = LevelPreview::withHeader(bytes, bodyStart, rows);
        if (updated == bytes) {
            std::cout << path << ": header up to date\n";
            continue;
        }
        // The file is either replaced whole or left as it was, so "unchanged" in the message
        // holds.
        if (!AtomicFile::replace(path, updated, problem)) {
            std::cerr << path << ": header not written, the file is unchanged: " << problem << "\n";
            if (status == 0) status = NOT_WRITTEN;
            continue;
        }
        std::cout << path << ": header written\n";
    }
    return status;
}

int main(int argc, char** argv) {
    // OutputCheck::finish takes toolMain's status, and its result becomes the exit status.
    return OutputCheck::finish("quillon-preview", toolMain(argc, argv));
}
