/*
 * Crashes child processes that have CrashHandler installed, and reads the minidumps they leave.
 * EXPECT_EXIT runs its statement in a child, which installs the handler and then crashes; the
 * parent checks the signal that ended it and the words on its error output. The parent then opens
 * the dump through Dump, which finds streams by way of the header and its directory. The callback
 * given to install varies, to show what becomes of the process and its dump when the callback
 * hangs or crashes.
 */
#include "platform/crash/CrashHandler.h"

#include "platform/crash/MinidumpFormat.h"
#include "tests/support/Crashing.h"
#include "tests/support/Matchers.h"
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

namespace qf {
namespace {

using namespace minidump;
using testing::KilledBySignal;

/// The one dump in a folder.
class Dump {
public:
    // Exactly one dump must be there, so each test that opens one also proves that no second was
    // written.
    explicit Dump(const TempFolder& folder) {
        EXPECT_THAT(folder.files(), testing::ElementsAre(testing::EndsWith(".dmp")));
        m_bytes = folder.read(folder.files().at(0));
        EXPECT_TRUE(m_bytes.starts_with("MDMP"));
    }

    // Copies the record out, so the offset need not be aligned for its type. At the very end of
    // the dump nothing is copied: the expectation fails and the record stays zeroed. Beyond the
    // end, copy throws.
    template <class Record>
    Record at(size_t offset) const {
        Record record{};
        EXPECT_EQ(m_bytes.copy(reinterpret_cast<char*>(&record), sizeof record, offset), sizeof record);
        return record;
    }

    // Walks the directory for the first entry of the type. A missing stream gives the dump's size,
    // at which any read through at() fails its expectation.
    size_t offsetOf(StreamType type) const {
        const auto header = at<Header>(0);
        for (size_t i = 0; i < header.streamCount; ++i) {
            if (const auto entry = at<DirectoryEntry>(header.directoryOffset + i * sizeof(DirectoryEntry));
                entry.type == type)
                return entry.location.offset;
        }
        return m_bytes.size();
    }

    Exception exception() const { return at<Exception>(offsetOf(StreamType::Exception)); }
    Thread thread() const { return at<Single<Thread>>(offsetOf(StreamType::ThreadList)).entry; }
    std::string bytes(Location location) const { return m_bytes.substr(location.offset, location.size); }

    std::optional<Module> moduleHolding(uintptr_t address) const {
        const size_t list = offsetOf(StreamType::ModuleList);
        for (size_t i = 0; i < at<uint32_t>(list); ++i) {
            // One comparison checks both ends: an address below the module wraps round to a huge
            // unsigned number, which is not less than the size.
            if (const auto module = at<Module>(list + sizeof(uint32_t) + i * sizeof(Module));
                address - module.address < module.size)
                return module;
        }
        return std::nullopt;
    }

    // The text has its length in bytes before it and two bytes to a character. Dropping the zero
    // bytes makes plain ASCII of it, which is enough for the names compared here.
    std::string text(uint32_t offset) const {
        std::string narrow = bytes({at<uint32_t>(offset), offset + uint32_t{sizeof(uint32_t)}});
        std::erase(narrow, '\0');
        return narrow;
    }

private:
    std::string m_bytes;
};

/// How far the crashing instruction may lie from the start of its function.
constexpr uint64_t kMostInstructionBytes = 64;

/// Where the crashed thread was, as the dump's context for this processor tells it.
uint64_t programCounterOf(const Dump& dump) {
    const uint32_t offset = dump.exception().context.offset;
#if defined(__x86_64__)
    return dump.at<Amd64Context>(offset).registers[16];
#elif defined(__aarch64__)
    return dump.at<Arm64Context>(offset).pc;
#elif defined(__arm__)
    return dump.at<ArmContext>(offset).registers[15];
#endif
}

// Writes to the error output, where the parent's EXPECT_EXIT looks for "^dumped" or "^not dumped".
bool sayResult(const char*, bool succeeded) {
    std::fputs(succeeded ? "dumped\n" : "not dumped\n", stderr);
    return succeeded;
}

// Not inlined, so that it keeps a frame and a name of its own for the debugger's backtrace.
[[gnu::noinline, clang::no_sanitize("address", "thread")]] void crashWithMarkerOnStack() {
    char marker[] = "a marker on the stack";
    // Hands the array's address to code the compiler cannot see into, so the text must really be
    // in memory before the crash.
    asm volatile("" : : "r"(marker) : "memory");
    writeToBadAddress();
}

// Each call takes more than 4096 bytes of stack and hands its own frame, whose first byte is 1, to
// the next, so the recursion does not end by itself. The reads are volatile and the sum comes
// after the call, which keeps the compiler from turning it into a loop.
[[gnu::noinline, clang::no_sanitize("address", "thread")]] int overflowStack(volatile char* caller) {
    volatile char frame[4096];
    frame[0] = 1;
    return *caller ? overflowStack(frame) + frame[0] : 0;
}

class CrashHandlerDeathTest : public testing::Test {
protected:
    // Called within the child, so the test process itself stays without a handler. The text in
    // below is added to the folder's path, to name one that is not there.
    void install(CrashHandler::Callback callback = sayResult, const std::string& below = "") {
        prepareToCrash();
        ASSERT_TRUE(
            CrashHandler::install({.folder = m_folder.path() + below, .callback = callback, .timeoutSeconds = 2}));
        // A second install must be refused while the first is in place.
        ASSERT_FALSE(CrashHandler::install({.folder = m_folder.path()}));
    }

