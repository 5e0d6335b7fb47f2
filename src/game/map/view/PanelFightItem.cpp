/*
 * Shows a recorded fight as a line and requests its replay when the view button is clicked.
 * setupUi keeps the record's key and index, which are what the request needs later. The click
 * first closes boxes: for a sky gate the one around the line, for a campaign fight those that
 * closeCampaignBoxes picks, which PanelFightItemEx extends.
 */
#include "game/map/view/PanelFightItem.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/PanelModal.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/view/MsgBoxFightLogWnd.h"
#include "game/map/view/MsgBoxMission.h"
#include "game/map/view/ScreenMap.h"
#include "gui/controls/Button.h"

namespace qf {

bool PanelFightItem::postAttachedFromXml() {
    m_PicHead = bind<PictureCard>("m_Panel2/m_PicHead");
    m_PlayerName = bind<RichLabel>("m_PlayerName");
    m_PlayerLevel = bind<RichLabel>("m_PlayerLevel");
    bindEach(m_stars, "m_Star#0");
    bindButton("m_ViewBtn", &PanelFightItem::onBtnViewClicked);
    return true;
}

void PanelFightItem::setupUi(const FIGHTLOG_DATA_PARAM& log, int32_t index, Kind kind) {
    m_logKey = log.key;
    m_logIndex = index;
    m_kind = kind;
    m_PlayerName->setText(StringUtilEx::formatSystemFont(log.name.str()));
    m_PlayerLevel->setText(tr("Level: <font color=\"null\">#0</font>", log.level));
    m_PicHead->setHeroInfo(log.heroId, GameDefine::CARD_SIZE::Small);
    // A campaign key encodes the level, which sets the stars: for level 2 the counter runs 2, 1,
    // 0, so the first two show. Sky gate lines show none.
    int32_t numStars = kind == Kind::Campaign ? CampaignStage::fromCode(log.key).stage : 0;
    for (Picture* star : m_stars)
        star->setVisible(numStars-- > 0);
}

bool PanelFightItem::closeCampaignBoxes() const {
    MsgBoxFightLogWnd::getInstance()->closeModal();
    return true;
}

void PanelFightItem::onBtnViewClicked() {
    if (m_kind == Kind::SkyGate) {
        // The box that lists the gate's fights would cover the replay.
        for (IWindow* window = getParent(); window; window = window->getParent()) {
            // Only the nearest enclosing box is closed; any box further out stays.
            if (auto* box = dynamic_cast<PanelModal*>(window)) {
                box->closeModal();
                break;
            }
        }
        HandlerCombat::getInstance()->requestSkygateFightLog(m_logKey, m_logIndex);
        return;
    }
    if (closeCampaignBoxes())
        HandlerCombat::getInstance()->requestFightLog(m_logKey, m_logIndex);
}

void PanelFightItemEx::setupUi(const FIGHTLOG_DATA_PARAM& log, int32_t index, Kind kind) {
    PanelFightItem::setupUi(log, index, kind);
    // Must follow the base call, because the tip copies the text that call has just set.
    m_PlayerName->setTip(m_PlayerName->getText());
}

// The fight log box is closed even when the result is false and no replay is requested.
bool PanelFightItemEx::closeCampaignBoxes() const {
    PanelFightItem::closeCampaignBoxes();
    // A campaign replay is asked from the map screen only.
    if (!ScreenMgr::getInstance()->getScreenById(ScreenId::Map))
        return false;
    if (auto* box = ScreenMap::findBox<MsgBoxMission>())
        box->closeModal();
    return true;
}

} // namespace qf
