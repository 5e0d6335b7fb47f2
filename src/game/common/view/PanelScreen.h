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

    /// The back key's way where the panel has one of its own, such as its close or return button's that does more
    /// than leave; false leaves the key to the screen, which goes back to the screen below.
    virtual bool onBackKey() { return false; }

protected:
    /// What the screen was last entered with. Coming back to it brings none.
    const DynamicAttribute& getArguments() const;
};

/// How long a PanelScreen keeps its panel.
enum class PanelLife {
    /// Built with the screen and kept until the screen goes.
    Screen,
    /// Built by each `initialize` and given up by the next `terminate`, so that the panel is there or not at all.
    Start,
};

/// The part of PanelScreen that does not depend on the panel's class.
class PanelScreenBase : public VykScreen {
public:
    bool initialize() override;
    /// Tells the panel, and gives it up when it lives for one start. A second call finds no panel to tell.
    void terminate() override;
    /// Tells the panel, then cuts short the particle effects it leaves playing that would end by themselves: a restart
    /// during a result would otherwise leave its bursts to go on at the next visit.
    void reset() override;

protected:
    using MakePanel = std::unique_ptr<ScreenPanel> (*)();
    PanelScreenBase(ScreenId id, MakePanel make, std::string_view layout, PanelLife life);

    void onPreEnterScreen() override { tell(&ScreenPanel::onPreEnterScreen); }
    void onPostEnterScreen() override { tell(&ScreenPanel::onPostEnterScreen); }
    void onPreExitScreen() override { tell(&ScreenPanel::onPreExitScreen); }
    void onPostExitScreen() override { tell(&ScreenPanel::onPostExitScreen); }
    bool onKeyPressed(KEY_CODE key) override;

    /// Null while a panel that lives for one start is not built.
    ScreenPanel* content() const { return m_panel; }
    /// Whether the panel is there with its layout attached. A panel without it must not be used.
    bool hasPanel() const { return m_panel && m_isAttached; }

private:
    /// A panel without its layout has no controls, so it is told nothing.
    void tell(void (ScreenPanel::*hook)());

    MakePanel m_make;
    PanelLife m_life;
    ScreenPanel* m_panel = nullptr;
    std::string_view m_layout;
    bool m_isAttached = false;
};

/// A screen that shows one panel, centred and filled from the layout `Content::kLayout`:
///
///     struct ScreenDeck final : PanelScreen<PanelDeck, ScreenId::Deck> {
///         QF_RTTI(ScreenDeck, VykScreen);
///     };
///
/// With `PanelLife::Start` the panel exists only from `initialize` to `terminate`, and `panel()` answers a pointer
/// that is null outside that time.
template <class Content, ScreenId Id, PanelLife Life = PanelLife::Screen>
class PanelScreen : public PanelScreenBase {
public:
    static constexpr ScreenId kId = Id;

    PanelScreen() : PanelScreenBase(Id, &make, Content::kLayout, Life) {}

    Content& panel() const
        requires(Life == PanelLife::Screen)
    {
        return static_cast<Content&>(*content());
    }
    Content* panel() const
        requires(Life == PanelLife::Start)
    {
        return static_cast<Content*>(content());
    }

private:
    static std::unique_ptr<ScreenPanel> make() { return std::make_unique<Content>(); }
};

} // namespace qf
