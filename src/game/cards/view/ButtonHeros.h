#pragma once

// The kinds of hero button that layouts name.

#include "game/cards/view/IButtonHero.h"

namespace qf {

/// The whole hero.
class ButtonHero : public IButtonHero {
public:
    QF_RTTI(ButtonHero, IButtonHero);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonHero);
};

/// The head of decks and lists.
class ButtonHeroHead : public IButtonHero {
public:
    QF_RTTI(ButtonHeroHead, IButtonHero);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonHeroHead);

    bool postAttachedFromXml() override;
    /// The stars and the hit points.
    void visibleData(bool visible);

protected:
    void updateAvatar() override { showAvatar(CARD_SIZE::Small); }
};

/// A hero as pieces to collect.
class ButtonHeroHeadPiece : public ButtonHeroHead {
public:
    QF_RTTI(ButtonHeroHeadPiece, ButtonHeroHead);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonHeroHeadPiece);

    bool postAttachedFromXml() override;
    /// Follows the name, unless it is 0.
    void setPieceNum(int count);

protected:
    void updateName() override;

private:
    int m_pieceCount = 0;
};

class ButtonHeroHeadPieceEx : public ButtonHeroHeadPiece {
public:
    QF_RTTI(ButtonHeroHeadPieceEx, ButtonHeroHeadPiece);
};

/// The tall portrait that is shown while a battle loads.
class ButtonHeroLoadingHead : public ButtonHeroHeadPiece {
public:
    QF_RTTI(ButtonHeroLoadingHead, ButtonHeroHeadPiece);

protected:
    void updateAvatar() override { showAvatar(CARD_SIZE::Loading); }
};

/// The library's head, which hides a hero whom the player has never seen.
class ButtonHeroHeadEx : public ButtonHeroHead {
public:
    QF_RTTI(ButtonHeroHeadEx, ButtonHeroHead);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonHeroHeadEx);

    bool postAttachedFromXml() override;
    void updateUi() override;
    /// Until the next hero is set.
    void setUnknownHead();

private:
    void updateState();
};

/// A head in the gem views: gray for a type that the player does not own.
class ButtonHeroHeadGemEquipedInfo : public ButtonHeroHeadEx {
public:
    QF_RTTI(ButtonHeroHeadGemEquipedInfo, ButtonHeroHeadEx);

    void updateUi() override;
};

} // namespace qf
