#pragma once

#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/IButtonHero.h"

namespace qf {

/// How a deck editor shows the cards and heroes of a source: in the deck's places, in the list to choose from, and
/// for the heroes in both.
struct DeckFlags {
    GameDefine::INSTANCE_SRC source{};
    uint32_t heads = 0;
    uint32_t cards = 0;
    uint32_t heroes = 0;
};

namespace DeckFaces {
using namespace CardDisplay;

inline constexpr uint32_t kOwnCards = CardDisplay::Usual;
inline constexpr uint32_t kOwnHeroes = HeroDisplay::Usual | HeroDisplay::AwakeningEffect;
/// How hurt a copy is, and whether it has fallen.
inline constexpr uint32_t kWounds = GrayWhenDead | ColoredHp;
/// Copies that fall and rise again by themselves, as in the guild's fights.
inline constexpr uint32_t kMortalCards = kWounds | RebornCountdown | RunningTower | AnnouncedTower | PlainHp;
inline constexpr uint32_t kMortalHeroes =
    HeroDisplay::GrayWhenDead | HeroDisplay::ColoredHp | HeroDisplay::HpOverMax | HeroDisplay::RebornCountdown |
    HeroDisplay::RunningTower | HeroDisplay::AnnouncedTower | HeroDisplay::PlainHp | HeroDisplay::AwakeningEffect;
/// Copies that the player may also pay to raise.
inline constexpr uint32_t kRevivableCards = kMortalCards | RebornButton;
inline constexpr uint32_t kRevivableHeroes = kMortalHeroes | HeroDisplay::RebornButton;
/// Copies that may also be cured, whose hit points show against their most.
inline constexpr uint32_t kCurableCards =
    kWounds | HpOverMax | RebornButton | RebornCountdown | RunningTower | AnnouncedTower | RecoverButton;
inline constexpr uint32_t kCurableHeroes = kRevivableHeroes | HeroDisplay::RecoverButton;
/// The player's own, hurt or fallen in God Ruins.
inline constexpr uint32_t kGodsCards = kWounds | RunningTower | AnnouncedTower | PlainHp;
} // namespace DeckFaces

/// The row of that source, or else the one of the player's own cards.
template <size_t Count>
DeckFlags findDeckFlags(const DeckFlags (&table)[Count], GameDefine::INSTANCE_SRC source) {
    for (const DeckFlags& row : table) {
        if (row.source == source)
            return row;
    }
    return {source, DeckFaces::kOwnCards, DeckFaces::kOwnCards, DeckFaces::kOwnHeroes};
}

} // namespace qf
