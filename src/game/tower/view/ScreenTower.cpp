/*
 * Draws the tower's main page from what HandlerTower and HandlerRole hold; the page keeps little
 * state of its own beyond its widgets and the choice between cards and artifacts. Widgets are
 * bound once when the layout is attached, and the listeners are set up anew on each entry.
 * Countdown events go to updateCountDown, which touches just the parts that depend on time, while
 * the other events redraw everything through updateUi. offerScrolls and graceText are static, so
 * that the door page can use them without this panel.
 */
#include "game/tower/view/ScreenTower.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/view/MsgboxMulReward.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/HandlerRoleEvent.h"
#include "game/tower/model/HandlerTower.h"
#include "game/tower/view/MsgBoxTowerRank.h"
#include "game/tower/view/MsgBoxTowerReward.h"
#include "game/tower/view/TowerViews.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Grid.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <cstdio>

namespace qf {
namespace {

using TowerEvent = HandlerTowerEvent;

constexpr uint32_t kCardFlags = CardDisplay::MaxHp | CardDisplay::RunningTower | CardDisplay::AnnouncedTower;
constexpr uint32_t kHeroFlags = HeroDisplay::MaxHp | HeroDisplay::RunningTower | HeroDisplay::AnnouncedTower;
/// Bonuses and grace rates are in hundredths of a percent.
constexpr int kHundredths = 100;
// Turns a rate in hundredths of a percent into percent: 1250 becomes 12.5.
constexpr double kPercentOfHundredths = 0.01;
// Enough for the largest int: 2147483647 prints as 21474836.5, ten characters and the terminator.
constexpr size_t kRateTextSize = 16;

HandlerTower& tower() {
    return *HandlerTower::getInstance();
}

/// The season's times count a started hour in full; the fever's, shorter, as it is.
std::string leftTime(int64_t seconds, bool isSeason) {
    return TimeUtil::getLeftTimeFormatAuto(seconds, {.ceilHours = isSeason});
}

} // namespace

bool PanelTower::postAttachedFromXml() {
    m_BtnFight = bindButton<ButtonAction>("m_Panel/m_BtnFight",
                                          [] { ScreenMgr::getInstance()->pushScreen(ScreenId::TowerEntry); });
    bindButton("m_Panel/m_BtnEditCard", [] {
        ScreenMgr::getInstance()->pushScreen(ScreenId::Deck);
        HandlerRole::getInstance()->onSlotUnlockEffStop();
    });
    m_LblGroup = bind<RichLabel>("m_Panel/m_LblGroup");
    m_BtnHero = bindButton<ButtonHero>("m_Panel/m_BtnHero", &PanelTower::onBtnHeroClicked);
    // The index goes into the widget's name, so the layout must hold a head panel for every index
    // from 0 to kCells - 1. The bonus picture and the grace sprite start hidden, and showDeck
    // brings them out for the cards that have them.
    for (size_t i = 0; i < kCells; ++i) {
        IWindow* cell = bind(formatText("m_Panel/m_GridCards/m_PanelHead#0", i));
        Cell& entry = m_cells[i];
        entry.head = cell->bindButton<ButtonCardHead>("m_BtnHead",
                                                      [this](const ButtonEvent& event) { onBtnCardClicked(event); });
        entry.addition = cell->bind<Picture>("m_PicAddtion");
        entry.addition->setVisible(false);
        entry.grace = cell->bind<Sprite>("m_SpriteGrace");
        entry.grace->start(Sprite::kLoopsOfFile);
        entry.grace->setVisible(false);
    }
    m_LblPower = bind<RichLabel>("m_Panel/m_LblPower");
    m_LblAddition = bind<RichLabel>("m_Panel/m_LblAddition");
    m_PicBgCD = bind<Picture>("m_PicBgCD");
    m_LblCD = bind<RichLabel>("m_PicBgCD/m_LblCD");
    bindButton("m_BtnClose", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnRank", [] { MsgBoxTowerRank::getInstance()->showModal(); });
    bindButton("m_BtnReward", [] { MsgBoxTowerReward::getInstance()->showModal(); });
    m_LblRank = bind<RichLabel>("m_Panel2/m_LblRank");
    bindButton("m_PicActionBg/m_BtnAddAction", &PanelTower::offerScrolls);
    m_LblAction = bind<RichLabel>("m_PicActionBg/m_LblAction");
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::Tower); });
    m_LblAwardCD = bind<RichLabel>("m_LblAwardCD");
    m_PicFever = bind<Picture>("m_PicFever");
    m_LblFever = bind<RichLabel>("m_PicFever/m_LblFever");
    m_BtnFever = bind<Button>("m_BtnFever");
    bind<Sprite>("m_BtnFever/m_SpriteFever")->start(Sprite::kLoopsOfFile);
    m_LblGrace = bind<RichLabel>("m_PicGrace/m_LblGrace");
    m_SpriteGrace = bind<Sprite>("m_BtnGrace/m_SpriteGrace");
    m_SpriteGrace->start(Sprite::kLoopsOfFile);
    m_SpriteGrace->setVisible(false);
    bindButton("m_BtnGrace", &PanelTower::onBtnGraceClicked);
    // Looked up with find and checked, since this button may be absent from the layout. The page
    // then stays on the cards, because nothing else changes m_viewMode.
    m_BtnView = find<Button>("m_BtnView");
    if (m_BtnView)
        bindButton("m_BtnView", &PanelTower::onBtnViewClicked);
    return true;
}

