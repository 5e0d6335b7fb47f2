/*
 * Takes a request through the lock check, then through a hub to its member if the text names one,
 * and at last to the opener registered for the id.
 */
#include "game/common/model/ModuleMgr.h"

#include "base/StringUtil.h"
#include "game/common/model/FunctionLockConfig.h"

namespace qf {
namespace {

// The order is part of the contract, since callers name a member by its position: "2" for PvpHub
// leads to Rob.
std::vector<E_FUNCTION_ID> membersOf(E_FUNCTION_ID hub) {
    using enum E_FUNCTION_ID;
    switch (hub) {
    case GrowthHub: return {Equipment, Materia, CardUpgrade, CardEvolution, HeroUpgrade, GemBackpack};
    case DrawShop: return {CardTemple, HeroRecruit, GemDraw, SkillDraw};
    case PvpHub: return {Ladder, Rob, PeakArena};
    case SecretPortals: return {SkyGate, Crusade, RaceDungeon, Mine, MagicBook, GodRuins};
    default: return {};
    }
}

} // namespace

ModuleMgr* ModuleMgr::getInstance() {
    static ModuleMgr instance;
    return &instance;
}

bool ModuleMgr::openFunctionById(E_FUNCTION_ID id, std::string_view text, int64_t number) {
    FunctionLockConfig* locks = FunctionLockConfig::getInstance();
    if (const std::string reason = locks->checkFunctionLock(id); !reason.empty()) {
        if (m_lockNotice)
            m_lockNotice(reason);
        return false;
    }
    locks->setFunctionOpen(id);

    const int64_t parameter = StringUtil::str2int64(text);
    // DrawShop with text "3" and number 7 opens GemDraw with text "7", after GemDraw's own lock
    // check. A parameter out of range falls through to the hub's own opener.
    if (const auto members = membersOf(id); parameter >= 1 && parameter <= std::ssize(members))
        return openFunctionById(members[parameter - 1], std::to_string(number));

    const Opener* opener = findRow(m_openers, &Opener::id, id);
    return opener && opener->open({text, parameter});
}

} // namespace qf
