#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/InstanceSources.h"
#include "game/common/view/Guards.h"

namespace qf {

class CardFastList;
class IButtonCard;
class IButtonHero;
class HeroFastList;
class IWindow;
struct HandlerCardsInfoEvent;

/// Raising fallen copies and curing hurt ones, for an editor of a mode's own decks. A press on a card or hero button
/// is priced by the mode, the player's money is checked and the player asked; a yes prices again and has the mode ask
/// its server. The mode's answer comes back as an update of the card library, on which the button plays its effect.
class DeckCare {
public:
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;

    /// What the editor does when the mode reports a copy risen or cured.
    struct Listener {
        Callback<const HandlerCardsInfoEvent&> onUpdate;
        /// Each second while the copies' timers run.
        Callback<> onTick;
    };

    /// `owner` is the editor, whose life bounds every question.
    explicit DeckCare(IEventDispatcher& owner) : m_owner(owner), m_updates(owner) {}

    /// The mode whose copies the presses price and care for, from now on.
    void setSource(INSTANCE_SRC source) { m_source = source; }
    /// Takes the mode as `setSource` does, and starts hearing its updates, and the one-second refresh when `ticks`;
    /// both end with `stop`, the mode stays.
    void start(INSTANCE_SRC source, const Listener& listener, bool ticks);
    void stop();
    INSTANCE_SRC getSource() const { return m_source; }

    /// Hands the presses of every card and hero button of the lists to this, and brings their controls up to date.
    void watch(CardFastList& cards);
    void watch(HeroFastList& heroes);
    /// Advances the controls and timers of every button of the lists, whose toggles take a choice only while
    /// `mayChoose`.
    static void refresh(CardFastList& cards, HeroFastList& heroes, bool mayChoose = true);

    /// The list's button that shows that copy, to play its effect; null when it is not in view.
    static IButtonCard* findCard(const CardFastList& cards, int64_t insId);
    static IButtonHero* findHero(const HeroFastList& heroes, int insId);

    void relive(InstanceKind kind, int64_t insId);
    void recover(InstanceKind kind, int64_t insId);

private:
    /// The press that the open question is about. The mode takes the low half of a card's id.
    struct Pending {
        InstanceKind kind = InstanceKind::Card;
        int insId = 0;
    };

    InstanceProvider& mode() const { return InstanceSources::of(m_source); }
    /// Checks the gold and then the cash of the price, and then calls `next`; a short balance has been told.
    void payThen(const CarePrice& price, Callback<> next);
    void askRelive(CarePrice price);
    void askRecover(CarePrice price);
    void onReliveConfirmed();
    void onRecoverConfirmed();
    /// The mode's word that there is nothing left to pay for, if it has one.
    void tellDone(bool ofRelive) const;

    IEventDispatcher& m_owner;
    INSTANCE_SRC m_source = GameDefine::INSTANCE_SRC_ROLE;
    Pending m_pending;
    Subscriptions m_updates;
    Guard m_ticks;
};

} // namespace qf
