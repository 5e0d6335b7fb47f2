// The sell screens. What is sold leaves the player, and the proceeds are worked out from the sample tables by the
// game's own rules, so that the coins that fly on the screen land on the balance that the player then has. A sale in
// parts is answered once, on its last part.

#include "base/StringBuilder.h"
#include "gamedef/GameDefs.pb.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/SkillCards.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/SandboxGems.h"

#include <cmath>
#include <map>
#include <utility>

namespace qf {
namespace {

/// In the sample tables a definition's or a skill's id is its type times 100 plus its level.
constexpr int32_t kIdsPerType = 100;
// Also the size of the table below, which is indexed by star - 1.
constexpr int kStars = 5;

// The sale rules, as the game has them.
constexpr std::array<std::pair<int, int>, kStars> kCardBaseExp{{{6, 12}, {7, 21}, {16, 8}, {45, 27}, {70, 50}}};
// Applied to a card's experience worth and to a hero's computed worth, but not to the fixed parts
// added beside them.
constexpr double kCardWorthShare = 0.5;
// Multiplied by the cube of the stars: 3 stars add 2,700 gold.
constexpr int kCardStarWorth = 100;
constexpr double kSkillPointExponent = 0.6;
constexpr double kHeroStarExponent = 1.25;
constexpr double kHeroStarWorth = 500;
constexpr double kHeroSkillWorth = 1000;
constexpr double kHeroInnateWorth = 100;
// Only the first three talent slots raise a hero's price.
constexpr size_t kCountedInnates = 3;

// A star of zero marks a type that was not found, and such a card sells for nothing.
struct CardKind {
    int star = 0;
    int cost = 0;
};

/// What the sample tables say of the things that are sold.
class SampleWorth {
public:
    // Each handler makes one for every request, so the cached gem prices last for one part of a
    // sale.
    explicit SampleWorth(Sandbox& sandbox) : m_tables(sandbox) {}

    // Turns the card into experience, made of a base by star and cost, its own and that of the
    // levels below, and pays half of that times the star's factor, plus the worth of the stars.
    int64_t cardGold(const SC_CARDINFO& card) const {
        const auto [star, cost] = cardKind(card);
        // Keeps star - 1 inside the table.
        if (star < 1 || star > kStars)
            return 0;
        const auto [perCost, extra] = kCardBaseExp[star - 1];
        // For 3 stars at cost 10 the base is 16 * 10 + 8 = 168.
        int64_t exp = perCost * cost + extra + card.exp;
        // Adds the experience of each level below the card's own: a definition ending in 04 sums
        // levels 0 to 3.
        for (int level = 0; level < card.cardDefId % kIdsPerType; ++level)
            exp += levelExp(level, star);
        // The cast drops the fraction of the experience part before the whole star worth is added.
        return static_cast<int64_t>(expFactor(star) * exp * kCardWorthShare) + kCardStarWorth * star * star * star;
    }

    // Each level doubles the base before the exponent flattens it: 3 stars at level 4 give 24 to
    // the power of 0.6, about 6.7, which is cut to 6.
    int64_t skillPoints(const SC_CARDINFO& card) const {
        const int star = cardKind(card).star;
        if (star < 1 || star > kStars)
            return 0;
        const double level = card.cardDefId % kIdsPerType;
        return static_cast<int64_t>(std::pow(std::pow(2.0, level - 1) * star, kSkillPointExponent));
    }

    int64_t heroHonour(const SC_HEROINFO& hero) const {
        const auto types = m_tables.readProto<GameDef::HeroCardTypeMsgTable>("HeroCardType.xml.proto");
        for (const auto& type : types.item()) {
            if (type.id() != hero.heroDefId / kIdsPerType)
                continue;
            const double star = type.star();
            const double starFactor = std::pow(star, kHeroStarExponent);
            // Only the first skill counts. For 4 stars the factor is about 5.66, so a skill at
            // level 3 with all talents at level 1 gives 2,000 + 11,314, of which half is paid.
            double worth = kHeroStarWorth * star + kHeroSkillWorth * levelsAboveFirst(hero.skillIds[0]) * starFactor;
            for (size_t slot = 0; slot < kCountedInnates; ++slot)
                worth += kHeroInnateWorth * levelsAboveFirst(hero.talentIds[slot]) * starFactor;
            // The table's own sell price is added in full.
            return static_cast<int64_t>(type.sellprice() + worth * kCardWorthShare);
        }
        return 0;
    }

    // Not const, because the first call fills the price cache, which spares reading the table
    // again for each gem. A gem missing from the table is worth nothing.
    int64_t gemGold(int32_t gemDefId) {
        if (m_gemPrices.empty()) {
            const auto gems = m_tables.readProto<GameDef::GemDefMsgTable>("GemDef.xml.proto");
            for (const auto& gem : gems.item())
                m_gemPrices[gem.id()] = gem.isellprice();
        }
        const auto found = m_gemPrices.find(gemDefId);
        return found == m_gemPrices.end() ? 0 : found->second;
    }

private:
    // An empty slot and a first level both add nothing; 1203 counts as 2.
    static double levelsAboveFirst(int32_t skillId) { return skillId > 0 ? skillId % kIdsPerType - 1 : 0; }

    // Walks the table through a callback; without a match the kind keeps its zeros.
    CardKind cardKind(const SC_CARDINFO& card) const {
        CardKind kind;
        m_tables.forEachRow("CardType.xml", [&](const XmlRow& type) {
            if (type.field("m_iID").toInt() == card.cardDefId / kIdsPerType)
                kind = {type.field("m_iStar").toInt(), type.field("m_iCost").toInt()};
        });
        return kind;
    }

