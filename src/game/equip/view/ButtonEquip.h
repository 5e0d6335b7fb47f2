#pragma once

#include "game/common/model/RewardFaces.h"
#include "game/equip/model/Equip.h"
#include "gui/controls/Button.h"

namespace qf {

class Picture;
class Sprite;

/// A piece of equipment on its quality's background, or an empty slot. The best qualities are animated.
class ButtonEquip : public Button {
public:
    QF_RTTI(ButtonEquip, Button);

    bool postAttachedFromXml() override;

    /// Holds the definition and its type, as an item would; an unknown definition gives the empty slot.
    void setupUi(int definitionId);
    /// Also keeps a copy of the item for the owner.
    void setupUi(const Equip& item);
    const Equip& getEquip() const { return m_equip; }
    void reset() { setupUi(Equip{}); }

private:
    void show(const std::optional<RewardFace>& equipment);

    Equip m_equip;
    Picture* m_PicIcon = nullptr;
    // Optional
    Picture* m_PicQuality = nullptr;
    Picture* m_Picture = nullptr;
    Picture* m_PicAdvance = nullptr;
    std::array<IWindow*, 3> m_effects{};
    Sprite* m_SpriteEffect03 = nullptr;
};

} // namespace qf
