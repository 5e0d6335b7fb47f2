/*
 * Fills and shows the detail box of one card or artifact: its picture, the tabbed pages and the
 * buttons that the mode bits allow. open() runs setupUi, which stores the options and goes through
 * updateUi to the pages, the tab and the buttons, and then showModal, which shows nothing unless
 * setupUi accepted the card. The handlers work on m_card, the copy that updateUi took. Closing
 * writes the lock back and tells the opener.
 */
#include "game/cards/view/MsgBoxCardView.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/model/Libraries.h"
#include "game/cards/view/CardGrowth.h"
#include "game/cards/view/MsgBoxCardHd.h"
#include "game/cards/view/PanelCardGem.h"
#include "game/cards/view/PanelCardSkill.h"
#include "game/cards/view/PanelCardViewSmall.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ChatShare.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/UiAdaptUtil.h"
#include "game/login/model/FeatureSwitches.h"
#include "gui/controls/Picture.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

using GameDefine::CARD_USAGE;

/// Room between two buttons of a row.
constexpr float kButtonSpacing = 12;

bool isOpen(E_FUNCTION_ID function) {
    return FunctionLockConfig::getInstance()->isOpen(function);
}

/// The server tells about inheritance only for the cards that the player holds.
bool isModesCopy(const CardData& card) {
    // Both ends belong to the range, and it rests on the order of the enum: a source inserted
    // between the two counts as a mode's copy as well.
    return card.m_eSrc >= GameDefine::INSTANCE_SRC_CRUSADE && card.m_eSrc <= GameDefine::INSTANCE_SRC_LEGION_NEW_WAR;
}

} // namespace

bool MsgBoxCardView::open(const CardData& card, const CardViewOptions& options) {
    return getInstance()->setupUi(card, options) && getInstance()->showModal();
}

MsgBoxCardView::Hooks& MsgBoxCardView::hooks() {
    // Created at the first call, so modules can connect their hooks at start-up without depending
    // on the order in which statics are initialised.
    static Hooks all;
    return all;
}

bool MsgBoxCardView::postAttachedFromXml() {
    m_BtnCard = bindButton<IButtonCard>("m_BtnCard", &MsgBoxCardView::onBtnShowPicClicked);
    m_PanelCardSkill = bind<PanelCardSkill>("m_PanelCardSkill");
    m_PanelCardFrom = bind("m_PanelCardFrom");
    m_PanelInheritSkill = bind("m_PanelInheritSkill");
    m_PanelGem = bind<PanelCardGem>("m_PanelGem");
    m_SkillTabBar4 = bind<TabBar>("m_SkillTabBar4");
    m_SkillTabBar3 = bind<TabBar>("m_SkillTabBar3");
    m_BtnUnload = bindButton("m_BtnUnload", &MsgBoxCardView::onBtnRemoveClicked);
    m_BtnStrengthen = bindButton("m_BtnStrengthen", &MsgBoxCardView::onBtnStrengthClicked);
    // Looked up inside the button, so m_BtnStrengthen has to be bound first.
    m_PicStrengthen = m_BtnStrengthen->bind<Picture>("m_PicStrengthen");
    m_BtnLock = bind<ToggleButton>("m_BtnLock");
    m_BtnShare = bindButton("m_BtnShare", &MsgBoxCardView::onBtnShareClicked);
    m_BtnEquipGem = bindButton("m_BtnEquipGem", &MsgBoxCardView::onBtnEquipGemClicked);
    bindButton("m_BtnDesc", &MsgBoxCardView::onBtnDescClicked);
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_PanelDesc = bind("m_PanelDesc");
    m_LblInfoDesc = m_PanelDesc->bind<RichLabel>("m_LblInfoDesc");
    m_BtnSkillUpgrade = bindButton("m_BtnSkillUpgrade", &MsgBoxCardView::onBtnSkillUpgradeClicked);
    m_BtnSkillScroe = bindButton("m_BtnSkillScroe", &MsgBoxCardView::onBtnSkillScoreClicked);
    m_BtnUseSkill = bindButton("m_BtnUseSkill", &MsgBoxCardView::onBtnUseSkillClicked);
    m_PanelMarks = bind("m_PanelMarks");
    m_PanelActions = bind("m_PanelActions");
    // The close button is optional in the layout, hence the search before it is bound.
    if (find("m_BtnClose"))
        bindButton("m_BtnClose", &MsgBoxCardView::close);
    // Hidden until onBtnDescClicked shows it; the end of a later touch hides it again through
    // onPostTouchEnd.
    m_PanelDesc->setVisible(false);
    return true;
}

bool MsgBoxCardView::setupUi(const CardData& card, const CardViewOptions& options) {
    // Stored before the check, so that a separate showModal after a refused card stays closed too.
    // The refusal leaves the previous card, mode and handler in place.
    m_isCardKnown = card.m_iDefID != 0;
    if (!m_isCardKnown) {
        alert(tr("MSGBOX_CARD_VIEW_INFO_ERROR"));
        return false;
    }
    // Mode and flags must be set before updateUi, which reads both while it fills the pages and
    // buttons.
    m_mode = options.mode;
    m_cardFlags = options.flags | CardDisplay::RunningTower | CardDisplay::AnnouncedTower;
    updateUi(card, options.page, options.skipInheritance);
    m_onEvent = options.onEvent;
    return true;
}

