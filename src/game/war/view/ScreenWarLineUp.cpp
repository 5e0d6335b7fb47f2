/*
 * Shows the player's line-up and, once a match is found, the opponent's, while a countdown runs.
 * The caller hands over the deck with setupUi; the opponent and the state of the fight come from
 * the war handler, whose state event resets the seconds and redraws both sides. The player can
 * accept, cancel or go back to editing while a match stands, and each of these is a cancel request
 * with different arguments. When the seconds run out the screen closes itself and the result box
 * opens over the screen below.
 */
#include "game/war/view/ScreenWarLineUp.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/view/MsgBoxWarBattleResult.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "protocol/records/GuildWar.h"

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

constexpr std::string_view kFightSound = "sound/effect/firstbattle.mp3";
constexpr size_t kPlayer = 0;
constexpr size_t kOpponent = 1;
/// Both heroes show how hurt they are, their cure and rise, the rise's countdown and the towers' additions.
constexpr uint32_t kHeroLook = HeroDisplay::GrayWhenDead | HeroDisplay::ColoredHp | HeroDisplay::HpOverMax |
                               HeroDisplay::RebornButton | HeroDisplay::RebornCountdown | HeroDisplay::RunningTower |
                               HeroDisplay::AnnouncedTower | HeroDisplay::PlainHp | HeroDisplay::RecoverButton |
                               HeroDisplay::AwakeningEffect;
constexpr uint32_t kCardLook = CardDisplay::GrayWhenDead | CardDisplay::ColoredHp;

/// An artifact of the deck: the player's own by its instance, else taken as a definition.
int artifactPower(int64_t id) {
    // The two attempts share one object: the second runs just when the first fails. An id that
    // fits neither adds 0 to the power.
    CardData artifact;
    if (artifact.initWithCardInsId(id, true, HandlerWar::kSource, GameDefine::DECK_USAGE::Artifact) ||
        artifact.initWithCardDefId(static_cast<int>(id), true, nullptr, GameDefine::DECK_USAGE::Artifact))
        return artifact.calcPower();
    return 0;
}

// Copies the opponent's record field by field into the form HeroData takes. The designated names
// have to stay in the order in which the target type declares them, or the code does not compile.
MirroBattleHero mirrorOf(const BattleHero& hero) {
    return {.heroInsId = hero.instanceId,
            .heroType = hero.heroTypeId,
            .level = hero.level,
            .hp = hero.hp,
            .unused = hero.unused,
            .skillId = hero.skillId,
            .deathTime = hero.fallTime,
            .innateSkills = hero.innateSkillIds,
            .gems = hero.gemIds,
            .awaken = hero.awakeningId};
}

} // namespace

bool PanelWarLineUp::postAttachedFromXml() {
    for (size_t index = 0; index < m_sides.size(); ++index) {
        Side& side = m_sides[index];
        side.panel = bind(formatText("m_PanelInfo#0", index));
        side.panel->bind<RichLabel>("m_PanelBaseInfo/m_LblPlayerName");
        side.m_LblLevel = side.panel->bind<RichLabel>("m_PanelBaseInfo/m_LblLevel");
        side.m_LblPower = side.panel->bind<RichLabel>("m_PanelBaseInfo/m_LblPower");
        // The click handlers hold references into m_sides, so its elements must stay where they
        // are for as long as the buttons live.
        side.m_BtnHero = side.panel->bindButton<ButtonHero>("m_BtnHero", [&side] {
            MsgBoxHeroView::open(side.m_BtnHero->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW});
        });
        for (size_t card = 0; card < kCards; ++card) {
            // A reference to the slot in m_cards, not a copy of the pointer: the handler below
            // captures it before the button exists and reads it at the click, when the slot has
            // been filled.
            ButtonCardHead*& button = side.m_cards[card];
            button = side.panel->bindButton<ButtonCardHead>(formatText("m_PanelCards/m_BtnCardHead#0", card),
                                                            [&button] { MsgBoxCardView::open(button->getCardData()); });
        }
    }
    m_PanelInfo1 = m_sides[kOpponent].panel;
    // There is no opponent to show until a match comes.
    m_PanelInfo1->setVisible(false);
    m_PanelTip = bind("m_PanelTip");
    m_PanelTip->setVisible(false);
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_BtnCancel = bindButton("m_BtnCancel", &PanelWarLineUp::onBtnCancelClicked);
    m_BtnEdit = bindButton("m_BtnEdit", &PanelWarLineUp::onBtnEditClicked);
    m_BtnFight = bindButton("m_BtnFight", &PanelWarLineUp::onBtnFightClicked);
    return true;
}

