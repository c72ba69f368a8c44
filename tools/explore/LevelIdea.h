#ifndef LEVEL_IDEA_H
#define LEVEL_IDEA_H

#include <string>
#include <vector>

/// What a level is about and where being stuck is intended, read from the
/// comment lines of its replay (the level file itself stays as it is):
///
///   # requires: key F          a cube was pushed with F (F acted while a
///                              cube stood next to the player's column)
///   # requires: button 40,20   the button placed at 40,20 went down
///   # requires: spring         the player touched a spring
///   # requires: belt           the player touched a belt
///   # requires: stomp          the player defeated an enemy from above
///   # trap-ok: 10,5 20,12      being stuck with the player inside this
///                              rectangle (corners inclusive) is intended
///
/// A trap-ok line says which trap it means: words after the rectangle, or
/// the nearest plain comment line above it (one line can serve several
/// rectangles); a trap-ok line with neither is not understood. Each trap the
/// explorer meets must lie in at most one rectangle, so that the words that
/// excuse it are the words of one declaration.
///
/// Every requirement must hold in every run that reaches the exit.
class LevelIdea {
public:
    enum Kind { KEY_F, BUTTON, SPRING, BELT, STOMP };

    struct Requirement {
        Kind kind = KEY_F;
        /// Where the button stands (BUTTON only).
        float x = 0, y = 0;
        /// The comment's words after "requires:", for messages.
        std::string text;
    };

    struct Area {
        float x0, y0, x1, y1;
        /// The declaration as written, without "# " ("trap-ok: 19,15 24,22").
        std::string declaration;
        /// What trap it names: the words after its rectangle, or else the
        /// nearest comment line above it that is no declaration itself.
        std::string words;
        bool contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    };

    /// Reads the "# requires:" and "# trap-ok:" lines among comments; false
    /// with messages in errors when one is not understood.
    bool parse(const std::vector<std::string>& comments);

    /// Inside a declared trap-ok rectangle.
    bool trapAllowedAt(float x, float y) const;
    /// Indices in trapAreas of the rectangles holding the point.
    std::vector<int> areasAt(float x, float y) const;

    std::vector<Requirement> requirements;
    std::vector<Area> trapAreas;
    std::vector<std::string> errors;
};

#endif
