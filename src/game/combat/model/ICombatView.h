#pragma once

// What the steps of a battle ask of the screen. As they stand, these classes show nothing, and a battle plays through
// them at once: that is how it is skipped, and how it is tested without a window.
//
// A step first changes the model. Then it asks for an action, which may be null, runs it under the id that it passed,
// waits for it, and tidies up with the plain calls.

#include "game/combat/model/CombatTypes.h"
#include "gui/actions/IAction.h"

namespace qf {

class CardData;
class CombatData;
class CombatPlayer;
struct Buff;
struct CombatCard;
struct Skill;

/// A card or hero that a cast hits.
struct SkillTarget {
    int32_t cardId = kNoCard;
    /// Then it flinches.
    bool changesHp = false;
    /// Its numbers changing, to be played at the hit; null if none do.
    ActionPtr changes;
};

/// One side's hero.
class ICombatHeroView {
public:
    virtual ~ICombatHeroView() = default;

    virtual void setRage(int32_t /*rage*/, bool /*animate*/) {}
    virtual void playInnateSkillRemain(int32_t /*innateId*/) {}
    virtual void disableInnateSkill(int32_t /*innateId*/) {}
    virtual void restoreInnateSkillIcon(int32_t /*innateId*/) {}
    /// Both answer false for another card's id.
    virtual bool addBuff(int32_t /*cardId*/, const Buff&) { return false; }
    virtual bool removeBuff(int32_t /*cardId*/, int32_t /*buffId*/) { return false; }

    virtual ActionPtr createInnateSkillActiveAct(int32_t /*innateId*/, ActionId) { return nullptr; }
    virtual ActionPtr createHeroDeadAct(const std::string& /*words*/, ActionId) { return nullptr; }
};

/// One side's hand, bag and graveyard.
class ICombatRowView {
public:
    virtual ~ICombatRowView() = default;

    /// The place at which the card's head stands, or kNoPlace. It lags behind the model until the next left padding.
    virtual int32_t getCardHeadIndex(int32_t /*cardId*/) const { return kNoPlace; }
    virtual bool addCardCandidate(const CardData&, int32_t /*position*/) { return false; }
    virtual bool removeCardCandidate(int32_t /*cardId*/) { return false; }
    virtual bool pinToCandidate(int32_t /*cardId*/) { return false; }
    virtual void leftPadding(const CombatPlayer&) {}
    virtual void updateCardsPos() {}
    virtual void updateCardsCd(const CombatPlayer&) {}
    virtual void updateCardCd(int32_t /*position*/, int32_t /*cd*/) {}
    virtual void setNumCardsInBag(int32_t /*count*/) {}
    virtual bool removeCardBag(int32_t /*cardId*/) { return false; }
    /// Null for an empty graveyard.
    virtual void updateDeadCard(const CombatCard*) {}
    virtual bool removeCardDead(int32_t /*cardId*/) { return false; }
    virtual void lockDead(bool /*isLocked*/) {}

    virtual ActionPtr createCardFromBagToCandidateAct(const CombatCard&, CombatSide, int32_t /*position*/,
                                                      int32_t /*order*/, int32_t /*remaining*/, ActionId,
                                                      int32_t /*handCount*/) {
        return nullptr;
    }
    virtual ActionPtr createCardFromDeadToCandidateAct(const CombatCard&, int32_t /*position*/, ActionId) {
        return nullptr;
    }
    virtual ActionPtr createCardFromCandidateToDeadAct(const CombatCard&, ActionId) { return nullptr; }
    virtual ActionPtr createCardFromDeadToBagAct(const CombatCard&, ActionId) { return nullptr; }
    virtual ActionPtr createRemoveBagCardAct(const CombatCard&, ActionId) { return nullptr; }
    virtual ActionPtr createRemoveCandidateCardAct(int32_t /*cardId*/, ActionId) { return nullptr; }
    virtual ActionPtr createCdChangeAct(int32_t /*position*/, int32_t /*oldCd*/, int32_t /*newCd*/, ActionId) {
        return nullptr;
    }
    virtual ActionPtr createLeftPaddingAct(const CombatPlayer&, ActionId) { return nullptr; }
};

class ICombatView {
public:
    /// The field scrolls by pages of so many places.
    static constexpr int32_t kCardsPerPage = 5;

    virtual ~ICombatView() = default;

    /// The view that shows nothing.
    static ICombatView& none();

    virtual ICombatHeroView& getHeroView(CombatSide side);
    virtual ICombatRowView& getRowView(CombatSide side);

    // The screen as a whole

    /// Shows the model as it stands, with whatever is in the hands, on the field and in the graveyards. It is called
    /// before the screen is pushed, and again after a skip, when flights and floating numbers may be left over.
    virtual void reset(CombatData&) {}
    virtual void resetSpeed() {}
    virtual void updateUi() {}
    virtual void cleanTargetList() {}
    virtual void playerRound(CombatSide) {}
    virtual void showSplash(bool /*show*/, const std::string& /*text*/) {}
    virtual void resetPanelFinalSkill() {}

    // Pages

