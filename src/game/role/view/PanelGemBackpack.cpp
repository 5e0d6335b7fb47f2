/*
 * Lists the player's gems and lets them be set into a chosen card or hero. Without a selection the
 * plain list shows the whole bag; with one, a second list shows the gems that fit, beside the
 * board of that card or hero. The selection arrives as an event, the star filter and order from
 * GemFilters, and updateGemList combines them with the bag. Check marks are derived from the board
 * and the gems by updateGemBtnState and are not kept here. Listeners in m_shown last from entering
 * to leaving the screen, those in m_life longer.
 */
#include "game/role/view/PanelGemBackpack.h"

#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/VisibleForverLabel.h"
#include "game/gem/model/GemConfig.h"
#include "game/gem/model/GemFilters.h"
#include "game/gem/model/GemSort.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/GemFastList.h"
#include "game/gem/view/MsgBoxGemFilter.h"
#include "game/role/view/PanelGemEquipBoard.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>

namespace qf {
namespace {

using Kind = HandlerGemEvent::SelectCard::Kind;

/// The board's list sits a little lower in its frame.
constexpr float kEquipListMargin = 2;

HandlerGem& gems() {
    return *HandlerGem::getInstance();
}

} // namespace

PanelGemBackpack::~PanelGemBackpack() {
    // The action is a member that the manager plays by reference, so it must be withdrawn before
    // it is destroyed.
    ActionMgr::getInstance()->removeAction(&m_wiggle);
}

bool PanelGemBackpack::postAttachedFromXml() {
    m_ListGems = bind<GemFastList>("m_ListGems");
    m_ListEquipGems = bind<GemFastList>("m_ListEquipGems");
    m_PicSelectCardHint = bind("m_PicSelectCardHint");
    m_BtnSelectCard = m_PicSelectCardHint->bind<ToggleButton>("m_BtnSelectCard");
    m_PanelNoGemTip = bind("m_PanelNoGemTip");
    m_PanelDrawGemTip = bind("m_PanelDrawGemTip");
    m_PanelGemEquipCard = bind<PanelGemEquipCard>("m_PanelGemEquipCard");
    m_PanelGemEquipHero = bind<PanelGemEquipHero>("m_PanelGemEquipHero");
    m_LblNumOfGems = bind<RichLabel>("m_LblNumOfGems");
    m_LblFilter = bind<VisibleForverLabel>("m_LblFilter");
    // The label leaves its place in the layout and is held here, since placeFilterLabel puts it
    // into one list or the other, or into neither.
    if (IWindow* holder = m_LblFilter->getParent())
        m_filterLabel = holder->takeChild(m_LblFilter);

    m_BtnSelectCard->registerEvent(ButtonEvent::BUTTON_CHECKED, this,
                                   [] { ScreenMgr::getInstance()->pushScreen(ScreenId::GemCardSelect); });
    bindButton("m_BtnReturn", &PanelGemBackpack::onBtnReturnClicked);
    bindButton("m_BtnFliter", &PanelGemBackpack::onBtnFliterClicked);
    bindButton("m_BtnUpgrade", [] {
        ScreenMgr::getInstance()->pushScreen(ScreenId::GemUpgrade, true, DynamicAttribute().setBool("init", true));
    });
    bindButton("m_BtnGemsInfo", [] {
        ScreenMgr::getInstance()->pushScreen(
            ScreenId::CardsInfo, true, DynamicAttribute().setBool(HandlerCardsInfoEvent::GEMS_INFO_UPDATE.text, true));
    });
    m_ListEquipGems->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelGemBackpack::onEquipGemChecked);
    // New child data brings buttons whose check marks have not been set, so they are worked out
    // again.
    m_ListEquipGems->registerEvent(FastListEvent::CHILDREN_DATA_CHANGED, this, &PanelGemBackpack::updateGemBtnState);
    for (PanelGemEquipBoard* board : {m_PanelGemEquipCard, m_PanelGemEquipHero}) {
        board->registerEvent(PanelGemEquipBoardEvent::EQUIP_SAME, this, [] { notice("GEM_BACKPACK_EQUIP_SAME"); });
        board->registerEvent(PanelGemEquipBoardEvent::EQUIP_FULL, this, [] { notice("GEM_BACKPACK_EQUIP_FULL"); });
        board->registerEvent(PanelGemEquipBoardEvent::UNEQUIP, this,
                             [](const PanelGemEquipBoardEvent& event) { gems().showMsgBoxUnEquipGem(event.gemId); });
        board->registerEvent(PanelGemEquipBoardEvent::LOCK_BOARD, this, &PanelGemBackpack::onBoardLocked);
    }
    // Kept apart from m_shown, which is cleared on leaving: a card selected while this screen is
    // not shown still arrives.
    m_life.listen(gems(), HandlerGemEvent::SELECT_CARD, &PanelGemBackpack::onSelectCard);

