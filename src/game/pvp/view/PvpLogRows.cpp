/*
 * Fills the rows of the fight logs for the real-time arena, the ladder, robbing and God Ruins.
 * Each row binds its controls once; setupUi then writes a record into them and keeps the ids or
 * the record that its buttons need later. A row may be given another record at any time, so what a
 * record does not use has to be hidden or reset. Robbing adds the revenge, which goes from the
 * button through one or two questions to a request, and from its result to a fight or a message.
 */
#include "game/pvp/view/PvpLogRows.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/pvp/view/ScreenPvpLog.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/style/IGraphicsStyle.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <limits>

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;
using RevengeResult = MsgPlunderRevengeResult::Result;

// The colours and backgrounds tell how the fight went for the player, so a repelled attack is as
// green as a successful robbery.
constexpr std::string_view kSucceeded = "cs_GreenTxt";
constexpr std::string_view kFailed = "cs_RedColor";
constexpr std::string_view kGoodRow = "ngs_formal_panel_a057";
constexpr std::string_view kBadRow = "ngs_formal_panel_a056";
/// A revenge refused for want of gems opens the offer of more, whatever the player holds.
constexpr int64_t kMoreThanAnyBalance = std::numeric_limits<int32_t>::max();

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// The key's text receives the time passed since the fight, not a date: at server time 1000, a
// fight from 940 is 60 seconds old, and one from 1003 counts as 0.
std::string dateText(std::string_view key, int64_t time) {
    // A fight the server dates a moment ahead of the client's clock happened just now.
    return trMarkup(key, TimeUtil::getHumanReadableDurations(std::max<int64_t>(0, saturatingSub(now(), time))));
}

} // namespace

// The real-time arena

bool PanelPvpLogItem::postAttachedFromXml() {
    m_face.bind(*this);
    m_LblSegment = bind<RichLabel>("m_LblSegment");
    m_PicSegment = bind<Picture>("m_PicSegment");
    bindButton("m_BtnPlayBack", &PanelPvpLogItem::onBtnPlayBackClicked);
    return true;
}

void PanelPvpLogItem::setupUi(const PVPFightVideo& video) {
    m_fightId = video.fightId;
    m_videoId = video.videoId;
    // The flag alone is not enough: the result must also name this player, or a fight that the
    // other side won would be shown as the player's victory.
    const bool won = video.won != 0 && video.resultPlayerId == HandlerRole::getInstance()->getPlayerId();
    m_face.show(video.heroId, video.level, video.name.str(), won);
    // Without the flag, the default segment: the one of no points.
    const int32_t score = video.segment.flag != 0 ? video.segment.points : 0;
    // A score may have no segment; the icon and the name are then cleared, so that the row keeps
    // nothing of the record it showed before.
    const PvpConfig::PVP_SEGMENT_INFO* segment = PvpConfig::getInstance()->getPvPSegmentInfo(score);
    m_PicSegment->setPieceInfo(segment ? std::string_view(segment->icon) : "null");
    m_LblSegment->setText(segment ? segment->name : std::string());
}

// Both ids come from the last setupUi, so the button plays the fight that the row shows at the
// moment of the click.
void PanelPvpLogItem::onBtnPlayBackClicked() {
    MsgPVPSeeVideoReq request;
    request.fightId = m_fightId;
    request.videoId = m_videoId;
    HandlerCombat::getInstance()->requestFight(request);
}

// The ladder

bool PanelPvpClassicLogItem::postAttachedFromXml() {
    m_face.bind(*this);
    m_PicStatus = bind<Picture>("m_PicStatus");
    m_LblStatus = bind<RichLabel>("m_LblStatus");
    m_BtnPlayBack =
        bindButton("m_BtnPlayBack", [this] { HandlerCombat::getInstance()->requestVideoFightLog(m_logId, m_time); });
    return true;
}

