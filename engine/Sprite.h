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

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getFrameCapacity() const { return frameCapacity; }
    int getFrameCount() const { return frameCount; }
    int getColor() const { return color; }
    const std::string& getName() const { return name; }

    void setWidth(int value) { width = value; }
    void setHeight(int value) { height = value; }
    void setColor(int value) { color = value; }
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
