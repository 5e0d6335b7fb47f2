/*
 * Runs the magic book screen: today's boss with its skills, the difficulty stars, the countdown
 * and the way into a fight. Data arrives in two steps: entering the screen requests the general
 * info, whose event supplies boss type and difficulty for a second request, and the area event
 * that follows redraws the page. Choosing a star goes straight to the second request. A fight
 * passes through the deck editor, whose closing event validates the choice and sends the combat
 * request. ScreenMagicBook holds this page and the recommendation page and shows one of them at a
 * time.
 */
#include "game/tower/view/ScreenMagicBook.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/PanelCommonDeckEditorEvent.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/hero/model/HeroConfig.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/HandlerMagicBook.h"
#include "game/tower/view/MsgBoxMagicBookDetail.h"
#include "game/tower/view/MsgBoxMagicBookExchange.h"
#include "game/tower/view/MsgBoxMagicBookSearch.h"
#include "game/tower/view/PanelMagicBookRecommend.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"

#include <algorithm>

namespace qf {
namespace {

constexpr float kSkillRowPadding = 15;
constexpr float kDescRowPadding = 5;
/// From this much time left the countdown is green.
constexpr int64_t kCalmSeconds = kSecondsPerHour;

HandlerMagicBook& book() {
    return *HandlerMagicBook::getInstance();
}

// Drops each bar and joins what stood around it, so "a|b" becomes "ab". It is applied to the
// descriptions of skills, not to those of innate skills.
std::string withoutBars(std::string text) {
    std::erase(text, '|');
    return text;
}

} // namespace

// A skill row

bool PanelMagicBookSkillItem::postAttachedFromXml() {
    m_LblSkillName = bind<RichLabel>("m_LblSkillName");
    m_LblSkillDesc = bind<RichLabel>("m_LblSkillDesc");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    return true;
}

// Lays the row out as a name with a description. The text is set before it is measured, since the
// row's height comes from it: a description 40 high gives a row of 55.
void PanelMagicBookSkillItem::setupUi(const std::string& name, const std::string& description) {
    m_LblSkillName->setVisible(true);
    m_LblSkillDesc->setVisible(true);
    m_LblDesc->setVisible(false);
    m_LblSkillName->setText(name);
    m_LblSkillDesc->setText(description);
    const float height = m_LblSkillDesc->getTextSize().y;
    m_LblSkillDesc->setSize({m_LblSkillDesc->getWidth(), height, 0});
    setSize({getWidth(), height + kSkillRowPadding, 0});
}

// Lays the row out as a single text without a name, using the smaller padding: a text 40 high
// gives a row of 45. Both overloads set the visibility of all three labels, so either can follow
// the other on the same row.
void PanelMagicBookSkillItem::setupUi(const std::string& text) {
    m_LblSkillName->setVisible(false);
    m_LblSkillDesc->setVisible(false);
    m_LblDesc->setVisible(true);
    m_LblDesc->setText(text);
    const float height = m_LblDesc->getTextSize().y;
    m_LblDesc->setSize({m_LblDesc->getWidth(), height, 0});
    setSize({getWidth(), height + kDescRowPadding, 0});
}

// The main page

bool PanelMagicBook::postAttachedFromXml() {
    bindButton("m_BtnSearch", [] {
        MsgBoxMagicBookSearch* box = MsgBoxMagicBookSearch::getInstance();
        box->setupUi();
        box->showModal();
    });
    bindButton("m_BtnFight", &PanelMagicBook::onBtnFightClicked);
    bindButton("m_BtnExchange", [] { MsgBoxMagicBookExchange::getInstance()->showModal(); });
    bindButton("m_BtnRecommend", &PanelMagicBook::onBtnRecommendClicked);
    bindButton("m_BtnDetail", [this] { openDetail(MsgBoxMagicBookDetail::Today); });
    bindButton("m_BtnViewNext", [this] { openDetail(MsgBoxMagicBookDetail::Next); });
    m_BtnHero = bindButton<ButtonHero>(
        "m_BtnHero", [this] { MsgBoxHeroView::open(m_BtnHero->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW}); });
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_PanelStar = bind("m_PanelStar");
    m_ToggleButton = bind<ToggleButton>("m_ToggleButton");
    m_LblEnergy = bind<RichLabel>("m_PicEnergy/m_LblEnergy");
    bindButton("m_PicEnergy/m_BtnAddEnergy", [] { HandlerAssistant::getInstance()->onBuyEnergy(); });
    m_LblFightCount = bind<RichLabel>("m_PicFightCount/m_LblFightCount");
    m_BtnAddFightCount = bindButton("m_PicFightCount/m_BtnAddFightCount", &PanelMagicBook::onBtnAddFightCountClicked);
    bindButton("m_BtnClose", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::MagicBook); });
    m_skills.bind(*this, "m_List/m_Panel0");

    // The layout has kMaxStars stars, while the configuration may allow fewer. The surplus toggles
    // are hidden here and nothing below shows them again, so a higher difficulty cannot be picked.
    const int maxStars = DefineConfig::getInstance()->MagicBookMaxStar;
    for (int star = 0; star < kMaxStars; ++star) {
        m_stars[star] = bind<Picture>(formatText("m_PicStar/m_PicStar#0", star));
        m_starToggles[star] = bind<ToggleButton>(formatText("m_PanelStar/m_ToggleButton#0", star));
        m_stars[star]->setVisible(star < maxStars);
        m_starToggles[star]->setVisible(star < maxStars);
        m_handlerEvents.listen(*m_starToggles[star], ButtonEvent::BUTTON_CHECKED, &PanelMagicBook::onBtnStarClicked);
    }
    m_handlerEvents.listen(*m_ToggleButton, ButtonEvent::BUTTON_CHECKED,
                           [this] { m_PanelStar->setVisible(!m_PanelStar->isVisible()); });
    m_PanelStar->setVisible(false);
    m_ToggleButton->setChecked(false);
    m_BtnAddFightCount->setVisible(true);
    return true;
}

