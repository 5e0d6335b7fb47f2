/*
 * Runs one shared list screen in many modes, where the mode in the stored request decides the
 * candidates, the bar's parts, whether several may be checked and what is previewed. show() stores
 * the request, arranges the widgets, fills the list and pushes the screen. Filters and toggles
 * then go through updateUi, which rebuilds the list and ends in updatePreView, while checks change
 * the selection and go straight to updatePreView. The selection itself is kept in the list widget,
 * not here, and tell() copies it into the event for the caller's handler.
 */
#include "game/upgrade/view/PanelCardSelect.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>

namespace qf {
namespace {

using GameDefine::DECK_USAGE;
using SHOW_TYPE = PanelCardSelect::SHOW_TYPE;
using enum PanelCardSelect::SHOW_TYPE;

constexpr uint32_t kCardFlags = CardDisplay::Usual;
constexpr int kSkillMaxLevel = CardData::kMaxLevel;
constexpr int kTopStar = 5;
// A bar at maximum is drawn as 100 of 100, as there is no next level to measure against.
constexpr int kFullBar = 100;

/// The list's cells: artifacts are shown larger, five to a row.
struct ListShape {
    float cellWidth;
    float cellHeight;
    int columns;
};
constexpr ListShape kCardShape{150, 270, 6};
constexpr ListShape kArtifactShape{188, 290, 5};

/// How long the plan bar takes to rise, by the share of the plan that it rises.
constexpr float kPlanTweenSecondsPerPlan = 2;
constexpr float kPlanTweenMinSeconds = 0.4F;
constexpr float kPlanTweenMaxSeconds = 1;

/// The detail box lets the player lock a card, except while a collection plan is made.
constexpr uint32_t kDetailMode = CardViewMode::Share | CardViewMode::Lock;
constexpr uint32_t kPlanDetailMode = CardViewMode::Share;

bool isOneOf(SHOW_TYPE type, std::initializer_list<SHOW_TYPE> types) {
    return std::ranges::find(types, type) != types.end();
}

// A record with an evolve skill id above 0 counts as evolved and gets the higher cap.
int levelCapOf(const SC_CARDINFO& record) {
    return record.evolveSkillId > 0 ? CardData::kMaxEvolvedLevel : CardData::kMaxLevel;
}

/// The button that a list's check box belongs to.
IButtonCard* ownerOf(const FastListEvent& event) {
    for (auto* window = event.getItem<IWindow>(); window; window = window->getParent()) {
        if (auto* owner = dynamic_cast<IButtonCard*>(window))
            return owner;
    }
    return nullptr;
}

} // namespace

PanelCardSelect* PanelCardSelect::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenCardSelect>();
    return screen ? &screen->panel() : nullptr;
}

