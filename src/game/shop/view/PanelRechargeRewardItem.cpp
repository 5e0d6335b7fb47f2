/*
 * Shows one cumulative-recharge award as a row. updateData fetches the award by index, finds its
 * kind in kAwardLooks, and fills the one control which that look names. It then compares the award
 * with the player's progress to choose between received, reached and not reached, and keeps the
 * reached result for isReached. The click handlers read the card or hero back from the button, so
 * they need no copy of the award.
 */
#include "game/shop/view/PanelRechargeRewardItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/StringUtilEx.h"
#include "game/hero/model/HeroData.h"
#include "game/shop/model/HandlerRecharge.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using enum ERewardItemType;

/// The last kind that an award may be.
constexpr ERewardItemType kLastAwardKind = HeroVariant;

/// Which control of the row shows a reward.
enum class Shown { Nothing, Icon, Card, CardPiece, Hero, HeroPiece };

/// How a row shows its reward; a kind without a row shows the template's texts.
struct AwardLook {
    ERewardItemType kind;
    Shown shown;
    std::string_view icon = {}; ///< Of an icon; empty: the kind's reward icon.
    std::string_view key = {};  ///< Its "#0" takes the count; empty: the card's or hero's name, or none.
};

// Maps each reward kind to a control, an icon and a name text. A kind listed as Nothing shows no
// control but still gets its requirement and state, while a kind missing from the table ends
// updateData before those are set. A new kind therefore needs a row here even if it has no
// picture.
constexpr AwardLook kAwardLooks[] = {
    {Gold, Shown::Icon, "lobby_icon_a27", "#0 Gold"},
    {Cash, Shown::Icon, "lobby_icon_a84", "#0 Cash"},
    {Card, Shown::Card},
    {CardVariant, Shown::Card},
    {GiftBox, Shown::Icon, "lobby_icon_a127"},
    {Scroll, Shown::Icon, "lobby_icon_a167", "#0 Coupon"},
    {CardPiece, Shown::CardPiece},
    {HeroPiece, Shown::HeroPiece},
    {Hero, Shown::Hero},
    {HeroVariant, Shown::Hero},
    {GuildPoint, Shown::Icon, "juntuan_icon_01", "LEGION_POINT_#0"},
    {PvpTicket, Shown::Icon, {}, "REBATE_PVP_TICKET_X_#0"},
    {MonopolyTicket, Shown::Icon, {}, "MONOPOLY_TICKET_X_#0"},
    {MonopolyCoin, Shown::Icon, {}, "MONOPOLY_TICKET_X_#0"},
    {MonopolyMoney, Shown::Icon, {}, "MONOPOLY_TICKET_X_#0"},
    {MonopolyProp, Shown::Icon, {}, "MONOPOLY_TICKET_X_#0"},
    {Experience, Shown::Nothing},
    {Vip, Shown::Nothing},
    {Honor, Shown::Nothing},
    {ScrollFragment, Shown::Nothing},
    {Energy, Shown::Nothing},
    {SkyGateScore, Shown::Nothing},
    {CrusadeScore, Shown::Nothing},
    {DungeonMaterial, Shown::Nothing},
    {GuildScore, Shown::Nothing},
};

/// Heroes of the awards are shown as they come, before any level.
constexpr int kHeroLevel = 0;

} // namespace

bool PanelRechargeRewardItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDes = bind<RichLabel>("m_LblDes");
    m_LblReceived = bind<RichLabel>("m_LblReceived");
    m_BtnCard = bind<ButtonCardHead>("m_BtnCard");
    m_BtnHero = bind<ButtonHeroHead>("m_BtnHero");
    m_PicOthers = bind<Picture>("m_PicOthers");
    m_BtnCardPiece = bind<ButtonCardHeadPiece>("m_BtnCardPiece");
    m_BtnHeroPiece = bind<ButtonHeroHeadPiece>("m_BtnHeroPiece");
    m_LblNums = bind<RichLabel>("m_LblNums");
    // Controls stay hidden until an award calls for one. The list type is written out because the
    // pointers have different types and a plain braced list could not deduce a common one.
    for (IWindow* control :
         std::initializer_list<IWindow*>{m_BtnCard, m_BtnHero, m_PicOthers, m_BtnCardPiece, m_BtnHeroPiece, m_LblNums})
        control->setVisible(false);
    m_BtnCard->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelRechargeRewardItem::onBtnCardClicked);
    m_BtnCardPiece->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelRechargeRewardItem::onBtnCardPieceClicked);
    m_BtnHero->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelRechargeRewardItem::onBtnHeroClicked);
    m_BtnHeroPiece->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelRechargeRewardItem::onBtnHeroPieceClicked);
    return true;
}

