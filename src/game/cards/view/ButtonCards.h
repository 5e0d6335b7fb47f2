#pragma once

// The kinds of card button that layouts name.

#include "game/cards/view/IButtonCard.h"

namespace qf {

/// The whole card.
class ButtonCard : public IButtonCard {
public:
    QF_RTTI(ButtonCard, IButtonCard);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonCard);

    std::unique_ptr<IButtonCard> clone() const override;
};

class ButtonCardLS : public IButtonCard {
public:
    QF_RTTI(ButtonCardLS, IButtonCard);
};

/// The head of decks, lists and battles.
class ButtonCardHead : public IButtonCard {
public:
    QF_RTTI(ButtonCardHead, IButtonCard);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonCardHead);

    bool postAttachedFromXml() override;
    /// The size is always Small.
    void setCardData(const CardData& card, CARD_SIZE size = CARD_SIZE::Small,
                     uint32_t flags = CardDisplay::Usual) override;
    /// Shows a hero's face and stars in place of the card's.
    void setHeroData(int heroTypeId, CARD_SIZE size, int stars);
    void visibleData(bool visible) { showFigures(visible); }
};

class ButtonCardHeadMaterial : public ButtonCardHead {
public:
    QF_RTTI(ButtonCardHeadMaterial, ButtonCardHead);

protected:
    void updateLevel() override;
};

/// A card as pieces to collect.
class ButtonCardHeadPiece : public IButtonCard {
public:
    QF_RTTI(ButtonCardHeadPiece, IButtonCard);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonCardHeadPiece);

    bool postAttachedFromXml() override;
    /// Follows the name, unless it is 0.
    void setPieceNum(int count);
    void visibleData(bool visible) { showFigures(visible); }

protected:
    void updateName() override;
    void updateAvatar() override;
    void updateEvolve() override {}

private:
    int m_pieceCount = 0;
};

class ButtonCardHeadPieceEx : public ButtonCardHeadPiece {
public:
    QF_RTTI(ButtonCardHeadPieceEx, ButtonCardHeadPiece);
};

/// A frame that drives the controls of the head inside it, and has a picture for when that is hidden.
class ButtonCardHeadInfo : public IButtonCard {
public:
    QF_RTTI(ButtonCardHeadInfo, IButtonCard);

    bool postAttachedFromXml() override;
    /// The size is always Small.
    void setCardData(const CardData& card, CARD_SIZE size = CARD_SIZE::Small,
                     uint32_t flags = CardDisplay::Usual) override;
    void visibleData(bool visible);
    void updateLevel(int level) { showNumber(m_LblLevel, level); }

protected:
    using IButtonCard::updateLevel;

private:
    ButtonCardHead* m_BtnCardHead = nullptr;
    Picture* m_Picture2 = nullptr;
};

/// A head among the targets of a plunder, whose figures may be given one by one.
class ButtonCardHeadRobInfo : public IButtonCard {
public:
    QF_RTTI(ButtonCardHeadRobInfo, IButtonCard);

    bool postAttachedFromXml() override;
    /// Leaves only the empty frame.
    void displayBackground(bool isEmpty) { show(m_BtnCardHead, !isEmpty); }
    void updateLevel(int level);
    void updateCost(int cost) { showNumber(m_LblCost, cost); }
    void updateCd(int coolDown);
    void updateStar(int count) { showStars(count); }

protected:
    using IButtonCard::updateLevel;
    void updateAvatar() override;

private:
    ButtonCardHead* m_BtnCardHead = nullptr;
};

/// The library's head, which hides a card that the player has never seen.
class ButtonCardHeadEx : public IButtonCard {
public:
    QF_RTTI(ButtonCardHeadEx, IButtonCard);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonCardHeadEx);

    bool postAttachedFromXml() override;
    /// The size is always Small.
    void setCardData(const CardData& card, CARD_SIZE size = CARD_SIZE::Small,
                     uint32_t flags = CardDisplay::Usual) override;
    void updateUi() override;
    /// Until the next card is set.
    void setUnknownHead();
    void visibleData(bool visible) { showStars(visible ? kMaxStars : 0); }

protected:
    void updateAvatar() override;

private:
    void updateState();
};

/// A head in the gem views: gray for a type that the player does not own.
class ButtonCardHeadGemEquipedInfo : public ButtonCardHeadEx {
public:
    QF_RTTI(ButtonCardHeadGemEquipedInfo, ButtonCardHeadEx);

    void updateUi() override;
};

} // namespace qf
