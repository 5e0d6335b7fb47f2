#pragma once

#include "base/math/Vector3.h"
#include "game/tutorial/model/PortraitConfig.h"
#include "game/tutorial/model/TutorialElements.h"
#include "gui/actions/IAction.h"

namespace qf {

class Button;
class Panel;
class Picture;
class PictureCard;
class RichLabel;
class TutorialTyping;

/// The two speakers of a tutorial's dialog: their portraits, names and words, the shades and backgrounds behind them,
/// and the bobbing marks that ask for a tap; or the words of a tip.
class TutorialSpeakers {
public:
    using Conversation = TutorialConversationData;

    TutorialSpeakers() = default;
    ~TutorialSpeakers();
    TutorialSpeakers(const TutorialSpeakers&) = delete;
    TutorialSpeakers& operator=(const TutorialSpeakers&) = delete;

    /// The speakers stand in `content`; a tip has a label of its own.
    void bind(Panel& content, RichLabel& tips);
    /// Shows whoever speaks in the step, and types their words out; with no step, nobody.
    void show(const Conversation* conversation, TutorialTyping& typing);
    /// A step that points at no window shades the whole screen, not the speakers.
    void hideShades();
    /// Stops the marks, back where they began.
    void stopMarks();

private:
    using CONVERSATION_TYPE = Conversation::CONVERSATION_TYPE;

    /// A mark and where it bobs from.
    struct Mark {
        Button* button = nullptr;
        Vector3 position;
        ActionPtr action;

        void restart();
        void stop();
    };

    void clear();
    void showWords(CONVERSATION_TYPE type, std::string_view text, TutorialTyping& typing);
    static void setPortrait(PictureCard* picture, RichLabel* name, const PortraitConfig::PORTRAIT_INFO_tag* portrait,
                            bool left);

    Panel* m_PanelNormalContent = nullptr;
    RichLabel* m_LblNameLeft = nullptr;
    RichLabel* m_LblNameRight = nullptr;
    RichLabel* m_LblContentLeft = nullptr;
    RichLabel* m_LblContentCenter = nullptr;
    RichLabel* m_LblContentRight = nullptr;
    PictureCard* m_PicLeft = nullptr;
    PictureCard* m_PicRight = nullptr;
    Picture* m_PicBgLeft = nullptr;
    Picture* m_PicBgRight = nullptr;
    Picture* m_PicMaskLeft = nullptr;
    Picture* m_PicMaskRight = nullptr;
    RichLabel* m_RLTips = nullptr;
    Mark m_left;
    Mark m_right;
};

} // namespace qf