// Removes what onPostEnterScreen sets up and nothing more; the star toggles' registrations, made
// once when the layout is attached, stay in place.
void PanelMagicBook::stopListening() {
    book().unregisterEvent(this);
    HandlerRole::getInstance()->unregisterEvent(this);
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelMagicBook::onCountDown);
}

void PanelMagicBook::onPostEnterScreen() {
    // Clearing first keeps a repeated entry from registering the handlers or the timer twice.
    stopListening();
    // Forgets the clock of an earlier visit, so the first tick is not compared with it; the info
    // is requested below in any case.
    m_lastClock = {};
    UiSystem::getInstance()->scheduleUpdate(1.0f, this, &PanelMagicBook::onCountDown);
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                           &PanelMagicBook::onRoleUpdate);
    m_handlerEvents.listen(book(), HandlerMagicBookEvent::MAGIC_BOOK_UPDATE, &PanelMagicBook::onMagicBookUpdate);
    m_handlerEvents.listen(book(), HandlerMagicBookEvent::MAGIC_BOOK_AREA_UPDATE, &PanelMagicBook::onMagicBookUpdate);
    // Sent last, when the listeners for its answer are already in place.
    book().requestMagicBookInfo();
}

void PanelMagicBook::onPostExitScreen() {
    stopListening();
}

void PanelMagicBook::onMagicBookUpdate(const HandlerMagicBookEvent& event) {
    // The general info only tells which area to ask for. Drawing waits for the area event, because
    // updateUi needs the area of this boss type and difficulty.
    if (event.is(HandlerMagicBookEvent::MAGIC_BOOK_UPDATE)) {
        m_bossType = book().m_nTodayBossType;
        m_difficulty = book().m_nSelectedDifficulty;
        book().requestMagicBookCfg(m_bossType, m_difficulty);
    } else {
        updateUi();
    }
}