void PanelPvpClassicLogItem::setupUi(const HandlerPvp::PVP_LOG_INFO_tag& log) {
    m_logId = log.logId;
    m_time = log.time;
    m_face.show(log.heroDefId, log.level, log.name.str(), log.won != 0);
    showChange(*m_PicStatus, *m_LblStatus, log.change);
    // The playback button also serves as the date label: its text is how long ago the fight was.
    m_BtnPlayBack->setText(dateText("PVP_CLASSIC_LOG_ITEM_DATE_#0", log.time));
}

// Robbing

bool PanelPvpRobLogItem::postAttachedFromXml() {
    m_PicBg = bind<Picture>("m_PicBg");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_PicHead->registerEvent(WindowEvent::WINDOW_CLICKED, this, [this] {
        // The box is opened by the id of the log, not of a player, and the view mode tells it how
        // to take that id.
        MsgBoxPlayerInfo::getInstance()->setupId(m_logId, MsgBoxPlayerInfo::VIEW_BY_VIDEO)->showModal();
    });
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblStatus = bind<RichLabel>("m_LblStatus");
    m_PicStatusIcon = bind<Picture>("m_PicStatusIcon");
    m_LblHonor = bind<RichLabel>("m_LblHonor");
    m_LblCardPiece = bind<RichLabel>("m_LblCardPiece");
    m_BtnCardPiece =
        bindButton<ButtonCardHead>("m_BtnCardPiece", [this] { MsgBoxCardView::open(m_BtnCardPiece->getCardData()); });
    m_BtnHeroPiece =
        bindButton<ButtonHeroHead>("m_BtnHeroPiece", [this] { MsgBoxHeroView::open(m_BtnHeroPiece->getHeroData()); });
    m_BtnRevenge = bindButton("m_BtnRevenge", &PanelPvpRobLogItem::onBtnRevengeClicked);
    m_LblRevenge = bind<RichLabel>("m_LblRevenge");
    m_BtnPlayBack =
        bindButton("m_BtnPlayBack", [this] { HandlerCombat::getInstance()->requestVideoFightLog(m_logId, m_time); });
    return true;
}

void PanelPvpRobLogItem::setupUi(const HandlerPvp::PVP_LOG_INFO_tag& log) {
    m_logId = log.logId;
    m_time = log.time;
    m_PicHead->setHeroInfo(log.heroDefId, GameDefine::CARD_SIZE::Small);
    m_LblLevel->setText(trMarkup("PVP_ROB_LOG_ITEM_LEVEL_#0", log.level));
    showOpponentName(*m_LblName, log.name.str());
    m_LblPower->setText(trMarkup("PVP_ROB_LOG_ITEM_POWER_#0", log.power));
    // The record is told from the player's side: attacked is 0 when the other one attacked, and
    // won then means that the defence held.
    const bool robbed = log.attacked == 0;
    const bool succeeded = log.won != 0;
    // Both parts are shown as one number, and the sign comes from the outcome's format: a change
    // of 12 and an extra of 3 read +15 after the player's own attack and -15 after a failed
    // defence.
    const int32_t honor = log.change + log.extraHonor;
    struct Outcome {
        std::string_view status;
        std::string_view icon;
        std::string_view honorFormat; ///< Empty: the honour and the piece are hidden.
    };
    // Of the four outcomes only the successful defence has no format, since nothing was gained or
    // lost in it. The empty format is also what hides the honour and the piece below, so another
    // outcome without amounts needs no further check.
    const Outcome outcome = !robbed ? Outcome{succeeded ? "PVP_ROB_LOG_ITEM_SUCCESS" : "PVP_ROB_LOG_ITEM_FAILED",
                                              succeeded ? "formal_icon_a098" : "formal_icon_a097", "+#0"}
                            : succeeded ? Outcome{"PVP_ROB_LOG_ITEM_DETECT_SUCCESS", "formal_icon_a100", {}}
                                        : Outcome{"PVP_ROB_LOG_ITEM_DETECT_FAILED", "formal_icon_a099", "-#0"};
    m_LblStatus->setText(tr(outcome.status));
    m_LblStatus->setTextColorStyle(succeeded ? kSucceeded : kFailed);
    m_PicStatusIcon->setPieceInfo(outcome.icon);
    m_PicBg->setBgStyle(succeeded ? kGoodRow : kBadRow);
    m_LblHonor->setVisible(!outcome.honorFormat.empty());
    if (!outcome.honorFormat.empty())
        m_LblHonor->setText(formatText(outcome.honorFormat, honor));
    updateCardPiece(outcome.honorFormat, log.cardPieceDefId, log.heroPieceDefId, !outcome.honorFormat.empty());
    // Revenge is offered for an attack by the other side that has not been answered yet, even if
    // the defence held. Once it is taken, the label stands in for the button.
    m_BtnRevenge->setVisible(robbed && log.revenged == 0);
    m_LblRevenge->setVisible(log.revenged != 0);
    m_BtnPlayBack->setText(dateText("PVP_ROB_LOG_ITEM_DATE_#0", log.time));
}