// Binds the widgets and subscribes to their events. The order matters where a path is relative:
// the caption needs m_UnUpgrade, and the parts of the plan bar, the lower bar and its experience
// panel need their parents bound first.
bool PanelCardSelect::postAttachedFromXml() {
    bindButton("m_BtnReturn", &PanelCardSelect::onBtnBackClicked);
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    bindButton("m_Panel1/m_BtnOk", &PanelCardSelect::onBtnOkClick);
    m_SelectAll = bind<ToggleButton>("m_Panel1/m_SelectAll");
    m_UnUpgrade = bind<ToggleButton>("m_Panel1/m_UnUpgrade");
    m_UnUpgradeCaption = m_UnUpgrade->bind<RichLabel>("m_RichLabel");
    m_EditorCard = bind<ToggleButton>("m_Panel1/m_EditorCard");
    m_GridList = bind<CardFastList>("m_Panel1/m_GridList");
    bindButton("m_Panel1/m_BtnFilter", &PanelCardSelect::onBtnFliterClicked);
    m_PanelCollectBar = bind("m_Panel1/m_PanelCollectBar");
    m_BtnAddPlan = m_PanelCollectBar->bindButton("m_BtnAddPlan", [this] { onBtnAddPlanClicked(); });
    m_LblPlanPercent = m_PanelCollectBar->bind<RichLabel>("m_PanelBar/m_PanelExp/m_LblPercent");
    m_PlanBar = m_PanelCollectBar->bind<ProgressBarH>("m_PanelBar/m_PanelExp/m_ProgressBarHExp");
    m_Panel = bind("m_Panel1/m_Panel");
    m_PanelBar = bind("m_PanelBar");
    m_BtnConsume = m_PanelBar->bind<MoneyButton>("m_BtnConsume");
    // The bar's price is what the chosen materials cost, not a button that buys.
    m_BtnConsume->setFunctionText(tr("CARD_SELECT_COST"));
    m_LblSubTitle = m_PanelBar->bind<RichLabel>("m_LblSubTitle");
    m_PanelExp = m_PanelBar->bind("m_PanelExp");
    m_PreViewBarHExp = m_PanelExp->bind<ProgressBarH>("m_PreViewBarHExp");
    m_LblPercent = m_PanelExp->bind<RichLabel>("m_LblPercent");
    m_LblCurrLvl = m_PanelExp->bind<RichLabel>("m_LblCurrLvl");
    m_PanelCoin = bind("m_PanelCoin");
    m_LblCollectionTitle = bind<RichLabel>("m_LblCollectionTitle");
    m_LblCollectionTitle->setVisible(false);

    m_GridList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelCardSelect::onBtnShowPicClicked);
    m_GridList->registerEvent(FastListEvent::BUTTON_CHECKED, this, &PanelCardSelect::onBtnItemClicked);
    m_GridList->setCheckSkillExp(true);
    m_SelectAll->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelCardSelect::onSelectAllCards);
    m_UnUpgrade->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelCardSelect::onUpdateCheck);
    m_EditorCard->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelCardSelect::onUpdateCheck);
    m_PlanBar->registerEvent(ProgressBarHEvent::PROGRESS_ACTION_STOP, this, &PanelCardSelect::onProgressActionEvent);
    return true;
}

// Everything that an earlier caller left behind is replaced here, except the skill from
// setSkillInfo. For skill materials that call therefore has to come first, since filling the list
// already runs the skill preview.
void PanelCardSelect::show(Request request) {
    m_cardSort = {};
    m_artifactSort = {};
    // Stored before anything else is set up, as the helpers below read the mode and its data from
    // m_request and not from a parameter.
    m_request = std::move(request);
    const SHOW_TYPE type = m_request.type;

    m_LblTitle->setText(m_request.title);
    m_LblSubTitle->setText(m_request.subTitle);
    m_LblCollectionTitle->setText(m_request.subTitle);

    const bool isPlan = type == SHOW_TYPE_COLLECTION_PLAN;
    m_LblCollectionTitle->setVisible(isPlan);
    m_PanelCollectBar->setVisible(isPlan);
    m_Panel->setVisible(!isPlan);
    m_EditorCard->setVisible(isOneOf(type, {SHOW_TYPE_LEVELUP_CARD, SHOW_TYPE_SKILL_CARD}));
    m_UnUpgrade->setVisible(isOneOf(type, {SHOW_TYPE_LEVELUP_MATERIA, SHOW_TYPE_ARTIFACT}));
    m_PanelCoin->setVisible(m_request.showCoin);
    m_SelectAll->setVisible(m_request.showSelectAll);
    // The toggles are cleared before the list is filled, because listSource reads the deck switch
    // and the filter reads the not-enhanced one. A tick left from the last visit would change the
    // new caller's candidates.
    m_SelectAll->setChecked(false);
    m_UnUpgrade->setChecked(false);
    m_EditorCard->setChecked(false);
    // Has to follow the visibility settings above, since for some modes it shows the deck switch
    // that they have just hidden.
    arrangeBar();
    shapeList();

    if (auto* list = dynamic_cast<CardListSupportGray*>(m_GridList))
        list->setDisableList(FastListBase::IdSet());
    // A finished choice in a collection plan turns this graying on, and the other modes do not
    // touch it again, so it is turned off here.
    m_GridList->setWithoutSelectGray(false);
    // The checks are in place before updateUi, whose preview adds up the chosen materials.
    m_GridList->getSelectChildList() = FastListBase::IdSet(m_request.checked.begin(), m_request.checked.end());
    updateUi();
    // Needs the filled list, as the position is looked up among its children.
    scrollToSelectId(m_request.mainId);
    // Pushed last, so the preview above still sees the previous screen on a first opening and the
    // plan bar jumps to its value. When show() is called again with the picker already in front,
    // the bar may rise smoothly.
    ScreenMgr::getInstance()->pushScreen(ScreenId::CardSelect);
}

