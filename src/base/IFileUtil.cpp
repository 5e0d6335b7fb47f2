/*
 * Gives access to the current file reader through an atomic pointer, with an empty reader that
 * finds nothing while none is set, so callers need no null check.
 */
#include "base/IFileUtil.h"

#include <atomic>

namespace qf {
namespace {

class NoFiles final : public IFileUtil {
public:
    std::unique_ptr<StreamReader> readFileIntoStream(std::string_view) override { return nullptr; }
    std::unique_ptr<StreamReader> getFileDataFromZip(std::string_view, std::string_view) override { return nullptr; }
};

std::atomic<IFileUtil*> currentFiles = nullptr;

} // namespace

IFileUtil* IFileUtil::getInstance() {
    static NoFiles noFiles;
    IFileUtil* files = currentFiles;
    return files ? files : &noFiles;
}

IFileUtil* IFileUtil::setInstance(IFileUtil* files) {
    // Gives null, not the empty reader, if none was set; passing the result back restores that
    // state.
    return currentFiles.exchange(files);
}

bool IFileUtil::readFileIntoString(std::string& target, std::string_view path) {
    const auto stream = readFileIntoStream(path);
    if (!stream)
        return false;
    target.assign(reinterpret_cast<const char*>(stream->getBuffer()), stream->getSize());
    return true;
}

} // namespace qf
