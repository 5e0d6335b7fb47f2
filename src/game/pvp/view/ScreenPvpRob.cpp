/*
 * Runs the search for a player to rob and shows the searches left, the protection time and the
 * fee. A click passes through the payment step, whose callback starts the animation and schedules
 * the request for the moment the animation time is over. The answer stops the animation and
 * decides what the player sees next. The search is thus in one of two waits, for the timer or for
 * the server, and giving it up has to end both. Leaving the screen stops just the clock of the
 * protection label.
 */
#include "game/pvp/view/ScreenPvpRob.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/Guards.h"
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/view/RequestBuyPvpATL.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/HandlerRoleEvent.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;

constexpr int kOnce = 1;
/// The tag that the daily purchase of searches carries.
constexpr int kSearchPurchaseTag = 2;

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

int32_t searchFee() {
    return DefineConfig::getInstance()->robsearchmoney;
}

int64_t protectionLeft() {
    // An end in the past counts as no protection: with an end of 500 and a server time of 560, the
    // difference of -60 becomes 0. The label and the check on the search button both rely on this
    // never being negative.
    return std::max<int64_t>(0, saturatingSub(pvp().robProtectEnd, HandlerHeartbeat::getInstance()->getServerTime()));
}

} // namespace

bool PanelPvpRob::postAttachedFromXml() {
    m_LblRemain = bind<RichLabel>("m_LblRemain");
    bindButton("m_LblRemain/m_BtnAddRemain", [] {
        HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::Plunder, kSearchPurchaseTag);
    });
    m_LblProtectTime = bind<RichLabel>("m_LblProtectTime");
    bindButton("m_LblProtectTime/m_BtnAddProtectTime",
               [] { RequestBuyPvpATL::start(MsgChargeTounament::CHARGE_TYPE::RobTime); });
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_PicSearchDesc = bind<Picture>("m_PicSearchDesc");
    bindButton("m_BtnFightLog", [] {
        ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, true, DynamicAttribute().setString("tab", "rob"));
    });
    m_BtnSearch = bindButton<ButtonAction>("m_BtnSearch", &PanelPvpRob::onBtnSearchClicked);
    m_LblCosume = bind<RichLabel>("m_LblCosume");
    m_PanelSearch = bind("m_PanelSearch");
    m_PanelCCW = bind("m_PanelSearch/m_PanelCCW");
    m_PanelCW = bind("m_PanelSearch/m_PanelCCW/m_PanelCW");
    m_PicSearch = bind<Picture>("m_PanelSearch/m_PanelCCW/m_PanelCW/m_PicSearch");
    m_PicMask = bind<Picture>("m_PanelSearch/m_PanelCCW/m_PanelCW/m_PicMask");
    m_PicSearchDesc->setVisible(false);
    m_PanelSearch->setVisible(false);
    // These are the windows that the search animation acts on. Any further window animated in
    // playAnimation has to be added here too, or stopAnimation will not put it back.
    for (IWindow* window : std::initializer_list<IWindow*>{m_PanelCCW, m_PanelCW, m_PicSearch, m_PicMask})
        m_props.addWindow(window);
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &PanelPvpRob::updateUi);
    m_handlerEvents.listen(pvp(), PvpEvent::PVP_INFO_INITIALIZED, &PanelPvpRob::updateUi);
    // Has to follow the bindings above, since it writes to the labels they set.
    updateUi();
    return true;
}

void PanelPvpRob::onPreEnterScreen() {
    // Assigned on each entry, because leaving the screen releases it.
    m_ticker = everySecond({this, &PanelPvpRob::updateProtectTime});
    updateUi();
}

void PanelPvpRob::onPostExitScreen() {
    // A search under way goes on: the target found opens wherever the player is then.
    m_ticker.release();
}

void PanelPvpRob::giveUpSearch() {
    // The first call covers a search whose animation is still playing, the second one whose
    // request has gone. Either may be the case when a reset comes, so both are made whatever the
    // state.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelPvpRob::onRequestSearch);
    m_search.cancel();
    stopAnimation();
}

void PanelPvpRob::updateUi() {
    m_LblRemain->setText(trMarkup("PVP_ROB_REMAIN_#0", pvp().robCountLeft));
    updateProtectTime();
    m_LblCosume->setText(trMarkup("PVP_ROB_CONSUME_#0", StringUtilEx::formatStringWithComma(searchFee())));
}

void PanelPvpRob::updateProtectTime() {
    m_LblProtectTime->setText(TimeUtil::getTimeDurationStringHMS(protectionLeft()));
}

void PanelPvpRob::onBtnSearchClicked() {
    if (protectionLeft() > 0) {
        // Searching is allowed while protected; the player is warned that robbing ends it.
        confirm(tr("You had protected,need serarch new player?"), {this, &PanelPvpRob::checkGold});
        return;
    }
    if (pvp().robCountLeft < 1) {
        notice("Not enough search count!");
        return;
    }
    checkGold();
}

void PanelPvpRob::checkGold() {
    // The search starts from the callback given to the payment, never directly from here, so code
    // that must run before a search belongs in startSearch.
    pay(money_type::Gold, searchFee(), {this, &PanelPvpRob::startSearch});
}

void PanelPvpRob::startSearch() {
    playAnimation();
    // A search started again during its animation starts its wait again: one request goes, when the animation ends.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelPvpRob::onRequestSearch);
    UiSystem::getInstance()->scheduleUpdate(kSearchSeconds, this, &PanelPvpRob::onRequestSearch, kOnce);
}

void PanelPvpRob::onRequestSearch() {
    // On success the animation stays up until the answer arrives. If the request is not sent no
    // answer will end it, so it is stopped here.
    if (!m_search.send(pvp(), PvpEvent::PVP_ROB_SEARCH_RESULT, &PanelPvpRob::onRobSearchResult,
                       [] { return pvp().requestSearchRobTarget(); }))
        stopAnimation();
}

void PanelPvpRob::onRobSearchResult() {
    // Comes before the outcome is looked at, so the search panel is put away whichever way it
    // went.
    stopAnimation();
    if (pvp().robSearchOutcome != 0)
        ScreenMgr::getInstance()->pushScreen(ScreenId::PvpRobTarget);
    else
        alert(trMarkup("PVP_ROB_SEARCH_ERROR_#0", pvp().robSearchOutcome));
}

void PanelPvpRob::playAnimation() {
    // Starting from a stopped state keeps a second search from adding its actions to those still
    // running, and lets the windows begin from their restored properties.
    stopAnimation();
    m_PanelSearch->setVisible(true);
    m_PicSearchDesc->setVisible(true);
    // The picture and its mask play together first, and the two panels around them follow
    // together. All of it runs under one id, which is how stopAnimation can end it at any point.
    act::run(act::sequence(act::combine(act::load(m_PicSearch), act::load(m_PicMask)),
                           act::combine(act::load(m_PanelCCW), act::load(m_PanelCW))),
             m_searchActionId);
}

void PanelPvpRob::stopAnimation() {
    // The actions go first: one still running could change the windows again after their
    // properties were restored.
    ActionMgr::getInstance()->removeActionById(m_searchActionId);
    m_props.restoreProps();
    m_PanelSearch->setVisible(false);
    m_PicSearchDesc->setVisible(false);
}

} // namespace qf
