/*
 * Drives one button through three states: disabled while the area is unpassed, exploring while
 * tries are left, and buying once they are used up. A tap is judged again from the current area
 * record and leads either to an explore request or through a confirmation and payment to a
 * purchase request. A request that was sent disables the button, and the events from HandlerMap
 * and HandlerCommon bring it back through onMapSearchUpdate. bind has to run before the other
 * methods, which use the controls without checking them, and setStage chooses the area they act
 * on.
 */
#include "game/map/view/ExploreButton.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringConfig.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/Effects.h"
#include "game/role/model/HandlerRole.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

constexpr auto kPurchase = E_NORMAL_BUY_TYPE::MapSearchReset;

} // namespace

void ExploreButton::bind(IWindow& box) {
    m_BtnSearch = box.bind<Button>("m_BtnSearch");
    m_handlerEvents.listen(*m_BtnSearch, ButtonEvent::BUTTON_CLICKED, &ExploreButton::onBtnSearchClicked);
    m_Sprite = m_BtnSearch->bind<Sprite>("m_Sprite");
    m_PictureExplore = m_BtnSearch->bind<Picture>("m_PictureExplore");
    m_LblExplore = m_BtnSearch->bind<RichLabel>("m_LblExplore");
    // A refusal needs the same redraw as a success, since explore has disabled the button and
    // nothing else here would enable it again.
    for (const auto& name : {HandlerMapEvent::MAP_SEARCH_UPDATE, HandlerMapEvent::MAP_SEARCH_REFUSED})
        m_handlerEvents.listen(*HandlerMap::getInstance(), name, [this] { onMapSearchUpdate(); });
    // A purchase's answer, taken or refused, ends the wait that `buyMapSearchTimes` began.
    m_handlerEvents.listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NORMAL_BUY_UPDATE,
                           [this](const HandlerCommonEvent& purchase) {
                               // The event also reports other kinds of purchase. Reacting to those
                               // would enable the button while its own request is still
                               // unanswered.
                               if (purchase.type == kPurchase)
                                   onMapSearchUpdate();
                           });
}

void ExploreButton::attract(bool isOn) const {
    setPlaying(m_Sprite, isOn);
}

const MAP_AREA_tag* ExploreButton::findPassedArea() const {
    const MAP_AREA_tag* area = HandlerMap::getInstance()->getMapArea(m_stage.map, m_stage.area);
    // An area that is unknown and one without stars both give null, so callers that must tell them
    // apart ask HandlerMap themselves.
    return area && area->getStars() > 0 ? area : nullptr;
}

void ExploreButton::onMapSearchUpdate() const {
    // Ends any earlier wait or lock first; the checks below lock the button again if the area is
    // still unpassed.
    m_BtnSearch->setTip("");
    m_BtnSearch->setEnabled(true);
    if (!HandlerMap::getInstance()->getMapArea(m_stage.map, m_stage.area))
        return;
    const MAP_AREA_tag* area = findPassedArea();
    // With a limit of 3 and 3 used, 0 are left and the button offers a purchase. An unpassed area
    // also has 0 left, but offersMore stays false, so it shows the disabled Explore.
    const int32_t numLeft = area ? area->exploreLimit - area->exploreUsed : 0;
    const bool offersMore = area && numLeft < 1;
    if (!area) {
        m_BtnSearch->setTip(tr("tong guan yi xing ji ke tan suo"));
        m_BtnSearch->setEnabled(false);
    }
    m_BtnSearch->setBgStyle(offersMore ? "bs_formal_icon_a094" : "bs_formal_icon_a093");
    m_BtnSearch->setText(tr(offersMore ? "gou mai" : "Explore"));
    m_PictureExplore->setVisible(numLeft > 0);
    if (area)
        m_LblExplore->setText(formatText("<font color=\"cs_yellowTxt\">#0/#1</font>", numLeft, area->exploreLimit));
}

void ExploreButton::onBtnSearchClicked() {
    const MAP_AREA_tag* area = findPassedArea();
    // Decided from the record at the time of the tap, not from the text on the button, which may
    // be older.
    if (area && area->exploreUsed < area->exploreLimit)
        explore();
    else if (area)
        offerMore(area->resetsBought + 1);
}

void ExploreButton::explore() const {
    // The order matters: the request goes out only if the card check does not stop it, and the
    // button is disabled only if the request was really made. Otherwise no answer would come to
    // enable it.
    if (HandlerCardsInfo::getInstance()->checkMaxCardNum(1) ||
        !HandlerMap::getInstance()->requestExploreMapArea(m_stage.map, m_stage.area))
        return;
    attract(false);
    m_BtnSearch->setEnabled(false);
    platformLog(LoginLogId::ExploreRequested);
}

int32_t ExploreButton::priceOf(int32_t purchase) {
    return DefineConfig::getInstance()->getCostByTimes(kPurchase, purchase, HandlerRole::getInstance()->isVip());
}

void ExploreButton::offerMore(int32_t purchase) {
    const NORMAL_BUY_COUNT_tag* today = HandlerCommon::getInstance()->findCountInfoByType(kPurchase);
    // Without today's record there is no limit to check or to quote in the prompt, so the request
    // goes out directly.
    if (!today)
        return buyMapSearchTimes();
    // The purchase number starts at 1, so with a limit of 3 the third purchase passes and the
    // fourth is refused.
    if (today->limit < purchase)
        return notice("jin tian gou mai ci shu yi da shang xian");

    const std::string name =
        StringConfig::getInstance()->getStringByKey(formatText("BUY_COUNT_#0", static_cast<int32_t>(kPurchase)));
    confirm(tr("nin #0, xu yao zhi fu #1 jing zuan, shi fou gou mai?( jin tian di #2/#3 ci gou mai )", name,
               priceOf(purchase), purchase, today->limit),
            {this, &ExploreButton::onCommitBuyCount}, {.closeButton = true});
}

void ExploreButton::onCommitBuyCount() {
    // The answer may come after the area or today's purchases changed: what is bought is the purchase due now.
    const MAP_AREA_tag* area = findPassedArea();
    if (!area || !HandlerCommon::getInstance()->findCountInfoByType(kPurchase))
        return;
    // Worked out anew rather than taken from the prompt, so the price belongs to the same purchase
    // that is about to be requested.
    const int32_t price = priceOf(area->resetsBought + 1);
    // A price below 1 skips the payment step, as there is nothing to pay.
    if (price < 1)
        buyMapSearchTimes();
    else
        pay(money_type::Cash, price, {this, [this] { buyMapSearchTimes(); }});
}

void ExploreButton::buyMapSearchTimes() const {
    // Until the answer, a second tap would offer the same purchase at the same price again.
    if (HandlerMap::getInstance()->requestBuyMapSearchTimes(m_stage.map, m_stage.area, m_stage.stage))
        m_BtnSearch->setEnabled(false);
}

} // namespace qf