// Takes the three movable parts out of the bar and puts back those that the mode uses, then lays
// the bar out again. Collection plans and artifacts get none of them.
void PanelCardSelect::arrangeBar() {
    for (IWindow* part : {static_cast<IWindow*>(m_BtnConsume), static_cast<IWindow*>(m_LblSubTitle), m_PanelExp})
        m_PanelBar->detachChild(part);
    const SHOW_TYPE type = m_request.type;
    if (isOneOf(type, {SHOW_TYPE_LEVELUP_CARD, SHOW_TYPE_SKILL_CARD})) {
        m_PanelBar->addChild(m_PanelExp);
    } else if (isOneOf(type, {SHOW_TYPE_LEVELUP_MATERIA, SHOW_TYPE_SKILL_MATERIA})) {
        // Index 0 puts the price ahead of the experience panel.
        m_PanelBar->addChild(m_BtnConsume, 0);
        m_PanelBar->addChild(m_PanelExp);
    } else if (isOneOf(type, {SHOW_TYPE_EVOLVE_CARD, SHOW_TYPE_INHERIT_APPRENTICE, SHOW_TYPE_INHERIT_INSTRUCTOR})) {
        // The evolve and apprentice modes have a deck list in listSource, so they show the switch;
        // the instructor mode has none and hides it.
        m_EditorCard->setVisible(type != SHOW_TYPE_INHERIT_INSTRUCTOR);
        m_PanelBar->addChild(m_LblSubTitle);
    } else if (isOneOf(type, {SHOW_TYPE_INHERIT_MATERIA, SHOW_TYPE_CARD_MIX})) {
        m_PanelBar->addChild(m_LblSubTitle);
    }
    m_PanelBar->alignLayout();
}

// Sets cell size and columns before the number of children is adjusted to them. A row of cards is
// 6 x 150 = 900 wide, a row of artifacts 5 x 188 = 940.
void PanelCardSelect::shapeList() {
    const bool isArtifact = m_request.type == SHOW_TYPE_ARTIFACT;
    m_UnUpgradeCaption->setText(tr(isArtifact ? "PANEL_SELECT_C_TAB_UPGRADE_ARTIFACT" : "Not enhanced followers"));
    const ListShape& shape = isArtifact ? kArtifactShape : kCardShape;
    m_GridList->setPageSize(shape.cellWidth, shape.cellHeight, 0);
    m_GridList->setColumn(shape.columns);
    m_GridList->adjustChildNum();
}

// The listed modes pass false to the list, so that locked cards cannot be picked there. Select all
// keeps to the lock by itself, in onSelectAllCards.
bool PanelCardSelect::isEnableWhenLocked() const {
    return !isOneOf(m_request.type, {SHOW_TYPE_LEVELUP_MATERIA, SHOW_TYPE_SKILL_MATERIA, SHOW_TYPE_INHERIT_MATERIA,
                                     SHOW_TYPE_INHERIT_INSTRUCTOR, SHOW_TYPE_COLLECTION_PLAN, SHOW_TYPE_CARD_MIX});
}

// Derived from whether the select-all toggle is visible, so the answer holds once show() has set
// that. A collection plan takes several cards even without the toggle.
bool PanelCardSelect::isSingleChoice() const {
    return !m_SelectAll->isVisible() && m_request.type != SHOW_TYPE_COLLECTION_PLAN;
}

// The material modes are left out on purpose of the mode: there mainId is the card being upgraded,
// and a checked material must not replace it, or the previews would measure the wrong card.
bool PanelCardSelect::choosesMain() const {
    return isOneOf(m_request.type,
                   {SHOW_TYPE_ARTIFACT, SHOW_TYPE_LEVELUP_CARD, SHOW_TYPE_CARD_MIX, SHOW_TYPE_SKILL_CARD});
}

