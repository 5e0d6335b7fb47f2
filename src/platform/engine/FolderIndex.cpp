#include "platform/engine/FolderIndex.h"

#include <dirent.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <mutex>

namespace qf {
namespace {

namespace fs = std::filesystem;

/// Parts that are all names: not empty, nor "." or "..", so that one file has one spelling.
bool isPlain(std::string_view path) {
    if (path.empty() || path.starts_with('/'))
        return false;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

/// The folder part and the name of a relative path.
std::pair<std::string_view, std::string_view> split(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

std::string normalOf(std::string_view path) {
    fs::path full(path);
    std::error_code ignored;
    if (full.is_relative())
        full = fs::absolute(full, ignored);
    return full.lexically_normal().string();
}

} // namespace

FolderIndex::FolderIndex(std::string_view folder) : m_folder(normalOf(folder)) {
    if (!m_folder.ends_with('/'))
        m_folder += '/';
}

bool FolderIndex::mayHold(std::string_view relativePath) const {
    if (!isPlain(relativePath))
        return true;
    const auto [subfolder, name] = split(relativePath);
    {
        const std::shared_lock lock(m_guard);
        if (const auto known = m_listed.find(subfolder); known != m_listed.end())
            return known->second.contains(name);
    }
    // Listed while no change can be told, so that none made meanwhile is lost.
    const std::unique_lock lock(m_guard);
    const Names* names = listed(subfolder);
    return !names || names->contains(name);
}

const FolderIndex::Names* FolderIndex::listed(std::string_view subfolder) const {
    if (const auto known = m_listed.find(subfolder); known != m_listed.end())
        return &known->second;
    std::optional<Names> names;
    if (!subfolder.empty()) {
        const auto [parent, name] = split(subfolder);
        // A subfolder that its parent does not hold holds nothing, and costs no look.
        if (const Names* above = listed(parent); above && !above->contains(std::string(name) + '/'))
            names.emplace();
    }
    if (!names)
        names = list(subfolder);
    if (!names)
        return nullptr;
    return &m_listed.emplace(std::string(subfolder), std::move(*names)).first->second;
}

std::optional<FolderIndex::Names> FolderIndex::list(std::string_view subfolder) const {
    const std::string path = m_folder + std::string(subfolder);
    const std::unique_ptr<DIR, decltype(&closedir)> folder(opendir(path.c_str()), closedir);
    Names names;
    if (!folder) {
        // A folder that is not there holds nothing; one that cannot be read is looked in name by name.
        return errno == ENOENT || errno == ENOTDIR ? std::optional(std::move(names)) : std::nullopt;
    }
    while (const dirent* entry = readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // A link or an entry of unknown kind may be either: opening it tells.
        if (entry->d_type != DT_DIR)
            names.emplace(name);
        if (entry->d_type == DT_DIR || entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            names.emplace(std::string(name) + '/');
    }
    return names;
}

std::optional<std::string> FolderIndex::within(std::string_view path) const {
    std::string normal = normalOf(path);
    if (normal.size() + 1 == m_folder.size() && m_folder.starts_with(normal))
        return std::string();
    if (!normal.starts_with(m_folder))
        return std::nullopt;
    normal.erase(0, m_folder.size());
    while (normal.ends_with('/'))
        normal.pop_back();
    return normal;
}

void FolderIndex::written(std::string_view path) {
    const std::optional<std::string> relative = within(path);
    if (!relative || relative->empty())
        return;
    const std::unique_lock lock(m_guard);
    // Each folder on the way that is listed now holds the next one, and the last the file; one not listed yet will
    // be listed with them in it.
    for (size_t start = 0;;) {
        const size_t slash = relative->find('/', start);
        const std::string_view folder = std::string_view(*relative).substr(0, start == 0 ? 0 : start - 1);
        const auto known = m_listed.find(folder);
        if (slash == std::string::npos) {
            if (known != m_listed.end())
                known->second.emplace(relative->substr(start));
            return;
        }
        if (known != m_listed.end())
            known->second.emplace(relative->substr(start, slash + 1 - start));
        start = slash + 1;
    }
}

void FolderIndex::removed(std::string_view path) {
    const std::optional<std::string> relative = within(path);
    const std::string normal = normalOf(path);
    const bool holdsTheFolder = !relative && m_folder.starts_with(normal.ends_with('/') ? normal : normal + '/');
    if (!relative && !holdsTheFolder)
        return;
    const std::unique_lock lock(m_guard);
    if (holdsTheFolder || relative->empty()) {
        for (auto& [subfolder, names] : m_listed)
            names.clear();
        return;
    }
    const auto [parent, name] = split(*relative);
    if (const auto known = m_listed.find(parent); known != m_listed.end()) {
        known->second.erase(std::string(name));
        known->second.erase(std::string(name) + '/');
    }
    // It may have been a folder: what was under it is gone too.
    for (auto& [subfolder, names] : m_listed) {
        if (subfolder.starts_with(*relative) &&
            (subfolder.size() == relative->size() || subfolder[relative->size()] == '/'))
            names.clear();
    }
}

} // namespace qf
