/*
 * Finds and drives the widgets of the ruins panels: the purse, a slot's card and the search
 * clouds. Each struct keeps pointers to windows of the panel given to bind, so bind has to run
 * before any other method, and the panel must outlive their use. Animations run under an action id
 * that the caller chooses.
 */
#include "game/gods/view/GodRuinsLayout.h"

#include "base/StringBuilder.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/RoleTips.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

// Enabled and grayed are always set as opposites, so a window that takes no input also looks that
// way.
void setUsable(IWindow* window, bool usable) {
    window->setWindowState(WINDOW_STATE_ENABLED, usable);
    window->setWindowState(WINDOW_STATE_GRAYED, !usable);
}

void RuinsPurse::bind(IWindow& panel) {
    cash = panel.bind<RichLabel>("m_PicGold_BG/m_LblCash");
    energy = panel.bind<RichLabel>("m_PicCash_BG/m_LblCash");
}

// Reads the role's present amounts once; the caller has to call it again after they change.
void RuinsPurse::refresh() const {
    const HandlerRole& role = *HandlerRole::getInstance();
    cash->setText(StringUtilEx::formatInt(role.getCash()));
    energy->setText(formatMarkup("#0/#1", role.getEnergy(), HandlerRole::getMaxEnergy()));
    cash->setTip(getCashTip());
    energy->setTip(getSysEnergyLeftTimeStr());
}

void RuinsSlotCard::bind(IWindow& panel, int number) {
    growPoint = panel.bind(formatText("m_Panel_Main/m_GrowPoint_#0", number));
    // The handler captures this, so the struct must stay at the same address while the button can
    // be clicked. It reads the card at the click, not at binding.
    card = growPoint->bindButton<ButtonCardHeadPiece>("m_BtnCardPiece", [this] {
        // Definition 0 means that the slot shows no card, and the click does nothing.
        if (card->getCardData().m_iDefID != 0)
            MsgBoxCardView::open(card->getCardData(), {.mode = CardViewMode::Navigate});
    });
    cardEffect = growPoint->bind("m_PanelCardBgEffect");
}

void RuinsSlotCard::playGlow(ActionId action) const {
    act::run(act::sequence(act::combine(act::load(cardEffect->bind("m_PicCardEffect0")),
                                        act::load(cardEffect->bind("m_PicCardEffect1")),
                                        act::load(cardEffect->bind("NormalShards_Glow")))),
             action);
}

void RuinsClouds::bind(IWindow& panel, WindowPropCache& props) {
    search = panel.bind("m_PanelSearch");
    ringCCW = panel.bind("m_PanelSearch/m_PanelCCW");
    ringCW = panel.bind("m_PanelSearch/m_PanelCCW/m_PanelCW");
    mask = panel.bind<Picture>("m_PanelSearch/m_PanelCCW/m_PanelCW/m_PicMask");
    sesch = panel.bind<Picture>("m_PicSesch");
    cloud = panel.bind("m_Cloud");
    search->setVisible(false);
    // The cast gives the list one element type, since mask is a Picture pointer.
    for (IWindow* window : {ringCCW, ringCW, static_cast<IWindow*>(mask), cloud})
        props.addWindow(window);
}

// Cloud, mask and the optional lens move together first, then both rings, then the caller's
// follow-up action. The rings and mask lie inside the search panel, which bind hides and this does
// not show, so the caller has to make it visible.
void RuinsClouds::play(ActionId action, IWindow* lens, ActionPtr then) const {
    cloud->setVisible(true);
    auto gather = lens ? act::combine(act::load(cloud), act::load(lens), act::load(mask))
                       : act::combine(act::load(cloud), act::load(mask));
    act::run(act::sequence(std::move(gather), act::combine(act::load(ringCCW), act::load(ringCW)), std::move(then)),
             action);
}

void RuinsClouds::settle(bool cloudShown) const {
    search->setVisible(false);
    sesch->setVisible(false);
    // Full white at full alpha removes any tint or fade left on the cloud, so that it shows
    // normally if it stays visible.
    cloud->setColorScale({1, 1, 1, 1});
    cloud->setVisible(cloudShown);
}

} // namespace qf
