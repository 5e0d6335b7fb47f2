#pragma once

#include "game/common/model/FunctionId.h"
#include "game/common/view/PanelScreen.h"
#include "gui/actions/ActionMgr.h"

#include <array>

namespace qf {

class Button;
class Label;
class Picture;
class PictureActivityFlag;
class PictureMarking;
class Sprite;

/// The recruit screen's menu: the card, hero, gem and skill draws, each behind its lock, with a guide arrow on an
/// entry that has just opened.
class PanelBuyCardNHero final : public ScreenPanel {
public:
    QF_RTTI(PanelBuyCardNHero, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/zhaomu_menu.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

private:
    enum Entry : size_t { CardEntry, HeroEntry, GemEntry, SkillEntry, kEntries };

    struct Item {
        Button* button = nullptr;
        Label* caption = nullptr;
        PictureMarking* mark = nullptr;
        Handle<Picture> arrow;
        ActionId arrowAction = ActionMgr::genId();
    };

    /// Enables the entry while it is open and switched on; its caption says why it is locked, or else the hint.
    void setEntry(Entry entry, E_FUNCTION_ID function, bool isSwitchedOn, std::string_view hintKey);
    void pointAt(Entry entry, E_FUNCTION_ID function, bool isNew);
    void updateGemState();
    void onShopOffsetUpdate();
    void onBtnCard();
    void onBtnHero();
    void onBtnGem();
    void onBtnSkillDraw();

    std::array<Item, kEntries> m_items{};
    Sprite* m_Sprite0 = nullptr;
    Sprite* m_Sprite1 = nullptr;
    Picture* m_PicTowerAddition = nullptr;
    PictureActivityFlag* m_PicCardActivity = nullptr;
    PictureActivityFlag* m_PicHeroActivity = nullptr;
};

} // namespace qf
