#pragma once

#include "game/common/view/MsgBox.h"
#include "protocol/messages/Mixing.h"

#include <array>
#include <vector>

namespace qf {

class RichLabel;
class TabBar;
struct TabBarEvent;

/// Chooses the lucky ticket of the next mix: a tab a ticket with its tip and its price in cash, and a first tab for
/// none. The choice lasts until the player makes another, for as long as the game runs, restarts included.
class MsgboxCardMixLucky final : public MsgBox<MsgboxCardMixLucky> {
public:
    QF_RTTI(MsgboxCardMixLucky, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_card_mix.ui";

    /// The layout's own tab, and those of the tickets after it.
    static constexpr int kNoTicketTab = 0;
    static constexpr int kTabs = 4;

    bool postAttachedFromXml() override;

    /// A list of more tickets than tabs fills the tabs. A ticket chosen before is chosen again at its new price,
    /// wherever it now stands; one that is gone gives way to the first tab.
    void setupUi(const std::vector<MIX::LuckyTicket>& tickets);
    int32_t getCurrLuckyId() const { return m_currLuckyId; }
    int32_t getCurrCost() const { return m_currCost; }
    /// The chosen tab's tip.
    std::string getLuckyText() const;

protected:
    void onClose() override;

private:
    void onTabChaged(const TabBarEvent& event);
    void choose(int tab);

    TabBar* m_TabBar = nullptr;
    std::array<IWindow*, kTabs> m_tabs{};
    std::array<RichLabel*, kTabs> m_tips{};
    std::array<RichLabel*, kTabs> m_prices{};

    int32_t m_currLuckyId = 0;
    int32_t m_currCost = 0;
};

} // namespace qf
