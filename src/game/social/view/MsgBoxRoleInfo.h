/*
 * Declares the profile box, whose public calls prepare or refresh it and whose private steps fill
 * its two pages. The widget pointers are null until postAttachedFromXml binds them, so methods
 * that touch widgets need a bound layout. highlightRename just sets a flag, and it takes effect at
 * the next onShow.
 */
#pragma once

#include "game/common/view/MsgBox.h"
#include "game/equip/view/PanelEquipPropertyItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonEquip;
class List;
class PanelRoleHead;
class ProgressBarH;
class Sprite;
class TabBar;

/// The player's own profile and, on a second tab, the equipment that they wear.
class MsgBoxRoleInfo final : public MsgBox<MsgBoxRoleInfo> {
public:
    QF_RTTI(MsgBoxRoleInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_profile.ui";

    // The values are passed to the tab bar as indices, so they must follow the order of its tabs.
    enum Tab { ProfileTab, EquipmentTab };

    bool postAttachedFromXml() override;
    void onGameReset() override;

    void selectTab(int tab);
    /// The next showing points out the rename button.
    void highlightRename() { m_highlightsRename = true; }
    // Writes the numbers it is given; showFriendCount takes them from the social handler and
    // passes them here.
    void updateFriends(int count, int limit);
    /// The friends' count against their limit, as the friend list last said.
    void showFriendCount();

protected:
    void onShow() override;
    void onClose() override;

private:
    // Positions run from 0 to 5, and the layout needs an item button and an empty button for each.
    static constexpr size_t kPositions = 6;

    void bindProfilePage(IWindow& page);
    void bindEquipmentPage(IWindow& page);
    void endHighlight();

    void onRoleInfoUpdate();
    void updateIds();
    void updateEquipmentTab();
    void updateExp();
    void updatePvp();
    void updateVip();
    void updateVipTime();
    void updateEquipment();

    void onPositionClicked(size_t position);
    void onBtnForgeClicked();

    TabBar* m_TabBar = nullptr;
    std::array<PanelRoleHead*, 2> m_heads{};
    ProgressBarH* m_ProgressBarExp = nullptr;
    RichLabel* m_LblExp = nullptr;
    RichLabel* m_LblUlvoId = nullptr;
    RichLabel* m_LblInviteId = nullptr;
    RichLabel* m_LblFriendNum = nullptr;
    RichLabel* m_LblAreaRate = nullptr;
    RichLabel* m_LblEliteRate = nullptr;
    RichLabel* m_LblLastTime = nullptr;
    IWindow* m_BtnPvp = nullptr;
    IWindow* m_BtnCopy = nullptr;
    IWindow* m_BtnBeingVip = nullptr;
    Sprite* m_Sprite = nullptr;

    // This array and the next share their index: the same position in both is one place for
    // equipment.
    std::array<ButtonEquip*, kPositions> m_wornItems{};
    std::array<IWindow*, kPositions> m_emptyPositions{};
    RowList<PanelEquipPropertyItem> m_attributeLines;
    List* m_LstEquipProperty = nullptr;
    IWindow* m_Picture1 = nullptr;

    // Set by highlightRename, read by onShow and cleared when the box closes.
    bool m_highlightsRename = false;
};

} // namespace qf
