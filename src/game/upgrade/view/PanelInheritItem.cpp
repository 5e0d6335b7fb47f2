/*
 * Shows one card of an inheritance with its four skill cells, and keeps which skill is selected.
 * setCardId does the main work: it clears the cells through resetSKills, refills those the card
 * has a skill for, and works out for each skill of an instructor whether the apprentice may take
 * it. That verdict, canInherit, then steers the tabs: checking an allowed one moves the selection
 * and raises EVENT_SELECT_SKILL, while a touch on a refused one raises one of the two refusal
 * events. setApprentice and setApprenticeTypeId only store values, so they must run before the
 * setCardId that is to use them.
 */
#include "game/upgrade/view/PanelInheritItem.h"

#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/SkillItem.h"
#include "game/common/model/SkillConfig.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/view/GrowthShow.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabButton.h"

#include <algorithm>

namespace qf {
namespace {

constexpr std::string_view kTabChecked = "bs_formal_icon_a147";
constexpr std::string_view kTabUnchecked = "bs_formal_icon_a148";
constexpr std::string_view kTabDisabled = "bs_formal_icon_a146";
constexpr std::string_view kChooseShining = "bs_formal_panel_a044";
constexpr std::string_view kChooseResting = "bs_formal_panel_a045";
/// How the card fades in when it is put in its slot.
constexpr std::string_view kCardFadeAction = "inherit_card_fade";

} // namespace

bool PanelInheritItem::postAttachedFromXml() {
    m_BtnCard = bind<ButtonCard>("m_BtnCard");
    m_BtnSelectCard =
        bindButton("m_BtnSelectCard", [this] { dispatchEvent(PanelInheritItemEvent::EVENT_SELECT_CARD); });
    m_PanelSkills = bind("m_PanelSkills");
    const auto cells = m_PanelSkills->bindEach<SkillItemBase, kSkillCount>("m_PanelSkill#0", 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        Skill& skill = m_skills[i];
        skill.cell = cells[i];
        skill.tab = skill.cell->bind<TabButton>("m_TabButton");
        skill.tab->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelInheritItem::onTabChanged);
        // The two events share the work: the checked event handles skills that may be inherited,
        // the end of a touch those that may not.
        skill.tab->registerEvent(WindowEvent::POST_TOUCH_EVENT_END, this, &PanelInheritItem::onTabClicked);
        // A cell may have no glow picture, so the pointer can stay null and its users have to test
        // it.
        if ((skill.glow = skill.cell->find("m_PicGlow")))
            m_glowProps.addWindow(skill.glow);
    }
    return true;
}

void PanelInheritItem::setApprenticeTypeId(int typeId, int fourthSkillId) {
    m_apprenticeTypeId = typeId;
    m_apprenticeSkillId = fourthSkillId;
}

// Gives kNoSkill both for an emptied slot and for a card with nothing selected.
int PanelInheritItem::getSelSkillId() const {
    if (m_cardInsId == kNoCard || !isValid(m_selIndex))
        return kNoSkill;
    return m_skills[static_cast<size_t>(m_selIndex)].cell->getSkillId();
}

SkillItemBase* PanelInheritItem::getSkillItemByIndex(int index) const {
    return isValid(index) ? m_skills[static_cast<size_t>(index)].cell : nullptr;
}

IWindow* PanelInheritItem::getGlowPicture(int index) const {
    return isValid(index) ? m_skills[static_cast<size_t>(index)].glow : nullptr;
}

// Counts the attached children, so the number drops by one for each cell that setCardId detaches;
// it is not the fixed kSkillCount.
int PanelInheritItem::getSkillMaxNum() const {
    return m_PanelSkills->getChildCount();
}

bool PanelInheritItem::isCanHerit(int index) const {
    return isValid(index) && m_skills[static_cast<size_t>(index)].canInherit;
}

