/*
 * Shows a list of card packs and, as its first row, a tip with the time left in their activity.
 * New packs arrive through setupUi or updateUi, which sort them by the state of the activity's
 * window and refill the rows. Between refreshes tick runs updateCD, which drops rows whose store
 * time is over and rewrites the countdown from the stored end. The tip is a child of the list
 * while it shows and belongs to m_tipOutOfList while it does not.
 */
#include "game/activity/view/PanelCardPack.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "game/activity/model/CardPackRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "gui/controls/GridList.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <utility>

namespace qf {
namespace {

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

PanelCardPack::PanelCardPack() = default;
PanelCardPack::~PanelCardPack() = default;

bool PanelCardPack::postAttachedFromXml() {
    m_ListCardPack = bind<GridList>("m_ListCardPack");
    m_lines.bind(*this, "m_ListCardPack/m_PanelPack");
    m_PanelActTip = bind<Panel>("m_ListCardPack/m_PanelActTip");
    m_LblActivityTime = bind<RichLabel>("m_ListCardPack/m_PanelActTip/m_LblActivityTime");
    showActivityTip(false);
    m_handlerEvents.listen(*HandlerActivity::getInstance(), HandlerActivityEvent::CARDPACK_PREVIEW_RESULT,
                           &PanelCardPack::onCardPackPreview);
    return true;
}

void PanelCardPack::setupUi(const std::vector<TS_CARDPACK_INFO_tag>& packs) {
    m_ListCardPack->setScrollPosition(0, 0, 0);
    updateUi(packs);
}

void PanelCardPack::updateUi(const std::vector<TS_CARDPACK_INFO_tag>& packs) {
    std::vector<TS_CARDPACK_INFO_tag> shown = packs;
    // A list without an activity keeps the window of the last one that had it.
    if (const TS_CARDPACK_INFO_tag* activity = CardPackRules::findActivityPack(shown)) {
        m_activityStart = activity->activityStart;
        m_activityEnd = activity->activityEnd;
    }
    const bool windowOpen = CardPackRules::isWindowOpen(m_activityStart, m_activityEnd, now());
    CardPackRules::sortPacks(shown, windowOpen);
    // The tip is out of the list while the rows are filled and goes back in at index 0 afterwards,
    // so it stands above the packs.
    showActivityTip(false);
    m_lines.show(shown, &CardPackItem::setupUi);
    showActivityTip(windowOpen);
}

void PanelCardPack::updateCD() {
    // Lines are looked at by their place in the list: the one that moves up into a removed line's place is passed
    // over until the next refresh.
    bool removed = false;
    bool movedUp = false;
    for (CardPackItem* line : m_lines.all()) {
        if (std::exchange(movedUp, false))
            continue;
        if (!line->updateStoreCD()) {
            line->destroyLater();
            removed = true;
            movedUp = true;
        }
    }
    if (removed)
        m_ListCardPack->setScrollPosition(0, 0, 0);
    // The end second still counts: with left at 0 the countdown stays, at -1 the tip goes. Before
    // the start the text is written too, into the tip that m_tipOutOfList keeps alive.
    const int64_t left = saturatingSub(m_activityEnd, now());
    if (left < 0)
        showActivityTip(false);
    else
        m_LblActivityTime->setText(TimeUtil::getLeftTimeFormatAuto(left, {.ceilHours = true}));
}

bool PanelCardPack::tick() {
    updateCD();
    return true;
}

// Repeated calls change nothing: showing needs the tip to be held in m_tipOutOfList, hiding needs
// the list to be its parent.
void PanelCardPack::showActivityTip(bool shown) {
    if (shown && m_tipOutOfList)
        m_ListCardPack->addChild(std::move(m_tipOutOfList), 0);
    else if (!shown && m_PanelActTip->getParent() == m_ListCardPack)
        m_tipOutOfList = m_ListCardPack->takeChild(m_PanelActTip);
}

void PanelCardPack::onCardPackPreview() {
    MsgBoxCardPackPreview* box = MsgBoxCardPackPreview::getInstance();
    box->setupUi();
    box->showModal();
}

} // namespace qf
