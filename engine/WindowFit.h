#ifndef QL_WINDOW_FIT_H
#define QL_WINDOW_FIT_H

namespace ql {

/// Where a window of the picture's size goes on a screen: whole and centred,
/// and scaled down (proportions kept) when the screen is smaller than the
/// picture. The picture is never scaled up in a window.
struct WindowPlacement {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    /// True when the window is smaller than the picture.
    bool scaled = false;
};

/// Screen sizes of 0 or less (unknown) leave the picture's size, at 0, 0.
WindowPlacement fitWindow(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight);

/// The part of a full screen the picture fills, scaled up or down to fit
/// with its proportions kept and black bars on the two other sides; as
/// fractions of the screen (left, top, width, height), as a view's viewport.
struct ScreenShare {
    float left = 0.0f;
    float top = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};
ScreenShare letterbox(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight);

} // namespace ql

#endif