// God Ruins

bool PanelPvpGodsLogItem::postAttachedFromXml() {
    m_PicBg = bind<Picture>("m_PicBg");
    // Read before any record is shown, because setupUi changes the background and needs this one
    // to restore the layout's look.
    m_layoutBg = m_PicBg->getBgStyle()->getId();
    m_PicHead = bind<PictureCard>("m_PicHead");
    bind("m_LblLevel")->setVisible(false);
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_LblStatus = bind<RichLabel>("m_LblStatus");
    m_LbHeadDes = bind<RichLabel>("m_LbHeadDes");
    m_PicStatusIcon = bind<Picture>("m_PicStatusIcon");
    m_LblCardPiece = bind<RichLabel>("m_LblCardPiece");
    m_BtnCardPiece = bindButton<ButtonCardHead>("m_BtnCardPiece", [this] {
        MsgBoxCardView::open(m_BtnCardPiece->getCardData(), {.mode = CardViewMode::Navigate});
    });
    // Kept for the same reason: setupUi shows and hides this button, and the layout's choice could
    // not be read from it afterwards.
    m_isCardPieceShownByLayout = m_BtnCardPiece->isVisible();
    // The hero's button is as the layout gives it: God Ruins never gives a hero's piece.
    m_BtnHeroPiece =
        bindButton<ButtonHeroHead>("m_BtnHeroPiece", [this] { MsgBoxHeroView::open(m_BtnHeroPiece->getHeroData()); });
    m_BtnHeroPiece->setVisible(false);
    // God Ruins has no revenge.
    for (const char* path : {"m_BtnRevenge", "m_LblRevenge"})
        bind(path)->setVisible(false);
    bindButton("m_BtnPlayBack", &PanelPvpGodsLogItem::onBtnPlayBackClicked);
    return true;
}

