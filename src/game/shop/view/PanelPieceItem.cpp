/*
 * Shows one stock of card or hero pieces and turns it into the whole card or hero. setupUi copies
 * the record into m_piece, which the button handlers read later. A card exchange works from
 * m_piece directly, while a hero exchange first puts the record into m_asked, because up to two
 * questions may stand between the tap and the request. Both paths end in
 * HandlerMall::exchangeCard, told apart by the stock kind. The two piece buttons just open a view.
 */
#include "game/shop/view/PanelPieceItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/upgrade/view/ScreenHeroUpgrade.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

using Kind = PIECE_INFO_tag::Kind;
using GameDefine::CARD_SIZE;

constexpr uint32_t kCardFlags = CardDisplay::Usual;
constexpr uint32_t kHeroFlags = HeroDisplay::Usual;
constexpr int kFourStars = 4;
constexpr int kFiveStars = 5;
constexpr int kOne = 1;

/// Yes, No and the close button, with the usual texts.
Question exchangeQuestion(std::string message) {
    return {.message = std::move(message), .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close};
}

// Builds the hero at the player's present level. The cell and the hero view both come through
// here, so they use the same level rule.
HeroData heroOf(int defId) {
    HeroData hero;
    hero.initWithHeroDefId(defId, HandlerRole::getInstance()->getLevel());
    return hero;
}

// Reads the star from the record, so the caller must have filled it in. With universal pieces
// allowed, four and five stars have their own texts and another star gives an empty one.
std::string countText(const PIECE_INFO_tag& piece) {
    if (piece.universalAllowed) {
        if (piece.star == kFourStars)
            return tr("CARD_PIECES_USER_EXCHANGE_#0_#1_#2", piece.owned, piece.universalUsable, piece.needed);
        if (piece.star == kFiveStars)
            return tr("CARD_PIECES_USER_EXCHANGE_FIVE_#0_#1_#2", piece.owned, piece.universalUsable, piece.needed);
        return {};
    }
    // With 30 owned of 50 needed the first text is taken; with 50 of 50 the comparison fails and
    // the GREEN one is.
    return tr(piece.owned < piece.needed ? "CARD_PIECES_NO_USER_EXCHANGE_#0_#1"
                                         : "CARD_PIECES_NO_USER_EXCHANGE_GREEN_#0_#1",
              piece.owned, piece.needed);
}

} // namespace

bool PanelPieceItem::postAttachedFromXml() {
    IWindow* frame = bind("m_Picture5");
    m_PicCardPiece = frame->bindButton<ButtonCardHeadPiece>("m_PicCardPiece", [this] { showCardPieceInfo(); });
    m_PicHeroPiece = frame->bindButton<ButtonHeroHeadPiece>("m_PicHeroPiece", [this] { showHeroPieceInfo(); });
    m_LbName = frame->bind<RichLabel>("m_LbName");
    m_LbNum = frame->bind<RichLabel>("m_LbNum");
    m_BtnExchange = frame->bindButton("m_BtnExchange", [this] { exchangePiece(); });
    return true;
}

void PanelPieceItem::setupUi(const PIECE_INFO_tag& piece) {
    // Returning before the copy keeps m_piece in step with what the cell still shows, so the
    // buttons go on acting on the earlier record.
    if (piece.kind == Kind::Empty)
        return;
    m_piece = piece;
    m_PicCardPiece->setVisible(piece.kind == Kind::Card);
    m_PicHeroPiece->setVisible(piece.kind == Kind::Hero);
    m_BtnExchange->setEnabled(piece.isExchangeable());
    if (piece.kind == Kind::Card) {
        CardData card;
        card.initWithCardDefId(piece.defId);
        m_PicCardPiece->setCardData(card, CARD_SIZE::Small, kCardFlags);
        m_LbName->setText(formatText("<font color='cs_White'>#0</font>", card.m_sDisplayName));
        // The star comes from the definition and replaces the one in the copied record. It has to
        // be set before countText chooses a text, and the confirmations quote it as well.
        m_piece.star = card.m_iStar;
    } else {
        const HeroData hero = heroOf(piece.defId);
        m_PicHeroPiece->setHeroData(hero, CARD_SIZE::Small, kHeroFlags);
        m_LbName->setText(formatText("<font color='cs_yellowTxt03'>#0</font>", hero.m_sName));
        m_piece.star = hero.m_nStar;
    }
    m_LbNum->setText(countText(m_piece));
}

