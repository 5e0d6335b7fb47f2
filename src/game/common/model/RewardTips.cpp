/*
 * Turns a reward notice into a Look, the plain description of form, icon and texts that the reward
 * box draws from, and picks the icon and sound for a tip type. describe tries one table after
 * another by tip type, and the table that holds the type decides which helper builds the Look; a
 * switch handles the types that need code of their own. Names and faces come from the RewardKinds
 * and RewardFaces singletons, so their suppliers must be registered before a notice is described.
 * Nothing is stored here between calls.
 */
#include "game/common/model/RewardTips.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/model/UniversalPieceRewards.h"

namespace qf::RewardTips {
namespace {

using Form = Look::Form;
using Kind = ERewardItemType;
using enum TipType;

/// A thing with a definition, on a reward button.
struct ThingRow {
    TipType type;
    Kind kind;
    std::string_view nameKey; ///< Empty for the thing's own name.
};

/// Something counted, with a line of its own.
struct PictureRow {
    TipType type;
    std::string_view icon;
    // Receives the count as #0, whereas nameKey is translated without arguments.
    std::string_view lineKey;
    std::string_view nameKey;
};

/// A currency that is named after its reward kind.
struct CurrencyRow {
    TipType type;
    Kind kind;
};

struct IconRow {
    TipType type;
    std::string_view icon;
};

// The kind decides whose definitions the reward's id is looked up in. GemPiece shares Kind::Gem,
// so its id has to be that of a gem.
constexpr ThingRow kThings[] = {
    {Card, Kind::Card, "card"},
    {Hero, Kind::Hero, "hero"},
    {CardPiece, Kind::CardPiece, "cardship"},
    {HeroPiece, Kind::HeroPiece, "ying xiong sui pian"},
    {Artifact, Kind::Artifact, "ARTIFACT_COMMON_ARTIFACT"},
    {ArtifactPiece, Kind::ArtifactPiece, "ARTIFACT_COMMON_ARTIFACT_PIECE"},
    {DungeonMaterial, Kind::DungeonMaterial},
    {Gem, Kind::Gem},
    {GemPiece, Kind::Gem},
    {Materia, Kind::Materia},
    {GiftItem, Kind::GiftItem},
    {Equipment, Kind::Equipment},
};

constexpr PictureRow kPictures[] = {
    {Scroll, "lobby_icon_a05", "Coupon * #0", "scroll"},
    {ScrollFragment, "lobby_icon_a05", "scroll fragment * #0", "scroll fragment"},
    {Honor, "lobby_icon_a24", "Horous * #0", "horous"},
    {CrusadeScore, "formal_icon_a121", "CrusadeScore * #0", "crusade score"},
    {Energy, "lobby_icon_a26", "energy * #0", "energy"},
    {WarBuild, "formal_icon_a384", "MSGBOX_REWARD_WAR_BUILD_#0", "MSGBOX_REWARD_WAR_BUILD"},
    {MazeKey, "formal_icon_a3940", "MSGBOX_REWARD_ACTIV_CAP_MAZE_KEY_#0", "ACTIV_CAP_MAZE_KEY"},
    {MazeScore, "formal_icon_a395", "MSGBOX_REWARD_ACTIV_CAP_MAZE_SCOES_#0", "ACTIV_CAP_MAZE_SCOES"},
    {DragonCoin, "formal_icon_a407", "MSGBOX_REWARD_DRAGON_COINS_#0", "ACTIV_DRAGON_COINS"},
};

constexpr CurrencyRow kCurrencies[] = {
    {GuildScore, Kind::GuildScore},         {PeakArenaCoin, Kind::GuildScore},      {GemChip, Kind::GemChip},
    {MagicBookScore, Kind::MagicBookScore}, {PeachHouseCoin, Kind::PeachHouseCoin}, {FavorScore, Kind::FavorScore},
    {GambleScore, Kind::GambleScore},       {SevenDayScore, Kind::SevenDayScore},   {SkyGateScore, Kind::SkyGateScore},
    {ArtifactScore, Kind::ArtifactScore},
};

// Read by getAmountIcon alone and separate from kPictures: Scroll is lobby_icon_a167 here and
// lobby_icon_a05 there, so changing one leaves the other as it was.
constexpr IconRow kAmountIcons[] = {
    {Scroll, "lobby_icon_a167"},      {Cash, "lobby_icon_a84"},          {ScrollFragment, "lobby_icon_a115"},
    {Energy, "lobby_icon_a26"},       {GuildScore, "formal_icon_a216"},  {PeakArenaCoin, "formal_icon_a261"},
    {Ore, "formal_icon_a352"},        {Rebate, "lobby_icon_a84"},        {WarBuild, "formal_icon_a384"},
    {MazeKey, "formal_icon_a3940"},   {MazeScore, "formal_icon_a395"},   {DragonCoin, "formal_icon_a407"},
    {PeachHouseCoin, "dianshu_icon"}, {SkyGateScore, "lobby_icon_a122"},
};

// Fills in a style and leaves the piece empty. Without a supplied face both are empty.
Icon iconOf(const UniversalPieceReward& piece) {
    const auto face = RewardFaces::getInstance()->findSupplied(Kind::UniversalPiece, piece.id);
    return {.style = face ? face->iconStyle : ""};
}

Look describeThing(const ThingRow& row, const RewardTip& reward) {
    // These two give up when no face is found for the id. The other things go on without one and
    // show whatever name RewardKinds has.
    const bool mustBeKnown = row.type == GiftItem || row.type == Equipment;
    const auto face = RewardFaces::getInstance()->findSupplied(row.kind, reward.id);
    if (mustBeKnown && !face)
        return {.form = Form::Unknown};

    // The face's name is only a second choice, for kinds that RewardKinds cannot name.
    std::string name = RewardKinds::getInstance()->getName(row.kind, reward.id);
    if (name.empty() && face)
        name = face->name;
    Look look{.form = Form::Button, .buttonKind = row.kind};
    // The button gets a count only for GiftItem, Equipment and Materia. For the rest it stays 0
    // and the count appears in the line alone.
    look.buttonCount = mustBeKnown || row.type == Materia ? reward.count : 0;
    // Five gems read "X5", without a name; five of another thing called Sword read "Sword * 5".
    // GemPiece takes the gem form too, because the test is on the kind and not on the tip type.
    look.line = row.kind == Kind::Gem ? formatText("X#0", reward.count) : formatText("#0 * #1", name, reward.count);
    // The general word wins where the row has one, so a card's title says "card" in translation
    // and not which card. A gift item puts its count in the title as well: three called Box give
    // "Box * 3", where equipment would give just "Box".
    look.name = !row.nameKey.empty() ? tr(row.nameKey) : row.type == GiftItem ? look.line : name;
    return look;
}

// The star and the hero or card wording come from the matched row, and so does the id behind the
// icon; the id in the notice is not read. The form stays the default, Picture.
Look describeUniversalPiece(const UniversalPieceReward& piece, int count) {
    return {
        .icon = iconOf(piece),
        .line = tr(piece.isHero ? "MSGBOX_REWARD_UNIVE_PIECE_HERO_#0_#1" : "MSGBOX_REWARD_UNIVE_PIECE_CARD_#0_#1",
                   piece.star, count),
        .name = tr(piece.isHero ? "ACTIV_CAP_UNIVE_PIECE_HERO_#0" : "ACTIV_CAP_UNIVE_PIECE_CARD_#0", piece.star),
        .isDecorated = false,
    };
}

Look describeAmount(Icon icon, std::string name, int count) {
    return {.form = Form::Amount, .icon = std::move(icon), .line = formatText("X#0", count), .name = std::move(name)};
}

Look describeKind(Kind kind, int id, int count) {
    const RewardKinds& kinds = *RewardKinds::getInstance();
    return describeAmount({kinds.getIcon(kind, id)}, kinds.getName(kind, id), count);
}

// Ore has no icon, so the second line takes its place. When doubled, the mark is appended to that
// line as markup, which is why it is added after the translation and not passed into it.
Look describeOre(int score, bool isDoubled) {
    Look look{
        .form = Form::Amount, .line = StringUtilEx::formatOreScore(score), .secondLine = tr("ORE_STORE_#0", score)};
    if (isDoubled) {
        look.secondLine +=
            formatText("<image id='#0' scale=0.5/><font color='#1'>x 200%</font>", "formal_icon_a268", "cs_GreenTxt02");
    }
    return look;
}

} // namespace

// The first table that holds the type decides. kThings, kCurrencies and kPictures have no type in
// common; keep it so when adding a row, or the later table's row is never reached.
Look describe(const RewardTip& reward, bool isOreDoubled) {
    if (const auto* row = findRow(kThings, &ThingRow::type, reward.type))
        return describeThing(*row, reward);
    // The id 0 is passed on purpose: a currency has no definitions, and its count is the only
    // number that matters.
    if (const auto* row = findRow(kCurrencies, &CurrencyRow::type, reward.type))
        return describeKind(row->kind, 0, reward.count);
    if (const auto* row = findRow(kUniversalPieceRewards, &UniversalPieceReward::tip, reward.type))
        return describeUniversalPiece(*row, reward.count);
    if (const auto* row = findRow(kPictures, &PictureRow::type, reward.type)) {
        // Decoration depends on the numeric order of TipType: WarBuild (21) and the lower types
        // are decorated, while MazeKey (22), MazeScore (23) and DragonCoin (28) are not.
        // Renumbering the enum would change the look.
        return {.icon = {std::string(row->icon)},
                .line = tr(row->lineKey, reward.count),
                .name = tr(row->nameKey),
                .isDecorated = reward.type < MazeKey};
    }
    switch (reward.type) {
    case Cash: return describeAmount(getAmountIcon(Cash), tr("cash"), reward.count);
    case Ore: return describeOre(reward.count, isOreDoubled);
    case AnyKind: return describeKind(static_cast<Kind>(reward.id), reward.count, reward.count);
    // A type that no table holds still gets a line with its count, but no icon.
    default: return {.line = tr("unknow type * #0", reward.count), .name = tr("unknow type")};
    }
}

// Universal pieces answer with a style, other types with a piece. A type without a row, such as
// Honor, gets an Icon with both parts empty.
Icon getAmountIcon(TipType type) {
    if (const auto* piece = findRow(kUniversalPieceRewards, &UniversalPieceReward::tip, type))
        return iconOf(*piece);
    const auto* row = findRow(kAmountIcons, &IconRow::type, type);
    return {std::string(row ? row->icon : "")};
}

// The lists do not overlap, so their order is free. A type that none of them names, such as Ore or
// Equipment, is silent.
std::string_view getSound(TipType type) {
    const auto isOneOf = [type](auto... types) { return ((type == types) || ...); };
    if (isOneOf(CoinsAndExp, CrusadeScore, Coins, GuildScore, MazeKey, MazeScore, DragonCoin, Materia, GiftItem,
                PeachHouseCoin))
        return "sound/effect/bonus_coin.mp3";
    if (isOneOf(Card, Hero, CardPiece, HeroPiece, Scroll, ScrollFragment, DungeonMaterial, UniversalCardPiece4,
                UniversalCardPiece5, UniversalHeroPiece4, UniversalHeroPiece5, Artifact, ArtifactPiece))
        return "sound/effect/bonus_card.mp3";
    if (isOneOf(Cash, Gem, GemPiece))
        return "sound/effect/bonus_gem.mp3";
    if (type == Honor)
        return "sound/effect/bonus_honor.mp3";
    if (type == Energy)
        return "sound/effect/bonus_physical.mp3";
    return type == WarBuild ? "sound/effect/inherit_skill_fail.mp3" : "";
}

} // namespace qf::RewardTips
