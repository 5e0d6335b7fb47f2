#pragma once

#include "gui/core/Panel.h"
#include "protocol/messages/GuildWarTroops.h"

#include <array>
#include <functional>

namespace qf {

class Button;
class Picture;
class PictureCard;
class PictureNewWarBuff;
class PictureNewWarOrder;
class ProgressBarH;
class RichLabel;
struct RichLabelEvent;

/// One of the player's own troops, or an empty slot that offers to build one: its hero, order, place and state with
/// the time left, the stronghold's bonuses, its totals, and the orders that its state allows. With a target, a
/// stronghold or a reinforcement, it offers to send the troop there.
class PanelLegionNewWarGroupItem final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarGroupItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const GuildWar_Troop_Summary& troop, int32_t holdTarget, int32_t gatherTarget);
    void updateUi();
    /// The list edits the troop, or views a deck that may not change: a build, an edit, or a waiting troop's deck.
    void setOnEdit(std::function<void(int32_t troopId)> onEdit) { m_onEdit = std::move(onEdit); }
    const GuildWar_Troop_Summary& getTroop() const { return m_troop; }

private:
    bool isEmptySlot() const { return m_troop.troopId < 1; }
    void showBuffs();
    void showTotals();
    void onBtnAddGroupClicked();
    void onBtnDeckClicked();
    void onBtnDismissClicked();
    void onBtnRejectClicked();
    void onBtnSelectClicked();
    void onBtnDetectClicked();
    void onLinkClicked(const RichLabelEvent& event);

    GuildWar_Troop_Summary m_troop;
    int32_t m_holdTarget = 0;
    int32_t m_gatherTarget = 0;
    std::function<void(int32_t)> m_onEdit;

    IWindow* m_PanelTroop = nullptr; ///< All but the empty slot's face.
    Button* m_BtnDismiss = nullptr;
    Button* m_BtnReject = nullptr;
    Button* m_BtnDeck = nullptr;
    PictureNewWarOrder* m_PicOrder = nullptr;
    PictureCard* m_PicHead = nullptr;
    Button* m_BtnEdit = nullptr;
    Button* m_BtnSelect = nullptr;
    RichLabel* m_LblPosition = nullptr;
    IWindow* m_PanelProgress = nullptr;
    RichLabel* m_LblPercent = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    RichLabel* m_LblHp = nullptr;
    RichLabel* m_LblAtk = nullptr;
    RichLabel* m_LblPower = nullptr;
    std::array<PictureNewWarBuff*, 3> m_buffs{};
    Picture* m_PicBg = nullptr;
    IWindow* m_PanelDesc = nullptr;
    RichLabel* m_LblDesc = nullptr;
    Button* m_BtnDetect = nullptr;
};

} // namespace qf
