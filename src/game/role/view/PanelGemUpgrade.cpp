/*
 * Lets the player choose a gem and the gems to feed into it, previews the level and price that
 * result, and plays the effects of a level-up. The choice lives in m_upgradeGemId and the children
 * of m_ListMaterial: a new gem runs onGemUpgradeChg and then onMaterialChg, a change of materials
 * only the latter. The upgrade button checks the choice and sends it, and GEM_LEVEL_UP starts the
 * effects. From then on m_effectPlaying blocks the page's buttons until both sprites have stopped
 * and onUpgradeEnd shows the new state.
 */
#include "game/role/view/PanelGemUpgrade.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/common/model/Currency.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/UiAdaptUtil.h"
#include "game/gem/model/GemLevelling.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/GemFastList.h"
#include "game/gem/view/PanelGemMaterialSelect.h"
#include "game/gem/view/PanelGemSelect.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/UiSystem.h"
#include "gui/text/TextStyle.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int kFullBar = 100;
constexpr std::string_view kUpgradeStyle = "btn_gold";
constexpr float kSecondsToTheBurst = 1;
constexpr uint32_t kDrawsAfterItsChildren = 0x10000;
constexpr Vector4 kOpaqueWhite{1, 1, 1, 1};
constexpr char kUpgradeSound[] = "sound/effect/upgrade.mp3";
constexpr char kMaterialParticle[] = "m_Particle3";

HandlerGem& gems() {
    return *HandlerGem::getInstance();
}

std::string_view stepColor(bool isCurrent) {
    return isCurrent ? "cs_yellowTxt" : "cs_gray";
}

} // namespace

bool PanelGemUpgrade::postAttachedFromXml() {
    bindButton("m_BtnBack", &PanelGemUpgrade::onBtnBackClick);
    m_BtnGem = bind<ButtonGem>("m_BtnGem");
    IWindow* page = bind("m_Panel2");
    m_PanelGemAtt = page->bind("m_PanelGemAtt");
    m_PreViewBarHExp = m_PanelGemAtt->bind<ProgressBarH>("m_PreViewBarHExp");
    m_LblPercent = m_PanelGemAtt->bind<RichLabel>("m_LblPercent");
    m_BtnUpgrade = page->bindButton<MoneyButton>("m_BtnUpgrade", [this] { onBtnUpgradeClick(); });
    m_BtnUpgrade->setFunctionText(tr("GEM_UPGRADE_BUTTON"));
    m_BtnUpgrade->setBgStyle(kUpgradeStyle);
    m_LblCurrLvl = bind<RichLabel>("m_LblCurrLvl");
    m_BtnSelectMaterial = bind<ToggleButton>("m_BtnSelectMaterial");
    m_BtnSelectGem = bind<ToggleButton>("m_BtnSelectGem");
    m_PanelDesc = page->bind("m_PanelDesc");
    m_PicArrow = m_PanelDesc->bind("m_Panel/m_PicArrow");
    m_RLDescBefore = m_PanelDesc->bind<RichLabel>("m_RLDescBefore");
    m_RLDescAfter = m_PanelDesc->bind<RichLabel>("m_RLDescAfter");
    m_PanelStar = page->bind("m_PanelStar");
    m_PanelStar->bindEach(m_stars, "m_PicStar#0", 1);
    m_PanelMat = page->bind("m_PanelMat");
    m_ListMaterial = m_PanelMat->bind<GemFastList>("m_ListMaterial");
    m_PanelMat->bindButton("m_BtnAddMaterial", [this] { onBtnSelectMaterialClick(); });
    m_Particle1 = bind<Particle>("m_Particle1");
    m_Particle2 = bind<Particle>("m_Particle2");
    m_Sprite = bind<Sprite>("m_Sprite");
    m_Sprite1 = bind<Sprite>("m_Sprite1");
    m_PanelGemName = bind("m_PanelGemName");
    m_RLGemName = m_PanelGemName->bind<RichLabel>("m_RLGemName");

    m_BtnSelectMaterial->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelGemUpgrade::onBtnSelectMaterialClick);
    m_BtnSelectGem->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelGemUpgrade::onBtnSelectGemClick);
    m_ListMaterial->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelGemUpgrade::onGemItemClicked);
    m_Sprite->registerEvent(SpriteEvent::STOP, this, &PanelGemUpgrade::onSpriteStop);
    m_Sprite1->registerEvent(SpriteEvent::STOP, this, &PanelGemUpgrade::onSprite1Stop);
    m_life.listen(gems(), HandlerGemEvent::GEM_LEVEL_UP, &PanelGemUpgrade::onGemLevelUp);
    m_ListMaterial->unRegisterBtnEvent();
    m_Sprite->setVisible(false);
    m_Sprite1->setVisible(false);
    return true;
}

