/*
 * Shows an artifact beside its next level, lets the player pick another, and raises it for pieces
 * and gold. m_artifactId is the only record of the choice: updateUi loads the artifact afresh and
 * rebuilds the whole view, so whatever changes the choice, the role's data or the check box ends
 * there. A press on upgrade passes a gold check and a confirm box before the request goes out. The
 * ARTIFACT_LEVEL_UP event then plays m_Particle1, and after it m_Particle2 with the card sprite,
 * whose end redraws the panel or empties it at the top level.
 */
#include "game/upgrade/view/ScreenArtifactUpgrade.h"

#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/GrowthShow.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

using DECK_USAGE = GameDefine::DECK_USAGE;

/// How far the hint stands into the caption's end.
constexpr float kTipOverlap = 38;
constexpr int kMaxPercent = 100;

// Gives a fresh copy at each call, so a caller sees the level as it is now. Empty when no artifact
// with this id can be loaded, as when none is chosen.
std::optional<CardData> loadArtifact(int64_t id) {
    CardData artifact;
    if (!artifact.initWithCardInsId(id, true, GameDefine::INSTANCE_SRC_ROLE, DECK_USAGE::Artifact))
        return std::nullopt;
    return artifact;
}

// Null at the top level: an artifact at level 4 asks for level 5 of its type, and without such a
// definition there is nothing to upgrade to.
const CardConfig::CARD_DEF_tag* nextLevelOf(const CardData& artifact) {
    return CardConfig::getInstance()->getCardDefFromTypeId(artifact.m_iTypeID, artifact.m_iLvl + 1,
                                                           DECK_USAGE::Artifact);
}

} // namespace

void PanelArtifactUpgrade::SkillLabels::show(int skillId) const {
    const auto* skill = SkillConfig::getInstance()->getSkillDef(skillId);
    // An unknown skill leaves the labels as they are; updateUi hides them beforehand, so they stay
    // hidden.
    if (!skill)
        return;
    level->setText(formatText("Lv.#0", skill->level));
    desc->setText(skill->desc);
    desc->setTip(skill->desc);
    level->setVisible(true);
    desc->setVisible(true);
}

void PanelArtifactUpgrade::SkillLabels::hide() const {
    level->setVisible(false);
    desc->setVisible(false);
}

bool PanelArtifactUpgrade::postAttachedFromXml() {
    // A press does nothing; the button is there for the tip that updateUi puts on it.
    m_BtnHelp = bindButton("m_Panel/m_BtnHelp", [] {});
    m_BtnUpgrade = bindButton<MoneyButton>("m_Panel/m_BtnUpgrade", &PanelArtifactUpgrade::onBtnUpgradeClicked);
    m_BtnUpgrade->setFunctionText(tr("ARTIFACT_UPGRADE_BTN"));
    m_ProgressBar = bind<ProgressBarH>("m_Panel/m_ProgressBar");
    m_LblProgress = m_ProgressBar->bind<RichLabel>("m_LblProgress");
    bindButton<ButtonAction>("m_PanelLeft/m_BtnSwitch", &PanelArtifactUpgrade::onBtnSwitchClicked);
    m_BtnCard = bindButton<ButtonCard>("m_PanelLeft/m_BtnCard", &PanelArtifactUpgrade::onBtnSwitchClicked);
    m_BtnSelectMain = bind<ToggleButton>("m_PanelLeft/m_BtnSelectMain");
    m_BtnSelectMain->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelArtifactUpgrade::onBtnSwitchClicked);
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_PicCombat = bind("m_PanelRight/m_PicCombat");
    m_LblPower = m_PicCombat->bind<RichLabel>("m_LblPower");
    m_currentSkill = {bind<RichLabel>("m_PanelRight/m_PanelCurrSkill/m_LblLevel"),
                      bind<RichLabel>("m_PanelRight/m_PanelCurrSkill/m_LblDesc")};
    m_nextSkill = {bind<RichLabel>("m_PanelRight/m_PanelNewSkill/m_LblLevel"),
                   bind<RichLabel>("m_PanelRight/m_PanelNewSkill/m_LblDesc")};
    m_Panel2 = bind("m_Panel2");
    m_Particle1 = m_Panel2->bind<Particle>("m_Particle1");
    m_Particle2 = m_Panel2->bind<Particle>("m_Particle2");
    m_SpriteCard = m_Panel2->bind<Sprite>("m_SpriteCard");
    m_BtnCheckBox = bind<ToggleButton>("m_BtnCheckBox");
    // The check box decides whether the artifact score counts towards the pieces, so each change
    // recomputes the progress.
    m_BtnCheckBox->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelArtifactUpgrade::updateUi);
    m_Panel2->setVisible(false);

    // The hint stands at the end of the caption's text.
    IWindow* tip = bind("m_BtnTip");
    auto* caption = m_BtnCheckBox->bind<RichLabel>("m_RichLabel");
    // The text may be shorter than its label, so the smaller width marks its end. With the caption
    // at screen x 100, a width of 200 and text 150 wide, captionX is 100 + 150 - 38 = 212.
    const float captionX =
        caption->toScreen({}).x + std::min(caption->getWidth(), caption->getTextSize().x) - kTipOverlap;
    const Vector3 position = tip->getPosition();
    // The gap is measured on screen and added to the local position. A hint at local x 20 and
    // screen x 180 moves by 212 - 180 = 32, to local x 52.
    tip->setPosition(position.x + captionX - tip->toScreen({}).x, position.y, caption->getPosition().z);
    return true;
}