void PanelPvpGodsLogItem::setupUi(const GodRuinFightMeta& fight) {
    constexpr int kOnePiece = 1;
    // The whole record is copied, since the playback button hands all of it to the log screen and
    // not just an id.
    m_fight = fight;
    m_PicHead->setHeroInfo(fight.heroId, GameDefine::CARD_SIZE::Small);
    showOpponentName(*m_LblName, fight.opponentName);
    m_LblPower->setText(trMarkup("PVP_ROB_LOG_ITEM_POWER_#0", fight.power));
    m_LblTime->setText(trMarkup("PVP_GODS_LOG_TIME_#0",
                                TimeUtil::getLeftTimeFormatAuto(
                                    std::max<int64_t>(0, saturatingSub(now(), fight.fightTime)), {.ceilHours = true})));
    // Hidden for every record first; only the branch for a passed piece without booty shows it
    // again.
    m_LbHeadDes->setVisible(false);
    const bool isAttack = fight.isAttacker != 0;
    const bool succeeded = fight.success != 0;
    // Two values stand for no booty, 0 and kNoDefinition, and neither may reach initWithCardDefId.
    const bool hasBooty = fight.bootyCardDefId != 0 && fight.bootyCardDefId != kNoDefinition;
    m_LblStatus->setText(tr(isAttack
                                ? (succeeded ? "PVP_ROB_LOG_ITEM_SUCCESS" : "PVP_ROB_LOG_ITEM_FAILED")
                                : (succeeded ? "PVP_ROB_LOG_ITEM_DETECT_SUCCESS" : "PVP_ROB_LOG_ITEM_DETECT_FAILED")));
    m_LblStatus->setTextColorStyle(succeeded ? kSucceeded : kFailed);
    m_PicStatusIcon->setPieceInfo(isAttack ? (succeeded ? "formal_icon_a098" : "formal_icon_a097")
                                           : (succeeded ? "formal_icon_a100" : "formal_icon_a099"));
    // The piece changed hands when the attack succeeded, or the defence failed.
    const bool piecePassed = isAttack == succeeded;
    // The equality holds for a successful attack (true and true) and a failed defence (false and
    // false). A failed attack or a successful defence moves no piece, and both controls stay
    // hidden.
    m_LblCardPiece->setVisible(piecePassed && hasBooty);
    m_BtnCardPiece->setVisible(piecePassed);
    // Three cases follow: a piece that passed and is known, one that passed without booty, and
    // none that passed. Each sets the background itself, so none inherits that of the record
    // before.
    if (piecePassed && hasBooty) {
        m_LblCardPiece->setText(formatText(isAttack ? "+#0" : "-#0", kOnePiece));
        CardData card;
        card.initWithCardDefId(fight.bootyCardDefId);
        m_BtnCardPiece->setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
        m_PicBg->setBgStyle(succeeded ? kGoodRow : kBadRow);
    } else if (piecePassed) {
        m_LbHeadDes->setText(tr(isAttack ? "PVP_GODS_LOG_HEAD_NO_SELECT" : "PVP_GODS_LOG_HEAD_DES"));
        m_LbHeadDes->setVisible(true);
        // Nothing was taken, or nothing chosen: a row that showed another record before takes its layout's look
        // again, with no card on its button, which an attack shows and a defence leaves as the layout has it.
        m_BtnCardPiece->setCardData(CardData{}, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
        m_BtnCardPiece->setVisible(isAttack || m_isCardPieceShownByLayout);
        m_PicBg->setBgStyle(m_layoutBg);
    } else {
        m_BtnCardPiece->setVisible(false);
        m_PicBg->setBgStyle(succeeded ? kGoodRow : kBadRow);
    }
}

void PanelPvpGodsLogItem::onBtnPlayBackClicked() {
    // The row has no player of its own for the videos; it passes the fight to the log screen, and
    // does nothing if that screen is not there.
    if (auto* log = ScreenMgr::getInstance()->getScreen<ScreenPvpLog>())
        log->showVideoList(m_fight);
}

// Hides all three controls first, so that every way out leaves no piece of an earlier record. At
// most one piece is then shown, and the hero's goes before the card's if a record names both. The
// amount is always one, so the format gives +1 or -1.
void PanelPvpRobLogItem::updateCardPiece(std::string_view format, int32_t cardId, int32_t heroId, bool show) {
    constexpr int kOnePiece = 1;
    m_LblCardPiece->setVisible(false);
    m_BtnCardPiece->setVisible(false);
    m_BtnHeroPiece->setVisible(false);
    if (!show || (heroId == 0 && cardId == 0))
        return;
    m_LblCardPiece->setText(formatText(format, kOnePiece));
    m_LblCardPiece->setVisible(true);
    if (heroId != 0) {
        HeroData hero;
        // The record brings only the hero's definition, so the hero is built at the player's own
        // level.
        hero.initWithHeroDefId(heroId, HandlerRole::getInstance()->getLevel());
        m_BtnHeroPiece->setHeroData(hero, GameDefine::CARD_SIZE::Small, HeroDisplay::Usual);
        m_BtnHeroPiece->setVisible(true);
    } else {
        CardData card;
        card.initWithCardDefId(cardId);
        m_BtnCardPiece->setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
        m_BtnCardPiece->setVisible(true);
    }
}

void PanelPvpRobLogItem::onBtnRevengeClicked() {
    // The id is set aside because the questions that follow stay open for a while, and the row may
    // show another log before they are answered. The request uses this copy, so it takes revenge
    // for the fight whose button was tapped.
    m_revengeLogId = m_logId;
    // While the player's protection from robbing still runs, one more question comes first;
    // agreeing leads to the same box as without protection. An end that equals the present time
    // counts as over.
    if (saturatingSub(pvp().robProtectEnd, now()) > 0) {
        confirm(tr("PVP_ROB_LOG_ITEM_REVENGE_PROTECT_TIME"), {this, &PanelPvpRobLogItem::showRevengeMsgBox});
        return;
    }
    showRevengeMsgBox();
}

void PanelPvpRobLogItem::showRevengeMsgBox() {
    const HandlerPvp& handler = pvp();
    // With 3 free revenges, of which 1 is used, the free question is shown with both numbers; with
    // 3 used the cost is asked for instead. If there are no free ones at all, 0 >= 0 leads
    // straight to the cost.
    if (handler.revengeUsed >= handler.revengeFree)
        return showCostMsgBox();
    // The text for a single free revenge needs no numbers, as it can only be the unused one here.
    confirm(handler.revengeFree == 1
                ? tr("PVP_ROB_LOG_ITEM_REVENGE_FREE_ONE_TIME")
                : trMarkup("PVP_ROB_LOG_ITEM_REVENGE_FREE_MANY_TIMES_#0_#1", handler.revengeFree, handler.revengeUsed),
            {this, &PanelPvpRobLogItem::requestRevenge});
}

// The cost is only told here and not compared with the balance; a shortage comes back in the
// result as NotEnoughCash. Agreeing sends the same request as a free revenge.
void PanelPvpRobLogItem::showCostMsgBox() {
    confirm(trMarkup("PVP_ROB_LOG_ITEM_REVENGE_COST_#0", pvp().revengeCost),
            {this, &PanelPvpRobLogItem::requestRevenge});
}

void PanelPvpRobLogItem::requestRevenge() {
    // The result's event and the request are handed over together, so that the answer to this
    // row's request reaches onRevengeResult.
    m_revenge.send(pvp(), PvpEvent::PVP_REVENGE_RESULT, &PanelPvpRobLogItem::onRevengeResult,
                   [this] { return pvp().requestRevenge(m_revengeLogId); });
}

void PanelPvpRobLogItem::onRevengeResult(const HandlerPvpEvent& event) {
    // These results have no text of their own and are told by their bare number. A value that is
    // neither here nor in the switch passes without a message.
    constexpr int32_t kShownByNumber[] = {3, 5};
    switch (static_cast<RevengeResult>(event.value)) {
    // Only this result leads into the fight. Every case returns, so the check after the switch
    // sees just the values that no case names.
    case RevengeResult::Ok: HandlerCombat::getInstance()->beginFight(); return;
    // A refusal answers the player's own question, so it is told at once and waits for OK.
    case RevengeResult::Protected: alert(tr("PVP_ROB_LOG_ITEM_REVENGE_FAILED_PROTECTED")); return;
    case RevengeResult::AlreadyRevenged: alert(tr("PVP_ROB_LOG_ITEM_REVENGE_FAILED_REVENGED")); return;
    case RevengeResult::NotEnoughCash: pay(money_type::Cash, kMoreThanAnyBalance, {}); return;
    }
    if (std::ranges::find(kShownByNumber, event.value) != std::end(kShownByNumber))
        alert(trMarkup("PVP_ROB_LOG_ITEM_REVENGE_FAILED_#0", event.value));
}

} // namespace qf
