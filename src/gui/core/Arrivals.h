#pragma once

#include "base/events/Handle.h"
#include "gui/style/StylePictures.h"

#include <vector>

namespace qf {

class IWindow;
class Screen;

/// The screens and boxes that have begun to show, held back from drawing until the pictures of their styles have
/// come. The pictures are decoded behind the frames, so a screen that waits for them holds up no frame: the screen
/// drawn before it stays in its place, and a box is drawn when it is complete. Where nothing was drawn before that
/// could stand in, as for the very first screen, the pictures are loaded at once, unless the cleared frame may stand
/// in.
class Arrivals {
public:
    /// Null when no screen becomes current.
    void addScreen(Screen* screen);
    void addBox(IWindow& box);
    /// The box has closed: it is drawn as usual when it shows again.
    void removeBox(const IWindow& box);
    void removeBoxes();
    /// Once a frame, before it is drawn: lets in what has all its pictures, or has waited too long, or has nothing
    /// drawn before it to stand in for it.
    void update();

    /// Between frames: lets in what was held and has all its pictures now, so that frames that are not drawn hold
    /// nothing back.
    void letInArrived();

    /// The current screen once it has come; until then the screen drawn before it.
    Screen* getScreenToDraw(Screen* current);
    /// Whether the screen or box was held back from the last frame drawn. No touch begins on it.
    bool isHeld(const IWindow& window) const;
    /// Whether a screen or a box was held back from the last frame drawn.
    bool holdsAny() const;
    /// Whether all of that many boxes are held back.
    bool holdsAllBoxes(int numBoxes) const;
    /// Calls `draw` with the held boxes left out of the drawing.
    template <class Draw>
    void drawWithoutHeldBoxes(const Draw& draw) {
        hideHeldBoxes(true);
        draw();
        hideHeldBoxes(false);
    }
    /// Whether a screen with no screen drawn before it waits behind the cleared frame too, so that the first
    /// screen's pictures are not all uploaded in the frame of the first draws. Until `clear`.
    void setClearedFrameStandsIn(bool standsIn) { m_clearedFrameStandsIn = standsIn; }
    void clear();

private:
    /// After that, the rest of the pictures are loaded at once: a picture that never comes holds nothing back.
    static constexpr int kMostFramesHeld = 30;

    struct Arrival {
        Handle<IWindow> window;
        /// Frames drawn without it.
        int framesHeld = 0;
        /// It was already kept from drawing by its own code, and stays so.
        bool wasNotDrawn = false;
    };

    /// Whether it may be drawn now. Counts a frame held otherwise.
    bool hasCome(Arrival& arrival, bool canStandIn);
    /// Whether an earlier screen is there to be drawn in place of the current one.
    bool hasStandIn(const Screen* current) const;
    void hideHeldBoxes(bool hide);

    Arrival m_screen;
    Handle<Screen> m_drawnScreen;
    std::vector<Arrival> m_boxes;
    StylePictures m_pictures;
    bool m_clearedFrameStandsIn = false;
};

} // namespace qf
