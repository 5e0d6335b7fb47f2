#pragma once

// Short words that all parts of the battle screen build their animations from.

#include "game/common/view/GameActions.h"
#include "gui/actions/Actions.h"

namespace qf {

/// What a card or hero is to the artifacts that the player has chosen.
enum ChoiceMark : int32_t {
    CHOICE_MARK_SHOWN = 1,
    CHOICE_MARK_CHOSEN = 2,
    CHOICE_MARK_OFFERED = 4,
};

constexpr int32_t choiceMarkOf(bool isChosen, bool isOffered) {
    const int32_t marks = (isChosen ? CHOICE_MARK_CHOSEN : 0) | (isOffered ? CHOICE_MARK_OFFERED : 0);
    return marks ? marks | CHOICE_MARK_SHOWN : 0;
}

namespace fx {

// Each names a sprite, and most a skill sound too.
inline constexpr std::string_view kRevive = "10008";
inline constexpr std::string_view kBanish = "20001";
inline constexpr std::string_view kSummon = "21008";
inline constexpr std::string_view kLanding = "21023";
inline constexpr std::string_view kGraveLock = "21029";
inline constexpr std::string_view kCoolDownUp = "21055";
inline constexpr std::string_view kCoolDownDown = "21056";
inline constexpr std::string_view kConsume = "consume";

inline constexpr std::string_view kPlayCardSound = "sound/effect/play_card.mp3";
inline constexpr std::string_view kAddToHandSound = "sound/effect/add_to_hand.mp3";

/// The seconds in which a card slides to a place nearby, goes to the graveyard, and goes to the bag.
inline constexpr float kSlideSeconds = 0.16f;
inline constexpr float kBurySeconds = 0.26f;
inline constexpr float kToBagSeconds = 0.5f;
/// How far a card hovers over the graveyard that it leaves.
inline constexpr float kRisenDepth = 30;

ActionPtr sprite(IWindow* window, std::string_view name, const ActionPlaySprite::Options& options = {});
/// Null for no file.
ActionPtr spriteOver(IWindow* window, const std::string& file);
/// Plays a sprite of the layout, which shows only meanwhile.
ActionPtr playOnce(Sprite* sprite);
/// Null for no name.
ActionPtr skillSound(std::string_view name);

/// The way is measured now.
ActionPtr moveOnto(IWindow* window, const IWindow* target, float seconds);
/// Plays `lead`, and `followUp` from its key on. Where the key never comes or `lead` is null, `followUp` still plays.
ActionPtr atKey(ActionPtr lead, std::string_view key, ActionPtr followUp);
ActionPtr withId(ActionId id, ActionPtr action);

/// Makes the window the last child of `layer`, also if it is a child already, without moving it on the screen.
void raiseInto(IWindow* window, IWindow* layer);
/// Takes the window out of the tree without destroying it.
void detach(IWindow* window);
void setDepth(IWindow* window, float z);
/// Gives a window, which may be null, its full size and plain colour.
void resetPulse(IWindow* window);
/// Rotation, scale and colour.
void copyPose(IWindow* window, const IWindow& sample);
/// Shows the ChoiceMark bits in the button's "m_PanelFlag", if it has one.
void showChoiceMark(IWindow* button, int32_t marks);

} // namespace fx
} // namespace qf
