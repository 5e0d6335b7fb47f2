#pragma once

#include "game/common/view/MsgBox.h"
#include "game/login/model/ServerListMgr.h"
#include "game/login/model/TestIdentities.h"
#include "gui/layout/RowList.h"
#include "timeline/TimeLine.h"

namespace qf {

class EditBox;
class RichLabel;

struct PanelGuestAccountItemEvent : Event<PanelGuestAccountItemEvent> {
    QF_EVENT(CHECK_ACCOUNT);

    TestIdentity identity;
};

/// One identity in the server chooser.
class PanelGuestAccountItem final : public Panel {
public:
    QF_RTTI(PanelGuestAccountItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const TestIdentity& identity);
    void showHighlight(bool isOn);

private:
    Panel* m_PanelBg = nullptr;
    RichLabel* m_LblDeviceId = nullptr;
    RichLabel* m_LblAccountId = nullptr;
    TestIdentity m_identity;
};

/// In the test environments, lets a tester pick the server to play on and the device to play as.
class MsgBoxServerListChooser final : public MsgBox<MsgBoxServerListChooser> {
public:
    QF_RTTI(MsgBoxServerListChooser, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/server_list.ui";

    /// Whether the chosen identity stands in for this device.
    static bool isInitialized();
    /// Without a choice, the deployment's test server.
    static ServerInfo getChosenServer();

    bool postAttachedFromXml() override;
    const std::string& getChosenDeviceId() const { return m_identities.getChosen().deviceId; }
    bool updateUlvoId(std::string_view deviceId, int64_t ulvoId) { return m_identities.updateUlvoId(deviceId, ulvoId); }
    TestIdentities& getIdentities() { return m_identities; }

private:
    /// Only the choice of a server closes the box.
    bool onKeyPressed(KEY_CODE) override { return true; }

    /// One line per identity, the chosen one highlighted.
    void updateAccountList();
    /// The current-choice panel: the chosen identity's ids, and the controls that only a made-up device has.
    void showChoice();
    void onIdentityChanged();
    void onServerClicked(const DynamicAttribute& server);
    void onCheckAccount(const PanelGuestAccountItemEvent& event);
    void onBtnAddClicked();
    void onBtnDelClicked();
    void onBtnOKClicked();

    RowList<PanelGuestAccountItem> m_lines;
    RichLabel* m_LblDeviceId = nullptr;
    RichLabel* m_LblAccountId = nullptr;
    Button* m_BtnDel = nullptr;
    Button* m_BtnOK = nullptr;
    EditBox* m_EBUlvoId = nullptr;
    TestIdentities m_identities;
    ServerInfo m_chosenServer;
};

/// Shows the chooser, and lasts until a server is chosen.
class MsgBoxServerListChooserATL final : public TimeLine {
public:
    MsgBoxServerListChooserATL() : TimeLine("MsgBoxServerListChooserATL") {}

private:
    void onStart() override { MsgBoxServerListChooser::getInstance()->showModal(); }
    bool onInternalUpdate(float) override { return MsgBoxServerListChooser::getInstance()->isShowing(); }
    void onInternalStop() override { MsgBoxServerListChooser::getInstance()->closeModal(); }
    void onInternalAbort() override { onInternalStop(); }
};

} // namespace qf
