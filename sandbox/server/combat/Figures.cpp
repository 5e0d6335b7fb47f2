/*
 * Loads the sample tables of cards, artifacts, heroes and gems in the constructor, into maps keyed
 * by definition id, and answers from them afterwards. The remaining methods only read these maps
 * and hand out copies, so a caller may change a card without touching the figures. `describe`
 * joins a side's line-up, its hero's figures and its cards into one JSON record.
 */
#include "sandbox/server/combat/Figures.h"

#include "base/Log.h"
#include "gamedef/GameDefs.pb.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/combat/ScriptWriter.h"

namespace qf {
namespace {

constexpr int kIdsAType = 100; ///< A hero's definition is its type at a level: type * 100 + level.

std::map<int, int> readCoolDowns(const ContentTables& tables, const char* name) {
    std::map<int, int> byType;
    tables.forEachRow(
        name, [&](const XmlRow& row) { byType[row.field("m_iID").toInt()] = row.field("m_iCoolDown").toInt(); });
    return byType;
}

// On a miss the caller gets a default-made row, which for a card means zeros throughout, and
// carries on with it; the log line is the only sign.
template <class Row>
Row findOrLog(const std::map<int, Row>& rows, int defId) {
    const auto found = rows.find(defId);
    if (found != rows.end())
        return found->second;
    logError("sandbox: a line-up has the unknown definition %d", defId);
    return {};
}

} // namespace

Figures::Figures(const std::string& contentFolder) {
    const ContentTables tables(contentFolder);

    // Looked up with `[]` below, so a card whose type has no row here gets a cooldown of 0.
    std::map<int, int> coolDowns = readCoolDowns(tables, "CardType.xml");
    const auto cards = tables.readProto<GameDef::CardDefMsgTable>("CardDef.xml.proto");
    for (const auto& row : cards.item())
        m_cards[row.id()] = {.hp = row.hp(), .atk = row.atk(), .cd = coolDowns[row.typeid_()]};

    // Replaced rather than merged: artifact types come from a table of their own, and a leftover
    // card type would lend its cooldown to an artifact type of the same id.
    coolDowns = readCoolDowns(tables, "ArtifactType.xml");
    tables.forEachRow("ArtifactDef.xml", [&](const XmlRow& row) {
        m_artifacts[row.field("m_iID").toInt()] = {.atk = row.field("m_iAtkPower").toInt(),
                                                   .cd = coolDowns[row.field("m_iTypeID").toInt()],
                                                   .aim = static_cast<Aim>(row.field("m_eTarget").toInt())};
    });

    // Every level of a hero's definition lists the same awakening steps.
    std::map<int, std::map<int, int>> awakeningsOfType;
    // The integer division drops the level: definitions 101 and 130 both file their steps under
    // type 1. This has to be complete before the heroes are built below, since each takes a copy
    // of its type's steps.
    tables.forEachRow("HeroAwaken.xml", [&](const XmlRow& row) {
        awakeningsOfType[row.field("HeroDef").toInt() / kIdsAType][row.field("AwakenLv").toInt()] =
            row.field("AddHP").toInt();
    });
    const auto gems = tables.readProto<GameDef::GemDefMsgTable>("GemDef.xml.proto");
    for (const auto& row : gems.item())
        m_gemHps[row.id()] = row.hpadd();
    const auto types = tables.readProto<GameDef::HeroCardTypeMsgTable>("HeroCardType.xml.proto");
    const auto heroes = tables.readProto<GameDef::HeroCardDefMsgTable>("HeroCardDef.xml.proto");
    // Hit points come from the type, skills from the definition. A definition whose type has no
    // row is left out, so `findHero` logs it as unknown.
    for (const auto& type : types.item()) {
        for (const auto& row : heroes.item()) {
            if (row.typeid_() == type.id())
                m_heroes[row.id()] = {type.id(),
                                      type.inithp(),
                                      type.growhp(),
                                      row.skillid1(),
                                      {row.innateskill1(), row.innateskill2(), row.innateskill3()},
                                      awakeningsOfType[type.id()]};
        }
    }
}

// Growth counts from level 1 on: a base of 500 with 20 a level gives 500 + 600 = 1100 at level 30.
// Awakening steps are not summed; only the entry for exactly this step is added, and a step
// without one adds 0.
int Figures::Hero::getHp(int level, int awakening) const {
    const auto step = awakeningHps.find(awakening);
    return baseHp + hpPerLevel * level + (step == awakeningHps.end() ? 0 : step->second);
}

// An unknown gem counts as 0 and, unlike an unknown card, is not logged.
int Figures::gemHp(int gemDefId) const {
    const auto found = m_gemHps.find(gemDefId);
    return found == m_gemHps.end() ? 0 : found->second;
}

Figures::Card Figures::makeCard(int id, int defId, bool isArtifact) const {
    Card card = findOrLog(isArtifact ? m_artifacts : m_cards, defId);
    card.id = id;
    card.defId = defId;
    card.isArtifact = isArtifact;
    return card;
}

Figures::Hero Figures::findHero(int defId) const {
    return findOrLog(m_heroes, defId);
}

Json::Value Figures::Card::toJson() const {
    return ScriptWriter::object(
        {{"id", id}, {"def", defId}, {"af", int{isArtifact}}, {"hp", hp}, {"atk", atk}, {"cd", cd}});
}

int Figures::wholeHpOf(const LineUp& side) const {
    return findHero(side.heroDefId).getHp(side.level, side.heroAwakening) + side.heroGemHp;
}

Json::Value Figures::describe(const LineUp& side, const std::vector<Card>& cards) const {
    const Hero hero = findHero(side.heroDefId);
    const int wholeHp = wholeHpOf(side);
    // `value_or` fills in only a missing figure: a hero hurt earlier keeps its hit points, even 0,
    // while `hpmax` stays whole.
    Json::Value player = ScriptWriter::object({{"name", side.name},
                                               {"lvl", side.level},
                                               {"icon", hero.type},
                                               {"userType", int{side.playerId != 0}},
                                               {"userID", Json::Int64{side.playerId}},
                                               {"type", hero.type},
                                               {"def", side.heroDefId},
                                               {"s1", hero.skillId},
                                               {"innate", ScriptWriter::list(hero.innateIds)},
                                               {"ha", side.heroAwakening},
                                               {"hp", side.heroHp.value_or(wholeHp)},
                                               {"hpmax", wholeHp}});
    // With no cards the record has no `cards` key at all, not an empty list.
    for (const Card& card : cards)
        player["cards"].append(card.toJson());
    return player;
}

} // namespace qf
