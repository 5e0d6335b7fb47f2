#pragma once

#include "gui/controls/Picture.h"

#include <functional>

namespace qf {

class RichLabel;

/// The badge on a shop entry while an activity of the shop runs. The attribute "flag" says which ones it stands for.
class PictureActivityFlag final : public Picture {
public:
    QF_RTTI(PictureActivityFlag, Picture);
    QF_COPIED_FROM_LAYOUT_STATE(PictureActivityFlag);

    enum class Kind { None, First, Second, Both };
    /// Each of the shop's two draws has something new, or better odds.
    enum class Activity { None, FirstNew, FirstRateUp, SecondNew, SecondRateUp };

    struct Shop {
        std::function<bool()> isEnableActivity = [] { return false; };
        std::function<Activity()> getActivity = [] { return Activity::None; };
    };
    /// Filled by the shop module.
    static Shop& shop();

    bool postAttachedFromXml() override;
    void setupUi(Kind kind, Activity activity);

private:
    RichLabel* m_RichLabel = nullptr;
};

} // namespace qf