const std::vector<int64_t>& PanelGemUpgrade::getMaterials() const {
    return m_ListMaterial->getChildList();
}

// The effects are stopped while the list still has its items, because onResetEffectBtn walks them
// to restore their colour and stop their particles.
void PanelGemUpgrade::reset() {
    stopUpgradeEffect();
    m_upgradeGemId = 0;
    onGemUpgradeChg();
    m_ListMaterial->removeAllChild();
    onMaterialChg();
}

void PanelGemUpgrade::setUpgradeGemId(int gemId) {
    // Choosing the same gem again keeps the materials already picked. A different gem drops them,
    // as they were picked for the old one.
    if (gemId == m_upgradeGemId)
        return;
    m_upgradeGemId = gemId;
    onGemUpgradeChg();
    m_ListMaterial->removeAllChild();
    onMaterialChg();
}

std::string PanelGemUpgrade::describe(int level, const std::string& effect) const {
    // #0 takes the effect text and #1 the colour style, so the arguments stand in the reverse of
    // the order in which the markup uses them.
    return tr("GEM_UPGRADE_LEVEL#0", level) + formatText("<font color=\"#1\">#0</font>", effect, "cs_White");
}

// Works out what the chosen materials would give. Their experience sets both the price and the
// level reached, and the bar, the level label and the second description show that preview rather
// than the gem as it is now.
void PanelGemUpgrade::onMaterialChg() {
    const Gem* gem = gems().getGem(m_upgradeGemId);
    if (!gem) {
        showPrice(0);
        showMaterialLayout(false);
        return;
    }
    std::vector<int> materials;
    for (const int64_t id : getMaterials())
        materials.push_back(static_cast<int>(id));
    const uint32_t exp = materialExp(gems().getGemBag(), materials);
    const uint32_t price = upgradePrice(exp, gem->getType().m_iStar, GemConfig::getInstance()->upgradeCostExponent);
    if (!gem->def)
        return;
    const GemLevelPreview reached = previewLevel(*gem, exp);
    updateLevAndExp(reached.level, reached.exp);
    const GemConfig::GemDef* reachedDef = GemConfig::getInstance()->getGemDef(gem->def->type, reached.level);
    m_RLDescAfter->setText(describe(reached.level, reachedDef ? reachedDef->desc : ""));
    showPrice(price);
    // This comes after the texts are set, because it copies them into the tips of the labels.
    showMaterialLayout(!materials.empty());
}

void PanelGemUpgrade::showPrice(uint32_t price) {
    // m_price keeps the whole amount for the balance check, while the button takes an int and gets
    // at most INT32_MAX. A price of 3000000000 reaches the button as 2147483647 but is still
    // compared in full.
    m_price = price;
    m_BtnUpgrade->setNum(static_cast<int>(std::min<uint32_t>(price, INT32_MAX)), EShopMoney::Gold,
                         {.forceVisible = true});
}

// Switches the page between two layouts. With materials, their list, the arrow and the second
// description appear; without them, the button for choosing materials does. While both
// descriptions are shown they may be cut short with an ellipsis, so each tip carries the full
// text.
void PanelGemUpgrade::showMaterialLayout(bool hasMaterials) {
    m_PanelMat->setVisible(hasMaterials);
    m_PicArrow->setVisible(hasMaterials);
    m_RLDescAfter->setVisible(hasMaterials);
    m_BtnSelectMaterial->setVisible(!hasMaterials);
    for (RichLabel* label : {m_RLDescBefore, m_RLDescAfter}) {
        label->setTextStyle(TextStyle::Ellipsis, hasMaterials);
        label->setTip(hasMaterials ? label->getText() : "");
    }
}