void MsgBoxCardView::updateUi(const CardData& card, E_CARD_CONFIG page, bool skipInheritance) {
    // Comes first, because everything below, updatePages and updateButtons included, reads m_card
    // and not the argument.
    m_card = card;
    const auto* type = m_card.getType();
    m_LblDesc->setText(tr(m_card.isArtifact() ? "CARD_VIEW_ARTIFACT_C_DESC" : "Minion info"));
    m_LblInfoDesc->setText(type ? type->m_sDesc : "");
    m_BtnCard->setCardData(m_card, GameDefine::CARD_SIZE::Full, m_cardFlags);
    // A mode's copy skips inheritance even when the caller did not ask for it.
    updatePages(skipInheritance || isModesCopy(m_card));
    selectPage(page);
    updateButtons();
}

void MsgBoxCardView::updatePages(bool skipInheritance) {
    // Two bars share the pages: an evolved card gets the one with the tab for inherited skills,
    // the others the shorter one.
    m_SkillTabBar3->setVisible(!m_card.isEvolved());
    m_SkillTabBar3->showTab(static_cast<int>(E_CARD_CONFIG::DropSources), !m_card.isArtifact(), true);
    m_SkillTabBar4->setVisible(m_card.isEvolved());
    // Disabled under the same condition that skips showInheritance below, so the player cannot
    // turn to a page that was not filled for this card.
    m_SkillTabBar4->enableTab(static_cast<int>(E_CARD_CONFIG::InheritedSkill), !skipInheritance);

    m_PanelCardSkill->setupUi(m_card);
    m_PanelGem->setupUi(m_card);
    hooks().showSources(*m_PanelCardFrom, m_card, offers(CardViewMode::Navigate));
    // The page asks the server about the card; a battle or a mode's copy leaves it as it was.
    if (!skipInheritance)
        hooks().showInheritance(*m_PanelInheritSkill, m_card, false);
}

void MsgBoxCardView::selectPage(E_CARD_CONFIG page) {
    // The enum values serve as tab indexes. Gems (2) is selected in both bars, whichever is
    // visible, while InheritedSkill (3) has no tab in the shorter bar and goes to the other one
    // alone.
    if (page <= E_CARD_CONFIG::Gems)
        m_SkillTabBar3->selectTab(static_cast<int>(page));
    m_SkillTabBar4->selectTab(static_cast<int>(page));
}

void MsgBoxCardView::updateButtons() {
    const auto* type = m_card.getType();
    const bool isCard = !m_card.isArtifact();
    // The type may be null. Such a card counts neither as fodder nor as a taker of gems, so
    // strengthening can still be offered, but gems cannot.
    const bool isFodder = type && (type->m_eUsage == CARD_USAGE::Treasure || type->m_eUsage == CARD_USAGE::Material);
    const bool takesGems = isCard && type && type->m_eUsage == CARD_USAGE::Plain && isFeatureOn(Feature::Gem);

    // Visibility is settled for all the buttons before the rows are lined up below, because their
    // places depend on which of them are shown.
    m_BtnUnload->setVisible(offers(CardViewMode::Unload));
    m_BtnStrengthen->setVisible(offers(CardViewMode::Strengthen) && isOpen(E_FUNCTION_ID::GrowthHub) && !isFodder);
    m_BtnLock->setVisible(offers(CardViewMode::Lock));
    // The toggle starts from the card's own state; writeLock compares the two when the box closes.
    m_BtnLock->setChecked(m_card.m_bLocked);
    m_BtnShare->setVisible(offers(CardViewMode::Share));
    m_BtnEquipGem->setVisible(takesGems && offers(CardViewMode::EquipGem) && isOpen(E_FUNCTION_ID::GemBackpack));
    m_BtnSkillUpgrade->setVisible(isCard && offers(CardViewMode::SkillUpgrade) && m_card.canSkillUpgrade() &&
                                  isOpen(E_FUNCTION_ID::SkillUpgrade));
    m_BtnSkillScroe->setVisible(isCard && offers(CardViewMode::SkillSell));
    m_BtnUseSkill->setVisible(isCard && offers(CardViewMode::UseSkill));
    // The buttons that the box offers stand side by side, centred under the card.
    for (IWindow* row : {m_PanelMarks, m_PanelActions})
        UiAdaptUtil::lineUpShown(*row, {.spacing = kButtonSpacing});

    // An empty text means that nothing stands in the way. Otherwise the button stays visible but
    // disabled, and its tip gives the reason.
    const std::string limit = CardGrowth::explainLimit(m_card);
    m_PicStrengthen->setPieceInfo(isCard ? "upgrade_icon_02" : "artifact_enter");
    m_BtnStrengthen->setTip(limit);
    m_BtnStrengthen->setEnabled(limit.empty());
}

