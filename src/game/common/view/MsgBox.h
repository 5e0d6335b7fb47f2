#pragma once

#include "game/common/view/PanelModal.h"
#include "gui/layout/UiParser.h"

namespace qf {

/// Gives a box its single instance, built from the class's layout:
///
///     class MsgBoxHelp final : public MsgBox<MsgBoxHelp> {
///     public:
///         QF_RTTI(MsgBoxHelp, PanelModal);
///         static constexpr std::string_view kLayout = "ui/huds/help.ui";
template <class Self, class Base = PanelModal>
class MsgBox : public Base {
public:
    /// Loading builds every listed box; one that is wanted earlier is built then. Null only once the boxes have been
    /// torn down: code that may run as the game ends (a guard's release, a destructor, a timer, a loader's or a
    /// handler's callback) must check, since a box built then would outlive the pieces it was made of.
    static Self* getInstance() {
        if (!s_instance && MsgboxMgr::getInstance()->refusesBox(Self::RTTI.getClsName()))
            return nullptr;
        initialize();
        return s_instance;
    }
    /// Null if it has not been built: for code that only wants to close or refresh it.
    static Self* findInstance() { return s_instance; }

    /// False if the layout could not be read. A spare then stands in, which never shows.
    static bool initialize() {
        const bool isNew = !s_instance;
        const bool built = build();
        if (isNew && s_instance)
            MsgboxMgr::getInstance()->onBoxBuilt(std::make_unique<MsgBoxTemplate<Self>>());
        return built;
    }
    /// The same, for the owner of the box, which resets and destroys it itself: the box list does not know of it.
    static bool build() {
        if (!s_instance && !MsgboxMgr::getInstance()->isTornDown()) {
            s_instance = new Self;
            s_hasLayout = UiParser::getInstance()->attachFromFile(Self::kLayout, s_instance);
            if (!s_hasLayout)
                delete std::exchange(s_instance, IWindow::makeSpare<Self>().release());
        }
        return s_hasLayout;
    }
    static void terminate() { delete std::exchange(s_instance, nullptr); }

    /// The game restarts: forget what belonged to the session.
    virtual void onGameReset() {}

private:
    static inline Self* s_instance = nullptr;
    static inline bool s_hasLayout = false;
};

/// For a screen that owns boxes of its own rather than listing them: builds the box of that class and holds it until
/// the screen lets go of it. False if its layout could not be read; nothing is held then.
template <class Box>
bool buildHeldBox(Box*& held) {
    if (!Box::build())
        return false;
    held = Box::findInstance();
    return true;
}

template <class Box>
void letGoHeldBox(Box*& held) {
    held = nullptr;
    Box::terminate();
}

inline void closeHeldBox(PanelModal* box) {
    if (box && box->isShowing())
        box->closeModal();
}

} // namespace qf
