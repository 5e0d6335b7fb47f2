#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

/// The pages of the help box, one for each game mode.
class ConfigHelp : public ConfigTable<ConfigHelp> {
public:
    QF_RTTI(ConfigHelp, IBaseConfig);

    enum class HELP_MODE {
        Guild,
        GuildWar,
        Tower,
        Gem,
        PveBuff,
        MagicBook,
        Mine,
        Fund,
        Mix,
        GodRuinsRules,
        GodRuinsWelcome,
        WarChooseForce,
        WarBaseCamp,
        WarZone,
        Capsule,
        SkillUpgrade,
        Tournament,
        Materia,
        Equipment,
        GiftBox,
        GiftBoxRank,
        GuildWarehouse,
        DigBomb,
        DigBombRoom,
        MoneyBox,
        Trader,
        SkyGate,
        Gamble,
        SevenDay,
        Pvp,
        PvpCrazy,
        Monopoly,
        MonopolyTemple,
    };

    struct _ST_HELP_RULE {
        static constexpr int kTitleType = 1;

        std::string key;
        int type = 0;
        int style = 0;

        bool isTitle() const { return type == kTitleType; }
    };

    struct _ST_HELP_RULES {
        std::string key; ///< Of the page's title.
        std::vector<_ST_HELP_RULE> rules;
    };

    bool initialize() override;
    /// Loaded once, the table stays until the process ends.
    void terminate() override {}

    /// An empty page for a mode that has none.
    const _ST_HELP_RULES& getRulesByMode(HELP_MODE mode) const;

private:
    std::map<HELP_MODE, _ST_HELP_RULES> m_pages;
};

} // namespace qf
