/*
 * Runs the money-tree tab: price and window come from a tree record, the player's cash from
 * HandlerRole, and the winners from broadcasts and a cache. updateCashCowInfo stores the record's
 * values and picks the button to show, while enterView rewrites the cash and the days left. A
 * click goes through pay, and the request for a shake is sent from its callback. daysToShake holds
 * the one rule of the window, shared by the tab's offer and its marking.
 */
#include "game/activity/view/PanelCashCow.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/WinnerInfoItem.h"
#include "game/activity/view/WinnerRows.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/MoneyButton.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr int64_t kSecondsADay = 24 * 60 * 60;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

PanelCashCow::PanelCashCow() = default;
PanelCashCow::~PanelCashCow() = default;

bool PanelCashCow::postAttachedFromXml() {
    bind("m_ScrollContainer/m_PictureCashCow");
    m_LbCash = bind<RichLabel>("m_PicCashBg/m_LbCash");
    m_BtnGetCash = bindButton<MoneyButton>("m_PanelGet/m_BtnGetCash", &PanelCashCow::onShakeBtnClicked);
    m_BtnComplete = bind<Button>("m_PanelGet/m_BtnComplete");
    m_BtnComplete->setEnabled(false);
    m_LbCD = bind<RichLabel>("m_PanelGet/m_LbCD");
    // The layout's text is the pattern for the days left. It is kept before the first setText
    // replaces it, since isInShakeTime formats it anew each time.
    m_strCountDownKey = m_LbCD->getText();
    m_LstWinInfo = bind<List>("m_PanelWinerInfo/m_LstWinInfo");
    auto* sample = bind<WinnerInfoItem>("m_PanelWinerInfo/m_LstWinInfo/m_PanelWinInfoItem");
    // The sample row leaves the list and is owned here as the template for the winners' rows. This
    // has to come before getCacheData, which adds rows with it.
    if (sample->getParent())
        m_template.reset(static_cast<WinnerInfoItem*>(sample->getParent()->takeChild(sample).release()));
    getCacheData();
    m_handlerEvents.listen(activity(), HandlerActivityEvent::CASECOW_PLAYER_INFO_UPDATE,
                           &PanelCashCow::updateCashCowPlayerInfo);
    m_handlerEvents.listen(activity(), HandlerActivityEvent::CASECOW_INFO_UPDATE,
                           [this] { m_isOffered = updateCashCowInfo(activity().getDailyRewards().moneyTree.info); });
    return true;
}

// Whole days are counted and the rest is dropped: 180000 seconds before the end give 180000 /
// 86400 = 2, exactly 86400 give 1, and 86399 give 0. A begin or end of 0 means that there is no
// window.
int64_t PanelCashCow::daysToShake(int64_t begin, int64_t end, int64_t now) {
    if (begin == 0 || end == 0 || now < begin || now > end)
        return 0;
    return saturatingSub(end, now) / kSecondsADay;
}

int32_t PanelCashCow::getMarking() const {
    // A shake is left, the player can pay for it, and the tree can be shaken now.
    const ClientMoneyTreeInfo& tree = activity().getDailyRewards().moneyTree.info;
    // A price of 0 means that no shake is left. It is tested apart, because a balance of 0 or more
    // would pass the comparison with it.
    const bool canPay =
        tree.shakePrice != 0 && HandlerRole::getInstance()->getBalance(money_type::Cash) >= tree.shakePrice;
    const bool isOpen = daysToShake(tree.startTime, tree.endTime, HandlerHeartbeat::getInstance()->getServerTime()) > 0;
    return canPay && isOpen ? 1 : 0;
}

bool PanelCashCow::updateCashCowInfo(const ClientMoneyTreeInfo& info) {
    m_llBeginTime = info.startTime;
    m_llEndTime = info.endTime;
    m_price = info.shakePrice;
    // The two buttons exclude each other: the disabled "complete" one stands in for the shake
    // button once the price is 0.
    const bool canShakeMore = info.shakePrice != 0;
    m_BtnComplete->setVisible(!canShakeMore);
    m_BtnGetCash->setVisible(canShakeMore);
    if (canShakeMore)
        m_BtnGetCash->setNum(info.shakePrice, EShopMoney::Cash);
    setGameMoney();
    return isInShakeTime();
}

bool PanelCashCow::isInShakeTime() {
    const int64_t days = daysToShake(m_llBeginTime, m_llEndTime, HandlerHeartbeat::getInstance()->getServerTime());
    // Outside the window the label keeps the text it had.
    if (days <= 0)
        return false;
    m_LbCD->setText(formatText(m_strCountDownKey, days));
    return true;
}

bool PanelCashCow::canShake() {
    return HandlerRole::getInstance()->getBalance(money_type::Cash) >= m_BtnGetCash->getPrice() && isInShakeTime() &&
           m_BtnGetCash->isVisible();
}

void PanelCashCow::setGameMoney() {
    m_LbCash->setText(StringUtilEx::formatInt64(HandlerRole::getInstance()->getBalance(money_type::Cash)));
    m_LbCash->setTip(getCashTip());
    if (m_price != 0)
        m_BtnGetCash->setNum(m_price, EShopMoney::Cash);
}

void PanelCashCow::enterView() {
    setGameMoney();
    isInShakeTime();
}

void PanelCashCow::onShakeBtnClicked() {
    // The price is taken from the button, so the player is asked about the same figure that the
    // button shows.
    const int cost = m_BtnGetCash->getPrice();
    pay(money_type::Cash, cost, {this, &PanelCashCow::onCashCowShaked},
        {.question = tr("PANEL_CASH_COW_SHAKE_CONFIRM_#0", cost)});
}

void PanelCashCow::onCashCowShaked() {
    activity().requestShakeCashCowResult();
}

// An entry holds finished text, so a kept winner appears in the wording of the run that received
// the broadcast.
void PanelCashCow::getCacheData() {
    for (const WinnerCache::Entry& entry : m_cache.load())
        addRow(entry);
}

// Kept and fresh winners both pass through here, and so share the template and the limit of 50
// rows.
void PanelCashCow::addRow(const WinnerCache::Entry& entry) {
    addWinnerRow(*m_LstWinInfo, m_template.get(), entry, kMaxRows);
}

void PanelCashCow::updateCashCowPlayerInfo(const HandlerActivityEvent& event) {
    const MsgMoneyTreeBroadcast& winner = event.treeWinner;
    // A player's name is text, never markup.
    WinnerCache::Entry entry{tr("PANEL_CASH_COW_CONGRATURATION_#0", escapeMarkup(winner.playerName)),
                             tr("PANEL_CASH_COW_WIN_#0", winner.coins)};
    // The row comes first, because push takes the entry by move and leaves nothing to show.
    addRow(entry);
    m_cache.push(std::move(entry));
}

} // namespace qf
