#include "benchmarks/probe/ReferenceWork.h"

#include "base/Log.h"
#include "base/MappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace qf {
namespace {

/// What the launch's windows take each, in its heap profile.
constexpr size_t kWindowBytes = 376;
/// Children of each object but the last ones: a tree about as deep as the windows' trees.
constexpr size_t kChildrenEach = 4;
/// A page of a mapped file, which the system brings in when it is first touched.
constexpr size_t kPageBytes = 4096;

} // namespace

/// A window's share of plain data: a name, a parent, its children, and numbers for its geometry and state.
struct PlainObject {
    static constexpr size_t kFixedBytes =
        sizeof(std::string) + sizeof(PlainObject*) + sizeof(std::vector<std::unique_ptr<PlainObject>>);
    static constexpr size_t kNumbers = (kWindowBytes - kFixedBytes) / sizeof(float);

    std::string name;
    PlainObject* parent = nullptr;
    std::vector<std::unique_ptr<PlainObject>> children;
    std::array<float, kNumbers> numbers{};
};

namespace {

/// Kept out of the optimiser's reach, so that every byte that is summed is read.
volatile size_t g_sink = 0;

bool readWhole(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status{};
    std::string bytes;
    bool isRead = fstat(descriptor, &status) == 0;
    if (isRead) {
        bytes.resize(static_cast<size_t>(status.st_size));
        isRead = ::read(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    ::close(descriptor);
    g_sink = g_sink + bytes.size();
    return isRead;
}

/// As a reader of a mapped file does, touching each of its pages.
bool touchMapped(const std::string& path) {
    const std::optional<MappedFile> mapped = MappedFile::open(path);
    if (!mapped)
        return false;
    size_t sum = 0;
    for (size_t at = 0; at < mapped->bytes().size(); at += kPageBytes)
        sum += mapped->bytes()[at];
    g_sink = g_sink + sum;
    return true;
}

bool listFolder(const std::string& path) {
    std::error_code unreadable;
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path, unreadable))
        ++entries;
    g_sink = g_sink + entries;
    return !unreadable;
}

bool open(const Opening& opening) {
    if (opening.isFolder)
        return listFolder(opening.path);
    return opening.wasRead ? readWhole(opening.path) : touchMapped(opening.path);
}

std::unique_ptr<PlainObject> buildTree(size_t objects) {
    auto root = std::make_unique<PlainObject>();
    std::vector<PlainObject*> built{root.get()};
    built.reserve(objects);
    for (size_t index = 1; index < objects; ++index) {
        PlainObject& parent = *built[(index - 1) / kChildrenEach];
        auto& child = parent.children.emplace_back(std::make_unique<PlainObject>());
        child->name = "m_Object" + std::to_string(index);
        child->parent = &parent;
        child->numbers.fill(static_cast<float>(index));
        built.push_back(child.get());
    }
    return root;
}

} // namespace

ReferenceWork::ReferenceWork(std::vector<Opening> openings, size_t objects)
    : m_openings(std::move(openings)), m_objects(objects) {}
ReferenceWork::~ReferenceWork() = default;

bool ReferenceWork::run() {
    for (const Opening& opening : m_openings) {
        if (!open(opening)) {
            logError("The reference cannot read %s", opening.path.c_str());
            return false;
        }
    }
    m_tree = buildTree(m_objects);
    return true;
}

} // namespace qf
