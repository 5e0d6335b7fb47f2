#include "gui/animation/FlashSpriteMgr.h"

#include "gui/animation/FlashSprite.h"

namespace qf {

FlashSpriteMgr* FlashSpriteMgr::getInstance() {
    static auto* const instance = new FlashSpriteMgr;
    return instance;
}

void FlashSpriteMgr::add(FlashSprite* sprite) {
    m_sprites.emplace(sprite->getDispatcherId(), sprite);
}

void FlashSpriteMgr::remove(FlashSprite* sprite) {
    m_sprites.erase(sprite->getDispatcherId());
}

void FlashSpriteMgr::systemUpdate(float seconds) {
    // A bone callback may destroy any sprite, so the next one is looked up afresh.
    for (auto next = m_sprites.begin(); next != m_sprites.end();) {
        const auto [id, sprite] = *next;
        if (sprite->wasDrawn())
            sprite->update(seconds);
        next = m_sprites.upper_bound(id);
    }
}

} // namespace qf
