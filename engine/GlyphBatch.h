#ifndef QL_GLYPH_BATCH_H
#define QL_GLYPH_BATCH_H

#include <SFML/Graphics.hpp>

#include <vector>

namespace ql {

/// One frame's glyphs, collected and drawn in a single call over the font's
/// texture. Each glyph lands on exactly the pixels a bold sf::Text of the
/// same character, size, colour and position would: its quad is built as
/// sf::Text builds it, and its corners are carried to clip space with the
/// float rounding the GL applies to a text's own transform (the view's
/// projection times the text's translation, then the local corner). The
/// batch is drawn through an identity projection, so those clip
/// coordinates reach the rasteriser unchanged.
class GlyphBatch {
public:
    /// Adds a glyph whose text would stand at pixel (x, y) in target's
    /// current view. False, adding nothing, when the glyph's quad reaches
    /// past the window's edge: the clipper's arithmetic depends on the
    /// vertices it gets, so such glyphs are drawn as texts.
    bool add(const sf::Glyph& glyph, unsigned characterSize, float x, float y, sf::Color color,
             const sf::RenderTarget& target);
    /// Draws what was added with the texture (the font's page for the
    /// size), in the order added, and empties the batch.
    void draw(sf::RenderTarget& target, const sf::Texture& texture);
    bool empty() const { return vertices.empty(); }
    void clear() { vertices.clear(); }

private:
    std::vector<sf::Vertex> vertices;
};

} // namespace ql

#endif
