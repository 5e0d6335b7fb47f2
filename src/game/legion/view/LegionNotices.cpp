/*
 * Turns the server's answer to a guild application into what the player sees. The code is matched
 * in a switch that handles the answers needing a number or a change of screen, and the rest go to
 * a table of text keys. The answer that he is already in a guild also takes him to the guild's own
 * screen, through the function that the founding box uses as well. Nothing is stored here: the
 * waiting time and the limit are read from the handlers when the notice is made.
 */
#include "game/legion/view/LegionNotices.h"

#include "base/TimeUtil.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/model/LegionRecords.h"
#include "game/legion/model/LegionRules.h"
#include "protocol/messages/GuildMembership.h"

namespace qf::LegionNotices {
namespace {

using Result = MsgApplyForJoinGuildResult::Result;

constexpr ResultText<Result> kApplicationTexts[] = {
    {Result::GuildNotFound, "LEGION_SEARCH_LEGION_NOT_FOUND"},
    {Result::GuildApplicationsFull, "LEGION_SEARCH_LEGION_APP_FULL"},
    {Result::LevelTooLow, "LEGION_SEARCH_LIMITED_LEVEL"},
    {Result::OwnApplicationsFull, "LEGION_SEARCH_YOUR_APP_FULL"},
    {Result::SystemError, "LEGION_SEARCH_SYSTEM_ERROR"},
};

} // namespace

std::string dutyText(int32_t duty) {
    switch (duty) {
    case LegionDuty::Member: return tr("LEGION_MGR_DUTY_MEMBER");
    case LegionDuty::ViceChief: return tr("LEGION_MGR_DUTY_CHIEF_VICE");
    case LegionDuty::Chief: return tr("LEGION_MGR_DUTY_CHIEF");
    default: return {};
    }
}

void enterOwnGuild() {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // The current screen is read again after the first pop, so a search that lay over the portal
    // takes both away. With another screen on top neither is popped, and the guild's screen simply
    // goes over it.
    if (screens.getCurScreenId() == ScreenId::LegionSearch)
        screens.popScreen();
    if (screens.getCurScreenId() == ScreenId::LegionPortal)
        screens.popScreen();
    screens.pushScreen(ScreenId::LegionMgr);
    HandlerLegion::getInstance()->requestNewWarGetCards();
}

void showApplicationResult(int32_t code) {
    switch (const auto result = Result{code}) {
    case Result::AlreadyInGuild:
        enterOwnGuild();
        notice("LEGION_CREATE_IN_LEGION");
        break;
    case Result::CoolingDown: {
        // The answer brings only its code, so the remaining wait comes from the guild handler's
        // core data.
        const auto [hours, minutes] =
            LegionRules::cooldownHoursMinutes(HandlerLegion::getInstance()->core().applicationCooldown);
        notice("LEGION_SEARCH_APPLICATION_CD_#0_#1", TimeUtil::twoDigits(hours), TimeUtil::twoDigits(minutes));
        break;
    }
    case Result::TooManyApplications:
        notice("LEGION_SEARCH_JOIN_TOO_MUCH_#0",
               HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildMaxApplications));
        break;
    // A code whose text takes no argument needs only a row in the table, not a case here.
    default: noticeResult(kApplicationTexts, result); break;
    }
}

} // namespace qf::LegionNotices