bool PanelTower::initialize() {
    // These registrations go into m_handlerEvents and last as long as the panel, unlike those made
    // through whileShown below.
    supplyTowerViews(*this, m_handlerEvents);
    return true;
}

void PanelTower::onPostEnterScreen() {
    // The listeners are in place before the request goes out, so that its answer finds them. Until
    // then updateUi shows the values already held, and the page is not blank while it waits.
    whileShown().listen(tower(),
                        {TowerEvent::TOWER_CLEAR, TowerEvent::TOWER_COUNT_DOWN, TowerEvent::TOWER_END,
                         TowerEvent::TOWER_BATTLE_INFO, TowerEvent::TOWER_RANK_LIST},
                        &PanelTower::onDataUpdate);
    // A change of the chosen deck alters the group, power, bonus and cards together, so it takes
    // the full redraw.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::CARD_SEL_GROUP, &PanelTower::updateUi);
    updateUi();
    tower().requestTower();
}

void PanelTower::onDataUpdate(const HandlerTowerEvent& event) {
    // Ticks skip the deck: rebuilding the hero and up to ten cards for a changed clock would be
    // wasted work.
    if (event.is(TowerEvent::TOWER_COUNT_DOWN))
        updateCountDown();
    else
        updateUi();
}

void PanelTower::updateUi() {
    const HandlerRole& role = *HandlerRole::getInstance();
    const int32_t rank = tower().getRank();
    // kNotRanked is a marker and not a place, so it must be caught before the number goes into the
    // text.
    m_LblRank->setText(rank == HandlerTower::kNotRanked ? tr("TOWER_MAIN_C_NO_RANK")
                                                        : trMarkup("TOWER_MAIN_C_RANK", rank));
    m_LblAction->setInt(tower().getScrolls());
    m_LblAction->setTip(trMarkup("TOWER_C_SCROLL_TIP", tower().getScrolls()));
    m_LblGroup->setText(trMarkup("TOWER_MAIN_C_CARD_GROUP", role.getCurrGroupId()));
    m_LblPower->setText(trMarkup("TOWER_MAIN_C_POWER", role.getCurrGroupPower()));
    updateCountDown();
    // Integer division drops the fraction: a bonus of 1250 is shown as 12, where graceText would
    // keep 12.5.
    m_LblAddition->setText(trMarkup("TOWER_MAIN_C_ADDITION", role.getCurrGroupAddition() / kHundredths));
    showDeck();
}

void PanelTower::showDeck() {
    const HandlerRole& role = *HandlerRole::getInstance();
    HeroData hero;
    // With no leader the hero stays as constructed and is still handed to the button, which
    // replaces the one shown before.
    if (const SC_HEROINFO_EX* leader = role.getHeroInfoByIndex(0))
        hero.initWithHeroInstId(leader->heroId, role.getLevel()); // a hero's hit points grow with its owner's level
    m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeroFlags);
    // Clears all cells first. The new list may be shorter than the last one, or there may be no
    // deck at all, and old cards would otherwise stay in the cells that are not filled again.
    for (const Cell& cell : m_cells) {
        cell.head->setVisible(false);
        cell.addition->setVisible(false);
        cell.grace->setVisible(false);
    }
    if (const CARDGROUP_INFO* deck = role.getCurrGroup()) {
        const bool isArtifacts = m_viewMode == ViewArtifacts;
        // Bounded by the cells as well as by the list: 12 cards fill cells 0 to 9 and the last two
        // are left out, while 3 artifacts fill cells 0 to 2 and the rest stay hidden.
        const size_t count = std::min(kCells, isArtifacts ? deck->artifactIds.size() : deck->cardIds.size());
        for (size_t i = 0; i < count; ++i) {
            CardData card;
            if (isArtifacts)
                card.initWithCardInsId(deck->artifactIds[i], true, GameDefine::INSTANCE_SRC_ROLE,
                                       GameDefine::DECK_USAGE::Artifact);
            else
                card.initWithCardInsId(deck->cardIds[i]);
            const Cell& cell = m_cells[i];
            cell.head->setVisible(true);
            cell.head->setCardData(card, GameDefine::CARD_SIZE::Combat, kCardFlags);
            // The two marks are independent: a card can carry the addition picture, the grace
            // sprite, both or neither.
            cell.addition->setVisible(card.m_iTowerAddition > 0);
            cell.grace->setVisible(card.m_iTowerBonus > 0);
        }
    }
    // The button names the view it leads to, not the present one: while artifacts are shown it
    // offers the cards.
    if (m_BtnView)
        m_BtnView->setText(
            tr(m_viewMode == ViewArtifacts ? "PANEL_DECK_C_CARD_VIEW_BTN" : "PANEL_DECK_C_ARTIFACT_VIEW_BTN"));
}

