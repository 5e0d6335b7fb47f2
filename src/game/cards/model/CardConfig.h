#pragma once

#include "game/common/model/DropSourceConfig.h"
#include "game/common/model/GameDefine.h"

#include <array>
#include <limits>

namespace qf {

/// The types of cards and artifacts, and their definitions: a definition is a type at one level.
class CardConfig : public ConfigTable<CardConfig> {
public:
    QF_RTTI(CardConfig, IBaseConfig);
    using DECK_USAGE = GameDefine::DECK_USAGE;

    /// The card levels at which the skill slots open. The last is for the skill gained by evolving.
    static constexpr std::array GAIN_SKILL_LEVELS{0, 5, 10, 15};
    /// What artifact types carry in place of a card's race.
    static constexpr GameDefine::RACE_TYPE kArtifactRace{4};

    struct SKILL_INFO_tag {
        int level = 0;
        int skillId = 0;
    };

    struct CARD_FROM_tag {
        int map = 0;
        int area = 0;
    };

    struct Material {
        int id = 0;
        int count = 0;
    };

    struct CARD_TYPE_tag {
        int m_iID = 0;
        std::string m_sDisplayName; ///< Translated.
        int m_iCost = 0;
        int m_iCoolDown = 0;
        GameDefine::RACE_TYPE m_eRace{};
        int m_iStar = 0;
        std::string m_sCardFile;
        std::vector<SKILL_INFO_tag> m_vSkill;
        std::string m_sDesc;        ///< Translated.
        std::vector<int> m_vSource; ///< Ids of DropSourceConfig.
        std::vector<int> m_vInheritSkillPool;
        int m_iLibraryIndex = 0;
        GameDefine::CARD_USAGE m_eUsage{};
        int m_iEvoluteCostCoin = 0;
        int m_iNewCost = 0;                ///< Once evolved.
        std::vector<Material> m_vMaterial; ///< To evolve.
        DECK_USAGE m_eDeckUsage{};
        GameDefine::ARTIFACT_TYPE m_eArtifactRace{};
        int m_iGroupMax = std::numeric_limits<int>::max(); ///< How many of the type one deck may hold.
        std::string m_iIconID;
    };

    struct CARD_DEF_tag {
        int id = 0;
        int typeId = 0;
        int level = 0;
        int atk = 0;
        int hp = 0;
        int expToNextLvl = 0;
        int expUsed = 0;
        int towerAddition = 0; ///< In hundredths of a percent.
        // Artifacts only
        int atkPower = 0;
        int pieceToNextLvl = 0;
        int coinToNextLvl = 0;
        int artifactSkill = 0;
        int target = 0;
        int sellPiece = 0;
        int sellCoin = 0;
    };

    bool initialize() override;

    /// An id that no card type has is also looked for among the artifacts.
    const CARD_TYPE_tag* getCardType(int typeId, DECK_USAGE usage = DECK_USAGE::Card) const;
    const CARD_DEF_tag* getCardDef(int defId, DECK_USAGE usage = DECK_USAGE::Card) const;
    const CARD_DEF_tag* getCardDefFromTypeId(int typeId, int level, DECK_USAGE usage = DECK_USAGE::Card) const;
    /// The type that a definition belongs to.
    const CARD_TYPE_tag* getCardTypeOfDef(int defId, DECK_USAGE usage = DECK_USAGE::Card) const;
    const std::map<int, CARD_TYPE_tag>& getCardTypeMap(DECK_USAGE usage = DECK_USAGE::Card) const;

    /// The campaign stages that give the type; null when the table does not list it.
    const std::vector<CARD_FROM_tag>* getCardFrom(int typeId, DECK_USAGE usage = DECK_USAGE::Card) const;
    std::vector<DropSourceConfig::DROP_SOURCE_tag> getDropSource(int typeId, DECK_USAGE usage = DECK_USAGE::Card) const;

    /// The piece of a type's portrait; empty for a size that does not exist.
    static std::string getPieceId(int typeId, GameDefine::CARD_SIZE size);
    static std::string getPieceIdHd(int typeId, GameDefine::CARD_SIZE size);

    /// The tower's bonuses by card type. Every other card loses its own.
    void setCardAddition(const std::map<int, int>& additions);

private:
    struct Catalog {
        std::map<int, CARD_TYPE_tag> types;
        std::map<int, CARD_DEF_tag> defs;
        RowIndex<std::pair<int, int>> defIdsByTypeAndLevel;

        void indexDefs();
    };

    const Catalog& catalogOf(DECK_USAGE usage) const { return usage == DECK_USAGE::Card ? m_cards : m_artifacts; }

    bool readCardTypes();
    bool readCardDefConfig();
    bool readCardSources();
    bool readArtifactTypes();
    bool readArtifactDefs();

    Catalog m_cards;
    Catalog m_artifacts;
    std::map<int, std::vector<CARD_FROM_tag>> m_sources;
};

} // namespace qf
