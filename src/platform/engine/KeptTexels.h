#pragma once

#include "base/StreamReader.h"
#include "platform/engine/Texels.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace qf {

/// Large pictures as they were decoded, kept on the device: reading a picture's texels back costs a small part of
/// decoding its file again, which is most of what a launch spends on its backgrounds and sheets. A kept picture is
/// known by the bytes of the file that it came from, so that a file that has changed is decoded again. A kept file
/// that is damaged, or was cut short by a crash, is taken for missing, and is decoded and kept again. Safe on any
/// thread; nothing here waits for the device to have written.
class KeptTexels {
public:
    /// Keeps nothing.
    KeptTexels() = default;
    /// Keeps pictures in that folder, which is made when the first is kept.
    explicit KeptTexels(std::string folder);

    /// The texels that a file of these bytes decodes into, if they were kept.
    std::optional<Texels> find(std::string_view path, std::span<const uint8_t> file) const;
    /// Keeps them, if the picture is large enough to be worth it. False if that was not possible.
    bool keep(std::string_view path, std::span<const uint8_t> file, const Texels& texels) const;
    /// Whether `keep` would write them.
    bool wouldKeep(const Texels& texels) const { return !m_folder.empty() && texels.dataSize() >= kLeastKeptBytes; }

    /// Smaller pictures decode about as quickly as they are read back and checked.
    static constexpr size_t kLeastKeptBytes = 64 * 1024;

private:
    std::string fileOf(std::string_view path) const;

    std::string m_folder;
};

/// A picture read without writing to the device: its texels, and the file that they were decoded from when they are
/// worth keeping and were not kept yet, so that a thread that may write keeps them.
struct UnkeptTexels {
    std::optional<Texels> texels;
    std::unique_ptr<StreamReader> file;
};

/// Reads and decodes an image file, or takes its texels from those kept, and keeps them once decoded.
std::optional<Texels> readTexels(const std::string& path, const KeptTexels& kept);
/// The same, for a thread that must not wait for the device: it keeps nothing.
UnkeptTexels readTexelsUnkept(const std::string& path, const KeptTexels& kept);

} // namespace qf