void PanelTower::updateCountDown() {
    const int64_t left = tower().getTowerLeftTime();
    // Below one second the text for the end replaces the clock, so a zero or negative time is
    // never formatted. The battle and fever times below follow the same rule.
    m_LblCD->setText(left < 1 ? tr("TOWER_MAIN_C_BATTLE_OVER") : trMarkup("TOWER_MAIN_C_CD", leftTime(left, true)));
    const int64_t battle = tower().getLeftBattleTime();
    m_LblAwardCD->setText(battle < 1 ? tr("TOWER_MAIN_C_BATTLE_CD_OVER")
                                     : trMarkup("TOWER_MAIN_C_BATTLE_CD", leftTime(battle, true)));
    // The season's clock sits right under the award text, whose height may change with its
    // wording. This must therefore follow the setText above: with the label at y 100 and text 40
    // high, the clock moves to y 140.
    Vector3 position = m_PicBgCD->getPosition();
    position.y = m_LblAwardCD->getPosition().y + m_LblAwardCD->getTextSize().y;
    m_PicBgCD->setPosition(position);
    // The doors open and close with the battle phase, whose edges the page hears of only through the countdown.
    const bool canFight = tower().isBattleEnable();
    m_BtnFight->setEnabled(canFight);
    // The empty tip clears the reason for the closed doors once fights are possible again.
    m_BtnFight->setTip(canFight ? std::string() : tr("TOWER_MAIN_C_DISABLE_BATTLE"));
    const int64_t fever = tower().getLeftFeverTime();
    m_LblFever->setText(fever < 1 ? tr("TOWER_C_FEVER_OVER_CD")
                                  : trMarkup("TOWER_C_FERVER_TIME_CD", leftTime(fever, false)));
    // The fever picture stays up after the fever to carry the text that it is over; just the
    // button goes away.
    m_PicFever->setVisible(true);
    m_BtnFever->setVisible(fever > 0);
    // The same threshold as in graceText, so the sprite and the line agree on whether grace is
    // active.
    m_SpriteGrace->setVisible(HandlerRole::getInstance()->getCurrGroupGraceRate() >= 1);
    m_LblGrace->setText(graceText());
}

std::string PanelTower::graceText() {
    const int rate = HandlerRole::getInstance()->getCurrGroupGraceRate();
    if (rate < 1)
        return tr("TOWER_MAIN_GRACE_DISABLE");
    std::array<char, kRateTextSize> text{};
    // One decimal is kept: a rate of 1250 gives "12.5". The buffer is local, and the text is built
    // from it before the function returns.
    std::snprintf(text.data(), text.size(), "%.1f", rate * kPercentOfHundredths);
    return trMarkup("TOWER_MAIN_GRACE_ENABLE_#0", std::string_view(text.data()));
}

void PanelTower::offerScrolls() {
    // Scrolls can be bought here just when none is left; with one or more the player gets a notice
    // and no box opens.
    if (tower().getScrolls() < 1) {
        MsgBoxBuyScroll& box = *MsgBoxBuyScroll::getInstance();
        box.showModal();
        box.setupUi(MsgBoxBuyScroll::BUY_TYPE::TowerScroll);
        return;
    }
    noticeText(tr("TOWER_BATTLE_C_MAX_VOLUMNS"), {.slideIn = false});
}

void PanelTower::onBtnHeroClicked() {
    // Shows the hero that showDeck last gave to the button, so the box matches the page without
    // another lookup.
    MsgBoxHeroView::open(m_BtnHero->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW});
}

void PanelTower::onBtnCardClicked(const ButtonEvent& event) {
    // One handler serves all cells, and the sender tells which card was meant. A sender of another
    // type gives null and the click is ignored. The flags are those of the cells, so the box shows
    // the same tower values.
    if (const auto* head = event.getSender<ButtonCardHead>())
        MsgBoxCardView::open(head->getCardData(), {.mode = CardViewMode::Navigate, .flags = kCardFlags});
}

void PanelTower::onBtnGraceClicked() {
    // The pool's items come from the configuration under this name and don't depend on the present
    // deck or its grace rate.
    const MsgboxMulReward::Row row{.id = 0,
                                   .title = tr("TOWER_GRACE_REWARD_POOL_SUB_TITLE"),
                                   .items = DefineConfig::getInstance()->getRewardPool("TowerGrace")};
    MsgboxMulReward& box = *MsgboxMulReward::getInstance();
    box.setupUi(row, tr("TOWER_GRACE_REWARD_POOL_TITLE"));
    box.showModal();
}

void PanelTower::onBtnViewClicked() {
    // The choice is not reset on entry, so a panel that is kept reopens in the view it was left
    // in.
    m_viewMode = m_viewMode == ViewCards ? ViewArtifacts : ViewCards;
    updateUi();
}

} // namespace qf
