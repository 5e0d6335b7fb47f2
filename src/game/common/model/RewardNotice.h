#pragma once

#include "protocol/records/Kinds.h"

#include <optional>
#include <string>
#include <variant>

// What the reward box can tell the player, a struct for each of its forms. Texts are translated rich text; an empty
// title stands for the usual one.

namespace qf {

/// What a notice is about. It chooses the icon, the wording, the sound and the place in the queue.
enum class TipType : int32_t {
    Text = 0,
    CoinsAndExp = 1,
    Card = 2,
    Hero = 3,
    CardPiece = 4,
    HeroPiece = 5,
    Scroll = 6,
    Cash = 7,
    ScrollFragment = 8,
    Honor = 9,
    CrusadeScore = 10,
    Energy = 11,
    Coins = 12,
    DungeonMaterial = 13,
    GuildScore = 14,
    PeakArenaCoin = 15,
    Gem = 16,
    GemChip = 17,
    GemPiece = 18,
    Ore = 19,
    Rebate = 20,
    WarBuild = 21,
    MazeKey = 22,
    MazeScore = 23,
    UniversalCardPiece4 = 24,
    UniversalCardPiece5 = 25,
    UniversalHeroPiece4 = 26,
    UniversalHeroPiece5 = 27,
    DragonCoin = 28,
    MagicBookScore = 29,
    Materia = 30,
    GiftItem = 31,
    PeachHouseCoin = 32,
    Equipment = 33,
    FavorScore = 34,
    GambleScore = 35,
    SevenDayScore = 36,
    SkyGateScore = 37,
    AutoClose = 38,
    Artifact = 39,
    ArtifactPiece = 40,
    ArtifactScore = 41,
    AnyKind = 42, ///< The id is an ERewardItemType.
};

struct TextTip {
    TipType type = TipType::Text;
    std::string text;
};

/// The spoils of a fight, side by side.
struct CoinsAndExpTip {
    TipType type = TipType::CoinsAndExp;
    int64_t coins = 0;
    int32_t experience = 0;
    /// Carried with the notice, not shown: the percent by which the server scaled the drops.
    int32_t extraValue = 0;
    int32_t bonusPercent = 0;
    std::string title;
};

/// One reward, with its picture and name.
struct RewardTip {
    TipType type = TipType::Card;
    int32_t id = 0;
    int32_t count = 0;
    std::string title;
};

/// An icon and a number.
struct AmountTip {
    TipType type = TipType::Cash;
    int32_t amount = 0;
};

/// The coins or, without any, the experience.
struct CoinOrExpTip {
    TipType type = TipType::CoinsAndExp;
    int64_t coins = 0;
    int32_t experience = 0;
    int32_t bonusPercent = 0;
};

struct AutoCloseTip {
    std::string icon;
    std::string title;
    std::string description;
    /// With 0 it stays until it is tapped.
    int32_t seconds = 0;
};

/// A reward of any kind, plain or as the outcome of an event.
struct ItemTip {
    /// The modes that the data tables use. With any other the event has no mark.
    static constexpr std::string_view kGoodEvent = "0";
    static constexpr std::string_view kBadEvent = "1";
    static constexpr std::string_view kPlainItem = "2";

    std::string title;
    std::string text;
    ERewardItemType kind = ERewardItemType::Nothing;
    int32_t id = 0;
    int32_t count = 0;
    std::string mode{kPlainItem};
};

using RewardNotice = std::variant<TextTip, CoinsAndExpTip, RewardTip, AmountTip, CoinOrExpTip, AutoCloseTip, ItemTip>;

/// The kind that the notice names; none for a countdown or a reward item, which have no kind of their own.
inline std::optional<TipType> tipTypeOf(const RewardNotice& notice) {
    return std::visit(
        [](const auto& tip) -> std::optional<TipType> {
            if constexpr (requires { tip.type; })
                return tip.type;
            else
                return std::nullopt;
        },
        notice);
}

/// Which rewards the server has doubled: the notices that show them mark them so.
struct DoubledRewards {
    bool gold = false;
    bool honor = false;
    bool cash = false;
    bool ore = false;
};

struct RewardShowOptions {
    bool slideIn = true;
    /// Whether the marks of doubled rewards hold for the next notice too.
    bool keepDoubles = false;
};

} // namespace qf
