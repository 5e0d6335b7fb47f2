#pragma once

#include "game/common/view/VykScreen.h"
#include "gui/core/Panel.h"

namespace qf {

/// The content of a PanelScreen. It hears what its screen hears.
class ScreenPanel : public Panel {
public:
    QF_RTTI(ScreenPanel, Panel);

    /// Called once the layout is attached and the panel stands in its screen.
    virtual bool initialize() { return true; }
    virtual void terminate() {}
    virtual void reset() {}

    virtual void onPreEnterScreen() {}
    virtual void onPostEnterScreen() {}
    virtual void onPreExitScreen() {}
    virtual void onPostExitScreen() {}

protected:
    /// What the screen was last entered with. Coming back to it brings none.
    const DynamicAttribute& getArguments() const;
};

/// The part of PanelScreen that does not depend on the panel's class.
class PanelScreenBase : public VykScreen {
public:
    bool initialize() override;
    void terminate() override { tell(&ScreenPanel::terminate); }
    void reset() override { tell(&ScreenPanel::reset); }

protected:
    PanelScreenBase(ScreenId id, std::unique_ptr<ScreenPanel> panel, std::string_view layout);

    void onPreEnterScreen() override { tell(&ScreenPanel::onPreEnterScreen); }
    void onPostEnterScreen() override { tell(&ScreenPanel::onPostEnterScreen); }
    void onPreExitScreen() override { tell(&ScreenPanel::onPreExitScreen); }
    void onPostExitScreen() override { tell(&ScreenPanel::onPostExitScreen); }

    ScreenPanel& content() const { return *m_panel; }
    /// Whether the panel's layout is attached. A panel without it must not be used.
    bool hasPanel() const { return m_isAttached; }

private:
    /// A panel without its layout has no controls, so it is told nothing.
    void tell(void (ScreenPanel::*hook)());

    ScreenPanel* m_panel;
    std::string_view m_layout;
    bool m_isAttached = false;
};

/// A screen that shows one panel, centred and filled from the layout `Content::kLayout`:
///
///     struct ScreenDeck final : PanelScreen<PanelDeck, ScreenId::Deck> {
///         QF_RTTI(ScreenDeck, VykScreen);
///     };
template <class Content, ScreenId Id>
class PanelScreen : public PanelScreenBase {
public:
    static constexpr ScreenId kId = Id;

    PanelScreen() : PanelScreenBase(Id, std::make_unique<Content>(), Content::kLayout) {}

    Content& panel() const { return static_cast<Content&>(content()); }
};

} // namespace qf
