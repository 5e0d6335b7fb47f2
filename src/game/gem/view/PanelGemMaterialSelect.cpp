/*
 * Lets the player choose gems of the bag as material for a target gem, and hands their ids to a
 * callback. The choice lives in the selection of m_GridList: item toggles, select-all and gem
 * updates change it there, and updatePreView works out cost and level from it. updateUi rebuilds
 * the list under the current filter and ends in updatePreView. The target is kept by id and looked
 * up each time; while the bag lacks it, list and preview stay as they are.
 */
#include "game/gem/view/PanelGemMaterialSelect.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/GemFilters.h"
#include "game/gem/model/GemLevelling.h"
#include "game/gem/model/GemSort.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/GemFastList.h"
#include "game/gem/view/MsgBoxGemFilter.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int kFullBar = 100;

HandlerGem& gems() {
    return *HandlerGem::getInstance();
}

bool isHeroGem(const Gem& gem) {
    // A gem without a type counts as a card's gem.
    return gem.type && gem.type->m_bHeroGem;
}

} // namespace

PanelGemMaterialSelect* PanelGemMaterialSelect::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenGemMaterialSelect>();
    return screen ? &screen->panel() : nullptr;
}

void PanelGemMaterialSelect::show(int targetGemId, const std::set<int>& chosen,
                                  const Callback<const PanelGemMaterialSelectEvent&>& onSelect) {
    // Without the screen there is no panel, and the request is dropped without calling onSelect.
    if (PanelGemMaterialSelect* panel = getInstance())
        panel->open(targetGemId, chosen, onSelect);
}

bool PanelGemMaterialSelect::postAttachedFromXml() {
    bindButton("m_BtnReturn", &PanelGemMaterialSelect::close);
    IWindow* page = bind("m_Panel1");
    IWindow* controls = page->bind("m_Panel");
    controls->bindButton("m_BtnOk", [this] { onBtnOkClick(); });
    m_SelectAll = controls->bind<ToggleButton>("m_SelectAll");
    m_UnUpgrade = controls->bind<ToggleButton>("m_UnUpgrade");
    m_GridList = page->bind<GemFastList>("m_GridList");
    page->bindButton("m_BtnFilter", [this] { onBtnFliterClicked(); });
    m_PanelNoGemTip = page->bind("m_PanelNoGemTip");
    IWindow* bar = bind("m_PanelBar");
    m_BtnConsume = bar->bind<MoneyButton>("m_BtnConsume");
    m_BtnConsume->setFunctionText(tr("GEM_MATERIAL_COST"));
    m_PreViewBarHExp = bar->bind<ProgressBarH>("m_PanelExp/m_PreViewBarHExp");
    m_LblPercent = bar->bind<RichLabel>("m_PanelExp/m_LblPercent");
    m_LblCurrLvl = bar->bind<RichLabel>("m_PanelExp/m_LblCurrLvl");

    m_GridList->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelGemMaterialSelect::onBtnItemClicked);
    m_SelectAll->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelGemMaterialSelect::onSelectAll);
    // This toggle narrows the list, so the list is rebuilt, not just the preview.
    m_UnUpgrade->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelGemMaterialSelect::updateUi);
    return true;
}

const std::vector<int64_t>& PanelGemMaterialSelect::getListed() const {
    return m_GridList->getChildList();
}

std::vector<int> PanelGemMaterialSelect::getChosen() const {
    const FastListBase::IdSet& chosen = m_GridList->getSelectChildList();
    return {chosen.begin(), chosen.end()};
}

void PanelGemMaterialSelect::open(int targetGemId, const std::set<int>& chosen,
                                  const Callback<const PanelGemMaterialSelectEvent&>& onSelect) {
    int star = static_cast<int>(GameDefine::GEM_STARS::All);
    int order = 0;
    GemFilters::get(kFilterKind, star, order);
    m_starFilter = GameDefine::GEM_STARS{star};
    m_gemOrder = GameDefine::GEM_ORDER{order};
    m_onSelect = onSelect;
    m_targetGemId = targetGemId;
    m_SelectAll->setChecked(false);
    m_UnUpgrade->setChecked(false);
    m_GridList->setWithoutSelectGray(false);
    // The earlier choice goes in before updateUi, whose preview already counts it.
    m_GridList->addSelectChildList(chosen);
    // The panel is reused, so the subscription of the last opening is dropped first; otherwise
    // each reopening would add another call of onGemUpdate.
    m_gems.clear();
    m_gems.listen(gems(), HandlerGemEvent::GEM_UPDATE, &PanelGemMaterialSelect::onGemUpdate);
    updateUi();
    m_GridList->scrollToPage(0);
    // The screen is pushed last, when list, selection and preview are already filled.
    ScreenMgr::getInstance()->pushScreen(ScreenId::GemMaterialSelect);
}

