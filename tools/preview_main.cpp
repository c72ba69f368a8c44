// quillon-preview: prints a level's first picture, or writes it into the
// level's 24 header lines. Run from the repository root.
#include "LevelPreview.h"
#include "PictureText.h"
#include "Session.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Printed on stdout for --help and on stderr with every usage error.
const char* const USAGE =
    "usage: quillon-preview <level file> [--color]\n"
    "       quillon-preview --write-header <level file>...\n"
    "  prints the level's first frame as 24 lines of 80 characters\n"
    "  --color         ANSI colours, for a terminal\n"
    "  --write-header  replace the lines before \"eol\" by the picture (24 lines), keeping\n"
    "                  every byte from \"eol\" on\n";

} // namespace

int main(int argc, char** argv) {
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
            // Usage errors end with 2, and a file that fails ends with 1.
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    // Printing takes exactly one file, while --write-header takes one or more.
    if (files.empty() || (!writeHeader && files.size() != 1)) {
        std::cerr << USAGE;
        return 2;
    }

    Session session;
    // Becomes 1 on any failing file, and the files after it are still handled.
    int status = 0;
    for (const std::string& path : files) {
        std::vector<std::string> rows;
        // A nonzero result covers both an unreadable file and one with no "eol" line within its
        // first 25 lines.
        if (LevelPreview::picture(session, path, rows) != 0) {
            std::cerr
                << path
                << ": not a level file (cannot read it, or no \"eol\" line within its first 25 lines)\n";
            status = 1;
            continue;
        }
        if (!writeHeader) {
            std::cout << (color ? PictureText::colored(session.picture())
                                : PictureText::plain(session.picture()));
            continue;
        }
        std::string bytes;
        size_t bodyStart;
        int headerLines;
        // The file is read again and its body found so that withHeader can keep every byte from
        // "eol" on.
        LevelPreview::readFile(path, bytes);
        LevelPreview::findBody(bytes, bodyStart, headerLines);
        const std::string updated = LevelPreview::withHeader(bytes, bodyStart, rows);
        // Equal text means the header already shows this picture, so nothing is written.
        if (updated == bytes) {
            std::cout << path << ": header up to date\n";
            continue;
        }
        // Opening the stream truncates the file, and the whole updated text is then written in one
        // go.
        std::ofstream out(path, std::ios::binary);
        out << updated;
        // A stream that failed at opening or writing is reported as "cannot write", with status 1.
        if (!out) {
            std::cerr << path << ": cannot write\n";
            status = 1;
            continue;
        }
        std::cout << path << ": header written\n";
    }
    return status;
}
