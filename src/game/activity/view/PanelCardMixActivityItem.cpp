/*
 * Draws one formula as a line: setupUi copies its times and index, so updateCD can work out the
 * countdown at each call from server time, without going back to the formula. The mix button
 * passes on only the index, and the mix screen looks the formula up itself.
 */
#include "game/activity/view/PanelCardMixActivityItem.h"

#include "base/TimeUtil.h"
#include "game/activity/model/CardMixRules.h"
#include "game/activity/view/CardMixFaces.h"
#include "game/activity/view/PanelCardMixMain.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr std::string_view kDoubleColor = "cs_GreenTxt";
constexpr std::string_view kPlainColor = "cs_White";

} // namespace

bool PanelCardMixActivityItem::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_MianHead = bind<ButtonReward>("m_MianHead");
    m_materials.bind(*this, "m_PanelMat/m_GridList/m_MatHead");
    m_lblDoubleTip = bind<RichLabel>("m_lblDoubleTip");
    bindButton("m_BtnMixMain", &PanelCardMixActivityItem::onBtnMixMain);
    return true;
}

void PanelCardMixActivityItem::setupUi(const MIX::ActFormula& formula, int32_t index) {
    m_formulaIndex = index;
    m_doubleStartTime = formula.doubleStartTime;
    m_doubleEndTime = formula.doubleEndTime;
    m_endTime = formula.endTime;

    const MIX::Formula& mix = formula.formula;
    if (const auto name = CardMixFaces::showType(*m_MianHead, mix.resultKind, mix.resultTypeId))
        m_LblTitle->setText(*name);

    // Only the materials of a given type are shown; one of a star could be any card.
    std::vector<const MIX::Material*> shown;
    // The pointers lead into the caller's formula and are used only within this call.
    for (const MIX::Material& material : mix.materials) {
        if (CardMixRules::isMode(material, CardMixRules::MatchMode::SameType))
            shown.push_back(&material);
    }
    m_materials.fit(shown.size());
    for (size_t index = 0; index < shown.size(); ++index)
        CardMixFaces::showType(m_materials[index], shown[index]->itemKind, shown[index]->value);
    // The return value goes unused here: a line already over is dropped by the tab's next tick.
    updateCD();
}

bool PanelCardMixActivityItem::updateCD() {
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    const auto countdown = CardMixRules::countdownOf(m_doubleStartTime, m_doubleEndTime, m_endTime, now);
    m_lblDoubleTip->setVisible(countdown.inDoubleWindow);
    m_LblTime->setTextColorStyle(countdown.inDoubleWindow ? kDoubleColor : kPlainColor);
    // A line refreshed after its end would count below zero, so the value is held at 0: with
    // secondsLeft at -3, the text is made for 0.
    m_LblTime->setText(TimeUtil::getLeftTimeFormatAuto(std::max<int64_t>(0, countdown.secondsLeft),
                                                       {.ceilHours = true, .showZero = false}));
    return countdown.running;
}

void PanelCardMixActivityItem::onBtnMixMain() {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The push comes first, since the panel to fill is fetched from the screen by its type
    // afterwards.
    screens.pushScreen(ScreenId::CardMixMain);
    if (auto* screen = screens.getScreen<ScreenCardMixMain>())
        screen->panel().setupUi(m_formulaIndex);
}

} // namespace qf
