/*
 * Lets the player pick one gem for levelling and hands the pick to whoever opened the screen.
 * `show` finds the panel through the screen manager; `open` then reads the stored filter, marks
 * the given gem, fills both lists and pushes the screen. Card gems and hero gems have a list each,
 * but share one selection, `m_selectedGemId`, which a click rewrites before the preview is
 * redrawn. OK runs the stored callback and then pops the screen, while the return button just pops
 * it.
 */
#include "game/gem/view/PanelGemSelect.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/GemFilters.h"
#include "game/gem/model/GemSort.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/GemFastList.h"
#include "game/gem/view/MsgBoxGemFilter.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

// A gem that can't be upgraded has no next level to measure against, so its bar is drawn as 100
// out of 100.
constexpr int kFullBar = 100;

HandlerGem& gems() {
    return *HandlerGem::getInstance();
}

/// A gem without a type has no star, and so passes only "all".
bool passesStars(const Gem& gem, GameDefine::GEM_STARS stars) {
    // The type counts stars from 1 and the filter from 0, so a gem with `m_iStar` 3 passes the
    // filter of value 2.
    return stars == GameDefine::GEM_STARS::All || gem.getType().m_iStar - 1 == static_cast<int>(stars);
}

} // namespace

PanelGemSelect* PanelGemSelect::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenGemSelect>();
    return screen ? &screen->panel() : nullptr;
}

void PanelGemSelect::show(int gemId, const Callback<const PanelGemSelectEvent&>& onSelect) {
    // Without a panel the call does nothing, and `onSelect` is not run.
    if (PanelGemSelect* panel = getInstance())
        panel->open(gemId, onSelect);
}

bool PanelGemSelect::postAttachedFromXml() {
    bindButton("m_BtnReturn", &PanelGemSelect::close);
    bindButton("m_BtnOk", &PanelGemSelect::onBtnOkClick);
    bindButton("m_BtnFilter", &PanelGemSelect::onBtnFilterClicked);
    m_Panel1 = bind("m_Panel1");
    m_Panel2 = bind("m_Panel2");
    // Both panels hold a child of the same name, so each list and toggle is bound through its own
    // panel, which must be bound first.
    m_CardGems = m_Panel1->bind<GemFastList>("m_GridList");
    m_HeroGems = m_Panel2->bind<GemFastList>("m_GridList");
    m_CardInUse = m_Panel1->bind<ToggleButton>("m_Panel/m_tbInUse");
    m_HeroInUse = m_Panel2->bind<ToggleButton>("m_Panel/m_tbInUse");
    m_PanelNoGemTip = bind("m_PanelNoGemTip");
    IWindow* bar = bind("m_PanelBar/m_PanelExp");
    m_PreViewBarHExp = bar->bind<ProgressBarH>("m_PreViewBarHExp");
    m_LblPercent = bar->bind<RichLabel>("m_LblPercent");
    m_LblCurrLvl = bar->bind<RichLabel>("m_LblCurrLvl");

    for (GemFastList* list : {m_CardGems, m_HeroGems})
        list->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelGemSelect::onBtnItemClicked);
    m_CardInUse->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelGemSelect::updateCardGem);
    m_HeroInUse->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelGemSelect::updateHeroGem);
    // Changing tabs leaves the lists as they are, but the tip depends on which panel is visible
    // and has to be worked out again.
    bind<TabBar>("m_TbrSell")->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelGemSelect::showNoGemTip);
    return true;
}

const std::vector<int64_t>& PanelGemSelect::getCardGems() const {
    return m_CardGems->getChildList();
}

const std::vector<int64_t>& PanelGemSelect::getHeroGems() const {
    return m_HeroGems->getChildList();
}

void PanelGemSelect::open(int gemId, const Callback<const PanelGemSelectEvent&>& onSelect) {
    int star = static_cast<int>(GameDefine::GEM_STARS::All);
    int order = 0;
    // The filter is read into plain ints, which are then cast back to the enums that `listGems`
    // uses.
    GemFilters::get(kFilterKind, star, order);
    m_starFilter = GameDefine::GEM_STARS{star};
    m_gemOrder = GameDefine::GEM_ORDER{order};
    m_onSelect = onSelect;
    m_selectedGemId = gemId;
    // Id 0 means no gem, so it has to become an empty set and not a set holding 0.
    const FastListBase::IdSet chosen = gemId == 0 ? FastListBase::IdSet{} : FastListBase::IdSet{gemId};
    for (GemFastList* list : {m_CardGems, m_HeroGems}) {
        list->setWithoutSelectGray(false);
        list->addSelectChildList(chosen);
    }
    // Comes after the filter and the selection are stored, because the lists are built from the
    // one and the preview from the other.
    updateUi();
    if (gemId != 0)
        m_CardGems->scrollPageByIndex(std::max(m_CardGems->getChildIndex(gemId), 0));
    ScreenMgr::getInstance()->pushScreen(ScreenId::GemSelect);
}

