/*
 * Lets the player pick heroes from a list and hands the choice to whoever asked. show() takes a
 * Request, fills the list and pushes the screen; ticks, filters and the select-all box then work
 * on the list's own selection, and each change ends in updatePreView. The preview adds up what the
 * chosen heroes would give to one skill of the target hero. Only the OK button reports the
 * selection; the return button just closes.
 */
#include "game/upgrade/view/PanelHeroSelect.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>

namespace qf {
namespace {

constexpr uint32_t kHeroFlags = HeroDisplay::Usual;
/// Past this level a hero skill shows no more progress.
constexpr int kTopSkillLevel = 10;

HandlerRole& role() {
    return *HandlerRole::getInstance();
}

} // namespace

// Null while the screen has not been made.
PanelHeroSelect* PanelHeroSelect::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenHeroSelect>();
    return screen ? &screen->panel() : nullptr;
}

bool PanelHeroSelect::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { close(); });
    m_LblTitle = bind<RichLabel>("m_PicBg1/m_LblTitle");
    IWindow* controls = bind("m_Panel1/m_Panel");
    m_SelectAll = controls->bind<ToggleButton>("m_SelectAll");
    m_SelectAll->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelHeroSelect::onSelectAllHeros);
    controls->bindButton("m_BtnOk", [this] { onBtnOkClick(); });
    m_UnUpgrade = controls->bind<ToggleButton>("m_UnUpgrade");
    m_UnUpgrade->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelHeroSelect::updateUi);
    m_EditorCard = controls->bind<ToggleButton>("m_EditorCard");
    m_EditorCard->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelHeroSelect::updateUi);
    m_GridList = bind<HeroFastList>("m_Panel1/m_GridList");
    // A click on a hero opens its view, while ticking it changes the selection.
    m_GridList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelHeroSelect::onBtnShowPicClicked);
    m_GridList->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelHeroSelect::onBtnItemClicked);
    bindButton("m_Panel1/m_BtnFilter", &PanelHeroSelect::onBtnFliterClicked);
    m_PanelBar = bind("m_PanelBar");
    m_PreViewBarHExp = m_PanelBar->bind<ProgressBarH>("m_PreViewBarHExp");
    m_ProgressBarHExp = m_PanelBar->bind<ProgressBarH>("m_ProgressBarHExp");
    m_LblPercent = m_PanelBar->bind<RichLabel>("m_LblPercent");
    m_LblCurrLvl = m_PanelBar->bind<RichLabel>("m_LblCurrLvl");
    m_LblSubTitle = bind<RichLabel>("m_LblSubTitle");
    return true;
}

const std::set<int64_t>& PanelHeroSelect::getSelection() const {
    return m_GridList->getSelectChildList();
}

void PanelHeroSelect::show(Request request) {
    m_sort = {};
    m_request = std::move(request);
    const SHOW_TYPE mode = m_request.mode;
    m_LblTitle->setText(m_request.title);
    for (ToggleButton* toggle : {m_SelectAll, m_UnUpgrade, m_EditorCard})
        toggle->setChecked(false);
    m_SelectAll->setVisible(m_request.showSelectAll);
    m_UnUpgrade->setVisible(mode != SHOW_TYPE_MIX);
    m_EditorCard->setVisible(mode == SHOW_TYPE_DECK);
    m_PanelBar->setVisible(mode != SHOW_TYPE_MIX);
    m_LblSubTitle->setVisible(!m_request.subTitle.empty());
    if (mode == SHOW_TYPE_MIX)
        m_LblSubTitle->setText(m_request.subTitle);
    // The selection goes in before updateUi, whose preview reads it, and scrolling waits until the
    // list is filled.
    m_GridList->addSelectChildList(m_request.selected);
    updateUi();
    scrollToSelectId(m_request.targetId);
    ScreenMgr::getInstance()->pushScreen(ScreenId::HeroSelect);
}

void PanelHeroSelect::close() {
    ScreenMgr::getInstance()->popScreen();
}

