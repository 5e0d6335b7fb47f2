#pragma once

#include "base/math/Vector3.h"

#include <cstdint>
#include <string>

namespace qf {

/// The shape of the hole that a tutorial mask leaves over its target.
enum class TutorialMaskType : int32_t { Rect = 0, Circle = 1 };

/// What a dialog step of a tutorial script says and where. The conversation element carries it, and the dialog
/// panel keeps a copy while the step shows.
struct TutorialConversationData {
    /// Who speaks.
    enum class CONVERSATION_TYPE : int32_t { Left = 0, Right = 1, Both = 2, Tip = 3 };
    /// How the text is shown.
    enum class DIALOG_TYPE : int32_t {
        None = 0,        ///< No dialog box.
        Normal = 1,      ///< The dialog box along the bottom, with the portraits.
        BubbleDown = 2,  ///< A speech bubble whose tail points down.
        BubbleUp = 3,    ///< Bubbles of these two shapes are drawn but left as they are.
        BubbleRight = 4, ///<
        BubbleLeft = 5,  ///< A speech bubble whose tail points left.
        CenterText = 6,  ///< The text is laid on the target area.
    };
    static constexpr int32_t kDefaultArrowRotation = 90;

    CONVERSATION_TYPE type = CONVERSATION_TYPE::Left;
    int32_t left = 0;  ///< Portrait ids of the two speakers.
    int32_t right = 0; ///<
    std::string text;  ///< Translated.
    /// Window ids joined by ".", from the modal layer or the current screen.
    std::string controlPath;
    /// The target is the window under `position` rather than the one at the path.
    bool useAbsPos = false;
    bool skipAnim = false; ///< Kept for the editor; playback does not read it.
    Vector3 position;
    /// A size of zero takes the target's own.
    Vector3 size;
    int32_t arrowRotation = kDefaultArrowRotation; ///< Degrees.
    /// In a target step, a tap anywhere ends the step too.
    bool clickAnywhereToContinue = false;
    DIALOG_TYPE dialogType = DIALOG_TYPE::Normal;

    bool operator==(const TutorialConversationData&) const = default;
};

/// A step that points at one window under the mask overlay.
struct TutorialMaskData {
    /// Where the hand stands beside the hole, pointing at it.
    enum class ARROW_TYPE : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    TutorialMaskType type = TutorialMaskType::Rect;
    std::string controlPath;
    ARROW_TYPE arrowType = ARROW_TYPE::None;
    bool useAbsPos = false;
    Vector3 position;
    /// A size of zero takes the target's own.
    Vector3 size;
    /// Moves the hole and the hand away from the target's centre.
    Vector3 offset;

    bool operator==(const TutorialMaskData&) const = default;
};

} // namespace qf
