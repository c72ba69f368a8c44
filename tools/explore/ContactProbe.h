#ifndef CONTACT_PROBE_H
#define CONTACT_PROBE_H

#include "Object.h"

/// An invisible SOFT copy of a spring's or belt's box at its place: a move
/// of the player into the piece is a move into the probe too, so the probe
/// hears the same collision and remembers it. It changes nothing: every mover
/// ignores SOFT objects it does not know (and the probe never moves), it is
/// never drawn (altitude -1) and it ignores every other event.
class ContactProbe : public ql::Object {
public:
    explicit ContactProbe(const ql::Object& piece);

    int eventHandler(const ql::Event* event) override;

    /// The player moved into the piece since the last clear.
    bool touched = false;
};

#endif
