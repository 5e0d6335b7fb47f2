/*
 * Fills the list of heroes that can be split, one cell for an instance id. showEntry hands the id
 * to a cell, whose setupUi loads the hero and sets the texts, buttons and portrait. The cell keeps
 * the id but not the hero, so the split box and the hero view both start from that id. When the
 * hero view closes, the cell loads itself again.
 */
#include "game/shop/view/HeroSplitFastList.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/view/MsgBoxSplit.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowEvent.h"

namespace qf {
namespace {

// The cells load heroes at level 1, while showHeroInfo uses the level that HandlerRole gives.
constexpr int kListedLevel = 1;
/// The hero view of a hero that may be split: the lock, growth, sharing, gems and the awakening preview.
constexpr uint32_t kSplitHeroView = MsgBoxHeroView::MODE_LOCK | MsgBoxHeroView::MODE_STRENGTHEN |
                                    MsgBoxHeroView::MODE_SHARE | MsgBoxHeroView::MODE_GEM |
                                    MsgBoxHeroView::MODE_AWAKEN_PREVIEW;

} // namespace

bool PanelHero2PieceItem::postAttachedFromXml() {
    IWindow* plate = bind("m_Picture5");
    m_LbName = plate->bind<RichLabel>("m_LbName");
    m_LbNum = plate->bind<RichLabel>("m_LbNum");
    m_BtnSplit = plate->bindButton("m_BtnSplit", [this] { splitHero(); });
    m_BtnHero = bind<ButtonHeroHead>("m_BtnHero");
    m_BtnHero->registerEvent(WindowEvent::WINDOW_CLICKED, this, &PanelHero2PieceItem::showHeroInfo);
    m_PicLock = bind<Picture>("m_PicLock");
    return true;
}

void PanelHero2PieceItem::setupUi(int32_t heroInstId) {
    m_heroInstId = heroInstId;
    HeroData hero;
    const bool isKnown = hero.initWithHeroInstId(heroInstId, kListedLevel, true, GameDefine::INSTANCE_SRC_ROLE);
    m_LbName->setText(isKnown ? hero.m_sName : "");
    m_LbNum->setText(isKnown ? trMarkup("<font color='cs_title_color_01'>Fragment Get: </font>#0", hero.m_nResolveNum)
                             : "");
    // Set before the early return, so a cell reused for an unknown id has both buttons disabled. A
    // locked hero can be viewed but not split.
    m_BtnHero->setEnabled(isKnown);
    m_BtnSplit->setEnabled(isKnown && !hero.m_bLocked);
    if (!isKnown)
        return;
    m_PicLock->setVisible(hero.m_bLocked);
    m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, HeroDisplay::Usual);
}

void PanelHero2PieceItem::splitHero() {
    MsgBoxSplit* box = MsgBoxSplit::getInstance();
    box->setupUi({m_heroInstId}, true);
    box->showModal();
}

void PanelHero2PieceItem::showHeroInfo() {
    HeroData hero;
    // Loaded anew, since the hero may have gone after the cell was filled; in that case no view
    // opens.
    if (!hero.initWithHeroInstId(m_heroInstId, HandlerRole::getInstance()->getLevel(), true,
                                 GameDefine::INSTANCE_SRC_ROLE))
        return;
    MsgBoxHeroView::open(hero, {.mode = kSplitHeroView, .onEvent = {this, &PanelHero2PieceItem::onHeroStateChange}});
}

void PanelHero2PieceItem::onHeroStateChange(const PanelHeroViewEvent& event) {
    // The view is opened with the lock mode, so the cell's lock picture and split button may be
    // out of date once it closes.
    if (event.is(PanelHeroViewEvent::HERO_VIEW_CLOSED))
        setupUi(m_heroInstId);
}

bool HeroSplitFastList::showEntry(int64_t id, IWindow& item) {
    auto* cell = dynamic_cast<PanelHero2PieceItem*>(&item);
    if (!cell)
        return false;
    cell->setupUi(static_cast<int32_t>(id));
    return true;
}

} // namespace qf
