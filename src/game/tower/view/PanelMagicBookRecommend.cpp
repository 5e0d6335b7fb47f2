/*
 * Shows the cards and heroes that MagicBookConfig recommends for a boss type and difficulty,
 * dimming those the player lacks. Binding must come before setupUi, which stores the pair and lets
 * updateUi look up the row and fill the two grids. A tap on a cell opens the view of what it
 * holds.
 */
#include "game/tower/view/PanelMagicBookRecommend.h"

#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/MagicBookConfig.h"
#include "game/tower/view/ScreenMagicBook.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"
#include "gui/core/WindowState.h"

namespace qf {

bool PanelMagicBookRecommend::postAttachedFromXml() {
    // Runs for a cell when the list sets it up. The click reads the cell's data only when it
    // comes, so a refilled cell opens its present card.
    m_cards.bind(*this, "m_CardGridList/m_BtnCardHead", [](ButtonCardHeadEx& cell) {
        cell.registerEvent(ButtonEvent::BUTTON_CLICKED, &cell,
                           [&cell] { MsgBoxCardView::open(cell.getCardData(), {.mode = CardViewMode::Navigate}); });
    });
    m_heroes.bind(*this, "m_HeroGridList/m_BtnHeroHead", [](ButtonHeroHeadEx& cell) {
        cell.registerEvent(ButtonEvent::BUTTON_CLICKED, &cell,
                           [&cell] { MsgBoxHeroView::open(cell.getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW}); });
    });
    // A shorter recommendation lets the first cells go.
    m_cards.shrinkFromFront();
    m_heroes.shrinkFromFront();
    bind<TabBar>("m_TabBar");
    // Closing switches the screen back to its main panel; without that screen nothing happens.
    bindButton("m_BtnClose", [] {
        if (ScreenMagicBook* screen = ScreenMgr::getInstance()->getScreen<ScreenMagicBook>())
            screen->showPanel(ScreenMagicBook::Main);
    });
    return true;
}

void PanelMagicBookRecommend::setupUi(int bossType, int difficulty) {
    m_bossType = bossType;
    m_difficulty = difficulty;
    updateUi();
}

void PanelMagicBookRecommend::updateUi() {
    const MagicBookConfig::RECOMMEND_tag* row = MagicBookConfig::getInstance()->getRecommends(m_bossType, m_difficulty);
    // No recommendation empties both grids, so that those of the previous boss do not stay.
    if (!row) {
        m_cards.clear();
        m_heroes.clear();
        return;
    }
    const HandlerRole& player = *HandlerRole::getInstance();
    m_cards.show(row->cards, [&player](ButtonCardHeadEx& cell, int defId) {
        CardData card;
        card.initWithCardDefId(defId);
        cell.setCardData(card, GameDefine::CARD_SIZE::Combat);
        // Ownership goes by the type id, not by the recommended definition id, so the card has to
        // be initialised first.
        cell.setWindowState(WINDOW_STATE_GRAYED, !player.hasCardInfoByTypeId(card.m_iTypeID));
    });
    m_heroes.show(row->heroes, [&player](ButtonHeroHeadEx& cell, int defId) {
        HeroData hero;
        hero.initWithHeroDefId(defId, player.getLevel());
        cell.setHeroData(hero);
        cell.setWindowState(WINDOW_STATE_GRAYED, !player.hasHeroInfoByTypeId(hero.m_nTypeId));
    });
}

} // namespace qf
