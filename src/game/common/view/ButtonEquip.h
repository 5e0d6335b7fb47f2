#pragma once

#include "game/common/model/RewardFaces.h"
#include "gui/controls/Button.h"

namespace qf {

class Picture;
class Sprite;

/// A piece of equipment on its quality's background, or an empty slot. The best qualities are animated.
class ButtonEquip : public Button {
public:
    QF_RTTI(ButtonEquip, Button);

    bool postAttachedFromXml() override;

    /// An unknown definition gives the empty slot.
    void setupUi(int definitionId);
    // TODO(equip): setupUi(const Equip&), which keeps the record for the owner
    void reset() { show(std::nullopt); }

private:
    void show(const std::optional<RewardFace>& equipment);

    Picture* m_PicIcon = nullptr;
    // Optional
    Picture* m_PicQuality = nullptr;
    Picture* m_Picture = nullptr;
    Picture* m_PicAdvance = nullptr;
    std::array<IWindow*, 3> m_effects{};
    Sprite* m_SpriteEffect03 = nullptr;
};

} // namespace qf
