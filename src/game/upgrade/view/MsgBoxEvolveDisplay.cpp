/*
 * Shows a growth result in one box with two halves: an evolved card, or a skill gained by
 * inheritance or upgrade. setupUi() only stores the request, queue() puts a copy of it in line,
 * and doShowEvolveDisplay() fills the matching half when the turn comes. getInheritAction() and
 * getEvolveAction() build the animations separately, over windows that resetPanel() has hidden or
 * made transparent. An evolution takes its card and skill from HandlerCardEvolve, which also
 * raises the event when the box closes.
 */
#include "game/upgrade/view/MsgBoxEvolveDisplay.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/SkillItem.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/view/GrowthShow.h"
#include "game/upgrade/view/PanelPlayShineAct.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/PictureMask.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr float kSkillBackdropAlpha = 0.6f;

} // namespace

bool MsgBoxEvolveDisplay::postAttachedFromXml() {
    m_PanelEvolveResult = bind("m_PanelEvolveResult");
    m_BtnCardEvolved = bindButton<ButtonCard>("m_PanelEvolveResult/m_PanelActDisplay/m_BtnCardEvolved",
                                              &MsgBoxEvolveDisplay::onBtnCardView);
    m_PanelNewSkillEvolve = bind<SkillItemBase>("m_PanelEvolveResult/m_PanelNewSkillEvolve");
    IWindow* skillCell = m_PanelNewSkillEvolve;
    m_PicIcon = skillCell->bind<Picture>("m_PicIcon");
    m_pic = skillCell->bind<Picture>("m_pic");
    m_PictureMaskSkill = skillCell->bind<PictureMask>("m_PictureMaskSkill");
    // Four windows of different types, kept as IWindow so that they can be hidden, restored and
    // revealed as one group.
    m_evolveTexts = {skillCell->bind<Picture>("m_picBg"), skillCell->bind<RichLabel>("m_LblName"),
                     bind<RichLabel>("m_PanelEvolveResult/m_LblEvolveSuccessTip"),
                     bind<RichLabel>("m_PanelEvolveResult/m_LblTitleFourthSkill")};
    m_PicInfoBg = bind("m_PanelEvolveResult/m_PicInfoBg");
    m_SpriteBoom = bind<Sprite>("m_PanelEvolveResult/m_SpriteBoom");
    m_PanelInheritResult = bind("m_PanelInheritResult");
    m_PanelBlackMask = bind("m_PanelBlackMask");
    m_PanelSuccess = bind<PanelPlayShineAct>("m_PanelInheritResult/m_PanelSuccess");
    m_PicBg = bind("m_PanelInheritResult/m_PicBg");
    m_PanelNewSkill = bind("m_PanelInheritResult/m_PanelNewSkill");
    m_PanelNewSkillInherit = m_PanelNewSkill->bind<SkillItemBase>("m_PanelNewSkillInherit");
    m_LblNewSkillTitle = m_PanelNewSkill->bind<RichLabel>("m_LblNewSkillTitle");
    m_LblSuccessTip = m_PanelSuccess->bind<RichLabel>("m_LblSuccessTip");
    m_LblTip = bind<RichLabel>("m_LblTip");

    m_SpriteBoom->stop();
    // These windows run their layouts' actions in the reveal; m_props keeps their properties so
    // that resetPanel() can undo that.
    m_props.addWindow(m_PicIcon);
    m_props.addWindow(m_pic);
    for (IWindow* text : m_evolveTexts)
        m_props.addWindow(text);
    m_PanelBlackMask->setColorScale({1, 1, 1, ALPHA_BLACK_MASK_INHERIT});
    // The shine lies over the skill, yet a tap on it closes the box as anywhere else.
    m_PanelSuccess->setWindowState(WINDOW_STATE_NO_TOUCH, true);
    m_evolveAct.initialize(m_PanelEvolveResult);
    resetPanel();
    return true;
}

void MsgBoxEvolveDisplay::setupUi(TYPE_DISPLAY type, int skillId) {
    m_type = type;
    m_skillId = skillId;
}

void MsgBoxEvolveDisplay::queue() {
    // The captures copy the type and skill now, so a later setupUi() does not change a turn that
    // is already waiting.
    showQueued(
        BoxType::EvolveDisplay, [this, type = m_type, skillId = m_skillId] { doShowEvolveDisplay(type, skillId); },
        MODAL_PLAIN);
}

void MsgBoxEvolveDisplay::doShowEvolveDisplay(TYPE_DISPLAY type, int skillId) {
    m_PanelEvolveResult->setVisible(false);
    m_PanelInheritResult->setVisible(false);
    resetPanel();
    if (type != TYPE_DISPLAY::Evolve) {
        // The skill is still transparent at this point, because resetPanel() set its panel's alpha
        // to 0; getInheritAction() fades it in.
        m_PanelNewSkillInherit->setSKillId(skillId);
        m_PanelInheritResult->setVisible(true);
        if (type == TYPE_DISPLAY::Inherit) {
            m_LblNewSkillTitle->setText(tr("INHERIT_NEW_SKILL"));
            m_LblSuccessTip->setText(tr("INHERIT_SUCCESS_TIP"));
        } else if (type == TYPE_DISPLAY::SkillUpgrade) {
            m_LblNewSkillTitle->setText(tr("SKILL_UPGRADE_SUCCESS_TITLE"));
            m_LblSuccessTip->setText(tr("SKILL_UPGRADE_SUCCESS_TIP"));
        }
        return;
    }
    // Read when the turn comes, not when it was queued; the skillId argument plays no part in an
    // evolution.
    const HandlerCardEvolve& evolution = *HandlerCardEvolve::getInstance();
    CardData card;
    if (card.initWithCardInsId(evolution.m_evolvedCardInsId)) {
        // As it was before, for the animation to turn it.
        card.m_iEvolveSkill = CardData::kNoSkill;
        m_BtnCardEvolved->setCardData(card, growth::kCardSize, growth::kCardDisplay);
    }
    m_evolveAct.setCardInsId(evolution.m_evolvedCardInsId);
    m_PanelNewSkillEvolve->setSKillId(evolution.m_evolvedSkillId);
    resetEvolvePanel();
}