std::vector<int> PanelGemSelect::listGems(bool heroGems, bool onlySet) const {
    std::vector<int> ids;
    for (const auto& [id, gem] : gems().getGemBag()) {
        // A gem without a type counts as a card gem. Together with `passesStars`, this shows it on
        // the card tab when the star filter is "all".
        const bool isHeroGem = gem.type && gem.type->m_bHeroGem;
        if (isHeroGem == heroGems && gem.canUpgrade() && passesStars(gem, m_starFilter) && (!onlySet || gem.equipped))
            ids.push_back(id);
    }
    gemSort(ids, gems().getGemBag(), m_gemOrder);
    return ids;
}

void PanelGemSelect::updateUi() {
    m_CardGems->addChildList(listGems(false, m_CardInUse->isChecked()), true);
    m_HeroGems->addChildList(listGems(true, m_HeroInUse->isChecked()), true);
    showNoGemTip();
    updatePreView();
}

void PanelGemSelect::updateCardGem() {
    m_CardGems->addChildList(listGems(false, m_CardInUse->isChecked()), true);
    // The tip looks at the number of children, so it must follow the refill of the list.
    showNoGemTip();
    updatePreView();
}

void PanelGemSelect::updateHeroGem() {
    m_HeroGems->addChildList(listGems(true, m_HeroInUse->isChecked()), true);
    showNoGemTip();
    updatePreView();
}

void PanelGemSelect::showNoGemTip() {
    // An empty list matters just while its own panel is visible: having no hero gems does not
    // bring up the tip on the card tab.
    m_PanelNoGemTip->setVisible((m_CardGems->getChildNum() == 0 && m_Panel1->isVisible()) ||
                                (m_HeroGems->getChildNum() == 0 && m_Panel2->isVisible()));
}

void PanelGemSelect::onBtnItemClicked(const FastListEvent& event) {
    const auto* toggle = event.getItem<ToggleButton>();
    const auto* button = toggle ? event.findItemOwner<ButtonGem>() : nullptr;
    if (!button)
        return;
    // Unchecking the toggle leaves no gem selected, which the preview shows as level 0.
    m_selectedGemId = toggle->isChecked() ? button->getGemId() : 0;
    const FastListBase::IdSet chosen =
        m_selectedGemId == 0 ? FastListBase::IdSet{} : FastListBase::IdSet{m_selectedGemId};
    // Both lists get the same set, which keeps one choice across the two tabs.
    m_CardGems->addSelectChildList(chosen);
    m_HeroGems->addSelectChildList(chosen);
    updatePreView();
}

void PanelGemSelect::updatePreView() {
    const Gem* gem = gems().getGem(m_selectedGemId);
    if (!gem) {
        // Covers id 0 as well as an id that no longer finds a gem. The upper bound is 1 so that
        // the empty bar still has a range.
        m_PreViewBarHExp->setProgress(0, 0, 1);
        m_LblPercent->setText(formatText("#0/#1", 0, 0));
        m_LblCurrLvl->setText(tr("GEM_LEVEL_#0", 0));
        return;
    }
    const int expToNext = gem->def ? gem->def->ExpToNextLvl : 0;
    if (gem->canUpgrade()) {
        m_LblPercent->setText(formatText("#0/#1", gem->exp, expToNext));
        m_PreViewBarHExp->setProgress(gem->exp, 0, expToNext);
    } else {
        m_LblPercent->setText(tr("GEM_MAX_LEVEL"));
        m_PreViewBarHExp->setProgress(kFullBar, 0, kFullBar);
    }
    m_LblCurrLvl->setText(tr("GEM_LEVEL_#0", gem->getLevel()));
}

void PanelGemSelect::onBtnFilterClicked() {
    MsgBoxGemFilter& box = *MsgBoxGemFilter::getInstance();
    box.setupUi({this, &PanelGemSelect::onMenuSelected}, {.starFilter = m_starFilter, .gemOrder = m_gemOrder},
                MsgBoxGemFilter::Stars | MsgBoxGemFilter::Order);
    box.showModal();
}

void PanelGemSelect::onMenuSelected(const MsgBoxGemFilterEvent& event) {
    // The selection is not touched here, so a gem that the new filter hides stays in the preview.
    m_starFilter = event.starFilter;
    m_gemOrder = event.gemOrder;
    updateUi();
}

void PanelGemSelect::onBtnOkClick() {
    // The callback runs before the pop, while this screen is still on the stack.
    dispatchSelectEvent();
    close();
}

void PanelGemSelect::dispatchSelectEvent() {
    PanelGemSelectEvent event;
    event.setOrigin(PanelGemSelectEvent::GEM_SELECT, getDispatcherId());
    // The card list can answer for both tabs because it is given the same set as the hero list, on
    // opening and on each click.
    for (const int64_t id : m_CardGems->getSelectChildList())
        event.ids.push_back(static_cast<int>(id));
    if (m_onSelect)
        m_onSelect(event);
}

void PanelGemSelect::close() {
    ScreenMgr::getInstance()->popScreen();
}

} // namespace qf
