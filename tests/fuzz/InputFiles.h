#pragma once

#include "base/IFileUtil.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace qf {

/// While it exists, a file whose path ends in one of the given endings reads as the text given for it, and every
/// other file as before. For readers that take a path: the input is cut into the files that they will open.
///
/// It keeps copies of the texts, since a thread of the game's own (the picture decoder's) may open a file after the
/// input that held it has gone.
class InputFiles final : public IFileUtil {
public:
    InputFiles() : m_previous(setInstance(this)) {}
    ~InputFiles() override { setInstance(m_previous); }

    /// The first ending that fits a path decides.
    void set(const std::vector<std::pair<std::string, std::string_view>>& files) {
        const std::lock_guard lock(m_mutex);
        m_files.assign(files.begin(), files.end());
    }
    /// Each file that is opened reads as the next piece, until none is left.
    void setInOrder(const std::vector<std::string_view>& pieces) {
        const std::lock_guard lock(m_mutex);
        m_inOrder.assign(pieces.begin(), pieces.end());
        m_opened = 0;
    }

    std::unique_ptr<StreamReader> readFileIntoStream(std::string_view path) override {
        const std::lock_guard lock(m_mutex);
        if (!m_inOrder.empty())
            return m_opened < m_inOrder.size() ? copy(m_inOrder[m_opened++]) : nullptr;
        for (const auto& [ending, contents] : m_files) {
            if (path.ends_with(ending))
                return copy(contents);
        }
        return m_previous ? m_previous->readFileIntoStream(path) : nullptr;
    }

    std::unique_ptr<StreamReader> getFileDataFromZip(std::string_view archivePath, std::string_view entry) override {
        return m_previous ? m_previous->getFileDataFromZip(archivePath, entry) : nullptr;
    }

private:
    /// A copy, so that a reader that reads too far is caught.
    static std::unique_ptr<StreamReader> copy(std::string_view contents) {
        auto bytes = std::make_unique<uint8_t[]>(contents.size());
        std::memcpy(bytes.get(), contents.data(), contents.size());
        return std::make_unique<StreamReader>(std::move(bytes), contents.size());
    }

    std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_files;
    std::vector<std::string> m_inOrder;
    size_t m_opened = 0;
    IFileUtil* m_previous;
};

/// What parts the files of one input: bytes that neither text nor tables are likely to hold.
constexpr std::string_view kFileBreak("\0\xff\0\xff", 4);

/// The files in an input, apart by kFileBreak; the last takes the rest, whatever it holds.
inline std::vector<std::string_view> splitInput(const uint8_t* data, size_t size, size_t pieces) {
    std::vector<std::string_view> result;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (result.size() + 1 < pieces) {
        const size_t end = std::min(rest.find(kFileBreak), rest.size());
        result.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + kFileBreak.size(), rest.size()));
    }
    result.push_back(rest);
    return result;
}

/// The value of the first attribute of that name in an XML text, found without parsing it.
inline std::string firstAttribute(std::string_view text, std::string_view name) {
    const std::string mark = std::string(name) + "=\"";
    const size_t start = text.find(mark);
    if (start == std::string_view::npos)
        return "";
    const std::string_view rest = text.substr(start + mark.size());
    return std::string(rest.substr(0, rest.find('"')));
}

} // namespace qf
