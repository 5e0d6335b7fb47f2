#pragma once

#include "base/events/Handle.h"
#include "gui/style/StylePictures.h"

#include <vector>

namespace qf {

class IWindow;
class Screen;

/// The screens and boxes that have begun to show, held back from drawing until the pictures of their styles have
/// come. The pictures are decoded behind the frames, so a screen that waits for them holds up no frame: the screen
/// drawn before it stays in its place, and a box is drawn when it is complete.
class Arrivals {
public:
    void addScreen(Screen& screen);
    void addBox(IWindow& box);
    /// The box has closed: it is drawn as usual when it shows again.
    void removeBox(const IWindow& box);
    /// Once a frame, before it is drawn: lets in what has all its pictures, or has waited too long.
    void update();

    /// The current screen once it has come; until then the screen drawn before it, while that one lasts.
    Screen* getScreenToDraw(Screen* current);
    /// Whether all of that many boxes are held back still.
    bool holdsAllBoxes(int numBoxes) const;
    /// Lets every box go.
    void removeBoxes();
    void clear();

private:
    /// After that, the rest of the pictures are loaded at once: a picture that never comes holds nothing back.
    static constexpr int kMostFramesHeld = 30;

    struct Arrival {
        Handle<IWindow> window;
        int framesHeld = 0;
    };

    /// Whether it may be drawn now.
    bool hasCome(Arrival& arrival);

    Arrival m_screen;
    Handle<Screen> m_drawnScreen;
    std::vector<Arrival> m_boxes;
    StylePictures m_pictures;
};

} // namespace qf
