/*
 * Works out the name and icon that a reward shows on a plain button. describe asks usualFace,
 * which tries the table of rows first, then a range of kinds named by RewardKinds, then a switch
 * for the rest. Some kinds in the switch get their face from a supplier, which has to be
 * registered through supply before they are described. Last, the reward's own text may replace the
 * name.
 */
#include "game/common/model/RewardFaces.h"

#include "base/Translate.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/StringConfig.h"
#include "game/common/model/StringUtilEx.h"

namespace qf {
namespace {

using enum ERewardItemType;

/// A kind beyond the named ones, which the servers may send.
constexpr auto kSpareKind = static_cast<ERewardItemType>(49);
constexpr bool kWithCommas = true;

struct Row {
    ERewardItemType kind;
    std::string_view tipKey;
    /// The tip for a count above 0, if it tells the count.
    std::string_view countedKey;
    bool hasCommas = false;
    /// Where it is not the one that RewardKinds gives.
    std::string_view icon;
};

// A kind listed here is settled by its row and reaches neither the range test nor the switch in
// usualFace.
constexpr Row kRows[] = {
    {Gold, "da liang gold,yong yu qiang hua shui cong", "TIP_GOLD", kWithCommas},
    {Cash, "da liang jin zhuan", "TIP_CASH", kWithCommas},
    {Experience, "da liang jing yan", "Exp:#0", kWithCommas},
    {Scroll, "da liang juan zhou", "TIP_SCROLL"},
    {Vip, "Star"},
    {Honor, "da liang rong yu zhi", "TIP_HONOR"},
    {ScrollFragment, "da liang juan zhou sui pian", "sui pian:#0"},
    {Energy, "da liang ti li", "Energy:#0"},
    {SkyGateScore, "TianGuanJiFen", "TianGuanJiFen:#0"},
    {CrusadeScore, "crusade score", "crusade score:#0"},
    {GuildScore, "LEGION_GUILDSCORE"},
    {GemChip, "GEM_CHIP_TIP"},
    {.kind = Ore, .tipKey = "ORE_SCORE", .icon = "formal_icon_a352"},
    {.kind = PeakArenaCoin, .tipKey = "SUPER_PVP_SCORE", .icon = "formal_icon_a261"},
    {.kind = LegionScore, .tipKey = "LEGION_SCORE", .icon = "formal_icon_a212"},
    {PeachHouseCoin, "GIFT_COUPON_POINTS"},
    {GuildPoint, "TIP_LEGION_POINT_NO_VALUE", "TIP_LEGION_POINT", kWithCommas},
};

// Cash with a count of 1500 fills TIP_CASH with the number in comma format, while Energy with 20
// fills its text with a plain 20. A count of 0 or less, or a row without a counted key such as
// Vip, gives the plain tip.
RewardFace faceOf(const Row& row, int count) {
    RewardFace face;
    face.icon = row.icon.empty() ? RewardKinds::getInstance()->getIcon(row.kind) : std::string(row.icon);
    if (count <= 0 || row.countedKey.empty()) {
        face.name = tr(row.tipKey);
    } else {
        // The counted key is looked up in StringConfig first and the result goes to tr, whereas
        // tipKey goes to tr directly.
        face.name = tr(StringConfig::getInstance()->getStringByKey(row.countedKey),
                       row.hasCommas ? StringUtilEx::formatStringWithComma(count) : std::to_string(count));
    }
    return face;
}

RewardFace namedFace(ERewardItemType kind, int id = 0) {
    const RewardKinds& kinds = *RewardKinds::getInstance();
    return {.name = kinds.getName(kind, id), .icon = kinds.getIcon(kind, id)};
}

// The name decides: if RewardKinds has none for this id, the general face is used whole, and an
// icon found for the id is dropped with the rest.
RewardFace portraitOr(const RewardData& reward, const RewardFace& anyOfItsKind) {
    const RewardFace portrait = namedFace(reward.type, reward.id);
    return portrait.name.empty() ? anyOfItsKind : portrait;
}

RewardFace undefinedFace(const RewardData& reward) {
    const std::string tip = reward.count == 0 ? tr("undefineType #0")
                                              : tr("undefineType #0:#1", static_cast<int>(reward.type), reward.count);
    return {.name = tip, .icon = "lobby_icon_a27"};
}

std::optional<RewardFace> usualFace(const RewardFaces& faces, const RewardData& reward) {
    constexpr const char* kAnyCard = "lobby_icon_a168";
    constexpr const char* kAnyPiece = "lobby_icon_a71";
    const RewardKinds& kinds = *RewardKinds::getInstance();

    if (const Row* row = findRow(kRows, &Row::kind, reward.type))
        return faceOf(*row, reward.count);
    // The range goes by the kinds' numbers, so a new kind numbered between these two lands here
    // and a case for it in the switch would not be reached. keepsItsTip makes the same test;
    // change both together.
    if ((reward.type >= PvpTicket && reward.type <= MonopolyScore) || reward.type == kSpareKind)
        return namedFace(reward.type, reward.id);

    switch (reward.type) {
    case GiftBox:
        // A pack with any extra value gets an empty name, so it has no tip unless the reward
        // brings its own text.
        return RewardFace{.name = reward.extra == RewardData::kNoExtra ? tr("da liang diao luo") : "",
                          .icon = reward.icon.empty() ? kinds.getIcon(GiftBox) : reward.icon};

    case Card:
    case CardVariant: return portraitOr(reward, {tr("shui cong ka pai"), kAnyCard});
    case CardPiece: return portraitOr(reward, {tr("shui cong shui pian"), kAnyPiece});
    case HeroPiece: return portraitOr(reward, {tr("ying xiong sui pian"), kAnyPiece});
    case Hero:
    case HeroVariant: return portraitOr(reward, {tr("hero"), kAnyCard});
    case Artifact: return portraitOr(reward, {kinds.getName(Artifact), kAnyCard});
    case ArtifactPiece: return portraitOr(reward, {kinds.getName(ArtifactPiece, reward.id), kAnyPiece});

    case DungeonMaterial:
    // Passed on as it is: without a supplier, or with an id that the supplier does not know, the
    // result is empty and the button is hidden.
    case GiftItem: return faces.findSupplied(reward.type, reward.id);
    case Gem:
    case GemPiece:
    case UniversalPiece:
    case Materia:
    // Unlike the two kinds above, these fall back to a blank face, so the button stays and
    // describe can still give it the reward's text as a name.
    case Equipment: return faces.findSupplied(reward.type, reward.id).value_or(RewardFace());

    case DigBombScore:
    case FavorScore:
    case GambleScore:
    case SevenDayScore:
    case ArtifactScore: return namedFace(reward.type);
    case ArtifactEnergy:
    case ArtifactTech:
    case ArtifactSkill:
        // Looked up without the id, so rewards of one such kind share a face whatever their id.
        return RewardFace{.name = kinds.getName(reward.type), .icon = kinds.getIcon(reward.type), .isBare = true};

    default: return undefinedFace(reward);
    }
}

bool keepsItsTip(ERewardItemType kind) {
    return kind == Vip || kind == DungeonMaterial || (kind >= PvpTicket && kind <= MonopolyScore) || kind == kSpareKind;
}

} // namespace

RewardFaces* RewardFaces::getInstance() {
    static RewardFaces instance;
    return &instance;
}

// Each kind holds its own copy of the supplier, and a later call for the same kind replaces the
// earlier one.
void RewardFaces::supply(std::initializer_list<ERewardItemType> kinds, const Supplier& supplier) {
    for (const ERewardItemType kind : kinds)
        m_suppliers[kind] = supplier;
}

std::optional<RewardFace> RewardFaces::findSupplied(ERewardItemType kind, int id) const {
    const Supplier* supplier = findRow(m_suppliers, kind);
    // Both tests are needed: the kind may have no entry, or its entry may be an empty function,
    // and calling that would throw.
    return supplier && *supplier ? (*supplier)(id) : std::nullopt;
}

std::optional<RewardFace> RewardFaces::describe(const RewardData& reward) const {
    auto face = usualFace(*this, reward);
    // Text cannot bring back a hidden button, because an absent face stays absent. A Gold reward
    // with text shows that text beside its usual icon, while a Vip reward keeps its tip and
    // ignores the text.
    if (face && !reward.text.empty() && !keepsItsTip(reward.type))
        face->name = reward.text;
    return face;
}

} // namespace qf