// Exchanging

void PanelPieceItem::exchangePiece() {
    if (m_piece.kind == Kind::Card)
        exchangeCard();
    else if (m_piece.kind == Kind::Hero)
        exchangeHero();
}

// The limit on cards is checked before the player is asked anything; a true result stops the
// exchange. Without usable universal pieces the request goes out at once, otherwise it waits for
// the confirmation.
void PanelPieceItem::exchangeCard() {
    if (m_piece.defId == 0 || HandlerCardsInfo::getInstance()->checkMaxCardNum(kOne))
        return;
    // The id is copied into the closure, so that an answer given after the cell has been set to
    // another record still exchanges the card that was asked about.
    const int defId = m_piece.defId;
    const auto send = [defId] { HandlerMall::exchangeCard(defId, PieceStockKind::Card); };
    if (m_piece.universalUsable == 0)
        return send();
    confirm(tr("CARD_PIECES_EXCHANGE_CARD_DES_#0_#1", m_piece.universalUsable, m_piece.star), {this, send},
            {.closeButton = true});
}

void PanelPieceItem::exchangeHero() {
    if (m_piece.defId == 0)
        return;
    // Held before the first question, since requestExchangeHero reads the held record and not
    // m_piece.
    m_asked.hold(m_piece);
    m_ownedHeroId = HandlerRole::getInstance()->getHeroInsIdByDefId(m_piece.defId);
    // An instance id of 0 means that the player does not own the hero, so the question about
    // keeping the pieces is skipped.
    if (m_ownedHeroId == 0)
        return requestExchangeHero();
    Question question = exchangeQuestion(tr("yi jing yong you zhe ge ying xiong, jian yi bao liu ying xiong sui pian "
                                            "yong yu yong xiong ji neng qiang hua."));
    question.yesText = tr("ji xu dui huan");
    question.noText = tr("qian wang qiang hua");
    ask(question, {this, &PanelPieceItem::onOwnedHeroAnswer});
}

// Yes goes on with the exchange and No leads to the upgrade screen; the close button matches
// neither branch and leaves things as they are.
void PanelPieceItem::onOwnedHeroAnswer(const MsgBoxEvent& answer) {
    if (answer.button == MsgBoxEvent::Yes) {
        requestExchangeHero();
    } else if (answer.button == MsgBoxEvent::No) {
        ScreenMgr::getInstance()->pushScreen(ScreenId::HeroUpgrade);
        // Looked up after the push and checked for null, so the hero is preselected when the
        // upgrade panel exists and the screen still opens when it does not.
        if (PanelHeroUpgrade* upgrade = PanelHeroUpgrade::getInstance())
            upgrade->setUpgradeHeroId(m_ownedHeroId);
    }
}

void PanelPieceItem::requestExchangeHero() {
    const PIECE_INFO_tag& piece = m_asked.held();
    const int defId = piece.defId;
    // The limit on heroes is checked inside the closure, after a confirmation if there is one, so
    // it is judged on the state at the moment of sending.
    const auto send = [defId] {
        if (!HandlerCardsInfo::getInstance()->checkMaxHeroNum(kOne))
            HandlerMall::exchangeCard(defId, PieceStockKind::Hero);
    };
    if (piece.universalUsable == 0)
        return send();
    confirm(tr("CARD_PIECES_EXCHANGE_HERO_DES_#0_#1", piece.universalUsable, piece.star), {this, send},
            {.closeButton = true});
}

// Looking

void PanelPieceItem::showCardPieceInfo() {
    if (m_piece.defId == 0)
        return;
    CardData card;
    card.initWithCardDefId(m_piece.defId);
    MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate, .flags = kCardFlags});
}

void PanelPieceItem::showHeroPieceInfo() {
    if (m_piece.defId != 0)
        MsgBoxHeroView::open(heroOf(m_piece.defId), {.mode = MsgBoxHeroView::MODE_VIEW});
}

} // namespace qf
