#pragma once

#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "protocol/records/Kinds.h"

#include <cstdint>

namespace qf {

class PictureMarking;
enum class EShopMenu : int32_t;

/// Where the player starts a draw of skill cards, paid with skill score or with the premium currency. Each choice
/// shows how many of its menu's offers are discounted.
class PanelSkillDrawSelect final : public ScreenPanel {
public:
    QF_RTTI(PanelSkillDrawSelect, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/skills_upgrade_card.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override { updateViewCount(); }

    void updateViewCount();

private:
    /// A shop menu of draws, and what it is paid in.
    struct DrawChoice {
        EShopMenu menu;
        EShopMoney money;
    };

    void draw(const DrawChoice& choice);

    PictureMarking* m_PicSkillsScroeMark = nullptr;
    PictureMarking* m_PicSkillsCashMark = nullptr;
};

struct ScreenSkillDrawSelect final : PanelScreen<PanelSkillDrawSelect, ScreenId::SkillDrawSelect> {
    QF_RTTI(ScreenSkillDrawSelect, VykScreen);
};

} // namespace qf