    // Made before the child is forked, so the dump is still there for the parent once the child is
    // dead.
    const TempFolder m_folder;
};

TEST_F(CrashHandlerDeathTest, DescribesTheThreadThatCrashed) {
    EXPECT_EXIT((install(), std::thread(crashWithMarkerOnStack).join()), KilledBySignal(SIGSEGV), "^dumped");

    const Dump dump(m_folder);
    EXPECT_EQ(dump.exception().signalNumber, SIGSEGV);
    EXPECT_EQ(uint64_t{dump.exception().address}, kBadAddress);
    EXPECT_EQ(dump.exception().threadId, dump.thread().id);
    // On Linux the main thread's id equals the process id, so a different one shows that the dump
    // tells of the second thread.
    EXPECT_NE(dump.thread().id, dump.at<MiscInfo>(dump.offsetOf(StreamType::MiscInfo)).processId);
    EXPECT_NE(dump.bytes(dump.thread().stack.copy).find("a marker on the stack"), std::string::npos);

    // The child is a fork, so its addresses are ours.
    const auto function = reinterpret_cast<uintptr_t>(&writeToBadAddress);
    const std::optional<Module> program = dump.moduleHolding(function);
    ASSERT_TRUE(program);
    EXPECT_THAT(dump.text(program->nameOffset), testing::EndsWith("/platform-tests"));
    EXPECT_THAT(dump.bytes(program->identity), testing::StartsWith("LEpB"));
    // Unsigned, so a program counter before the function wraps round and fails as well.
    EXPECT_LT(programCounterOf(dump) - function, kMostInstructionBytes);
}

#if defined(QF_DEBUGGER)
TEST_F(CrashHandlerDeathTest, ADebuggerFindsTheCrashingFunctionInTheDump) {
    EXPECT_EXIT((install(), std::thread(crashWithMarkerOnStack).join()), KilledBySignal(SIGSEGV), "^dumped");
    std::error_code unknown;
    // The path of the running test program, which is also the one that crashed, as the child is a
    // fork of it.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", unknown).string();
    const std::string command = std::string(QF_DEBUGGER) + " --batch --no-lldbinit " + program + " --core " +
                                m_folder.path(m_folder.files().at(0)) + " -o 'thread backtrace' 2>&1";
    std::string printed;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk{};
        // A size of zero, at the end of the output or on an error, ends the loop.
        while (const size_t size = std::fread(chunk.data(), 1, chunk.size(), pipe))
            printed.append(chunk.data(), size);
        pclose(pipe);
    }
    EXPECT_THAT(printed, testing::HasSubstr("writeToBadAddress")) << command;
    EXPECT_THAT(printed, testing::HasSubstr("crashWithMarkerOnStack"));
}
#endif

TEST_F(CrashHandlerDeathTest, CatchesAnAbort) {
    EXPECT_EXIT((install(), std::abort()), KilledBySignal(SIGABRT), "^dumped");
    EXPECT_EQ(Dump(m_folder).exception().signalNumber, SIGABRT);
}

TEST_F(CrashHandlerDeathTest, CatchesAStackOverflow) {
    // Volatile and not zero: a zero here would end the recursion at the first call.
    volatile char goesOn = 1;
    EXPECT_EXIT((install(), overflowStack(&goesOn)), KilledBySignal(SIGSEGV), "^dumped");
    EXPECT_GT(Dump(m_folder).thread().stack.copy.size, 0U);
}

TEST_F(CrashHandlerDeathTest, TellsTheCallbackOfAFailedDump) {
    // The dump has nowhere to go, yet the callback is still told and the process still dies of the
    // first signal.
    EXPECT_EXIT((install(sayResult, "/missing"), writeToBadAddress()), KilledBySignal(SIGSEGV), "^not dumped");
}

TEST_F(CrashHandlerDeathTest, EndsTheProcessWhenTheCallbackHangs) {
    // Loops because pause returns after a handled signal. The alarm has to end the process, after
    // the 2 seconds that install asks for.
    const auto hang = [](const char*, bool) -> bool {
        for (;;)
            pause();
    };
    EXPECT_EXIT((install(hang), writeToBadAddress()), KilledBySignal(SIGALRM), "");
    EXPECT_EQ(Dump(m_folder).exception().signalNumber, SIGSEGV);
}

TEST_F(CrashHandlerDeathTest, KeepsTheFirstDumpWhenTheCallbackCrashesToo) {
    const auto crash = [](const char*, bool) -> bool { std::abort(); };
    EXPECT_EXIT((install(crash), writeToBadAddress()), KilledBySignal(SIGABRT), "");
    // The process ended by SIGABRT, but the dump still tells of the bad write that came first.
    EXPECT_EQ(Dump(m_folder).exception().signalNumber, SIGSEGV);
}

} // namespace
} // namespace qf
