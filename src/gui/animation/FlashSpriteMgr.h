#pragma once

#include "base/events/IEventDispatcher.h"

#include <map>

namespace qf {

class FlashSprite;

/// Advances the flash sprites that have been drawn since the last update.
class FlashSpriteMgr final : public IEventDispatcher {
public:
    static FlashSpriteMgr* getInstance();

    bool initialize() { return true; }
    void terminate() {}

    void add(FlashSprite* sprite);
    void remove(FlashSprite* sprite);
    void systemUpdate(float seconds);

private:
    FlashSpriteMgr() = default;

    /// The oldest first.
    std::map<DispatcherId, FlashSprite*> m_sprites;
};

} // namespace qf
