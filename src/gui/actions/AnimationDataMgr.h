#pragma once

#include "gui/actions/AnimationData.h"

#include <map>
#include <memory>

namespace qf {

/// Reads each key-frame file once. The actions that play one share it.
class AnimationDataMgr {
public:
    static AnimationDataMgr* getInstance();

    bool initialize() { return true; }
    void terminate() { m_data.clear(); }

    std::shared_ptr<const AnimationData> findAnimationData(const std::string& path) const;
    /// Null if the file cannot be loaded; the next call tries again.
    std::shared_ptr<const AnimationData> createAnimationData(const std::string& path);

private:
    std::map<std::string, std::shared_ptr<const AnimationData>> m_data;
};

} // namespace qf