// The index is a place in the store's award table, while progress further down is compared by the
// award's own Id.
void PanelRechargeRewardItem::updateData(int32_t index) {
    m_LblReceived->setVisible(true);
    for (IWindow* control : std::initializer_list<IWindow*>{m_BtnCard, m_BtnHero, m_PicOthers})
        control->setVisible(false);
    m_index = index;
    // Cleared before the early returns, so that a row without a usable award reports itself as not
    // reached.
    m_isReached = false;
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    HandlerRecharge::RECHARGE_AWARD_tag award;
    if (!store.getRechargeAwardByIndex(index, award) || award.AwardItemType > kLastAwardKind)
        return;
    // A null result means that the kind has no row in the table, and the labels are then left as
    // they are.
    const AwardLook* look = findRow(kAwardLooks, &AwardLook::kind, award.AwardItemType);
    if (!look)
        return;
    // Cards, heroes and their pieces share this name lookup, which needs the definition id as well
    // as the kind; the icon rewards build their name from a text key instead.
    const auto named = [&] { return RewardKinds::getInstance()->getName(award.AwardItemType, award.AwardItemDefId); };
    switch (look->shown) {
    case Shown::Nothing: break;
    case Shown::Icon:
        // A look without an icon, such as PvpTicket, falls back to the reward icon configured for
        // its kind.
        m_PicOthers->setPieceInfo(look->icon.empty() ? DefineConfig::getRewardIconByKey(award.AwardItemType)
                                                     : std::string(look->icon));
        m_PicOthers->setVisible(true);
        // With a count of 100, the "#0" in "#0 Gold" takes the 100. GiftBox has no key, so its
        // name is emptied and not left over from an earlier award.
        m_LblName->setText(look->key.empty() ? std::string() : trMarkup(look->key, award.AwardItemNums));
        break;
    case Shown::Card:
    case Shown::CardPiece: {
        CardData card;
        card.initWithCardDefId(award.AwardItemDefId);
        // The whole card and its pieces differ in the button alone. The cast gives both arms of
        // the conditional one base type, without which they would not combine; the hero case below
        // does the same.
        IButtonCard& button = look->shown == Shown::Card ? static_cast<IButtonCard&>(*m_BtnCard) : *m_BtnCardPiece;
        button.setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
        button.setVisible(true);
        m_LblName->setText(named());
        break;
    }
    case Shown::Hero:
    case Shown::HeroPiece: {
        HeroData hero;
        // Heroes are set up at kHeroLevel and not at the player's level, so the row looks the same
        // for everyone.
        hero.initWithHeroDefId(award.AwardItemDefId, kHeroLevel, true);
        IButtonHero& button = look->shown == Shown::Hero ? static_cast<IButtonHero&>(*m_BtnHero) : *m_BtnHeroPiece;
        button.setHeroData(hero, GameDefine::CARD_SIZE::Small, HeroDisplay::Usual);
        button.setVisible(true);
        m_LblName->setText(named());
        break;
    }
    }
    const bool isPiece = look->shown == Shown::CardPiece || look->shown == Shown::HeroPiece;
    // The count label belongs to pieces, for example "X20". Icon rewards carry their count in the
    // name, and whole cards or heroes show none.
    m_LblNums->setVisible(isPiece);
    m_LblNums->setText(formatText("X#0", award.AwardItemNums));
    m_LblDes->setText(trMarkup("RECHARGE_BENEFIT_#0", StringUtilEx::formatInt(award.CashVal)));

    const HandlerRecharge::AwardProgress& progress = store.getAwardProgress();
    // Awards are received in order of Id, so one number covers all the earlier ones. With received
    // 2 and total 500, award 2 is received, award 3 at 500 is reached, and award 4 at 1000 is not.
    // Reaching the amount exactly is enough.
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

void PanelRechargeRewardItem::onBtnCardClicked() {
    // The view gets the card from the button itself, so it opens exactly what the row is showing.
    MsgBoxCardView::open(m_BtnCard->getCardData(), {.mode = CardViewMode::Navigate});
}

void PanelRechargeRewardItem::onBtnCardPieceClicked() {
    MsgBoxCardView::open(m_BtnCardPiece->getCardData(), {.mode = CardViewMode::Navigate});
}

void PanelRechargeRewardItem::onBtnHeroClicked() {
    MsgBoxHeroView::open(m_BtnHero->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW});
}

void PanelRechargeRewardItem::onBtnHeroPieceClicked() {
    MsgBoxHeroView::open(m_BtnHeroPiece->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW});
}

} // namespace qf
