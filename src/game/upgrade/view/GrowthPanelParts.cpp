/*
 * Small steps that growth panels have in common: opening the card picker, editing the material
 * list, and playing or stopping effects on the material heads and a bar. The functions keep
 * nothing themselves; the state lives in the windows and lists passed in. The ids in the material
 * list are what the picker receives as ticked, so a choice survives reopening it.
 */
#include "game/upgrade/view/GrowthPanelParts.h"

#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/IButtonCard.h"
#include "gui/actions/ActionEvent.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/animation/Particle.h"
#include "gui/controls/ToggleButton.h"

namespace qf::GrowthPanelParts {
namespace {

constexpr char kOnStyle[] = "cs_yellowTxt";
constexpr char kOffStyle[] = "cs_gray";

// Both styles are set alike, so the colour follows `isOn` whichever state the button is drawn in.
void setTextStyle(ToggleButton& toggle, bool isOn) {
    toggle.setCheckedTextColorStyle(isOn ? kOnStyle : kOffStyle);
    toggle.setUncheckedTextColorStyle(isOn ? kOnStyle : kOffStyle);
}

template <class Visit>
void forEachHead(CardFastList& materials, Visit visit) {
    for (IWindow* head : materials.getChildren()) {
        // Hidden heads are skipped. The particle may be null, so a visitor has to test it.
        if (head->isVisible())
            visit(*head, head->find<Particle>("m_Particle3"));
    }
}

} // namespace

void pickCard(PanelCardSelect::Request request, bool hasCard) {
    // Without a card in place, mainId is not added to the ticked ids.
    if (hasCard)
        request.checked.insert(request.mainId);
    request.showCoin = true;
    PanelCardSelect::getInstance()->show(std::move(request));
}

void pickMaterials(PanelCardSelect::Request request, const CardFastList& chosen) {
    const auto& ids = chosen.getChildList();
    // This replaces any ticked ids the caller had put in the request, whereas pickCard adds to
    // them.
    request.checked = {ids.begin(), ids.end()};
    request.title = tr("materia card");
    request.showSelectAll = true;
    request.showCoin = true;
    PanelCardSelect::getInstance()->show(std::move(request));
}

bool removeClickedMaterial(CardFastList& materials, const FastListEvent& event) {
    const auto* head = event.getItem<IButtonCard>();
    // A click on something other than a card button gives null; the false tells the caller that
    // the list is unchanged.
    if (!head)
        return false;
    materials.removeChild(head->getCardData().m_llInsId);
    return true;
}

std::vector<int> materialIdsOf(const CardFastList& materials) {
    const auto& ids = materials.getChildList();
    return {ids.begin(), ids.end()};
}

// Exactly one of the two is on: the materials once there is a card, the card until then.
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
        // The head's action may leave its colour scale changed, so full colour is set here
        // explicitly.
        head.setColorScale(UiMath::VEC4_ONE);
        if (particle)
            particle->stop();
    });
}

void flareBar(IWindow& bar) {
    ActionPtr flare = ActionParser::getInstance()->loadFromWindow(&bar);
    if (!flare)
        return;
    // Both endings are covered, so the bar regains its colour whether the flare runs out or is cut
    // short. The handlers must be registered before runAction, as the move leaves `flare` empty.
    for (const auto& end : {ActionEvent::ACTION_STOPPED, ActionEvent::ACTION_ABORTED})
        flare->registerEvent(end, &bar, [&bar] { bar.setColorScale(UiMath::VEC4_ONE); });
    ActionMgr::getInstance()->runAction(std::move(flare));
}

} // namespace qf::GrowthPanelParts