void PanelMagicBook::updateUi() {
    // Difficulties count from 1 and the arrays from 0: difficulty 3 checks only toggle 2 and shows
    // pictures 0, 1 and 2.
    for (int star = 0; star < kMaxStars; ++star) {
        m_starToggles[star]->setChecked(star + 1 == m_difficulty);
        m_stars[star]->setVisible(star < m_difficulty);
    }
    onRoleUpdate();
    onCountDown();
    m_LblFightCount->setText(formatText("#0/#1", book().m_nLeftFightCount, book().m_nMaxFightCount));

    const HandlerMagicBook::AREA_INFO_tag* area = book().getArea(m_bossType, m_difficulty);
    // Without the area, the stars, energy, countdown and fight count are already up to date, while
    // the boss and the skill rows stay as they were.
    if (!area)
        return;
    const auto* def = HeroConfig::getInstance()->getHeroDef(area->heroDefId);
    HeroData boss;
    // The boss takes the level of its definition; if there is none, the player's level stands in.
    boss.initWithHeroDefId(area->heroDefId, def ? def->iLvl : HandlerRole::getInstance()->getLevel());
    m_BtnHero->setHeroData(boss);

    // The rows are rebuilt from nothing in a fixed order: the two skills, the innate skills, then
    // the area's own text. An id without a definition adds no row.
    m_skills.clear();
    const SkillConfig& skills = *SkillConfig::getInstance();
    for (const int id : {boss.m_nSkillId, boss.m_nSkillId2}) {
        if (const auto* skill = skills.getSkillDef(id))
            m_skills.append().setupUi(skill->name, withoutBars(skill->desc));
    }
    for (const int id : boss.m_aInnateSkill) {
        if (const auto* innate = skills.getInnateDef(id))
            m_skills.append().setupUi(innate->name, innate->desc);
    }
    // Escaped so that markup characters in the text are displayed instead of being interpreted by
    // the label.
    if (!area->describe.empty())
        m_skills.append().setupUi(escapeMarkup(area->describe));
}

void PanelMagicBook::onRoleUpdate() {
    m_LblEnergy->setText(formatText("#0/#1", HandlerRole::getInstance()->getEnergy(), HandlerRole::getMaxEnergy()));
}

// Runs once a second from the timer and also from updateUi, so it must bear being called several
// times within the same second.
void PanelMagicBook::onCountDown() {
    const HandlerMagicBook::DayClock clock = book().readDayClock();
    const int64_t left = clock.left;
    // Only the passing of midnight counts: a redraw within midnight's own second, which the boss's answer brings, and
    // a clock set back a little by a resync ask nothing.
    const bool hasDayTurned = HandlerMagicBook::hasDayTurned(m_lastClock, clock);
    // Stored before the early return below, so the next call compares with this reading whichever
    // way this one ends.
    m_lastClock = clock;
    if (left <= 0) {
        m_LblTime->setText(tr("MAGIC_BOOK_C_COUNT_DOWN_OVER"));
        // Once the time is up the text no longer changes, so the timer ends; onPostEnterScreen
        // schedules it anew.
        UiSystem::getInstance()->unscheduleUpdate(this, &PanelMagicBook::onCountDown);
        return;
    }
    if (hasDayTurned)
        book().requestMagicBookInfo();
    // Colour and format change at different limits: two days left is green in days, hours and
    // minutes; two hours is green in hours, minutes and seconds; half an hour is red in that same
    // format.
    const std::string_view style = left >= kCalmSeconds ? "cs_GreenTxt" : "cs_RedColor";
    const std::string duration = left >= kSecondsPerDay ? TimeUtil::getTimeDurationStringDHM(left, false)
                                                        : TimeUtil::getTimeDurationStringHMS(left);
    m_LblTime->setText(trMarkup("MAGIC_BOOK_C_COUNT_DOWN", duration, style));
}

void PanelMagicBook::onBtnStarClicked(const ButtonEvent& event) {
    m_PanelStar->setVisible(false);
    m_ToggleButton->setChecked(false);
    // The position of the sender among the toggles gives the difficulty, so the order of
    // m_starToggles matters: the toggle at index 2 stands for difficulty 3.
    const auto pressed = std::ranges::find(m_starToggles, event.getSender<ToggleButton>());
    if (pressed == m_starToggles.end())
        return;
    for (auto toggle = m_starToggles.begin(); toggle != pressed; ++toggle)
        (*toggle)->setChecked(false);
    const int chosen = static_cast<int>(pressed - m_starToggles.begin()) + 1;
    // Pressing the current difficulty only closes the star panel; no request is sent.
    if (chosen == m_difficulty)
        return;
    m_difficulty = chosen;
    // Written to the handler as well, because onMagicBookUpdate takes the difficulty back from
    // there.
    book().m_nSelectedDifficulty = chosen;
    book().requestMagicBookCfg(m_bossType, chosen);
}

