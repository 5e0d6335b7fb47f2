#include "platform/engine/HeapMemory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qf {
namespace {

// A sanitizer's allocator stands in for the system's, and its heap follows rules of its own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSystemHeap = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSystemHeap = false;
#else
constexpr bool kSystemHeap = true;
#endif
#else
constexpr bool kSystemHeap = true;
#endif

constexpr size_t kMegabyte = 1024 * 1024;
/// As small as the launch's windows and names.
constexpr size_t kSmallBlock = 96;
constexpr size_t kLargeBlock = 4 * kMegabyte;
constexpr size_t kHeld = 24 * kMegabyte;

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t total = 0, resident = 0;
    statm >> total >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// Small blocks of that many bytes in all, each written whole with a pattern of its index.
std::vector<std::unique_ptr<char[]>> fillSmallBlocks(size_t bytes) {
    std::vector<std::unique_ptr<char[]>> blocks(bytes / kSmallBlock);
    for (size_t index = 0; index < blocks.size(); ++index) {
        blocks[index] = std::make_unique_for_overwrite<char[]>(kSmallBlock);
        std::memset(blocks[index].get(), static_cast<int>(index % UINT8_MAX), kSmallBlock);
    }
    return blocks;
}

bool holdPattern(const std::vector<std::unique_ptr<char[]>>& blocks) {
    for (size_t index = 0; index < blocks.size(); ++index) {
        const auto expected = static_cast<char>(index % UINT8_MAX);
        for (size_t at = 0; at < kSmallBlock; ++at) {
            if (blocks[index][at] != expected)
                return false;
        }
    }
    return true;
}

/// The flags of the mappings that the test picks by their lines in the process's map, one line of flags for each.
template <typename Picks>
std::vector<std::string> mappingFlags(const Picks& picks) {
    std::ifstream maps("/proc/self/smaps");
    std::vector<std::string> flags;
    bool isPicked = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' '))
            isPicked = picks(line);
        else if (isPicked && line.starts_with("VmFlags:"))
            flags.push_back(line);
    }
    return flags;
}

std::vector<std::string> heapFlags() {
    return mappingFlags([](const std::string& line) { return line.ends_with("[heap]"); });
}

bool isMarkedForHugePages(const std::vector<std::string>& flags) {
    return std::ranges::any_of(flags, [](const std::string& line) { return line.find(" hg") != line.npos; });
}

/// Whether the system marks a mapping that asks for huge pages: an emulator of another processor may let the hint go.
bool takesTheHugePageHint() {
    void* const block = mmap(nullptr, kLargeBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    const bool isMarked =
        madvise(block, kLargeBlock, MADV_HUGEPAGE) == 0 &&
        isMarkedForHugePages(mappingFlags([start = reinterpret_cast<uintptr_t>(block)](const std::string& line) {
            return std::stoull(line.substr(0, line.find('-')), nullptr, 16) == start;
        }));
    munmap(block, kLargeBlock);
    return isMarked;
}

class HeapMemoryTest : public testing::Test {
protected:
    void SetUp() override {
        if (!kSystemHeap)
            GTEST_SKIP() << "the system's heap is not in use";
        prepareHeap();
    }
};

TEST_F(HeapMemoryTest, FreedSmallBlocksGoBackToTheSystemAndHeldOnesKeepTheirContents) {
    const auto held = fillSmallBlocks(kMegabyte);
    auto freed = fillSmallBlocks(kHeld);
    const size_t filled = residentBytes();
    freed.clear();
    returnFreedMemory();
    EXPECT_LT(residentBytes() + kHeld / 2, filled);
    EXPECT_TRUE(holdPattern(held));

    // The heap grows again after it has given its top back, and what it hands out is whole.
    const auto again = fillSmallBlocks(kHeld);
    EXPECT_TRUE(holdPattern(again));
    EXPECT_TRUE(holdPattern(held));
}

TEST_F(HeapMemoryTest, ALargeBlockGoesBackToTheSystemOnceFreedMemoryIsReturned) {
    const auto held = fillSmallBlocks(kMegabyte);
    auto block = std::make_unique_for_overwrite<char[]>(kLargeBlock);
    std::memset(block.get(), 1, kLargeBlock);
    const size_t filled = residentBytes();
    block.reset();
    returnFreedMemory();
    EXPECT_LT(residentBytes() + kLargeBlock / 2, filled);
    EXPECT_TRUE(holdPattern(held));
}

TEST_F(HeapMemoryTest, TheHeapsRoomIsMarkedForHugePages) {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream modes;
    modes << setting.rdbuf();
    if (!setting || modes.str().find("[never]") != std::string::npos)
        GTEST_SKIP() << "this system has no huge pages";
    if (!takesTheHugePageHint())
        GTEST_SKIP() << "this system lets the hint for huge pages go";
    const auto flags = heapFlags();
    EXPECT_TRUE(isMarkedForHugePages(flags)) << testing::PrintToString(flags);
}

} // namespace
} // namespace qf
