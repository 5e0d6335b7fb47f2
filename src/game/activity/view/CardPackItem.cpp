/*
 * Shows one card pack on sale and carries its purchase from the tap to the server request. setupUi
 * fills the line and keeps a copy of the pack in m_pack, which the countdowns, the preview and the
 * purchase read afterwards, so it has to run before them. updateStoreCD refreshes what depends on
 * the time and reports when the countdown is over. A tap on the draw button passes the checks,
 * holds the pack in m_asked and asks the player, and sendBuy follows a yes.
 */
#include "game/activity/view/CardPackItem.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/activity/model/CardPackConfig.h"
#include "game/activity/model/CardPackRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/view/MoneyButton.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <array>
#include <utility>

namespace qf {
namespace {

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

/// The countdown's parts in their order, each translated and filled, or nothing when it is left out. The countdown's
/// text places them; a part carries no separator of its own.
std::array<std::string, 4> countdownParts(const CardPackRules::StoreCountdown& left) {
    const std::array<std::pair<std::string_view, std::optional<int64_t>>, 4> units{{{"TIME_DAYS_#0", left.days},
                                                                                    {"TIME_HOURS_#0", left.hours},
                                                                                    {"TIME_MINITES_#0", left.minutes},
                                                                                    {"TIME_SECONDS_#0", left.seconds}}};
    std::array<std::string, 4> parts;
    for (size_t index = 0; index < units.size(); ++index) {
        // Tests whether the part is present, not its value, so a present 0 is still written. An
        // absent one leaves an empty string in its place, and the later parts keep their
        // positions.
        if (const auto& [key, value] = units[index]; value)
            parts[index] = tr(key, *value);
    }
    return parts;
}

} // namespace

bool CardPackItem::postAttachedFromXml() {
    m_LblPackName = bind<RichLabel>("m_LblPackName");
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_LblTip1 = bind<RichLabel>("m_LblTip1");
    m_LblTip2 = bind<RichLabel>("m_LblTip2");
    m_PicBgStyle = bind<Picture>("m_PicBgStyle");
    m_PicBg = bind<Picture>("m_PicBg");
    m_PanelRewardItem = bind<Panel>("m_PanelRewardItem");
    m_PanelReward = bind<ButtonReward>("m_PanelRewardItem/m_PanelReward");
    m_LblReward = bind<RichLabel>("m_PanelRewardItem/m_LblReward");
    m_PanelTimes = bind<Panel>("m_PanelTimes");
    m_LblTimes = bind<RichLabel>("m_PanelTimes/m_LblTimes");
    bindButton("m_BtnPreView", &CardPackItem::onPackPreView);
    m_BtnDraw = bindButton<MoneyButton>("m_BtnDraw", &CardPackItem::onDrawClicked);
    return true;
}

void CardPackItem::setupUi(const TS_CARDPACK_INFO_tag& pack) {
    // A pack type without a configured look leaves the pictures, name and tips as they were.
    if (const auto* look = CardPackConfig::getInstance()->getCardPackInfo(pack.packType)) {
        m_PicBg->setPieceInfo(look->background);
        m_PicBgStyle->setBgStyle(look->backgroundStyle);
        m_LblPackName->setText(look->name);
        m_LblTip1->setText(look->firstTip);
        m_LblTip2->setText(look->secondTip);
    }
    const bool hasGift = pack.giftType != TS_CARDPACK_INFO_tag::kNoGift;
    m_PanelRewardItem->setVisible(hasGift);
    if (hasGift) {
        const auto kind = static_cast<ERewardItemType>(pack.giftType);
        m_PanelReward->setData({.type = kind, .count = 1, .id = pack.giftId, .showCount = false});
    }
    m_BtnDraw->setNum(pack.price, static_cast<EShopMoney>(pack.moneyType), {.forceVisible = true});
    // The copy has to be stored before updateActivifyCD, which reads the time window from m_pack.
    m_pack = pack;
    m_LblTimes->setText(trMarkup("CARD_PACK_TIMES_#0", pack.times));
    updateActivifyCD();
}

// The panel with the purchase count has a time window of its own, apart from the store's end time.
// updateStoreCD checks it again on each call, so the panel appears and vanishes without a new
// setupUi.
void CardPackItem::updateActivifyCD() {
    m_PanelTimes->setVisible(CardPackRules::isWindowOpen(m_pack.activityStart, m_pack.activityEnd, now()));
}

bool CardPackItem::updateStoreCD() {
    updateActivifyCD();
    // The subtraction saturates, so an extreme end time cannot overflow into the wrong sign. When
    // there is no countdown left, the label keeps its last text and the caller gets false.
    const auto parts = CardPackRules::storeCountdown(saturatingSub(m_pack.storeEndTime, now()));
    if (!parts)
        return false;
    const auto [days, hours, minutes, seconds] = countdownParts(*parts);
    m_LblTime->setText(tr("CARDPACK_CD_#0#1#2#3", days, hours, minutes, seconds));
    return true;
}

void CardPackItem::onPackPreView() {
    HandlerActivity::getInstance()->requestCardPackPreView(m_pack.packId);
}

void CardPackItem::onDrawClicked() {
    // Room for cards and for heroes is checked whatever the pack holds, and before the money and
    // the question, so a player without room is not asked to pay.
    const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
    if (bags.checkMaxCardNum(kBagRoomNeeded) || bags.checkMaxHeroNum(kBagRoomNeeded))
        return;
    if (!m_BtnDraw->checkMoneyIsEnough())
        return;
    // Held before pay, because sendBuy compares the shown pack with it once the player has agreed.
    m_asked.hold(m_pack);
    pay(static_cast<EShopMoney>(m_pack.moneyType), m_pack.price, {this, &CardPackItem::sendBuy},
        {.question = tr("Do you want to do the exchange?")});
}

// A purchase or a change of tab sorts the packs into the lines again while the player is asked: a yes buys the pack
// that was checked, at the price that was checked, or nothing. Its count of purchases may have moved meanwhile.
void CardPackItem::sendBuy() {
    // With a held price of 100, the same pack now shown at 120 fails the comparison and no request
    // goes out.
    const auto samePack = [](const TS_CARDPACK_INFO_tag& asked, const TS_CARDPACK_INFO_tag& shown) {
        return asked.packId == shown.packId && asked.moneyType == shown.moneyType && asked.price == shown.price;
    };
    if (m_asked.isStillShown(m_pack, samePack))
        HandlerActivity::getInstance()->requestCardPackBuy(m_pack.packId);
}

} // namespace qf
