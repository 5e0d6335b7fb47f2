/*
 * Creates queued textures one per update under a shared group tag, so the cost is spread over
 * several frames; preloadTexture does the same for a single path at once.
 */
#include "game/upgrade/view/CreatingTexturesATL.h"

#include "base/Log.h"
#include "game/common/model/GameResMgr.h"
#include "gui/render/IRenderSystem.h"
#include "platform/system/ISystemUtil.h"

namespace qf {

bool CreatingTexturesATL::preloadTexture(std::string_view path, std::string_view group) {
    const std::string fullPath = GameResMgr::getInstance()->isPackedFile(path)
                                     ? std::string(path)
                                     : ISystemUtil::getInstance()->getExternalFileDir() + std::string(path);
    if (ITexture* texture = IRenderSystem::getInstance()->createTexture2D(fullPath, group))
        texture->makeAvaiableNow();
    // True even when no texture came out, so onInternalUpdate returns false only once the set is
    // empty, and one bad path does not cut off those after it.
    return true;
}

void CreatingTexturesATL::onStart() {
    if (m_strTextureTag.empty())
        logError("CreatingTexturesATL m_strTextureTag is empty!");
}

bool CreatingTexturesATL::onInternalUpdate(float /*dt*/) {
    if (m_paths.empty())
        return false;
    // Taking the path out of the set is what moves the queue on.
    const std::string path = m_paths.extract(m_paths.begin()).value();
    return preloadTexture(path, m_strTextureTag);
}

} // namespace qf
