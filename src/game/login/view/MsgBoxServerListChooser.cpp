#include "game/login/view/MsgBoxServerListChooser.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/login/model/AccountMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/GridList.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

ServerInfo defaultServer() {
    const auto& server = Config::getInstance()->getDeployment().testServer;
    return {true, server.ip, server.port, server.domain};
}

} // namespace

bool PanelGuestAccountItem::postAttachedFromXml() {
    m_PanelBg = bind<Panel>("m_PanelBg");
    m_LblDeviceId = bind<RichLabel>("m_LblDeviceId");
    m_LblAccountId = bind<RichLabel>("m_LblAccountId");
    bindButton("m_BtnUse",
               [this] { dispatchEvent(PanelGuestAccountItemEvent::CHECK_ACCOUNT, {.identity = m_identity}); });
    showHighlight(false);
    return true;
}

void PanelGuestAccountItem::setupUi(const TestIdentity& identity) {
    m_identity = identity;
    m_LblDeviceId->setText(trMarkup("Device Id: #0", identity.deviceId));
    m_LblAccountId->setText(tr("ULVO ID: #0", identity.ulvoId));
}

void PanelGuestAccountItem::showHighlight(bool isOn) {
    constexpr Vector4 kHighlighted{3, 3, 3, 3};
    constexpr Vector4 kPlain{1, 1, 1, 1};
    m_PanelBg->setColorScale(isOn ? kHighlighted : kPlain);
}

bool MsgBoxServerListChooser::isInitialized() {
    return findInstance() && Config::getInstance()->isTest();
}

ServerInfo MsgBoxServerListChooser::getChosenServer() {
    const auto* chooser = findInstance();
    return chooser && chooser->m_chosenServer.isValid ? chooser->m_chosenServer : defaultServer();
}

bool MsgBoxServerListChooser::postAttachedFromXml() {
    for (IWindow* child : bind<GridList>("m_GridServerList")->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child))
            button->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                  [this, button] { onServerClicked(button->getAttributes()); });
    }
    m_lines.bind(*this, "m_ListAccount/m_PanelGuestAccountItemTemplate", [this](PanelGuestAccountItem& line) {
        line.registerEvent(PanelGuestAccountItemEvent::CHECK_ACCOUNT, this, &MsgBoxServerListChooser::onCheckAccount);
    });
    m_LblDeviceId = bind<RichLabel>("m_PanelCurrAccount/m_LblDeviceId");
    m_LblAccountId = bind<RichLabel>("m_PanelCurrAccount/m_LblAccountId");
    m_EBUlvoId = bind<EditBox>("m_EBUlvoId");
    m_BtnDel = bindButton("m_BtnDel", &MsgBoxServerListChooser::onBtnDelClicked);
    m_BtnOK = bindButton("m_BtnOK", &MsgBoxServerListChooser::onBtnOKClicked);
    bindButton("m_BtnAdd", &MsgBoxServerListChooser::onBtnAddClicked);

    m_identities.loadAccountList(ISystemUtil::getInstance()->getDeviceId());
    updateAccountList();
    showChoice();
    return true;
}

void MsgBoxServerListChooser::updateAccountList() {
    const TestIdentity& chosen = m_identities.getChosen();
    m_lines.show(m_identities.getAll(), [&](PanelGuestAccountItem& line, const TestIdentity& identity) {
        line.setupUi(identity);
        line.showHighlight(&identity == &chosen);
    });
}

void MsgBoxServerListChooser::showChoice() {
    const TestIdentity& chosen = m_identities.getChosen();
    const bool isFake = m_identities.isFakeChosen();
    if (chosen.deviceId.empty()) {
        m_LblDeviceId->setText(tr("Device Id: Unknown"));
        m_LblAccountId->setText(tr("ULVO ID: Unknown"));
    } else {
        m_LblDeviceId->setText(trMarkup("Device Id: #0", chosen.deviceId));
        m_LblAccountId->setText(isFake ? tr("ULVO ID: ") : tr("ULVO ID: #0", chosen.ulvoId));
    }
    m_EBUlvoId->setText(std::to_string(chosen.ulvoId));
    m_EBUlvoId->setVisible(isFake);
    m_BtnDel->setVisible(isFake);
    m_BtnOK->setVisible(isFake);
}

void MsgBoxServerListChooser::onIdentityChanged() {
    updateAccountList();
    showChoice();
    // So that the next login signs in as that device.
    AccountMgr::getInstance()->clearCurrentAccount();
}

void MsgBoxServerListChooser::onServerClicked(const DynamicAttribute& server) {
    const ServerInfo usual = defaultServer();
    m_chosenServer = {true, server.getString("ip", usual.ip), static_cast<uint16_t>(server.getInt("port", usual.port)),
                      server.getString("domain", usual.domain)};
    if (ENVIRONMENT{server.getInt("env")} == ENVIRONMENT::PreAlpha)
        Config::getInstance()->setEnvironment(ENVIRONMENT::PreAlpha);
    closeModal();
}

void MsgBoxServerListChooser::onCheckAccount(const PanelGuestAccountItemEvent& event) {
    m_identities.selectAccount(event.identity.deviceId);
    onIdentityChanged();
}

void MsgBoxServerListChooser::onBtnAddClicked() {
    m_identities.add();
    onIdentityChanged();
}

void MsgBoxServerListChooser::onBtnDelClicked() {
    if (!m_identities.isFakeChosen())
        return;
    m_identities.removeChosen();
    onIdentityChanged();
}

void MsgBoxServerListChooser::onBtnOKClicked() {
    if (!m_identities.isFakeChosen())
        return;
    AccountInfo account = currentAccount();
    account.ulvoId = StringUtil::str2int64(m_EBUlvoId->getContentText());
    updateUlvoId(getChosenDeviceId(), account.ulvoId);
    updateAccountList();
    AccountMgr::getInstance()->setCurrentAccount(account);
}

} // namespace qf
