#ifndef QL_KEY_ALIAS_SOURCE_H
#define QL_KEY_ALIAS_SOURCE_H

#include "InputSource.h"

#include <functional>
#include <vector>

namespace ql {

/// Another source's input with some keys standing in for others: while the
/// aliases are on, an alias key (the Left arrow) is read as its target (A).
/// The target counts as down while either key is down, so holding both and
/// letting one go is no release, and a second press is no second press;
/// the alias key itself reads as up. Because the input manager sees only the
/// target, its lowest-held-key rule and anything recording keys behind it
/// see exactly what the target key alone would give.
class KeyAliasSource : public InputSource {
public:
    struct Alias {
        int alias;
        int target;
    };

    /// source is not owned and must outlive this; active says, at each
    /// event and question, whether the aliases are on (always when empty).
    KeyAliasSource(InputSource& source, std::vector<Alias> aliases, std::function<bool()> active = {});

    bool available() const override { return source.available(); }
    bool pollEvent(sf::Event& event) override;
    bool isKeyPressed(int key) const override;
    bool isButtonPressed(int button) const override { return source.isButtonPressed(button); }
    Vector mousePosition() const override { return source.mousePosition(); }

private:
    bool on() const { return !active || active(); }
    // The pair a key belongs to (as alias or target), or -1.
    int pairOf(int key) const;

    InputSource& source;
    std::vector<Alias> aliases;
    std::function<bool()> active;
    // Each pair's keys as the events left them: [pair][0] alias, [1] target.
    std::vector<std::pair<bool, bool>> down;
};

} // namespace ql

#endif
