/*
 * Puts arbitrary bytes into the settings under one of the keys that the game keeps between runs,
 * then lets the code that owns the key read them. The first byte picks the kind of record and the
 * rest is its value. Stored bytes need not be well formed, so the checks compare what was decoded
 * or written back with a second pass, not with the input. A difference aborts the run. The player
 * is set up once, and the records kept per player use that player's id.
 */
#include "base/StringBuilder.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/activity/model/WinnerCache.h"
#include "game/activity/view/PanelCashCow.h"
#include "game/activity/view/PanelLuckyBag.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/ChatCache.h"
#include "game/social/model/HandlerChat.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "net/IMsgMgr.h"
#include "platform/edition/Edition.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Player.h"
#include "tests/support/Deliver.h"
#include "tests/support/StubbedUi.h"

#include <cstdlib>

using namespace qf;

namespace {

constexpr int64_t kPlayerId = 7001;

/// What the device keeps between runs, apart from the session: the first byte of an input picks one.
enum class Stored : uint8_t {
    // The order gives an input its meaning: with eight kinds, a first byte of 9 gives 9 % 8 = 1,
    // LanguageSwitches. Adding or moving a kind changes what existing inputs pick.
    ChatLines,
    LanguageSwitches,
    InformationSwitches,
    CompletedTutorials,
    CashCowWinners,
    LuckyBagWinners,
    PlatformLogIds,
    ArtifactTypes,
    Count
};

/// The settings in memory, the content's tutorials, and a player whose records these are.
bool start() {
    Cache::open({});
    IMsgMgr::getInstance()->initialize();
    HandlerRole::getInstance()->initialize();
    HandlerChat::getInstance()->initialize();
    HandlerCardsInfo::getInstance()->initialize();
    TutorialMgr::getInstance()->initialize();
    // Delivered after the handlers are initialized, so that they are there to take it.
    MsgPlayerInfo player;
    player.playerId = kPlayerId;
    deliverMessage(player);
    return true;
}

// Unlike assert, this still stops the run in a build with NDEBUG.
void abortUnless(bool holds) {
    if (!holds)
        std::abort();
}

/// The game restarts, and the chat reads the lines kept.
void reopenChat() {
    HandlerChat::getInstance()->reset();
    EventDispatcherMgr::getInstance()->dispatchEvents();
}

void readChatLines(ByteView value) {
    HandlerChat& chat = *HandlerChat::getInstance();
    // The handler first takes the raw value through its own restart and save; the codec is then
    // checked apart from it, on the same bytes.
    Cache::setData(HandlerChat::kChatCacheKey, value);
    reopenChat();
    chat.save();
    const std::vector<ChatCache::Line> lines = ChatCache::decodeLines(value, HandlerChat::kCachedLines);
    // Compares decoded lines, since damaged input need not encode back to the same bytes.
    abortUnless(ChatCache::decodeLines(ChatCache::encodeLines(lines), HandlerChat::kCachedLines) == lines);
}

void readSwitches(std::string_view key, ByteView value) {
    Cache::setData(key, value);
    HandlerChat& chat = *HandlerChat::getInstance();
    chat.openSetting();
    chat.isCheck(LANGUAGES::English);
    chat.isCheck(HandlerChat::GuildOffers);
    const ChatCache::Switches switches = ChatCache::decodeSwitches(value, HandlerChat::kMaxLanguageSwitches);
    // The second decoding is limited to the number of switches just decoded, so the encoded form
    // must give back exactly that many.
    abortUnless(ChatCache::decodeSwitches(ChatCache::encodeSwitches(switches), switches.size()) == switches);
}

/// Each reader is run twice with what it wrote in between: the second time it must write the same.
template <class Run, class Written>
void abortUnlessSettled(const Run& run, const Written& written) {
    // The first run may tidy up arbitrary bytes, so its output is the reference and the input is
    // not.
    run();
    const std::string first = written();
    run();
    abortUnless(written() == first);
}

// A missing value and an empty one both come back as empty text, so a reader that writes nothing
// in either run counts as settled.
std::string bytesAt(std::string_view key) {
    const std::optional<Bytes> bytes = Cache::getData(key);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

void readCompletedTutorials(ByteView value) {
    TutorialMgr& tutorials = *TutorialMgr::getInstance();
    const std::string key = formatText(TutorialMgr::kCompleteListKey, kPlayerId);
    Cache::setData(key, value);
    abortUnlessSettled(
        [&] {
            // Without the reset, the second run could save what the first left in memory instead
            // of what it loaded.
            tutorials.reset();
            tutorials.loadCompleteListFromCache();
            tutorials.saveCompleteListToCache();
        },
        [&] { return bytesAt(key); });
}

void readWinners(std::string_view key, std::string_view value) {
    Cache::setString(key, value);
    WinnerCache cache(key);
    std::vector<WinnerCache::Entry> entries = cache.load();
    // Entries with neither winner nor reward are left out, so the round trip is required only of
    // those that hold some text.
    std::erase_if(entries,
                  [](const WinnerCache::Entry& entry) { return entry.winner.empty() && entry.reward.empty(); });
    abortUnless(WinnerCache::parse(WinnerCache::join(entries)) == entries);

    // The name holds characters that could pass for separators, and %26, the URL escape of &. It
    // must come back as typed, not as a second &.
    const WinnerCache::Entry newest{"a winner & | %26", "a reward"};
    cache.push(newest);
    // A second object has to load the list, so the comparison covers what push stored and not what
    // the first object holds.
    WinnerCache reread(key);
    reread.load();
    const std::vector<WinnerCache::Entry>& kept = reread.getEntries();
    // The newest entry comes last, and the limit must hold even when the stored list was longer.
    abortUnless(!kept.empty() && kept.back() == newest && kept.size() <= WinnerCache::kMaxEntries);
}

void readPlatformLogIds(ByteView value) {
    PlatformLogUtil& log = *PlatformLogUtil::getInstance();
    Cache::setData(PlatformLogUtil::LOG_ID_KEY, value);
    abortUnlessSettled(
        [&] {
            log.initialize();
            log.savePlatformLogIds();
        },
        [] { return bytesAt(PlatformLogUtil::LOG_ID_KEY); });
}

void readArtifactTypes(std::string_view value) {
    const std::string key = formatText("QX_ARTIFACT_INFO_#0", kPlayerId);
    Cache::setString(key, value);
    const auto refresh = [] {
        HandlerCardsInfo::getInstance()->reset();
        deliverMessage(MsgPlayerArtifacts{});
    };
    // A stored id keeps only its low 16 bits: one that becomes 0 is written once, and skipped when read again.
    refresh();
    // With the call above, refresh runs three times. An id of 65536 has low 16 bits of 0: the
    // first run may write it, the second drops it, and the second and third must then agree.
    abortUnlessSettled(refresh, [&] { return Cache::getString(key); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    [[maybe_unused]] static const bool started = start();
    if (size == 0)
        return 0;
    // An input of one byte is valid and stores an empty value.
    const ByteView bytes(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (static_cast<Stored>(data[0] % static_cast<uint8_t>(Stored::Count))) {
    case Stored::ChatLines: readChatLines(bytes); break;
    case Stored::LanguageSwitches: readSwitches(HandlerChat::kLanguageCacheKey, bytes); break;
    case Stored::InformationSwitches: readSwitches(HandlerChat::kInformationCacheKey, bytes); break;
    case Stored::CompletedTutorials: readCompletedTutorials(bytes); break;
    case Stored::CashCowWinners: readWinners(PanelCashCow::LAST_CASHCOW_WINNER_INFO, text); break;
    case Stored::LuckyBagWinners: readWinners(PanelLuckyBag::LAST_LUNCKY_BAG_INFO, text); break;
    case Stored::PlatformLogIds: readPlatformLogIds(bytes); break;
    case Stored::ArtifactTypes: readArtifactTypes(text); break;
    case Stored::Count: break;
    }
    stubbed->runFrame();
    return 0;
}
