#pragma once

#include "base/Rtti.h"
#include "base/StreamReader.h"

#include <memory>
#include <string>
#include <string_view>

namespace qf {

/// Reads whole files. A relative path is searched in the application's packaged and writable folders.
/// A missing file gives null or false and is not logged: the caller knows whether it matters.
class IFileUtil {
public:
    QF_RTTI_ROOT(IFileUtil);
    virtual ~IFileUtil() = default;

    /// Never null: until an implementation is set, no file is found.
    static IFileUtil* getInstance();
    /// Sets the implementation, which the caller keeps alive, or none. Returns the previous one.
    static IFileUtil* setInstance(IFileUtil* files);

    virtual std::unique_ptr<StreamReader> readFileIntoStream(std::string_view path) = 0;
    virtual std::unique_ptr<StreamReader> getFileDataFromZip(std::string_view archivePath, std::string_view entry) = 0;

    /// Leaves the target alone on failure. By default a copy of the stream's bytes; an implementation that can read
    /// a file straight into the string does so.
    virtual bool readFileIntoString(std::string& target, std::string_view path);
};

} // namespace qf