void PanelArtifactUpgrade::setupUi(int64_t artifact) {
    m_artifactId = artifact;
    updateUi();
}

// Lists the map places of an artifact, or its other drop sources when it has no list of places. A
// list that exists but is empty does not fall through to the drop sources; it gives the text for
// nothing found.
std::string PanelArtifactUpgrade::dropSourceTip(int typeId) const {
    const CardConfig& cards = *CardConfig::getInstance();
    std::vector<std::string> texts;
    if (const auto* places = cards.getCardFrom(typeId, DECK_USAGE::Artifact)) {
        for (const auto& place : *places)
            texts.push_back(tr("CARD_FROM_DESC_#0_#1", place.map, place.area));
    } else {
        for (const auto& source : cards.getDropSource(typeId, DECK_USAGE::Artifact))
            texts.push_back(source.name);
    }
    if (texts.empty())
        return tr("MSGBOX_CARD_VIEW_DROP_NOT_FOUND");
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ",") + text;
    return tr("MSGBOX_ARTIFACT_VIEW_DROP_LOC_#0", joined);
}

// Sets the view for no artifact first and then adds what applies, so each early return leaves a
// complete view: only the picker toggle without an artifact, the card and its current skill at the
// top level, and the price and progress when a next level exists.
void PanelArtifactUpgrade::updateUi() {
    m_BtnSelectMain->setChecked(true);
    m_BtnSelectMain->setVisible(true);
    m_BtnCard->setVisible(false);
    m_ProgressBar->setProgress(0, 0, kMaxPercent);
    m_LblProgress->setText("");
    m_BtnUpgrade->setVisible(false);
    m_PicCombat->setVisible(false);
    m_BtnHelp->setTip("");
    m_currentSkill.hide();
    m_nextSkill.hide();

    const auto artifact = loadArtifact(m_artifactId);
    if (!artifact)
        return;
    m_BtnHelp->setTip(dropSourceTip(artifact->m_iTypeID));
    m_BtnSelectMain->setVisible(false);
    m_BtnCard->setVisible(true);
    m_BtnCard->setCardData(*artifact, growth::kCardSize, growth::kCardDisplay);
    m_currentSkill.show(artifact->getSkillId(0));

    const auto* next = nextLevelOf(*artifact);
    if (!next)
        return;
    CardData upgraded;
    // Built from the next level's definition, not from an owned card, so that its skill and power
    // can be compared with the present ones.
    upgraded.initWithCardDefId(next->id, true, nullptr, DECK_USAGE::Artifact);
    m_nextSkill.show(upgraded.getSkillId(0));

    const int need = artifact->m_iPieceToNextLvl;
    int64_t held = HandlerCommon::getInstance()->hooks.countArtifactPieces(artifact->m_iTypeID);
    // Each point of artifact score stands in for one piece. With 50 needed, 30 pieces and 40
    // points, the bar reads 30/50 unchecked and 50/50 checked.
    if (m_BtnCheckBox->isChecked())
        held += HandlerRole::getInstance()->getBalance(money_type::ArtifactScore);
    // Capped at the need while still in 64 bits, so a large balance cannot overflow the int. The
    // cap also means that shown reaches need exactly when enough is held.
    const int shown = static_cast<int>(std::min<int64_t>(need, held));
    m_ProgressBar->setProgress(shown, 0, need);
    m_LblProgress->setText(formatText("#0/#1", shown, need));
    m_BtnUpgrade->setNum(artifact->m_iCoinToNextLvl, EShopMoney::Gold, {.forceVisible = true});
    m_BtnUpgrade->setVisible(true);
    m_BtnUpgrade->setEnabled(shown >= need);

    const int gain = upgraded.calcPower() - artifact->calcPower();
    // The power mark shows only for a real gain; at 0 or less it stays hidden, so its plus sign
    // never stands before a negative number.
    m_PicCombat->setVisible(gain > 0);
    m_LblPower->setText(formatText("+#0", gain));
}

