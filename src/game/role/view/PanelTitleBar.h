#pragma once

#include "base/events/Subscriptions.h"
#include "gui/core/Panel.h"

#include <optional>

namespace qf {

class RichLabel;

/// The top of a screen, 60 high: the way back, a title, and the player's energy, gold and premium currency. It keeps
/// itself up to date, so a screen need only name it:
///
///     <Panel id="m_TitleBar" implement_class="PanelTitleBar" template="ui/huds/title_bar.ui"/>
///     bind<PanelTitleBar>("m_TitleBar")->setTitle("DECK_TITLE");
class PanelTitleBar final : public Panel {
public:
    QF_RTTI(PanelTitleBar, Panel);

    bool postAttachedFromXml() override;
    void setTitle(std::string_view key);
    /// In place of going back one screen.
    void setOnReturn(const Callback<>& onReturn) { m_onReturn = onReturn; }

protected:
    bool onPreTouchBegin(const Vector3& point) override;

private:
    void refresh();
    void onBtnReturnClicked();

    RichLabel* m_LblEnergy = nullptr;
    RichLabel* m_LblCoin = nullptr;
    RichLabel* m_LblCash = nullptr;
    std::optional<Callback<>> m_onReturn;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
