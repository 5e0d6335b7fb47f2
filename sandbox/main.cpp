// quillfen-sandbox: the sandbox's servers as a program, for a person at play.

#include "base/Log.h"
#include "base/SharedClockFile.h"
#include "platform/edition/Config.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"

#include <CLI/CLI.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>

namespace {

/// What a shell adds to the number of the signal that ended a program.
constexpr int kSignalExitBase = 128;

/// The content build puts its output beside the folder of the programs.
std::string defaultContentFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

/// Before any thread is started, so that these signals reach only the one that waits for them.
sigset_t blockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// With the environment of this process, and `added` ("NAME=value") besides.
std::optional<pid_t> start(std::vector<std::string> command, std::vector<std::string> added) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    for (std::string& entry : added)
        environment.push_back(entry.data());
    environment.push_back(nullptr);

    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    if (error == 0)
        return child;
    qf::logError("sandbox: cannot start %s: %s", arguments[0], std::strerror(error));
    return std::nullopt;
}

/// Passes signals on to the client until it has ended, and returns its exit code.
int waitFor(pid_t client, const sigset_t& signals) {
    int status = 0;
    while (waitpid(client, &status, WNOHANG) == 0) {
        if (const int signal = sigwaitinfo(&signals, nullptr); signal > 0 && signal != SIGCHLD)
            kill(client, signal);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
}

int serve(const qf::Sandbox::Options& options, std::optional<uint32_t> chaos, qf::SandboxPlayer::Kind firstPlayer,
          std::vector<std::string> client) {
    const sigset_t signals = blockEndingSignals();
    qf::Sandbox sandbox(options);
    qf::playersOf(sandbox).startAs(firstPlayer);
    sandbox.messages().setChaos(chaos);
    sandbox.messages().serveInBackground();

    if (client.empty()) {
        std::printf("Serving until interrupted. Run: quillfen --deployment %s\n", sandbox.getDeploymentFile().c_str());
        std::fflush(stdout);
        while (sigwaitinfo(&signals, nullptr) < 0) {
        }
        return EXIT_SUCCESS;
    }
    client.insert(client.end(), {"--deployment", sandbox.getDeploymentFile()});
    // A game that plays on a manual clock, as a script or a game drawn off screen does, keeps its time in the file,
    // and the servers follow it: a room's deadline passes as the game's clock says, however fast its frames run.
    const std::string clockPath = options.folder + "/clock";
    const std::unique_ptr<qf::SharedClockFile> clock = qf::SharedClockFile::open(clockPath);
    std::vector<std::string> environment;
    if (clock) {
        qf::Clock::follow(&clock->time());
        environment.push_back(std::string(qf::SharedClockFile::kEnvironmentName) + "=" + clockPath);
    }
    const std::optional<pid_t> child = start(std::move(client), std::move(environment));
    const int exitCode = child ? waitFor(*child, signals) : EXIT_FAILURE;
    qf::Clock::follow(nullptr);
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    // The game's own edition, as its build has chosen it.
    qf::Sandbox::Options options{.contentFolder = defaultContentFolder(), .edition = qf::Config::getBuildEdition()};
    std::vector<std::string> client;
    std::optional<uint32_t> chaos;
    qf::SandboxPlayer::Kind firstPlayer = qf::SandboxPlayer::Kind::Veteran;
    const std::map<std::string, qf::SandboxPlayer::Kind> kinds = {{"veteran", qf::SandboxPlayer::Kind::Veteran},
                                                                  {"regular", qf::SandboxPlayer::Kind::Regular},
                                                                  {"newcomer", qf::SandboxPlayer::Kind::Newcomer}};

    CLI::App program("Stand-ins for Quillfen's game, account and content servers, on loopback.");
    program.add_option("--content", options.contentFolder, "The built content, whose downloads are served")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    program.add_option("--chaos", chaos, "Refuse, delay and drop answers and cut the connection now and then")
        ->option_text("SEED");
    program
        .add_option("--first-player", firstPlayer, "Whom the first account plays: a veteran, a regular or a newcomer")
        ->transform(CLI::CheckedTransformer(kinds))
        ->option_text("KIND");
    program.add_option("client", client, "After --: a command to run with --deployment FILE; the servers end with it");
    CLI11_PARSE(program, argc, argv);

    std::error_code ignored;
    options.folder = std::filesystem::temp_directory_path(ignored) / "quillfen-sandbox-XXXXXX";
    if (!mkdtemp(options.folder.data())) {
        std::perror("Cannot make a temporary folder");
        return EXIT_FAILURE;
    }
    const int exitCode = serve(options, chaos, firstPlayer, std::move(client));
    std::filesystem::remove_all(options.folder, ignored);
    return exitCode;
}