// Energy is checked before the fight count, so a player lacking both is told about the energy.
// Nothing is sent to combat here; that happens in onMsgBoxEditClose once a deck is taken.
void PanelMagicBook::onBtnFightClicked() {
    if (HandlerRole::getInstance()->getEnergy() < book().m_nFightEnergy) {
        HandlerMagicBook::notifyFightMsg(E_PROPHESY_FIGHT_RES::NoEnergy);
        return;
    }
    if (book().m_nLeftFightCount <= 0) {
        HandlerMagicBook::notifyFightMsg(E_PROPHESY_FIGHT_RES::NoFightsLeft);
        return;
    }
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    // A hero given away since the last fight is not offered again.
    if (HeroData hero; m_hero < 0 || !hero.initWithHeroInstId(m_hero, HandlerRole::getInstance()->getLevel()))
        m_hero = -1;
    PanelCommonDeckEditor::getInstance()->setupUi({.onClosed = {this, &PanelMagicBook::onMsgBoxEditClose},
                                                   .source = GameDefine::INSTANCE_SRC_ROLE,
                                                   .hero = m_hero,
                                                   .cards = m_cards,
                                                   .artifacts = m_artifacts});
}

// Closing the editor in any way other than taking the deck changes nothing and starts no fight.
void PanelMagicBook::onMsgBoxEditClose(const PanelCommonDeckEditorEvent& event) {
    if (event.button != PanelCommonDeckEditorEvent::Taken)
        return;
    if (event.hero <= 0) {
        HandlerMagicBook::notifyFightMsg(E_PROPHESY_FIGHT_RES::InvalidHero);
        return;
    }
    if (event.cards.empty()) {
        HandlerMagicBook::notifyFightMsg(E_PROPHESY_FIGHT_RES::InvalidCard);
        return;
    }
    // Remembered only after both checks, so a refused choice leaves the last accepted deck to be
    // offered next time.
    m_hero = event.hero;
    m_cards = event.cards;
    m_artifacts = event.artifacts;
    HandlerCombat::getInstance()->requestMagicBookFight(m_bossType, m_difficulty, m_hero, m_cards, m_artifacts);
}

void PanelMagicBook::onBtnAddFightCountClicked() {
    // A fight can be bought only when none is left; with one or more remaining the player gets a
    // message instead.
    if (book().m_nLeftFightCount < 1)
        HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::ProphesyFight, 0);
    else
        alert(tr("MAGIC_BOOK_C_FAIL_BUY_TICKET"));
}

void PanelMagicBook::onBtnRecommendClicked() {
    ScreenMagicBook* screen = ScreenMgr::getInstance()->getScreen<ScreenMagicBook>();
    if (!screen)
        return;
    // The page is given its boss and difficulty before it is shown, because showPanel immediately
    // calls its updateUi.
    screen->recommendPanel().setupUi(m_bossType, m_difficulty);
    screen->showPanel(ScreenMagicBook::Recommend);
}

// The number is cast to VIEW_MODE unchecked, so callers must pass one of that enum's values.
void PanelMagicBook::openDetail(int viewMode) {
    MsgBoxMagicBookDetail* box = MsgBoxMagicBookDetail::getInstance();
    box->showModal();
    box->setupUi(static_cast<MsgBoxMagicBookDetail::VIEW_MODE>(viewMode));
}

// The screen

bool ScreenMagicBook::initialize() {
    if (!PanelScreen::initialize())
        return false;
    // Must exist before showPanel, which uses m_recommend without a null check. A failed layout
    // does not stop the steps below; it is reported through the result.
    m_recommend = createChild<PanelMagicBookRecommend>();
    const bool isAttached = UiParser::getInstance()->attachFromFile(PanelMagicBookRecommend::kLayout, m_recommend);
    CoordinateUtil::centerWindow(m_recommend);
    showPanel(Main);
    return isAttached;
}

void ScreenMagicBook::showPanel(VIEW_MODE mode) {
    m_recommend->setVisible(mode == Recommend);
    panel().setVisible(mode != Recommend);
    if (mode == Recommend)
        m_recommend->updateUi();
}

void ScreenMagicBook::onPreEnterScreen() {
    PanelScreen::onPreEnterScreen();
    // Entering starts on the main page, even if the screen was left with the recommendations open.
    showPanel(Main);
}

bool ScreenMagicBook::onKeyPressed(KEY_CODE key) {
    // With the recommendations open, a key press leads back to the main page and counts as
    // handled, so PanelScreen does not act on it too.
    if (m_recommend->isVisible()) {
        showPanel(Main);
        return true;
    }
    return PanelScreen::onKeyPressed(key);
}

} // namespace qf
