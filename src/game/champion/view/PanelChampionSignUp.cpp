/*
 * Runs the tournament's sign-up page: rows of registered players, a countdown, and one button
 * whose effect depends on the stage. The champion handler holds the state; the page itself keeps
 * only m_ticking and redraws from the handler when an event arrives. enter() subscribes and draws
 * what is already held; a later summary decides whether the countdown runs and, if so, asks for
 * the register list, whose arrival redraws the rows. A click during sign-up opens the three-deck
 * editor, and the editor's close callback hands the saved groups back to the handler.
 */
#include "game/champion/view/PanelChampionSignUp.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/champion/view/MsgBoxChampionRankList.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using ChampionEvent = HandlerChampionEvent;

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

bool isOwn(int64_t userId) {
    return userId == HandlerRole::getInstance()->getPlayerId();
}

} // namespace

bool PanelChapionRegisterItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_BtnDeck = bind<Button>("m_BtnDeck");
    return true;
}

void PanelChapionRegisterItem::setupUi(const WQXUserInfo& user) {
    // Kept for the row's deck button, whose click handler fetches it through getUserId().
    m_userId = user.playerId;
    // Another player's name: shown as written, never as markup.
    m_LblName->setText(StringUtilEx::formatSystemFont(user.name, true));
    m_LblPower->setText(trMarkup("CHAMPION_C_POWER_#0", user.power));
    m_LblLevel->setText(trMarkup("CHAMPION_C_LEVEL_#0", user.level));
    m_PicHead->setHeroInfo(user.heroId, GameDefine::CARD_SIZE::Small);
}

bool PanelChampionSignUp::postAttachedFromXml() {
    // The handler reads the id when clicked, not when bound, so it acts for the player that
    // setupUi() last put into the row.
    m_lines.bind(*this, "m_LstRegister/m_PanelRegisterItem", [this](PanelChapionRegisterItem& line) {
        line.bindButton("m_BtnDeck", [this, &line] { onRegisterItemDeckClicked(line.getUserId()); });
    });
    m_BtnSignUp = bindButton("m_PanelGet/m_BtnSignUp", &PanelChampionSignUp::onBtnSignUpClicked);
    m_LblTime = bind<RichLabel>("m_PanelGet/m_LblTime");
    m_PicEmpty = bind<Picture>("m_PicEmpty");
    m_PicEmpty->setVisible(false);
    bindButton("m_BtnRank", [] { MsgBoxChampionRankList::getInstance()->showModal(); });
    return true;
}

// m_ticking starts false, so schedule events are ignored until a summary turns it on. The direct
// call to onSchedule() still puts a first text on the time label.
void PanelChampionSignUp::enter() {
    m_ticking = false;
    whileShown().listen(champion(),
                        {ChampionEvent::CHAMPION_REGISTER_LIST, ChampionEvent::CHAMPION_SUMMARY,
                         ChampionEvent::CHAMPION_CARD_GROUP, ChampionEvent::CHAMPION_SCHEDULE_UPDATE},
                        &PanelChampionSignUp::onDataUpdate);
    onSchedule();
    updateUi();
    updateButton();
}

void PanelChampionSignUp::onDataUpdate(const HandlerChampionEvent& event) {
    if (event.is(ChampionEvent::CHAMPION_SCHEDULE_UPDATE)) {
        if (m_ticking)
            onSchedule();
    } else if (event.is(ChampionEvent::CHAMPION_SUMMARY)) {
        // The countdown runs while signing up, or afterwards while nobody is known to have signed up.
        m_ticking = champion().isStage(HandlerChampion::STAGE_SIGN_UP) ||
                    (champion().getStage() > HandlerChampion::STAGE_SIGN_UP && champion().getRegisterList().empty());
        // After sign-up, a list that arrives with players stops the countdown only at the next
        // summary, because m_ticking is not worked out again when the list comes in.
        if (m_ticking) {
            champion().requestGetRegisterList();
            onSchedule();
        }
        updateButton();
    } else if (event.is(ChampionEvent::CHAMPION_CARD_GROUP)) {
        updateButton();
    } else {
        // Of the events subscribed to in enter(), the register list is the one left for this
        // branch. Another event added there would land here too unless it gets its own test.
        updateUi();
    }
}

