#include "platform/engine/KeptTexels.h"

#include "base/ContentHash.h"
#include "base/FileChanges.h"
#include "base/IFileUtil.h"
#include "base/KeptFiles.h"
#include "base/Log.h"
#include "base/MappedFile.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <type_traits>

namespace qf {
namespace {

/// Changes whenever the layout below does, so that files of another layout are decoded again.
constexpr auto kMagic = std::to_array({'Q', 'F', 'T', 'E', 'X', 'E', 'L', '3'});
constexpr char kExtension[] = ".texels";

/// What stands before the texels, which follow with no padding, top row first.
struct Header {
    std::remove_const_t<decltype(kMagic)> magic = kMagic;
    /// Of the file that the picture was decoded from.
    uint64_t fileSize = 0;
    uint64_t fileHash = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t isGrey = 0;
    uint32_t reserved = 0;

    bool operator==(const Header&) const = default;
};

Header headerOf(std::span<const uint8_t> file, PixelSize size, bool isGrey) {
    return {.fileSize = file.size(),
            .fileHash = contentHashOf(file),
            .width = size.width,
            .height = size.height,
            .isGrey = isGrey ? 1u : 0u};
}

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileClose>;

} // namespace

KeptTexels::KeptTexels(std::string folder) : m_folder(std::move(folder)) {}

std::string KeptTexels::fileOf(std::string_view path) const {
    return keptFileOf(m_folder, path, kExtension);
}

std::optional<Texels> KeptTexels::find(std::string_view path, std::span<const uint8_t> file) const {
    if (m_folder.empty())
        return std::nullopt;
    // Mapped rather than read: the texels go to the texture from the system's cache, with no copy into fresh memory
    // that is given back once they are uploaded. Kept files are only ever replaced by a rename.
    std::optional<MappedFile> kept = MappedFile::open(fileOf(path));
    Header header;
    if (!kept || kept->bytes().size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, kept->bytes().data(), sizeof header);
    if (header.magic != kMagic || header.width <= 0 || header.height <= 0 || header.width > Image::kMaxSide ||
        header.height > Image::kMaxSide)
        return std::nullopt;
    const PixelSize size{header.width, header.height};
    const bool isGrey = header.isGrey != 0;
    // A file that is shorter or longer than its header says is not taken.
    const size_t texelBytes = (isGrey ? sizeof(GreyAlpha) : sizeof(Rgba)) * size.width * size.height;
    if (kept->bytes().size() != sizeof header + texelBytes || header != headerOf(file, size, isGrey))
        return std::nullopt;
    return Texels(size, isGrey, std::move(*kept), sizeof header);
}

bool KeptTexels::keep(std::string_view path, std::span<const uint8_t> file, const Texels& texels) const {
    if (!wouldKeep(texels))
        return false;
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    const std::string target = fileOf(path);
    // Its own name for each process, and a rename into place: a reader sees the old file or the whole new one.
    const std::string part = target + "." + std::to_string(getpid()) + ".part";
    const Header header = headerOf(file, texels.size(), texels.isGrey());
    bool isWritten = false;
    if (const File out(std::fopen(part.c_str(), "wb")); out) {
        isWritten = std::fwrite(&header, sizeof header, 1, out.get()) == 1 &&
                    std::fwrite(texels.data(), 1, texels.dataSize(), out.get()) == texels.dataSize();
        isWritten = std::fflush(out.get()) == 0 && isWritten;
    }
    if (isWritten && std::rename(part.c_str(), target.c_str()) == 0) {
        FileChanges::tellWritten(target);
        return true;
    }
    std::remove(part.c_str());
    logInfo("The decoded picture %.*s could not be kept in %s", QF_SV(path), m_folder.c_str());
    return false;
}

UnkeptTexels readTexelsUnkept(const std::string& path, const KeptTexels& kept) {
    auto file = IFileUtil::getInstance()->readFileIntoStream(path);
    if (!file)
        return {};
    const std::span<const uint8_t> bytes{file->getBuffer(), file->getSize()};
    if (auto texels = kept.find(path, bytes))
        return {.texels = std::move(texels)};
    auto image = Image::decode(bytes);
    if (!image)
        return {};
    UnkeptTexels read{.texels = Texels(std::move(*image))};
    if (kept.wouldKeep(*read.texels))
        read.file = std::move(file);
    return read;
}

std::optional<Texels> readTexels(const std::string& path, const KeptTexels& kept) {
    UnkeptTexels read = readTexelsUnkept(path, kept);
    if (read.file)
        kept.keep(path, {read.file->getBuffer(), read.file->getSize()}, *read.texels);
    return std::move(read.texels);
}

} // namespace qf