void PanelArtifactUpgrade::onBtnUpgradeClicked() {
    const auto artifact = loadArtifact(m_artifactId);
    if (!artifact)
        return;
    // Only gold is checked here, since updateUi disables the button while pieces are short.
    if (HandlerRole::getInstance()->getGold() < artifact->m_iCoinToNextLvl)
        return notice("MONEY_NOT_ENOUGH_COIN");
    confirm(tr("PANEL_ARTIFACT_UPGRACT_C_CONFIRM"), {this, &PanelArtifactUpgrade::onMsgBoxUpgradeConfirm});
}

// Looks the artifact up again, because the data may have changed while the box was open. If the
// artifact, its level 1 definition or its pieces cannot be found, no request is sent.
void PanelArtifactUpgrade::onMsgBoxUpgradeConfirm() {
    HandlerCardsInfo& cards = *HandlerCardsInfo::getInstance();
    const CardData* artifact = cards.getArtifactByInstId(m_artifactId);
    const auto* firstLevel =
        artifact ? CardConfig::getInstance()->getCardDefFromTypeId(artifact->m_iTypeID, 1, DECK_USAGE::Artifact)
                 : nullptr;
    const auto pieces =
        firstLevel ? HandlerCommon::getInstance()->hooks.findPieces(ERewardItemType::ArtifactPiece, firstLevel->id)
                   : std::nullopt;
    if (pieces)
        cards.requestArtifactUpgrade(m_artifactId, pieces->defId, m_BtnCheckBox->isChecked());
}

void PanelArtifactUpgrade::onSelectUpgradeCard(const PanelCardSelectEvent& event) {
    // An empty choice keeps the present artifact. The redraw still runs, as it also puts the
    // picker toggle back to checked.
    if (!event.ids.empty())
        m_artifactId = event.ids.front();
    updateUi();
}

void PanelArtifactUpgrade::onBtnSwitchClicked() {
    const bool hasArtifact = m_artifactId != kNoArtifact;
    // Tells onPostEnterScreen that the next entry is a return from the picker, so that the check
    // box keeps its state.
    m_isPicking = true;
    PanelCardSelect::getInstance()->show(
        {.type = PanelCardSelect::SHOW_TYPE_ARTIFACT,
         .ids = HandlerCardsInfo::getInstance()->getEnableUpgradeArtifact(),
         .checked = hasArtifact ? std::set<int64_t>{m_artifactId} : std::set<int64_t>{},
         .mainId = m_artifactId,
         .title = tr("ARTIFACT_UPGRADE_SELECT_C_TITLE"),
         .showCoin = true,
         .onSelect = {this, &PanelArtifactUpgrade::onSelectUpgradeCard}});
}

