/*
 * Shows one drawn gem as a button with its picture, name and level, and plays a glow in the colour
 * of its star. The actions are loaded once when the layout is attached; after that setGem chooses
 * the gem, and playEffect, playFadein and stopAllEffect run or end the animations. A click opens
 * the gem's information box.
 */
#include "game/shop/view/ButtonGemDraw.h"

#include "base/Translate.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "gui/actions/ActionAnimate.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Picture.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

// By star, from one. They scale a blue picture, which is why they reach beyond 0 to 1.
constexpr Vector4 m_EffectLightColor[GemConfig::kMaxStar] = {
    {2.37F, 2.37F, 2.37F, 1}, {1.24F, 2.34F, 0, 0.84F}, {1, 1, 1, 1}, {0.87F, -1, 1.19F, 1}, {1.75F, 1.05F, 0, 1},
};
constexpr Vector4 m_EffectLightColorBg[GemConfig::kMaxStar] = {
    {2, 2, 2, 1}, {0.32F, 1.1F, 0.19F, 0.84F}, {1, 1, 1, 1}, {1, 0.6F, 0.8F, 1}, {3.27F, 1.27F, 0.13F, 1},
};

/// The picture's own animation, kept from overwriting the star's colour.
ActionPtr loadUncolored(Picture* picture) {
    // An action of another type fails the cast and is returned as loaded.
    ActionPtr action = act::load(picture);
    if (auto* animation = dynamic_cast<ActionAnimate*>(action.get()))
        animation->setAnimateState(ActionAnimate::COLOR_OFF, true);
    return action;
}

} // namespace

bool ButtonGemDraw::postAttachedFromXml() {
    m_PicGem = bind<Picture>("m_PicGem");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_PanelGemBgEffect = bind("m_PanelGemBgEffect");
    m_PicGemEffect = m_PanelGemBgEffect->bind<Picture>("m_PicGemEffect");
    m_PicGemEffect1 = m_PanelGemBgEffect->bind<Picture>("m_PicGemEffect1");

    m_glow.addAction(loadUncolored(m_PicGemEffect));
    m_glow.addAction(loadUncolored(m_PicGemEffect1));
    m_glow.addAction(act::load(m_PanelGemBgEffect));
    m_fadeIn.addAction(act::load(this, "animation_fuwenchouka_baoshi01"));
    // Records the glow's windows before it has ever played, so that playEffect can start each run
    // from this state.
    m_PanelGemBgEffect->enumlateWindows(this,
                                        [this](const WindowEvent& event) { m_glowAtRest.addWindow(event.window); });
    m_PanelGemBgEffect->setVisible(false);
    registerEvent(ButtonEvent::BUTTON_CLICKED, this, &ButtonGemDraw::onClicked);
    return true;
}

// Gives null for a button that has no layout source, so the caller has to check.
std::unique_ptr<ButtonGemDraw> ButtonGemDraw::clone() const {
    return hasLayoutSource() ? cloneWindow(*this) : nullptr;
}

void ButtonGemDraw::setGem(int gemDefId) {
    // When the id cannot be resolved, the picture, texts and glow colours stay those of the gem
    // before.
    if (!m_gem.initWithGemDefId(gemDefId))
        return;
    m_PicGem->setBgStyle(m_gem.type->m_sClientRes);
    // The label reads markup, so the name is escaped to appear literally.
    m_LblName->setText(escapeMarkup(m_gem.type->m_sDisplayName));
    m_LblLevel->setVisible(!m_gem.type->m_bGemChip);
    m_LblLevel->setText(tr("GEM_DRAW_RESULT_LV:#0", m_gem.getLevel()));
    colorGlow();
}

void ButtonGemDraw::colorGlow() {
    // Stars count from 1 and the tables from 0: star 3 reads entry 2. A star outside the range
    // leaves the colours as they are.
    if (const int star = m_gem.getType().m_iStar; star >= 1 && star <= GemConfig::kMaxStar) {
        m_PicGemEffect->setColorScale(m_EffectLightColor[star - 1]);
        m_PicGemEffect1->setColorScale(m_EffectLightColorBg[star - 1]);
    }
}

void ButtonGemDraw::playEffect() {
    m_glowAtRest.restoreProps();
    m_PanelGemBgEffect->setVisible(true);
    ActionMgr::getInstance()->playFromStart(m_glow);
    // Coloured again after the restore and the restart, so that the star's colour is the last one
    // applied.
    colorGlow();
}

void ButtonGemDraw::playFadein() {
    ActionMgr::getInstance()->playFromStart(m_fadeIn);
}

void ButtonGemDraw::stopAllEffect() {
    m_PanelGemBgEffect->setVisible(false);
    ActionMgr::getInstance()->removeAction(&m_glow);
    ActionMgr::getInstance()->removeAction(&m_fadeIn);
}

void ButtonGemDraw::onClicked() {
    // Without a gem definition a click does nothing, even while clicks are enabled.
    if (clickEnabled && m_gem.def)
        MsgBoxGemInfo::open(m_gem, true);
}

} // namespace qf
