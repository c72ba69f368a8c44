// Every sprite of the game stands out against the black screen: a contrast
// of at least 4.5 : 1 (the usual bar for text). Pure blue on black is 2.4 : 1,
// the hardest thing on screen to see; only the moving walls keep it, as
// their colour is fixed.
#include "Color.h"
#include "ResourceManager.h"
#include "Sprite.h"
#include "StartupResources.h"
#include "TestSupport.h"

#include <SFML/Graphics/Color.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The window's colour for each of the eight colour numbers.
const sf::Color SCREEN_COLORS[] = {sf::Color::Black, sf::Color::Red,     sf::Color::Green, sf::Color::Yellow,
                                   sf::Color::Blue,  sf::Color::Magenta, sf::Color::Cyan,  sf::Color::White};

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(const sf::Color& color) {
    auto linear = [](sf::Uint8 channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrastOnBlack(int color) {
    return (luminance(SCREEN_COLORS[color]) + 0.05) / 0.05;
}

TEST(SpriteContrast, TheContrastMeasureKnowsBlueIsTooDarkAndRedIsEnough) {
    EXPECT_LT(contrastOnBlack(ql::BLUE), 4.5);
    EXPECT_GT(contrastOnBlack(ql::RED), 4.5);
    EXPECT_NEAR(contrastOnBlack(ql::WHITE), 21.0, 0.01);
}

TEST(SpriteContrast, EverySpriteReachesFourAndAHalfToOneOnBlack) {
    testsupport::startHeadless();
    ASSERT_EQ(StartupResources::loadResources(), StartupResources::SPRITE_COUNT);
    for (const StartupResources::Entry& entry : StartupResources::SPRITES) {
        const ql::Sprite* sprite = ql::ResourceManager::getInstance().getSprite(entry.name);
        ASSERT_NE(sprite, nullptr) << entry.name;
        ASSERT_GE(sprite->getColor(), 0) << entry.name;
        ASSERT_LT(sprite->getColor(), 8) << entry.name;
        EXPECT_GE(contrastOnBlack(sprite->getColor()), 4.5) << entry.name << " in colour " << sprite->getColor();
    }
}

} // namespace
