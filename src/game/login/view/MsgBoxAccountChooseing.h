#pragma once

#include "game/common/view/MsgBox.h"
#include "game/login/model/AccountChoice.h"
#include "gui/layout/RowList.h"
#include "timeline/TimeLine.h"

namespace qf {

class RichLabel;

/// One line of the account chooser.
class PanelAccountItem final : public Panel {
public:
    QF_RTTI(PanelAccountItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(LOGIN_PLATFORM platform, std::string_view account);

private:
    RichLabel* m_LblAccount = nullptr;
    PanelAccountItemEvent m_choice;
};

/// Lets the player pick one of the device's accounts, to switch to or to bind.
class MsgBoxAccountChooseing final : public MsgBox<MsgBoxAccountChooseing> {
public:
    QF_RTTI(MsgBoxAccountChooseing, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_account_choosing.ui";

    using Request = AccountChoiceRequest;

    /// `setupUi`, then `showModal`.
    static void ask(Request request);

    bool postAttachedFromXml() override;
    void onGameReset() override { m_request = {}; }
    void setupUi(Request request);

private:
    void onItemClicked(const PanelAccountItemEvent& choice);

    RichLabel* m_RichLabel = nullptr;
    RowList<PanelAccountItem> m_lines;
    Request m_request;
};

/// Lasts for as long as the chooser shows.
class MsgBoxAccountChooseingATL final : public TimeLine {
public:
    using TimeLine::TimeLine;

private:
    bool onInternalUpdate(float) override { return MsgBoxAccountChooseing::getInstance()->isShowing(); }
    void onInternalStop() override { MsgBoxAccountChooseing::getInstance()->closeModal(); }
    void onInternalAbort() override { onInternalStop(); }
};

} // namespace qf
