/*
 * Turns the trader's raw numbers and content strings into text keys, counts and ordered lists for
 * display. The functions keep no state and need no order of calls; parseContent asks isCellKind
 * where each reward belongs. A malformed entry is skipped on its own, so it does not cost the
 * entries around it.
 */
#include "game/activity/model/TraderRules.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/Translate.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qf::TraderRules {
namespace {

using enum ERewardItemType;

constexpr std::string_view kFavorTypeKeys[] = {"MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_0", "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_1",
                                               "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_2",
                                               "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_3"};
constexpr std::string_view kOtherFavorTypeKey = "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_4";
/// Past the last level.
constexpr std::string_view kTopFavorKey = "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_3";

// parseContent keeps the id and count of these kinds as sent; a kind that is not listed becomes a
// plain line, even a number without an enumerator.
constexpr std::array kCellKinds{
    Card,      CardPiece,      HeroPiece,    Hero,          DungeonMaterial, Gem,           GemChip,
    GemPiece,  UniversalPiece, Materia,      Equipment,     Artifact,        ArtifactPiece, ArtifactScore,
    PvpTicket, MonopolyTicket, MonopolyCoin, MonopolyMoney, MonopolyProp,    CardVariant,   HeroVariant};

constexpr std::string_view kTextKind = "0";
constexpr size_t kEntryParts = 2;
constexpr size_t kRewardFields = 3;
constexpr int32_t kHundredths = 100;
constexpr std::string_view kLobbyPicture = "bs_mysterious_shop_0#0";
/// The pictures are numbered from 1, the stages from 0.
constexpr int32_t kFirstPictureNumber = 1;

// Reads the number at the start and stops at the first other character: "12x" gives 12. Text
// without a number, or one too large for 32 bits, leaves the initial 0.
int32_t decimalOf(std::string_view text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// The levels are searched in the order given, so their bounds must ascend. With bounds 100 and
// 300, 99 points stand in the first level and 100 already in the second, with a maximum of 300; at
// 300 the search falls through to the top name.
FavorLevel favorLevel(const std::vector<MsgMysteryCfgRes::FavorLevel>& levels, int32_t points) {
    for (const MsgMysteryCfgRes::FavorLevel& level : levels) {
        if (points >= level.favorBound)
            continue;
        // Keeps the index inside the table: type 3 has its own name, 4 or -1 takes the fallback.
        const bool named = level.favorType >= 0 && static_cast<size_t>(level.favorType) < std::size(kFavorTypeKeys);
        return {named ? kFavorTypeKeys[static_cast<size_t>(level.favorType)] : kOtherFavorTypeKey, level.favorBound};
    }
    return {kTopFavorKey, std::max(points, 0)};
}

OrderBonus orderBonus(bool anyCelebrates, bool firstOrderUsed, int32_t celebrationMultiple,
                      int32_t firstOrderMultiple) {
    // Has to come first, since the cases below would match too; multiples of 2 and 3 give 6 here.
    if (anyCelebrates && !firstOrderUsed)
        return {celebrationMultiple * firstOrderMultiple, "MSGBOX_TRADER_ITEM_C_CELEBRATION_FIRST_ORDER"};
    if (anyCelebrates)
        return {celebrationMultiple, "MSGBOX_TRADER_ITEM_C_CELEBRATION"};
    if (!firstOrderUsed)
        return {firstOrderMultiple, "MSGBOX_TRADER_ITEM_C_FIRST_ORDER"};
    return {};
}

bool anyCelebrates(const std::vector<SC_MYSTERY_ORDER>& orders) {
    constexpr int32_t kCelebrating = 1;
    return std::ranges::any_of(orders, [](const SC_MYSTERY_ORDER& order) { return order.celebration == kCelebrating; });
}

bool isCellKind(ERewardItemType kind) {
    return std::ranges::find(kCellKinds, kind) != kCellKinds.end();
}

OrderContent parseContent(std::string_view text) {
    OrderContent content;
    if (text.empty())
        return content;
    for (const std::string& entry : StringUtil::splitString(text, "|")) {
        const std::vector<std::string> parts = StringUtil::splitString(entry, ",");
        if (parts.size() < kEntryParts)
            continue;
        if (parts[0] == kTextKind) {
            // The first part is the key of a translated text and the rest fill it in order:
            // "0,KEY:5:7" gives KEY's text with 5 and 7.
            const std::vector<std::string> keys = StringUtil::splitString(parts[1], ":");
            StringBuilder line(tr(keys.empty() ? std::string_view{} : std::string_view(keys[0])));
            for (size_t index = 1; index < keys.size(); ++index)
                line.add(keys[index]);
            content.texts.push_back(line.build());
            continue;
        }
        const std::vector<std::string> fields = StringUtil::splitString(parts[1], "_");
        if (fields.size() < kRewardFields)
            continue;
        RewardItem reward{static_cast<ERewardItemType>(decimalOf(fields[0])), decimalOf(fields[1]),
                          decimalOf(fields[2])};
        if (isCellKind(reward.kind)) {
            // Each cell goes to the top of the list as it is read.
            content.cells.insert(content.cells.begin(), reward);
            continue;
        }
        // A plain reward sent with count 0 carries its amount in the id: id 500 and count 0 become
        // a count of 500. Cells were handled above, so their count stays as sent.
        if (reward.count == 0)
            reward.count = reward.id;
        // Favour goes to the end and the others to the front, so A, B, favour, C is listed as C,
        // B, A, favour.
        if (reward.kind == FavorScore)
            content.lines.push_back(reward);
        else
            content.lines.insert(content.lines.begin(), reward);
    }
    return content;
}

std::string rebateText(int32_t rebate) {
    if (rebate % kHundredths == 0)
        return std::to_string(rebate / kHundredths);
    // Dividing as double keeps the fraction: 1205 gives 12.05.
    return StringBuilder::strformat("%.2f", static_cast<double>(rebate) / kHundredths);
}

Tag tag(int32_t productFlag, bool hasRecharged) {
    constexpr int32_t kBonusFlag = 2;
    constexpr int32_t kHotFlag = 3;
    const bool flagged = productFlag == kBonusFlag || productFlag == kHotFlag;
    if (!hasRecharged)
        return {true, "MALL_FIRSTRECHARGE"};
    // An unflagged product still gets a key here, so only the shown flag tells whether there is a
    // tag.
    return {flagged, productFlag == kHotFlag ? "MALL_HOT" : "MALL_BONUS"};
}

std::string lobbyPicture(int32_t stage) {
    return formatText(kLobbyPicture, stage + kFirstPictureNumber);
}

} // namespace qf::TraderRules