void PanelHeroSelect::updateUi() {
    std::vector<int> ids =
        m_request.mode == SHOW_TYPE_UPGRADE && m_EditorCard->isChecked() ? role().getAllEditorHero() : m_request.ids;
    // Filtering starts from the full list of ids each time, so loosening a filter brings heroes
    // back.
    ids = CardListRules::heroFilter(std::move(ids), m_sort, m_UnUpgrade->isChecked());
    CardListRules::heroSort(ids, m_sort.order);
    m_GridList->addChildList(ids, {.enableWhenLocked = isEnableWhenLocked(), .flags = kHeroFlags});
    updatePreView();
}

void PanelHeroSelect::scrollToSelectId(int id) {
    if (id == 0)
        return;
    // A target that the filter has taken out has no place in the list; a negative index becomes 0,
    // the start of the list.
    m_GridList->scrollPageByIndex(std::max(m_GridList->getChildIndex(id), 0));
}

// The visible select-all box decides between many and one: without it a new tick replaces the old
// choice. With 5 chosen, ticking 8 leaves only 8 and makes it the target; unticking 8 leaves
// nothing and sets the target to 0. For a deck the target stays as requested.
void PanelHeroSelect::onBtnItemClicked(const FastListEvent& event) {
    const auto toggled = toggledHero(event);
    if (!toggled)
        return;
    const int id = static_cast<int>(toggled->id);
    const bool setsTarget = m_request.mode != SHOW_TYPE_DECK;
    FastListBase::IdSet chosen = m_GridList->getSelectChildList();
    // Only a change from unselected to ticked adds a hero; any other event takes it out.
    if (!toggled->wasSelected && toggled->isTicked) {
        if (!m_SelectAll->isVisible())
            chosen.clear();
        chosen.insert(id);
        if (setsTarget)
            m_request.targetId = id;
    } else {
        if (setsTarget)
            m_request.targetId = 0;
        chosen.erase(id);
    }
    m_GridList->addSelectChildList(chosen);
    updatePreView();
}

void PanelHeroSelect::onSelectAllHeros() {
    // A reference to the list's own set, changed in place, so the rows have to be refreshed by
    // hand afterwards.
    FastListBase::IdSet& chosen = m_GridList->getSelectChildList();
    const std::vector<int64_t>& shown = m_GridList->getChildList();
    if (m_SelectAll->isChecked()) {
        chosen.insert(shown.begin(), shown.end());
        // Goes over the whole selection, so a locked hero that was chosen before drops out too.
        std::erase_if(chosen, [](int64_t id) { return role().getHeroIsLock(static_cast<int>(id)); });
    } else {
        // Only the heroes now listed are taken out; those chosen earlier and since hidden by a
        // filter stay chosen.
        for (const int64_t id : shown)
            chosen.erase(id);
    }
    m_GridList->updateChildrenData();
    updatePreView();
}

