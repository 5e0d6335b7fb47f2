#include "platform/engine/HeapMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qf {
namespace {

#ifdef __GLIBC__
/// From this size on, a block of memory (a picture's pixels, a texture, a long vertex array) that the heap's room
/// cannot hold is mapped on its own. Left to itself, glibc raises the size to that of the largest such block freed
/// so far, and later blocks then come from its heap, where once freed they leave holes that the process keeps.
constexpr size_t kOwnMappingBytes = 128 * 1024;
/// The room where the launch's first small objects go, backed by huge pages. The launch's objects fill it wholly: the
/// heap's top, where the launch ends and its memory is at its most, lies beyond it in ordinary pages, so that no
/// huge page is left part used, and the heap is again as glibc keeps it by default.
constexpr uintptr_t kHugeRoomBytes = 28 * 1024 * 1024;
/// The span of a huge page, which the kernel backs with one fault in place of 512.
constexpr uintptr_t kHugePageBytes = 2 * 1024 * 1024;
/// glibc's own margins: how far the heap grows ahead of a block that its top cannot hold, and how large its top may
/// grow before it is given back.
constexpr size_t kDefaultTopPad = 128 * 1024;
constexpr size_t kDefaultTrimThreshold = 128 * 1024;
/// Every thread allocates from the main heap, whose room and margins these are: a heap of a thread's own would keep
/// what the decoding thread freed there.
constexpr int kHeaps = 1;

uintptr_t alignedDown(uintptr_t address) {
    return address & ~(kHugePageBytes - 1);
}

/// The launch builds tens of megabytes of small objects (windows, their names and styles, parsed layouts) that stay:
/// the heap would grow under them a page at a time, and each page would cost a fault of its own. The heap grows at
/// once to the end of its room, which is marked for huge pages, so that each fault there backs 2 MB. Nothing is
/// touched ahead: room that no object has reached is no part of the process's resident size. Large blocks come
/// from the room too while it lasts, and what is freed there stays until freed memory is returned, which gives
/// the room back: it is claimed again at once, up to the same end.
void claimRoom() {
    static const uintptr_t hugeEnd = alignedDown(reinterpret_cast<uintptr_t>(sbrk(0)) + kHugeRoomBytes);
    const size_t top = mallinfo2().keepcost;
    const uintptr_t heapEnd = reinterpret_cast<uintptr_t>(sbrk(0));
    if (heapEnd + kHugePageBytes >= hugeEnd) {
        mallopt(M_TOP_PAD, static_cast<int>(kDefaultTopPad));
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(kDefaultTrimThreshold));
        return;
    }
    const size_t room = hugeEnd - heapEnd;
    // A block that the heap's top cannot hold makes it grow by the block and the room; freed, it joins the top,
    // which is not given back before it outgrows the room.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(top + 2 * room));
    mallopt(M_TOP_PAD, static_cast<int>(room));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(top + 2 * kOwnMappingBytes));
    void* const block = malloc(top + kOwnMappingBytes);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
    mallopt(M_TOP_PAD, static_cast<int>(kDefaultTopPad));
    if (!block)
        return;
    const uintptr_t start = alignedDown(reinterpret_cast<uintptr_t>(block) + kHugePageBytes - 1);
    free(block);
    const uintptr_t end = std::min(alignedDown(reinterpret_cast<uintptr_t>(sbrk(0))), hugeEnd);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}
#endif

} // namespace

void prepareHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
    mallopt(M_ARENA_MAX, kHeaps);
    claimRoom();
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
    claimRoom();
#endif
}

} // namespace qf
