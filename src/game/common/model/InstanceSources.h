#pragma once

#include "game/common/model/GameDefine.h"

#include <map>
#include <optional>
#include <vector>

namespace qf {

struct SC_CARDINFO;
struct SC_HEROINFO_EX;

/// An owned card, hero or artifact is locked while the last decimal digit of its flags is 1.
constexpr bool isLockedByFlags(int flags) {
    constexpr int kDecimal = 10;
    return flags % kDecimal == 1;
}

enum class InstanceKind { Card, Hero };

/// What a set of equipment adds to every card and hero.
struct EquipBonus {
    std::map<int, int> attrs; ///< Totals by attribute.
    std::vector<int> skills;
};

/// What a mode keeps about its copy of a card or hero beside the record. As constructed, it describes one of the
/// player's own: the gems of the bag, the dressed equipment, unhurt.
struct InstanceState {
    std::optional<std::vector<int>> gemDefIds;
    std::optional<EquipBonus> equipment;
    std::vector<int> skillIds;      ///< Cards only: of the first three slots. An id of 0 or less changes nothing.
    std::optional<int> awakenLevel; ///< Heroes only.
    std::optional<int> level;       ///< Heroes only: shown, but without a bearing on the hit points.
    std::optional<int> maxHp;       ///< Heroes only.
    bool keepsLock = true;          ///< Heroes only: whether the mode's hero view shows the player's lock.
    std::optional<int> hp;
    int64_t deathTime = 0; ///< Server time; 0 while alive.
};

/// What raising a fallen copy or curing a hurt one costs now: gold first, cash for the rest. A price of nothing means
/// that there is nothing left to pay for: the copy has risen, or is whole.
struct CarePrice {
    int64_t gold = 0;
    int64_t cash = 0;

    bool isDue() const { return gold > 0 || cash > 0; }
};

/// The holder of one source's cards and heroes: the player model, or a mode with copies of its own.
/// As it stands it holds nothing.
class InstanceProvider {
public:
    virtual ~InstanceProvider() = default;

    virtual const SC_CARDINFO* findCard(int /*insId*/) const { return nullptr; }
    virtual const SC_HEROINFO_EX* findHero(int /*insId*/) const { return nullptr; }
    /// The ids that a deck editor may choose from. `owner` is for a mode with several troops.
    virtual std::vector<int> listInstances(InstanceKind, int64_t /*owner*/) const { return {}; }
    /// What stands at that place of the mode's own deck, if it shares the deck screens; 0 for nothing.
    virtual int getDeckedInstance(InstanceKind, int /*position*/) const { return 0; }
    /// Asked only about an instance whose record was found. Nothing means that the mode does not know it after all.
    virtual std::optional<InstanceState> getState(InstanceKind, int /*insId*/) const { return InstanceState{}; }

    /// All of the copy's hit points.
    static constexpr int kWholePercent = 100;

    /// Seconds from falling to rising again.
    virtual int getReliveTime(InstanceKind) const { return 0; }
    /// The share of its hit points with which a fallen copy rises.
    virtual int getReliveHpPercent(InstanceKind) const { return kWholePercent; }
    /// A button has shown the copy rising, or being cured: the mode's own figures follow.
    virtual void onRelived(InstanceKind, int64_t /*insId*/) {}
    virtual void onRecovered(InstanceKind, int64_t /*insId*/) {}

    /// What the mode asks to raise or to cure that copy; nothing when it offers neither.
    virtual std::optional<CarePrice> getRelivePrice(InstanceKind, int /*insId*/) const { return std::nullopt; }
    virtual std::optional<CarePrice> getRecoverPrice(InstanceKind, int /*insId*/) const { return std::nullopt; }
    /// Asks the mode's server, which charges. Once it agrees, the mode raises HandlerCardsInfoEvent's
    /// CARD_REBORN_UPDATE or HERO_REBORN_UPDATE, or the RECOVER ones, with the id.
    virtual void requestRelive(InstanceKind, int /*insId*/) {}
    virtual void requestRecover(InstanceKind, int /*insId*/) {}
};

/// One provider a source. A handler supplies its own in `initialize` and withdraws it in `terminate`.
class InstanceSources {
public:
    static void supply(GameDefine::INSTANCE_SRC source, InstanceProvider& provider);
    static void withdraw(GameDefine::INSTANCE_SRC source);
    /// A source that nobody supplies gives a provider that holds nothing.
    static InstanceProvider& of(GameDefine::INSTANCE_SRC source);
    /// Whether the source's card or hero of that id is locked; false for one that it does not hold.
    static bool isLocked(InstanceKind kind, int insId, GameDefine::INSTANCE_SRC source);
};

} // namespace qf
