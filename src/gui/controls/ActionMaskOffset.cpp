#include "gui/controls/ActionMaskOffset.h"

#include "base/Log.h"
#include "gui/actions/ActionXml.h"
#include "gui/controls/PictureMask.h"
#include "gui/core/BindingSource.h"

namespace qf {

void ActionMaskOffset::apply(float progress) {
    // A shine whose picture is gone, or was never a masked one, sweeps nothing, and says so at each step.
    if (auto* picture = dynamic_cast<PictureMask*>(getTargetWindow()))
        picture->setMaskOffset(valueAt(progress));
    else
        logError("SAFE_CAST Failed, %.*s[%d]", QF_SV(bindingSource()), __LINE__);
}

ActionPtr ActionMaskOffsetParser::parse(IWindow* window, const TiXmlElement& element, const std::string&) const {
    using namespace ActionXml;
    return makeEased<ActionMaskOffset>(element, window, getVector3(element, "from_"), getVector3(element, "to_"),
                                       getDuration(element), static_cast<ActionId>(getInt(element, "id")));
}

} // namespace qf
