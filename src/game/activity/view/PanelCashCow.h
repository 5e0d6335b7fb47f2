#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/WinnerCache.h"
#include "game/activity/view/ActivityTabView.h"
#include "gui/core/Panel.h"

#include <memory>

namespace qf {

class Button;
class List;
class MoneyButton;
class RichLabel;
class WinnerInfoItem;
struct ClientMoneyTreeInfo;
struct HandlerActivityEvent;

/// The hub's money-tree tab: cash paid for a shake wins more cash, within the tree's days; the latest winners outlive
/// a restart.
class PanelCashCow final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelCashCow, Panel);

    static constexpr char LAST_CASHCOW_WINNER_INFO[] = "LAST_CASHCOW_WINNER_INFO";
    static constexpr size_t kMaxRows = 50;

    PanelCashCow();
    ~PanelCashCow() override;

    bool postAttachedFromXml() override;

    /// Decided by whichever spoke last: a record of the tree, by its window, or the server's state of the group the
    /// tree belongs to; not at each refresh of the hub, so a tree that enters its last day keeps its tab until then.
    bool isOffered() const override { return m_isOffered; }
    void takeServerState(bool isOpen) { m_isOffered = isOpen; }
    int32_t getMarking() const override;
    void enterTab(TAB_ID /*tab*/) override { enterView(); }

    /// Whole days left to shake in, or 0 outside the window: before it, after it, and on its last day.
    static int64_t daysToShake(int64_t begin, int64_t end, int64_t now);

    /// Whether the tree can be shaken now; the hub shows the tab exactly then.
    bool updateCashCowInfo(const ClientMoneyTreeInfo& info);
    /// The last day before the end is outside the window. Also writes the days left.
    bool isInShakeTime();
    bool canShake();
    void setGameMoney();
    void enterView();

private:
    void onShakeBtnClicked();
    /// The player can pay, and has agreed.
    void onCashCowShaked();
    void updateCashCowPlayerInfo(const HandlerActivityEvent& event);
    /// The winners kept from the last run, the newest on top.
    void getCacheData();
    void addRow(const WinnerCache::Entry& entry);

    RichLabel* m_LbCash = nullptr;
    MoneyButton* m_BtnGetCash = nullptr;
    Button* m_BtnComplete = nullptr;
    RichLabel* m_LbCD = nullptr;
    List* m_LstWinInfo = nullptr;
    std::unique_ptr<WinnerInfoItem> m_template;
    int64_t m_llBeginTime = 0;
    int64_t m_llEndTime = 0;
    int32_t m_price = 0;
    bool m_isOffered = false;
    std::string m_strCountDownKey;
    WinnerCache m_cache{LAST_CASHCOW_WINNER_INFO};

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