    m_wiggle.setId(ActionMgr::genId());
    m_wiggle.addAction(act::load(this));
    return true;
}

bool PanelGemBackpack::initialize() {
    getParent()->registerEvent(ScreenGemBackpackEvent::RESET_FILTER, this, &PanelGemBackpack::resetFilter);
    return true;
}

void PanelGemBackpack::terminate() {
    // The parent is the sender of the reset event, so the registration made in initialize is ended
    // by hand while there still is a parent.
    if (IWindow* screen = getParent())
        screen->unregisterEvent(this);
    m_selection = {};
    m_starFilter = GameDefine::GEM_STARS::All;
    m_gemOrder = {};
}

void PanelGemBackpack::reset() {
    m_selection = {};
    m_PanelGemEquipCard->cleanup();
    m_PanelGemEquipHero->cleanup();
    m_PanelGemEquipCard->setEmpty();
    m_PanelGemEquipHero->setEmpty();
}

void PanelGemBackpack::onPreEnterScreen() {
    m_PanelGemEquipCard->onPreEnterScreen();
    m_PanelGemEquipHero->onPreEnterScreen();
    // The filter is read back on each entry, because terminate resets the fields while GemFilters
    // keeps what onUpdateFilter stored.
    int star = static_cast<int>(GameDefine::GEM_STARS::All);
    int order = 0;
    GemFilters::get(kFilterKind, star, order);
    m_starFilter = GameDefine::GEM_STARS{star};
    m_gemOrder = GameDefine::GEM_ORDER{order};
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::GemBackpack);
    m_shown.listen(gems(), HandlerGemEvent::GEM_UPDATE, &PanelGemBackpack::onGemUpdate);
    m_shown.listen(gems(), {HandlerGemEvent::GEM_DELETE, HandlerGemEvent::GEM_BACKPACK_LIST_UPDATE},
                   &PanelGemBackpack::onGemsChanged);
    m_shown.listen(gems(), {HandlerGemEvent::GEM_UNEQUIP, HandlerGemEvent::GEM_EQUIP_GEMS_RESULT},
                   &PanelGemBackpack::updateGemBtnState);
    gems().requestQueryMyGemBagReq();
    // Draws the bag as it is held now, without waiting for the query; a later list event draws it
    // again through onGemsChanged.
    updateAll();
}

void PanelGemBackpack::onPostExitScreen() {
    m_PanelGemEquipCard->onPostExitScreen();
    m_PanelGemEquipHero->onPostExitScreen();
    m_shown.clear();
    // Done on leaving and on a change of filter, not while drawing, so a mere redraw does not end
    // the separate treatment of new gems.
    gems().cleanupNewGems();
}

void PanelGemBackpack::onBtnReturnClicked() {
    ScreenMgr::getInstance()->popScreen();
    // Dropping the selection makes the next entry start from the plain list and the hint to select
    // a card.
    m_selection = {};
    m_PanelGemEquipCard->onBtnReturnClicked();
    m_PanelGemEquipHero->onBtnReturnClicked();
}