// Works out how far the chosen heroes would take the skill in previewSlot of the target hero.
// Without a target, or with a negative slot, the bars are emptied and the text reads 0/0.
void PanelHeroSelect::updatePreView() {
    const int target = m_request.targetId;
    const int slot = m_request.previewSlot;
    if (target == 0 || slot < 0) {
        m_PreViewBarHExp->setProgress(0, 0, 1);
        m_ProgressBarHExp->setProgress(0, 0, 1);
        m_LblPercent->setText(formatText("#0/#1", 0, 0));
        m_LblCurrLvl->setText("");
        return;
    }
    const SkillConfig& skills = *SkillConfig::getInstance();
    const SC_HEROINFO_EX* hero = role().getHeroInfoByInsId(target);
    // A record whose hero is unknown to the configuration, or whose kind is, has nothing to preview.
    const bool isKnown = hero && HeroConfig::getInstance()->getHeroTypeOfDef(hero->heroDefId);
    // The slot is known not to be negative here, so the cast keeps its value. The experience below
    // is read at the same slot, which relies on skillExps running parallel to skillIds.
    const bool hasSlot = isKnown && static_cast<size_t>(slot) < hero->skillIds.size();
    const auto* skill = hasSlot ? skills.getSkillDef(hero->skillIds[static_cast<size_t>(slot)]) : nullptr;
    if (!skill)
        return;
    int exp = hero->skillExps[static_cast<size_t>(slot)];
    for (const int64_t id : m_GridList->getSelectChildList()) {
        // The target may be among the chosen, but it does not feed itself.
        if (id != target)
            exp += role().getHeroAddExp(static_cast<int>(id));
    }
    // Walk up the levels that the experience pays for.
    int level = skill->level;
    bool isMax = level > kTopSkillLevel;
    // sum is the price of all levels walked so far. From level 3 with prices of 100 and 200, 250
    // experience pays for the first (100) but not both (300), so the walk stops at 4. A sum equal
    // to the experience is paid: level 9 with a price of 50 and 50 experience reaches 10.
    for (int sum = 0; !isMax && level < kTopSkillLevel; ++level) {
        // A level without a definition has nothing above it to reach, so the skill counts as full.
        const auto* step = skills.getSkillDef(skill->typeId, level);
        if (!step) {
            isMax = true;
            break;
        }
        sum += step->expToNextLvl;
        if (sum > exp)
            break;
    }
    // The level reached serves only this test, and reaching kTopSkillLevel is enough. The label
    // below shows the skill's present level, not the one walked to.
    isMax = isMax || level > kTopSkillLevel - 1;
    // The experience is set against the present level's price alone, so a choice worth several
    // levels can read 250/100.
    m_LblPercent->setText(isMax ? tr("max") : formatText("#0/#1", exp, skill->expToNextLvl));
    if (m_GridList->getSelectChildList().empty())
        m_PreViewBarHExp->setProgress(0, 0, 1);
    else
        m_PreViewBarHExp->setProgress(exp, 0, skill->expToNextLvl);
    m_ProgressBarHExp->setProgress(hero->exp, 0, skill->expToNextLvl);
    m_LblCurrLvl->setText(tr("LEVEL_#0", skill->level));
}

void PanelHeroSelect::onBtnShowPicClicked(const FastListEvent& event) {
    const auto* button = event.getItem<IButtonHero>();
    if (!button)
        return;
    // The view offers locking, so its events refresh the rows, which would otherwise keep showing
    // the old state.
    MsgBoxHeroView::open(button->getHeroData(),
                         {.mode = MsgBoxHeroView::MODE_LOCK | MsgBoxHeroView::MODE_SHARE,
                          .onEvent = {this, [this](const PanelHeroViewEvent&) { m_GridList->updateChildrenData(); }}});
}

void PanelHeroSelect::onBtnFliterClicked() {
    MsgBoxFilterMenu& menu = *MsgBoxFilterMenu::getInstance();
    menu.setupUi(
        {this, &PanelHeroSelect::onMenuSelected}, m_sort,
        {.type = MsgBoxFilterMenu::FILTER_TYPE::Heroes, .towerTab = false, .usage = GameDefine::CARD_USAGE::Plain});
    menu.showModal();
}

void PanelHeroSelect::onMenuSelected(const MsgBoxFilterMenuEvent& event) {
    // The box spoke for the list as it was before; the selection itself is left alone.
    m_SelectAll->setChecked(false);
    m_sort = event.choice;
    updateUi();
}

void PanelHeroSelect::onBtnOkClick() {
    if (m_request.onSelect) {
        PanelHeroSelectEvent event;
        event.setOrigin(PanelHeroSelectEvent::HERO_SELECT, getDispatcherId());
        // The selection is a sorted set, so the ids arrive in rising order and not in the order of
        // ticking. An empty selection is reported too, as an empty list.
        for (const int64_t id : m_GridList->getSelectChildList())
            event.ids.push_back(static_cast<int>(id));
        // The receiver is called while this screen is still open; it closes only afterwards.
        m_request.onSelect(event);
    }
    close();
}

} // namespace qf
