#pragma once

#include "gui/core/Panel.h"

namespace qf {

class PictureLoading;
class RichLabel;
struct ProgressDialog;

/// The modal "please wait" dialog. LoadingMgr keeps the only one.
class PanelProgress final : public Panel {
public:
    QF_RTTI(PanelProgress, Panel);
    static constexpr char kLayout[] = "ui/huds/loading_progress.ui";

    /// Attaches the layout. When that fails the panel stays, without its indicator and message line, and still
    /// keeps touches and keys from the screen while it is shown.
    bool initialize();
    void terminate() {}
    bool postAttachedFromXml() override;

    // Each tells whether it opened or closed the dialog.
    bool showLoading(const ProgressDialog& options);
    bool hideLoading();
    /// Plain text.
    void setMsg(std::string_view message);

private:
    PictureLoading* m_PicLoading = nullptr;
    RichLabel* m_LblDesc = nullptr;
};

} // namespace qf
