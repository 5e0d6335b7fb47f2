#include "sandbox/server/Rivals.h"

#include "base/Log.h"
#include "sandbox/server/PowerRule.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace qf {
namespace {

// The sample heroes' faces (content/hero/configs/heroes.py), by the gender that they show.
constexpr int32_t kOrrin = 1;
constexpr int32_t kYsolde = 2;
constexpr int32_t kBorrik = 3;
constexpr int32_t kMaren = 4;
constexpr int32_t kAldric = 5;
constexpr int32_t kGrask = 6;
constexpr int32_t kFenna = 7;
constexpr int32_t kMorvane = 8;
constexpr int32_t kIdsAType = 100; ///< A hero's definition is its type at a level.

using enum GENDER;

// One row a line, so that lists merge. The first rows are those that rankings list in turn.
// clang-format off
constexpr std::array kRoster{
    Rival{"Aldric", Male, kAldric, 48},
    Rival{"Brenna", Female, kFenna, 47},
    Rival{"Corvin", Male, kMorvane, 46},
    Rival{"Dagny", Female, kMaren, 45},
    Rival{"Elowen", Female, kYsolde, 44},
    Rival{"<Rook & Ivy>", Male, kBorrik, 43},
    Rival{"Fenwick", Male, kOrrin, 43},
    Rival{"Greta", Female, kMaren, 42},
    Rival{"Halvard", Male, kGrask, 41},
    Rival{"Isolde", Female, kFenna, 40},
    Rival{"Joran", Male, kBorrik, 39},
    Rival{"Kestrel", Male, kOrrin, 38},
    Rival{"Liora", Female, kYsolde, 37},
    Rival{"Maelis", Female, kMaren, 36},
    Rival{"Nesta", Female, kFenna, 35},
    Rival{"Osric", Male, kMorvane, 34},
    Rival{"Perrin", Male, kBorrik, 34},
    Rival{"Quilla", Female, kYsolde, 33},
    Rival{"Rowan", Male, kAldric, 33},
    Rival{"Sable", Female, kMaren, 32},
    Rival{"Tamsin", Female, kFenna, 32},
    Rival{"Ulric", Male, kAldric, 31},
    Rival{"Vesna", Female, kYsolde, 31},
    Rival{"Wystan", Male, kOrrin, 30},
    Rival{"Mirelle", Female, kMaren, 45},
    Rival{"Thorn & Co", Male, kGrask, 42},
    Rival{"Old Brannoc", Male, kBorrik, 39},
    Rival{"Wren", Female, kFenna, 35},
    Rival{"Hollis", Male, kMorvane, 33},
    Rival{"Ysra", Female, kYsolde, 31},
    Rival{"Bramwell", Male, kOrrin, 29},
    Rival{"Odo", Male, kAldric, 28},
    Rival{"Rook", Male, kGrask, 40},
    Rival{"Marlow <Elder>", Male, kMorvane, 37},
    Rival{"Oswin", Male, kBorrik, 27},
    Rival{"Brigid", Female, kMaren, 30},
    Rival{"Caspian", Male, kOrrin, 26},
    Rival{"Ysolde", Female, kYsolde, 31},
    Rival{"Rowena", Female, kYsolde, 26},
    Rival{"Morwen", Female, kFenna, 35},
    Rival{"Brannoc", Male, kBorrik, 29},
    Rival{"Brannoc the Bold", Male, kGrask, 28},
    Rival{"Isolde <the Swift>", Female, kMaren, 38},
    Rival{"Tarrow", Male, kGrask, 24},
    Rival{"Grimbold", Male, kBorrik, 33},
    Rival{"Quill & Ink", Female, kMaren, 14},
    Rival{"Nessa", Female, kYsolde, 11},
    Rival{"Varga <Red>", Female, kFenna, 36},
    Rival{"Corwin", Male, kAldric, 15},
    Rival{"Elspeth", Female, kFenna, 22},
    Rival{"Gwendolyn", Female, kMaren, 18},
    Rival{"Hadrian", Male, kMorvane, 27},
    Rival{"Old Fennick", Male, kOrrin, 25},
    Rival{"Morgause", Female, kYsolde, 48},
    Rival{"Quenby", Female, kMaren, 39},
    Rival{"Hale Oakheart", Male, kGrask, 37},
    Rival{"Bram", Male, kMorvane, 29},
    Rival{"Sabine", Female, kFenna, 28},
    Rival{"Ansel", Male, kBorrik, 25},
    Rival{"Maud", Female, kMaren, 24},
    Rival{"Edric", Male, kAldric, 23},
    Rival{"Ilsa the Grey", Female, kMaren, 44},
    Rival{"Tobin <Fox>", Male, kMorvane, 41},
};
// clang-format on

/// Those that rankings list in turn: the first, down to the last of the alphabet.
constexpr size_t kRanked = 24;
/// The rivals' ids follow the roster from here, apart from the ids that the modules give their own people.
constexpr int64_t kFirstRivalId = 720'000;
constexpr int32_t kPowerALevel = 280;

// A deck draws its cards from the sample's plain cards (content/cards/configs/cards.py), whose definition is their type
// times 100 plus their level: cards of the star that the rival's level reaches, at a level that it gives them.
constexpr int32_t kPlainCardTypes = 32;
constexpr int32_t kIdsACardType = 100;
constexpr size_t kDeckCards = 5;
constexpr int32_t kLevelsACardLevel = 4; ///< A rival's cards gain a level for every so many of their own.
constexpr int32_t kHighestCardLevel = 15;
constexpr int32_t kLevelsAStar = 10; ///< And a star for every so many.
constexpr int32_t kHighestStar = 5;
/// Steps through the cards that a deck may take, so that neighbours of the roster field different ones.
constexpr size_t kPlaceStride = 3;

int32_t cardLevelOf(const Rival& rival) {
    return std::clamp(rival.level / kLevelsACardLevel, 1, kHighestCardLevel);
}

int32_t starOf(const Rival& rival) {
    return std::clamp((rival.level + kLevelsAStar - 1) / kLevelsAStar, 1, kHighestStar);
}

/// Distinct cards, one a type, from those offered, beginning at a place of the rival's own.
std::vector<int32_t> pickCards(size_t place, int32_t cardLevel, std::span<const int32_t> types) {
    std::vector<int32_t> cards;
    for (size_t card = 0; card < std::min(kDeckCards, types.size()); ++card)
        cards.push_back(types[(place * kPlaceStride + card) % types.size()] * kIdsACardType + cardLevel);
    return cards;
}

/// What is known once the tables have been read.
struct Weighed {
    int32_t power = 0;
    std::vector<int32_t> deck;
};

// By MonsterName.xml's order (content/combat/configs/skills.py). The first wears the face of a battle's default side.
constexpr std::array kMonsters{
    Monster{"monster_1", kMaren},   Monster{"monster_2", kYsolde},  Monster{"monster_3", kBorrik},
    Monster{"monster_4", kMorvane}, Monster{"monster_5", kMaren},   Monster{"monster_6", kFenna},
    Monster{"monster_7", kGrask},   Monster{"monster_8", kYsolde},  Monster{"monster_9", kAldric},
    Monster{"monster_10", kFenna},  Monster{"monster_11", kAldric}, Monster{"monster_12", kMorvane},
    Monster{"monster_13", kYsolde}, Monster{"monster_14", kGrask},  Monster{"monster_15", kOrrin},
};

/// By the roster's place, once weighed.
std::array<Weighed, kRoster.size()> s_weighed;

} // namespace

