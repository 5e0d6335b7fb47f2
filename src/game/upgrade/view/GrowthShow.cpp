/*
 * Loads the shake as a named action for the card-evolve screen; each call loads it anew, so
 * callers can chain several.
 */
#include "game/upgrade/view/GrowthShow.h"

#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VykScreen.h"
#include "gui/actions/Actions.h"

namespace qf::growth {
namespace {

constexpr std::string_view kShakeAction = "animation_zhenping";

} // namespace

ActionPtr getShakePanelAction() {
    return act::load(ScreenMgr::getInstance()->getScreenById(ScreenId::CardEvolve), kShakeAction);
}

} // namespace qf::growth
