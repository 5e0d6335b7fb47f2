#pragma once

#include "gui/animation/MeshData.h"

namespace qf {

/// Loads each mesh once, and keeps it until `terminate`.
class MeshDataMgr {
public:
    static MeshDataMgr* getInstance();

    bool initialize(std::string_view folder);
    void terminate() { m_meshes.clear(); }

    /// "die" gives "meshes/die.xml".
    std::string getMeshPath(std::string_view name) const;
    /// Null for a mesh that does not load; the next call tries again.
    MeshData* createMeshData(const std::string& path);
    /// After the GL context was re-created, and the shaders and vertex buffers have been told.
    void reloadMeshData();

private:
    MeshDataMgr() = default;

    std::string m_folder;
    std::map<std::string, std::unique_ptr<MeshData>> m_meshes;
};

} // namespace qf
