#include "game/cards/view/MsgBoxHeroView.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/HeroViewRows.h"
#include "game/cards/view/IButtonHero.h"
#include "game/cards/view/MsgBoxCardHd.h"
#include "game/cards/view/PanelCardGem.h"
#include "game/cards/view/PanelHeroAwakeSkill.h"
#include "game/cards/view/PanelHeroViewEquip.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ChatShare.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/UiAdaptUtil.h"
#include "game/gem/model/HandlerGem.h"
#include "game/login/model/FeatureSwitches.h"
#include "gui/controls/List.h"
#include "gui/controls/SliderBar.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/ToggleButton.h"

namespace qf {

using enum HeroViewTab;

namespace {

/// Room between two buttons of a row.
constexpr float kButtonSpacing = 12;

} // namespace

bool MsgBoxHeroView::open(const HeroData& hero, const HeroViewOptions& options) {
    return getInstance()->setupUi(hero, options) && getInstance()->showModal();
}

bool MsgBoxHeroView::postAttachedFromXml() {
    m_BtnHero = bindButton<IButtonHero>("m_BtnHero", &MsgBoxHeroView::onBtnShowPicClicked);
    m_SkillTabBar = bind<TabBar>("m_SkillTabBar");
    m_SkillTabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgBoxHeroView::onBarClicked);
    m_Tab4 = m_SkillTabBar->bind("m_Tab4");

    IWindow* skillPage = bind("m_PanelHeroSkill");
    m_List1 = skillPage->bind<List>("m_List1");
    m_skills.bind(*m_List1, "m_PanelSkillTemplate");
    IWindow* talentPage = bind("m_PanelHeroTalent");
    m_LblRace = talentPage->bind<RichLabel>("m_LblRace");
    m_List = talentPage->bind<List>("m_List");
    m_talents.bind(*m_List, "m_PanelTalentTemplate");
    IWindow* infoPage = bind("m_Panelheroinfo");
    m_LblInfoDesc = infoPage->bind<RichLabel>("m_LblInfoDesc");
    m_Picture1 = infoPage->bind<Picture>("m_PanelHerofrom/m_Picture1");
    m_LblFromDesc = infoPage->bind<RichLabel>("m_PanelHerofrom/m_LblFromDesc");
    m_SliderBar = infoPage->bind<SliderBar>("m_PanelHerofrom/m_SliderBar");
    m_LblFromDesc->setText({});
    m_PanelAwake = bind<PanelHeroAwakeSkill>("m_PanelAwake");
    m_PanelHeroViewEquip = bind<PanelHeroViewEquip>("m_PanelHeroViewEquip");
    m_PanelGem = bind<PanelCardGem>("m_PanelGem");
    m_pages = {skillPage, m_PanelAwake, talentPage, m_PanelHeroViewEquip, m_PanelGem, infoPage};
    for (IWindow* backdrop : {bind("m_Panel"), bind("m_Panel2"), skillPage, talentPage, infoPage})
        backdrop->registerEvent(WindowEvent::POST_TOUCH_EVENT_END, this, &MsgBoxHeroView::closeModal);

    m_PicLock = bind<ToggleButton>("m_PicLock");
    m_Button1 = bindButton("m_Button1", &MsgBoxHeroView::onBtnStrengthClicked);
    m_Button = bindButton("m_Button", &MsgBoxHeroView::onBtnShareClicked);
    m_BtnEquipGem = bindButton("m_BtnEquipGem", &MsgBoxHeroView::onBtnEquipGemClicked);
    bindButton("m_BtnFrom", &MsgBoxHeroView::onBtnFromClicked);
    m_PanelMarks = bind("m_PanelMarks");
    m_PanelActions = bind("m_PanelActions");
    if (find("m_BtnClose"))
        bindButton("m_BtnClose", &MsgBoxHeroView::closeModal);
    return true;
}

