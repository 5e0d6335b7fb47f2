#pragma once

#include "gui/actions/ActionMgr.h"
#include "gui/controls/Picture.h"

namespace qf {

/// A busy indicator, which shows only if the wait outlasts a delay.
class PictureLoading final : public Picture {
public:
    QF_RTTI(PictureLoading, Picture);

    bool postAttachedFromXml() override;

    /// Does nothing while it is running.
    void start(float delaySeconds);
    void stop();

private:
    const ActionId m_spinId = ActionMgr::genId();
    Picture* m_PicCircle = nullptr;
};

} // namespace qf
