#pragma once

#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
#include "gui/actions/ActionEvent.h"
#include "gui/controls/Button.h"

#include <string>

namespace qf {

class Picture;
class RichLabel;
class Sprite;
struct SpriteEvent;

/// A stronghold on the war map: its picture, type name and id, the owning guild, the own guild's banner, an arrow
/// where the guild may send troops now, and the fire of a battle, the ball of a protection or the glow of a capture.
class HoldPoint final : public Button {
public:
    QF_RTTI(HoldPoint, Button);
    QF_COPIED_FROM_LAYOUT_STATE(HoldPoint);

    ~HoldPoint() override;

    bool postAttachedFromXml() override;
    void setupUi(int32_t holdId);
    void updateUi();
    int32_t getHoldId() const { return m_holdId; }

private:
    /// Where the banner and the sprites sit on a kind of stronghold.
    struct Placement {
        Vector3 banner;
        Vector3 fire;
        Vector3 fireScale;
        Vector3 glowScale;
        Vector3 ballScale;
    };

    bool showSprite(const std::string& file, int loops);
    void onSpriteStop(const SpriteEvent& event);
    void onSpriteKey(const SpriteEvent& event);

    int32_t m_holdId = 0;
    ActionId m_bannerActionId;
    Placement m_place{};
    Vector3 m_glowPos;
    Vector3 m_ballPos;
    bool m_hearsGlow = false;
    Picture* m_PicIcon = nullptr;
    Sprite* m_Sprite0 = nullptr;
    Sprite* m_Sprite1 = nullptr;
    Picture* m_PicBanner = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLegion = nullptr;
    Picture* m_PicArrow = nullptr;
};

} // namespace qf
