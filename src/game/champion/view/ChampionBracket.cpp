/*
 * Draws one division's play-off bracket into widgets that a panel has put in the maps, keyed by
 * group. A refresh reads each group's fight record from HandlerChampion and goes through the
 * fighter slots, the pass pictures and the detail buttons, then the final's winner. It keeps no
 * state of its own between calls, so whatever the handler holds at that moment is what appears. A
 * tapped button is turned back into its group by a separate lookup, and the waiting markers are
 * animated by a call apart from the refresh.
 */
#include "game/champion/view/ChampionBracket.h"

#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/PanelChampionFighterItem.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr std::string_view kUnknown = "???";

} // namespace

void ChampionBracket::refresh(int32_t division, bool showingOdds, bool animate) const {
    const HandlerChampion& tournament = *HandlerChampion::getInstance();
    for (const auto& [group, sides] : slots) {
        if (!sides.first || !sides.second)
            continue;
        if (const WQXFightRecord* fight = tournament.getFightReport(division, group)) {
            sides.first->setupUi(fight->fighter1, fight->fightId);
            sides.second->setupUi(fight->fighter2, fight->fightId);
            for (PanelChampionFighterItem* slot : {sides.first, sides.second}) {
                // Asked after setupUi has filled the slot: a place with no fighter yet has no odds
                // to show.
                if (slot->getUserId() > 0)
                    slot->showOdds(showingOdds, animate);
            }
        } else {
            sides.first->resetUi();
            sides.second->resetUi();
        }
    }
    for (const auto& [group, pictures] : passes) {
        if (!pictures.first || !pictures.second)
            continue;
        const WQXFightRecord* fight = tournament.getFightReport(division, group);
        if (!fight) {
            pictures.first->setVisible(false);
            pictures.second->setVisible(false);
        } else if (fight->winnerId <= 0) {
            // While nobody has won, each side's picture only tells that its place is filled: with
            // players 11 and 0, the first shows and the second hides. Once 11 has beaten 12, only
            // the first stays.
            pictures.first->setVisible(fight->fighter1.playerId > 0);
            pictures.second->setVisible(fight->fighter2.playerId > 0);
        } else {
            pictures.first->setVisible(fight->winnerId == fight->fighter1.playerId);
            pictures.second->setVisible(fight->winnerId == fight->fighter2.playerId);
        }
    }
    for (const auto& [group, button] : details) {
        const WQXFightRecord* fight = tournament.getFightReport(division, group);
        auto* open = button->find<Picture>("m_Picture");
        auto* waiting = button->find<Picture>("m_Picture1");
        // The null test comes first, so a group without a record gives false, and its button takes
        // no touches.
        const bool bothThere = fight && fight->fighter1.playerId >= 1 && fight->fighter2.playerId >= 1;
        button->setTouchable(bothThere);
        if (waiting) {
            waiting->setTouchable(false);
            // This shows for any undecided record, even one with a place still open, whereas the
            // other picture needs both fighters.
            waiting->setVisible(fight && fight->winnerId <= 0);
        }
        if (open)
            open->setVisible(bothThere);
    }
    const WQXFightRecord* final = tournament.getFightReport(division, finalGroup);
    if (this->champion)
        this->champion->setVisible(final && final->winnerId > 0);
    if (winner) {
        // The placeholder stays when there is no final, when it is undecided, or when the winner's
        // id matches neither fighter.
        std::string name(kUnknown);
        if (final && final->winnerId > 0 && final->winnerId == final->fighter1.playerId)
            name = StringUtilEx::formatSystemFont(final->fighter1.name, true);
        else if (final && final->winnerId > 0 && final->winnerId == final->fighter2.playerId)
            name = StringUtilEx::formatSystemFont(final->fighter2.name, true);
        winner->setText(name);
    }
}

int32_t ChampionBracket::groupOf(const IWindow* button) const {
    for (const auto& [group, detail] : details) {
        // The sender may be the detail button itself or a window inside it; both lead to the same
        // group.
        if (detail == button || (detail && detail->contains(button)))
            return group;
    }
    return 0;
}

void ChampionBracket::startMarkers() const {
    // Every marker gets its action, shown or hidden; refresh only switches visibility.
    for (const auto& [group, button] : details) {
        if (auto* waiting = button->find<Picture>("m_Picture1"))
            ActionMgr::getInstance()->runWindowAction(waiting);
    }
}

} // namespace qf
