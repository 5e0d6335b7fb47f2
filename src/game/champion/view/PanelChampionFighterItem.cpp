#include "game/champion/view/PanelChampionFighterItem.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/PictureMarking.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionEvent.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Label.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr std::string_view kSwitchAction = "shuaxin";
/// Lets the strip's labels wrap their text by words.
constexpr uint32_t kWrapped = 16;

} // namespace

bool PanelChampionFighterItem::postAttachedFromXml() {
    m_Panel = bind("m_Lst/m_Panel");
    m_LblOdds = bind<RichLabel>("m_Lst/m_Panel/m_LblOdds");
    m_LblName = bind<RichLabel>("m_Lst/m_Panel/m_LblName");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_PicMark = bind<PictureMarking>("m_PicMark");
    m_rest = m_Panel->getPosition();
    m_PicMark->setVisible(false);
    m_LblOdds->setVisible(false);
    m_LblName->setVisible(false);
    m_LblOdds->setTextStyle(kWrapped, true);
    m_LblName->setTextStyle(kWrapped, true);
    // TODO(champion): the portrait of a finals slot opens its division's bracket, PanelChampionDivisionDetail
    // TODO(champion): a slot with m_PanelBuff has a buff button that opens MsgBoxChampionBetBuffInfo
    return true;
}

void PanelChampionFighterItem::setupUi(const WQXUserInfo& user, int32_t fightId) {
    m_fightId = fightId;
    m_userId = user.playerId;
    m_nameText = StringUtilEx::formatSystemFont(user.name, true);
    m_oddsText = ChampionRules::oddsText(HandlerChampion::getInstance()->getUserLastOdds(user.playerId));
    if (user.playerId <= 0) {
        resetUi();
        return;
    }
    m_Panel->setPosition(m_rest);
    m_LblName->setVisible(true);
    m_LblOdds->setVisible(false);
    m_PicHead->setHeroInfo(user.heroId, GameDefine::CARD_SIZE::Small);
    m_PicHead->setVisible(true);
    m_LblName->setText(shownText());
    m_PicMark->setVisible(user.playerId == HandlerRole::getInstance()->getPlayerId());
}

void PanelChampionFighterItem::resetUi() {
    m_PicMark->setVisible(false);
    m_nameText.clear();
    m_oddsText.clear();
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_Panel->setPosition(m_rest);
    m_LblName->setVisible(false);
    m_LblOdds->setVisible(false);
    m_LblName->setText("");
    m_LblOdds->setText("");
    m_PicHead->setVisible(false);
}

void PanelChampionFighterItem::showOdds(bool odds, bool animate) {
    m_showingOdds = odds;
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_Panel->setPosition(m_rest);
    m_LblOdds->setText(shownText());
    m_LblOdds->setVisible(true);
    if (!animate) {
        m_LblName->setText(shownText());
        m_LblOdds->setVisible(false);
        return;
    }
    // The new text slides in over the old, which stays until the strip has come to rest.
    ActionPtr slide = ActionParser::getInstance()->loadFromId(m_Panel, kSwitchAction, m_actionId);
    if (!slide) {
        onSwitchStop();
        return;
    }
    slide->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelChampionFighterItem::onSwitchStop);
    act::run(std::move(slide));
}

void PanelChampionFighterItem::onSwitchStop() {
    m_Panel->setPosition(m_rest);
    m_LblName->setText(shownText());
    m_LblOdds->setVisible(false);
}

} // namespace qf
