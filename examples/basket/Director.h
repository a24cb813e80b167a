#pragma once

#include <zn/Object.h>

namespace zn {
class ViewObject;
}

/// Runs the round without being seen: shows "Press Space to start", then drops a new letter every so many
/// steps, the first one straight into the basket. Escape or Q ends the game.
class Director : public zn::Object {
public:
    /// A director for the round played with `basket`.
    explicit Director(const zn::Object* basket);

    /// Step events drop letters; keyboard events start and end the game.
    int handleEvent(const zn::Event* event) override;

protected:
    /// The steps counted toward the next letter, which decide when it drops.
    void addDigestValues(zn::ObjectDigest* digest) const override;

private:
    void start();
    void drop();

    const zn::Object* m_basket;
    /// The hint shown until the round starts; null from then on.
    zn::ViewObject* m_hint;
    int m_steps = 0;
};