// Measures against the server time from the heartbeat handler. With an end time of 1000, a server
// time of 999 leaves 1 and shows the duration, while 1000 leaves 0 and shows that registration is
// over.
void PanelChampionSignUp::onSchedule() {
    const int64_t left = saturatingSub(champion().getSignUpEndTime(), HandlerHeartbeat::getInstance()->getServerTime());
    if (left < 1) {
        m_LblTime->setText(tr("CHAMPION_SIGNUP_C_REGISTER_OVER"));
        m_LblTime->setTextColorStyle("cs_Redtxt");
    } else {
        m_LblTime->setText(trMarkup("CHAMPION_SIGNUP_C_REGISTER_TIME_#0", TimeUtil::getTimeDurationStringHMS(left)));
        m_LblTime->setTextColorStyle("cs_title_color_01");
    }
}

// Both branches set style and text, since the same button serves every stage and must keep nothing
// from the previous one.
void PanelChampionSignUp::updateButton() {
    if (champion().isStage(HandlerChampion::STAGE_SIGN_UP)) {
        m_BtnSignUp->setBgStyle("ngs_common_button_02");
        m_BtnSignUp->setText(
            tr(champion().isSignedUp() ? "CHAMPION_SIGNUP_C_BTN_SIGNUPED" : "CHAMPION_SIGNUP_C_BTN_SIGN"));
    } else {
        m_BtnSignUp->setBgStyle("ngs_common_button_01");
        m_BtnSignUp->setText(tr("CHAMPION_AUDITION_U_BTN_DECK"));
    }
}

void PanelChampionSignUp::updateUi() {
    const std::vector<WQXUserInfo>& players = champion().getRegisterList();
    m_PicEmpty->setVisible(players.empty());
    m_lines.show(players, &PanelChapionRegisterItem::setupUi);
}

void PanelChampionSignUp::onBtnSignUpClicked() {
    // An empty answer counts as unlocked. The lock is tested before the stage, so it also applies
    // to a player who wants to see his own groups after the sign-up.
    if (!FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::TournamentSignUp).empty()) {
        alert(tr("CHAMPION_ERROR_RES_C_NO_LEVEL_REGISTER"));
        return;
    }
    if (!champion().isStage(HandlerChampion::STAGE_SIGN_UP)) {
        champion().requestGetCardGroup(HandlerRole::getInstance()->getPlayerId());
        return;
    }
    ThreeDeckSetup setup{.onClosed = {this, &PanelChampionSignUp::onMsgBoxEditClose},
                         .source = GameDefine::INSTANCE_SRC_ROLE,
                         .model = ThreeDeckSetup::DISPLAY_MODEL::Defence,
                         .groupCount = HandlerChampion::kGroups,
                         .firstGroup = 0};
    setup.heroes = champion().getSelfHero();
    for (const std::vector<int32_t>& group : champion().getSelfCard())
        setup.cards.emplace_back(group.begin(), group.end());
    // Gives each card group an artifact entry: three groups make three default entries, and no
    // groups make none.
    setup.artifacts.resize(setup.cards.size());
    // The screen is pushed before its editor is fetched. The setup carries the close callback, so
    // onMsgBoxEditClose() is connected only when an editor is there to take it.
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonThreeDeckEditor);
    if (PanelCommonThreeDeckEditor* editor = PanelCommonThreeDeckEditor::getInstance())
        editor->setupUi(setup);
}

void PanelChampionSignUp::onMsgBoxEditClose(const PanelCommonThreeDeckEditorEvent& event) {
    if (event.button != PanelCommonThreeDeckEditorEvent::Saved)
        return;
    // Tested again because the sign-up can end while the editor is open; the edited groups are
    // then dropped with an alert instead of being sent.
    if (!champion().isStage(HandlerChampion::STAGE_SIGN_UP)) {
        alert(tr("CHAMPION_ERROR_RES_C_SIGNUP_TIMEOVER"));
        return;
    }
    std::vector<int32_t> heroes(event.heroes.begin(), event.heroes.end());
    champion().requestSetCardGroup(heroes, event.cards, event.artifacts);
}

// The player's own row does the same as the sign-up button, lock test included, so during sign-up
// it opens the editor. Another player's row just requests his groups.
void PanelChampionSignUp::onRegisterItemDeckClicked(int64_t userId) {
    if (isOwn(userId))
        onBtnSignUpClicked();
    else
        champion().requestGetCardGroup(userId);
}

} // namespace qf