// An unknown tab also gives 0, the same as the first tab, which is why onTabChanged makes sure
// that the tab is its own before it asks.
int PanelInheritItem::getTabIndex(const IWindow* tab) const {
    for (size_t i = 0; i < m_skills.size(); ++i)
        if (m_skills[i].tab == tab)
            return static_cast<int>(i);
    return 0;
}

// Checks one tab at most: kNoSkill matches no index and so clears them all. m_selIndex is left as
// it is.
void PanelInheritItem::selectTab(int index) {
    for (size_t i = 0; i < m_skills.size(); ++i)
        m_skills[i].tab->setChecked(static_cast<int>(i) == index);
}

void PanelInheritItem::setVisibleBtn(int index, bool visible) {
    if (isValid(index))
        m_skills[static_cast<size_t>(index)].tab->setVisible(visible);
}

void PanelInheritItem::setVirtualBtn(int index, bool untouchable) {
    if (isValid(index))
        m_skills[static_cast<size_t>(index)].tab->setWindowState(WINDOW_STATE_NO_TOUCH, untouchable);
}

// Changes only the look. The tab still takes touches, which lets onTabClicked tell the player why
// a skill is refused; setVirtualBtn is what blocks them.
void PanelInheritItem::setEnableBtn(int index, bool enabled) {
    if (!isValid(index))
        return;
    TabButton& tab = *m_skills[static_cast<size_t>(index)].tab;
    tab.setCheckedBgStyle(enabled ? kTabChecked : kTabDisabled);
    tab.setUncheckedBgStyle(enabled ? kTabUnchecked : kTabDisabled);
}

void PanelInheritItem::showShineMask(bool on) {
    m_BtnSelectCard->setBgStyle(on ? kChooseShining : kChooseResting);
    m_BtnSelectCard->setTextColorStyle(on ? "cs_yellowTxt" : "cs_gray");
}

void PanelInheritItem::resetSKills() {
    // All cells are detached before any is added back, so they return in the order 0 to 3 even if
    // an earlier card had lost some.
    for (Skill& skill : m_skills)
        m_PanelSkills->detachChild(skill.cell);
    for (size_t i = 0; i < m_skills.size(); ++i) {
        Skill& skill = m_skills[i];
        const int index = static_cast<int>(i);
        skill.cell->reset();
        skill.cell->setTip("");
        skill.cell->setWindowState(WINDOW_STATE_GRAYED, false);
        m_PanelSkills->addChild(skill.cell);
        setEnableBtn(index, true);
        // Tabs stay untouchable until setCardId finds a skill for their cell.
        setVirtualBtn(index, true);
        if (skill.glow)
            skill.glow->setVisible(false);
        if (m_isApprentice)
            setVisibleBtn(index, index == kApprenticeSlot);
        skill.canInherit = false;
    }
    // m_selIndex is kept, for setCardId may want the old selection. canInherit is false everywhere
    // by now, so onTabChanged would ignore an event raised by this unchecking.
    if (!m_isApprentice)
        selectTab(kNoSkill);
}

// Level 10 still passes to any card; level 11 needs an evolved one with at least 5 stars. A skill
// without a definition counts as not too high, a card that fails to load as unable to take a high
// one.
bool PanelInheritItem::isTooHighFor(int skillId, int otherCard) const {
    const auto* skill = SkillConfig::getInstance()->getSkillDef(skillId);
    if (!skill || skill->level <= kHighSkillLevel)
        return false;
    CardData other;
    return !other.initWithCardInsId(otherCard) || !other.isEvolved() || other.m_iStar <= kHighSkillStars;
}

