#pragma once

#include "gui/actions/ActionEvent.h"
#include "gui/core/IWindow.h"

namespace qf {

class RichLabel;

inline constexpr std::string_view TIP_BGSTYLE = "ngs_common_tipsbg_01";

/// Shows a short text beside a window, above everything else, for one window at a time.
class TipMgr : public IEventDispatcher {
public:
    QF_RTTI(TipMgr, IEventDispatcher);

    static constexpr float TIP_MARGIN_TOP = 5;
    static constexpr float TIP_MARGIN_BOTTOM = 5;
    static constexpr float TIP_MARGIN_LEFT = 7;
    static constexpr float TIP_MARGIN_RIGHT = 7;
    static constexpr std::string_view kDefaultAction = "animation_fangda";
    static constexpr int kDefaultWidth = 275;

    struct Options {
        /// Hides it two seconds after it has appeared.
        bool autoHide = false;
        IWindow::ALIGN_H alignH = IWindow::ALIGN_H::Center;
        IWindow::ALIGN_V alignV = IWindow::ALIGN_V::Center;
        IWindow::ALIGN_H textAlignH = IWindow::ALIGN_H::Center;
        /// The action file that plays when the tip comes to another window.
        std::string_view action = kDefaultAction;
        /// A wider text is wrapped; 0 never wraps.
        int maxWidth = kDefaultWidth;
    };

    static TipMgr* getInstance();

    bool initialize();
    void terminate();

    /// Does nothing without a text or a window.
    void showTip(std::string_view text, IWindow* window, const Options& options);
    /// Takes the alignments from the window, and the width too if it sets one.
    void showTip(std::string_view text, IWindow* window, bool autoHide, std::string_view action = kDefaultAction,
                 int defaultWidth = kDefaultWidth);
    void hideTip();
    /// Only if the tip is that window's.
    void hideTip(const IWindow* window);
    /// A touch has ended on the window, so the tip of any other begins to run out.
    void onTouchEnded(const IWindow* window);

    /// The window whose tip is showing, or null.
    IWindow* getTipWindow() const { return m_owner.get(); }
    /// The id that the tip's appearance and its time to hide run under.
    ActionId getActionId() const { return m_actionId; }

private:
    TipMgr();
    ~TipMgr() override;

    void createLabel();
    void fitText(std::string_view text, const Options& options);
    void placeBeside(const IWindow& window, const Options& options);
    void animate(bool appear, const Options& options);

    bool m_initialized = false;
    /// Made for the first tip: at `initialize` the styles that it needs are not loaded yet.
    std::unique_ptr<RichLabel> m_label;
    ActionId m_actionId;
    Handle<IWindow> m_owner;
};

} // namespace qf
