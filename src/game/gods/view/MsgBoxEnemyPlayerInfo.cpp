/*
 * Shows the line-up that defends one slot and starts the attack on it. setupId names the slot,
 * onShow empties the box and waits, and onPlayerInfoUpdate ends the wait and turns the server's
 * line-up into m_hero, m_cards and m_artifacts. The widgets are then filled from these members, so
 * switching between cards and artifacts needs no new answer. The fight button closes this box and
 * opens the deck editor, whose result comes back to onMsgBoxEditClose; that method takes what it
 * sends from the event and the handler, since closing has cleared the members here.
 */
#include "game/gods/view/MsgBoxEnemyPlayerInfo.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/view/PictureLoading.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelCommonDeckEditorEvent.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/gods/view/ScreenPvpGodsMainEnemy.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/records/Formation.h"

namespace qf {
namespace {

using GameDefine::CARD_SIZE;

/// The defending hero tells what is left of how much, with the tower's bonus; a hero who cannot rise again (the rival's
/// has no time of death) shows no way to.
constexpr uint32_t kShownHero = HeroDisplay::GrayWhenDead | HeroDisplay::ColoredHp | HeroDisplay::HpOverMax |
                                HeroDisplay::RebornButton | HeroDisplay::RebornCountdown | HeroDisplay::RunningTower |
                                HeroDisplay::AnnouncedTower | HeroDisplay::PlainHp | HeroDisplay::AwakeningEffect;
/// The empty place of a hero before the line-up arrives.
constexpr uint32_t kNoHero = HeroDisplay::Usual | HeroDisplay::AwakeningEffect;
constexpr uint32_t kShownCard =
    CardDisplay::GrayWhenDead | CardDisplay::ColoredHp | CardDisplay::RunningTower | CardDisplay::AnnouncedTower;
/// What the handler answers where the challenge has left no hit points of its own.
constexpr int32_t kNoCarriedHp = -1;

HandlerPvpGods& gods() {
    return *HandlerPvpGods::getInstance();
}

// An empty place can be marked in two ways, by 0 or by kNoDefinition, and both have to be passed
// over.
bool isDefinition(int32_t defId) {
    return defId != 0 && defId != kNoDefinition;
}

} // namespace

bool MsgBoxEnemyPlayerInfo::postAttachedFromXml() {
    // The hero is read when the button is tapped, so the view opens with whatever line-up was set
    // last.
    m_BtnHero = bindButton<ButtonHero>("m_BtnHero", [this] { MsgBoxHeroView::open(m_BtnHero->getHeroData()); });
    m_BtnView = bindButton("m_BtnView", &MsgBoxEnemyPlayerInfo::onBtnViewClicked);
    m_LblPlayerName = bind<RichLabel>("m_PanelBaseInfo/m_LblPlayerName");
    m_LblPower = bind<RichLabel>("m_PanelPower/m_LblPower");
    bindButton("m_BtnFight", &MsgBoxEnemyPlayerInfo::onBtnFightClicked);
    bindButton("m_BtnClose", &MsgBoxEnemyPlayerInfo::closeModal);
    m_PicLoading = bind<PictureLoading>("m_PicLoading");
    m_PicLoading->setVisible(false);
    // The layout counts these widgets from 0, so the names end in 0 to 9 and match the array's
    // index.
    for (size_t i = 0; i < kButtons; ++i) {
        m_heads[i] = bindButton<ButtonCardHead>(formatText("m_PanelCards/m_BtnCardHead#0", i), [this, i] {
            MsgBoxCardView::open(m_heads[i]->getCardData(), {.mode = CardViewMode::Navigate});
        });
        m_killedTexts[i] = bind<RichLabel>(formatText("m_PanelCards/m_LblKilled#0", i));
        m_killedMarks[i] = bind<Picture>(formatText("m_PanelCards/m_PicSkull#0", i));
    }
    return true;
}

// Only stores the values. The slot has to be right before the line-up arrives, because updateUi
// looks up the defenders' remaining hit points by it.
void MsgBoxEnemyPlayerInfo::setupId(int64_t opponentId, VIEW_MODE mode, int32_t slot) {
    m_opponentId = opponentId;
    m_mode = mode;
    m_slot = slot;
}

void MsgBoxEnemyPlayerInfo::onShow() {
    // Comes before the loading picture is started, because clearUi stops and hides that picture
    // too.
    clearUi();
    m_isWaiting = true;
    m_PicLoading->setVisible(true);
    m_PicLoading->start(0);
}

void MsgBoxEnemyPlayerInfo::onClose() {
    clearUi();
    // Ends the wait, so that an answer arriving after the box was closed is dropped by
    // onPlayerInfoUpdate.
    m_isWaiting = false;
    m_opponentId = 0;
    m_mode = VIEW_MODE::None;
}

void MsgBoxEnemyPlayerInfo::onPlayerInfoUpdate(const PlayerCombatDataEx4& lineUp) {
    // One answer is taken for each showing; a second one finds m_isWaiting already false and
    // changes nothing.
    if (!m_isWaiting || !isShowing())
        return;
    m_isWaiting = false;
    m_PicLoading->stop();
    m_PicLoading->setVisible(false);
    updateUi(lineUp);
}

// Empties both the data and the widgets, so that the last opponent's line-up is not seen while the
// next one loads. The list mode is left alone: the box opens again on the list that was shown
// last.
void MsgBoxEnemyPlayerInfo::clearUi() {
    m_hero = {};
    m_hero.m_nTypeId = HeroData::kEmptyPortraitType;
    m_cards.clear();
    m_artifacts.clear();
    m_BtnHero->setHeroData(m_hero, CARD_SIZE::Combat, kNoHero);
    m_LblPlayerName->setText("");
    m_LblPower->setText(tr("MSGBOX_PLAYER_INFO_POWER_#0", 0));
    for (size_t i = 0; i < kButtons; ++i) {
        m_heads[i]->setVisible(false);
        m_killedTexts[i]->setVisible(false);
        m_killedMarks[i]->setVisible(false);
    }
    m_PicLoading->stop();
    m_PicLoading->setVisible(false);
}

// Fills the members from the message first and the widgets afterwards, ending with the overload
// without arguments, which draws the list now chosen.
void MsgBoxEnemyPlayerInfo::updateUi(const PlayerCombatDataEx4& lineUp) {
    m_hero.initWithPlayerCombatData(lineUp, lineUp.level);
    // What the challenge has left of the hero replaces the current hit points and not the maximum,
    // so the display can still tell how much is left of how much. A 0 is a real value here and
    // means fallen; kNoCarriedHp leaves the hero as the message describes him.
    if (const int32_t hp = gods().getDefHeroHp(m_slot); hp != kNoCarriedHp)
        m_hero.m_nHp = hp;

    m_cards.clear();
    m_artifacts.clear();
    // Worked out once from the whole line-up's equipment and then loaded into every card below.
    const EquipBonus bonus = HandlerEquip::findEquipAttrAndSkill(lineUp.equipModifiers, lineUp.equipSkillIds);
    // Places beyond the deck's ten are not read; an empty place leaves no gap.
    const size_t cards = std::min(lineUp.cards.size(), kButtons);
    for (size_t i = 0; i < cards; ++i) {
        const CardInput entry = lineUp.cards.ItemAt(i);
        if (!isDefinition(entry.cardDefId))
            continue;
        CardData card;
        card.initWithCardDefId(entry.cardDefId);
        card.m_iEvolveSkill = entry.extraSkillId;
        // The skill list may be shorter than the card list; a card past its end keeps the skills
        // it got from its definition.
        if (i < std::min(lineUp.cardSkills.size(), kButtons))
            card.setSkillDefIds(lineUp.cardSkills.ItemAt(i).skillIds);
        const auto gems = lineUp.cardGemDefIds.ItemAt(i);
        card.loadGems({gems.begin(), gems.end()});
        card.loadEquips(bonus.attrs, bonus.skills);
        // The lookup goes by the place in the line-up, not by the index in m_cards: if place 2 is
        // empty, the card of place 3 lands at index 2 but still asks for place 3. It is done after
        // gems and equipment are loaded, so that nothing loaded above replaces the value. Unlike
        // the hero, a card gets the remaining hit points as its maximum as well.
        if (const int32_t hp = gods().getDefCradData(m_slot, static_cast<int32_t>(i)); hp != kNoCarriedHp)
            card.m_iHp = card.m_iMaxHp = hp;
        m_cards.push_back(std::move(card));
    }
    const size_t artifacts = std::min(lineUp.artifactDefIds.size(), kButtons);
    for (size_t i = 0; i < artifacts; ++i) {
        const int32_t defId = lineUp.artifactDefIds.ItemAt(i);
        if (defId > 0)
            m_artifacts.emplace_back().initWithCardDefId(defId, true, nullptr, GameDefine::DECK_USAGE::Artifact);
    }

    // A hero with no hit points left cannot be tapped.
    m_BtnHero->setWindowState(WINDOW_STATE_ENABLED, m_hero.m_nHp != 0);
    m_BtnHero->setHeroData(m_hero, CARD_SIZE::Combat, kShownHero);
    m_LblPlayerName->setText(MonsterNameConfig::getInstance()->getShownName(lineUp.name.str()));
    m_LblPower->setText(tr("MSGBOX_PLAYER_INFO_POWER_#0", lineUp.power));
    updateUi();
}

// Draws the chosen list from the members alone. Heads past the end of the list are hidden and
// their marks cleared, so nothing stays behind from a longer list: with 7 cards, heads 7 to 9
// vanish.
void MsgBoxEnemyPlayerInfo::updateUi() {
    const std::vector<CardData>& shown = m_listMode == Cards ? m_cards : m_artifacts;
    for (size_t i = 0; i < kButtons; ++i) {
        m_killedTexts[i]->setVisible(false);
        m_killedMarks[i]->setVisible(false);
        m_heads[i]->setVisible(i < shown.size());
        if (i >= shown.size())
            continue;
        m_heads[i]->setCardData(shown[i], CARD_SIZE::Combat, kShownCard);
        // Only cards fall; artifacts never show the mark.
        const bool isFallen = m_listMode == Cards && shown[i].m_iHp == 0;
        m_heads[i]->setWindowState(WINDOW_STATE_ENABLED, !isFallen);
        m_killedTexts[i]->setVisible(isFallen);
        m_killedMarks[i]->setVisible(isFallen);
    }
    // The button names the list it leads to, not the one on show: while artifacts are shown it
    // offers the cards.
    m_BtnView->setText(tr(m_listMode == Artifacts ? "PANEL_DECK_C_CARD_VIEW_BTN" : "PANEL_DECK_C_ARTIFACT_VIEW_BTN"));
}

void MsgBoxEnemyPlayerInfo::onBtnViewClicked() {
    m_listMode = m_listMode == Artifacts ? Cards : Artifacts;
    updateUi();
}

// Added up from the loaded hero, cards and artifacts, whichever list is on show. The power label
// does not use it; that shows the figure sent with the line-up.
int MsgBoxEnemyPlayerInfo::getTotalPower() const {
    int power = m_hero.calcPower();
    for (const auto* list : {&m_cards, &m_artifacts}) {
        for (const CardData& card : *list)
            power += card.calcPower();
    }
    return power;
}

int MsgBoxEnemyPlayerInfo::getTotalAddition() const {
    int addition = 0;
    for (const CardData& card : m_cards)
        addition += card.m_iTowerAddition;
    return addition;
}

// The fight

void MsgBoxEnemyPlayerInfo::onBtnFightClicked() {
    // The screen is pushed first, since the editor's panel is looked up right after it; without a
    // panel there is nothing to set up.
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    if (PanelCommonDeckEditor* editor = PanelCommonDeckEditor::getInstance())
        editor->setupUi({.onClosed = {HandlerPvpGods::getInstance(),
                                      [](const PanelCommonDeckEditorEvent& event) {
                                          // Looks the box up again instead of capturing it,
                                          // because the box is already closed when the editor
                                          // reports back.
                                          MsgBoxEnemyPlayerInfo::getInstance()->onMsgBoxEditClose(event);
                                      }},
                         .source = HandlerPvpGods::kSource});
    closeModal();
}

void MsgBoxEnemyPlayerInfo::onMsgBoxEditClose(const PanelCommonDeckEditorEvent& event) {
    if (event.button != PanelCommonDeckEditorEvent::Taken)
        return;
    // The challenge's time ran out in the editor: nothing is sent.
    if (saturatingSub(gods().getChallengeEndTime(), HandlerHeartbeat::getInstance()->getServerTime()) < 1) {
        // The question belongs to the enemy ruins' panel; if that is not found, the late attack is
        // dropped without one.
        if (PanelPvpGodsMainEnemy* enemy = ScreenPvpGodsMainEnemy::findPanel())
            enemy->askNextOrBack("PVP_GODS_TIME_OUT_HINT");
        return;
    }
    gods().setAtcGroup(event.hero, event.cards, event.artifacts);
    HandlerCombat::getInstance()->requestPvpGodsChallengeInfo(gods().getMsgGodRuinschallengeInfo());
    gods().setIsInChallage(true);
}

} // namespace qf
