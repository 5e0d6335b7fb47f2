#pragma once

#include "base/events/Handle.h"
#include "base/events/Subscriptions.h"
#include "gui/actions/IAction.h"

namespace qf {

class Sprite;

/// The light that falls on the current figure of the draw: it plays its sprite once, with the figure's sound.
/// Dropped before its sprite has ended (a skipped show), it stops and hides the sprite, as do the draw's own.
class ActionEffectLight final : public IAction {
public:
    QF_RTTI(ActionEffectLight, IAction);

    /// Without a sprite it ends at once.
    explicit ActionEffectLight(Sprite* sprite);
    ~ActionEffectLight() override;

protected:
    void reset() override {}
    void update(float dt) override;

private:
    void onSpriteStop();

    Handle<Sprite> m_sprite;
    bool m_pending = true;
    bool m_finished = false;
    Subscriptions m_sprites{*this};
};

/// One gem being drawn: the draw sprite plays once, with the sounds of the gem's stars, and at the sprite's first key
/// the action raises ACTION_KEY with the gem's place in the draw as its key.
class ActionEffectDraw final : public IAction {
public:
    QF_RTTI(ActionEffectDraw, IAction);

    ActionEffectDraw(Sprite* sprite, int index, int star);
    ~ActionEffectDraw() override;

protected:
    void reset() override {}
    void update(float dt) override;

private:
    void onSpriteKey();
    void onSpriteStop();
    void onBoomGem();

    Handle<Sprite> m_sprite;
    int m_index;
    int m_star;
    bool m_pending = true;
    bool m_finished = false;
    Subscriptions m_keys{*this};
    Subscriptions m_stops{*this};
};

} // namespace qf
