#pragma once

#include "game/common/model/FunctionId.h"

#include <functional>
#include <string>
#include <vector>

namespace qf {

/// Leads the player to a function of the game by its id, or explains why it is still locked.
/// How each one opens is listed in app/FunctionOpeners.cpp.
class ModuleMgr {
public:
    /// Where within the function to go: a tab, a map, a kind of money.
    struct Request {
        std::string_view text;
        int64_t parameter = 0; ///< The text as a number.
    };

    struct Opener {
        E_FUNCTION_ID id;
        /// Says whether a screen, box or tab was opened.
        std::function<bool(const Request&)> open;
    };

    static ModuleMgr* getInstance();

    void setOpeners(std::vector<Opener> openers) { m_openers = std::move(openers); }
    /// How the reason for a lock reaches the player.
    void setLockNotice(std::function<void(const std::string& reason)> notice) { m_lockNotice = std::move(notice); }

    /// False, leaving the player where they are, when the function is locked, cannot open now or has no opener.
    /// For a hub, the text may count off one of its members from 1; that member then gets the number as its text.
    bool openFunctionById(E_FUNCTION_ID id, std::string_view text = {}, int64_t number = 0);

private:
    std::vector<Opener> m_openers;
    std::function<void(const std::string&)> m_lockNotice;
};

} // namespace qf
