/*
 * Lets the player pick a card and materials, previews the level they would reach, sends the
 * level-up and plays its result. Picks end in updateUi or updateAtt, which compute price and
 * preview from the material list, so that list is the one record of what will be consumed. The
 * upgrade button passes refusals, a warning and the collection question before sendRequest.
 * CARD_LEVEL_UP then starts the first stage and a timer the second, whose counting empties the
 * materials and whose particle opens skill slots. m_busy blocks input meanwhile, and m_slotsToOpen
 * lets the slots open once per result.
 */
#include "game/upgrade/view/PanelCardStrengthen.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "base/TweenUtil.h"
#include "base/math/UiMath.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/SkillItem.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MoneyButton.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/upgrade/view/GrowthPanelParts.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/UiSystem.h"
#include "timeline/ProxyTimeLine.h"
#include "timeline/RootTimeLine.h"

#include <algorithm>

namespace qf {
namespace {

using GameDefine::CARD_SIZE;

constexpr uint32_t kCardFlags = CardDisplay::Usual;
constexpr char kUpgradeSound[] = "sound/effect/upgrade.mp3";
constexpr float kSecondStageSeconds = 1;
// Counting starts with the second stage, so the numbers settle about 1 + 0.7 = 1.7 seconds after
// the result arrives.
constexpr float kCountingSeconds = 0.7F;
constexpr int kFullBar = 100;
constexpr int kSpriteOnce = 1;

// A definition belongs to one level of a card type and holds that level's hp and atk, so a card
// that has levelled up is found under another cardDefId.
const CardConfig::CARD_DEF_tag* defOf(const SC_CARDINFO& record) {
    return CardConfig::getInstance()->getCardDef(record.cardDefId);
}

// The cap depends on the record and not on the type: an evolve skill raises it from kMaxLevel to
// kMaxEvolvedLevel.
int levelCapOf(const SC_CARDINFO& record) {
    return record.evolveSkillId > 0 ? CardData::kMaxEvolvedLevel : CardData::kMaxLevel;
}

// Looks the record up anew on each call, so callers see the values after a level-up. The id is
// narrowed to int, and callers test the result for null before they use it.
const SC_CARDINFO* recordOf(int64_t cardId) {
    return HandlerRole::getInstance()->getCardInfoByInsId(static_cast<int>(cardId));
}

} // namespace

bool PanelCardStrengthen::postAttachedFromXml() {
    m_BtnCardUpgrade = bind<ButtonCard>("m_Panel2/m_BtnCardUpgrade");
    m_BtnCardUpgrade->setWindowState(WINDOW_STATE_NO_TOUCH, true);
    m_PanelCardAtt = bind("m_Panel2/m_PanelCardAtt");
    m_PreViewBarHExp = m_PanelCardAtt->bind<ProgressBarH>("m_PreViewBarHExp");
    m_LblPercent = m_PanelCardAtt->bind<RichLabel>("m_LblPercent");
    m_PanelExp = m_PanelCardAtt->bind("m_PanelExp");
    m_PanelHp = m_PanelCardAtt->bind("m_PanelHp");
    m_PanelAtk = m_PanelCardAtt->bind("m_PanelAtk");
    m_LblExp = m_PanelExp->bind<RichLabel>("m_LblExp");
    m_LblExpAdd = m_PanelExp->bind<RichLabel>("m_LblExpAdd");
    m_LblHp = m_PanelHp->bind<RichLabel>("m_LblHp");
    m_LblHpAdd = m_PanelHp->bind<RichLabel>("m_LblHpAdd");
    m_LblAtk = m_PanelAtk->bind<RichLabel>("m_LblAtk");
    m_LblAtkAdd = m_PanelAtk->bind<RichLabel>("m_LblAtkAdd");
    m_PicLight = m_PanelCardAtt->bind("m_PicLight");
    m_PicLight->setVisible(false);
    m_PicLight->setBlendMode(BlendMode::Additive);
    m_BtnUpgrade = bindButton<MoneyButton>("m_BtnUpgrade", &PanelCardStrengthen::onBtnUpgradeClicked);
    m_BtnUpgrade->setFunctionText(tr("CARD_UPGRADE_BUTTON"));
    m_LblCurrLvl = bind<RichLabel>("m_LblCurrLvl");
    m_Particle1 = bind<Particle>("m_Panel2/m_Particle1");
    m_Particle2 = bind<Particle>("m_Panel2/m_Particle2");
    // Only the second particle is listened to, as its end is the moment for the skill slots to
    // open.
    m_handlerEvents.listen(*m_Particle2, ParticleEvent::STOP, &PanelCardStrengthen::onSecondParticleStop);
    m_BtnSelectMatera = bind<ToggleButton>("m_Panel2/m_BtnSelectMatera");
    m_handlerEvents.listen(*m_BtnSelectMatera, ButtonEvent::BUTTON_CHECKED, &PanelCardStrengthen::onSelectMaterials);
    m_BtnSelectUpgradeCard = bind<ToggleButton>("m_Panel2/m_BtnSelectUpgradeCard");
    m_handlerEvents.listen(*m_BtnSelectUpgradeCard, ButtonEvent::BUTTON_CHECKED, &PanelCardStrengthen::onSelectCard);
    m_PanelMat = bind("m_Panel2/m_PanelMat");
    m_ListMateria = m_PanelMat->bind<CardFastList>("m_ListMateria");
    m_handlerEvents.listen(*m_ListMateria, FastListEvent::BUTTON_CLICKED, &PanelCardStrengthen::onMaterialClicked);
    // Opens the same picker as m_BtnSelectMatera, which updateMatBtn hides once the list has
    // materials.
    m_PanelMat->bindButton("m_BtnAddMatera", [this] { onSelectMaterials(); });
    m_SpriteCard = bind<Sprite>("m_Panel2/m_SpriteCard");
    // The end of the card's sprite gives input back, even if the second particle or a slot's
    // sprite is still playing.
    m_handlerEvents.listen(*m_SpriteCard, SpriteEvent::STOP, [this] { m_busy.release(); });
    IWindow* slots = bind("m_Panel2/m_PanelSkill");
    for (size_t slot = 0; slot < kSlots; ++slot) {
        // The windows are numbered from 1 and the array from 0: slot 0 binds m_Skill1.
        m_skills[slot] = slots->bind<SkillItem>(formatText("m_Skill#0", slot + 1));
        m_skillSprites[slot] = m_skills[slot]->bind<Sprite>("m_Sprite");
        m_skillSprites[slot]->setSpriteState(Sprite::HiddenWhenStopped, true);
        // All slots share this handler, so a level-up that opens two slots calls it twice.
        // onSlotSpriteStop has to bear that.
        m_handlerEvents.listen(*m_skillSprites[slot], SpriteEvent::STOP, &PanelCardStrengthen::onSlotSpriteStop);
    }
    HandlerUpgrade& upgrade = *HandlerUpgrade::getInstance();
    m_handlerEvents.listen(upgrade, HandlerUpgradeEvent::CARD_LEVEL_UP, &PanelCardStrengthen::onLevelUp);
    return true;
}

// Materials are dropped on every call, even for the same card, because they were picked for the
// card shown before. An id of 0 or -1 ends in reset, which stores kNoCard for both.
void PanelCardStrengthen::setUpgradeCardId(int64_t cardId, DECK_USAGE usage) {
    m_cardId = cardId;
    m_usage = usage;
    m_ListMateria->removeAllChild();
    if (hasCard())
        updateUi();
    else
        reset();
}

// Brings the tab back to its state without a card. The running result is stopped first, so that
// none of its later steps writes into the labels cleared below.
void PanelCardStrengthen::reset() {
    stopResult();
    for (SkillItem* skill : m_skills)
        skill->reset();
    // The arguments are value, lower and upper end. 0 within 0 to 1 draws an empty bar while
    // keeping a range that isn't zero wide.
    m_PreViewBarHExp->setProgress(0, 0, 1);
    // updateAtt returns before it touches the labels when there is no card record, so their old
    // texts have to be cleared here.
    for (RichLabel* label :
         {m_LblPercent, m_LblCurrLvl, m_LblExp, m_LblExpAdd, m_LblHp, m_LblHpAdd, m_LblAtk, m_LblAtkAdd})
        label->setText("");
    m_cardId = kNoCard;
    m_usage = DECK_USAGE::Card;
    m_ListMateria->removeAllChild();
    m_BtnUpgrade->setNum(0, EShopMoney::Gold, {.forceVisible = true});
    // Comes last because it reads m_cardId and the material list, which must both be empty by now.
    updateUi();
}

// Sets only which parts are visible or enabled. The numbers are left to updateUi, which refresh
// runs when the tab is shown.
void PanelCardStrengthen::onShow() {
    updataCardBtn(hasCard());
}

std::vector<int> PanelCardStrengthen::materialIds() const {
    return GrowthPanelParts::materialIdsOf(*m_ListMateria);
}

void PanelCardStrengthen::updateUi() {
    CardData card;
    if (card.initWithCardInsId(m_cardId, true, GameDefine::INSTANCE_SRC_ROLE, m_usage))
        m_BtnCardUpgrade->setCardData(card, CARD_SIZE::Combat, kCardFlags);
    updateAtt();
    updateSkills();
    GrowthPanelParts::stopMaterialEffects(*m_ListMateria);
    updateMatBtn();
    // An id of -1 doesn't reach this test through reset, which has stored kNoCard before it calls
    // updateUi.
    updataCardBtn(m_cardId != kNoCard);
}

// Recomputes price, preview and current values from the card's record and the listed materials.
// With no materials both sums are 0. Without a record, definition or type it leaves everything as
// it was.
void PanelCardStrengthen::updateAtt() {
    const SC_CARDINFO* record = recordOf(m_cardId);
    const auto* def = record ? defOf(*record) : nullptr;
    const auto* type = def ? CardConfig::getInstance()->getCardType(def->typeId) : nullptr;
    if (!type)
        return;
    int gold = 0;
    int gained = 0;
    for (const int material : materialIds()) {
        // Gold depends on the star of the card being raised as well as on the material, so the
        // same material can cost differently for another card.
        gold += HandlerUpgrade::getConsumeGold(type->m_iStar, material);
        gained += HandlerUpgrade::getTotalExp(material);
    }
    m_BtnUpgrade->setNum(gold, EShopMoney::Gold, {.forceVisible = true});
    m_LblExpAdd->setText(formatText("+#0", gained));

    const auto reach = HandlerUpgrade::previewLevel(static_cast<int>(m_cardId), gained);
    const auto* reached = reach ? CardConfig::getInstance()->getCardDefFromTypeId(type->m_iID, reach->level) : nullptr;
    // Without a preview the added hp and atk, the level and the bar keep their last values, while
    // the current values below are still written.
    if (reached) {
        // The gain is the difference between two definitions: a card with 300 hp now and 345 at
        // the reached level shows +45.
        m_LblHpAdd->setText(formatText("+#0", reached->hp - def->hp));
        m_LblAtkAdd->setText(formatText("+#0", reached->atk - def->atk));
        m_LblCurrLvl->setText(tr("LEVEL_#0", reach->level));
        if (reach->isMax) {
            m_LblPercent->setText(tr("max"));
            m_PreViewBarHExp->setProgress(kFullBar, 0, kFullBar);
        } else {
            // Progress counts within the reached level: 40 exp of the 200 it needs shows 40/200
            // and fills a fifth of the bar.
            m_LblPercent->setText(formatText("#0/#1", reach->exp, reached->expToNextLvl));
            m_PreViewBarHExp->setProgress(reach->exp, 0, reached->expToNextLvl);
        }
    }
    m_LblExp->setText(tr("Exp: #0", record->exp));
    m_LblHp->setText(tr("Hp: #0", def->hp));
    m_LblAtk->setText(tr("Atk: #0", def->atk));
    // Kept as the start of the counting, which runs from here to the record's new values. Running
    // updateAtt after the record has changed but before the counting would make both ends equal,
    // and nothing would seem to move.
    m_prevExp = record->exp;
    m_prevHp = def->hp;
    m_prevAtk = def->atk;
}

void PanelCardStrengthen::updateSkills() {
    CardData card;
    const bool isKnown = card.initWithCardInsId(m_cardId, true, GameDefine::INSTANCE_SRC_ROLE, m_usage);
    for (size_t slot = 0; slot < kSlots; ++slot) {
        SkillItem& item = *m_skills[slot];
        const int skillId = isKnown ? card.getSkillId(static_cast<int>(slot)) : CardData::kNoSkill;
        // A slot for which the card has no skill is hidden, and openSlots later passes over hidden
        // slots.
        if (skillId <= 0) {
            item.reset();
            item.setVisible(false);
            continue;
        }
        const int unlockLevel = CardConfig::GAIN_SKILL_LEVELS[slot];
        item.setUnlockLevel(unlockLevel);
        // Despite the name, true stands for an open slot: it is passed once the level is reached,
        // and openSlots reads isIconGray the same way. With an unlock level of 10, a card at 9
        // gets false and one at 10 gets true.
        item.setIconGray(card.m_iLvl >= unlockLevel);
        item.setSKillId(skillId);
        item.setVisible(true);
    }
}

void PanelCardStrengthen::updataCardBtn(bool hasCard) {
    m_BtnCardUpgrade->setVisible(hasCard);
    for (IWindow* panel : {m_PanelCardAtt, m_PanelExp, m_PanelHp, m_PanelAtk})
        panel->setEnabled(hasCard);
    for (RichLabel* added : {m_LblExpAdd, m_LblHpAdd, m_LblAtkAdd})
        added->setVisible(hasCard);
    GrowthPanelParts::showPickerToggles(*m_BtnSelectMatera, *m_BtnSelectUpgradeCard, hasCard);
}

// The material panel and the toggle that asks for materials take turns, so this has to follow each
// change of the list.
void PanelCardStrengthen::updateMatBtn() {
    const bool hasMaterials = m_ListMateria->getChildNum() > 0;
    m_PanelMat->setVisible(hasMaterials);
    m_BtnSelectMatera->setVisible(!hasMaterials);
}

// Choosing

void PanelCardStrengthen::onSelectCard() {
    if (!takesInput())
        return;
    GrowthPanelParts::pickCard({.type = PanelCardSelect::SHOW_TYPE_LEVELUP_CARD,
                                .ids = PanelCardSelect::toIds(HandlerRole::getInstance()->getEnableUpgradeCard()),
                                .mainId = m_cardId,
                                .title = tr("select card"),
                                .onSelect = {this, &PanelCardStrengthen::onCardSelected}},
                               hasCard());
}

void PanelCardStrengthen::onCardSelected(const PanelCardSelectEvent& event) {
    // Confirming an empty choice takes the card off the tab. A new card keeps the deck usage of
    // the one before.
    setUpgradeCardId(event.ids.empty() ? kNoCard : event.ids.front(), m_usage);
}

void PanelCardStrengthen::onSelectMaterials() {
    if (!takesInput())
        return;
    if (!hasCard()) {
        notice("Please choose the cards to be upgraded first");
        updateMatBtn();
        return;
    }
    // The card being raised is taken out of the candidates, or it could be offered as material for
    // itself.
    std::vector<int> candidates = HandlerRole::getInstance()->getMateriaCard();
    if (const auto self = std::ranges::find(candidates, static_cast<int>(m_cardId)); self != candidates.end())
        candidates.erase(self);
    GrowthPanelParts::pickMaterials({.type = PanelCardSelect::SHOW_TYPE_LEVELUP_MATERIA,
                                     .ids = PanelCardSelect::toIds(candidates),
                                     .mainId = m_cardId,
                                     .onSelect = {this, &PanelCardStrengthen::onMaterialsSelected}},
                                    *m_ListMateria);
}

void PanelCardStrengthen::onMaterialsSelected(const PanelCardSelectEvent& event) {
    // The list is filled first, since both calls below read it.
    m_ListMateria->addChildList(event.ids, {.enableWhenLocked = true, .flags = kCardFlags});
    updateMatBtn();
    updateAtt();
}

void PanelCardStrengthen::onMaterialClicked(const FastListEvent& event) {
    // The busy test must stay on the left: removeClickedMaterial changes the list, and during a
    // result it must not be reached.
    if (!takesInput() || !GrowthPanelParts::removeClickedMaterial(*m_ListMateria, event))
        return;
    updateAtt();
    updateMatBtn();
}

// Levelling up

void PanelCardStrengthen::onBtnUpgradeClicked() {
    if (!takesInput())
        return;
    // The first refusal that fits wins. Gold is compared with the price that updateAtt put on the
    // button, and an exact match is enough: with a price of 500, 500 gold passes and 499 is
    // refused.
    const char* refusal = nullptr;
    if (!hasCard())
        refusal = "Please choose the cards to be upgraded first";
    else if (m_ListMateria->getChildNum() == 0)
        refusal = "Please choose the materia cards";
    else if (HandlerRole::getInstance()->getMoney(EShopMoney::Gold) < m_BtnUpgrade->getPrice())
        refusal = "You don't have enough gold.";
    if (refusal) {
        notice(refusal);
        updateMatBtn();
        updataCardBtn(hasCard());
        return;
    }
    const std::vector<int> materials = materialIds();
    const bool hasTrainedSkill = std::ranges::any_of(materials, [](int material) {
        CardData card;
        return card.initWithCardInsId(material) && card.isSkillLevelup();
    });
    // One warning at most is shown. When a trained skill and an advanced card are both among the
    // materials, the trained skill takes precedence.
    const char* warning = nullptr;
    if (hasTrainedSkill)
        warning = "CARD_STRENGTHEN_HAS_SKILL_UPGRADE";
    else if (HandlerUpgrade::needPromptOnSellCard(materials))
        warning = "The cards you want to consume include advanced card, are you sure about that?";
    if (!warning) {
        askForCollectionCards();
        return;
    }
    // Only No keeps the materials: Yes and the back key go on alike. A box that another question took away was
    // never answered, so it sends nothing either.
    ask({.message = tr(warning), .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No},
        {this, [this](const MsgBoxEvent& answer) {
             if (answer.button != MsgBoxEvent::No && !answer.replaced)
                 askForCollectionCards();
         }});
}

void PanelCardStrengthen::askForCollectionCards() {
    const auto& ids = m_ListMateria->getChildList();
    // A true result means that the hook has taken over and sendRequest waits for its callback. On
    // false there is nothing to ask, and the request goes out here.
    if (!HandlerUpgrade::hooks.askAboutCollectionCards(ids, {this, &PanelCardStrengthen::sendRequest}))
        sendRequest();
}

void PanelCardStrengthen::sendRequest() {
    // Checked again because an answer can come long after the press, when a result may be playing
    // or the card may be gone. The materials too are read from the list now, not remembered from
    // the press.
    if (!takesInput() || !hasCard())
        return;
    HandlerRole::requestCardUpgrade(static_cast<int>(m_cardId), materialIds());
}

void PanelCardStrengthen::onLevelUp() {
    if (!hasCard())
        return;
    // Input is blocked from here, though the card's sprite starts only with the second stage. Its
    // STOP event releases the guard, so the block covers the wait between the stages as well.
    m_busy = Guard([this] { m_SpriteCard->stop(); });
    m_slotsToOpen = true;
    m_Particle1->start();
    UiSystem::getInstance()->scheduleUpdate(kSecondStageSeconds, this, &PanelCardStrengthen::playSecondStage, 1);
    GrowthPanelParts::playMaterialEffects(*m_ListMateria);
    SoundMgr::getInstance()->playEffect(kUpgradeSound);
}

void PanelCardStrengthen::stopResult() {
    // A stage still to come would play over the card that the panel now shows, or over none.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelCardStrengthen::playSecondStage);
    m_counting.cancel();
    // Cleared before the particles stop: should that stop reach onSecondParticleStop, openSlots
    // finds the flag down and opens nothing.
    m_slotsToOpen = false;
    for (Particle* particle : {m_Particle1, m_Particle2})
        particle->stop();
    GrowthPanelParts::stopMaterialEffects(*m_ListMateria);
    m_busy.release();
}

void PanelCardStrengthen::finishUnseen() {
    // Unseen, it would stand still and go on at the next visit, and the slots it opens with it.
    if (!m_Particle2->isPlaying())
        return;
    m_Particle2->stop();
    // The slots it opens show opened at once: their animation would play on a page no longer shown.
    openSlots(SlotOpening::AtOnce);
}

void PanelCardStrengthen::playSecondStage() {
    m_Particle2->start();
    m_SpriteCard->setVisible(true);
    m_SpriteCard->start(kSpriteOnce);
    GrowthPanelParts::flareBar(*m_PreViewBarHExp);
    // The gains are hidden while the counting adds them to the main numbers. The updateUi at its
    // end shows them again.
    for (RichLabel* added : {m_LblExpAdd, m_LblHpAdd, m_LblAtkAdd})
        added->setVisible(false);
    // The tween runs over a fraction from 0 to 1, so that one run drives exp, hp and atk together,
    // each over its own distance.
    m_counting.run({.from = 0,
                    .to = 1,
                    .duration = kCountingSeconds,
                    .curve = TweenUtil::TWEEN_TYPE::Quintic,
                    .onValue = {this, &PanelCardStrengthen::showCounting},
                    .onStopped = {this, &PanelCardStrengthen::onCountingEnd}});
}

void PanelCardStrengthen::showCounting(float progress) {
    const SC_CARDINFO* record = recordOf(m_cardId);
    const auto* def = record ? defOf(*record) : nullptr;
    if (!def)
        return;
    // Interpolates and drops the decimals: hp from 300 to 345 shows 322 at 0.5. Exp that is lower
    // after the level-up counts down, so 180 to 20 passes 100 at 0.5.
    const auto between = [progress](int from, int to) {
        return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * progress);
    };
    m_LblExp->setText(tr("Exp: #0", between(m_prevExp, record->exp)));
    m_LblHp->setText(tr("Hp: #0", between(m_prevHp, def->hp)));
    m_LblAtk->setText(tr("Atk: #0", between(m_prevAtk, def->atk)));
}

