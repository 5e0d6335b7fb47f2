#include "gui/controls/ActionMaskOffset.h"

#include "base/Log.h"
#include "gui/actions/ActionXml.h"
#include "gui/controls/PictureMask.h"

namespace qf {

void ActionMaskOffset::apply(float progress) {
    IWindow* target = getTargetWindow();
    // A shine may well outlive its box, so only a target of the wrong class is an error.
    if (auto* picture = dynamic_cast<PictureMask*>(target))
        picture->setMaskOffset(valueAt(progress));
    else if (target)
        logError("SAFE_CAST Failed, %s[%d]", __FILE_NAME__, __LINE__);
}

ActionPtr ActionMaskOffsetParser::parse(IWindow* window, const TiXmlElement& element, const std::string&) const {
    using namespace ActionXml;
    return makeEased<ActionMaskOffset>(element, window, getVector3(element, "from_"), getVector3(element, "to_"),
                                       getDuration(element), static_cast<ActionId>(getInt(element, "id")));
}

} // namespace qf