bool PanelWarLineUp::onKeyPressed(KEY_CODE /*key*/) {
    return false;
}

void PanelWarLineUp::onPostEnterScreen() {
    // A match may have come while the screen slid in.
    m_secondsLeft = war().m_fightState == HandlerWar::FIGHT_MATCHED ? kStartSeconds : kMatchSeconds;
    startCountDown();
    whileShown().listen(war(), HandlerWarEvent::WAR_BATTLE_STATE_UPDATE, &PanelWarLineUp::onDataUpdate);
    updateUi();
}

// Closes the boxes this screen may have opened, the common one just if this panel asked for it, as
// another asker's question must stay. Then it ends the countdown and puts the panels back to the
// waiting look for the next entry.
void PanelWarLineUp::onPostExitScreen() {
    MsgBoxCardView::getInstance()->close();
    MsgBoxHeroView::getInstance()->closeModal();
    MsgBoxCommon::getInstance()->closeIfAskedBy(getDispatcherId());
    m_secondsLeft = 0;
    stopCountDown();
    m_PanelInfo1->setVisible(false);
    m_PanelTip->setVisible(true);
}

// Keeps the deck, so that updateUi can redraw the player's side at each later event without the
// caller.
void PanelWarLineUp::setupUi(int hero, const std::vector<int>& cards, const std::vector<int64_t>& artifacts,
                             E_BATTLE_LINE line) {
    m_hero = hero;
    m_cards = cards;
    m_artifacts = artifacts;
    m_line = line;
    updateUi();
}

void PanelWarLineUp::updateUi() {
    fillPlayer();
    fillOpponent();
    // There is something to accept, cancel or edit just while a match stands, so the buttons are
    // disabled in every other state.
    const bool matched = war().m_fightState == HandlerWar::FIGHT_MATCHED;
    for (Button* button : {m_BtnCancel, m_BtnEdit, m_BtnFight})
        button->setEnabled(matched);
}

// The power is the sum of hero, cards and artifacts, where an id of -1 marks an empty place and
// adds nothing. A hero of 500, cards of 200 and -1 and an artifact of 50 give 750. Slots past the
// end of the deck are hidden, and cards beyond kCards are neither shown nor counted.
void PanelWarLineUp::fillPlayer() {
    Side& side = m_sides[kPlayer];
    const int level = HandlerRole::getInstance()->getLevel();
    HeroData hero;
    hero.initWithHeroInstId(m_hero, level, true, HandlerWar::kSource);
    int power = m_hero == -1 ? 0 : hero.calcPower();
    side.m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeroLook);
    for (size_t index = 0; index < kCards; ++index) {
        ButtonCardHead& button = *side.m_cards[index];
        button.setVisible(index < m_cards.size());
        if (index >= m_cards.size())
            continue;
        CardData card;
        card.initWithCardInsId(m_cards[index], true, HandlerWar::kSource);
        if (m_cards[index] != -1)
            power += card.calcPower();
        button.setCardData(card, GameDefine::CARD_SIZE::Small, kCardLook);
    }
    for (const int64_t artifact : m_artifacts)
        power += artifactPower(artifact);
    side.m_LblLevel->setText(trMarkup("WAR_LINEUP_C_LEVEL_#0", level));
    side.m_LblPower->setText(trMarkup("WAR_LINEUP_C_POWER_#0", power));
}