void PanelCardStrengthen::onCountingEnd() {
    // The consumed materials must leave the list before updateUi, which would otherwise price them
    // again and preview a further gain from them.
    m_ListMateria->removeAllChild();
    updateUi();
}

void PanelCardStrengthen::onSecondParticleStop() {
    openSlots(SlotOpening::Animated);
}

void PanelCardStrengthen::openSlots(SlotOpening how) {
    // Takes the flag and lowers it in one step, so whichever comes first, the particle's end or
    // finishUnseen, opens the slots and the other does nothing.
    if (!std::exchange(m_slotsToOpen, false))
        return;
    const SC_CARDINFO* record = hasCard() ? recordOf(m_cardId) : nullptr;
    const auto* def = record ? defOf(*record) : nullptr;
    bool isOpened = false;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        SkillItem& item = *m_skills[slot];
        // An icon that shows open already stays as it is.
        if (!def || !item.isVisible() || def->level < CardConfig::GAIN_SKILL_LEVELS[slot] || item.isIconGray())
            continue;
        item.setIconGray(true);
        isOpened = true;
        if (how == SlotOpening::Animated)
            m_skillSprites[slot]->start();
    }
    // Opened at once, the slots' animations have ended too.
    if (isOpened && how == SlotOpening::AtOnce)
        onSlotSpriteStop();
}