void PanelGemBackpack::updateAll() {
    updateSelectCard();
    updateGemNum();
    updateGemList();
}

void PanelGemBackpack::updateGemNum() {
    m_LblNumOfGems->setText(
        tr("GEM_BACKPACK_NUM: <font color='cs_WhiteTxt'>#0</font><font color='cs_yellowTxt02'>/#1</font>",
           gems().getGemBag().size(), GemConfig::getInstance()->gemBagLimit));
}

void PanelGemBackpack::updateSelectCard() {
    if (m_selection.kind != Kind::None) {
        m_PicSelectCardHint->setVisible(false);
        updateGemBtnState();
        return;
    }
    m_BtnSelectCard->setChecked(true);
    m_BtnSelectCard->setTextColorStyle("cs_yellowTxt");
    m_PicSelectCardHint->setVisible(true);
}

PanelGemEquipBoard* PanelGemBackpack::getSelectedBoard() const {
    switch (m_selection.kind) {
    case Kind::Card: return m_PanelGemEquipCard;
    case Kind::Hero: return m_PanelGemEquipHero;
    default: return nullptr;
    }
}

const std::vector<int64_t>& PanelGemBackpack::getShownGems() const {
    return (m_selection.kind == Kind::None ? m_ListGems : m_ListEquipGems)->getChildList();
}

void PanelGemBackpack::updateGemList() {
    const HandlerGem::GemBag& bag = gems().getGemBag();
    FilteredGems kept = gemFilter(bag, m_starFilter);
    // New and other gems are sorted apart and then joined, so a new gem stands ahead of the rest
    // whatever the order chosen.
    gemSort(kept.newIds, bag, m_gemOrder);
    gemSort(kept.normalIds, bag, m_gemOrder);
    std::vector<int> listed = std::move(kept.newIds);
    listed.insert(listed.end(), kept.normalIds.begin(), kept.normalIds.end());
    // Two kinds of empty: here the bag has gems but the filter kept none, while the next tip is
    // for a bag with no gems at all.
    m_PanelNoGemTip->setVisible(listed.empty() && !bag.empty());
    m_PanelDrawGemTip->setVisible(bag.empty());

    size_t shown = 0;
    if (m_selection.kind == Kind::None) {
        m_ListEquipGems->setVisible(false);
        m_ListGems->setVisible(true);
        m_ListGems->addChildList(listed, true);
        shown = listed.size();
    } else {
        std::vector<int> fitting;
        // A selection of a kind without a board leaves the list empty.
        if (const PanelGemEquipBoard* board = getSelectedBoard())
            board->filterCanEquiped(listed, fitting);
        m_ListGems->setVisible(false);
        m_ListEquipGems->setVisible(true);
        m_ListEquipGems->addChildList(fitting, true);
        shown = fitting.size();
    }
    // Comes after the list is filled, since the label is placed by the height of the list's
    // content.
    placeFilterLabel(shown);
}

void PanelGemBackpack::placeFilterLabel(size_t shown) {
    // Taken out before anything else, so that it disappears when the filter is set to all stars
    // and does not stay behind in the other list.
    if (IWindow* list = m_LblFilter->getParent())
        list->removeChild(m_LblFilter);
    if (m_starFilter == GameDefine::GEM_STARS::All)
        return;
    m_LblFilter->setText(tr("GEM_COMMON_FILTER_TOTAL_#0", shown));
    GemFastList* list = m_selection.kind == Kind::None ? m_ListGems : m_ListEquipGems;
    const float labelHeight = m_LblFilter->getSize().y;
    Vector3 content = list->getContentSize();
    // Makes room for the label at the far end of the content. With a content of 300 and a label of
    // 30, the plain list grows to 330 and the label sits at 300; the board's list grows to 332 and
    // the label sits at 302.
    content.y += labelHeight + (list == m_ListEquipGems ? kEquipListMargin : 0);
    list->setContentSize(content);
    m_LblFilter->setPosition(0, content.y - labelHeight, 0);
    list->addChild(m_LblFilter);
}

