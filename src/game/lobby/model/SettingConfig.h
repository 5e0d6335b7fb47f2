#pragma once

#include "game/common/model/ConfigTable.h"

#include <vector>

namespace qf {

/// The faces that a player can wear, in the order in which the server counts them.
class SettingConfig : public ConfigTable<SettingConfig> {
public:
    QF_RTTI(SettingConfig, IBaseConfig);

    bool initialize() override;

    /// 0 beyond the list.
    int getFaceId(int index) const { return index >= 0 && index < std::ssize(m_faceIds) ? m_faceIds[index] : 0; }

private:
    std::vector<int> m_faceIds;
};

} // namespace qf
