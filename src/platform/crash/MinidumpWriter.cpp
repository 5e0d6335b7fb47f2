/*
 * Builds the dump from front to back with positioned writes and fills in the header last.
 * writeMinidump() stores the stack and the registers first, then the streams that refer to them by
 * file offset, then the directory of those streams. All parts append through one DumpFile at a
 * shared position, so a location can be extended only until the next one is begun. A failed write
 * does not stop the work; it is remembered and makes finish() return false.
 */
#include "platform/crash/MinidumpWriter.h"

#include "platform/crash/MemoryMapReader.h"
#include "platform/crash/MinidumpFormat.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <span>

namespace qf {
namespace {

using namespace minidump;

constexpr mode_t kDumpFileMode = 0660;
// Counted upwards from the lowest address kept, so a deeper stack loses its outermost frames and
// keeps the innermost.
constexpr uintptr_t kMaxStackBytes = 64 * 1024;
/// A leaf function keeps its variables this far below the stack pointer.
constexpr uintptr_t kRedZoneBytes = 128;
// Modules beyond this number are left out of the list, though their mappings still appear in the
// maps stream.
constexpr size_t kMaxModules = 1024;
constexpr size_t kMaxNoteBytes = 512;
constexpr uint32_t kAlignment = 4;
/// The longest text a dump keeps (a module's path, the system's release), in characters; longer ones are cut.
constexpr size_t kLongestText = 511;

#if defined(__ANDROID__)
constexpr Platform kPlatform = Platform::Android;
#else
constexpr Platform kPlatform = Platform::Linux;
#endif

#if defined(__x86_64__)
using Context = Amd64Context;

Context registersOf(const mcontext_t& machine) {
    // Must match the order of Amd64Context::registers: index 4 is rsp and index 16 is rip.
    constexpr std::array kOrder = {REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP, REG_RSI, REG_RDI, REG_R8,
                                   REG_R9,  REG_R10, REG_R11, REG_R12, REG_R13, REG_R14, REG_R15, REG_RIP};
    Context context{.eflags = static_cast<uint32_t>(machine.gregs[REG_EFL])};
    for (size_t i = 0; i < kOrder.size(); ++i)
        context.registers[i] = machine.gregs[kOrder[i]];
    return context;
}

uintptr_t stackPointerOf(const mcontext_t& machine) {
    return machine.gregs[REG_RSP];
}
#elif defined(__aarch64__)
using Context = Arm64Context;

Context registersOf(const mcontext_t& machine) {
    Context context{.sp = machine.sp, .pc = machine.pc, .cpsr = static_cast<uint32_t>(machine.pstate)};
    std::memcpy(context.registers, machine.regs, sizeof context.registers);
    return context;
}

uintptr_t stackPointerOf(const mcontext_t& machine) {
    return machine.sp;
}
#elif defined(__arm__)
using Context = ArmContext;

Context registersOf(const mcontext_t& machine) {
    // This is the order of ArmContext::registers, r0 to r15: fp is r11, ip r12, sp r13, lr r14 and
    // pc r15.
    const std::array kOrder = {machine.arm_r0, machine.arm_r1, machine.arm_r2,  machine.arm_r3,
                               machine.arm_r4, machine.arm_r5, machine.arm_r6,  machine.arm_r7,
                               machine.arm_r8, machine.arm_r9, machine.arm_r10, machine.arm_fp,
                               machine.arm_ip, machine.arm_sp, machine.arm_lr,  machine.arm_pc};
    Context context{.cpsr = static_cast<uint32_t>(machine.arm_cpsr)};
    for (size_t i = 0; i < kOrder.size(); ++i)
        context.registers[i] = static_cast<uint32_t>(kOrder[i]);
    return context;
}

uintptr_t stackPointerOf(const mcontext_t& machine) {
    return machine.arm_sp;
}
#else
#error "The minidump writer does not know this processor's registers"
#endif

// Rounds up to a multiple of four: 5 gives 8, and 8 stays 8. ELF notes are measured with it too,
// so a change of kAlignment would also change how findBuildId() steps through them.
constexpr size_t aligned(size_t size) {
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

// Owns a file descriptor. The negative number of a failed open() is accepted: reads and writes on
// it then return false, so callers need no check of their own.
class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    ~Descriptor() {
        if (m_number >= 0)
            close(m_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool readAt(uint64_t offset, void* bytes, size_t size) const {
        return pread(m_number, bytes, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }

    /// A bare system call, since a sanitizer would object to the reading of a whole stack.
    bool writeAt(uint64_t offset, const void* bytes, size_t size) const {
#if defined(__arm__)
        // The 32-bit ARM call takes the offset in an even pair of registers, low word first, after a pad.
        constexpr int kWordBits = 32;
        const long written = syscall(SYS_pwrite64, m_number, bytes, size, 0, static_cast<uint32_t>(offset),
                                     static_cast<uint32_t>(offset >> kWordBits));
#else
        const long written = syscall(SYS_pwrite64, m_number, bytes, size, offset);
#endif
        return written == static_cast<long>(size);
    }

private:
    int m_number;
};

/// Appends records behind the header, and remembers whether every write succeeded.
class DumpFile {
public:
    // O_EXCL refuses a path that exists, so an earlier file is not overwritten; the writes then
    // fail and finish() returns false.
    explicit DumpFile(const char* path) : m_file(open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kDumpFileMode)) {}

    Location begin() {
        m_size = aligned(m_size);
        return {.offset = m_size};
    }

    /// Lengthens the location that was begun last.
    void extend(Location& location, const void* bytes, size_t size) {
        // The position moves on even after a failed write, which keeps the offsets of later
        // records consistent. The operator keeps an earlier failure but still makes this write.
        m_isWhole &= m_file.writeAt(m_size, bytes, size);
        m_size += size;
        location.size += size;
    }

    template <class Record>
    Location append(const Record& record) {
        Location location = begin();
        extend(location, &record, sizeof record);
        return location;
    }

    /// Texts are counted UTF-16. Widening each byte is exact for the ASCII of system paths.
    uint32_t appendText(std::string_view text) {
        std::array<char16_t, kLongestText + 1> wide{};
        text = text.substr(0, wide.size() - 1);
        std::ranges::transform(text, wide.begin(), [](unsigned char byte) { return byte; });
        // The count is in bytes and leaves out the final zero: "abc" stores 6, followed by 8 bytes
        // of text.
        Location location = append(static_cast<uint32_t>(text.size() * sizeof(char16_t)));
        extend(location, wide.data(), (text.size() + 1) * sizeof(char16_t));
        return location.offset;
    }

    // The header is written even if an earlier write failed, so that a reader can still find the
    // parts that were stored.
    bool finish(const Header& header) { return m_file.writeAt(0, &header, sizeof header) && m_isWhole; }

private:
    Descriptor m_file;
    uint32_t m_size = sizeof(Header);
    bool m_isWhole = true;
};

Memory appendStack(DumpFile& dump, uintptr_t stackPointer) {
    // After an overflow the pointer lies in the guard, and the stack is the next readable mapping.
    MemoryMapReader maps;
    while (const auto mapping = maps.next()) {
        if (!mapping->isReadable || mapping->end <= stackPointer)
            continue;
        // With a pointer of 0x7ffc1050 the copy starts at 0x7ffc0fd0, or at the start of the
        // mapping if that is higher. The inner minimum keeps a pointer below 128 from wrapping
        // around.
        const uintptr_t lowest = std::max(mapping->begin, stackPointer - std::min(stackPointer, kRedZoneBytes));
        Memory stack{.address = lowest, .copy = dump.begin()};
        // The kernel does the reading here, so an unreadable page makes the write fail instead of
        // raising a second fault.
        dump.extend(stack.copy, reinterpret_cast<const void*>(lowest), std::min(mapping->end - lowest, kMaxStackBytes));
        return stack;
    }
    return {};
}

// Each note is a fixed header, a name and a description, the last two padded to four bytes. With a
// 12-byte header, a name of 4 bytes and an id of 20, the description starts at 16 and the next
// note at 36. The result points into `notes`; it is empty if no complete build id note is there.
std::span<const char> findBuildId(std::span<const char> notes) {
    ElfW(Nhdr) note;
    while (notes.size() >= sizeof note) {
        std::memcpy(&note, notes.data(), sizeof note);
        const size_t descriptionStart = sizeof note + aligned(note.n_namesz);
        const size_t end = descriptionStart + aligned(note.n_descsz);
        if (end > notes.size())
            break;
        if (note.n_type == NT_GNU_BUILD_ID)
            return notes.subspan(descriptionStart, note.n_descsz);
        notes = notes.subspan(end);
    }
    return {};
}

/// Describes the program or library that begins at a mapping, if one does. It reads the file and
/// not the memory, which could fault.
std::optional<Module> describeModule(DumpFile& dump, const MemoryMapReader::Mapping& mapping) {
    // Only a library that is loaded straight from an application package begins in mid-file.
    const bool canBeginImage = mapping.fileOffset == 0 || mapping.path.ends_with(".apk");
    // Anonymous memory and entries such as [stack] have no path that starts with a slash. Devices
    // are left alone because merely opening one can have effects.
    if (!canBeginImage || !mapping.path.starts_with('/') || mapping.path.starts_with("/dev/"))
        return std::nullopt;
    // The path runs to the end of the reader's line, which a zero follows, so data() serves as a C
    // string.
    const Descriptor file(open(mapping.path.data(), O_RDONLY | O_CLOEXEC));
    ElfW(Ehdr) elf;
    if (!file.readAt(mapping.fileOffset, &elf, sizeof elf) || std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;

    Module module{.address = mapping.begin, .nameOffset = dump.appendText(mapping.path)};
    std::optional<uint64_t> imageStart;
    for (size_t i = 0; i < elf.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (!file.readAt(mapping.fileOffset + elf.e_phoff + i * sizeof segment, &segment, sizeof segment))
            break;
        if (segment.p_type == PT_LOAD) {
            // The size reaches from the first loaded segment to the end of the last, gaps
            // included: segments at 0 and at 0x3000, the second 0x500 bytes long, give 0x3500.
            // This relies on ELF listing them in ascending order of address.
            imageStart = imageStart.value_or(segment.p_vaddr);
            module.size = static_cast<uint32_t>(segment.p_vaddr + segment.p_memsz - *imageStart);
        } else if (segment.p_type == PT_NOTE) {
            char notes[kMaxNoteBytes];
            // A longer note segment is cut, and a build id past the cut is not found.
            const size_t size = std::min<size_t>(segment.p_filesz, sizeof notes);
            if (!file.readAt(mapping.fileOffset + segment.p_offset, notes, size))
                continue;
            if (const auto id = findBuildId({notes, size}); !id.empty()) {
                // One location covers the signature and the id, so nothing may be appended between
                // them. A 20-byte id gives a size of 24.
                module.identity = dump.append(kBuildIdSignature);
                dump.extend(module.identity, id.data(), id.size());
            }
        }
    }
    return module;
}

// describeModule() appends names and build ids as it goes, so the records wait in memory and are
// then written as one unbroken list behind their count. The waiting array is shared by all calls,
// which is why two dumps must not be written at once.
Location appendModules(DumpFile& dump) {
    // Too large for a signal stack.
    static constinit std::array<Module, kMaxModules> modules;
    uint32_t count = 0;
    uintptr_t lastModuleEnd = 0;
    MemoryMapReader maps;
    for (auto mapping = maps.next(); mapping && count < modules.size(); mapping = maps.next()) {
        // The further segments of a module are mappings too. They begin below its end and are
        // passed over, which works because the maps come in address order.
        if (mapping->begin < lastModuleEnd)
            continue;
        if (const auto module = describeModule(dump, *mapping)) {
            modules[count++] = *module;
            lastModuleEnd = module->address + module->size;
        }
    }
    Location list = dump.append(count);
    dump.extend(list, modules.data(), count * sizeof(Module));
    return list;
}

Location appendMaps(DumpFile& dump) {
    // The lines form one location, so nothing else may be appended until the loop ends. The reader
    // drops the line ends, and they are put back here.
    Location text = dump.begin();
    MemoryMapReader maps;
    while (const auto mapping = maps.next()) {
        dump.extend(text, mapping->line.data(), mapping->line.size());
        dump.extend(text, "\n", 1);
    }
    return text;
}

Location appendSystemInfo(DumpFile& dump) {
    utsname system{};
    uname(&system);
    cpu_set_t processors{};
    // Counts the processors that this thread may run on. If the call fails, the set stays empty
    // and the dump says 0; more than 255 are stored as 255.
    sched_getaffinity(0, sizeof processors, &processors);
    return dump.append(SystemInfo{.architecture = Context::kArchitecture,
                                  .processorCount = static_cast<uint8_t>(std::min(CPU_COUNT(&processors), UINT8_MAX)),
                                  .platform = kPlatform,
                                  .descriptionOffset = dump.appendText(system.release)});
}

} // namespace

bool writeMinidump(const char* path, const siginfo_t& signal, const ucontext_t& context) {
    DumpFile dump(path);
    const Thread thread{.id = static_cast<uint32_t>(gettid()),
                        .stack = appendStack(dump, stackPointerOf(context.uc_mcontext)),
                        .context = dump.append(registersOf(context.uc_mcontext))};
    // A code above zero marks a signal raised by the kernel, for which si_addr holds an address.
    // For one sent by raise() or kill(), that storage holds other details, so 0 is written
    // instead. The context is the thread's own copy, not a second one.
    const Exception exception{.threadId = thread.id,
                              .signalNumber = static_cast<uint32_t>(signal.si_signo),
                              .signalCode = static_cast<uint32_t>(signal.si_code),
                              .address = signal.si_code > 0 ? reinterpret_cast<uintptr_t>(signal.si_addr) : 0,
                              .context = thread.context};
    // Braced initializers run in order, so each stream is complete before the next begins. The
    // memory list refers to the stack copy that is already in the file.
    const DirectoryEntry directory[] = {
        {StreamType::Exception, dump.append(exception)},
        {StreamType::ThreadList, dump.append(Single<Thread>{.entry = thread})},
        {StreamType::MemoryList, dump.append(Single<Memory>{.entry = thread.stack})},
        {StreamType::ModuleList, appendModules(dump)},
        {StreamType::SystemInfo, appendSystemInfo(dump)},
        {StreamType::MiscInfo, dump.append(MiscInfo{.processId = static_cast<uint32_t>(getpid())})},
        {StreamType::LinuxMaps, appendMaps(dump)},
    };
    // The directory is appended while this argument is built, and so before finish() writes the
    // header that points to it.
    return dump.finish({.streamCount = std::size(directory),
                        .directoryOffset = dump.append(directory).offset,
                        .unixTime = static_cast<uint32_t>(time(nullptr))});
}

} // namespace qf
