#include "game/shop/view/ScreenCardPieceActivity.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MsgBoxLootPiece.h"
#include "game/shop/view/MsgBoxLootPieceLog.h"
#include "game/shop/view/PlunderPurchases.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

HandlerLootPiece& plunder() {
    return *HandlerLootPiece::getInstance();
}

} // namespace

bool PanelCardPieceActivity::postAttachedFromXml() {
    m_LblProtectTime = bind<RichLabel>("m_PanelInfo/m_LblProtectTime");
    bindButton("m_PanelInfo/m_LblProtectTime/m_BtnAddProtectTime", &PanelCardPieceActivity::onBtnAddProtectClicked);
    m_LblChance = bind<RichLabel>("m_PanelInfo/m_LblChance");
    bindButton("m_PanelInfo/m_LblChance/m_BtnAddChance", &PanelCardPieceActivity::onBtnAddChanceClicked);
    bindButton("m_PanelInfo/m_LblCash/m_BtnAddCash", &PanelCardPieceActivity::onBtnAddCashClicked);
    m_pieces.bind(*this, "m_ListPieceItem/m_ItemTemplate");
    bindButton("m_BtnDefend", &PanelCardPieceActivity::onBtnDefendClicked);
    bindButton("m_BtnLog", &PanelCardPieceActivity::onBtnLogClicked);
    m_LblCdTip = bind<RichLabel>("m_Panel/m_LblCdTip");
    bindButton("m_BtnClose", &PanelCardPieceActivity::onBtnCloseClicked);
    supplyHuntChances(m_handlerEvents);
    return true;
}

void PanelCardPieceActivity::onPreEnterScreen() {
    m_whileEntered.listen(plunder(), HandlerLootPieceEvent::LOOT_BASE_INFO, &PanelCardPieceActivity::setupUi);
    m_whileEntered.listen(plunder(), HandlerLootPieceEvent::LOOTABLE_TARGET_LIST_RET,
                          &PanelCardPieceActivity::onLootableTargetList);
    m_timer = everySecond({this, &PanelCardPieceActivity::onTimer});
    // The rows and the chances wait for the answer, but the event's end is known already: a page that waited for the
    // answer to learn it would close a running event whenever that answer is late. The times left are those of now,
    // not those the page showed when it was last left. An event that is over closes the page at the first tick.
    m_endTime = plunder().getActivityEnd();
    updateProtectTime();
    updateCD();
    plunder().queryLootBaseInfo();
}

void PanelCardPieceActivity::onPostExitScreen() {
    m_whileEntered.clear();
    m_timer = {};
    MsgBoxLootPiece::getInstance()->forgetRefreshes();
}

void PanelCardPieceActivity::reset() {
    m_pieces.clear();
    m_LblChance->setText("");
    m_LblChance->setTip("");
}

void PanelCardPieceActivity::setupUi() {
    const int32_t chances = plunder().getHuntChances();
    m_LblChance->setText(StringUtilEx::formatInt(chances));
    m_LblChance->setTip(trMarkup("TIP_LOOT_PIECE_CHANCE", StringUtilEx::formatStringWithComma(chances)));
    const auto& pieces = plunder().getActivityPieces();
    m_pieces.fit(pieces.size());
    for (size_t index = 0; index < pieces.size(); ++index)
        m_pieces[index].setupUi(pieces[index], static_cast<int>(index));
    m_endTime = plunder().getActivityEnd();
}

void PanelCardPieceActivity::onTimer() {
    updateProtectTime();
    // The boxes that hunt or buy go with the page, so that nothing is hunted or bought for an event that is over.
    if (!updateCD())
        ScreenMgr::getInstance()->popScreen();
}

void PanelCardPieceActivity::updateProtectTime() {
    const std::string left = TimeUtil::getTimeDurationStringHMS(plunder().getRemainProtectTime());
    m_LblProtectTime->setText(left);
    m_LblProtectTime->setTip(trMarkup("TIP_LOOT_PIECE_PROTECT_#0", left));
}

bool PanelCardPieceActivity::updateCD() {
    const int64_t left = saturatingSub(m_endTime, HandlerHeartbeat::getInstance()->getServerTime());
    m_LblCdTip->setText(formatText("#0#1", tr("ACTIVIFY_CD"),
                                   TimeUtil::getLeftTimeFormatAuto(std::max<int64_t>(left, 0), {.ceilHours = true})));
    return left > 0;
}

void PanelCardPieceActivity::onLootableTargetList() {
    MsgBoxLootPiece& box = *MsgBoxLootPiece::getInstance();
    // A refresh belongs to its box: one that the player closed while the targets were on their way stays closed.
    if (box.takeRefreshAnswer() && !box.isShowing())
        return;
    if (plunder().getTargets().empty()) {
        notice("CARD_PIECE_NO_MATCH_TARGET");
        return;
    }
    box.setupUi();
    if (!box.isShowing())
        box.showModalFor(ScreenId::CardPieceActivity);
}

void PanelCardPieceActivity::onBtnAddChanceClicked() {
    if (!offerHuntChances())
        notice("CARD_PIECE_LOOT_CHANCE_LEFT");
}

void PanelCardPieceActivity::onBtnAddProtectClicked() {
    HandlerCommon& purchases = *HandlerCommon::getInstance();
    purchases.requestNormalBuy(1, E_NORMAL_BUY_TYPE::PieceProtection);
    // Only the page's question goes: one that has replaced it by then waits for its own answer.
    m_protectionQuestion = ScreenMgr::getInstance()->watchLeaving(
        ScreenId::CardPieceActivity,
        {this, [asker = purchases.getDispatcherId()] { MsgBoxCommon::getInstance()->closeIfAskedBy(asker); }});
}

void PanelCardPieceActivity::onBtnAddCashClicked() {
    HandlerMall::openMallUI();
}

void PanelCardPieceActivity::onBtnDefendClicked() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::ProtectPieceDeck);
}

void PanelCardPieceActivity::onBtnLogClicked() {
    // What it tells stands after the event, so it stays when the event's end takes the page.
    MsgBoxLootPieceLog::getInstance()->showModal();
}

void PanelCardPieceActivity::onBtnCloseClicked() {
    ScreenMgr::getInstance()->popScreen();
}

} // namespace qf