bool MsgBoxHeroView::setupUi(const HeroData& hero, const HeroViewOptions& options) {
    m_isHeroKnown = hero.m_nDefId != 0;
    if (!m_isHeroKnown) {
        alert(tr("ying xiong xin xi yi chang"));
        return false;
    }
    setDisplayMode(options.mode, true);
    m_SkillTabBar->showTab(static_cast<int>(TAB_AWAKEN), hero.m_bHasAwaken, true);
    // Here and not in updateUi, or a change of page would undo the player's toggle.
    m_PicLock->setChecked(hero.m_bLocked);
    updateUi(hero, options.page);
    m_onEvent = options.onEvent;
    // Kept after closing: an answer that comes later still brings the hidden content up to date. Made here, before
    // the awakening page can listen, so that its show starts from the new level.
    m_awakenings.clear();
    m_awakenings.listen(*HandlerCardsInfo::getInstance(), HandlerCardsInfoEvent::HERO_AWAKEN,
                        &MsgBoxHeroView::onHeroUpdate);
    return true;
}

void MsgBoxHeroView::updateUi(const HeroData& hero, E_TAB page) {
    selectPage(page);
    reset();
    m_hero = hero;
    m_BtnHero->setHeroData(m_hero, GameDefine::CARD_SIZE::Full, kHeroFlags);
    switch (page) {
    case TAB_SKILL: showSkills(); break;
    case TAB_AWAKEN: m_PanelAwake->setupUi(m_hero, m_mode); break;
    case TAB_TALENT: showTalents(); break;
    case TAB_EQUIP: m_PanelHeroViewEquip->setupUi(m_hero); break;
    case TAB_GEM: m_PanelGem->setupUi(m_hero); break;
    case TAB_INFO: showInfo(); break;
    }
    updateButtons();
}

void MsgBoxHeroView::reset() {
    for (IWindow* part : std::array<IWindow*, 3>{m_Picture1, m_LblFromDesc, m_SliderBar})
        part->setVisible(false);
}

void MsgBoxHeroView::selectPage(E_TAB page) {
    m_SkillTabBar->selectTab(static_cast<int>(page));
    for (size_t tab = 0; tab < m_pages.size(); ++tab)
        m_pages[tab]->setVisible(tab == static_cast<size_t>(page));
}

std::string MsgBoxHeroView::formatRace() const {
    return tr("<font color=\"cs_title_color_01\">zhong zu: </font><font color=\"cs_White\">#0</font>",
              GameDefine::getCardRaceName(m_hero.m_nRace));
}

void MsgBoxHeroView::showSkills() {
    std::vector<PanelHeroViewSkill::Entry> entries;
    if (m_hero.canAwake()) {
        for (const int skillId : {m_hero.getAwakeSkill(), m_hero.getAwakeSkill2()}) {
            if (skillId > 0)
                entries.push_back({.skillId = skillId, .isAwakening = true});
        }
    }
    for (const auto& [skillId, exp] :
         {std::pair{m_hero.m_nSkillId, m_hero.m_nSkillExp}, std::pair{m_hero.m_nSkillId2, m_hero.m_nSkillExp2}}) {
        if (skillId > 0)
            entries.push_back({skillId, exp, formatRace()});
    }
    m_skills.show(entries, &PanelHeroViewSkill::setupUi);
    m_List1->setScrollPosition(0, 0, 0);
}

void MsgBoxHeroView::showTalents() {
    std::vector<int> ids(m_hero.m_aInnateSkill.begin(), m_hero.m_aInnateSkill.end());
    std::erase_if(ids, [](int id) { return id <= 0; });
    m_LblRace->setText(formatRace());
    m_talents.show(ids, &PanelHeroViewTalent::setupUi);
    m_List->setScrollPosition(0, 0, 0);
}

void MsgBoxHeroView::showInfo() {
    std::string places;
    for (const auto& source : HeroConfig::getInstance()->getDropSource(m_hero.m_nTypeId))
        places += (places.empty() ? "" : ", ") + source.name;
    m_LblFromDesc->setText(places.empty() ? tr("ying xiong tongguo duihuan huo jitan huode")
                                          : tr("rune drop from this location:") + "\n" + places);
    m_Picture1->setVisible(true);
    m_LblFromDesc->setVisible(true);
    m_SliderBar->setVisible(false);
    m_LblInfoDesc->setText(m_hero.m_sDesc);
}

