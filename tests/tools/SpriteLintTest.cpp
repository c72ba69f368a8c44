#include "SpriteLint.h"

#include <gtest/gtest.h>

namespace {

struct SpriteCase {
    const char* name;
    const char* text;
    int line; // 0: nothing to report
    // A fragment the reported message must contain, not the whole message; it is not used when
    // line is 0.
    const char* message;
};

// Makes gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteLintCases : public testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteLintCases, ReportWhatTheLoaderWouldDo) {
    const SpriteCase& c = GetParam();
    const std::vector<LintProblem> problems = SpriteLint::check("s.txt", c.text);
    std::string all;
    // Problems are joined one per line, so a failure shows every report and an empty string means
    // none was made.
    for (const LintProblem& problem : problems) all += problem.toString() + "\n";
    if (c.line == 0) {
        EXPECT_EQ(all, "");
        return;
    }
    bool found = false;
    // A single matching problem is enough; other problems on other lines do not fail the case.
    for (const LintProblem& problem : problems)
        found = found || (problem.line == c.line && problem.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(found) << "wanted line " << c.line << ": " << c.message << "\ngot:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpriteLintCases,
    testing::Values(
        SpriteCase{"Clean", "frames 2\nwidth 2\nheight 1\ncolor red\nab\nend\ncd\nend\neof\n", 0, ""},
        SpriteCase{"CleanWithoutFinalLineFeed", "frames 1\nwidth 2\nheight 2\ncolor red\nab\ncd\nend\neof", 0,
                   ""},
        SpriteCase{"ThreeByOneWithoutEof", "frames 1\nwidth 3\nheight 1\ncolor red\nabc\nend\n", 0, ""},
        SpriteCase{"ThreeByOneWithEof", "frames 1\nwidth 3\nheight 1\ncolor red\nabc\nend\neof\n", 7,
                   "leave the \"eof\" line out"},
        SpriteCase{"RowTooShort", "frames 1\nwidth 3\nheight 2\ncolor red\nabc\nab\nend\neof\n", 6,
                   "row of 2 characters"},
        SpriteCase{"MissingEnd", "frames 1\nwidth 2\nheight 1\ncolor red\nab\neof\n", 6, "NO END TOKEN"},
        SpriteCase{"FewerFramesThanDeclared", "frames 3\nwidth 2\nheight 1\ncolor red\nab\nend\neof\n", 1,
                   "declares 3 frames and holds 1"},
        SpriteCase{"MoreFramesThanDeclared",
                   "frames 1\nwidth 2\nheight 1\ncolor red\nab\nend\ncd\nend\neof\n", 1,
                   "declares 1 frames and holds 2"},
        SpriteCase{"WrongWidthTag", "frames 1\nwide 2\nheight 1\ncolor red\nab\nend\neof\n", 2,
                   "NOT RIGHT TAG"},
        SpriteCase{"EmptyColor", "frames 1\nwidth 2\nheight 1\ncolor \nab\nend\neof\n", 4, "NO COLOR LOADED"},
        SpriteCase{"UnknownColor", "frames 1\nwidth 2\nheight 1\ncolor Red\nab\nend\neof\n", 4,
                   "not a colour name"},
        SpriteCase{"LinesAfterEof", "frames 1\nwidth 2\nheight 1\ncolor red\nab\nend\neof\nxy\n", 8,
                   "lines after \"eof\""}),
    [](const testing::TestParamInfo<SpriteCase>& info) { return std::string(info.param.name); });

} // namespace
