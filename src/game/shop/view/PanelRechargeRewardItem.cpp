#include "game/shop/view/PanelRechargeRewardItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/StringUtilEx.h"
#include "game/shop/model/HandlerRecharge.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using enum ERewardItemType;

/// The last kind that an award may be.
constexpr ERewardItemType kLastAwardKind = HeroVariant;

/// How a row names its reward; a kind without a row shows the template's texts.
struct AwardName {
    ERewardItemType kind;
    std::string_view key; ///< Its "#0" takes the count; empty: the definition's name.
    bool showsCount = false;
    /// A card pack shows only its icon.
    bool isNamed = true;
};

constexpr AwardName kAwardNames[] = {
    {Gold, "#0 Gold"},
    {Cash, "#0 Cash"},
    {Card, {}},
    {CardVariant, {}},
    {.kind = GiftBox, .isNamed = false},
    {Scroll, "#0 Coupon"},
    {CardPiece, {}, true},
    {HeroPiece, {}, true},
    {Hero, {}},
    {HeroVariant, {}},
    {GuildPoint, "LEGION_POINT_#0"},
    {PvpTicket, "REBATE_PVP_TICKET_X_#0"},
    {MonopolyTicket, "MONOPOLY_TICKET_X_#0"},
    {MonopolyCoin, "MONOPOLY_TICKET_X_#0"},
    {MonopolyMoney, "MONOPOLY_TICKET_X_#0"},
    {MonopolyProp, "MONOPOLY_TICKET_X_#0"},
    {Experience, {}},
    {Vip, {}},
    {Honor, {}},
    {ScrollFragment, {}},
    {Energy, {}},
    {SkyGateScore, {}},
    {CrusadeScore, {}},
    {DungeonMaterial, {}},
    {GuildScore, {}},
};

/// The kinds whose reward is not shown, though the row is.
bool isUnshown(ERewardItemType kind) {
    return kind == Experience || kind == Vip || kind == Honor || (kind >= ScrollFragment && kind <= GuildScore);
}

} // namespace

bool PanelRechargeRewardItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDes = bind<RichLabel>("m_LblDes");
    m_LblReceived = bind<RichLabel>("m_LblReceived");
    m_BtnReward = bind<ButtonReward>("m_BtnReward");
    m_BtnReward->setVisible(false);
    m_LblNums = bind<RichLabel>("m_LblNums");
    m_LblNums->setVisible(false);
    return true;
}

void PanelRechargeRewardItem::updateData(int32_t index) {
    m_LblReceived->setVisible(true);
    m_BtnReward->setVisible(false);
    m_index = index;
    m_isReached = false;
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    HandlerRecharge::RECHARGE_AWARD_tag award;
    if (!store.getRechargeAwardByIndex(index, award) || award.AwardItemType > kLastAwardKind)
        return;
    const AwardName* naming = findRow(kAwardNames, &AwardName::kind, award.AwardItemType);
    if (!naming)
        return;
    if (!isUnshown(award.AwardItemType)) {
        m_BtnReward->setData({.type = award.AwardItemType,
                              .count = award.AwardItemNums,
                              .id = award.AwardItemDefId,
                              .showCount = false});
        m_BtnReward->setVisible(true);
        m_LblName->setText(!naming->isNamed ? std::string()
                           : naming->key.empty()
                               ? RewardKinds::getInstance()->getName(award.AwardItemType, award.AwardItemDefId)
                               : trMarkup(naming->key, award.AwardItemNums));
    }
    m_LblNums->setVisible(naming->showsCount);
    m_LblNums->setText(formatText("X#0", award.AwardItemNums));
    m_LblDes->setText(trMarkup("RECHARGE_BENEFIT_#0", StringUtilEx::formatInt(award.CashVal)));

    const HandlerRecharge::AwardProgress& progress = store.getAwardProgress();
    m_isReached = progress.received < award.Id && progress.total >= award.CashVal;
    if (progress.received >= award.Id) {
        m_LblReceived->setTextColorStyle("cs_line_color_04");
        m_LblReceived->setText(tr("Received"));
    } else if (m_isReached) {
        m_LblReceived->setTextColorStyle("cs_line_color_02");
        m_LblReceived->setText(tr("Reached"));
    } else {
        m_LblReceived->setTextColorStyle("cs_Redtxt");
        m_LblReceived->setText(tr("Not Reached"));
    }
}

} // namespace qf