void MsgBoxEvolveDisplay::resetPanel() {
    // The casts give the list a single element type, which a braced list in a range-based for
    // needs.
    for (IWindow* window : {m_PanelBlackMask, m_PicBg, m_PanelNewSkill, static_cast<IWindow*>(m_LblTip)})
        window->setAlpha(0);
    m_PanelSuccess->stop();
    m_PanelSuccess->setVisible(false);
    for (IWindow* window : {m_PicInfoBg, static_cast<IWindow*>(m_PicIcon), static_cast<IWindow*>(m_pic),
                            static_cast<IWindow*>(m_PictureMaskSkill)})
        window->setVisible(false);
    growth::hideAll(m_evolveTexts);
    m_props.restoreProps();
    m_SpriteBoom->stop();
    m_SpriteBoom->setVisible(false);
}

// Runs when an evolution is shown and again as the first step of getEvolveAction(), so the
// animation starts from the same state.
void MsgBoxEvolveDisplay::resetEvolvePanel() {
    m_PanelEvolveResult->setVisible(true);
    m_evolveAct.reset();
    m_PanelBlackMask->setColorScale({1, 1, 1, ALPHA_BLACK_MASK_EVOLVE});
    m_PicIcon->setVisible(false);
}

// The first step queues the box, and the rest run together. Each fade starts from 0, the alpha
// that resetPanel() leaves: in 0.6 seconds the mask goes to 0.75, the backdrop to 0.6, and the
// skill and the tip to 1.
ActionPtr MsgBoxEvolveDisplay::getInheritAction() {
    return act::sequence(act::call(this, &MsgBoxEvolveDisplay::queue),
                         act::combine(act::alphaTo(m_PanelBlackMask, 0, ALPHA_BLACK_MASK_INHERIT, kFadeSeconds),
                                      act::alphaTo(m_PicBg, 0, kSkillBackdropAlpha, kFadeSeconds),
                                      act::alphaTo(m_PanelNewSkill, 0, 1, kFadeSeconds),
                                      act::alphaTo(m_LblTip, 0, 1, kFadeSeconds), act::show(m_PanelSuccess),
                                      m_PanelSuccess->getAction()));
}

// Unlike getInheritAction(), this does not queue the box. The reveal of the skill is built here
// and handed to m_evolveAct along with hideMaterials.
ActionPtr MsgBoxEvolveDisplay::getEvolveAction(int materialCount, GameDefine::RACE_TYPE race, ActionPtr hideMaterials) {
    return act::sequence(
        act::call(this, &MsgBoxEvolveDisplay::resetEvolvePanel),
        m_evolveAct.getEvolveAction(materialCount, race, std::move(hideMaterials), getSkillRevealAction()));
}

ActionPtr MsgBoxEvolveDisplay::getSkillRevealAction() {
    auto texts = act::combine();
    for (IWindow* text : m_evolveTexts) {
        texts->addAction(act::show(text));
        texts->addAction(act::load(text));
    }
    // Three stages: the backdrop, blast and icon together, then the four texts, then the mask.
    // Each load is paired with a show because resetPanel() hid these windows.
    return act::sequence(act::combine(act::show(m_PicInfoBg), act::play(m_SpriteBoom, 1), act::show(m_PicIcon),
                                      act::load(m_PicIcon), act::show(m_pic), act::load(m_pic)),
                         std::move(texts), act::show(m_PictureMaskSkill), act::load(m_PictureMaskSkill));
}

void MsgBoxEvolveDisplay::onBtnCardView() {
    MsgBoxCardView::open(m_BtnCardEvolved->getCardData(),
                         {.mode = CardViewMode::Navigate, .flags = growth::kCardDisplay});
}

// A tap with no handler closes the box too. A tap on the card, or on a window inside it, is left
// to onBtnCardView().
void MsgBoxEvolveDisplay::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    if (isShowing() && !(handler && m_BtnCardEvolved->contains(handler)))
        closeModal();
}

// Stops the same animations as onClose(), but raises no event.
void MsgBoxEvolveDisplay::onGameReset() {
    m_PanelSuccess->stop();
    m_evolveAct.reset();
}

void MsgBoxEvolveDisplay::onClose() {
    m_PanelSuccess->stop();
    m_evolveAct.reset();
    // Raised last, so listeners hear of the end only after both animations have been stopped.
    HandlerCardEvolve::getInstance()->dispatchEvent(HandlerCardEvolveEvent::EVENT_DISPLAY_END);
}

} // namespace qf
