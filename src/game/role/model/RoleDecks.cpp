/*
 * Keeps the player's decks and answers which card, hero or artifact lies at a position of a deck,
 * and which instances are in use at all. Decks are found by their id, while the list's own order
 * serves lookups by position. The lookups by index choose between these decks and another source,
 * and the other modes add their decks through callbacks when everything in use is collected.
 */
#include "game/role/model/RoleDecks.h"

#include "game/common/model/ConfigTable.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/RoleCollection.h"

namespace qf {
namespace {

using namespace GameDefine;
using StringUtilEx::convertIds;

// The PVP gods source shares the player's decks for cards and heroes only; getArtifactInsIdByIndex
// does not use this test and gives that source no artifact.
bool isOwn(INSTANCE_SRC source) {
    return source == INSTANCE_SRC_ROLE || source == INSTANCE_SRC_PVP_GODS;
}

/// Of the other sources only the plunder's defence deck is read through the player's decks: the modes' own editors are
/// handed their decks.
int getOtherDecked(INSTANCE_SRC source, InstanceKind kind, int position) {
    return source == INSTANCE_SRC_LOOT_PIECE ? InstanceSources::of(source).getDeckedInstance(kind, position) : 0;
}

// A missing deck, a negative position and one past the end all give `none`. That is 0 by default,
// but artifacts pass kNoArtifact instead. The signed size keeps the comparison with `position`
// from turning a negative into a large number.
template <class Id>
Id getIdAt(const CARDGROUP_INFO* deck, std::vector<Id> CARDGROUP_INFO::* ids, int position, Id none = 0) {
    return deck && position >= 0 && position < std::ssize(deck->*ids) ? (deck->*ids)[position] : none;
}

} // namespace

void DeckedInstances::add(const CARDGROUP_INFO& deck) {
    StringUtilEx::insert(cards, deck.cardIds);
    StringUtilEx::insert(heroes, deck.heroIds);
    StringUtilEx::insert(artifacts, deck.artifactIds);
}

const CARDGROUP_INFO* RoleDecks::getCardGroup(int groupId) const {
    return findRow(m_decks, &CARDGROUP_INFO::groupId, groupId);
}

// Here `position` counts through the list of decks and is not a deck's id; outside the list the
// answer is 0.
int RoleDecks::getCardGroupId(int position) const {
    return position >= 0 && position < std::ssize(m_decks) ? m_decks[position].groupId : 0;
}

std::vector<int> RoleDecks::getGroupIdsByCardInsId(int insId) const {
    std::vector<int> groupIds;
    // Adds the deck's id once for each time the card occurs in it. If deck 1 holds the card once
    // and deck 3 twice, the result is 1, 3, 3.
    for (const CARDGROUP_INFO& deck : m_decks)
        groupIds.insert(groupIds.end(), std::ranges::count(deck.cardIds, insId), deck.groupId);
    return groupIds;
}

int RoleDecks::getCardInsIdByIndex(int position, int groupId, INSTANCE_SRC source) const {
    if (isOwn(source))
        return getIdAt(getCardGroup(groupId), &CARDGROUP_INFO::cardIds, position);
    return getOtherDecked(source, InstanceKind::Card, position);
}

int RoleDecks::getHeroInstIdByIndex(int position, int groupId, INSTANCE_SRC source) const {
    if (isOwn(source))
        return getIdAt(getCardGroup(groupId), &CARDGROUP_INFO::heroIds, position);
    return getOtherDecked(source, InstanceKind::Hero, position);
}

int64_t RoleDecks::getArtifactInsIdByIndex(int position, int groupId, INSTANCE_SRC source) const {
    if (source == INSTANCE_SRC_ROLE)
        return getIdAt(getCardGroup(groupId), &CARDGROUP_INFO::artifactIds, position, kNoArtifact);
    return kNoArtifact; // The plunder's defence deck holds none either.
}

// A missing deck or a position out of range becomes id 0, which is then looked up in the
// collection like any other id.
const SC_CARDINFO_EX* RoleDecks::getCardInfoByIndex(int position, int groupId) const {
    return m_collection.getCardInfoByInsId(getCardInsIdByIndex(position, groupId, INSTANCE_SRC_ROLE));
}

const SC_HEROINFO_EX* RoleDecks::getHeroInfoByIndex(int position, int groupId) const {
    return m_collection.getHeroInfoByInsId(getHeroInstIdByIndex(position, groupId, INSTANCE_SRC_ROLE));
}

std::vector<int> RoleDecks::getAllEditorCard() const {
    return convertIds<std::vector<int>>(getOwnDecked().cards);
}

std::vector<int> RoleDecks::getAllEditorHero() const {
    return convertIds<std::vector<int>>(getOwnDecked().heroes);
}

std::vector<int64_t> RoleDecks::getAllEditorArtifact() const {
    return convertIds<std::vector<int64_t>>(getOwnDecked().artifacts);
}

// Covers every stored deck, not just the current one, and leaves out the modes' decks, which
// getAllDecked adds.
DeckedInstances RoleDecks::getOwnDecked() const {
    DeckedInstances decked;
    for (const CARDGROUP_INFO& deck : m_decks)
        decked.add(deck);
    return decked;
}

DeckedInstances RoleDecks::getAllDecked() const {
    DeckedInstances decked = getOwnDecked();
    // Each callback adds to the same object, so the player's own decks are already in it when the
    // modes are asked.
    for (const auto& addDecks : m_modes)
        addDecks(decked);
    return decked;
}

void RoleDecks::supplyModeDecks(const Callback<DeckedInstances&>& addDecks) {
    // One callback is kept per receiver: supplying again replaces the earlier one instead of
    // adding the same decks twice.
    std::erase_if(m_modes, [&](const auto& mode) { return mode.getReceiverId() == addDecks.getReceiverId(); });
    m_modes.push_back(addDecks);
}

// A known deck is overwritten in place and so keeps its position; new ones are appended in the
// order of the map's keys. Decks that the map does not mention stay as they are.
void RoleDecks::storeDecks(const std::map<uint8_t, CARDGROUP_INFO>& decks) {
    for (const auto& [groupId, deck] : decks) {
        if (!replaceDeck(deck))
            m_decks.push_back(deck);
    }
}

// Returns false, with nothing stored, if no deck has that id. storeDecks relies on this to know
// when to append.
bool RoleDecks::replaceDeck(const CARDGROUP_INFO& deck) {
    const auto stored = std::ranges::find(m_decks, deck.groupId, &CARDGROUP_INFO::groupId);
    if (stored != m_decks.end())
        *stored = deck;
    return stored != m_decks.end();
}

// Touches only the decks stored at the time of the call; one stored later brings its own numbers.
// The values must fit into 16 bits.
void RoleDecks::setDeckSlots(int cardSlots, int heroSlots) {
    for (CARDGROUP_INFO& deck : m_decks) {
        deck.cardSlots = static_cast<int16_t>(cardSlots);
        deck.heroSlots = static_cast<int16_t>(heroSlots);
    }
}

// The modes' callbacks are kept, so getAllDecked still asks them after the player's own decks are
// gone.
void RoleDecks::forgetDecks() {
    m_decks.clear();
    m_currentId = 0;
}

} // namespace qf