void weighRivals(const PowerRule& rule) {
    for (size_t place = 0; place < kRoster.size(); ++place) {
        const Rival& rival = kRoster[place];
        const int32_t cardLevel = cardLevelOf(rival);
        // The types of the rival's star, and those of the next for a star with too few.
        std::vector<int32_t> types;
        for (int32_t star = starOf(rival); star <= kHighestStar && types.size() < kDeckCards; ++star) {
            for (int32_t type = 1; type <= kPlainCardTypes; ++type) {
                if (rule.cardStar(type * kIdsACardType + cardLevel) == star)
                    types.push_back(type);
            }
        }
        Weighed& weighed = s_weighed[place];
        weighed.deck = pickCards(place, cardLevel, types);
        weighed.power = rule.heroDefPower(rival.heroDefId(), rival.level);
        for (const int32_t cardDefId : weighed.deck)
            weighed.power += rule.cardDefPower(cardDefId);
    }
}

int32_t Rival::heroDefId() const {
    return face * kIdsAType + level;
}

int64_t Rival::playerId() const {
    return kFirstRivalId + (this - kRoster.data());
}

int32_t Rival::power() const {
    const Weighed& weighed = s_weighed[static_cast<size_t>(this - kRoster.data())];
    return weighed.power > 0 ? weighed.power : kPowerALevel * level;
}

std::vector<int32_t> Rival::deck() const {
    const auto place = static_cast<size_t>(this - kRoster.data());
    const Weighed& weighed = s_weighed[place];
    if (!weighed.deck.empty())
        return weighed.deck;
    std::vector<int32_t> anyTypes(kPlainCardTypes);
    std::iota(anyTypes.begin(), anyTypes.end(), 1);
    return pickCards(place * kDeckCards, cardLevelOf(*this), anyTypes);
}

LineUp Rival::lineUp(int64_t playerId) const {
    return lineUp(playerId, deck());
}

LineUp Rival::lineUp(int64_t playerId, std::vector<int32_t> cardDefIds) const {
    return {.name = std::string(name),
            .level = level,
            .heroDefId = heroDefId(),
            .cardDefIds = std::move(cardDefIds),
            .playerId = playerId};
}

LineUp Monster::lineUp(int32_t level, std::vector<int32_t> cardDefIds) const {
    return {.name = std::string(key),
            .level = level,
            .heroDefId = face * kIdsAType + level,
            .cardDefIds = std::move(cardDefIds)};
}

const Monster& monster(size_t number) {
    if (number >= 1 && number <= kMonsters.size())
        return kMonsters[number - 1];
    logError("sandbox: there is no monster %zu", number);
    return kMonsters.front();
}

const Monster& monsterWithFace(int32_t face) {
    const auto found = std::ranges::find(kMonsters, face, &Monster::face);
    if (found != kMonsters.end())
        return *found;
    logError("sandbox: no monster wears the face %d", face);
    return kMonsters.front();
}

std::span<const Rival> rivals() {
    return kRoster;
}

const Rival& rivalAt(size_t place) {
    return kRoster[place % kRanked];
}

const Rival* rivalWithId(int64_t playerId) {
    const int64_t place = playerId - kFirstRivalId;
    return place >= 0 && place < std::ssize(kRoster) ? &kRoster[static_cast<size_t>(place)] : nullptr;
}

const Rival& rivalNamed(std::string_view name) {
    const auto found = std::ranges::find(kRoster, name, &Rival::name);
    if (found != kRoster.end())
        return *found;
    logError("sandbox: no rival is called %s", std::string(name).c_str());
    return kRoster.front();
}

} // namespace qf