// The level may be one that the gem has yet to reach, so the definition is looked up by the gem's
// kind and this level. If there is none, the labels and the bar keep what they showed.
void PanelGemUpgrade::updateLevAndExp(int level, uint32_t exp) {
    const Gem* gem = gems().getGem(m_upgradeGemId);
    const GemConfig& config = *GemConfig::getInstance();
    const GemConfig::GemDef* def = gem && gem->def ? config.getGemDef(gem->def->type, level) : nullptr;
    if (!def)
        return;
    m_LblCurrLvl->setText(tr("GEM_UPGRADE_LEVEL#0", level));
    // A level without a successor is the highest and gets a full bar. Below it, 30 experience with
    // an ExpToNextLvl of 120 reads 30/120 and fills a quarter of the bar.
    if (config.getGemDef(def->type, level + 1)) {
        m_LblPercent->setText(formatText("#0/#1", exp, def->ExpToNextLvl));
        m_PreViewBarHExp->setProgress(static_cast<int>(std::min<uint32_t>(exp, INT32_MAX)), 0, def->ExpToNextLvl);
    } else {
        m_LblPercent->setText(tr("GEM_MAX_LEVEL"));
        m_PreViewBarHExp->setProgress(kFullBar, 0, kFullBar);
    }
}

void PanelGemUpgrade::onGemUpgradeChg() {
    if (const Gem* gem = gems().getGem(m_upgradeGemId)) {
        m_BtnGem->setGem(*gem);
        // A negative exp would wrap to a huge unsigned number, -1 to 4294967295, so it is raised
        // to 0 before the cast.
        updateLevAndExp(gem->getLevel(), static_cast<uint32_t>(std::max(gem->exp, 0)));
        // A gem of three stars shows the pictures at index 0, 1 and 2 and hides the rest. The row
        // is lined up after this, since that depends on which stars are shown.
        for (int index = 0; IWindow * star : m_stars)
            star->setVisible(index++ < gem->getType().m_iStar);
        // The gem's stars stand together in the middle of their row.
        UiAdaptUtil::lineUpShown(*m_PanelStar, {});
        const std::string text = describe(gem->getLevel(), gem->def ? gem->def->desc : "");
        m_RLGemName->setText(escapeMarkup(gem->getType().m_sDisplayName));
        m_RLDescBefore->setText(text);
        // Both descriptions start out equal; onMaterialChg then replaces this one with the level
        // that the materials reach.
        m_RLDescAfter->setText(text);
    } else {
        // The range ends at 1 rather than 0, so that the empty bar does not have a range of zero
        // width.
        m_PreViewBarHExp->setProgress(0, 0, 1);
        m_LblPercent->setText("");
        m_LblCurrLvl->setText("");
        showPrice(0);
    }
    // With a gem chosen the material step is the current one, without a gem the gem step. One of
    // the two toggles is checked and yellow, the other unchecked and gray.
    const bool hasGem = m_upgradeGemId != 0;
    m_BtnGem->setVisible(hasGem);
    m_PanelGemAtt->setEnabled(hasGem);
    m_BtnSelectMaterial->setChecked(hasGem);
    m_BtnSelectMaterial->setTextColorStyle(stepColor(hasGem));
    m_BtnSelectGem->setChecked(!hasGem);
    m_BtnSelectGem->setTextColorStyle(stepColor(!hasGem));
    for (IWindow* part : {m_PanelStar, m_PanelDesc, m_PanelGemName})
        part->setVisible(hasGem);
}

// A press changes the checked state of a toggle by itself. The click handlers therefore call this
// before anything else, even while the effects play, so that the pair marks the current step
// again.
void PanelGemUpgrade::updateBtnState() {
    const bool hasGem = m_upgradeGemId != 0;
    m_BtnSelectMaterial->setChecked(hasGem);
    m_BtnSelectGem->setChecked(!hasGem);
}

void PanelGemUpgrade::showMsgBox(Notice kind) {
    // The value of Notice is the index, so the keys have to stay in the order of that enum.
    constexpr std::string_view kKeys[] = {"GEM_UPGRADE_CHOOSE_GEM", "GEM_UPGRADE_CHOOSE_MATERIAL",
                                          "GEM_UPGRADE_MAX_LEVEL", "GEM_UPGRADE_NOT_ENOUGH_MONEY"};
    notice(kKeys[static_cast<size_t>(kind)]);
}

