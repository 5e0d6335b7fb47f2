#include "game/cards/view/PanelCardGem.h"

#include "base/Translate.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"

namespace qf {

bool PanelCardGemItem::postAttachedFromXml() {
    Button* line = bindButton("m_BtnGem", &PanelCardGemItem::onBtnCardGemClicked);
    m_LblName = line->bind<RichLabel>("m_LblName");
    m_LblDesc = line->bind<RichLabel>("m_LblDesc");
    m_LblLevel = line->bind<RichLabel>("m_LblLevel");
    m_PicGem = line->bind<Picture>("m_PicGem");
    return true;
}

void PanelCardGemItem::setupUi(const Gem& gem, PanelCardGem& page) {
    // A gem that the game does not know has a line of its own, blank, that opens nothing.
    const bool isKnown = gem.def && gem.type;
    m_PicGem->setVisible(isKnown);
    if (!isKnown) {
        m_gem = {};
        m_page = nullptr;
        for (RichLabel* label : {m_LblName, m_LblDesc, m_LblLevel})
            label->setText("");
        return;
    }
    m_gem = gem;
    m_page = &page;
    m_PicGem->setBgStyle(gem.getType().m_sClientRes);
    m_LblName->setText(gem.getType().m_sDisplayName);
    m_LblDesc->setText(gem.def->desc);
    m_LblLevel->setText(tr("CARD_VIEW_GEM_LEVEL#0", gem.getLevel()));
}

void PanelCardGemItem::onBtnCardGemClicked() {
    if (m_page)
        m_page->openGem(m_gem);
}

bool PanelCardGem::postAttachedFromXml() {
    m_PanelNoGemTip = bind("m_PanelNoGemTip");
    m_List = bind<List>("m_List");
    m_gems.bind(*this, "m_List/m_PanelGemTemplate");
    return true;
}

void PanelCardGem::setupUi(const CardData& card) {
    showGems(card.m_vGem);
}

void PanelCardGem::setupUi(const HeroData& hero) {
    showGems(hero.m_vGems);
}

void PanelCardGem::reset() {
    m_gems.clear();
}

void PanelCardGem::showGems(std::vector<Gem> gems) {
    constexpr size_t kMostShown = 5;
    gems.resize(std::min(gems.size(), kMostShown));
    m_gems.show(gems, [this](PanelCardGemItem& line, const Gem& gem) { line.setupUi(gem, *this); });
    m_PanelNoGemTip->setVisible(gems.empty());
    m_List->setScrollPosition(0, 0, 0);
}

void PanelCardGem::openGem(const Gem& gem) {
    // The bearer is a copy, and the gem may have been locked since.
    const Gem* owned = HandlerGem::getInstance()->getGem(gem.insId);
    MsgBoxGemInfo::open(owned ? *owned : gem, true);
    // Left in any way but a tap, it takes the card's view and the hero's with it, whichever of them it stood over.
    for (IWindow* above = getParent(); above; above = above->getParent()) {
        if (auto* bearerView = dynamic_cast<PanelModal*>(above)) {
            return MsgBoxGemInfo::getInstance()->standInFor(
                *bearerView, {MsgBoxCardView::getInstance(), MsgBoxHeroView::getInstance()});
        }
    }
}

} // namespace qf
