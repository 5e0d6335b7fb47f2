#pragma once

#include "game/gem/model/Gem.h"
#include "gui/actions/CompositeActions.h"
#include "gui/controls/Button.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class Picture;

/// One gem among the results of a draw, in a glow of its star's colour.
class ButtonGemDraw : public Button {
public:
    QF_RTTI(ButtonGemDraw, Button);

    bool postAttachedFromXml() override;
    /// A new button from the same layout, without a gem; null if this one came from none.
    std::unique_ptr<ButtonGemDraw> clone() const;

    /// An unknown definition leaves the face as it is.
    void setGem(int gemDefId);
    void playEffect();
    void playFadein();
    void stopAllEffect();

    /// The draw panel sets this once the result is revealed.
    bool clickEnabled = false;

private:
    void colorGlow();
    void onClicked();

    Gem m_gem;
    ActionCombine m_glow{this};
    ActionCombine m_fadeIn{this};
    WindowPropCache m_glowAtRest;

    Picture* m_PicGem = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    IWindow* m_PanelGemBgEffect = nullptr;
    Picture* m_PicGemEffect = nullptr;
    Picture* m_PicGemEffect1 = nullptr;
};

} // namespace qf
