/*
 * Computes where the picture goes on a screen. fitWindow only ever shrinks the picture, keeping
 * its proportions, and centres the window in pixels. letterbox scales up or down to the largest
 * whole-pixel size that fits, and gives the result as fractions of the screen.
 */
#include "WindowFit.h"

#include <algorithm>

namespace ql {

WindowPlacement fitWindow(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight) {
    WindowPlacement placement;
    placement.width = pictureWidth;
    placement.height = pictureHeight;
    // Non-positive sizes would divide by zero or mean nothing, so the picture's own size is
    // returned, unscaled, at 0, 0.
    if (screenWidth <= 0 || screenHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return placement;
    // Whole pixels, rounded down, so that the window never exceeds the screen.
    const double scale = std::min({1.0, static_cast<double>(screenWidth) / pictureWidth,
                                   static_cast<double>(screenHeight) / pictureHeight});
    if (scale < 1.0) {
        // For example, a 1280 by 768 picture on a 1024 by 768 screen gets scale 0.8, giving 1024
        // by 614 (614.4 rounded down), placed at left 0, top 77.
        placement.width = std::max(1, static_cast<int>(pictureWidth * scale));
        placement.height = std::max(1, static_cast<int>(pictureHeight * scale));
        placement.scaled = true;
    }
    placement.left = std::max(0, (screenWidth - placement.width) / 2);
    placement.top = std::max(0, (screenHeight - placement.height) / 2);
    return placement;
}

ScreenShare letterbox(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight) {
    ScreenShare share;
    // Invalid sizes leave the default share: the whole screen.
    if (screenWidth <= 0 || screenHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return share;
    const double scale = std::min(static_cast<double>(screenWidth) / pictureWidth,
                                  static_cast<double>(screenHeight) / pictureHeight);
    // Whole pixels, centred: a fraction of a pixel would blur every glyph.
    const int width = std::max(1, static_cast<int>(pictureWidth * scale));
    const int height = std::max(1, static_cast<int>(pictureHeight * scale));
    const int left = (screenWidth - width) / 2;
    const int top = (screenHeight - height) / 2;
    // For example, a 640 by 384 picture on a 1920 by 1080 screen gets scale 2.8125, giving 1800 by
    // 1080 at left 60. That makes left 0.03125 and width 0.9375.
    share.left = static_cast<float>(left) / static_cast<float>(screenWidth);
    share.top = static_cast<float>(top) / static_cast<float>(screenHeight);
    share.width = static_cast<float>(width) / static_cast<float>(screenWidth);
    share.height = static_cast<float>(height) / static_cast<float>(screenHeight);
    return share;
}

} // namespace ql