void PanelGemUpgrade::onBtnBackClick() {
    if (!m_effectPlaying)
        ScreenMgr::getInstance()->popScreen();
}

void PanelGemUpgrade::onBtnSelectGemClick() {
    updateBtnState();
    if (m_effectPlaying)
        return;
    PanelGemSelect::show(m_upgradeGemId, {this, &PanelGemUpgrade::onSelectUpgradeGem});
}

void PanelGemUpgrade::onBtnSelectMaterialClick() {
    updateBtnState();
    if (m_effectPlaying)
        return;
    if (m_upgradeGemId == 0) {
        showMsgBox(Notice::ChooseGem);
        return;
    }
    std::set<int> chosen;
    for (const int64_t id : getMaterials())
        chosen.insert(static_cast<int>(id));
    PanelGemMaterialSelect::show(m_upgradeGemId, chosen, {this, &PanelGemUpgrade::onSelectMaterialGem});
}

void PanelGemUpgrade::onSelectUpgradeGem(const PanelGemSelectEvent& event) {
    // An empty selection gives 0, which clears the page. Otherwise only the first id counts.
    setUpgradeGemId(event.ids.empty() ? 0 : event.ids.front());
}

void PanelGemUpgrade::onSelectMaterialGem(const PanelGemMaterialSelectEvent& event) {
    // Materials mean nothing without a gem to feed, so a selection that arrives when none is
    // chosen is dropped.
    if (m_upgradeGemId == 0)
        return;
    m_ListMaterial->addChildList(event.ids, false);
    onMaterialChg();
}

void PanelGemUpgrade::onGemItemClicked(const FastListEvent& event) {
    const auto* button = event.getItem<ButtonGem>();
    if (m_effectPlaying || !button)
        return;
    m_ListMaterial->removeChild(button->getGemId());
    onMaterialChg();
}

// The checks follow the steps of the page, so the player hears of the earliest thing that is
// missing: first the gem, then the materials, then the gold. Only when all three are there does
// the request go out, after a question if a material calls for one.
void PanelGemUpgrade::onBtnUpgradeClick() {
    if (m_effectPlaying)
        return;
    if (m_upgradeGemId == 0)
        return showMsgBox(Notice::ChooseGem);
    if (getMaterials().empty())
        return showMsgBox(Notice::ChooseMaterial);
    if (Currency::of(money_type::Gold).getBalance() < m_price)
        return showMsgBox(Notice::NotEnoughMoney);
    // A single material with more than kStarsWithoutQuestion stars is enough to ask. An id that
    // gives no gem, or a gem without a type, does not count.
    const bool asks = std::ranges::any_of(getMaterials(), [](int64_t id) {
        const Gem* material = gems().getGem(static_cast<int>(id));
        return material && material->type && material->type->m_iStar > kStarsWithoutQuestion;
    });
    if (asks)
        confirm(tr("GEM_UPGRADE_C_CONFIRM"), {this, &PanelGemUpgrade::sendLevelUp});
    else
        sendLevelUp();
}

// Reads the gem and the list at the moment of sending, which after a question is when the player
// has agreed. The list stays filled, because the effects play on its items; onUpgradeEnd empties
// it.
void PanelGemUpgrade::sendLevelUp() {
    std::vector<int> materials;
    for (const int64_t id : getMaterials())
        materials.push_back(static_cast<int>(id));
    gems().requestGemLevelUp(m_upgradeGemId, materials);
}

// Plays the first half of the effects, on the page and on each visible material, and schedules the
// second half for kSecondsToTheBurst later. m_effectPlaying is set before that, so the player
// can't change the gem or the list under the running effects.
void PanelGemUpgrade::onGemLevelUp() {
    m_effectPlaying = true;
    m_Particle1->start();
    UiSystem::getInstance()->scheduleUpdate(kSecondsToTheBurst, this, &PanelGemUpgrade::startUpgradeEffect, 1);
    for (IWindow* item : m_ListMaterial->getChildren()) {
        if (!dynamic_cast<ButtonGem*>(item) || !item->isVisible())
            continue;
        act::run(act::load(item));
        if (auto* particle = dynamic_cast<Particle*>(item->findChildById(kMaterialParticle))) {
            particle->setWindowState(kDrawsAfterItsChildren, true);
            particle->start();
        }
    }
    SoundMgr::getInstance()->playEffect(kUpgradeSound);
}

