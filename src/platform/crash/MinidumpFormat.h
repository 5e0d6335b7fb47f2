#pragma once

#include <cstdint>

/// The records of a minidump file, as far as MinidumpWriter fills them.
namespace qf::minidump {

#pragma pack(push, 4)

/// A stretch of the file.
struct Location {
    uint32_t size = 0;
    uint32_t offset = 0;
};

struct Header {
    char signature[4] = {'M', 'D', 'M', 'P'};
    uint32_t version = 0xA793;
    uint32_t streamCount = 0;
    uint32_t directoryOffset = 0;
    uint32_t checksum = 0;
    uint32_t unixTime = 0;
    uint64_t flags = 0;
};

enum class StreamType : uint32_t {
    ThreadList = 3,
    ModuleList = 4,
    MemoryList = 5,
    Exception = 6,
    SystemInfo = 7,
    MiscInfo = 15,
    LinuxMaps = 0x47670009,
};

struct DirectoryEntry {
    StreamType type;
    Location location;
};

/// A stretch of the process's memory, and where the file keeps its copy.
struct Memory {
    uint64_t address = 0;
    Location copy;
};

struct Thread {
    uint32_t id = 0;
    uint32_t scheduling[3] = {};
    uint64_t environmentBlock = 0;
    Memory stack;
    Location context;
};

/// A list of one entry.
template <class Entry>
struct Single {
    uint32_t count = 1;
    Entry entry;
};

struct Module {
    uint64_t address = 0;
    uint32_t size = 0;
    uint32_t checksum = 0;
    uint32_t unixTime = 0;
    uint32_t nameOffset = 0;
    uint32_t versionInfo[13] = {};
    /// kBuildIdSignature, then the build id.
    Location identity;
    Location miscellaneous;
    uint64_t reserved[2] = {};
};

inline constexpr uint32_t kBuildIdSignature = 0x4270454C;

struct Exception {
    uint32_t threadId = 0;
    uint32_t padding = 0;
    uint32_t signalNumber = 0;
    uint32_t signalCode = 0;
    uint64_t nestedRecord = 0;
    uint64_t address = 0;
    uint64_t parameters[16] = {};
    Location context;
};

enum class Architecture : uint16_t { Arm = 5, Amd64 = 9, Arm64 = 0x8003 };
enum class Platform : uint32_t { Linux = 0x8201, Android = 0x8203 };

struct SystemInfo {
    Architecture architecture;
    uint16_t processorModel[2] = {};
    uint8_t processorCount = 0;
    uint8_t productType = 0;
    uint32_t version[3] = {};
    Platform platform;
    uint32_t descriptionOffset = 0;
    uint32_t suite = 0;
    uint32_t processorFeatures[6] = {};
};

struct MiscInfo {
    static constexpr uint32_t kHasProcessId = 1;

    uint32_t size = sizeof(MiscInfo);
    uint32_t flags = kHasProcessId;
    uint32_t processId = 0;
    uint32_t times[3] = {};
};

struct Amd64Context {
    static constexpr Architecture kArchitecture = Architecture::Amd64;
    static constexpr uint32_t kControlAndInteger = 0x00100003;

    uint64_t homes[6] = {};
    uint32_t flags = kControlAndInteger;
    uint32_t mxcsr = 0;
    uint16_t segments[6] = {};
    uint32_t eflags = 0;
    uint64_t debug[6] = {};
    /// rax, rcx, rdx, rbx, rsp, rbp, rsi, rdi, r8 to r15, rip.
    uint64_t registers[17] = {};
    uint8_t floatingPointAndVectors[976] = {};
};

struct Arm64Context {
    static constexpr Architecture kArchitecture = Architecture::Arm64;
    static constexpr uint64_t kInteger = 0x80000002;

    uint64_t flags = kInteger;
    /// x0 to x30.
    uint64_t registers[31] = {};
    uint64_t sp = 0;
    uint64_t pc = 0;
    uint32_t cpsr = 0;
    uint8_t floatingPoint[520] = {};
};

struct ArmContext {
    static constexpr Architecture kArchitecture = Architecture::Arm;
    static constexpr uint32_t kInteger = 0x40000002;
    uint32_t flags = kInteger;
    /// r0 to r12, sp, lr, pc.
    uint32_t registers[16] = {};
    uint32_t cpsr = 0;
    /// fpscr, d0 to d31 and eight more words, which only a dump with the floating-point flag fills.
    uint8_t floatingPoint[296] = {};
};

#pragma pack(pop)

static_assert(sizeof(Header) == 32 && sizeof(Thread) == 48 && sizeof(Module) == 108 && sizeof(Exception) == 168);
static_assert(sizeof(SystemInfo) == 56 && sizeof(Amd64Context) == 1232 && sizeof(Arm64Context) == 796 &&
              sizeof(ArmContext) == 368);

} // namespace qf::minidump
