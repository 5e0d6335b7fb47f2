#pragma once

#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/SoundMgr.h"

#include <cstdint>
#include <string>

namespace qf {

/// The choices that the device remembers for the player. Each setter reaches storage at once, and a switch that was
/// never stored is on. PanelSetting derives from this, so its name serves as well.
class PlayerSettings {
public:
    // Settings keys, for the device
    // The sounds' and the battle's switches are read where they act, under the same keys.
    static constexpr const char* SOUND_STATE = SoundMgr::kMusicSetting.data();
    static constexpr const char* SOUND_EFFECT_STATE = SoundMgr::kEffectsSetting.data();
    static constexpr const char* AUTO_COMBAT_STATE = HandlerCombat::AUTO_COMBAT_STATE.data();
    static constexpr const char* CHARGE_WARN_STATE = HandlerTrade::kChargeWarnKey;
    static constexpr const char* LOCAL_LANGUAGE = "LOCAL_LANGUAGE";
    static constexpr const char* PVEBUFF_CHARGE_WARN_STATE = "PVEBUFF_CHARGE_WARN_STATE";
    // And for one player, whose id stands for #0
    static constexpr const char* PVEGODS_SETWIND_JUMP_STATE = "PVEGODS_SETWIND_JUMP_STATE_#0";
    static constexpr const char* PVEGODS_DEF_HINT_STATE = "PVEGODS_DEF_HINT_STATE#0";
    static constexpr const char* EQUIP_MATER_POOL_STATE = "EQUIP_MATER_POOL_STATE#0";
    static constexpr const char* LEGION_NEWWAR_REPORT_STATE = "LEGION_NEWWAR_REPORT_STATE#0";
    static constexpr const char* DIG_BOMB_REPORT_STATE = "DIG_BOMB_REPORT_STATE#0";

    // SoundMgr hears of these two at once, and reads them when it starts.
    static void setMusic(bool on);
    static void setSoundEffects(bool on);

    static bool getAutoCombat();
    static void setAutoCombat(bool on);
    /// Whether to ask before premium currency is spent.
    static bool getChargeWarn();
    static void setChargeWarn(bool on);
    static bool getPveBuffChargeWarn();
    static void setPveBuffChargeWarn(bool on);

    static bool getPveGodsSetJumpWin();
    static void setPveGodsSetJumpWin(bool on);
    static bool getPveGodsSetDefHint();
    static void setPveGodsSetDefHint(bool on);
    /// Whether the materia pool is still unused.
    static bool getEquipMateriaPoolFistState();
    static void setEquipMateriaPoolFistState(bool isFirst);

    /// The last report that was seen: the two numbers joined by "_", or nothing.
    static std::string getLegionNewWarReportState();
    static void setLegionNewWarReportState(int32_t warId, int64_t time);
    static std::string getDigBombReportState();
    static void setDigBombReportState(int64_t first, int64_t second);
};

} // namespace qf
