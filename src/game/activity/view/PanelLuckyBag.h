#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/WinnerCache.h"
#include "game/activity/view/ActivityTabView.h"
#include "gui/core/Panel.h"

#include <memory>

namespace qf {

class Button;
class List;
class RichLabel;
struct HandlerActivityEvent;

/// A winner of the lucky bag or the gamble board: who, and below it what they won. It grows with its two lines.
class LuckyBagGetAwardItem final : public Panel {
public:
    QF_RTTI(LuckyBagGetAwardItem, Panel);

    bool postAttachedFromXml() override;
    void setText(const std::string& text);
    void setRewardText(const std::string& text);
    float getLabelHeight() const { return getSize().y; }
    /// From a gamble win: false, with the row unchanged, for a reward that it cannot name.
    bool setWinnerInfo(const std::string& playerName, int32_t kind, int32_t value, bool isLucky);

private:
    RichLabel* m_RichLabel = nullptr;
    RichLabel* m_RichLabel1 = nullptr;
};

/// The hub's lucky-bag tab: the player's balances, the price of a draw and the time left, the draw, a preview of the
/// bag and the latest winners, which outlive a restart.
class PanelLuckyBag final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelLuckyBag, Panel);

    static constexpr char LAST_LUNCKY_BAG_INFO[] = "LAST_LUNCKY_BAG_INFO";
    /// The list keeps at most this many winners.
    static constexpr size_t kMaxRows = 50;

    bool postAttachedFromXml() override;

    bool isOffered() const override;
    int32_t getMarking() const override;
    void enterTab(TAB_ID /*tab*/) override { enterView(); }
    bool tick() override { return isInShakeTime(); }

    bool enterView() { return updateLuckyBagInfo(); }
    bool updateLuckyBagInfo();
    bool isInShakeTime();
    bool canShake();
    void setGameMoney();

private:
    /// After a draw.
    void onUpdateWindows() { updateLuckyBagInfo(); }
    void onBtnGetCashClicked();
    void onBtnAwardPrewClicked();
    void updateLuckyBagPlayerInfo(const HandlerActivityEvent& event);
    void getCacheData();
    void addRow(const WinnerCache::Entry& entry);

    RichLabel* m_LbCash = nullptr;
    RichLabel* m_LbDragonCoins = nullptr;
    Button* m_BtnGetCash = nullptr;
    RichLabel* m_LbNum = nullptr;
    RichLabel* m_LbCD = nullptr;
    List* m_LstWinInfo = nullptr;
    std::unique_ptr<LuckyBagGetAwardItem> m_template;
    Button* m_BtnAwardPrew = nullptr;
    int64_t m_llBeginTime = 0;
    int64_t m_llEndTime = 0;
    int64_t m_llCost = 0;
    WinnerCache m_cache{LAST_LUNCKY_BAG_INFO};

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
