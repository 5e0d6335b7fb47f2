#include "sandbox/server/combat/Figures.h"

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "base/XmlTable.h"
#include "base/XmlUtil.h"
#include "gamedef/GameDefs.pb.h"
#include "sandbox/server/combat/ScriptWriter.h"

#include <tinyxml.h>

namespace qf {
namespace {

/// The client's readers go through its own file system, which a sandbox in another process lacks.
class Tables {
public:
    explicit Tables(const std::string& contentFolder) : m_folder(contentFolder + "/configs/") {}

    template <class Table>
    Table readProto(const char* name) const {
        Table table;
        table.ParsePartialFromString(read(name));
        return table;
    }

    void forEachRow(const char* name, auto visit) const {
        TiXmlDocument document;
        for (const XmlRow& row : XmlRow(XmlUtil::parseQuietly(document, read(name))).rows())
            visit(row);
    }

    std::map<int, int> readCoolDowns(const char* name) const {
        std::map<int, int> byType;
        forEachRow(name,
                   [&](const XmlRow& row) { byType[row.field("m_iID").toInt()] = row.field("m_iCoolDown").toInt(); });
        return byType;
    }

private:
    std::string read(const char* name) const { return readWholeFile(m_folder + name).value_or(""); }

    std::string m_folder;
};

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
    const Tables tables(contentFolder);

    std::map<int, int> coolDowns = tables.readCoolDowns("CardType.xml");
    const auto cards = tables.readProto<GameDef::CardDefMsgTable>("CardDef.xml.proto");
    for (const auto& row : cards.item())
        m_cards[row.id()] = {.hp = row.hp(), .atk = row.atk(), .cd = coolDowns[row.typeid_()]};

    coolDowns = tables.readCoolDowns("ArtifactType.xml");
    tables.forEachRow("ArtifactDef.xml", [&](const XmlRow& row) {
        m_artifacts[row.field("m_iID").toInt()] = {.atk = row.field("m_iAtkPower").toInt(),
                                                   .cd = coolDowns[row.field("m_iTypeID").toInt()],
                                                   .aim = static_cast<Aim>(row.field("m_eTarget").toInt())};
    });

    const auto types = tables.readProto<GameDef::HeroCardTypeMsgTable>("HeroCardType.xml.proto");
    const auto heroes = tables.readProto<GameDef::HeroCardDefMsgTable>("HeroCardDef.xml.proto");
    for (const auto& type : types.item()) {
        for (const auto& row : heroes.item()) {
            if (row.typeid_() == type.id())
                m_heroes[row.id()] = {type.id(),
                                      type.inithp(),
                                      type.growhp(),
                                      row.skillid1(),
                                      {row.innateskill1(), row.innateskill2(), row.innateskill3()}};
        }
    }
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

Json::Value Figures::describe(const LineUp& side, const std::vector<Card>& cards) const {
    const Hero hero = findHero(side.heroDefId);
    Json::Value player = ScriptWriter::object({{"name", side.name},
                                               {"lvl", side.level},
                                               {"icon", hero.type},
                                               {"userType", int{side.playerId != 0}},
                                               {"userID", Json::Int64{side.playerId}},
                                               {"type", hero.type},
                                               {"def", side.heroDefId},
                                               {"s1", hero.skillId},
                                               {"innate", ScriptWriter::list(hero.innateIds)},
                                               {"hp", hero.getHp(side.level)}});
    for (const Card& card : cards)
        player["cards"].append(card.toJson());
    return player;
}

} // namespace qf
