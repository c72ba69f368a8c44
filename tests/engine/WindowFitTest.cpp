#include "WindowFit.h"

#include <gtest/gtest.h>

namespace {

// A 1024 x 768 picture on the screens players have: whole and centred,
// scaled down with its proportions only where it does not fit.
struct FitCase {
    const char* name;
    int screenWidth, screenHeight;
    int width, height, left, top;
    bool scaled;
};

class WindowFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitCases, TheWindowIsWholeOnTheScreen) {
    const FitCase& c = GetParam();
    const ql::WindowPlacement place = ql::fitWindow(1024, 768, c.screenWidth, c.screenHeight);
    EXPECT_EQ(place.width, c.width);
    EXPECT_EQ(place.height, c.height);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
    EXPECT_EQ(place.scaled, c.scaled);
    if (c.screenWidth > 0) {
        EXPECT_LE(place.left + place.width, c.screenWidth);
        EXPECT_LE(place.top + place.height, c.screenHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFitCases,
                         ::testing::Values(FitCase{"Exact", 1024, 768, 1024, 768, 0, 0, false},
                                           FitCase{"Wide", 1920, 1080, 1024, 768, 448, 156, false},
                                           FitCase{"Short", 1280, 720, 960, 720, 160, 0, true},
                                           FitCase{"Narrow", 800, 1280, 800, 600, 0, 340, true},
                                           FitCase{"Tiny", 3, 2, 2, 2, 0, 0, true},
                                           FitCase{"Unknown", 0, 0, 1024, 768, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, FillsTheScreenOneWayWithBarsTheOther) {
    // 1920 x 1080: 1440 x 1080 in the middle, 240-pixel bars left and right.
    const ql::ScreenShare wide = ql::letterbox(1024, 768, 1920, 1080);
    EXPECT_FLOAT_EQ(wide.left * 1920, 240.0f);
    EXPECT_FLOAT_EQ(wide.width * 1920, 1440.0f);
    EXPECT_FLOAT_EQ(wide.top, 0.0f);
    EXPECT_FLOAT_EQ(wide.height, 1.0f);
    // A tall screen: bars above and below.
    const ql::ScreenShare tall = ql::letterbox(1024, 768, 1024, 1280);
    EXPECT_FLOAT_EQ(tall.left, 0.0f);
    EXPECT_FLOAT_EQ(tall.width, 1.0f);
    EXPECT_FLOAT_EQ(tall.top * 1280, 256.0f);
    EXPECT_FLOAT_EQ(tall.height * 1280, 768.0f);
    // The same proportions: no bars.
    const ql::ScreenShare same = ql::letterbox(1024, 768, 2048, 1536);
    EXPECT_FLOAT_EQ(same.left, 0.0f);
    EXPECT_FLOAT_EQ(same.width, 1.0f);
}

} // namespace
