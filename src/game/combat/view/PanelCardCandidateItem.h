#pragma once

#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHead;
class CardData;
class Picture;
class Sprite;

/// The glow of a card that is ready, and the mark of one that has been chosen.
class PanelActiveEffect : public Panel {
public:
    QF_RTTI(PanelActiveEffect, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelActiveEffect);

    bool postAttachedFromXml() override;
    void start();
    void stop();
    void showPicUnload(bool show);

private:
    Sprite* m_Sprite = nullptr;
    Picture* m_PicUnload = nullptr;
};

/// A card in a hand. Turned half about y, it shows its back.
class PanelCardCandidateItem : public Panel {
public:
    QF_RTTI(PanelCardCandidateItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelCardCandidateItem);

    bool postAttachedFromXml() override;

    /// Also clears its marks.
    void setCard(const CardData& card);
    const CardData& getCard() const;
    ButtonCardHead& getButton() const { return *m_BtnCard; }

    void showActiveEffect(bool show);
    /// Grays it and hides its figures, or undoes that.
    void showChosen(bool isChosen);

protected:
    void preRender(const RenderData& data) override;

private:
    ButtonCardHead* m_BtnCard = nullptr;
    PanelActiveEffect* m_PanelActive = nullptr;
    IWindow* m_PicBack = nullptr;
};

} // namespace qf
