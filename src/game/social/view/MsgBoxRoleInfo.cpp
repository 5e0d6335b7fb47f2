/*
 * Fills the player's profile box: one page with ids, experience, win rates, friends and VIP time,
 * and one with the worn equipment and its bonuses. Binding finds the widgets once and attaches the
 * button actions. Each showing then refreshes both pages from the role, social and equipment
 * handlers and listens to their events while the box is open. The handlers hold the data; the box
 * itself keeps widget pointers and a flag for highlighting the rename button, which closing
 * clears.
 */
#include "game/social/view/MsgBoxRoleInfo.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/ButtonEquip.h"
#include "game/equip/view/MsgBoxEquipMount.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "game/lobby/view/MsgBoxEnterName.h"
#include "game/lobby/view/PanelRoleHead.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerSocial.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/List.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "net/HandlerHeartbeat.h"
#include "net/local/ServiceMessages.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

// A day in seconds, the bound at which updateVipTime changes its format.
constexpr int64_t kDay = 86'400;

// Goes through the handler at each call, so callers see the current profile and not a kept copy.
const RoleProfile::Profile& profile() {
    return HandlerRole::getInstance()->getProfile();
}

// The copying is asked of the platform through a local message that carries the invite code.
void copyInviteCode() {
    MsgLocPlatformCopy copy;
    copy.text = profile().inviteCode;
    ISystemUtil::getInstance()->sendLocalMessage(copy);
}

} // namespace

bool MsgBoxRoleInfo::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    // Both pages have a head under the same name, so each is reached by the path through its page.
    m_heads = {bind<PanelRoleHead>("m_PanelBaseInfo/m_BtnFace"), bind<PanelRoleHead>("m_PanelEquip/m_BtnFace")};
    bindButton("m_BtnReturn", &MsgBoxRoleInfo::closeModal);
    bindProfilePage(*bind("m_PanelBaseInfo"));
    bindEquipmentPage(*bind("m_PanelEquip"));
    return true;
}

void MsgBoxRoleInfo::bindProfilePage(IWindow& page) {
    m_ProgressBarExp = page.bind<ProgressBarH>("m_ProgressBarExp");
    m_LblExp = page.bind<RichLabel>("m_ProgressBarExp/m_LblExp");
    m_LblUlvoId = page.bind<RichLabel>("m_LblUlvoId");
    m_LblInviteId = page.bind<RichLabel>("m_LblInviteId");
    m_LblFriendNum = page.bind<RichLabel>("m_LblFriendNum");
    m_LblAreaRate = page.bind<RichLabel>("m_LblAreaRate");
    m_LblEliteRate = page.bind<RichLabel>("m_LblEliteRate");
    m_LblLastTime = page.bind<RichLabel>("m_LblLastTime");
    m_Sprite = page.bind<Sprite>("m_BtnRename/m_Sprite");
    // Stays hidden until a showing for which highlightRename was called.
    m_Sprite->setVisible(false);

    // Builds a click handler that closes this box before it pushes the screen. The screen id is
    // captured by value, because the handler outlives this call.
    const auto leaveFor = [this](ScreenId screen) {
        return [this, screen] {
            closeModal();
            ScreenMgr::getInstance()->pushScreen(screen);
        };
    };
    page.bindButton("m_BtnFriend", leaveFor(ScreenId::Social));
    m_BtnPvp = page.bindButton("m_BtnPvp", leaveFor(ScreenId::PvpMain));
    m_BtnCopy = page.bindButton("m_BtnCopy", [] { copyInviteCode(); });
    m_BtnBeingVip = page.bindButton("m_BtnBeingVip", [] { HandlerTrade::getInstance()->hooks.openMallUI(); });
    page.bindButton("m_BtnRename", [] { MsgBoxEnterName::getInstance()->showModal(); });
}

