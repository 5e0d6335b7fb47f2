/*
 * Shows the dates, the condition and the guild count of the war's sign-up, and sends the sign-up
 * itself. The texts are filled from the held war state on opening and again with each countdown
 * event while the box is shown, which lets the lit stage move on with the server's clock.
 * Confirming first asks the war whether the step is allowed, and only then closes the box and
 * sends the request.
 */
#include "game/legionwar/view/MsgBoxLegionNewWarSignUp.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

constexpr std::string_view kLit = "cs_GreenTxt";
constexpr std::string_view kUnlit = "cs_gray";
constexpr std::string_view kShort = "cs_RedColor";

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

/// The server's calendar day of a time: 2027/01/05.
std::string dateOf(int64_t time) {
    // The day is reckoned in the server's time zone, not the device's, so players in different
    // zones read the same dates.
    const ZoneTime day = TimeUtil::getTimeOfZone(time, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    return formatText("#0/#1/#2", day.year, TimeUtil::twoDigits(day.month), TimeUtil::twoDigits(day.day));
}

/// A stage's line: its first and last day, lit while it runs.
std::string stageLine(std::string_view key, int64_t from, int64_t lastSecond, int64_t until, int64_t now) {
    // The start belongs to the stage and the end does not. For a stage from 100 to 200, second 199
    // is lit and second 200 is not, so of two stages that meet at 200 only the later one is lit
    // then.
    return trMarkup(key, dateOf(from), dateOf(lastSecond), from <= now && now < until ? kLit : kUnlit);
}

} // namespace

bool MsgBoxLegionNewWarSignUp::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxLegionNewWarSignUp::closeModal);
    bindButton("m_PanelContent/m_BtnCancel", &MsgBoxLegionNewWarSignUp::closeModal);
    bindButton("m_PanelContent/m_BtnConfirm", &MsgBoxLegionNewWarSignUp::onBtnConfirmClicked);
    m_LblSignUpTime = bind<RichLabel>("m_PanelContent/m_LblWarning/m_LblSignUpTime");
    m_LblFightTime = bind<RichLabel>("m_PanelContent/m_LblWarning/m_LblFightTime");
    m_LblRewardTime = bind<RichLabel>("m_PanelContent/m_LblWarning/m_LblRewardTime");
    m_LblCondition = bind<RichLabel>("m_PanelContent/m_LblWarning/m_LblCondition");
    bind<RichLabel>("m_PanelContent/m_LblWarning/m_LblDesc");
    m_LblCount = bind<RichLabel>("m_LblCount");
    return true;
}

void MsgBoxLegionNewWarSignUp::onShow() {
    whileShown().listen(war(), HandlerLegionEvent::LEGION_NEWWAR_COUNTDOWN, [this] { setupUi(); });
    setupUi();
}

void MsgBoxLegionNewWarSignUp::setupUi() {
    const NewWarState& state = war().war();
    const LegionConfig& config = *LegionConfig::getInstance();
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    const int32_t limit = config.m_nSignUpLimit;
    // Reaching the limit exactly is enough: with a limit of 500, an activity of 500 is lit and 499
    // is shown in the colour for too little.
    m_LblCondition->setText(trMarkup("LEGION_NEWWAR_SIGNUP_C_CONDITION_#0_#1", limit,
                                     war().getWarGuildActivity() >= limit ? kLit : kShort));
    // One second is taken off for the date only. A sign-up that ends on 2027/01/05 at 00:00:00
    // names 2027/01/04 as its last day, while the lighting still uses the true end.
    m_LblSignUpTime->setText(stageLine("LEGION_NEWWAR_SIGNUP_C_SIGNUP_TIME_#0_#1_#2", state.m_newWarSignUpStart,
                                       state.m_newWarSignUpEnd - 1, state.m_newWarSignUpEnd, now));
    m_LblFightTime->setText(stageLine("LEGION_NEWWAR_SIGNUP_C_FIGHT_TIME_#0_#1_#2", state.m_newWarSignUpEnd,
                                      state.m_newWarFightEnd - 1, state.m_newWarFightEnd, now));
    m_LblRewardTime->setText(stageLine("LEGION_NEWWAR_SIGNUP_C_REWARD_TIME_#0_#1_#2", state.m_newWarFightEnd,
                                       state.m_newWarEnd, state.m_newWarEnd, now));
    m_LblCount->setText(
        trMarkup("LEGION_NEWWAR_SIGNUP_C_COUNT_#0_#1", state.m_newWarSignUpCount, config.m_nGuildLimit));
}

void MsgBoxLegionNewWarSignUp::onBtnConfirmClicked() {
    // On a refusal the box stays open and nothing is sent.
    if (war().canOption(NEWWAR_OPT_SIGNUP, true, 0, 0, 0) != E_GUILD_WAR_RESPONSE::Ok)
        return;
    closeModal();
    war().requestNewWarSignUp();
}

} // namespace qf
