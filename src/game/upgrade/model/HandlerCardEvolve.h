#pragma once

#include "base/events/Hook.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Evolution.h"

#include <limits>
#include <map>
#include <set>

namespace qf {

class CardData;

struct HandlerCardEvolveEvent : Event<HandlerCardEvolveEvent> {
    /// The range of stars has arrived.
    QF_EVENT(EVENT_EVOLVE_INITED);
    QF_EVENT(EVENT_EVOLVE_RESULT);
    QF_EVENT(EVENT_INHERIT_PROFICIENCY_INFO);
    /// With the card and the skill.
    QF_EVENT(EVENT_INHERIT_PROFICIENCY_CHANGE);
    /// With the skill.
    QF_EVENT(EVENT_INHERIT_RESULT);
    QF_EVENT(EVENT_FUNCTION_ENABLE);
    /// The display of a result raises this when it closes.
    QF_EVENT(EVENT_DISPLAY_END);

    int cardInsId = -1;
    int skillId = -1;
    /// The answer's own result, for the two results: a second answer may come before the first is handled.
    int result = -1;
};

/// Evolution gives a card of level 10 a fourth skill. In an inheritance an evolved card, the apprentice, learns a skill
/// of an instructor and uses up a material; a failed attempt leaves proficiency. All ids are of the player's own cards.
class HandlerCardEvolve final : public IMsgHandler {
public:
    QF_RTTI(HandlerCardEvolve, IMsgHandler);
    using Ids = std::vector<int>;
    /// By skill; 1 is complete.
    using Proficiencies = std::map<int32_t, float>;

    static constexpr int kNoCard = -1;

    static HandlerCardEvolve* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    void enableFunction(bool enabled);
    bool isEnableFunction() const { return m_enableFunction; }
    void enableRetainSameNameMater(bool retain) { m_retainSameNameMater = retain; }
    bool isRetainSameNameMater() const { return m_retainSameNameMater; }

    // Evolution

    void requestEvolveCard(int card);
    bool checkStarIsValid(int star) const { return m_evolveStarLow < star && star - 1 <= m_evolveStarHigh; }
    static bool checkLevelIsValid(int level);
    bool checkCardCanEvolve(bool isEvolved, int star, int level) const;
    bool checkCardCanEvolve(int card) const;
    /// By its fourth skill alone, where CardData also goes by the level.
    static bool checkCardIsEvolved(int card);
    Ids getAllCanEvolveCardList(bool onlyInDeck) const;

    // Inheritance

    void requestInhertCardSkill(int apprentice, int material, int instructor, int skillIndex, bool senior);
    /// Ends in EVENT_INHERIT_PROFICIENCY_INFO, and asks the server only once for each card.
    void requestInheritProficiencyInfo(int card);
    bool hasLocalProficiencyData(int card) const { return m_proficiency.contains(card); }
    const Proficiencies& getProficiencyByCardInsId(int card) const;
    float getProficiencyByCardInsIdAndSkillId(int card, int skillId) const;

    bool checkCardCanInherit(const CardData& card);
    bool checkCardCanInherit(int card);
    static bool checkSkillCanInherit(int typeId, int skillId);
    /// Whether one of them has the card's race and star. The search ends at one that the player does not own.
    static bool hasUniversalInheritCard(const CardData& card, const Ids& ids);
    static bool isOpenDoubleRadix();

    /// The apprentices, by type.
    static Ids getAllCanInheritCardList(bool onlyInDeck);
    /// The materials for an apprentice of that type. It also picks the one that getMinLevelMaterCardId gives.
    Ids getAllInheritMateCardList(int typeId, int excludedCard);
    int getMinLevelMaterCardId() const { return m_minLevelMater.card; }
    Ids getAllInstructorCardList(int typeId) const;

    /// A mode that keeps cards busy outside the decks calls this in its `initialize`: they cannot be instructors.
    void supplyBusyCards(const Callback<std::set<int>&>& addCards) { m_busyCardSuppliers.push_back(addCards); }

    /// What other modes hold of evolution's concerns. Until they connect, a player has no material and no defence
    /// group.
    struct Hooks {
        Hook<int(int material)> countMaterial{"HandlerCardEvolve.countMaterial"};
        Hook<std::map<int, Ids>()> getPeakDefenceGroups{"HandlerCardEvolve.getPeakDefenceGroups"};
        Hook<Ids()> getPlunderDefenders{"HandlerCardEvolve.getPlunderDefenders"};
    } hooks;

    // From the server's global configuration. Both stars are one less than those that may evolve.
    int m_evolveStarLow = 0;
    int m_evolveStarHigh = 0;
    float m_seniorRateFactor = 0;

    // The last answers
    MsgCardEvoluteResult::Result m_evolveResult{};
    int m_evolvedCardInsId = 0;
    int m_evolvedSkillId = 0;
    MsgInheritSkillResult::Result m_inheritResult{};

private:
    struct MaterialPick {
        int card = kNoCard;
        int level = std::numeric_limits<int>::max();
        int exp = std::numeric_limits<int>::max();
        bool isEvolved = true;

        /// Takes the card if it is the smaller loss.
        void consider(const CardData& material);
    };

    HandlerCardEvolve() { reset(); }

    void onInitGlobalServerCfg();
    void onMsgEvolveResult(const MsgCardEvoluteResult& answer);
    void onMsgCardInheritInfo(const MsgQueryCardInheritInfoResult& answer);
    void onMsgInheritSkillResult(const MsgInheritSkillResult& answer);

    bool m_enableFunction = true;
    bool m_retainSameNameMater = false;
    MaterialPick m_minLevelMater;
    std::map<int, Proficiencies> m_proficiency;
    std::vector<Callback<std::set<int>&>> m_busyCardSuppliers;
};

} // namespace qf
