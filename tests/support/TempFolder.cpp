/*
 * Gives a test a directory of its own under the system's temporary path, from constructor to
 * destructor. Names passed in are joined to that path, writing goes through the atomic writer, and
 * the listing walks the whole tree and returns paths relative to its root.
 */
#include "tests/support/TempFolder.h"

#include "base/AsynchrFileWriter.h"
#include "base/AtomicFile.h"
#include "base/StringUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace qf {

namespace fs = std::filesystem;

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "quillfen-test-XXXXXX") {
    // mkdtemp replaces the X's in the string's own buffer, so m_path holds the real name from here
    // on.
    EXPECT_TRUE(mkdtemp(m_path.data())) << "Cannot make " << m_path;
}

TempFolder::~TempFolder() {
    // What is still on its way to the folder would otherwise fail, and tell so in another test's log.
    AsynchrFileWriter::getInstance()->flush();
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::path(std::string_view name) const {
    return StringUtil::getFileFullPath(m_path, name);
}

std::string TempFolder::write(std::string_view name, std::string_view contents) const {
    std::string file = path(name);
    fs::create_directories(StringUtil::getFileDir(file));
    EXPECT_TRUE(writeFileAtomically(file, contents)) << "Cannot write " << file;
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return readWholeFile(path(name)).value_or("");
}

std::vector<std::string> TempFolder::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(m_path)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(m_path));
    }
    std::ranges::sort(names);
    return names;
}

} // namespace qf