void PanelWarLineUp::fillOpponent() {
    const HandlerWar& handler = war();
    Side& side = m_sides[kOpponent];
    const BattleHero& rival = handler.m_matchHero;
    HeroData hero;
    // The power is the hero's own, before its gems, equipment and awakening.
    int power = hero.initWithHeroType(rival.heroTypeId, rival.level) ? hero.calcPower() : 0;
    // Fills the same object again with the opponent's actual state; the power was taken above, so
    // this changes what the button shows and not the sum.
    hero.initWithMirroBatterHero(mirrorOf(rival), handler.m_matchEquipAttrs, handler.m_matchEquipSkills);
    side.m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeroLook);
    for (size_t index = 0; index < kCards; ++index) {
        ButtonCardHead& button = *side.m_cards[index];
        button.setVisible(index < handler.m_matchCards.size());
        if (index >= handler.m_matchCards.size())
            continue;
        const BattleCard& record = handler.m_matchCards[index];
        CardData card;
        // Taken before the skills, gems and equipment are loaded, so the card counts with the
        // power of its definition. A card whose definition is not found adds nothing but still
        // gets a button.
        if (card.initWithCardDefId(record.cardDefId))
            power += card.calcPower();
        card.m_iEvolveSkill = record.extraSkillId;
        if (!record.gemIds.empty())
            card.loadGems(record.gemIds);
        card.setSkillDefIds(record.skills.skillIds);
        card.loadEquips(handler.m_matchEquipAttrs, handler.m_matchEquipSkills);
        card.m_iHp = record.hp;
        button.setCardData(card, GameDefine::CARD_SIZE::Small, kCardLook);
    }
    // The opponent's artifacts are tried as definitions alone, unlike the player's, which are
    // first looked up as instances.
    for (const int64_t artifact : handler.m_matchExtraIds) {
        CardData card;
        if (card.initWithCardDefId(static_cast<int>(artifact), true, nullptr, GameDefine::DECK_USAGE::Artifact))
            power += card.calcPower();
    }
    side.m_LblLevel->setText(trMarkup("WAR_LINEUP_C_LEVEL_#0", rival.level));
    side.m_LblPower->setText(trMarkup("WAR_LINEUP_C_POWER_#0", power));
}

// Drops any running ticker first, so that the seconds are not counted twice, and then counts once
// at once, so the label is right without a second's wait. That first call already uses up one
// second.
void PanelWarLineUp::startCountDown() {
    stopCountDown();
    onCountDown();
    m_ticker = everySecond({this, &PanelWarLineUp::onCountDown});
}

void PanelWarLineUp::stopCountDown() {
    m_ticker.release();
}

// Shows the value before it is lowered: from 3 the calls show 3, 2 and 1, and the third, which
// leaves 0, also ends the wait. The label therefore never shows 0.
void PanelWarLineUp::onCountDown() {
    const int shown = m_secondsLeft--;
    const std::string time = TimeUtil::getTimeDurationStringHMS(shown);
    const int32_t state = war().m_fightState;
    m_LblTime->setText(
        trMarkup(state == HandlerWar::FIGHT_MATCHED ? "WAR_LINEUP_C_FIGHT_TIME_#0" : "WAR_LINEUP_C_TIME_#0", time));
    // The tip belongs to the accepted state and the opponent's panel to all the others, so exactly
    // one of the two is set visible.
    m_PanelTip->setVisible(state == HandlerWar::FIGHT_ACCEPTED);
    m_PanelInfo1->setVisible(!m_PanelTip->isVisible());
    if (m_secondsLeft >= 1)
        return;
    stopCountDown();
    ScreenMgr& screens = *ScreenMgr::getInstance();
    screens.popScreen();
    // The screen's id is read after the pop, so the box belongs to the screen that is current then
    // and not to this one.
    MsgBoxWarBattleResult::getInstance()->showModalFor(screens.getCurScreenId());
}

// Resets the seconds alone: a running ticker carries on from the new value, and one stopped by the
// fight button stays stopped.
void PanelWarLineUp::onDataUpdate() {
    m_secondsLeft = war().m_fightState == HandlerWar::FIGHT_ACCEPTED ? kMatchSeconds : kStartSeconds;
    updateUi();
}

void PanelWarLineUp::onBtnFightClicked() {
    // From here the answer decides what follows; a ticker left running could close the screen
    // before it comes.
    stopCountDown();
    SoundMgr::getInstance()->playEffect(kFightSound);
    // The argument says whether to cancel, so false accepts the match.
    war().requestBattleCancel(false);
}

void PanelWarLineUp::onBtnCancelClicked() {
    // A refusal restarts the ticker from the seconds still left, not from the full time.
    confirm(tr("WAR_LINE_UP_C_CANCEL_CONFIRM"), {this, [] { war().requestBattleCancel(true); }},
            {.closeButton = true, .onNo = {this, &PanelWarLineUp::startCountDown}});
}

void PanelWarLineUp::onBtnEditClicked() {
    // A matched fight counts as under way, so it is let go first; the editor opens on the server's answer.
    war().requestBattleCancel(true, true);
}

} // namespace qf