void PanelGemUpgrade::startUpgradeEffect() {
    // Takes itself off the schedule, so that the burst comes once for each level-up.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelGemUpgrade::startUpgradeEffect);
    m_Particle2->start();
    for (Sprite* sprite : {m_Sprite, m_Sprite1}) {
        sprite->setVisible(true);
        sprite->restart(1);
    }
    // Both flags start over here, so that onUpgradeEnd waits for the two sprites of this burst and
    // does not count a stop from an earlier one.
    m_spriteStopped = m_sprite1Stopped = false;
    ProgressBarH* bar = m_PreViewBarHExp;
    // The bar's own animation may leave it tinted, so the colour is put back once that has run.
    act::run(act::sequence(act::load(bar),
                           act::call(this, [bar](const ActionEvent&) { bar->setColorScale(kOpaqueWhite); })));
    act::run(act::load(m_BtnSelectGem));
}

void PanelGemUpgrade::onPostExitScreen() {
    // The back key leaves while the effects play, and they finish unseen. Unseen, they would stand still and go on at
    // the next visit, over whatever page that finds: they end now, and the page takes the result as at their end.
    if (m_effectPlaying) {
        // Stopping alone would leave the old level and the spent materials on the page, so
        // onUpgradeEnd has to follow.
        stopUpgradeEffect();
        onUpgradeEnd();
    }
    // The page takes presses again as its sprites end, while the last burst still flies: it would stand still too.
    cutShortParticleEffects(*this);
}

void PanelGemUpgrade::stopUpgradeEffect() {
    // The burst still to come would play over the page as it now stands.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelGemUpgrade::startUpgradeEffect);
    for (Particle* particle : {m_Particle1, m_Particle2})
        particle->stop();
    for (Sprite* sprite : {m_Sprite, m_Sprite1})
        sprite->stop();
    m_effectPlaying = false;
    onResetEffectBtn();
}

// The two sprites may stop in either order. Whichever stops second finds the other's flag set and
// ends the upgrade, so it ends once.
void PanelGemUpgrade::onSpriteStop() {
    m_spriteStopped = true;
    if (m_sprite1Stopped)
        onUpgradeEnd();
}

void PanelGemUpgrade::onSprite1Stop() {
    m_sprite1Stopped = true;
    if (m_spriteStopped)
        onUpgradeEnd();
}

void PanelGemUpgrade::onUpgradeEnd() {
    m_effectPlaying = false;
    if (const Gem* gem = gems().getGem(m_upgradeGemId)) {
        m_RLDescBefore->setText(m_RLDescAfter->getText());
        // The materials go before the redraw, or onMaterialChg would add their experience to the
        // new level a second time.
        m_ListMaterial->removeAllChild();
        onGemUpgradeChg();
        onMaterialChg();
        if (!gem->canUpgrade()) {
            // Only this notice's own dismissal clears the page, not that of another shown before it.
            m_maxLevelNotice.clear();
            showMsgBox(Notice::MaxLevel);
            // The gem at its highest level stays on the page until the notice is dismissed; only
            // then is the page cleared for another one.
            MsgBoxReward::getInstance()->awaitLastNotice(m_maxLevelNotice, [this] {
                m_maxLevelNotice.clear();
                setUpgradeGemId(0);
            });
        }
    }
    onResetEffectBtn();
}

// Undoes what the effects did to the sprites and to the materials still in the list. Children that
// are not gem buttons are passed over, as in onGemLevelUp.
void PanelGemUpgrade::onResetEffectBtn() {
    m_Sprite->setVisible(false);
    m_Sprite1->setVisible(false);
    for (IWindow* item : m_ListMaterial->getChildren()) {
        if (!dynamic_cast<ButtonGem*>(item))
            continue;
        item->setColorScale(kOpaqueWhite);
        if (auto* particle = dynamic_cast<Particle*>(item->findChildById(kMaterialParticle)))
            particle->stop();
    }
}

void ScreenGemUpgrade::onPreEnterScreen() {
    // Without a panel there is nothing to reset yet. Without the init argument the page comes back
    // with the gem and materials it had.
    if (hasPanel() && getArguments().getBool("init"))
        panel().reset();
    PanelScreen::onPreEnterScreen();
}

} // namespace qf