void PanelArtifactUpgrade::onPostEnterScreen() {
    // Cleared first, so that entering again cannot leave a handler registered twice.
    m_roleEvents.clear();
    HandlerRole& role = *HandlerRole::getInstance();
    m_roleEvents.listen(role, {HandlerRoleEvent::CARDS_INFO_UPDATE, HandlerRoleEvent::ROLE_INFO_UPDATE},
                        &PanelArtifactUpgrade::onRoleUpdate);
    m_roleEvents.listen(role, HandlerRoleEvent::ARTIFACT_LEVEL_UP, &PanelArtifactUpgrade::onArtifactLevelUp);
    // A fresh visit starts without spending artifact score. This has to precede updateUi, which
    // reads the box.
    if (!m_isPicking)
        m_BtnCheckBox->setChecked(false);
    updateUi();
    m_isPicking = false;
}

/// The effect is left where it stands, to go on at the return.
void PanelArtifactUpgrade::onPostExitScreen() {
    // Updates of the role go unheard while the screen is away; the updateUi on entry catches up
    // with them.
    m_roleEvents.clear();
}

void PanelArtifactUpgrade::onRoleUpdate() {
    updateUi();
}

void PanelArtifactUpgrade::dropEffectListeners() {
    for (Particle* particle : {m_Particle1, m_Particle2})
        particle->unregisterEvent(this);
    m_SpriteCard->unregisterEvent(this);
}

void PanelArtifactUpgrade::onArtifactLevelUp() {
    m_Panel2->setVisible(true);
    m_Particle2->setVisible(false);
    m_SpriteCard->setVisible(false);
    // A flash still playing from the level-up before ends this effect with it.
    for (Particle* particle : {m_Particle1, m_Particle2})
        particle->unregisterEvent(this);
    m_Particle1->setVisible(true);
    // Registered before the start, so that even an immediate stop is heard.
    m_Particle1->registerEvent(ParticleEvent::STOP, this, &PanelArtifactUpgrade::onParticleStop);
    m_Particle1->start();
}

void PanelArtifactUpgrade::onParticleStop(const IEvent& event) {
    for (IWindow* effect :
         {static_cast<IWindow*>(m_Particle1), static_cast<IWindow*>(m_Particle2), static_cast<IWindow*>(m_SpriteCard)})
        effect->setVisible(false);
    // Must come before the sprite's registration below, which it would otherwise remove again.
    dropEffectListeners();
    // Only the end of the first particle leads on to the second stage.
    if (event.getSender<Particle>() != m_Particle1)
        return;
    m_Particle2->setVisible(true);
    m_Particle2->start();
    m_SpriteCard->setVisible(true);
    m_SpriteCard->registerEvent(SpriteEvent::STOP, this, &PanelArtifactUpgrade::onSpriteStop);
    // The sprite alone times the second stage: its stop hides m_Particle2 too, whether or not that
    // has finished.
    m_SpriteCard->start(1);
}

void PanelArtifactUpgrade::onSpriteStop() {
    for (IWindow* effect :
         {static_cast<IWindow*>(m_Particle1), static_cast<IWindow*>(m_Particle2), static_cast<IWindow*>(m_SpriteCard)})
        effect->setVisible(false);
    dropEffectListeners();
    const auto artifact = loadArtifact(m_artifactId);
    // With a level still to come the panel stays on this artifact, now showing its new level and
    // the next costs.
    if (artifact && nextLevelOf(*artifact))
        return updateUi();
    noticeText(trMarkup("PANEL_ARTIFACT_UPGRADE_C_MAX_LEVEL"), {.slideIn = false});
    // At the top level the choice is dropped, which brings back the empty view with the picker
    // toggle.
    setupUi(kNoArtifact);
}

} // namespace qf
