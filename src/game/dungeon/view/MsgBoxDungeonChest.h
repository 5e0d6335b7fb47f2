#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/map/model/MapRecords.h"

#include <array>

namespace qf {

class ButtonAction;
class ButtonHeroHead;
class ButtonReward;
class PanelSidesPreview;
class RichLabel;

/// A condition of an area, and the material that meeting it may drop.
class PanelDungeonCondition final : public Panel {
public:
    QF_RTTI(PanelDungeonCondition, Panel);

    bool postAttachedFromXml() override;
    void setupUi(int index, const AREA_PASS_CONDITION_tag& condition, int dropId, int count);

private:
    RichLabel* m_RichLabel = nullptr;
    ButtonReward* m_PanelReward = nullptr;
    RichLabel* m_RichLabel1 = nullptr;
};

/// An area before its fight: the player's hero against the enemy's, the energy it costs and what its conditions
/// drop. A tap on either hero compares both line-ups.
class MsgBoxDungeonChest final : public MsgBox<MsgBoxDungeonChest> {
public:
    QF_RTTI(MsgBoxDungeonChest, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/dungeon_chest.ui";
    static constexpr size_t kNumConditions = 3;

    bool postAttachedFromXml() override;

    /// Asks for the area; open it with showModal.
    void setupUi(int race, int area);
    void updateUi();
    void updateEnemyCardGroup();

private:
    void onShow() override;
    void onClose() override;
    void onBtnFightClicked();
    void onHeroClicked();

    int m_race = 0;
    int m_area = 0;

    PanelSidesPreview* m_PanelSidesPreview = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblCost = nullptr;
    ButtonHeroHead* m_BtnHero0 = nullptr;
    ButtonHeroHead* m_BtnHero1 = nullptr;
    std::array<PanelDungeonCondition*, kNumConditions> m_conditions{};

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
