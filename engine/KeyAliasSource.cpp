#include "KeyAliasSource.h"

namespace ql {

KeyAliasSource::KeyAliasSource(InputSource& source, std::vector<Alias> aliases, std::function<bool()> active)
    : source(source),
      aliases(std::move(aliases)),
      active(std::move(active)),
      down(this->aliases.size(), {false, false}) {}

int KeyAliasSource::pairOf(int key) const {
    for (size_t i = 0; i < aliases.size(); ++i)
        if (aliases[i].alias == key || aliases[i].target == key) return static_cast<int>(i);
    return -1;
}

bool KeyAliasSource::pollEvent(sf::Event& event) {
    while (source.pollEvent(event)) {
        const bool isKey = event.type == sf::Event::KeyPressed || event.type == sf::Event::KeyReleased;
        const int pair = isKey ? pairOf(static_cast<int>(event.key.code)) : -1;
        if (pair < 0) return true;
        // Both keys are followed also while the aliases are off, so that
        // switching them on mid-hold starts from the truth.
        std::pair<bool, bool>& state = down[static_cast<size_t>(pair)];
        const bool wasDown = state.first || state.second;
        const bool pressed = event.type == sf::Event::KeyPressed;
        if (static_cast<int>(event.key.code) == aliases[static_cast<size_t>(pair)].alias)
            state.first = pressed;
        else
            state.second = pressed;
        if (!on()) return true;
        const bool isDown = state.first || state.second;
        // A press or release that does not change the pair's state is no event.
        if (isDown == wasDown) continue;
        event.key.code = static_cast<sf::Keyboard::Key>(aliases[static_cast<size_t>(pair)].target);
        return true;
    }
    return false;
}

bool KeyAliasSource::isKeyPressed(int key) const {
    if (!on()) return source.isKeyPressed(key);
    for (const Alias& alias : aliases) {
        if (key == alias.alias) return false;
        if (key == alias.target) return source.isKeyPressed(alias.target) || source.isKeyPressed(alias.alias);
    }
    return source.isKeyPressed(key);
}

} // namespace ql
