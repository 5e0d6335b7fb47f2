/*
 * Adds the tutorial panel to the gallery in its various layouts: portraits left, right or both,
 * bubbles, a tip and steps that point at a button. A sample describes one conversation step, and
 * play hands it to the panel and lets time pass. Nothing here waits for a widget, so the seconds
 * given must be enough for the text to be typed out.
 */
#include "game/tutorial/view/PanelTutorial.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

using Conversation = TutorialConversationData;
using Type = Conversation::CONVERSATION_TYPE;
using Dialog = Conversation::DIALOG_TYPE;

/// Portraits of the sample table: the player as a hero, the guide's picture and a captain who faces right.
constexpr int kPlayer = 1;
// Portraits are set by number in a step's left and right fields; a side that a sample leaves out
// keeps the step's default.
constexpr int kGuide = 3;
constexpr int kCaptain = 4;
// These paths start at the root and use dots. They go into a step's controlPath to name the button
// it points at.
constexpr const char* kMailButton = "root.m_PanelSide.m_BtnMail";
constexpr const char* kMapButton = "root.m_Scene.m_BtnMap";
constexpr const char* kPortalsButton = "root.m_Scene.m_BtnPortals";

/// Long enough for a sentence to be typed out.
constexpr float kTypingSeconds = 3;
/// For a long one, yet before a bubble goes on by itself.
constexpr float kBubbleSeconds = 4.3f;

// Shows one step and waits. The panel gets a pointer to the step, which belongs to the caller; the
// temporary that a sample passes lives until this call returns, so it lasts through the wait.
void play(JourneyTest& game, const Conversation& step, float seconds = kTypingSeconds) {
    PanelTutorial& panel = *PanelTutorial::getInstance();
    panel.setupUi(&step);
    panel.show({});
    game.wait(seconds);
}

} // namespace

void addTutorialSamples(Gallery& gallery) {
    gallery.add("PanelTutorial", [](JourneyTest& game) {
        // The named fields must stand in the order in which the step's type declares them, or the
        // initialiser doesn't compile. Later samples leave some out but keep to that order.
        play(game, {.type = Type::Left,
                    .left = kGuide,
                    .text = "Welcome to the valley, traveller. Let me show you how a battle is won."});
    });
    gallery.add("PanelTutorial.right", [](JourneyTest& game) {
        play(game, {.type = Type::Right, .right = kPlayer, .text = "I am ready. Where do we begin?"});
    });
    gallery.add("PanelTutorial.both", [](JourneyTest& game) {
        play(game, {.type = Type::Both,
                    .left = kGuide,
                    .right = kCaptain,
                    .text = "The captain leads the vanguard; you will guard the pass."});
    });
    gallery.add("PanelTutorial.bubble", [](JourneyTest& game) {
        // Needs its own time: at the usual 3 seconds the long text might still be typing, while a
        // much longer wait would let the bubble go on by itself.
        play(game,
             {.type = Type::Left,
              .left = kGuide,
              .text = "A longer word of advice grows the bubble upwards, so that its tail still points down.",
              .dialogType = Dialog::BubbleDown},
             kBubbleSeconds);
    });
    gallery.add("PanelTutorial.bubbleLeft", [](JourneyTest& game) {
        play(game, {.type = Type::Right,
                    .right = kCaptain,
                    .text = "Hold the line until dawn!",
                    .dialogType = Dialog::BubbleLeft});
    });
    gallery.add("PanelTutorial.tip", [](JourneyTest& game) {
        // No portrait and no dialog: the text is placed by its own position and size, and
        // useAbsPos goes with them.
        play(game, {.type = Type::Tip,
                    .text = "Tip: a card's cost is shown in its top left corner.",
                    .useAbsPos = true,
                    .position = {480, 200, 0},
                    .size = {460, 80, 0},
                    .dialogType = Dialog::None});
    });
    gallery.add("PanelTutorial.target", [](JourneyTest& game) {
        play(game, {.type = Type::Left,
                    .left = kGuide,
                    .text = "Your letters wait here. Tap the mail.",
                    .controlPath = kMailButton});
    });
    // The words stand at the top of the area, so it leaves them room above the button's ring.
    gallery.add("PanelTutorial.onTarget", [](JourneyTest& game) {
        // The size here goes with a target and not with an absolute position, unlike in the tip
        // above. No portrait is set either, so the words and the button are the whole step.
        play(game, {.type = Type::Right,
                    .text = "The campaign starts here",
                    .controlPath = kMapButton,
                    .size = {300, 240, 0},
                    .dialogType = Dialog::CenterText});
    });
    gallery.add("PanelTutorial.skip", [](JourneyTest& game) {
        // The countdown's number of ticks is passed as seconds, so the wait grows along with the
        // countdown if that is changed.
        play(game,
             {.type = Type::Right,
              .right = kPlayer,
              .text = "What lies beyond the portals?",
              .controlPath = kPortalsButton},
             PanelTutorial::kSkipCountdownTicks);
    });
}

} // namespace qf
