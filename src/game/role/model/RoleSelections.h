#pragma once

#include "game/common/model/GameDefine.h"

#include <functional>
#include <set>
#include <vector>

namespace qf {

class RoleCollection;
class RoleDecks;

/// A card that the player may plant in God Ruins.
struct TS_PVP_GODS_CARD_Tag {
    enum class Kind { Common, Own };

    Kind kind = Kind::Common;
    int id = 0; ///< Of the instance; of the definition for a common card.
    int defId = 0;

    bool operator==(const TS_PVP_GODS_CARD_Tag&) const = default;
};

/// The lists from which the screens let the player choose: a part of HandlerRole. Each holds instance ids, the newest
/// first. A "spare" one stands in no deck of any mode and holds no gem.
class RoleSelections {
public:
    using Ids = std::vector<int>;

    RoleSelections(const RoleCollection& collection, const RoleDecks& decks) : m_owned(collection), m_decks(decks) {}

    Ids getAllCardList() const;
    /// The plain cards, or those that a mode offers. `owner` is for a mode with several troops.
    Ids getAllCommonCard(GameDefine::INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE, int64_t owner = 0) const;
    Ids getEnableUpgradeCard() const;
    Ids getEnableUpgradeSkillCard() const;
    /// The skill cards that can improve that skill.
    Ids getSkillCard(int skillDefId, int minStar) const;
    Ids getAllSkillCard() const;
    Ids getUniversalInheritCard() const;
    /// Plain cards outside the player's own decks.
    Ids getWithoutEditorCard() const;
    /// Plain cards outside the decks of all modes.
    Ids getUnEquippedCommonCard() const;
    // These are spare.
    Ids getMateriaCard() const;
    Ids getUnEquippedSameTypeCard(int typeId) const;
    Ids getUnEquippedSameStarCard(int star) const;
    /// For the usages Material and UniversalInherit, all such cards from three stars on. Otherwise the spare ones.
    Ids getSellCard(GameDefine::CARD_USAGE usage) const;
    /// The least developed of the spare, unlocked cards of a type.
    std::set<int> selectedDefaultCardsByTypeId(int typeId, int count) const;

    Ids getAllHeroList() const;
    Ids getAllCommonHero(GameDefine::INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE, int64_t owner = 0) const;
    Ids getEnableUpgradeHero() const { return getPlainHeroes(); }
    // These are spare.
    Ids getMateriaHero() const;
    Ids getSellHero() const;
    Ids getUnEquippedSameTypeHero(int typeId) const;
    Ids getUnEquippedSameStarHero(int star) const;

    /// The oldest first.
    std::vector<int64_t> getSellArtifact() const;

    // God Ruins states its own conditions.

    struct PvpGodsPlanting {
        std::vector<int> commonDefIds; ///< Offered to every player.
        int minLevel = 0;
        int minStar = 0;
        /// Whether a type, by its definition at level 0, may be planted and is shown.
        std::function<bool(int defId)> accepts;
    };

    Ids getAllPvpGodsHeroList(const std::function<bool(int defId)>& isShown) const;
    Ids getPvpGodsAtkCardCommonCard(int minLevel, int minStar) const;
    /// The common cards, then one of the player's own for each further type.
    std::vector<TS_PVP_GODS_CARD_Tag> getAllPvpGodsCardList(const PvpGodsPlanting& planting) const;

protected:
    Ids getPlainCards() const;
    Ids getPlainHeroes() const;

private:
    Ids keepSpareCards(Ids ids) const;
    Ids keepSpareHeroes(Ids ids) const;

    const RoleCollection& m_owned;
    const RoleDecks& m_decks;
};

} // namespace qf
