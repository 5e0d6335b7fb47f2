// The elements that every action file may hold. The game adds its own in app/.

#include "gui/actions/ActionAnimate.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/ActionXml.h"
#include "gui/actions/AnimationDataMgr.h"
#include "gui/actions/CompositeActions.h"
#include "gui/actions/ControlActions.h"
#include "gui/actions/Tweens.h"
#include "gui/controls/ActionMaskOffset.h"

#include <tinyxml.h>

namespace qf {
namespace {

using namespace ActionXml;

/// A child that cannot be built is left out.
template <class Group>
ActionPtr withChildren(std::unique_ptr<Group> group, const TiXmlElement& xml, const std::string& folder) {
    // Text and comments between the elements are stepped over. Each child goes back through
    // ActionParser with the group's window and the same folder, so groups can nest, and the order
    // in the file becomes the order of the children. A group left with no children is still
    // returned, and it stops at its first update.
    for (const TiXmlElement* child = xml.FirstChildElement(); child; child = child->NextSiblingElement())
        group->addAction(ActionParser::getInstance()->parseActionFromXml(group->getTargetWindow(), child, folder));
    // The local pointer is moved and converted to ActionPtr, so the caller owns the group and,
    // through it, the children built here.
    return group;
}

struct ActionAlphaToParser final : IActionParser {
    QF_RTTI(ActionAlphaToParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string&) const override {
        // The arguments follow the order of the ActionAlphaTo constructor, which stores the
        // difference: from 0.25 to 1 becomes a start of 0.25 and a change of 0.75. makeEased then
        // reads the easing from the same element.
        return makeEased<ActionAlphaTo>(xml, window, getFloat(xml, "from"), getFloat(xml, "to"), getDuration(xml));
    }
};

struct ActionMoveToParser final : IActionParser {
    QF_RTTI(ActionMoveToParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string&) const override {
        // getVector3 is given a prefix, not a whole attribute name. With a start of 10 and an end
        // of 30, the tween keeps 10 and a change of 20, so progress 0.5 puts the window at 20.
        return makeEased<ActionMoveTo>(xml, window, getVector3(xml, "start_"), getVector3(xml, "end_"),
                                       getDuration(xml));
    }
};

struct ActionMoveByParser final : IActionParser {
    QF_RTTI(ActionMoveByParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string&) const override {
        // Only the offset comes from the file. The starting position is read from the window when
        // the action starts, not while parsing, so a move inside a sequence begins where the steps
        // before it left the window.
        return makeEased<ActionMoveBy>(xml, window, getVector3(xml, "offset_"), getDuration(xml));
    }
};

struct ActionRotateToParser final : IActionParser {
    QF_RTTI(ActionRotateToParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string&) const override {
        // The prefix for the first value is "begin_" here, while ActionMoveTo uses "start_".
        // Changing either would stop existing files from being read as before. The angles are
        // handed on without any conversion here.
        return makeEased<ActionRotateTo>(xml, window, getVector3(xml, "begin_"), getVector3(xml, "end_"),
                                         getDuration(xml));
    }
};

struct ActionRotateByParser final : IActionParser {
    QF_RTTI(ActionRotateByParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string&) const override {
        // The rotation is a change, added to the angle that the window has when the action starts.
        return makeEased<ActionRotateBy>(xml, window, getVector3(xml, "rotation_"), getDuration(xml));
    }
};

struct ActionScaleToParser final : IActionParser {
    QF_RTTI(ActionScaleToParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string&) const override {
        // The 1 is the fallback for a component that the element does not give, so that it stays
        // at full size. A fallback of 0 would shrink the window to nothing along that axis.
        return makeEased<ActionScaleTo>(xml, window, getVector3(xml, "begin_", 1), getVector3(xml, "end_", 1),
                                        getDuration(xml));
    }
};

struct ActionScaleByParser final : IActionParser {
    QF_RTTI(ActionScaleByParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string&) const override {
        return makeEased<ActionScaleBy>(xml, window, getVector3(xml, "scale_", 1), getDuration(xml));
    }
};

struct ActionSequeueParser final : IActionParser {
    QF_RTTI(ActionSequeueParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string& folder) const override {
        // The easing read here stays on the sequence, whose update does not use it. It is not
        // passed down: the children are parsed from their own elements.
        return withChildren(makeEased<ActionSequeue>(xml, window), xml, folder);
    }
};

struct ActionCombineParser final : IActionParser {
    QF_RTTI(ActionCombineParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string& folder) const override {
        // The children share the window given here, so two of them that set the same property
        // overwrite each other, and the later one in the file has the last word in each frame.
        return withChildren(makeEased<ActionCombine>(xml, window), xml, folder);
    }
};

struct ActionLoopParser final : IActionParser {
    QF_RTTI(ActionLoopParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string& folder) const override {
        // Only the first child element is built, and later siblings are ignored. To repeat several
        // actions, wrap them in one ActionSequeue or ActionCombine.
        ActionPtr child = ActionParser::getInstance()->parseActionFromXml(window, xml.FirstChildElement(), folder);
        // Without a child there is no loop at all, and a group around it leaves it out. A repeat
        // of 3 plays the child three times, 0 ends without playing it, and -1, which is
        // ActionLoop::kForever, goes on without end.
        return child ? makeEased<ActionLoop>(xml, window, std::move(child), getInt(xml, "repeat", 1)) : nullptr;
    }
};

struct ActionAnimateParser final : IActionParser {
    QF_RTTI(ActionAnimateParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow* window, const TiXmlElement& xml, const std::string& folder) const override {
        const char* file = xml.Attribute("anim_data");
        // The file name is relative to the folder of the action file. Elements that name the same
        // path share one loaded AnimationData, which the action then keeps alive through its
        // shared_ptr.
        auto data = file ? AnimationDataMgr::getInstance()->createAnimationData(folder + '/' + file) : nullptr;
        // A missing attribute and a file that does not load both end here as null, so no
        // ActionAnimate ever gets null data from this parser.
        return data ? makeEased<ActionAnimate>(xml, window, std::move(data)) : nullptr;
    }
};

struct ActionDelayParser final : IActionParser {
    QF_RTTI(ActionDelayParser, IActionParser);
    using IActionParser::IActionParser;

