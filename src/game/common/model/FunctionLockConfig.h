#pragma once

#include "base/events/Hook.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/FunctionId.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qf {

class IWindow;
class Picture;
template <class T>
class Handle;

/// A stage of the campaign. Tables and links write it as one number: 2013 is map 2, area 1, stage 3.
struct CampaignStage {
    int map = 0;
    int area = 0;
    int stage = 0;

    static constexpr CampaignStage fromCode(int code) { return {code / 1000, code % 1000 / 10, code % 10}; }
    constexpr int toCode() const { return map * 1000 + area * 10 + stage; }
    bool operator==(const CampaignStage&) const = default;
};

/// When each function of the game opens, and which ones have opened before the player's eyes.
class FunctionLockConfig : public ConfigTable<FunctionLockConfig> {
public:
    QF_RTTI(FunctionLockConfig, IBaseConfig);
    using E_FUNCTION_ID = qf::E_FUNCTION_ID;

    struct FUNCTIONLOCK_CONFIG_tag {
        E_FUNCTION_ID Id{};
        // Meeting any one of the three opens the function.
        int LevRequire = 0;
        int MapRequire = 0; ///< The code of a CampaignStage.
        int VipRequire = 0;
        int Alert = 1;     ///< Above 0, the player is told when it opens.
        int ArrowType = 4; ///< The quarter turns of the guide arrow.
        float ArrowPosX = 0;
        float ArrowPosY = 0;
        std::string Icon;
        std::vector<int> LevRange; ///< With two values: the lowest and the highest level at which it is open.
    };

    struct Player {
        int level = 0;
        bool isVip = false;
    };

    /// What the locks ask of the player's state. The handlers that know fill these in when they initialise.
    struct Hooks {
        /// Nothing until the player's state has arrived.
        Hook<std::optional<Player>()> getPlayer{"FunctionLockConfig.getPlayer"};
        Hook<bool()> hasCampaignProgress{"FunctionLockConfig.hasCampaignProgress", [] { return true; }};
        Hook<bool(const CampaignStage&)> isStagePassed{"FunctionLockConfig.isStagePassed"};
    } hooks;

    bool initialize() override;
    /// Loaded once, the table stays until the process ends.
    void terminate() override {}
    void reset() override { m_states.clear(); }

    /// Why the function is locked, translated; or nothing when it is open. All are open until the player is known.
    std::string checkFunctionLock(E_FUNCTION_ID id);
    bool isOpen(E_FUNCTION_ID id) { return checkFunctionLock(id).empty(); }

    /// Whether a check found it locked, a later one found it open, and the player has not been there since.
    bool isFirstUnlock(E_FUNCTION_ID id) const;
    /// The player has been there.
    void setFunctionOpen(E_FUNCTION_ID id);
    /// Records the result of a check.
    void writeFunctionLog(E_FUNCTION_ID id, bool isLocked);

    const FUNCTIONLOCK_CONFIG_tag* getFunctionCfgById(E_FUNCTION_ID id) const { return findRow(m_locks, id); }
    /// A blank row for a function that has none.
    FUNCTIONLOCK_CONFIG_tag findFunctionLockConfig(E_FUNCTION_ID id) const;

    /// The functions to announce when the player reaches that level, or passes that stage.
    std::vector<FUNCTIONLOCK_CONFIG_tag> getFunctionLockByLv(int level) const;
    std::vector<FUNCTIONLOCK_CONFIG_tag> getFunctionLockByMap(int map, int area, int stage) const;

    static std::string getFunctionNameById(E_FUNCTION_ID id);
    static std::string getFunctionDescById(E_FUNCTION_ID id);

    /// Puts a pointing hand on the window that leads to a function, in place of the one that `arrow` held.
    /// These two are defined in view/GuideArrow.cpp.
    void playArrow(E_FUNCTION_ID id, Handle<Picture>& arrow, uint32_t actionId, IWindow& parent) const;
    static void removeArrow(Handle<Picture>& arrow, uint32_t actionId);

private:
    enum class State { Locked, Open, NewlyOpen };

    std::string explainLock(const FUNCTIONLOCK_CONFIG_tag& lock, const Player& player) const;

    std::map<E_FUNCTION_ID, FUNCTIONLOCK_CONFIG_tag> m_locks;
    std::map<E_FUNCTION_ID, State> m_states;
};

} // namespace qf
