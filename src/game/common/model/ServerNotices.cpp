/*
 * Shows a numbered server message as a tip, an alert or a question. The message's notice type
 * picks the text, from a table of translation keys or, for a fallen guild dungeon boss, from the
 * message's parameters; its display mode picks the form. The hooks in ServerNotices let other
 * modules suppress one notice, react to another and say whether the player is in the dungeon
 * concerned. Until they are filled in, their defaults hide the friend request feedback and leave
 * the boss text empty.
 */
#include "game/common/model/ServerNotices.h"

#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "protocol/messages/Chat.h"

namespace qf {
namespace {

// The message carries these as numbers, counted from Tip as 0 to AlertUnlessEmpty as 4, so a new
// mode belongs at the end. A number outside that range matches no branch in show and displays
// nothing.
enum class DisplayMode : int32_t { Tip, Alert, Question, Hidden, AlertUnlessEmpty };

constexpr int kFriendRequestSent = 20;
constexpr int kAchievementAlreadyClaimed = 26;
// Has no row in kTexts, because describeFallenBoss builds its text.
constexpr int kGuildDungeonBossFell = 61;

// The strings are keys for tr, so their spelling has to match the text tables exactly. Several
// codes may share a key, as 1, 4, 5 and 7 do.
constexpr ResultText<int> kTexts[] = {
    {0, "You don't have enough gold."},
    {1, "You don't have enough cash."},
    {2, "You don't have enough ticket."},
    {3, "Item Expired."},
    {4, "You don't have enough cash."},
    {5, "You don't have enough cash."},
    {6, "Gamble item removed exceed."},
    {7, "You don't have enough cash."},
    {8, "You don't have enough gold."},
    {11, "Send gift max."},
    {12, "Receive gift max."},
    {13, "Max del friend count."},
    {14, "Their friend list is full."},
    {15, "XingDongLi Max"},
    {16, "Friend list is full."},
    {17, "Friend not found."},
    {18, "No enough cardpiece ."},
    {19, "Exchange card failed."},
    {kFriendRequestSent, "Ni yi jing fa song guo shen qing."},
    {21, "dui fang yi jing xiang ni fa song le shen qing,qing zai shen qing jie mian zhong tong yi"},
    {kAchievementAlreadyClaimed, "gai cheng jiu yi jing ling qu guo jiang li"},
    {28, "dai bi bu zu, wu fa shua xin"},
    {29, "tian guan buff, shang dian cuo wu"},
    {30, "bu neng gou mai xiang tong buff"},
    {31, "gou mai buff ji fen bu zu"},
    {32, "gou mai ji fen dai bi bu zu"},
    {33, "tian guan ji fen shang dian mei you bi yao shua xin leng que shi jian"},
    {34, "tian guan ji fen shang dian shua xin shi jian hai mei dao"},
    {35, "jie suo feng yin hai wei kai qi"},
    {36, "jie suo feng yin xu lie id chu cuo"},
    {37, "jie suo feng yin fu ka shu liang bu zu"},
    {39, "shen mi shang dian can shu cuo wu"},
    {40, "shen mi shagn dian shang pin yi shou chu"},
    {41, "shen mi shang dian jing zuan bu zu"},
    {42, "shen bi shang dian jin bi bu zu"},
    {43, "shen mi shang dian, huo bi lei xing bu zheng que"},
    {44, "sui cong zhuang bei zhong, bu neng dui huan"},
    {45, "ying xiong zhuang bei zhong, bu neng dui huan"},
    {46, "rong yu zhi bu zu"},
    {47, "fu la bei suo ding ,qing jie suo"},
    {48, "huan jing shang dian gou mai can shu cuo wu"},
    {49, "huan jing shang dian wu pin yi shou chu , wu fa zhong fu gou mai"},
    {50, "huan jing shang dian jing zuan bu zu , wu fa gou mai"},
    {51, "huan jing shang dian jin bi bu zu , wu fa gou mai"},
    {52, "huan jing shang dian rong yu zhi bu zu , wu fa gou mai"},
    {53, "huan jing shang dian huan jing ji fen bu zu , wu fa gou mai"},
    {54, "huan jing shang dian huo bi lei xing bu zheng que"},
    {55, "huan jing shang dian jing zhuan bu zu ,wu fa shua xin"},
    {56, "shu ju wei chu shi hua."},
    {57, "HERO_NUM_CHECK_WARNING"},
    {58, "CARD_NUM_CHECK_WARNING"},
    {60, "LEGION_CREDIT_NOT_ENOUGH"},
    {62, "SUPER_PVP_SCORE_NOT_ENOUGH"},
    {66, "LEGION_POINT_NO_ENOUGH"},
    {67, "ARTIFACT_NUM_CHECK_WARNING"},
};

/// Nothing for a player who is elsewhere.
std::string describeFallenBoss(const std::vector<std::string>& params, const std::function<bool(int)>& isInDungeon) {
    constexpr std::string_view kDungeonPrefix = "#LC";
    StringBuilder text(tr("LEGION_COPY_FINAL_HURT"));
    int dungeon = 0;
    for (const std::string& param : params) {
        // Parameters fill the text in the order they arrive. One that is no known reference is
        // escaped, so that markup in it appears as plain text.
        text.add(StringUtilEx::parseStringParamFromServer(param, {.escape = true}));
        // The same parameter serves twice: "#LC7" adds the name of map 13 to the text, through the
        // key z_map_13, and sets the dungeon to 7. With several such parameters the last one
        // counts.
        if (param.starts_with(kDungeonPrefix))
            dungeon = StringUtil::str2int(param.substr(kDungeonPrefix.size()));
    }
    // Without a dungeon number above 0 the hook is not asked and the text is empty.
    return dungeon > 0 && isInDungeon(dungeon) ? text.build() : std::string();
}

// A code without a row, such as 27, still gives a text that names the number, so the result is not
// empty merely because the code is unknown.
std::string describe(int code) {
    const std::string_view key = findResultKey(kTexts, code);
    return key.empty() ? formatText("Warning: Undefined EUINotify(#0).", code) : tr(key);
}

} // namespace

void ServerNotices::show(const MsgUINotify& message) const {
    // Comes before the early return, so even a hidden message ends the marks of doubled rewards.
    Prompts::get().clearDoubles();
    const DisplayMode mode{message.displayMode};
    const int code = message.noticeType;
    // The hook is consulted for the friend request code alone. Returning here also skips the
    // achievement hook, so a hidden message with code 26 does not trigger it.
    if (mode == DisplayMode::Hidden || (code == kFriendRequestSent && !wantsFriendRequestFeedback()))
        return;
    if (code == kAchievementAlreadyClaimed)
        onAchievementAlreadyClaimed();

    // Only AlertUnlessEmpty checks for an empty text. In that mode a boss notice for a player who
    // is elsewhere shows nothing, while the other modes pass the text on as it is.
    const std::string text =
        code == kGuildDungeonBossFell ? describeFallenBoss(message.params, isInGuildDungeon) : describe(code);
    if (mode == DisplayMode::Tip) {
        noticeText(text, {.slideIn = false});
    } else if (mode == DisplayMode::Alert || (mode == DisplayMode::AlertUnlessEmpty && !text.empty())) {
        alert(text);
    } else if (mode == DisplayMode::Question) {
        ask({.message = text,
             .title = {},
             .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No,
             .yesText = Question::STR_CONFIRM,
             .noText = Question::STR_CANCEL});
    }
}

} // namespace qf