    ActionPtr parse(IWindow*, const TiXmlElement& xml, const std::string&) const override {
        // A delay touches no window and has no curve, so the window is ignored and the easing
        // attributes are not read.
        return std::make_unique<ActionDelay>(getDuration(xml));
    }
};

} // namespace

// Hands over one parser for each kind of element. The text given to a constructor is what getTag
// returns, and it does not depend on the name of the struct, so a struct can be renamed without
// touching the tag.
bool ActionParser::initialize(std::string_view folder) {
    m_folder = folder;
    addParser(std::make_unique<ActionAlphaToParser>("ActionAlphaTo"));
    addParser(std::make_unique<ActionMoveToParser>("ActionMoveTo"));
    addParser(std::make_unique<ActionMoveByParser>("ActionMoveBy"));
    addParser(std::make_unique<ActionRotateToParser>("ActionRotateTo"));
    addParser(std::make_unique<ActionRotateByParser>("ActionRotateBy"));
    addParser(std::make_unique<ActionScaleToParser>("ActionScaleTo"));
    addParser(std::make_unique<ActionScaleByParser>("ActionScaleBy"));
    addParser(std::make_unique<ActionSequeueParser>("ActionSequeue"));
    addParser(std::make_unique<ActionCombineParser>("ActionCombine"));
    addParser(std::make_unique<ActionLoopParser>("ActionLoop"));
    addParser(std::make_unique<ActionAnimateParser>("ActionAnimate"));
    addParser(std::make_unique<ActionMaskOffsetParser>("ActionMaskOffset"));
    addParser(std::make_unique<ActionDelayParser>("ActionDelay"));
    return true;
}

} // namespace qf