// With the deck switch off, the caller's candidates are used as they are. With it on, the player's
// deck cards are looked up afresh at each call, under the rule of the mode; a mode without such a
// rule falls back to the caller's ids.
PanelCardSelect::Ids PanelCardSelect::listSource() const {
    if (!m_EditorCard->isChecked())
        return m_request.ids;
    const HandlerRole& role = *HandlerRole::getInstance();
    Ids ids;
    switch (m_request.type) {
    case SHOW_TYPE_LEVELUP_CARD:
        for (const int id : role.getAllEditorCard()) {
            const SC_CARDINFO* record = role.getCardInfoByInsId(id);
            const auto* def = record ? CardConfig::getInstance()->getCardDef(record->cardDefId) : nullptr;
            // Leaves out cards that can gain no more levels, and before that the ids whose record
            // or definition is not found.
            if (def && def->level < levelCapOf(*record))
                ids.push_back(id);
        }
        return ids;
    case SHOW_TYPE_SKILL_CARD:
        for (const int id : role.getAllEditorCard()) {
            if (CardData card; card.initWithCardInsId(id) && card.canSkillUpgrade())
                ids.push_back(id);
        }
        return ids;
    case SHOW_TYPE_INHERIT_APPRENTICE: return toIds(HandlerCardEvolve::getAllCanInheritCardList(true));
    case SHOW_TYPE_EVOLVE_CARD: return toIds(HandlerCardEvolve::getInstance()->getAllCanEvolveCardList(true));
    default: return m_request.ids;
    }
}

// Filters, sorts and hands over the list, then refreshes the preview. Artifacts and cards have
// separate rules and sort settings, and the card rules work on int ids, hence the conversion of
// the source. The selection is not cleared, so a checked card that a filter hides stays chosen.
void PanelCardSelect::updateUi() {
    const Ids source = listSource();
    const CardListOptions options{.enableWhenLocked = isEnableWhenLocked(), .flags = kCardFlags};
    if (m_request.type == SHOW_TYPE_ARTIFACT) {
        ArtifactListRules::Ids ids = ArtifactListRules::cardFilter(source, m_artifactSort, m_UnUpgrade->isChecked());
        ArtifactListRules::cardSort(ids, m_artifactSort.order);
        m_GridList->m_eDeckUsage = DECK_USAGE::Artifact;
        m_GridList->addChildList(ids, options);
    } else {
        CardListRules::Ids ids = CardListRules::cardFilter(CardListRules::Ids(source.begin(), source.end()), m_cardSort,
                                                           m_UnUpgrade->isChecked());
        CardListRules::cardSort(ids, m_cardSort.order);
        m_GridList->m_eDeckUsage = DECK_USAGE::Card;
        m_GridList->addChildList(ids, options);
    }
    updatePreView();
}

void PanelCardSelect::setSkillInfo(int skillId, int exp) {
    m_skillId = skillId;
    m_skillExp = exp;
}

// Pops the screen only if the picker is the one in front, so another screen is not closed by
// mistake; the close handler is told in either case.
void PanelCardSelect::close() {
    if (ScreenMgr::getInstance()->getCurScreenId() == ScreenId::CardSelect)
        ScreenMgr::getInstance()->popScreen();
    tell(m_request.onClose, PanelCardSelectEvent::CARD_SELECT_CLOSE);
}

bool PanelCardSelect::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    onBtnBackClicked();
    return true;
}

// Does nothing without a handler. The ids are filled in for CARD_SELECT alone; a close event
// carries an empty list.
void PanelCardSelect::tell(const Handler& handler, const PanelCardSelectEvent::Name& name) const {
    if (!handler)
        return;
    PanelCardSelectEvent event;
    event.setOrigin(name, getDispatcherId());
    if (name == PanelCardSelectEvent::CARD_SELECT) {
        const FastListBase::IdSet& chosen = m_GridList->getSelectChildList();
        event.ids.assign(chosen.begin(), chosen.end());
    }
    handler(event);
}

// Choosing

void PanelCardSelect::onBtnItemClicked(const FastListEvent& event) {
    IButtonCard* button = ownerOf(event);
    if (!button)
        return;
    const int64_t id = button->getCardData().m_llInsId;
    FastListBase::IdSet chosen = m_GridList->getSelectChildList();
    // The toggle has the state after the click and isChecked the one the list knew, so on against
    // not chosen means a new choice. Any other combination removes the id. In a single-choice mode
    // the earlier choice is dropped first: with 5 chosen, checking 8 leaves just 8.
    if (button->isToggleChecked() && !button->isChecked()) {
        if (isSingleChoice())
            chosen.clear();
        chosen.insert(id);
        if (choosesMain())
            m_request.mainId = id;
    } else {
        if (choosesMain())
            m_request.mainId = 0;
        chosen.erase(id);
    }
    m_GridList->addSelectChildList(chosen);
    updatePreView();
}

