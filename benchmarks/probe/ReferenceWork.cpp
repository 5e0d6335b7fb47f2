#include "benchmarks/probe/ReferenceWork.h"

#include "base/Log.h"
#include "base/MappedFile.h"
#include "platform/engine/HeapMemory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace qf {
namespace {

/// Children of each object but the last ones: a tree about as deep as the windows' trees.
constexpr size_t kChildrenEach = 4;

/// Styles by name, as the launch finds a window's frames, pictures and fonts: a table of as many as the game's theme
/// names, and the finds that each object makes in it.
constexpr size_t kStyles = 4096;
constexpr size_t kFindsEachObject = 40;
/// Apart in the table, so that the finds of one object do not fall together.
constexpr size_t kStyleStride = 613;

/// How many blocks of about a size the launch allocates for each thousand windows that it builds, from its heap
/// profile: a window, its name, its styles, its pictures (448 bytes each), its text and its handlers. The objects
/// themselves stand for the blocks of 32 bytes and some of those of 16.
struct BlockShare {
    size_t bytes;
    size_t perThousandWindows;
};
constexpr size_t kWindowsInAShare = 1000;
constexpr std::array kBlocksOfAWindow{
    BlockShare{16, 201},  BlockShare{48, 594}, BlockShare{64, 262},  BlockShare{96, 166},  BlockShare{112, 156},
    BlockShare{128, 60},  BlockShare{160, 79}, BlockShare{192, 154}, BlockShare{224, 257}, BlockShare{288, 41},
    BlockShare{384, 69},  BlockShare{416, 12}, BlockShare{448, 489}, BlockShare{480, 31},  BlockShare{768, 369},
    BlockShare{1536, 72}, BlockShare{3072, 6}, BlockShare{8192, 5},
};

/// A block that an object owns, whose first bytes link it to the next.
struct Block {
    Block* next;
};

} // namespace

/// A window's share of plain data: its place in the tree, and the blocks that it owns.
struct PlainObject {
    PlainObject() = default;
    PlainObject(const PlainObject&) = delete;
    PlainObject& operator=(const PlainObject&) = delete;
    ~PlainObject() {
        while (blocks) {
            Block* const next = blocks->next;
            delete[] reinterpret_cast<std::byte*>(blocks);
            blocks = next;
        }
    }

    PlainObject* parent = nullptr;
    PlainObject* firstChild = nullptr;
    PlainObject* nextSibling = nullptr;
    Block* blocks = nullptr;
};

namespace {

/// Kept out of the optimiser's reach, so that every byte that is summed is read.
volatile size_t g_sink = 0;

/// As the game reads a file: opened, its size asked, and read whole into room of that size that nothing fills first.
bool readWhole(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status{};
    bool isRead = fstat(descriptor, &status) == 0;
    const auto size = static_cast<size_t>(status.st_size);
    const auto room = std::make_unique_for_overwrite<uint8_t[]>(size);
    for (size_t done = 0; isRead && done < size;) {
        const ssize_t count = ::read(descriptor, room.get() + done, size - done);
        isRead = count > 0;
        done += isRead ? static_cast<size_t>(count) : 0;
    }
    ::close(descriptor);
    g_sink = g_sink + (size > 0 ? room[size - 1] : 0);
    return isRead;
}

/// As the game reads a kept picture: mapped, and its header read. The launch that is measured stubs GL, so nothing
/// reads the texels after it; their pages are never brought in.
bool readMappedHeader(const std::string& path) {
    const std::optional<MappedFile> mapped = MappedFile::open(path);
    if (!mapped)
        return false;
    g_sink = g_sink + mapped->bytes().front();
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
    return opening.wasRead ? readWhole(opening.path) : readMappedHeader(opening.path);
}

/// Gives the object its share of the blocks that the launch allocates for each window, each written whole, as a
/// constructor writes what it allocates. Shares are spread evenly: the object at `index` takes the blocks that bring
/// each size's count to its share of the objects so far.
void giveBlocks(PlainObject& object, size_t index) {
    for (const BlockShare& share : kBlocksOfAWindow) {
        const size_t blocks = ((index + 1) * share.perThousandWindows / kWindowsInAShare) -
                              (index * share.perThousandWindows / kWindowsInAShare);
        for (size_t block = 0; block < blocks; ++block) {
            auto* const bytes = new std::byte[share.bytes];
            std::memset(bytes, static_cast<int>(index), share.bytes);
            auto* const linked = reinterpret_cast<Block*>(bytes);
            linked->next = object.blocks;
            object.blocks = linked;
        }
    }
}

} // namespace

