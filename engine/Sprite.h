#ifndef QL_SPRITE_H
#define QL_SPRITE_H

#include "Color.h"
#include "Frame.h"

#include <string>
#include <vector>

namespace ql {

/// An animated picture: frames of one size and one colour. Owned by the
/// resource manager once registered; objects only point at it.
class Sprite {
public:
    /// A sprite with room for frameCapacity frames (negative counts as 0),
    /// every slot empty, colour WHITE, size 0 × 0.
    explicit Sprite(int frameCapacity);

    /// Stores a copy in the next free slot; dropped when the table is full.
    void storeFrame(const Frame& frame);
    /// A copy of slot index, or the empty frame outside 0..frameCount-1.
    Frame getFrame(int index) const;
    /// The same frame without a copy (an empty frame for an index out of range):
    /// what every draw reads.
    const Frame& frameAt(int index) const;

    /// Characters in each row of every frame.
    int getWidth() const { return width; }
    /// Rows of every frame.
    int getHeight() const { return height; }
    /// Frames the sprite has room for.
    int getFrameCapacity() const { return frameCapacity; }
    /// Frames stored so far.
    int getFrameCount() const { return frameCount; }
    /// The Color every frame is drawn in.
    int getColor() const { return color; }
    /// The name the resource manager registered it under.
    const std::string& getName() const { return name; }

    /// Sets the frames' width in characters (the sprite reader does).
    void setWidth(int value) { width = value; }
    /// Sets the frames' height in rows.
    void setHeight(int value) { height = value; }
    /// Sets the Color the frames are drawn in.
    void setColor(int value) { color = value; }
    /// Sets the name getSprite finds it by.
    void setName(const std::string& value) { name = value; }

private:
    int width = 0;
    int height = 0;
    int frameCapacity = 0;
    int frameCount = 0;
    int color = WHITE;
    std::vector<Frame> frames;
    std::string name;
};

} // namespace ql

#endif