// Works on the shown cards, so a filter narrows what it adds or removes. With 3 chosen but
// filtered out, 1 and 2 shown and 2 locked, ticking gives 1 and 3, and unticking leaves 3.
void PanelCardSelect::onSelectAllCards() {
    FastListBase::IdSet& chosen = m_GridList->getSelectChildList();
    const Ids& shown = m_GridList->getChildList();
    if (m_SelectAll->isChecked()) {
        chosen.insert(shown.begin(), shown.end());
        // The lock test runs over the whole selection, not just over the ids added now.
        std::erase_if(chosen,
                      [](int64_t id) { return HandlerRole::getInstance()->getCardIsLock(static_cast<int>(id)); });
    } else {
        for (const int64_t id : shown)
            chosen.erase(id);
    }
    // The set was changed in place through a reference, so the cells have to be told to refresh.
    m_GridList->updateChildrenData();
    updatePreView();
}

void PanelCardSelect::onBtnFliterClicked() {
    if (m_request.type == SHOW_TYPE_ARTIFACT) {
        MsgBoxArtifactFilterMenu::getInstance()->setupUi({this, &PanelCardSelect::onArtifactMenuSelected},
                                                         m_artifactSort);
        MsgBoxArtifactFilterMenu::getInstance()->showModal();
        return;
    }
    MsgBoxFilterMenu::getInstance()->setupUi({this, &PanelCardSelect::onMenuSelected}, m_cardSort,
                                             {.type = MsgBoxFilterMenu::FILTER_TYPE::Cards,
                                              .towerTab = m_request.type != SHOW_TYPE_COLLECTION_PLAN,
                                              .usage = GameDefine::CARD_USAGE::Plain});
    MsgBoxFilterMenu::getInstance()->showModal();
}

void PanelCardSelect::onMenuSelected(const MsgBoxFilterMenuEvent& event) {
    m_cardSort = event.choice;
    // The tick stood for the cards shown until now; the new filter may show others that are not
    // chosen.
    m_SelectAll->setChecked(false);
    updateUi();
}

void PanelCardSelect::onArtifactMenuSelected(const MsgBoxArtifactFilterMenuEvent& event) {
    m_artifactSort = event.choice;
    m_SelectAll->setChecked(false);
    updateUi();
}

void PanelCardSelect::onBtnShowPicClicked(const FastListEvent& event) {
    const auto* button = event.getItem<IButtonCard>();
    if (!button)
        return;
    MsgBoxCardView::open(button->getCardData(),
                         {.mode = m_request.type == SHOW_TYPE_COLLECTION_PLAN ? kPlanDetailMode : kDetailMode,
                          .onEvent = {this, &PanelCardSelect::onBtnCardLock},
                          .flags = kCardFlags});
}

void PanelCardSelect::onBtnCardLock() {
    // A lock changed in the box shows at once.
    m_GridList->updateChildrenData();
}

// The choice is reported first, while the request and the selection are as the player left them.
// close() follows, so a caller with both handlers hears the choice and then the closing.
void PanelCardSelect::onBtnOkClick() {
    tell(m_request.onSelect, PanelCardSelectEvent::CARD_SELECT);
    close();
}

// Reports the choice but stays open, so that the player can go on adding to the plan.
void PanelCardSelect::onBtnAddPlanClicked() {
    tell(m_request.onSelect, PanelCardSelectEvent::CARD_SELECT);
}

// Previews

void PanelCardSelect::updatePreView() {
    const SHOW_TYPE type = m_request.type;
    if (type == SHOW_TYPE_COLLECTION_PLAN) {
        updateSelectedCountText();
        return;
    }
    if (m_request.mainId != 0) {
        if (isOneOf(type,
                    {SHOW_TYPE_LEVELUP_CARD, SHOW_TYPE_LEVELUP_MATERIA, SHOW_TYPE_CARD_MIX, SHOW_TYPE_SKILL_CARD}))
            previewLevel();
        else if (type == SHOW_TYPE_SKILL_MATERIA)
            previewSkill();
        else
            previewNothing();
        return;
    }
    previewNothing();
}

