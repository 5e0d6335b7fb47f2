#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>

namespace qf {

/// What the card view says about inheriting each type of skill.
class InheritConfig : public ConfigTable<InheritConfig> {
public:
    QF_RTTI(InheritConfig, IBaseConfig);

    bool initialize() override;

    /// Translated; empty when there is nothing to say.
    std::string_view getInheritDesBySkillTypeId(int skillTypeId) const;

private:
    std::map<int, int> m_descriptionIds;
    std::map<int, std::string> m_descriptions;
};

} // namespace qf
