#include "game/upgrade/view/GrowthPanelParts.h"

#include "base/math/UiMath.h"
#include "game/cards/view/CardFastList.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Particle.h"
#include "gui/controls/ToggleButton.h"

namespace qf::GrowthPanelParts {
namespace {

constexpr char kOnStyle[] = "cs_yellowTxt";
constexpr char kOffStyle[] = "cs_gray";

void setTextStyle(ToggleButton& toggle, bool isOn) {
    toggle.setCheckedTextColorStyle(isOn ? kOnStyle : kOffStyle);
    toggle.setUncheckedTextColorStyle(isOn ? kOnStyle : kOffStyle);
}

template <class Visit>
void forEachHead(CardFastList& materials, Visit visit) {
    for (IWindow* head : materials.getChildren()) {
        if (head->isVisible())
            visit(*head, head->find<Particle>("m_Particle3"));
    }
}

} // namespace

void showPickerToggles(ToggleButton& materials, ToggleButton& card, bool hasCard) {
    materials.setChecked(hasCard);
    setTextStyle(materials, hasCard);
    card.setChecked(!hasCard);
    setTextStyle(card, !hasCard);
}

void playMaterialEffects(CardFastList& materials) {
    forEachHead(materials, [](IWindow& head, Particle* particle) {
        ActionMgr::getInstance()->runWindowAction(&head);
        if (particle) {
            particle->setWindowState(WINDOW_STATE_DRAW_LAST, true);
            particle->start();
        }
    });
}

void stopMaterialEffects(CardFastList& materials) {
    forEachHead(materials, [](IWindow& head, Particle* particle) {
        head.setColorScale(UiMath::VEC4_ONE);
        if (particle)
            particle->stop();
    });
}

} // namespace qf::GrowthPanelParts
