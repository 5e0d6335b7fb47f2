#pragma once

#include "game/common/view/FastListBase.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonHeroHead;
class Picture;
class RichLabel;
struct PanelHeroViewEvent;

/// One of the player's heroes that may be split: its pieces, its lock, a button that asks to split it and a portrait
/// that opens the hero view.
class PanelHero2PieceItem final : public Panel {
public:
    QF_RTTI(PanelHero2PieceItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelHero2PieceItem);

    bool postAttachedFromXml() override;
    /// An id without a hero shows nothing and offers nothing.
    void setupUi(int32_t heroInstId);

private:
    void splitHero();
    void showHeroInfo();
    void onHeroStateChange(const PanelHeroViewEvent& event);

    int32_t m_heroInstId = 0;
    RichLabel* m_LbName = nullptr;
    RichLabel* m_LbNum = nullptr;
    Button* m_BtnSplit = nullptr;
    ButtonHeroHead* m_BtnHero = nullptr;
    Picture* m_PicLock = nullptr;
};

/// The heroes of the piece screen's split page, by instance id; the sample item is a PanelHero2PieceItem.
class HeroSplitFastList final : public FastListBase {
public:
    QF_RTTI(HeroSplitFastList, FastListBase);

protected:
    bool showEntry(int64_t id, IWindow& item) override;
};

} // namespace qf