// Shows the level that the main card would reach. When choosing the card itself exp stays 0, so
// its present level and progress appear; with materials, their experience and gold are summed
// first. Returns false if the card or the reached level cannot be looked up.
bool PanelCardSelect::previewLevel() {
    const int mainId = static_cast<int>(m_request.mainId);
    const SC_CARDINFO* record = HandlerRole::getInstance()->getCardInfoByInsId(mainId);
    const auto* type = record ? CardConfig::getInstance()->getCardTypeOfDef(record->cardDefId) : nullptr;
    if (!type)
        return false;
    int gold = 0;
    int exp = 0;
    if (m_request.type == SHOW_TYPE_LEVELUP_MATERIA) {
        for (const int64_t material : m_GridList->getSelectChildList()) {
            // The gold for a material depends on the star of the card that receives it, not just
            // on the material.
            gold += HandlerUpgrade::getConsumeGold(type->m_iStar, static_cast<int>(material));
            exp += HandlerUpgrade::getTotalExp(static_cast<int>(material));
        }
        m_BtnConsume->setNum(gold, EShopMoney::Gold, {.forceVisible = true});
    }
    const auto reach = HandlerUpgrade::previewLevel(mainId, exp);
    const auto* reached = reach ? CardConfig::getInstance()->getCardDefFromTypeId(type->m_iID, reach->level) : nullptr;
    if (!reached)
        return false;
    if (reach->isMax) {
        m_LblPercent->setText(tr("max"));
        m_PreViewBarHExp->setProgress(kFullBar, 0, kFullBar);
    } else {
        // For example, 30 experience into a level that needs 120 reads 30/120 and fills a quarter
        // of the bar.
        m_LblPercent->setText(formatText("#0/#1", reach->exp, reached->expToNextLvl));
        m_PreViewBarHExp->setProgress(reach->exp, 0, reached->expToNextLvl);
    }
    m_LblCurrLvl->setText(tr("LEVEL_#0", reach->level));
    return true;
}

// Does for the skill from setSkillInfo what previewLevel does for a card's level, with mainId as
// the card that owns the skill. Returns false if the skill or the card is not found.
bool PanelCardSelect::previewSkill() {
    const SkillConfig& skills = *SkillConfig::getInstance();
    const auto* skill = skills.getSkillDef(m_skillId);
    const auto* skillType = skill ? skills.getSkillType(skill->typeId) : nullptr;
    const SC_CARDINFO* record = HandlerRole::getInstance()->getCardInfoByInsId(static_cast<int>(m_request.mainId));
    const auto* type = record ? CardConfig::getInstance()->getCardTypeOfDef(record->cardDefId) : nullptr;
    if (!skillType || !type)
        return false;
    int exp = 0;
    for (const int64_t material : m_GridList->getSelectChildList())
        exp += HandlerUpgrade::getSkillUpgradeExp(m_skillId, static_cast<int>(material)).exp;
    const std::vector<int>& factors = DefineConfig::getInstance()->CardSkillExpFactors;
    const auto star = static_cast<size_t>(type->m_iStar);
    // Stars count from 1 and the factors from 0, so a star outside the table costs 0 instead of
    // reading past it. The price covers the materials' experience alone: materials worth 40 at a
    // factor of 10 cost 400, even if the skill already had 25.
    const int gold = star >= 1 && star <= factors.size() ? exp * factors[star - 1] : 0;
    m_BtnConsume->setNum(gold, EShopMoney::Gold, {.forceVisible = true});

    // An evolved card of top star may take the skill to its type's own maximum; the others stop at
    // the common cap.
    const int cap = record->evolveSkillId > 0 && type->m_iStar >= kTopStar ? skillType->m_iMaxLvl : kSkillMaxLevel;
    // The skill's earlier experience joins in here: 40 from materials and 25 from before make 65.
    const HandlerUpgrade::SkillReach reach = HandlerUpgrade::reachSkill(m_skillId, exp + m_skillExp, cap);
    const auto* reached = skills.getSkillDef(reach.skillId);
    const auto* next = reached ? skills.getSkillDef(reached->typeId, reached->level + 1) : nullptr;
    // Progress is shown when a next level exists, the cap leaves room for it and it has a cost;
    // the last test keeps the bar from getting an empty range.
    if (next && reached->level < cap && reached->expToNextLvl > 0) {
        m_LblPercent->setText(formatText("#0/#1", reach.exp, reached->expToNextLvl));
        m_PreViewBarHExp->setProgress(reach.exp, 0, reached->expToNextLvl);
    } else {
        m_LblPercent->setText(tr("SKILL_MAX_LEVEL"));
        m_PreViewBarHExp->setProgress(kFullBar, 0, kFullBar);
    }
    m_LblCurrLvl->setText(reached ? reached->name : "");
    return true;
}