void PanelCardStrengthen::onSlotSpriteStop() {
    const SC_CARDINFO* record = hasCard() ? recordOf(m_cardId) : nullptr;
    const auto* def = record ? defOf(*record) : nullptr;
    // Goes on only at the card's own cap, so below it an opened slot has no further effect.
    if (!def || def->level != levelCapOf(*record))
        return;
    const auto* type = CardConfig::getInstance()->getCardType(def->typeId);
    // Only a card at kMaxLevel is told about the first maximum, and only if its star is valid for
    // evolving.
    const bool mayEvolve =
        type && HandlerCardEvolve::getInstance()->checkStarIsValid(type->m_iStar) && def->level == CardData::kMaxLevel;
    // Cleared before the toast, not after it: when several slots opened together, the later
    // sprites' stops find no card and return, so the toast comes once.
    m_cardId = kNoCard;
    auto flow = std::make_unique<TimeLine>("PanelCardStrengthen:MaxLevel");
    flow->addSubTimeLine(
        Prompts::get().toast(tr(mayEvolve ? "CARD_UPGRADE_MAX_LEVEL_FIRST" : "CARD_UPGRADE_MAX_LEVEL")));
    // The reset waits for the toast, so the finished card stays in view meanwhile. The flow then
    // belongs to RootTimeLine.
    flow->then(proxyStep("PanelCardStrengthen:Reset", this, &PanelCardStrengthen::onMaxLevelNoticed));
    RootTimeLine::getInstance()->addSubTimeLine(std::move(flow));
}

void PanelCardStrengthen::onMaxLevelNoticed() {
    reset();
}

} // namespace qf
