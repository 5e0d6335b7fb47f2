/*
 * Runs a chat line as a development command instead of letting it go out as chat. runChatCommand()
 * takes the text of the line's first XML element, splits it into words, looks the first word up in
 * a fixed table and calls that entry with the words, the channel and the target. False tells the
 * caller that the line is ordinary chat, either because no command has that name or because a
 * needed argument is missing. The table holds no state: what a command switches lives in the
 * singletons it calls.
 */
#include "game/social/view/ChatCommands.h"

#include "base/StringUtil.h"
#include "base/UrlBuilder.h"
#include "base/XmlUtil.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/view/MsgBoxChat.h"
#include "loader/HttpLoaderMgr.h"
#include "net/HandlerHeartbeat.h"
#include "platform/edition/Config.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ImageCache.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <functional>
#include <limits>

namespace qf {
namespace {

constexpr int64_t kMaxFrameRate = 60;
constexpr int32_t kWorld = static_cast<int32_t>(E_CHAT_CHANNEL::World);
constexpr int32_t kUserInfoTries = 5;
constexpr const char* kTestBattle = "combat.txt";

/// What the server takes for its own commands, sent by "@gm".
constexpr const char* kGmLines[] = {"<sfont>@openmap 3 8 1</sfont>", "<sfont>@givemoney 0 999999999</sfont>",
                                    "<sfont>@givemoney 1 999999999</sfont>", "<sfont>@levelup 55</sfont>"};

/// A positive number, or else 1. A number too large to be held is still positive and stands as the largest one.
int64_t positiveOr1(std::string_view word) {
    // Only the leading digits are read, and a failed parse leaves the 0 in place. So "30fps" gives
    // 30, while "abc", "0" and "-5" all give 1.
    int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // On overflow nothing is written to the value, so the sign has to come from the text: twenty
    // nines give the largest number, the same with a minus gives 1.
    if (error == std::errc::result_out_of_range)
        return word.starts_with('-') ? 1 : std::numeric_limits<int64_t>::max();
    return error == std::errc() && value > 0 ? value : 1;
}

// Holds references to the caller's words and target, so it is valid only during the call; a
// command must not keep it for later.
struct Line {
    const std::vector<std::string>& words;
    int32_t channel;
    const std::string& target;

    // Index 0 is the command itself, so has(1) asks for the first argument: for "@setfps 30",
    // has(1) is true and has(2) is false.
    bool has(size_t count) const { return words.size() > count; }
};

// One row of the table. The word views a string literal, so it never dangles, and it is compared
// whole and with its case.
struct Command {
    std::string_view word;
    /// False when an argument that it needs is missing, so that the line goes out as chat.
    std::function<bool(const Line&)> run;
};

// Built at the first call and returned by reference, because the lookup compares iterators from
// separate calls, which must belong to the same vector. In the short entries the comma runs the
// call and then yields true.
const std::vector<Command>& commands() {
    static const std::vector<Command> kCommands{
        {"@showfps", [](const Line&) { return HandlerMisc::showFPS(true), true; }},
        {"@hidefps", [](const Line&) { return HandlerMisc::showFPS(false), true; }},
        {"@setfps",
         [](const Line& line) {
             if (!line.has(1))
                 return false;
             // "30" gives an interval of 1/30 second, and "500" is held to 1/60. The divisor is at
             // least 1, so there is no division by zero.
             Engine::getInstance()->setFrameInterval(
                 1.0 / static_cast<double>(std::min(positiveOr1(line.words[1]), kMaxFrameRate)));
             return true;
         }},
        {"@errorsend",
         [](const Line& line) {
             if (!line.has(1))
                 return false;
             // "@errorsend hi 3" sends "hi" three times to the line's own channel and target;
             // without a number it goes out once.
             const int64_t count = line.has(2) ? positiveOr1(line.words[2]) : 1;
             for (int64_t sent = 0; sent < count; ++sent)
                 HandlerChat::getInstance()->sendChatMsg(line.channel, line.words[1], line.target);
             return true;
         }},
        {"@dump_tex_info", [](const Line&) { return Engine::getInstance()->images().logTextures(), true; }},
        {"@gm",
         [](const Line&) {
             // These go to the world channel with no target, wherever the command was typed.
             for (const char* text : kGmLines)
                 HandlerChat::getInstance()->sendChatMsg(kWorld, text, {});
             return true;
         }},
        {"skip_loading", [](const Line&) { return MsgBoxCombatLoading::getInstance()->setSkippable(true), true; }},
        {"@crashenable",
         [](const Line&) {
             Config& config = *Config::getInstance();
             config.setDumpEnabled(true);
             config.armCrashTest();
             return true;
         }},
        {"@crashdump",
         [](const Line& line) {
             // The crash handler writes the dump, and the reporter sends it with the note.
             if (Config::getInstance()->isCrashTestArmed()) {
                 // The note has to be stored before the signal, as code after it cannot be counted
                 // on to run.
                 Config::getInstance()->setDumpParam(line.has(1) ? line.words[1] : std::string());
                 std::raise(SIGSEGV);
             }
             // Before "@crashenable" has armed the test, the command does nothing, but it still
             // counts as handled and is not sent as chat.
             return true;
         }},
        {"@chatdebug", [](const Line&) { return HandlerChat::getInstance()->setDebugEnabled(true), true; }},
        {"@offline", [](const Line&) { return HandlerHeartbeat::getInstance()->simulateTimeOut(), true; }},
        {"@test_cgi",
         [](const Line&) {
             const std::string url = formatUrl(Config::getInstance()->endpoints().get(Endpoints::GET_USER_INFO_URL),
                                               HandlerRole::getInstance()->getPlayerId());
             HttpLoaderMgr::getInstance()->loadHttp(url, {}, {.tryLimit = kUserInfoTries});
             return true;
         }},
        {"@combat", [](const Line&) { return HandlerCombat::getInstance()->startTestComat(kTestBattle), true; }},
        {"@monopoly_debug",
         [](const Line& line) {
             // No argument or "1" switches it on; any other word, such as "0" or "on", switches it
             // off.
             return HandlerChat::getInstance()->hooks.setBoardGameDebug(!line.has(1) || line.words[1] == "1"), true;
         }},
    };
    return kCommands;
}

} // namespace

bool runChatCommand(const std::string& markup, int32_t channel, const std::string& target) {
    // Owns the parsed elements, so it must live as long as the pointer to the first one is used.
    TiXmlDocument document;
    const TiXmlElement* first = XmlUtil::parseQuietly(document, markup);
    // GetText() is null when the element is empty or begins with another element, and such a line
    // is not a command.
    if (!first || !first->GetText())
        return false;
    const std::vector<std::string> words = StringUtil::splitString(first->GetText(), " ");
    if (words.empty())
        return false;
    const auto command = std::ranges::find(commands(), words[0], &Command::word);
    // The test against the end comes first, so an unknown word is never run.
    return command != commands().end() && command->run({words, channel, target});
}

} // namespace qf