ReferenceWork::ReferenceWork(LaunchRecord record, std::chrono::duration<double> frameInterval)
    : m_record(std::move(record)), m_frameInterval(frameInterval) {
    m_objects.reserve(m_record.windowsByFrame.back());
}

ReferenceWork::~ReferenceWork() = default;

bool ReferenceWork::run() {
    // The game's heap, as its engine sets it up before anything is read.
    prepareHeap();
    nameStyles();
    const auto firstFrame = std::chrono::steady_clock::now();
    const std::jthread waker([this, firstFrame] { wakeAsTheLaunch(firstFrame); });
    auto opening = m_record.openings.begin();
    for (size_t frame = 0; frame < m_record.windowsByFrame.size(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        for (; opening != m_record.openings.end() && opening->frame <= frame; ++opening) {
            if (!open(*opening)) {
                logError("The reference cannot read %s", opening->path.c_str());
                return false;
            }
        }
        buildUpTo(m_record.windowsByFrame[frame]);
        // Paced as the launch's frames are: after each wait, its caches hold what the machine's other work left.
        std::this_thread::sleep_until(start + m_frameInterval);
    }
    return true;
}

void ReferenceWork::wakeAsTheLaunch(std::chrono::steady_clock::time_point start) const {
    uint64_t waitedBefore = 0;
    for (size_t frame = 0; frame < m_record.waitsByFrame.size(); ++frame) {
        const uint64_t waited = m_record.waitsByFrame[frame] - std::min(waitedBefore, m_record.waitsByFrame[frame]);
        waitedBefore = m_record.waitsByFrame[frame];
        // Spread over the frame, each wait ends alone: a thread woken on a core that had nothing to do costs more
        // than one that takes over from other work, and how often each happens is the machine's.
        const uint64_t waits = waited > 1 ? waited - 1 : 0;
        const auto frameStart = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                            m_frameInterval * static_cast<double>(frame));
        for (uint64_t wait = 1; wait <= waits; ++wait)
            std::this_thread::sleep_until(
                frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 m_frameInterval * static_cast<double>(wait) / static_cast<double>(waits + 1)));
    }
}

void ReferenceWork::nameStyles() {
    m_styleNames.reserve(kStyles);
    for (size_t style = 0; style < kStyles; ++style) {
        m_styleNames.push_back("theme/frames/frame_" + std::to_string(style) + "_normal");
        m_styles.emplace(m_styleNames.back(), style);
    }
}

void ReferenceWork::findStyles(PlainObject& object, size_t index) const {
    size_t found = 0;
    for (size_t find = 0; find < kFindsEachObject; ++find) {
        const auto style = m_styles.find(m_styleNames[(index + find * kStyleStride) % kStyles]);
        found += style != m_styles.end() ? style->second : 0;
    }
    if (object.blocks)
        reinterpret_cast<std::byte*>(object.blocks)[sizeof(Block)] = static_cast<std::byte>(found);
}

void ReferenceWork::buildUpTo(size_t objects) {
    while (m_objects.size() < objects) {
        const size_t index = m_objects.size();
        PlainObject& object = *m_objects.emplace_back(std::make_unique<PlainObject>());
        if (index > 0) {
            PlainObject& parent = *m_objects[(index - 1) / kChildrenEach];
            object.parent = &parent;
            object.nextSibling = parent.firstChild;
            parent.firstChild = &object;
        }
        giveBlocks(object, index);
        findStyles(object, index);
    }
}

} // namespace qf