void MsgBoxHeroView::updateButtons() {
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    m_PicLock->setVisible(offers(MODE_LOCK));
    m_Button1->setVisible(offers(MODE_STRENGTHEN) && locks.isOpen(E_FUNCTION_ID::HeroUpgrade));
    m_Button->setVisible(offers(MODE_SHARE));
    m_BtnEquipGem->setVisible(offers(MODE_GEM) && isFeatureOn(Feature::Gem) &&
                              locks.isOpen(E_FUNCTION_ID::GemBackpack));
    // The buttons that the box offers stand side by side, centred under the hero.
    for (IWindow* row : {m_PanelMarks, m_PanelActions})
        UiAdaptUtil::lineUpShown(*row, {.spacing = kButtonSpacing});

    const std::string equipmentLock = locks.checkFunctionLock(E_FUNCTION_ID::Equipment);
    m_SkillTabBar->enableTab(static_cast<int>(TAB_EQUIP), equipmentLock.empty() && isFeatureOn(Feature::Equip));
    m_Tab4->setTip(equipmentLock);
    m_Tab4->setVisible(true);
}

bool MsgBoxHeroView::showModal(uint32_t flags) {
    return m_isHeroKnown && PanelModal::showModal(flags);
}

void MsgBoxHeroView::onShow() {
    // The details of a gem hide this box, and a restart may have come between.
    setVisible(true);
}

void MsgBoxHeroView::onGameReset() {
    m_onEvent = {};
    m_awakenings.clear();
    m_PanelAwake->stopShow();
}

void MsgBoxHeroView::onClose() {
    // The show of an awakening under way plays on, hidden, and its gains are still told.
    // Only what the player toggled: a mode's copy shares its id with the player's own hero, but not its lock.
    if (const bool lock = m_PicLock->isChecked(); lock != std::exchange(m_hero.m_bLocked, lock))
        HandlerCardsInfo::getInstance()->hooks.lockHero(m_hero.m_nInstId, lock);

    PanelHeroViewEvent event{.hero = m_hero};
    event.setOrigin(PanelHeroViewEvent::HERO_VIEW_CLOSED, getDispatcherId());
    // The opener still finds its own mode in the box while it hears of the closing.
    std::exchange(m_onEvent, {})(event);
    resetDisplayMode(MODE_VIEW);
}

void MsgBoxHeroView::onBarClicked() {
    updateUi(m_hero, static_cast<E_TAB>(m_SkillTabBar->getCurrentTab()));
}

void MsgBoxHeroView::onBtnShowPicClicked() {
    MsgBoxCardHd::getInstance()->setupUi(m_hero.m_nTypeId, CardResMgr::CARD_TYPE::Hero);
    MsgBoxCardHd::getInstance()->showModal();
}

MsgBoxHeroView::Hooks& MsgBoxHeroView::hooks() {
    static Hooks all;
    return all;
}

void MsgBoxHeroView::onBtnStrengthClicked() {
    m_Button1->setTip({});
    hooks().openUpgrade(m_hero.m_nInstId);
    closeModal();
}

void MsgBoxHeroView::onBtnShareClicked() {
    // The box closes once the link is in the chat, so that its opener, told of the closing, finds the chat open.
    ChatShare::hooks().hero(getPosition(), m_hero.m_nDefId, m_hero.m_sName);
    closeModal();
}

void MsgBoxHeroView::onBtnEquipGemClicked() {
    HandlerGem::getInstance()->nofitySelectCard(
        {.kind = HandlerGemEvent::SelectCard::Kind::Hero, .id = m_hero.m_nInstId});
    // The backpack keeps the filter that the player left it with.
    ScreenMgr::getInstance()->pushScreen(ScreenId::GemBackpack, true);
    closeModal();
}

void MsgBoxHeroView::onHeroUpdate() {
    // The event does not name its hero: the one on show is reloaded. A hero that the player does not own (a
    // stranger's, a library head) cannot be, and keeps what it shows.
    HeroData awakened;
    if (!awakened.initWithHeroInstId(m_hero.m_nInstId, m_hero.m_nLevel, true, m_hero.m_nSrc))
        return;
    setDisplayMode(MODE_AWAKEN, true);
    updateUi(awakened, TAB_AWAKEN);
}

} // namespace qf