void PanelInheritItem::setCardId(int card, bool resetSelection, int otherCard) {
    m_cardInsId = card;
    m_otherCardId = otherCard;
    if (card == kNoCard) {
        m_BtnSelectCard->setVisible(true);
        m_BtnCard->setVisible(false);
        m_cardTypeId = 0;
        // An emptied slot loses its selection whatever resetSelection says.
        m_selIndex = kNoSkill;
        resetSKills();
        return;
    }
    CardData data;
    data.initWithCardInsId(card);
    m_BtnCard->setCardData(data, growth::kCardSize, growth::kCardDisplay);
    m_BtnCard->setVisible(true);
    m_BtnSelectCard->setVisible(false);
    m_cardTypeId = data.m_iTypeID;
    // Has to come before the loop, which detaches the cells of empty places and relies on all the
    // others being attached and canInherit being false.
    resetSKills();
    if (resetSelection)
        m_selIndex = kNoSkill;

    for (size_t i = 0; i < m_skills.size(); ++i) {
        Skill& skill = m_skills[i];
        const int index = static_cast<int>(i);
        const int skillId = data.getSkillId(index);
        // A card that has not evolved holds 0 in its fourth place.
        if (skillId <= 0) {
            m_PanelSkills->detachChild(skill.cell);
            continue;
        }
        skill.cell->setSKillId(skillId);
        setVirtualBtn(index, false);
        if (m_isApprentice) {
            m_selIndex = kApprenticeSlot;
            setVisibleBtn(index, index == kApprenticeSlot);
            // The apprentice's selection is fixed on index 3. When the loop reaches that place,
            // the call above has just let touches through, so they are blocked again here.
            setVirtualBtn(m_selIndex, true);
            setEnableBtn(index, true);
            continue;
        }
        setVisibleBtn(index, true);
        // A skill without a definition is still shown, but looks disabled and keeps canInherit
        // false.
        if (!SkillConfig::getInstance()->getSkillDef(skillId)) {
            setEnableBtn(index, false);
            continue;
        }
        // The table lists skills by their id.
        skill.canInherit = HandlerCardEvolve::checkSkillCanInherit(m_apprenticeTypeId, skillId) &&
                           skillId != m_apprenticeSkillId &&
                           (otherCard == kNoCard || !isTooHighFor(skillId, otherCard));
        // Selects the first skill allowed. If place 0 is refused and 1 and 2 are allowed, place 1
        // is taken, and place 2 then finds a selection and leaves it.
        if (skill.canInherit && m_selIndex == kNoSkill)
            m_selIndex = index;
        setEnableBtn(index, skill.canInherit);
        skill.cell->setWindowState(WINDOW_STATE_GRAYED, !skill.canInherit);
    }
    selectTab(m_isApprentice ? kApprenticeSlot : m_selIndex);
}

// Only builds the action; the caller runs it. The card id and m_selIndex outlast it, since
// resetSKills clears just the cells.
ActionPtr PanelInheritItem::getButtonCardAct() {
    return act::combine(act::load(m_BtnCard, kCardFadeAction), act::call(this, &PanelInheritItem::resetSKills));
}

void PanelInheritItem::onTabChanged(const IEvent& event) {
    const auto* tab = event.getSender<TabButton>();
    const bool isMine = std::ranges::any_of(m_skills, [tab](const Skill& skill) { return skill.tab == tab; });
    if (!isMine)
        return;
    const int index = getTabIndex(tab);
    // A greyed tab looks the same checked or not, and the choice stays where it was.
    if (!isCanHerit(index))
        return;
    selectTab(index);
    // Stored before the event goes out, so that a listener calling getSelSkillId gets the new
    // skill.
    m_selIndex = index;
    dispatchEvent(PanelInheritItemEvent::EVENT_SELECT_SKILL);
}

void PanelInheritItem::onTabClicked(const IEvent& event) {
    const int index = getTabIndex(event.getSender<IWindow>());
    if (isCanHerit(index) || !isValid(index))
        return;
    const int skillId = m_skills[static_cast<size_t>(index)].cell->getSkillId();
    // The star rule is tested first: a skill that is refused for its level and for another reason
    // as well is reported as EVENT_INVALID_STAR.
    const bool tooHigh = skillId != SkillItemBase::kNoSkill && !m_isApprentice && isTooHighFor(skillId, m_otherCardId);
    dispatchEvent(tooHigh ? PanelInheritItemEvent::EVENT_INVALID_STAR : PanelInheritItemEvent::EVENT_INVALID_SKILL);
}

} // namespace qf
