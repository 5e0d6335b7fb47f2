#include "sandbox/server/Sandbox.h"

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "loader/ILoaderBase.h"
#include "platform/edition/MultiLanguage.h"
#include "sandbox/server/answers/Answers.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace qf {
namespace {

/// Real time, whatever a manual clock says. Only a fault ever takes this long.
constexpr std::chrono::seconds kSettlePatience{30};
constexpr std::chrono::microseconds kSettlePoll{200};

/// For this process and those that it starts: a proxy could not reach our loopback.
void bypassProxy() {
    const char* hosts = std::getenv("no_proxy");
    const std::string others = hosts ? hosts : "";
    if (others.find(MessageServer::kHost) == std::string::npos)
        setenv("no_proxy", (MessageServer::kHost + (',' + others)).c_str(), 1);
}

} // namespace

Sandbox::Sandbox(Options options) : m_options(std::move(options)) {
    bypassProxy();
    // A refused request leaves every module's state as it was.
    m_messages.keepState(
        [this] { return [this, saved = std::make_shared<const ModuleStates>(m_states)] { m_states = *saved; }; });
    teachAllAnswers(*this);
    if (!writeFileAtomically(getCertificateFile(), m_web.getCertificatePem()) ||
        !writeFileAtomically(getDeploymentFile(), getDeployment()))
        logError("sandbox: cannot write to %s", m_options.folder.c_str());
}

std::string Sandbox::getDeployment() const {
    Json::Value game;
    game["platform"] = tagOf(m_options.edition.platform);
    game["language"] = tagOf(m_options.edition.language);
    game["channel"] = static_cast<int>(m_options.edition.channel);

    Json::Value file;
    file["caFile"] = getCertificateFile();
    file["hosts"]["default"] = m_web.getHost();
    // The multi-language edition has no id of its own: it signs in as the edition of the language chosen.
    if (m_options.edition.language != LANGUAGES::MultiLanguage) {
        file["games"].append(game)["id"] = kGameId;
    } else {
        for (const LANGUAGES spoken : kMultiLanguageChoices) {
            Json::Value choice = game;
            choice["language"] = tagOf(spoken);
            file["games"].append(choice)["id"] = kGameId;
        }
    }
    file["keys"]["login"] = kLoginKey;
    file["keys"]["bind"] = kBindKey;
    file["keys"]["secret"] = "sandbox";
    file["keys"]["payment"] = "c2FuZGJveA==";
    file["testServer"]["ip"] = MessageServer::kHost;
    file["testServer"]["port"] = m_messages.getLoginPort();
    // The page that the question on leaving offers to learn more on.
    file["values"]["exitPage"] = m_web.getUrl(kExitPage);
    file["values"]["promotedGamePage"]["android"] = "https://play.example.com/store/apps/details?id=com.example.other";
    file["values"]["promotedGamePage"]["ios"] = "https://apps.example.com/app/other/id100000001";
    file["values"]["caPage"] = "https://offers.example.com/wall?user=#0";
    file["values"]["zucksPage"] = "https://ads.example.com/page?user=#0";
    return file.toStyledString();
}

bool Sandbox::areTransfersSettled() const {
    return std::ranges::all_of(ILoaderBase::getTraffic(), [this](const ILoaderBase::Traffic& worker) {
        return m_web.isStalled(worker.localPort, worker.bytesReceived);
    });
}

void Sandbox::settle() {
    const auto deadline = std::chrono::steady_clock::now() + kSettlePatience;
    while (!areTransfersSettled()) {
        if (std::chrono::steady_clock::now() > deadline)
            return logError("sandbox: the transfers do not settle");
        std::this_thread::sleep_for(kSettlePoll);
    }
    m_messages.settle();
}

} // namespace qf
