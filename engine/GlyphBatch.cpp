#include "GlyphBatch.h"

namespace ql {

namespace {

// sf::Text pads every glyph quad by one pixel, on screen and in the texture.
constexpr float PADDING = 1.0f;

// A 4 × 4 column-major matrix product, summed in the order the GL's own
// matrix code sums it (the driver joins the projection and the model-view
// this way before any vertex is transformed).
void multiply(const float* a, const float* b, float* product) {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            product[column * 4 + row] =
                a[0 * 4 + row] * b[column * 4 + 0] + a[1 * 4 + row] * b[column * 4 + 1] +
                a[2 * 4 + row] * b[column * 4 + 2] + a[3 * 4 + row] * b[column * 4 + 3];
}

// A 2D vertex (z 0, w 1) through the joined matrix, one row at a time as a
// four-term dot product: the clip coordinates the rasteriser receives.
sf::Vector2f toClip(const float* m, float x, float y) {
    const float z = 0.0f, w = 1.0f;
    return sf::Vector2f(m[0] * x + m[4] * y + m[8] * z + m[12] * w,
                        m[1] * x + m[5] * y + m[9] * z + m[13] * w);
}

bool inside(const sf::Vector2f& clip) {
    return clip.x >= -1.0f && clip.x <= 1.0f && clip.y >= -1.0f && clip.y <= 1.0f;
}

// Draws vertices given in clip coordinates unchanged.
const sf::View& identityProjection() {
    static const sf::View view(sf::FloatRect(-1.0f, 1.0f, 2.0f, -2.0f));
    return view;
}

} // namespace

bool GlyphBatch::add(const sf::Glyph& glyph, unsigned characterSize, float x, float y, sf::Color color,
                     const sf::RenderTarget& target) {
    // The quad sf::Text makes for a lone character: pen at (0, size), no
    // kerning, no italic shear, no outline.
    const float penY = static_cast<float>(characterSize);
    const float left = glyph.bounds.left - PADDING;
    const float top = penY + (glyph.bounds.top - PADDING);
    const float right = glyph.bounds.left + glyph.bounds.width + PADDING;
    const float bottom = penY + (glyph.bounds.top + glyph.bounds.height + PADDING);
    const float u1 = static_cast<float>(glyph.textureRect.left) - PADDING;
    const float v1 = static_cast<float>(glyph.textureRect.top) - PADDING;
    const float u2 = static_cast<float>(glyph.textureRect.left + glyph.textureRect.width) + PADDING;
    const float v2 = static_cast<float>(glyph.textureRect.top + glyph.textureRect.height) + PADDING;

    // The text's own transform: a translation to (x, y).
    const sf::Transform translation(1.0f, 0.0f, x, 0.0f, 1.0f, y, 0.0f, 0.0f, 1.0f);
    float joined[16];
    multiply(target.getView().getTransform().getMatrix(), translation.getMatrix(), joined);
    const sf::Vector2f topLeft = toClip(joined, left, top);
    const sf::Vector2f topRight = toClip(joined, right, top);
    const sf::Vector2f bottomLeft = toClip(joined, left, bottom);
    const sf::Vector2f bottomRight = toClip(joined, right, bottom);
    if (!inside(topLeft) || !inside(bottomRight) || !inside(topRight) || !inside(bottomLeft)) return false;

    // Two triangles, corners in sf::Text's order.
    vertices.emplace_back(topLeft, color, sf::Vector2f(u1, v1));
    vertices.emplace_back(topRight, color, sf::Vector2f(u2, v1));
    vertices.emplace_back(bottomLeft, color, sf::Vector2f(u1, v2));
    vertices.emplace_back(bottomLeft, color, sf::Vector2f(u1, v2));
    vertices.emplace_back(topRight, color, sf::Vector2f(u2, v1));
    vertices.emplace_back(bottomRight, color, sf::Vector2f(u2, v2));
    return true;
}

void GlyphBatch::draw(sf::RenderTarget& target, const sf::Texture& texture) {
    if (vertices.empty()) return;
    const sf::View view = target.getView();
    // Clip coordinates straight through, into the same part of the window.
    sf::View straight = identityProjection();
    straight.setViewport(view.getViewport());
    target.setView(straight);
    sf::RenderStates states;
    states.texture = &texture;
    target.draw(vertices.data(), vertices.size(), sf::Triangles, states);
    target.setView(view);
    vertices.clear();
}

} // namespace ql
