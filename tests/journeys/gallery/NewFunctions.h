#pragma once

#include "game/common/model/FunctionId.h"
#include "game/common/model/FunctionLockConfig.h"

#include <vector>

namespace qf {

/// As for a player who has just reached them: the functions were locked at one check and open at the next, and the
/// windows that lead to them point there until the player has been.
inline void openNewly(const std::vector<E_FUNCTION_ID>& functions) {
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    for (const E_FUNCTION_ID function : functions) {
        locks.writeFunctionLog(function, true);
        locks.writeFunctionLog(function, false);
    }
}

/// The player has been there, so that nothing points at them any longer.
inline void visit(const std::vector<E_FUNCTION_ID>& functions) {
    for (const E_FUNCTION_ID function : functions)
        FunctionLockConfig::getInstance()->setFunctionOpen(function);
}

} // namespace qf
