#ifndef LEVEL_PREVIEW_H
#define LEVEL_PREVIEW_H

#include "Session.h"

#include <string>
#include <vector>

/// A level's first picture: the file loaded (walls, buttons, actors, Player
/// at "spawn", Exit at "fin") and drawn once without a step, in the frame's
/// draw order. It is what the player sees in the frame in which the level
/// appears; animated sprites show frame 0. The level's 24 header lines hold
/// this picture, each row without trailing blanks.
class LevelPreview {
public:
    /// Finds where a level's body ("eol" and what follows) starts, as the
    /// loader does: line 25, after 24 lines of free text, whatever they hold.
    /// For a file the loader refuses because its header is short, the last
    /// "eol" among the first 24 lines, so --write-header can set it right.
    /// Gives the byte offset and the number of lines before it; false when
    /// neither applies (the file is not a level).
    static bool findBody(const std::string& bytes, size_t& bodyStart, int& headerLines);

    /// Draws the level at path into rows (24 rows of 80 characters). -1
    /// when the file cannot be read (RegularFile) or pictureOf refuses it.
    static int picture(Session& session, const std::string& path, std::vector<std::string>& rows);
    /// Draws a level's text held in memory: loaded into the session as a
    /// level (the world cleared first; it stays loaded), a header of another
    /// length than 24 lines set right first. -1 when findBody finds no body.
    static int pictureOf(Session& session, const std::string& bytes, std::vector<std::string>& rows);

    /// The file's bytes with everything before "eol" replaced by the rows,
    /// trailing blanks removed, ended as the "eol" line is ended (LF or CRLF).
    static std::string withHeader(const std::string& bytes, size_t bodyStart,
                                  const std::vector<std::string>& rows);

    /// Line (from 1) of the first header line that differs from the rows as
    /// a header keeps them; 0 when the header is the picture.
    static int headerDifference(const std::string& bytes, const std::vector<std::string>& rows);
};

#endif
