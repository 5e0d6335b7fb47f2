/*
 * Draws the lucky-bag tab and the winner rows it lists. Setup takes the sample row out of the
 * layout as a template, refills the list from the stored winners and then subscribes to events.
 * Entering the tab or finishing a draw copies the bag's times and price into members, which the
 * countdown and canShake read afterwards, so updateLuckyBagInfo has to run before their answers
 * count. A broadcast win becomes one entry that goes both to the list and to the cache.
 */
#include "game/activity/view/PanelLuckyBag.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/activity/view/WinnerRows.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/view/BalanceTips.h"
#include "game/gem/model/GemConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

/// Room below a row's lines.
constexpr float kTextPadding = 8;
// Used in place of kTextPadding once the reward line has been set.
constexpr float kRewardPadding = 5;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

float textHeight(RichLabel* label) {
    return label->getTextSize().y;
}

/// The card or hero that a lucky-bag prize is, or nothing for any other kind. A card or hero that this build's
/// tables lack is still told as one, without its name.
std::string prizeText(int32_t kind, int32_t defId) {
    using enum ERewardItemType;
    // A piece is worded like the whole card or hero. A kind outside these four falls to the
    // default and gives an empty string.
    switch (static_cast<ERewardItemType>(kind)) {
    case Card:
    case CardPiece: {
        const auto* card = CardConfig::getInstance()->getCardTypeOfDef(defId);
        return tr("ACTIV_LUCKY_BAG_ITEM_CARD_#0", card ? escapeMarkup(card->m_sDisplayName) : std::string{});
    }
    case HeroPiece:
    case Hero: {
        const auto* hero = HeroConfig::getInstance()->getHeroTypeOfDef(defId);
        return tr("ACTIV_LUCKY_BAG_ITEM_HERO_#0", hero ? escapeMarkup(hero->Name) : std::string{});
    }
    default: return {};
    }
}

} // namespace

bool LuckyBagGetAwardItem::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_RichLabel1 = bind<RichLabel>("m_RichLabel1");
    return true;
}

// Sizes the row for both lines but does not move the second one; setRewardText does that, so it
// must be called after this. With the first label at y 4 and text heights of 20 and 16, the row
// becomes 4 + 20 + 16 + 8 = 48 high.
void LuckyBagGetAwardItem::setText(const std::string& text) {
    m_RichLabel->setText(text);
    const float height =
        m_RichLabel->getPosition().y + textHeight(m_RichLabel) + textHeight(m_RichLabel1) + kTextPadding;
    setSize(getSize().x, height, getSize().z);
}

// Places the reward right under the first line, measured from that line's current text. In the
// same example its top is 4 + 20 = 24 and the final height is 24 + 16 + 5 = 45.
void LuckyBagGetAwardItem::setRewardText(const std::string& text) {
    m_RichLabel1->setText(text);
    const float top = m_RichLabel->getPosition().y + textHeight(m_RichLabel);
    m_RichLabel1->setPosition(m_RichLabel1->getPosition().x, top, m_RichLabel1->getPosition().z);
    setSize(getSize().x, top + textHeight(m_RichLabel1) + kRewardPadding, getSize().z);
}

bool LuckyBagGetAwardItem::setWinnerInfo(const std::string& playerName, int32_t kind, int32_t value, bool isLucky) {
    constexpr int32_t kExp = 0;
    constexpr int32_t kCoin = 1;
    constexpr int32_t kCard = 2;
    constexpr int32_t kCash = 3;
    constexpr int32_t kGem = 7;
    std::string reward;
    // The value is an amount for experience, coins and cash, but a definition id for a card or
    // gem. An id the tables lack, or an unlisted kind such as 5, leaves the reward empty.
    switch (kind) {
    case kExp: reward = tr("WINNER_INFO_ITEM_GET_EXP_#0", value); break;
    case kCoin: reward = tr("WINNER_INFO_ITEM_GET_COIN_#0", value); break;
    case kCash: reward = tr("WINNER_INFO_ITEM_GET_CASH_#0", value); break;
    case kCard:
        if (const auto* card = CardConfig::getInstance()->getCardTypeOfDef(value))
            reward = tr("WINNER_INFO_ITEM_GET_CARD_#0_#1", card->m_iStar, escapeMarkup(card->m_sDisplayName));
        break;
    case kGem: {
        const GemConfig& gems = *GemConfig::getInstance();
        // A gem's name belongs to its type, so this takes two lookups, and a miss in either leaves
        // the reward empty.
        const GemConfig::GemDef* gem = gems.getGemDef(value);
        if (const GemConfig::GemType* type = gem ? gems.getGemType(gem->type) : nullptr)
            reward = tr("WINNER_INFO_ITEM_GET_GEM_#0", escapeMarkup(type->m_sDisplayName));
        break;
    }
    default: break;
    }
    // Decided before any label is touched, which is what keeps the row unchanged on failure.
    if (reward.empty())
        return false;
    setText(tr(isLucky ? "WINNER_INFO_ITEM_LUCKY_FULL_#0" : "WINNER_INFO_ITEM_CONGRATURATION_#0",
               escapeMarkup(playerName)));
    setRewardText(reward);
    return true;
}

