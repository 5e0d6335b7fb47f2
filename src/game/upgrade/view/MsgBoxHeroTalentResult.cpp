/*
 * Shows a hero's current talent beside the one just rolled and reports the player's choice to the
 * handler given in setupUi(). The two roll buttons report and leave the box open, so the caller
 * can set it up again with the result; the other choices report and then close it. A price turns
 * red when it cannot be met, but its button still reports. The handler and the balance updates
 * last only until the box closes.
 */
#include "game/upgrade/view/MsgBoxHeroTalentResult.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/hero/model/HeroUpgradeRules.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/HeroUpgradeRows.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

using enum MsgBoxTalentEvent::BUTTON_MASK;

// Here #0 is the button's wording, #1 a whole colour attribute from the two constants below, and
// #2 the price.
constexpr char kHonorPrice[] =
    "<font color='cs_White'>#0\n</font> <image id='lobby_icon_a24' scale='0.65'/> <font #1>X#2</font>";
constexpr char kCashPrice[] =
    "<font color='cs_White'>#0\n</font> <image id='lobby_icon_a84' scale='0.4'/> <font #1>X#2</font>";
constexpr char kAffordable[] = "color='cs_White'";
constexpr char kUnaffordable[] = "color='cs_RedColor'";

} // namespace

bool MsgBoxHeroTalentResult::postAttachedFromXml() {
    m_LblCash = bind<DataSourceLabel>("m_PanelCash/m_LblCash");
    m_LblHonor = bind<DataSourceLabel>("m_PanelHonor/m_LblHonor");
    followBalances(false);
    m_PanelCurrTalent = bind<PanelHeroTalentItem>("m_Panel/m_PanelCurrTalent");
    m_PanelNewTalent = bind<PanelHeroTalentItem>("m_Panel/m_PanelNewTalent");
    m_LevelMin = bind<RichLabel>("m_Panel/m_LevelMin");
    m_BtnUpgradeHonor = bindButton("m_Panel/m_BtnUpgradeHonor", [this] { report(RollHonor); });
    m_BtnUpgradeCash = bindButton("m_Panel/m_BtnUpgradeCash", [this] { report(RollCash); });
    m_BtnOk = bindButton("m_Panel/m_BtnOk", [this] { reportAndClose(Ok); });
    bindButton("m_Panel/m_BtnCancel", [this] { reportAndClose(Cancel); });
    bindButton("m_BtnClose", &MsgBoxHeroTalentResult::onBtnCloseClicked);
    return true;
}

void MsgBoxHeroTalentResult::setupUi(Setup setup) {
    m_onClick = std::move(setup.onClick);
    m_PanelCurrTalent->setupUi(setup.currentTalent);
    m_PanelNewTalent->setupUi(setup.newTalent);

    const HandlerRole& role = *HandlerRole::getInstance();
    const std::string again = tr("GoOnEnhance");
    // Having exactly the cost is enough: at a cost of 100, a balance of 100 stays white and 99
    // turns red.
    const bool honourShort = role.getBalance(money_type::Honor) < setup.honourCost;
    m_BtnUpgradeHonor->setText(
        formatText(kHonorPrice, again, honourShort ? kUnaffordable : kAffordable, setup.honourCost));

    const DefineConfig& define = *DefineConfig::getInstance();
    const int cashPrice = HeroUpgradeRules::cashPriceOfRoll(setup.honourCost, define.CashToHonor);
    const bool limitReached = HandlerCommon::getInstance()->findCountByType(E_NORMAL_BUY_TYPE::TalentSkill) >=
                              define.getMaxCountByType(E_NORMAL_BUY_TYPE::TalentSkill);
    // A used-up purchase limit turns the price red even when the player has the cash.
    const bool cashShort = limitReached || role.getCash() < cashPrice;
    m_BtnUpgradeCash->setText(formatText(kCashPrice, again, cashShort ? kUnaffordable : kAffordable, cashPrice));

    m_newTalent = setup.newTalent;
    m_LevelMin->setText(setup.tip);
}

void MsgBoxHeroTalentResult::onShow() {
    followBalances(true);
}

void MsgBoxHeroTalentResult::onClose() {
    // Releases whatever the handler holds; from here report() does nothing until the next
    // setupUi().
    m_onClick = {};
    followBalances(false);
}

void MsgBoxHeroTalentResult::followBalances(bool follows) {
    m_LblCash->setAutoUpdate(follows);
    m_LblHonor->setAutoUpdate(follows);
}

void MsgBoxHeroTalentResult::report(MsgBoxTalentEvent::BUTTON_MASK button) {
    if (!m_onClick)
        return;
    MsgBoxTalentEvent event;
    event.setOrigin(MsgBoxTalentEvent::TALENT_CLICKED, getDispatcherId());
    event.button = button;
    m_onClick(event);
}

// Reports first, because onClose() clears m_onClick and a later report would reach no one.
void MsgBoxHeroTalentResult::reportAndClose(MsgBoxTalentEvent::BUTTON_MASK button) {
    report(button);
    closeModal();
}

void MsgBoxHeroTalentResult::onBtnCloseClicked() {
    // With 0 there is no roll to lose, so the box closes at once. With a new talent the player
    // must confirm first, since leaving gives up the choice; both ways report Closed.
    if (m_newTalent == 0)
        return reportAndClose(Closed);
    confirm(tr("HERO_TALENT_UPGRADE_CANLCEL"), {this, [this] { reportAndClose(Closed); }});
}

bool MsgBoxHeroTalentResult::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    onBtnCloseClicked();
    return true;
}

} // namespace qf
