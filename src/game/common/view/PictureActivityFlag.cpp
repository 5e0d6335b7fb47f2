/*
 * Picks a badge's visibility and text once, when the picture is attached, from its "flag"
 * attribute and the activity that the shared hooks report.
 */
#include "game/common/view/PictureActivityFlag.h"

#include "gui/controls/RichLabel.h"

namespace qf {

// One set of hooks serves every badge. Until it is filled, its defaults report no running
// activity, so a badge attached before that is hidden.
PictureActivityFlag::Shop& PictureActivityFlag::shop() {
    static Shop hooks;
    return hooks;
}

bool PictureActivityFlag::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    setupUi(static_cast<Kind>(getAttributes().getInt("flag")), shop().getActivity());
    return true;
}

void PictureActivityFlag::setupUi(Kind kind, Activity activity) {
    using enum Activity;
    const bool isFirst =
        (kind == Kind::First || kind == Kind::Both) && (activity == FirstNew || activity == FirstRateUp);
    const bool isSecond =
        (kind == Kind::Second || kind == Kind::Both) && (activity == SecondNew || activity == SecondRateUp);
    const bool isMine = isFirst || isSecond;
    setVisible(isMine && shop().isEnableActivity());
    // Kind::Both with SecondRateUp reads "RateUp"; so does a badge that stays hidden.
    m_RichLabel->setText(isMine && (activity == FirstNew || activity == SecondNew) ? "New" : "RateUp");
}

} // namespace qf
