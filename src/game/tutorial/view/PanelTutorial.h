#pragma once

#include "game/common/view/MsgBox.h"
#include "game/tutorial/model/TutorialElements.h"
#include "game/tutorial/view/TutorialSpeakers.h"
#include "game/tutorial/view/TutorialTyping.h"
#include "gui/actions/IAction.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class MaskRect;
class PanelBubble;
class Picture;
class RichLabel;
class Sprite;
struct SystemEvent;

struct PanelTutorialEvent : Event<PanelTutorialEvent> {
    /// The step is over: the player tapped, tapped the target, or waited long enough.
    QF_EVENT(TUTORIAL_END);
};

/// The overlay of a tutorial's dialog step: the speakers and their typed-out words, a speech bubble, a tip or a text
/// on the target, and, when the step points at a window, a hole over it with a hand and a ring, and a skip button
/// that wakes after a countdown. One for the whole game.
class PanelTutorial final : public MsgBox<PanelTutorial, Panel> {
public:
    QF_RTTI(PanelTutorial, Panel);

    static constexpr std::string_view kLayout = "ui/huds/tutorial_dialog.ui";

    using Conversation = TutorialConversationData;
    using CONVERSATION_TYPE = Conversation::CONVERSATION_TYPE;
    using DIALOG_TYPE = Conversation::DIALOG_TYPE;

    /// Seconds until a step without a target goes on by itself: the dialog box gives more time to read.
    static constexpr int kDialogAutoContinueTicks = 15;
    static constexpr int kOtherAutoContinueTicks = 6;
    /// Seconds before the skip button can be pressed.
    static constexpr int kSkipCountdownTicks = 5;
    static constexpr float kTickSeconds = 1;

    PanelTutorial();
    ~PanelTutorial() override;

    bool postAttachedFromXml() override;
    void onGameReset() override { reset(); }

    /// Readies the panel for a step, or empties it.
    void setupUi(const Conversation* conversation);
    /// Puts the panel over the step's target, or over everything, and tells `onEnd` when the step is over.
    void show(Callback<PanelTutorialEvent&> onEnd);
    void close();
    /// Ends the step: the panel goes, then the one who waits hears of it.
    void notifyEnd();
    /// Forgets the step and whom to tell: a tutorial starts or ends.
    void reset();

    /// The window that the step points at, if it is there.
    static IWindow* getTargetWindow(const Conversation* conversation);
    bool hasTarget() const { return m_hasTarget; }
    const Vector3& getHoleCenter() const { return m_holeCenter; }
    const Vector3& getHoleSize() const { return m_holeSize; }
    int getAutoContinueCount() const { return m_autoContinue; }
    int getSkipCount() const { return m_skipCount; }

    void onBtnSkip();
    void onButtonClicked(ButtonEvent& event);
    void onButtonChecked(ButtonEvent& event);
    void onWindowClicked(WindowEvent& event);

    bool isOnMe(const Vector3& point) const override;

protected:
    bool onPreTouchEnd(const Vector3& point) override;
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    /// A skip button with the text that counts down on it.
    struct SkipGroup {
        Panel* panel = nullptr;
        RichLabel* count = nullptr;
        Button* button = nullptr;
    };

    void setupMask(const Conversation* conversation);
    void showWithoutTarget();
    void setupBubble(const Conversation* conversation);
    void setupCenterText(const Conversation* conversation, const Vector3& center, const Vector3& size);
    void setupSkipBtn(const Conversation* conversation);
    void resetSkipBtn();
    SkipGroup& shownSkipGroup();

    void watchTarget(IWindow* target, bool watch);
    void onTargetClicked(const IEvent& event);

    void onAutoContinueTick(SystemEvent& event);
    void onSkipTick(SystemEvent& event);
    void onHandActionUpdate(ActionEvent& event);

    RichLabel* m_LblCenterText = nullptr;
    PanelBubble* m_PanelBubble = nullptr;
    Picture* m_PicMask = nullptr;
    Panel* m_PanelIndicate = nullptr;
    Picture* m_PicHand = nullptr;
    Sprite* m_SpriteRing = nullptr;
    SkipGroup m_skipLeft;
    SkipGroup m_skipRight;
    RichLabel* m_RLTips = nullptr;

    TutorialSpeakers m_speakers;
    TutorialTyping m_typing;
    Vector3 m_handPosition;
    const ActionId m_handActionId;
    Handle<IWindow> m_target;
    Callback<PanelTutorialEvent&> m_onEnd;
    MaskRect* m_mask = nullptr;
    /// Relative to the panel's own mask.
    Vector3 m_holeCenter;
    Vector3 m_holeSize;
    std::unique_ptr<Conversation> m_conversation;
    int m_autoContinue = 0;
    int m_skipCount = 0;
    bool m_hasTarget = false;
    /// Set while a touch that began a click anywhere is to end the step when it lets go.
    bool m_endOnRelease = false;
};

} // namespace qf
