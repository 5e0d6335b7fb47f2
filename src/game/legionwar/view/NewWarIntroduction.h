#pragma once

#include "gui/actions/ActionEvent.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class IWindow;

/// The word that a war screen plays as it is entered from the map or a box: it comes in by its layout's action,
/// from where the layout put it each time.
class NewWarIntroduction {
public:
    NewWarIntroduction();
    ~NewWarIntroduction();
    NewWarIntroduction(const NewWarIntroduction&) = delete;
    NewWarIntroduction& operator=(const NewWarIntroduction&) = delete;

    void bind(IWindow* picture);
    void play();
    void hide();

private:
    IWindow* m_picture = nullptr;
    ActionId m_actionId;
    WindowPropCache m_place;
};

} // namespace qf