void PanelGemBackpack::updateGemBtnState() {
    PanelGemEquipBoard* board = getSelectedBoard();
    if (!board)
        return;
    // Gems placed on the board but not yet marked as equipped; without them their buttons would
    // lose the check at the next refresh.
    const std::vector<int> pending = board->collectGemsNewEquiped().pending;
    for (IWindow* item : m_ListEquipGems->getChildren()) {
        auto* button = dynamic_cast<ButtonGem*>(item);
        // The filter label is a child of the same list, so children that are not gem buttons are
        // skipped, as are buttons whose gem is no longer found.
        const Gem* gem = button ? gems().getGem(button->getGemId()) : nullptr;
        if (!gem)
            continue;
        button->setToggleEnable(true);
        button->setToggleCheck(gem->equipped || std::ranges::count(pending, gem->insId) > 0);
    }
}

void PanelGemBackpack::onEquipGemChecked(const FastListEvent& event) {
    // Both boards get the event, whichever is selected. The marks are then recomputed, so a button
    // whose gem the board did not take loses its check.
    m_PanelGemEquipCard->onBtnGemChecked(event);
    m_PanelGemEquipHero->onBtnGemChecked(event);
    updateGemBtnState();
}

void PanelGemBackpack::onSelectCard(const HandlerGemEvent& event) {
    // Records the choice and refreshes the marks; the switch from one list to the other happens in
    // updateGemList, which runs on entry.
    m_selection = event.card;
    updateGemBtnState();
}

void PanelGemBackpack::onGemUpdate(const HandlerGemEvent& event) {
    // An update to a gem that is gone or not marked as new leaves the list and its order alone.
    if (const Gem* gem = gems().getGem(event.value); gem && gem->isNew)
        onGemsChanged();
}

void PanelGemBackpack::onGemsChanged() {
    updateGemNum();
    updateGemList();
}

void PanelGemBackpack::onBtnFliterClicked() {
    MsgBoxGemFilter& box = *MsgBoxGemFilter::getInstance();
    box.setupUi({this, &PanelGemBackpack::onUpdateFilter}, {.starFilter = m_starFilter, .gemOrder = m_gemOrder},
                MsgBoxGemFilter::Stars | MsgBoxGemFilter::Order);
    box.showModal();
}

void PanelGemBackpack::onUpdateFilter(const MsgBoxGemFilterEvent& event) {
    m_starFilter = event.starFilter;
    m_gemOrder = event.gemOrder;
    // Stored at once, so the next entry, which reads the filter from there, finds the same choice.
    GemFilters::set(kFilterKind, static_cast<int>(m_starFilter), static_cast<int>(m_gemOrder));
    gems().cleanupNewGems();
    updateGemList();
}

void PanelGemBackpack::onBoardLocked() {
    // A wiggle may still be running. Its starting state is restored before the panel is recorded
    // again, otherwise a displaced position would be taken for the one at rest.
    m_atRest.restoreProps();
    m_atRest.addWindow(this);
    ActionMgr::getInstance()->playFromStart(m_wiggle);
}

bool ScreenGemBackpack::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back || !hasPanel())
        return PanelScreen::onKeyPressed(key);
    // The back key takes the same path as the return button, so the selection and both boards are
    // cleared either way.
    panel().onBtnReturnClicked();
    return true;
}

void ScreenGemBackpack::onPreEnterScreen() {
    // Sent ahead of the base's entry work, because the panel reads the stored filter and builds
    // its list when it is entered.
    if (getArguments().getBool(HandlerGemEvent::GEM_BACKPACK_RESET_FLITER))
        dispatchEvent(ScreenGemBackpackEvent::RESET_FILTER);
    PanelScreen::onPreEnterScreen();
}

} // namespace qf
