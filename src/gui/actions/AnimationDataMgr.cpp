/*
 * Keeps key-frame data by path and shares it read-only, loading a file when its path is first
 * asked for.
 */
#include "gui/actions/AnimationDataMgr.h"

namespace qf {

AnimationDataMgr* AnimationDataMgr::getInstance() {
    static auto* const instance = new AnimationDataMgr;
    return instance;
}

std::shared_ptr<const AnimationData> AnimationDataMgr::findAnimationData(const std::string& path) const {
    const auto found = m_data.find(path);
    return found == m_data.end() ? nullptr : found->second;
}

std::shared_ptr<const AnimationData> AnimationDataMgr::createAnimationData(const std::string& path) {
    if (auto cached = findAnimationData(path))
        return cached;
    auto data = std::make_shared<AnimationData>();
    // A failed load stores nothing, so the next request for the path tries the file again.
    if (!data->loadFromFile(path))
        return nullptr;
    return m_data[path] = std::move(data);
}

} // namespace qf
