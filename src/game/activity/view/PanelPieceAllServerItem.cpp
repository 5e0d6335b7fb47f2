/*
 * Shows one quest that has both a server-wide and a personal piece target, and claims its reward.
 * setupUi copies the quest, asks the activity handler for the two counts and the reward state, and
 * derives the marks, texts and claim button from them. The clicks work from what it stored: the
 * claim sends the copied quest's id, and the piece buttons open a viewer on their own data.
 */
#include "game/activity/view/PanelPieceAllServerItem.h"

#include "base/Translate.h"
#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using State = ActivityRules::QuestState;

} // namespace

bool PanelPieceAllServerItem::postAttachedFromXml() {
    m_BtnReward = bind<ButtonReward>("m_BtnReward");
    m_BtnHeroPiece = bindButton<ButtonHeroHeadPiece>("m_BtnHeroPiece", &PanelPieceAllServerItem::onBtnHeroPieceClicked);
    m_BtnCardPiece = bindButton<ButtonCardHeadPiece>("m_BtnCardPiece", &PanelPieceAllServerItem::onBtnCardPieceClicked);
    m_PicDone_1 = bind<Picture>("m_PicDone_1");
    m_PicDone_2 = bind<Picture>("m_PicDone_2");
    m_PicDone = bind<Picture>("m_PicDone");
    m_LbIndividual = bind<RichLabel>("m_LbIndividual");
    m_LbAllServer = bind<RichLabel>("m_LbAllServer");
    m_BtnClaim = bindButton("m_BtnClaim", &PanelPieceAllServerItem::onBtnClaimClicked);
    return true;
}

void PanelPieceAllServerItem::setupUi(const FestivalMultiCfg::MultiQuest& quest) {
    const HandlerActivity& activity = *HandlerActivity::getInstance();
    // Kept as a copy, so the later claim does not depend on the caller's quest staying alive.
    m_quest = quest;
    const int32_t server = activity.getAllSerMultiPiece(quest.pieceKind, quest.pieceDefId);
    const int32_t own = activity.getIndividualPiece(quest.pieceKind, quest.pieceDefId);
    const auto state = static_cast<State>(activity.getRewardState(quest));

    // Each shortfall state names the side that is missing, so it proves the other side done:
    // OwnShort means the server target is met. In ServerShort with 800 of 1000 pieces, the server
    // line shows 800 and 1000 without a mark, while the personal line shows its target alone, with
    // m_PicDone_2 visible. A state not listed leaves both sides undone.
    const bool serverDone = state == State::OwnShort || state == State::Claimable || state == State::Claimed;
    const bool ownDone = state == State::ServerShort || state == State::Claimable || state == State::Claimed;
    m_PicDone_1->setVisible(serverDone);
    m_PicDone_2->setVisible(ownDone);
    m_PicDone->setVisible(state == State::Claimed);
    // Until the reward is claimed the button stays in view but disabled, and it can be pressed in
    // the Claimable state alone. Once claimed, m_PicDone shows and the button is hidden.
    m_BtnClaim->setVisible(state != State::Claimed);
    m_BtnClaim->setEnabled(state == State::Claimable);
    m_LbAllServer->setText(serverDone
                               ? trMarkup("EVENT_PIECE_FULL_SERVER_COMPLETE_CONDITION_#0", quest.serverTarget)
                               : trMarkup("EVENT_PIECE_FULL_SERVER_CONDITION_#0_#1", server, quest.serverTarget));
    m_LbIndividual->setText(ownDone ? trMarkup("EVENT_PIECE_FULL_SERVER_COMPLETE_STATE_#0", quest.personalTarget)
                                    : trMarkup("EVENT_PIECE_FULL_SERVER_CURR_STATE_#0_#1", own, quest.personalTarget));

    m_BtnReward->setVisible(!quest.rewards.empty());
    // The row has room for one reward, so the first is shown and others are left out. The test is
    // needed because front() on an empty list is undefined.
    if (!quest.rewards.empty()) {
        const RewardItem& reward = quest.rewards.front();
        m_BtnReward->setData({.type = reward.kind, .count = reward.count, .id = reward.id, .showCount = true});
    }

    // Hidden first, so at most one of the two shows after a refill, and a quest for another kind
    // of piece shows neither.
    m_BtnHeroPiece->setVisible(false);
    m_BtnCardPiece->setVisible(false);
    const auto kind = static_cast<ERewardItemType>(quest.pieceKind);
    if (kind == ERewardItemType::HeroPiece) {
        HeroData piece;
        piece.initWithHeroDefId(quest.pieceDefId, HandlerRole::getInstance()->getLevel());
        m_BtnHeroPiece->setHeroData(piece, GameDefine::CARD_SIZE::Combat);
        m_BtnHeroPiece->setVisible(true);
    } else if (kind == ERewardItemType::CardPiece) {
        CardData piece;
        piece.initWithCardDefId(quest.pieceDefId);
        m_BtnCardPiece->setCardData(piece, GameDefine::CARD_SIZE::Combat);
        m_BtnCardPiece->setVisible(true);
    }
}

void PanelPieceAllServerItem::onBtnClaimClicked() {
    HandlerActivity::getInstance()->requestFestivalMultiReward(m_quest.questId);
}

void PanelPieceAllServerItem::onBtnHeroPieceClicked() {
    MsgBoxHeroView::open(m_BtnHeroPiece->getHeroData());
}

void PanelPieceAllServerItem::onBtnCardPieceClicked() {
    MsgBoxCardView::open(m_BtnCardPiece->getCardData());
}

} // namespace qf
