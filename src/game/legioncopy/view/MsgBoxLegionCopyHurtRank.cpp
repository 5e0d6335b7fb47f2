/*
 * Shows the damage ranking of one dungeon, with a row for each ranked member and the player's own
 * rank beside the list. Setting up the box empties it and sends the request; the ranking comes
 * later with an event, on which the whole box is redrawn from the handler. The bars are all
 * measured against the handler's highest damage, so they can be compared with each other.
 */
#include "game/legioncopy/view/MsgBoxLegionCopyHurtRank.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/RankMedal.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {

bool PanelHurtRankItem::postAttachedFromXml() {
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_PlayerName = bind<RichLabel>("m_PlayerName");
    m_PlayerLevel = bind<RichLabel>("m_PlayerLevel");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblHurt = bind<RichLabel>("m_LblHurt");
    m_LblReward = bind<RichLabel>("m_LblReward");
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_ProgressBarH = bind<ProgressBarH>("m_ProgressBarH");
    // The no-touch state has to come off the portrait, or its click would not reach the handler
    // registered next.
    m_PicHead->setWindowState(WINDOW_STATE_NO_TOUCH, false);
    m_PicHead->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelHurtRankItem::onBtnHeadClicked);
    return true;
}

void PanelHurtRankItem::setupUi(const HandlerLegionCopy::USER_INFO_tag& row) {
    m_playerId = row.playerId;
    RankMedal::showUpToLastMedal(row.rank, *m_PicRankIcon, *m_LblRank);
    m_PicHead->setHeroInfo(row.headId, GameDefine::CARD_SIZE::Small, false);
    m_PlayerName->setText(StringUtilEx::formatSystemFont(row.name, true));
    m_PlayerLevel->setText(tr("LEGION_COPY_BOOTY_LEVEL", row.level));
    // An empty range draws a full bar: with no damage dealt yet, the bar stands empty in a range of 1.
    const int32_t most = std::max(1, HandlerLegionCopy::getInstance()->getMaxHurt());
    // A member with 500 damage, where the most is 2000, fills a quarter of the bar.
    m_ProgressBarH->setProgress(row.hurt, 0, most);
    m_LblHurt->setText(StringUtilEx::formatStringWithComma(int64_t{row.hurt}));
    // The icon comes as finished markup and is wrapped so that it is taken as such. A row without
    // a reward gives an empty text, which hides the label.
    const std::string reward =
        row.rewardType == kLegionCopyNoReward
            ? std::string()
            : trMarkup("LEGION_COPY_RANK_REWARD",
                       Markup{DefineConfig::getRewardIconByKey(ERewardItemType{row.rewardType}, row.rewardId)},
                       row.rewardCount);
    m_LblReward->setText(reward);
    m_LblReward->setVisible(!reward.empty());
}

// Does nothing for a row that has no player yet, or for the player's own row.
void PanelHurtRankItem::onBtnHeadClicked() {
    if (m_playerId == 0 || m_playerId == HandlerRole::getInstance()->getPlayerId())
        return;
    MsgBoxPlayerInfo::getInstance()->setupId(m_playerId, MsgBoxPlayerInfo::VIEW_HURT_RANK)->showModal();
}

bool MsgBoxLegionCopyHurtRank::postAttachedFromXml() {
    m_Picture1 = bind<Picture>("m_Picture1");
    m_LblRankTag = bind<RichLabel>("m_LblRankTag");
    m_LblRank = bind<RichLabel>("m_LblRank");
    bindButton("m_BtnReturn", &MsgBoxLegionCopyHurtRank::closeModal);
    m_rows.bind(*this, "m_List/m_PanelHurtRankItemTemp");
    // Registered once for the life of the box, so setupUi has only to send its request.
    m_handlerEvents.listen(*HandlerLegionCopy::getInstance(), HandlerLegionCopyEvent::LEGIONCOPY_HURT_RANK,
                           &MsgBoxLegionCopyHurtRank::onHurtRankList);
    return true;
}

void MsgBoxLegionCopyHurtRank::setupUi(int copyId) {
    // Until the reply comes it is unknown whether the player is ranked or the list is empty, so
    // the rank, the label for having none and the picture for an empty ranking are all hidden.
    m_LblRank->setVisible(false);
    m_LblRankTag->setVisible(false);
    m_Picture1->setVisible(false);
    m_rows.clear();
    HandlerLegionCopy::getInstance()->requestLegionCopyHurtRank(copyId);
}

void MsgBoxLegionCopyHurtRank::onHurtRankList() {
    // The ranking is held in a local vector because the iterator found below points into it and is
    // used until the end of the method.
    const std::vector<HandlerLegionCopy::USER_INFO_tag> ranking = HandlerLegionCopy::getInstance()->getHurtRank();
    m_rows.clear();
    m_Picture1->setVisible(ranking.empty());
    m_rows.show(ranking, &PanelHurtRankItem::setupUi);
    const int64_t self = HandlerRole::getInstance()->getPlayerId();
    // The rank shown is the one stored in the player's row, not the row's position in the list.
    // Exactly one of the two labels is visible afterwards.
    const auto own = std::ranges::find(ranking, self, &HandlerLegionCopy::USER_INFO_tag::playerId);
    const bool isRanked = own != ranking.end();
    if (isRanked)
        m_LblRank->setText(std::to_string(own->rank));
    m_LblRank->setVisible(isRanked);
    m_LblRankTag->setVisible(!isRanked);
}

void MsgBoxLegionCopyHurtRank::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    if (handler == this)
        closeModal();
}

} // namespace qf