    // The star picks the column, such as m_iStar3; a level without a row gives zero.
    int levelExp(int level, int star) const {
        int exp = 0;
        m_tables.forEachRow("CardLevelUpExp.xml", [&](const XmlRow& row) {
            if (row.field("m_iLevel").toInt() == level)
                exp = row.field(formatText("m_iStar#0", star).c_str()).toInt();
        });
        return exp;
    }

    int expFactor(int star) const {
        int factor = 0;
        m_tables.forEachRow("define.xml", [&](const XmlRow& section) {
            if (section.name() != "Global")
                return;
            std::string list = section.field("CardExpFactors").toString();
            // The list is written in brackets, which have to go before it is split into numbers.
            std::erase_if(list, [](char c) { return c == '[' || c == ']'; });
            const std::vector<int> factors = XmlField(list.c_str()).toInts();
            // A star beyond the list keeps the factor at zero. Callers must pass at least 1, which
            // cardGold has checked.
            if (star <= std::ssize(factors))
                factor = factors[star - 1];
        });
        return factor;
    }

    ContentTables m_tables;
    std::map<int32_t, int64_t> m_gemPrices;
};

/// What the parts of a sale have brought so far.
struct Proceeds {
    // Kept by currency and not by screen, so card and gem sales add to the same gold entry.
    std::map<money_type, int64_t> pending;

    /// The whole sum, once the last part is in.
    std::optional<int64_t> add(money_type money, int64_t amount, BatchMarker part) {
        // Parts of 300 and then 200 return nothing and then 500, if the second is marked as the
        // last.
        pending[money] += amount;
        if (part != BatchMarker::Last)
            return std::nullopt;
        // Takes the sum and sets it back to zero, so the next sale starts afresh.
        return std::exchange(pending[money], 0);
    }
};

void answerCards(Sandbox& sandbox, SandboxPlayers& players) {
    sandbox.messages().on([&sandbox, &players](Session& session, const MsgSellCardReq& request) {
        SandboxPlayer& player = players.current();
        const SampleWorth worth(sandbox);
        int64_t gold = 0;
        for (const int32_t cardId : request.cardIds) {
            if (const SC_CARDINFO* card = player.findCard(cardId)) {
                // Priced before the removal, as the pointer belongs to the player's own card.
                gold += worth.cardGold(*card);
                player.removeCard(session, cardId);
            }
        }
        // Tests whether a sum came back, not whether it is above zero, so a sale that brought
        // nothing is still answered after its last part.
        if (const auto total = player.state<Proceeds>().add(money_type::Gold, gold, request.marker)) {
            player.earn(session, money_type::Gold, *total);
            session.send(MsgSellCardResult());
        }
    });
    sandbox.messages().on([&sandbox, &players](Session& session, const MsgSellSkillCardReq& request) {
        SandboxPlayer& player = players.current();
        const SampleWorth worth(sandbox);
        int64_t points = 0;
        for (const int32_t cardId : request.skillCardIds) {
            // Skill cards are looked up and removed like other cards; only their worth and
            // currency differ.
            if (const SC_CARDINFO* card = player.findCard(cardId)) {
                points += worth.skillPoints(*card);
                player.removeCard(session, cardId);
            }
        }
        if (const auto total = player.state<Proceeds>().add(money_type::SkillScore, points, request.part)) {
            player.earn(session, money_type::SkillScore, *total);
            MsgSellSkillCardRes answer;
            // The sum of all parts, not just of the last one.
            answer.amount = static_cast<int32_t>(*total);
            session.send(answer);
        }
    });
}

void answerHeroes(Sandbox& sandbox, SandboxPlayers& players) {
    sandbox.messages().on([&sandbox, &players](Session& session, const MsgHeroSell& request) {
        SandboxPlayer& player = players.current();
        const SampleWorth worth(sandbox);
        int64_t honour = 0;
        for (const int32_t heroId : request.heroIds) {
            // Ids that the player does not have are skipped and bring nothing.
            if (const SandboxPlayer::Hero* hero = player.findHero(heroId)) {
                honour += worth.heroHonour(hero->record);
                player.removeHero(session, heroId);
            }
        }
        if (const auto total = player.state<Proceeds>().add(money_type::Honor, honour, request.marker)) {
            player.earn(session, money_type::Honor, *total);
            session.send(MsgHeroSellRes());
        }
    });
}

void answerGems(Sandbox& sandbox, SandboxPlayers& players) {
    sandbox.messages().on([&sandbox, &players](Session& session, const MsgSellGemReq& request) {
        SandboxPlayer& player = players.current();
        SandboxGems& gems = player.state<SandboxGems>();
        // Not const here, since gemGold fills its cache.
        SampleWorth worth(sandbox);
        int64_t gold = 0;
        MsgDeleteGems sold;
        for (const int32_t gemId : request.gemIds) {
            // Each gem leaves the bag as soon as it is counted, so an id listed twice is paid
            // once.
            const auto gem = gems.bag.find(gemId);
            if (gem == gems.bag.end())
                continue;
            gold += worth.gemGold(gem->second.gemDefId);
            gems.bag.erase(gem);
            // Holds only gems that were really in the bag.
            sold.gemIds.push_back(gemId);
        }
        // Goes out for every part, even an empty one, whereas the result waits for the last.
        session.send(sold);
        if (const auto total = player.state<Proceeds>().add(money_type::Gold, gold, request.batchPart)) {
            player.earn(session, money_type::Gold, *total);
            session.send(MsgSellGemResult());
        }
    });
}

} // namespace

void answerSell(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    answerCards(sandbox, players);
    answerHeroes(sandbox, players);
    answerGems(sandbox, players);
}

} // namespace qf