void PanelCardSelect::previewNothing() {
    // The range runs to 1, so that an empty bar does not have a range of zero.
    m_PreViewBarHExp->setProgress(0, 0, 1);
    m_LblPercent->setText(formatText("#0/#1", 0, 0));
    m_LblCurrLvl->setText(tr("Lv 0"));
}

// Updates the title, the add button, the graying and the bar of a collection plan. limit is what
// the plan still takes, so 0 means that it is full.
void PanelCardSelect::updateSelectedCountText() {
    const int chosen = static_cast<int>(m_GridList->getSelectChildList().size());
    const int limit = m_request.limit;
    const int total = m_request.total;
    if (limit == 0)
        m_LblCollectionTitle->setText(tr("CARD_COLLECTION_ADDPLAN_C_FULL"));
    else
        m_LblCollectionTitle->setText(trMarkup("CARD_COLLECTION_ADDPLAN_C_TAG_#0_#1_#2", chosen, limit,
                                               chosen < limit ? "cs_Redtxt" : "cs_GreenTxt"));
    m_BtnAddPlan->setEnabled(limit > 0);
    // Once enough cards are chosen, the unchosen ones turn gray. At limit 0 this holds with
    // nothing chosen.
    m_GridList->setWithoutSelectGray(chosen >= limit);
    m_GridList->updateChildrenData();

    // With 30 in all and 8 still to go, 22 are collected.
    const int collected = total - limit;
    const int present = m_PlanBar->getProgress();
    // The bar rises smoothly when the picker is in front and visible and the count has grown.
    // These tests also guarantee that share is above 0, which the division below relies on.
    const bool tweens = ScreenMgr::getInstance()->getCurScreenId() == ScreenId::CardSelect && collected > present &&
                        total > 0 && m_PanelCollectBar->isVisible();
    m_PlanBar->setAnimate(tweens);
    if (tweens) {
        const float share = static_cast<float>(collected - present) / static_cast<float>(total);
        const float seconds = std::clamp(kPlanTweenSecondsPerPlan * share, kPlanTweenMinSeconds, kPlanTweenMaxSeconds);
        // The bar takes the time for its full length, so the time for this rise is divided by its
        // share. From 5 to 6 of 20 the share is 0.05: the 0.1 seconds are raised to 0.4, and a
        // full bar would take 8.
        m_PlanBar->setFullBarTime(seconds / share);
        m_LblPlanPercent->setVisible(false);
        ActionMgr::getInstance()->runWindowAction(m_PlanBar);
    }
    m_PlanBar->setProgress(collected, 0, total);
    m_LblPlanPercent->setText(formatText("#0/#1", collected, total));
}

// Ends what updateSelectedCountText began: the percentage hidden during the rise returns, and the
// window action and its tint are taken off the bar.
void PanelCardSelect::onProgressActionEvent() {
    m_LblPlanPercent->setVisible(true);
    m_PlanBar->setColorScale(UiMath::VEC4_ONE);
    ActionMgr::getInstance()->removeActionByWindow(m_PlanBar);
}

void PanelCardSelect::scrollToSelectId(int64_t id) {
    if (id == 0)
        return;
    const int index = m_GridList->getChildIndex(id);
    // An id that a filter keeps out of the list gives no usable index, so a negative one scrolls
    // to the start.
    m_GridList->scrollPageByIndex(std::max(index, 0));
}

} // namespace qf