void MsgBoxRoleInfo::bindEquipmentPage(IWindow& page) {
    for (size_t position = 0; position < kPositions; ++position) {
        // The worn item and the empty button of a position share one handler, so a click leads to
        // the same box whichever of them shows. Position 3, for example, binds m_BtnEquip3 and
        // m_Button3.
        const auto onClicked = [this, position] { onPositionClicked(position); };
        m_wornItems[position] = page.bindButton<ButtonEquip>(formatText("m_BtnEquip#0", position), onClicked);
        m_emptyPositions[position] = page.bindButton(formatText("m_Button#0", position), onClicked);
    }
    page.bindButton("m_BtnForge", [this] { onBtnForgeClicked(); });
    // The line template is bound while it is still a child of the list; if the list were emptied
    // first, this path would find nothing.
    m_attributeLines.bind(page, "m_LstEquipProperty/m_PanelEquipPropertyTemplate");
    m_LstEquipProperty = page.bind<List>("m_LstEquipProperty");
    m_LstEquipProperty->removeAllChildren();
    m_Picture1 = page.bind("m_Picture1");
}

void MsgBoxRoleInfo::onGameReset() {
    // The next account's equipment may still be locked, and a disabled tab would stay the one shown.
    selectTab(ProfileTab);
}

void MsgBoxRoleInfo::selectTab(int tab) {
    m_TabBar->selectTab(tab);
}

// Refreshes the pages before listening, because changes made while the box was closed were not
// heard.
void MsgBoxRoleInfo::onShow() {
    updateIds();
    updateEquipmentTab();
    if (m_highlightsRename) {
        m_Sprite->setVisible(true);
        m_Sprite->start(Sprite::kForever);
    }
    for (PanelRoleHead* head : m_heads)
        head->onShow();
    updateExp();
    updatePvp();
    updateEquipment();
    updateVip();
    HandlerSocial& social = *HandlerSocial::getInstance();
    // Until the friend data has come, the line keeps what it showed; the answer fills it.
    if (social.getFriendLimit() != 0)
        showFriendCount();
    else
        social.queryFriendList();
    whileShown().listen(social, HandlerSocialEvent::FRIEND_LIST_REFRESH, &MsgBoxRoleInfo::showFriendCount);

    HandlerRole& player = *HandlerRole::getInstance();
    whileShown().listen(player, HandlerRoleEvent::ROLE_INFO_UPDATE, &MsgBoxRoleInfo::onRoleInfoUpdate);
    whileShown().listen(player, HandlerRoleEvent::CARD_SEL_GROUP, &MsgBoxRoleInfo::onRoleInfoUpdate);
    whileShown().listen(player, HandlerRoleEvent::ROLE_LEVEL_UP, &MsgBoxRoleInfo::updateExp);
    HandlerEquip& equipment = *HandlerEquip::getInstance();
    whileShown().listen(equipment, HandlerEquipEvent::BASE_EQUIP_UPDATE, &MsgBoxRoleInfo::updateEquipment);
    whileShown().listen(equipment, HandlerEquipEvent::DRESS_EQUIP_UPDATE, &MsgBoxRoleInfo::updateEquipment);
}

void MsgBoxRoleInfo::onClose() {
    endHighlight();
}

// Clearing the flag limits the highlight to one showing; another needs a new call of
// highlightRename.
void MsgBoxRoleInfo::endHighlight() {
    m_Sprite->stop();
    m_Sprite->setVisible(false);
    m_highlightsRename = false;
}

// Covers the heads, experience and equipment. The ids, win rates and VIP state are read when the
// box is shown and are not refreshed here.
void MsgBoxRoleInfo::onRoleInfoUpdate() {
    for (PanelRoleHead* head : m_heads)
        head->updateRoleInfo();
    updateExp();
    updateEquipment();
}

void MsgBoxRoleInfo::updateIds() {
    m_LblUlvoId->setText(tr("ROLE_INFO_ULVO_ID_#0", profile().playerId));
    m_LblInviteId->setText(trMarkup("ROLE_INFO_INVITE_ID_#0", profile().inviteCode));
    m_LblInviteId->setVisible(isFeatureOn(Feature::Invite));
    m_BtnCopy->setVisible(isFeatureOn(Feature::Invite));
}

void MsgBoxRoleInfo::updateEquipmentTab() {
    // An empty text means that the equipment is unlocked. Otherwise the text doubles as the tip of
    // the disabled tab, and even an unlocked tab still needs its feature switched on.
    const std::string lock = FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::Equipment);
    m_TabBar->enableTab(EquipmentTab, lock.empty() && isFeatureOn(Feature::Equip));
    if (TabButton* tab = m_TabBar->getTabButton(EquipmentTab))
        tab->setTip(lock);
}

