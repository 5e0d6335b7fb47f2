#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>

namespace qf {

/// The names of opponents that the server plays, which it sends as keys where a player's name would stand.
class MonsterNameConfig : public ConfigTable<MonsterNameConfig> {
public:
    QF_RTTI(MonsterNameConfig, IBaseConfig);

    bool initialize() override;

    /// Translated. Anything that is no key, such as a player's name, comes back as it is.
    std::string getMonsterName(std::string_view key) const;
    /// An opponent's name as a row shows it: a monster's key translated, a player's name as it is, in the device's
    /// font and escaped, so that a name is never markup.
    std::string getShownName(std::string_view nameOrKey) const;

private:
    std::map<std::string, std::string, std::less<>> m_names;
};

} // namespace qf
