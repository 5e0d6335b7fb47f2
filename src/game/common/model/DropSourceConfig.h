#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

/// The places where cards and heroes can be won.
class DropSourceConfig : public ConfigTable<DropSourceConfig> {
public:
    QF_RTTI(DropSourceConfig, IBaseConfig);

    struct DROP_SOURCE_tag {
        std::string name; ///< Translated.
    };

    bool initialize() override;
    /// Loaded once, the table stays until the process ends.
    void terminate() override {}

    const DROP_SOURCE_tag* getDropSource(int id) const { return findRow(m_sources, id); }

    /// The ids of a list as other tables write it, "[101,102]". In it -1 is an empty place.
    static std::vector<int> parseIds(std::string_view list);

private:
    std::map<int, DROP_SOURCE_tag> m_sources;
};

} // namespace qf
