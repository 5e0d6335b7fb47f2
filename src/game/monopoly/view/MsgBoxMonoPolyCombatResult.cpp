/*
 * Fills one settlement box with either the result of a board fight or the end of a whole game.
 * Both setupUi overloads only queue a filler. When its turn comes, showGameOver or showFight first
 * calls showOutcome, which picks the panel and the win or lose effect, and then writes the texts.
 * A fight is summed up from its events by tally, while a game is judged by isGameWon from the
 * single game-over event. Closing stops the win animation and dispatches the reward box's close
 * event.
 */
#include "game/monopoly/view/MsgBoxMonoPolyCombatResult.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/MonoPolyRecords.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/combat/view/PanelWinEffect.h"
#include "game/common/model/RewardKinds.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

#include <cstdlib>

namespace qf {

namespace {

constexpr char kAmountLine[] = "<image id=\"#1\" scale=\"0.4\" /> #2#0";
constexpr char kGoldIcon[] = "lobby_icon_a27";

// A window that is neither a sprite nor a particle is passed over, since the pointer cast yields
// null for it.
void startEffectsOf(IWindow& window) {
    if (auto* sprite = dynamic_cast<Sprite*>(&window))
        sprite->start(Sprite::kForever);
    if (auto* particle = dynamic_cast<Particle*>(&window))
        particle->start();
}

} // namespace

// Gold is netted, while each lost card or hero becomes an entry of its own with count 1. Gains of
// 500 and 200 with a loss of 300 give gold 400; losing the same card twice gives two entries.
MsgBoxMonoPolyCombatResult::FightTally
MsgBoxMonoPolyCombatResult::tally(const std::vector<RICHMAN_ACTION_EVENT>& events) {
    FightTally tally;
    for (const RICHMAN_ACTION_EVENT& event : events) {
        switch (event.action) {
        case MonoPolyEvent::kGoldGained: tally.gold += event.num; break;
        case MonoPolyEvent::kGoldLost: tally.gold -= event.num; break;
        case MonoPolyEvent::kCardLost: tally.lost.push_back({ERewardItemType::Card, event.param1, 1}); break;
        case MonoPolyEvent::kHeroLost: tally.lost.push_back({ERewardItemType::Hero, event.param1, 1}); break;
        default: break;
        }
    }
    return tally;
}

// Both conditions must hold: an event for another user counts as a loss here even when its param1
// is positive.
bool MsgBoxMonoPolyCombatResult::isGameWon(const RICHMAN_ACTION_EVENT& gameOver) {
    return gameOver.userCellIndex == kOwnMonoPolyUser && gameOver.param1 > 0;
}

bool MsgBoxMonoPolyCombatResult::postAttachedFromXml() {
    m_PanelLoseEffect = bind<PanelLoseEffect>("m_PanelLoseEffect");
    m_PanelWinEffect = bind<PanelWinEffect>("m_PanelWinEffect");
    m_Panel_Win_vfx = bind("m_Panel_Win_vfx");
    bindButton("m_BtnClose", &MsgBoxMonoPolyCombatResult::closeModal);
    m_PanelCombat = bind("m_PanelCombat");
    m_LblDescTag = bind<RichLabel>("m_PanelCombat/m_LblDescTag");
    m_LblReward = bind<RichLabel>("m_PanelCombat/m_LblReward");
    m_lost.bind(*this, "m_PanelCombat/m_GridList/m_BtnReward");
    m_PanelResult = bind("m_PanelResult");
    m_LblResultTitle = bind<RichLabel>("m_PanelResult/m_LblResultTitle");
    m_LblResultReward0 = bind<RichLabel>("m_PanelResult/m_LblResultReward0");
    m_LblResultReward1 = bind<RichLabel>("m_PanelResult/m_LblResultReward1");
    m_PanelResult->setVisible(false);
    startEffects();
    return true;
}

void MsgBoxMonoPolyCombatResult::startEffects() {
    // Only two levels below the panel are reached. This runs once at binding, so showOutcome later
    // has only the panel's visibility to switch.
    for (IWindow* child : m_Panel_Win_vfx->getChildren()) {
        startEffectsOf(*child);
        for (IWindow* grandchild : child->getChildren())
            startEffectsOf(*grandchild);
    }
}

void MsgBoxMonoPolyCombatResult::setupUi(const RICHMAN_ACTION_EVENT& gameOver) {
    // The event is captured by value because the filler may run after the caller's reference is
    // gone.
    showQueued(BoxType::MonopolyCombatResult, [this, gameOver] { showGameOver(gameOver); });
}

void MsgBoxMonoPolyCombatResult::setupUi(const std::vector<RICHMAN_ACTION_EVENT>& events, bool isWon) {
    showQueued(BoxType::MonopolyCombatResult, [this, events, isWon] { showFight(events, isWon); });
}

void MsgBoxMonoPolyCombatResult::showOutcome(bool isWon, bool isGame) {
    m_PanelCombat->setVisible(!isGame);
    m_PanelResult->setVisible(isGame);
    m_PanelWinEffect->setVisible(isWon);
    m_PanelLoseEffect->setVisible(!isWon);
    m_Panel_Win_vfx->setVisible(isGame && isWon);
    // The rows are emptied here because showGameOver does not fill them, and showFight adds its
    // own afterwards.
    m_lost.clear();
    if (isWon)
        m_PanelWinEffect->playWinAnim(false);
}

void MsgBoxMonoPolyCombatResult::showGameOver(const RICHMAN_ACTION_EVENT& gameOver) {
    const bool isWon = isGameWon(gameOver);
    showOutcome(isWon, true);
    m_LblResultTitle->setText(tr(isWon ? "MSGBOX_MONOPOLY_ROUND_WIN_TIP" : "MSGBOX_MONOPOLY_ROUND_LOSE_TIP"));

    const RewardKinds& kinds = *RewardKinds::getInstance();
    const int32_t coins = gameOver.param2;
    // Widened first: the largest loss has no magnitude among 32-bit values.
    const int64_t magnitude = std::abs(static_cast<int64_t>(coins));
    // Coins of -50 give magnitude 50 with the sign passed separately as #2, so the line ends in
    // -50.
    m_LblResultReward0->setText(
        formatText(kAmountLine, magnitude, kinds.getIcon(ERewardItemType::MonopolyCoin), coins > 0 ? "+" : "-"));
    // Both lines are set for the coins before the score is placed, as the score may show either
    // again. With 0 coins and a score of 30, the first line is hidden here and then reappears with
    // the score.
    m_LblResultReward0->setVisible(coins != 0);
    m_LblResultReward1->setVisible(false);

    // Without coins the score takes the first line.
    RichLabel* scoreLine = coins != 0 ? m_LblResultReward1 : m_LblResultReward0;
    scoreLine->setText(formatMarkup("#1 #0", gameOver.num, kinds.getName(ERewardItemType::MonopolyScore)));
    scoreLine->setVisible(gameOver.num != 0);
}

void MsgBoxMonoPolyCombatResult::showFight(const std::vector<RICHMAN_ACTION_EVENT>& events, bool isWon) {
    showOutcome(isWon, false);
    const FightTally result = tally(events);
    m_lost.show(result.lost, [](ButtonReward& button, const RewardItem& item) {
        // Each lost entry is one card or hero: no count line, and a tap opens no detail view.
        button.setData({.type = item.kind, .count = item.count, .id = item.id, .notify = true, .showCount = false});
    });
    m_LblReward->setText(formatText(kAmountLine, result.gold, kGoldIcon, result.gold > 0 ? "+" : ""));
    m_LblReward->setVisible(result.gold > 0);
    // With neither a net gain nor a lost item, a sentence replaces the empty lists. Otherwise the
    // tag heads the lost items, so a fight that brought only gold hides it.
    if (result.gold <= 0 && result.lost.empty()) {
        m_LblDescTag->setText(
            tr(isWon ? "MSGBOX_MONOPOLY_COMBATRESULT_WIN_C_NO_LOSE" : "MSGBOX_MONOPOLY_COMBATRESULT_LOSE_C_NO_LOSE"));
        m_LblDescTag->setVisible(true);
    } else {
        m_LblDescTag->setText(tr("MSGBOX_MONOPOLY_COMBATRESULT_TAG"));
        m_LblDescTag->setVisible(!result.lost.empty());
    }
}

void MsgBoxMonoPolyCombatResult::onClose() {
    m_PanelWinEffect->stopWinAnim();
    dispatchEvent(MsgBoxRewardEvent::MSG_BOX_REWARD_CLOSE);
}

} // namespace qf
