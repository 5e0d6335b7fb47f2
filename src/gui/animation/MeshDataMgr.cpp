/*
 * Keeps loaded meshes by path and hands out plain pointers to them. A pointer stays good while
 * other meshes are added and through a reload, which refills the same object, but not past
 * terminate.
 */
#include "gui/animation/MeshDataMgr.h"

#include "base/StringBuilder.h"

namespace qf {

MeshDataMgr* MeshDataMgr::getInstance() {
    static auto* const instance = new MeshDataMgr;
    return instance;
}

bool MeshDataMgr::initialize(std::string_view folder) {
    m_folder = folder;
    return true;
}

std::string MeshDataMgr::getMeshPath(std::string_view name) const {
    return formatText("#0/#1.xml", m_folder, name);
}

MeshData* MeshDataMgr::createMeshData(const std::string& path) {
    if (const auto cached = m_meshes.find(path); cached != m_meshes.end())
        return cached->second.get();
    auto mesh = std::make_unique<MeshData>();
    // Only a mesh that loaded enters the map; a failed one is destroyed here.
    return mesh->loadFromFile(path) ? m_meshes.emplace(path, std::move(mesh)).first->second.get() : nullptr;
}

void MeshDataMgr::reloadMeshData() {
    for (const auto& [path, mesh] : m_meshes)
        mesh->reload();
}

} // namespace qf