void MsgBoxRoleInfo::updateExp() {
    const int needed = HandlerRole::getInstance()->getLevelUpExp();
    m_LblExp->setText(formatText("#0/#1", profile().exp, needed));
    m_ProgressBarExp->setProgress(profile().exp, 0, needed);
    // The lock is checked along with the experience, so a level-up while the box is open also
    // brings this button up to date.
    m_BtnPvp->setEnabled(FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::PvpHub));
}

void MsgBoxRoleInfo::updatePvp() {
    m_LblAreaRate->setText(tr("Area Win Rate :  <font color=''>#0%</font>", profile().areaWinRate));
    m_LblEliteRate->setText(tr("Elite Win Rate :  <font color=''>#0%</font>", profile().eliteWinRate));
}

void MsgBoxRoleInfo::showFriendCount() {
    const HandlerSocial& social = *HandlerSocial::getInstance();
    updateFriends(social.getNumFriend(), social.getFriendLimit());
}

void MsgBoxRoleInfo::updateFriends(int count, int limit) {
    m_LblFriendNum->setText(tr("Friends quantity :  <font color=''>#0/#1</font>", count, limit));
}

// A VIP sees the time left and no offer button. Another player sees the button if the feature is
// on, and neither of the two if it is off.
void MsgBoxRoleInfo::updateVip() {
    m_BtnBeingVip->setVisible(!profile().isVip && isFeatureOn(Feature::Star));
    m_LblLastTime->setVisible(profile().isVip);
    if (profile().isVip)
        tickWhileShown({this, &MsgBoxRoleInfo::updateVipTime});
}

// Counts against the server's clock, not the device's. An end that has passed gives 0, and the
// saturating subtraction keeps extreme values from wrapping around. With exactly 86400 left the
// text is still in hours, minutes and seconds; with 86401 it changes to days, hours and minutes.
void MsgBoxRoleInfo::updateVipTime() {
    const int64_t left =
        std::max<int64_t>(0, saturatingSub(profile().vipEndTime, HandlerHeartbeat::getInstance()->getServerTime()));
    m_LblLastTime->setText(left <= kDay ? TimeUtil::getTimeDurationStringHMS(left)
                                        : TimeUtil::getTimeDurationStringDHM(left));
}

// A position without an item shows its empty button, and its item button is reset so that it does
// not keep what was worn there before.
void MsgBoxRoleInfo::updateEquipment() {
    const HandlerEquip& equipment = *HandlerEquip::getInstance();
    for (size_t position = 0; position < kPositions; ++position) {
        const Equip* item = equipment.getDressEquip(static_cast<HandlerEquip::Position>(position));
        m_emptyPositions[position]->setVisible(!item);
        if (item)
            m_wornItems[position]->setupUi(*item);
        else
            m_wornItems[position]->reset();
    }

    const EquipBonus bonus = equipment.findEquipAttrAndSkill();
    // The picture shows when the worn equipment gives no attributes, which is when there are no
    // lines to list.
    m_Picture1->setVisible(bonus.attrs.empty());
    m_attributeLines.show(
        bonus.attrs, [](PanelEquipPropertyItem& line, const auto& attr) { line.setupUi(attr.first, attr.second); });
    // The rows may have changed in number, so the list has to place its children again.
    m_LstEquipProperty->updateChildrenPos();
}

// The index is cast here to a position of MsgBoxEquipMount and in updateEquipment to one of
// HandlerEquip, so both enums and the numbering in the layout must agree.
void MsgBoxRoleInfo::onPositionClicked(size_t position) {
    MsgBoxEquipMount* box = MsgBoxEquipMount::getInstance();
    box->setupUi(static_cast<MsgBoxEquipMount::Position>(position));
    box->showModal();
}

void MsgBoxRoleInfo::onBtnForgeClicked() {
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::Equipment);
    // Without that screen the method ends here and the profile stays open.
    if (!ScreenMgr::getInstance()->getScreenById(ScreenId::EquipMateriaPack))
        return;
    closeModal();
    PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE, PanelEquipMateriaPack::BOX_HAVE_MATERIA);
}

} // namespace qf
