#include "game/champion/view/PanelChampionFighterItem.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/champion/model/ChampionConfig.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/MsgBoxChampionBetBuffInfo.h"
#include "game/champion/view/ScreenChampion.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/PveBuffConfig.h"
#include "gui/actions/ActionEvent.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/Label.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr std::string_view kSwitchAction = "shuaxin";
constexpr std::string_view kBuffIcon = "douqi_icon";
constexpr std::string_view kSlotPrefix = "m_Panel";
/// Lets the strip's labels wrap their text by words.
constexpr uint32_t kWrapped = 16;

} // namespace

bool PanelChampionFighterItem::postAttachedFromXml() {
    m_Panel = bind("m_Lst/m_Panel");
    m_LblOdds = bind<RichLabel>("m_Lst/m_Panel/m_LblOdds");
    m_LblName = bind<RichLabel>("m_Lst/m_Panel/m_LblName");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_PicMark = bind<PictureMarking>("m_PicMark");
    // The strip is twice the height of its window: at rest its lower half, the shown text, is in view, and a switch
    // slides the upper half, the incoming text, down into it.
    m_rest = Vector3(0, -m_Panel->getHeight() / 2, 0);
    m_PicMark->setVisible(false);
    m_Panel->setPosition(m_rest);
    m_LblOdds->setVisible(false);
    m_LblName->setVisible(false);
    if (m_Panel->getChildIndex(m_LblOdds) != 0)
        m_Panel->addChild(m_LblOdds->getParent()->takeChild(m_LblOdds), 0);
    m_LblOdds->setTextStyle(kWrapped, true);
    m_LblName->setTextStyle(kWrapped, true);
    // A finalist's portrait opens the bracket of the division he won as soon as it is pressed.
    m_PicHead->setTouchable(true);
    m_PicHead->registerEvent(WindowEvent::TOUCH_EVENT_BEGIN, this, &PanelChampionFighterItem::onPicHeadClicked);
    // Only the slots whose layout has room for it have a buff button.
    if (find("m_PanelBuff")) {
        m_BtnBuff = bindButton("m_PanelBuff/m_BtnBuff", &PanelChampionFighterItem::onBtnBuffClicked);
        bind<Picture>("m_PanelBuff/m_BtnBuff/m_Picture")->setPieceInfo(kBuffIcon);
        m_BtnBuff->setGrayed(true);
    }
    return true;
}

void PanelChampionFighterItem::showBuff() {
    if (!m_BtnBuff)
        return;
    const HandlerChampion& tournament = *HandlerChampion::getInstance();
    const int32_t type = tournament.getUserLastBuff(m_userId);
    const int32_t stake = tournament.getUserLastBet(m_userId);
    const ChampionConfig::BetBuffDef* tier = ChampionConfig::getInstance()->getBetBuff(stake);
    const bool known = type != 0 && PveBuffConfig::getInstance()->getPveBuffTypeInfo(type) != nullptr;
    m_BtnBuff->setGrayed(!ChampionRules::hasEarnedBuff(
        {.stake = stake, .tierBet = tier ? tier->bet : 0, .hasTier = tier != nullptr, .knownType = known}));
}

void PanelChampionFighterItem::onPicHeadClicked() {
    const WQXFightRecord* fight = HandlerChampion::getInstance()->getFightReport(m_fightId);
    if (!fight || fight->division != HandlerChampion::DIV_FINALS)
        return;
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenChampion>();
    if (!screen)
        return;
    // The finals' slots m_Panel0 to m_Panel3 stand for divisions 1 to 4, whose winners they are.
    std::string place = getId();
    StringUtil::replaceString(place, kSlotPrefix, "");
    const int slot = StringUtil::str2int(place);
    if (slot >= 0)
        screen->showDivisionDetail(slot + HandlerChampion::DIV_FIRST);
}

void PanelChampionFighterItem::onBtnBuffClicked() {
    // A slot left without a fight still holds the ids of whoever stood there before, and the box would tell of him.
    if (!m_inFight)
        return;
    MsgBoxChampionBetBuffInfo* box = MsgBoxChampionBetBuffInfo::getInstance();
    box->setupUi(m_fightId, m_userId);
    box->showModal();
}

void PanelChampionFighterItem::setupUi(const WQXUserInfo& user, int32_t fightId) {
    m_fightId = fightId;
    m_userId = user.playerId;
    m_nameText = StringUtilEx::formatSystemFont(user.name, true);
    m_oddsText = ChampionRules::oddsText(HandlerChampion::getInstance()->getUserLastOdds(user.playerId));
    if (user.playerId <= 0) {
        // A place of the fight not filled yet: the box of its buff button tells of nobody's stakes.
        resetUi();
        m_fightId = fightId;
        m_userId = user.playerId;
        m_inFight = true;
        return;
    }
    m_inFight = true;
    m_Panel->setPosition(m_rest);
    m_LblName->setVisible(true);
    m_LblOdds->setVisible(false);
    m_PicHead->setHeroInfo(user.heroId, GameDefine::CARD_SIZE::Small);
    m_PicHead->setVisible(true);
    m_LblName->setText(shownText());
    m_PicMark->setVisible(user.playerId == HandlerRole::getInstance()->getPlayerId());
    showBuff();
}

void PanelChampionFighterItem::resetUi() {
    m_userId = 0;
    m_inFight = false;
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
    if (m_BtnBuff)
        m_BtnBuff->setGrayed(true);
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
    // A slide that ended as the next one began leaves the next one be.
    slide->registerEvent(ActionEvent::ACTION_STOPPED, this, [this](const ActionEvent& event) {
        if (ActionMgr::getInstance()->isLatest(event))
            onSwitchStop();
    });
    act::run(std::move(slide));
}

void PanelChampionFighterItem::onSwitchStop() {
    m_Panel->setPosition(m_rest);
    m_LblName->setText(shownText());
    m_LblOdds->setVisible(false);
}

} // namespace qf