    virtual int32_t getScreenIndex() const { return 0; }
    virtual void enableBattleScrolling(bool /*isEnabled*/) {}
    virtual void enableBattleCliping(bool /*isEnabled*/, int32_t /*page*/) {}
    virtual ActionPtr createScrollScreenAct(int32_t /*page*/, ActionId) { return nullptr; }

    // The cards on the field

    /// kNoPlace for a card that is not there.
    virtual int32_t getBattleCardIndex(int32_t /*cardId*/) const { return kNoPlace; }
    virtual int32_t getNextCardIndex(CombatSide) const { return 0; }
    virtual bool pinToBattle(int32_t /*cardId*/) { return false; }
    virtual bool pinToTop(int32_t /*cardId*/) { return false; }
    virtual void removeCard(int32_t /*cardId*/) {}
    virtual void updateBattleCard(const CombatCard&) {}
    virtual void leftPaddingBattle(CombatSide, const CombatPlayer&) {}
    virtual void updateBattleCardsIndex(const CombatPlayer&, CombatSide) {}
    virtual void updateBattleCardsPos(CombatSide) {}

    virtual ActionPtr createRoundAct(CombatSide, int32_t /*round*/, ActionId) { return nullptr; }
    virtual ActionPtr createLeftPaddingAct(CombatSide, const CombatPlayer&, ActionId) { return nullptr; }
    virtual ActionPtr createReOrderCardAct(const CombatPlayer&, CombatSide, ActionId) { return nullptr; }
    virtual ActionPtr createCardFromCandidateToBattleAct(const CombatCard&, CombatSide /*handSide*/,
                                                         int32_t /*handPosition*/, CombatSide /*fieldSide*/,
                                                         int32_t /*fieldPosition*/, ActionId) {
        return nullptr;
    }
    virtual ActionPtr createCardFromDeadToBattleAct(const CombatCard&, CombatSide, int32_t /*position*/, ActionId) {
        return nullptr;
    }
    virtual ActionPtr createSummonCardAct(const CombatCard&, CombatSide, int32_t /*position*/, int32_t /*partnerId*/,
                                          ActionId) {
        return nullptr;
    }
    virtual ActionPtr createArtifactBindCardAct(const CombatCard&, CombatSide, int32_t /*position*/,
                                                int32_t /*partnerId*/, ActionId) {
        return nullptr;
    }
    virtual ActionPtr createCardFromBattleToBagAct(int32_t /*cardId*/, CombatSide, ActionId) { return nullptr; }
    virtual ActionPtr createCardFromBattleToCandidateAct(int32_t /*cardId*/, CombatSide, int32_t /*handPosition*/,
                                                         ActionId) {
        return nullptr;
    }
    virtual ActionPtr createCardFromBattleToDeadAct(const CombatCard&, CombatSide, bool /*showDead*/, ActionId) {
        return nullptr;
    }
    virtual ActionPtr createRemoveBattleCardAct(int32_t /*cardId*/, ActionId) { return nullptr; }
    virtual ActionPtr createRemoveDeadCardAct(const CombatCard&, CombatSide, ActionId) { return nullptr; }
    /// The side is that of the graveyard.
    virtual ActionPtr createLockDeadAct(CombatSide, int32_t /*casterId*/, ActionId) { return nullptr; }

    // Casts. The side is the caster's.

    virtual ActionPtr createHeroCastFinalSkillAct(const Skill&, const CombatPlayer&, CombatSide, ActionId) {
        return nullptr;
    }
    virtual ActionPtr createHeroCastEquipSkillAct(const CombatPlayer&, CombatSide, ActionId, uint8_t /*equipKind*/,
                                                  int32_t /*skillId*/) {
        return nullptr;
    }
    virtual ActionPtr createHeroCastAwakeSkillAct(CombatSide, ActionId) { return nullptr; }
    /// If the caster cannot be shown, the result is `targetAct`, which may be null.
    virtual ActionPtr createSkillCasterAct(const Skill&, CombatSide, int32_t /*casterId*/, bool /*targetsHero*/,
                                           ActionPtr targetAct, ActionId) {
        return targetAct;
    }
    virtual ActionPtr createSkillTargetAct(const Skill&, CombatSide, const CombatData&, std::vector<SkillTarget>,
                                           ActionId) {
        return nullptr;
    }

    // Numbers and buffs. A label is checked in once for each card whose floating change was given an action.

    virtual ActionPtr createCardHpChangeAct(const CombatData&, const CombatChangeValue&, ActionId) { return nullptr; }
    virtual ActionPtr createCardAtkChangeAct(const CombatChangeValue&, ActionId) { return nullptr; }
    virtual void checkInHpLabel(const CombatChangeValue&) {}
    virtual void checkInAtkLabel(const CombatChangeValue&) {}
    virtual bool addBuff(int32_t /*cardId*/, const Buff&) { return false; }
    virtual bool removeBuff(int32_t /*cardId*/, int32_t /*buffId*/) { return false; }
    virtual ActionPtr createBuffAct(int32_t /*cardId*/, ActionId) { return nullptr; }
};

} // namespace qf
