#pragma once

#include "base/events/Callback.h"
#include "game/common/model/GameDefine.h"
#include "game/common/model/InstanceRecords.h"

#include <map>
#include <ranges>
#include <set>

namespace qf {

class RoleCollection;

/// The ids of whatever stands in some decks.
struct DeckedInstances {
    std::set<int> cards;
    std::set<int> heroes;
    std::set<int64_t> artifacts;

    void add(const CARDGROUP_INFO& deck);
    /// One group of a mode; a hero id of 0 is an empty place.
    void add(int heroId, const std::ranges::range auto& cardIds, const std::ranges::range auto& artifactIds) {
        if (heroId != 0)
            heroes.insert(heroId);
        cards.insert(std::ranges::begin(cardIds), std::ranges::end(cardIds));
        artifacts.insert(std::ranges::begin(artifactIds), std::ranges::end(artifactIds));
    }
};

/// The player's decks: a part of HandlerRole. A deck is valid until the next list arrives. Where the group id is
/// left out, the current deck is meant. Positions count from 0.
class RoleDecks {
public:
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;

    static constexpr int64_t kNoArtifact = -1;

    explicit RoleDecks(const RoleCollection& collection) : m_collection(collection) {}

    const std::vector<CARDGROUP_INFO>& getCardGroups() const { return m_decks; }
    const CARDGROUP_INFO* getCardGroup(int groupId) const;
    /// Of the deck at that place in the list; 0 for none.
    int getCardGroupId(int position) const;
    int getCurrGroupId() const { return m_currentId; }
    /// Null when the server has selected a deck that it has not sent.
    const CARDGROUP_INFO* getCurrGroup() const { return getCardGroup(m_currentId); }

    bool checkCardIsInGroup(int insId) const { return !getGroupIdsByCardInsId(insId).empty(); }
    std::vector<int> getGroupIdsByCardInsId(int insId) const;

    // An empty place gives 0, kNoArtifact or null.
    int getCardInsIdByIndex(int position, int groupId, INSTANCE_SRC source) const;
    int getHeroInstIdByIndex(int position, int groupId, INSTANCE_SRC source) const;
    int64_t getArtifactInsIdByIndex(int position, int groupId, INSTANCE_SRC source) const;
    const SC_CARDINFO_EX* getCardInfoByIndex(int position, int groupId) const;
    const SC_HEROINFO_EX* getHeroInfoByIndex(int position, int groupId) const;

    int getCardInsIdByIndex(int position, INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE) const {
        return getCardInsIdByIndex(position, m_currentId, source);
    }
    int getHeroInstIdByIndex(int position, INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE) const {
        return getHeroInstIdByIndex(position, m_currentId, source);
    }
    int64_t getArtifactInsIdByIndex(int position, INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE) const {
        return getArtifactInsIdByIndex(position, m_currentId, source);
    }
    const SC_CARDINFO_EX* getCardInfoByIndex(int position) const { return getCardInfoByIndex(position, m_currentId); }
    const SC_HEROINFO_EX* getHeroInfoByIndex(int position) const { return getHeroInfoByIndex(position, m_currentId); }

    // What stands in the player's own decks, in ascending order.
    std::vector<int> getAllEditorCard() const;
    std::vector<int> getAllEditorHero() const;
    std::vector<int64_t> getAllEditorArtifact() const;

    // The same with the decks of every mode.
    std::set<int> getEquippedCard() const { return getAllDecked().cards; }
    std::set<int> getEquippedHero() const { return getAllDecked().heroes; }
    std::set<int64_t> getEquippedArtifact() const { return getAllDecked().artifacts; }

    /// A mode with decks of its own calls this in its `initialize`, so that what stands in them is not sold or fed.
    /// A second supply from the same receiver replaces its first.
    void supplyModeDecks(const Callback<DeckedInstances&>& addDecks);

protected:
    /// Decks that are not among them stay.
    void storeDecks(const std::map<uint8_t, CARDGROUP_INFO>& decks);
    /// False for a deck that is not known.
    bool replaceDeck(const CARDGROUP_INFO& deck);
    void selectDeck(int groupId) { m_currentId = groupId; }
    void setDeckSlots(int cardSlots, int heroSlots);
    void forgetDecks();
    void forgetModes() { m_modes.clear(); }

private:
    DeckedInstances getOwnDecked() const;
    DeckedInstances getAllDecked() const;

    const RoleCollection& m_collection;
    std::vector<CARDGROUP_INFO> m_decks;
    int m_currentId = 0;
    std::vector<Callback<DeckedInstances&>> m_modes;
};

} // namespace qf