bool MsgBoxCardView::showModal(uint32_t flags) {
    return m_isCardKnown && PanelModal::showModal(flags);
}

void MsgBoxCardView::onShow() {
    // The details of a gem hide this box, and a restart may have come between.
    setVisible(true);
    m_BtnSkillUpgrade->setEnabled(isFeatureOn(Feature::Skill));
}

void MsgBoxCardView::onClose() {
    // Reset before the report below, so the opener's handler already finds the default mode in the
    // box.
    m_mode = CardViewMode::Navigate;
    // Has to precede the report, so that the card in the event carries the new lock.
    writeLock();
    // The member is emptied before the call: a handler that opens the box again can store a new
    // handler without losing it, and no opener hears of the same closing twice.
    report(std::exchange(m_onEvent, {}), PanelCardViewEvent::CARD_VIEW_CLOSED);
}

void MsgBoxCardView::writeLock() {
    const bool lock = m_BtnLock->isChecked();
    if (m_card.isArtifact()) {
        // The last digit of the flags is the lock, and it is written whenever it reads otherwise than the toggle.
        constexpr int kDecimal = 10;
        // Integer division drops the last digit: 120 with the toggle on becomes 121, and 121 with
        // it off becomes 120. A 125 with it off also becomes 120 and is sent, even if the player
        // touched nothing.
        const int flags = m_card.m_iFlags / kDecimal * kDecimal + (lock ? 1 : 0);
        m_card.m_bLocked = lock;
        // The exchange stores the new flags and returns the old ones, so equal flags cause no
        // request.
        if (flags != std::exchange(m_card.m_iFlags, flags))
            HandlerCardsInfo::getInstance()->requestArtifactParam(m_card.m_llInsId, flags);
        return;
    }
    // Only what the player toggled: a mode's copy shares its id with the player's own card, but not its lock.
    if (lock != std::exchange(m_card.m_bLocked, lock))
        HandlerCardsInfo::getInstance()->hooks.lockCard(static_cast<int>(m_card.m_llInsId), lock);
}

// The handler is a parameter because onClose has already taken it out of m_onEvent by the time it
// reports.
void MsgBoxCardView::report(const Callback<const PanelCardViewEvent&>& handler,
                            const PanelCardViewEvent::Name& name) const {
    // The event holds its own copy of the card, so a handler may give the box another one
    // meanwhile.
    PanelCardViewEvent event{.card = m_card};
    event.setOrigin(name, getDispatcherId());
    handler(event);
}

void MsgBoxCardView::onBtnShowPicClicked() {
    MsgBoxCardHd::getInstance()->setupUi(m_card.m_iTypeID, CardResMgr::CARD_TYPE::Card);
    MsgBoxCardHd::getInstance()->showModal();
}

void MsgBoxCardView::onBtnRemoveClicked() {
    // The unloading itself is left to the handler. It stays in m_onEvent, so after CARD_UNINSTALL
    // it also hears CARD_VIEW_CLOSED. Without a handler the click just closes the box.
    if (m_onEvent) {
        platformLog(LoginLogId::CardUnloadPressed);
        report(m_onEvent, PanelCardViewEvent::CARD_UNINSTALL);
        platformLog(LoginLogId::CardUnloaded);
    }
    close();
}

void MsgBoxCardView::onBtnStrengthClicked() {
    // The box stays open when openNextStep answers false.
    if (CardGrowth::openNextStep(m_card))
        close();
}

void MsgBoxCardView::onBtnShareClicked() {
    // Read before closing, since the link goes to the chat only afterwards.
    const Vector3 from = getPosition();
    close();
    // The hook receives a pointer to this local array, which is valid only until this method
    // returns.
    const std::array<int32_t, 2> skills{m_card.m_iEvolveSkill, m_card.m_iExtraSkill};
    ChatShare::hooks().card(from, m_card.m_iDefID, m_card.m_sDisplayName,
                            m_card.isEvolved() ? "cs_BlueTxt" : "cs_GreenTxt", &skills,
                            static_cast<int32_t>(m_card.m_eDeckUsage));
}

void MsgBoxCardView::onBtnEquipGemClicked() {
    CardGrowth::openGems(m_card);
    close();
}

void MsgBoxCardView::onBtnSkillUpgradeClicked() {
    CardGrowth::openSkillUpgrade(m_card);
    close();
}

void MsgBoxCardView::onBtnSkillScoreClicked() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::SkillSell);
    close();
}

void MsgBoxCardView::onBtnUseSkillClicked() {
    // The fresh card data is requested first, but the list below is built at once from what the
    // client has now.
    HandlerCardsInfo::getInstance()->requestCardsInfo(false);
    if (PanelCardViewSmall* list = PanelCardViewSmall::getInstance()) {
        list->setupUi(listEssenceTargets(m_card), tr("CARD_VIEW_SMALL_TITLE"), tr("CARD_VIEW_SMALL_TIP"),
                      CardDisplay::LibraryState);
    }
    close();
}

} // namespace qf
