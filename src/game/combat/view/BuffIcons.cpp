/*
 * Maps each buff id to one looping sprite and a count of how often the buff lies there. The sprite
 * is a child of its bearer and only a handle is kept here, so one that is already gone is logged
 * and not touched.
 */
#include "game/combat/view/BuffIcons.h"

#include "base/Log.h"
#include "game/common/model/Skill.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteData.h"
#include "gui/core/CoordinateUtil.h"
#include "loader/TextureProviderMgr.h"

namespace qf {

bool BuffIcons::addBuff(IWindow& bearer, const Buff& buff) {
    if (const auto laid = m_buffs.find(buff.id); laid != m_buffs.end()) {
        ++laid->second.count;
        return true;
    }
    const std::string file = buff.getSpriteFile();
    if (file.empty())
        return false;
    auto icon = std::make_unique<Sprite>();
    const std::string group(SpriteData::kTextureGroup);
    if (!icon->setSpriteData(file, TextureProviderMgr::getTextureProviderBySpriteDataFile(file, group)))
        return false;

    Sprite* sprite = bearer.addChild(std::move(icon));
    sprite->setTouchable(false);
    CoordinateUtil::centerToTarget(sprite, &bearer);
    sprite->start(Sprite::kForever);
    // The record is made only once the sprite has loaded, with its count at 1. A buff that failed
    // to load leaves none, and `removeBuff` answers false for it.
    m_buffs[buff.id].sprite = sprite;
    return true;
}

bool BuffIcons::removeBuff(int32_t buffId) {
    const auto laid = m_buffs.find(buffId);
    if (laid == m_buffs.end())
        return false;
    // From a count of 2, the first removal leaves 1 and the sprite stays; the second reaches 0.
    if (--laid->second.count < 1) {
        removeSprite(laid->second);
        m_buffs.erase(laid);
    }
    return true;
}

void BuffIcons::clearAllBuff() {
    for (const auto& laid : m_buffs)
        removeSprite(laid.second);
    m_buffs.clear();
}

void BuffIcons::removeSprite(const BUFF_INFO_tag& info) {
    if (Sprite* sprite = info.sprite.get())
        sprite->getParent()->removeChild(sprite);
    else
        logError("find buff sprite error %d", info.sprite.getId());
}

} // namespace qf
