#pragma once

#include "base/events/Handle.h"
#include "game/common/model/Guard.h"
#include "game/tutorial/model/ITutorialElement.h"
#include "game/tutorial/model/TutorialElements.h"
#include "gui/actions/ActionEvent.h"

namespace qf {

class IWindow;
class Picture;
struct MaskMgrEvent;

/// Lays the mask over the screen with a hole over one window, points a hand at it, and ends when it is tapped.
class TutorialElementMask final : public ITutorialElement, public TutorialMaskData {
public:
    QF_RTTI(TutorialElementMask, ITutorialElement);

    static constexpr std::string_view kHandPiece = "guide_hand";

    TutorialElementMask();
    explicit TutorialElementMask(const TutorialMaskData& data);
    /// The copy has the same action id, and no hand.
    TutorialElementMask(const TutorialElementMask& other);
    ~TutorialElementMask() override;

    std::unique_ptr<ITutorialElement> clone() const override;

    void stop() override;
    void onMaskClicked(MaskMgrEvent& event);
    /// Ends the step at once, as a tap on the target would.
    void end();
    /// Where the hand of an arrow type stands by the hole's centre, before the layer's position and the offset.
    static Vector3 getHandPosition(ARROW_TYPE arrow, const Vector3& centre, const Vector3& holeSize,
                                   const Vector3& handSize);
    void playArrow(const Vector3& centre, const Vector3& holeSize, const Vector3& handOffset);
    IWindow* getTargetWindow() const;
    Picture* getHand() const;
    ActionId getActionId() const { return m_actionId; }

private:
    bool internalPlay() override;
    void finish();
    /// A mask over a box goes with the box when the store takes every box away: the target has gone, and the step
    /// is passed over as one whose target cannot be found.
    void onWatchTick();
    void removeHand();
    void stopListening();

    Handle<Picture> m_hand;
    ActionId m_actionId;
    /// Looks once a second whether the mask laid on the modal layer is still on it.
    Guard m_watch;
};

} // namespace qf