bool PanelLuckyBag::postAttachedFromXml() {
    m_LbCash = bind<RichLabel>("m_PicCashBg/m_LbCash");
    m_LbDragonCoins = bind<RichLabel>("m_PicCashBg1/m_LbDragonCoins");
    m_BtnGetCash = bindButton("m_PanelGet/m_BtnGetCash", &PanelLuckyBag::onBtnGetCashClicked);
    m_LbNum = bind<RichLabel>("m_PanelGet/m_LbNum");
    m_LbCD = bind<RichLabel>("m_PanelGet/m_LbCD");
    m_LstWinInfo = bind<List>("m_PanelWinerInfo/m_LstWinInfo");
    auto* sample = bind<LuckyBagGetAwardItem>("m_PanelWinerInfo/m_LstWinInfo/m_PanelWinInfoItem");
    // Taking the sample out of its parent keeps it from showing as a winner, and ownership passes
    // to m_template. This must come before getCacheData, whose rows are made with the template.
    if (sample->getParent())
        m_template.reset(static_cast<LuckyBagGetAwardItem*>(sample->getParent()->takeChild(sample).release()));
    m_BtnAwardPrew = bindButton("m_BtnAwardPrew", &PanelLuckyBag::onBtnAwardPrewClicked);
    getCacheData();
    HandlerActivity& handler = activity();
    m_handlerEvents.listen(handler, HandlerActivityEvent::LUCKY_BAG_INFO_UPDATE,
                           &PanelLuckyBag::updateLuckyBagPlayerInfo);
    m_handlerEvents.listen(handler, HandlerActivityEvent::LUCKY_BAG_GET, &PanelLuckyBag::onUpdateWindows);
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelLuckyBag::setGameMoney);
    return true;
}

bool PanelLuckyBag::isOffered() const {
    return activity().isLuckyBagOpen();
}

int32_t PanelLuckyBag::getMarking() const {
    return activity().getLuckyBagCanOpenCount();
}

// The price is stored before the button is set, since the button is enabled when the balance
// covers it. The time window does not affect the button here; it is reported in the return value.
bool PanelLuckyBag::updateLuckyBagInfo() {
    const LuckyBagState& bag = activity().getDailyRewards().luckyBag;
    m_llBeginTime = bag.startTime;
    m_llEndTime = bag.endTime;
    m_llCost = bag.price;
    m_LbNum->setText(formatText("#0", m_llCost));
    setGameMoney();
    m_BtnGetCash->setEnabled(HandlerRole::getInstance()->getBalance(money_type::DragonCoin) >= m_llCost);
    return isInShakeTime();
}

// Also writes the countdown label, so asking has a visible effect. With begin 1000 and end 5000, a
// time of 500 shows 4500 left but gives false, 2000 shows 3000 and gives true, and 5000 shows 0
// and still gives true, as both ends count. Past the end the time left is held at 0. A begin or
// end of 0 means no window is set.
bool PanelLuckyBag::isInShakeTime() {
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    const bool isSet = m_llBeginTime != 0 && m_llEndTime != 0;
    const int64_t left = isSet ? std::max<int64_t>(saturatingSub(m_llEndTime, now), 0) : 0;
    m_LbCD->setText(tr("ACTIV_LUCKY_BAG_TIME_#0", TimeUtil::getTimeDurationStringDHM(left)));
    return isSet && m_llBeginTime <= now && now <= m_llEndTime;
}

bool PanelLuckyBag::canShake() {
    // The balance is tested first, so when it is too low the countdown label is not updated by
    // this call.
    return HandlerRole::getInstance()->getBalance(money_type::DragonCoin) >= m_llCost && isInShakeTime() &&
           m_BtnGetCash->isVisible();
}

void PanelLuckyBag::setGameMoney() {
    const HandlerRole& role = *HandlerRole::getInstance();
    m_LbCash->setText(formatText("#0", role.getBalance(money_type::Cash)));
    m_LbCash->setTip(getCashTip());
    m_LbDragonCoins->setText(formatText("#0", role.getBalance(money_type::DragonCoin)));
    m_LbDragonCoins->setTip(getDragonCoinsTip());
}

void PanelLuckyBag::onBtnAwardPrewClicked() {
    MsgBoxCardPackPreview* box = MsgBoxCardPackPreview::getInstance();
    box->setupUI(activity().getDailyRewards().luckyBag.preview, tr("ACTIV_CAP_LUCKY_BAG_PREVIEW"));
    box->showModal();
}

void PanelLuckyBag::onBtnGetCashClicked() {
    activity().requestGetLuckyBag();
}

void PanelLuckyBag::addRow(const WinnerCache::Entry& entry) {
    addWinnerRow(*m_LstWinInfo, m_template.get(), entry, kMaxRows);
}

void PanelLuckyBag::updateLuckyBagPlayerInfo(const HandlerActivityEvent& event) {
    // A player's name is text, never markup.
    WinnerCache::Entry entry{tr("ACTIV_LUCKY_BAG_DES_#0", escapeMarkup(event.broadcast.playerName)),
                             prizeText(event.broadcast.prizeKind, event.broadcast.prizeId)};
    // The row is added before the entry is moved into the cache, as the move may leave its texts
    // empty.
    addRow(entry);
    m_cache.push(std::move(entry));
}

// Goes through addRow alone, so reloading stored winners does not push them into the cache again.
void PanelLuckyBag::getCacheData() {
    for (const WinnerCache::Entry& entry : m_cache.load())
        addRow(entry);
}

} // namespace qf