void PanelGemMaterialSelect::updateUi() {
    const Gem* target = gems().getGem(m_targetGemId);
    if (!target)
        return;
    std::vector<int> ids;
    for (const auto& [id, gem] : gems().getGemBag()) {
        // Star filters count from 0 and a gem's stars from 1: a filter value of 2 passes gems of
        // three stars.
        const bool passesStars =
            m_starFilter == GameDefine::GEM_STARS::All || gem.getType().m_iStar - 1 == static_cast<int>(m_starFilter);
        // Gems in use, locked gems and the target itself must not be consumed, and material has to
        // be of the target's kind, hero or card. With m_UnUpgrade checked, gems that report
        // hasUpgrade are left out too.
        if (!gem.equipped && id != m_targetGemId && !gem.locked && isHeroGem(gem) == isHeroGem(*target) &&
            !(m_UnUpgrade->isChecked() && gem.hasUpgrade()) && passesStars)
            ids.push_back(id);
    }
    gemSort(ids, gems().getGemBag(), m_gemOrder);
    m_GridList->addChildList(ids, true);
    m_PanelNoGemTip->setVisible(ids.empty());
    updatePreView();
}

void PanelGemMaterialSelect::updatePreView() {
    const Gem* target = gems().getGem(m_targetGemId);
    if (!target)
        return;
    const std::vector<int> chosen = getChosen();
    const uint32_t exp = materialExp(gems().getGemBag(), chosen);
    const uint32_t cost = upgradePrice(exp, target->getType().m_iStar, GemConfig::getInstance()->upgradeCostExponent);
    // The price is unsigned and may exceed what the button's int holds. 3000000000 is shown as
    // 2147483647 instead of turning negative.
    m_BtnConsume->setNum(static_cast<int>(std::min<uint32_t>(cost, INT32_MAX)), EShopMoney::Gold,
                         {.forceVisible = true});
    // The cost needs only the target's type, so it is already updated here. The level preview
    // needs the definition.
    if (!target->def)
        return;
    const GemLevelPreview reached = previewLevel(*target, exp);
    if (reached.isTopLevel) {
        m_LblPercent->setText(tr("GEM_MAX_LEVEL"));
        // At the top level there is no next step to measure against, so the bar is simply drawn
        // full.
        m_PreViewBarHExp->setProgress(kFullBar, 0, kFullBar);
    } else {
        m_LblPercent->setText(formatText("#0/#1", reached.exp, reached.expToNext));
        m_PreViewBarHExp->setProgress(static_cast<int>(reached.exp), 0, reached.expToNext);
    }
    m_LblCurrLvl->setText(tr("GEM_LEVEL_#0", reached.level));
}

void PanelGemMaterialSelect::onBtnItemClicked(const FastListEvent& event) {
    const auto* toggle = event.getItem<ToggleButton>();
    // Events whose item is no toggle, or whose owner is no gem button, are ignored.
    const auto* button = toggle ? event.findItemOwner<ButtonGem>() : nullptr;
    if (!button)
        return;
    FastListBase::IdSet chosen = m_GridList->getSelectChildList();
    if (toggle->isChecked())
        chosen.insert(button->getGemId());
    else
        chosen.erase(button->getGemId());
    // The edited copy is handed back as a whole. Taking a gem out relies on this call replacing
    // the old selection and not adding to it; clearing in onSelectAll relies on the same.
    m_GridList->addSelectChildList(chosen);
    updatePreView();
}

void PanelGemMaterialSelect::onSelectAll() {
    if (m_SelectAll->isChecked()) {
        // "All" means the gems now listed, so those that the filter or the toggle leaves out are
        // not taken.
        m_GridList->addSelectChildList(m_GridList->getChildList());
    } else
        m_GridList->addSelectChildList(FastListBase::IdSet{});
    updatePreView();
}

void PanelGemMaterialSelect::onGemUpdate(const HandlerGemEvent& event) {
    // A gem that changed leaves the choice, even if it would still qualify, for instance after
    // being locked or equipped. This has to precede updateUi, or the preview would still count its
    // experience.
    m_GridList->getSelectChildList().erase(event.value);
    updateUi();
}

void PanelGemMaterialSelect::onBtnFliterClicked() {
    MsgBoxGemFilter& box = *MsgBoxGemFilter::getInstance();
    // The kind is neither passed nor offered, because updateUi already ties it to the target.
    box.setupUi({this, &PanelGemMaterialSelect::onMenuSelected}, {.starFilter = m_starFilter, .gemOrder = m_gemOrder},
                MsgBoxGemFilter::Stars | MsgBoxGemFilter::Order);
    box.showModal();
}

void PanelGemMaterialSelect::onMenuSelected(const MsgBoxGemFilterEvent& event) {
    // The new filter changes what is listed, so the select-all mark would no longer describe the
    // list.
    m_SelectAll->setChecked(false);
    m_starFilter = event.starFilter;
    m_gemOrder = event.gemOrder;
    updateUi();
}

void PanelGemMaterialSelect::onBtnOkClick() {
    PanelGemMaterialSelectEvent event;
    event.setOrigin(PanelGemMaterialSelectEvent::GEM_MATERIAL_SELECT, getDispatcherId());
    // The ids are copied out before the screen closes. An empty choice is reported as well, so the
    // caller can tell that the player removed everything.
    event.ids = getChosen();
    if (m_onSelect)
        m_onSelect(event);
    close();
}

// The return button comes straight here, so leaving that way reports nothing and the caller keeps
// its earlier choice.
void PanelGemMaterialSelect::close() {
    ScreenMgr::getInstance()->popScreen();
}

} // namespace qf
