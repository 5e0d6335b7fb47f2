/*
 * Fills the rows of three champion lists: final ranking, bet ranking and bet point steps. Each row
 * binds its layout parts once in postAttachedFromXml, and setupUi then turns a row index counted
 * from 0 into handler lookups and writes the results into those parts. The rewards go through a
 * strip that each row owns. Since setupUi sets visibility in both directions, it can be called
 * again for another index without leaving parts of the former one. Only the point steps send
 * something back, a claim for their row.
 */
#include "game/champion/view/ChampionRankLists.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/RankMedal.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

} // namespace

bool PanelChampionRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicHeadBg = bind("m_PicHeadBg");
    m_LblName = bind<RichLabel>("m_PicHeadBg/m_LblName");
    m_LblLevel = bind<RichLabel>("m_PicHeadBg/m_LblLevel");
    m_PicHead = bind<PictureCard>("m_PicHeadBg/m_PicHead");
    m_rewards.bind(bind<ButtonReward>("m_BtnReward"));
    return true;
}

void PanelChampionRankItem::setupUi(int32_t index) {
    m_rowIndex = index;
    // The final ranking's rewards are looked up by the bare row index, while the two other lists
    // pass index + 1. Keep them apart when changing a lookup.
    const WQXReward entry = champion().getChampionAwardItemData(HandlerChampion::REWARD_FINAL_RANK, index);
    m_rewards.show(entry);
    // Rows 0 and 1 go on to show a player; from row 2 on there is just the text with the grade's
    // rankTo, so a grade whose rankTo is 8 puts 8 into it.
    if (index >= kPlacesShown) {
        m_PicRankIcon->setVisible(false);
        m_PicHeadBg->setVisible(false);
        m_LblRank->setVisible(true);
        m_LblRank->setText(trMarkup("CHAMPION_RANK_RANG_#0", entry.rankTo));
        return;
    }
    const WQXUserInfo& user = champion().getRankUserInfo(index + 1);
    // Both conditions must hold: a champion has been settled, and the handler has a user for this
    // rank, where a playerId of -1 stands for none. Otherwise the row keeps its medal and rewards
    // but hides the player.
    const bool known = champion().getChampionUserId() > 0 && user.playerId != -1;
    m_PicHeadBg->setVisible(known);
    if (known) {
        m_LblLevel->setText(trMarkup("CHAMPION_RANK_LEVEL_#0", user.level));
        m_LblName->setText(StringUtilEx::formatSystemFont(user.name, true));
        m_PicHead->setHeroInfo(user.heroId, GameDefine::CARD_SIZE::Small);
    }
    m_PicRankIcon->setVisible(true);
    m_PicRankIcon->setPieceInfo(RankMedal::pieceOf(entry.rankTo));
    m_LblRank->setVisible(false);
}

bool PanelChampBetRankItem::postAttachedFromXml() {
    m_PicRankIcon = bind<Picture>("m_PicRankIcon");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_PicHeadBg = bind("m_PicHeadBg");
    m_LblName = bind<RichLabel>("m_PicHeadBg/m_LblName");
    m_LblLevel = bind<RichLabel>("m_PicHeadBg/m_LblLevel");
    m_PicHead = bind<PictureCard>("m_PicHeadBg/m_PicHead");
    m_RankNoOne = bind<RichLabel>("m_RankNoOne");
    m_LbBet = bind<RichLabel>("m_LbBet");
    m_rewards.bind(bind<ButtonReward>("m_BtnReward"));
    return true;
}

void PanelChampBetRankItem::setupUi(int32_t index) {
    // Ranks count from 1: row 0 is rank 1. The same number finds the rewards, the holder and the
    // medal.
    m_betRank = index + 1;
    m_rewards.show(champion().getChampionAwardItemData(HandlerChampion::REWARD_BET_RANK, m_betRank));
    const WQXUserBetScoreInfo& entry = champion().getUserBetScoreInfoByRank(m_betRank);
    // A rank of 0 in the returned entry means that nobody holds the place.
    const bool held = entry.rank != 0;
    // The casts give the braced list one element type, which the loop needs; m_PicHeadBg is an
    // IWindow already.
    for (IWindow* part : {static_cast<IWindow*>(m_LblLevel), static_cast<IWindow*>(m_LblName),
                          static_cast<IWindow*>(m_PicHead), static_cast<IWindow*>(m_LbBet), m_PicHeadBg})
        part->setVisible(held);
    m_RankNoOne->setVisible(!held);
    if (held) {
        m_LblLevel->setText(trMarkup("CHAMPION_RANK_LEVEL_#0", entry.level));
        m_LblName->setText(StringUtilEx::formatSystemFont(entry.name.str(), true));
        m_PicHead->setHeroInfo(entry.heroId, GameDefine::CARD_SIZE::Small);
        m_LbBet->setText(trMarkup("CHAMPION_RANK_POINTS_#0", entry.score));
    }
    RankMedal::show(m_betRank, *m_PicRankIcon, *m_LblRank, trMarkup("CHAMPION_RANK_BET_LEVEL_#0", m_betRank));
}

bool PanelChampionBetRankAwardItem::postAttachedFromXml() {
    m_LbBet = bind<RichLabel>("m_LbBet");
    m_BtnGetAward = bindButton("m_BtnGetAward", &PanelChampionBetRankAwardItem::onBtnGetAwardClicked);
    m_SpriteEffect = bind<Sprite>("m_SpriteEffect");
    m_rewards.bind(bind<ButtonReward>("m_BtnReward"));
    // The effect stays hidden and still until setupUi finds a step that can be claimed.
    m_SpriteEffect->setVisible(false);
    m_SpriteEffect->stop();
    return true;
}

void PanelChampionBetRankAwardItem::setupUi(int32_t index) {
    m_rowIndex = index;
    const WQXReward entry = champion().getChampionAwardItemData(HandlerChampion::REWARD_SCORE, index + 1);
    m_rewards.show(entry);
    m_LbBet->setText(trMarkup("CHAMPION_RANK_POINTS_#0", entry.rankTo));
    // The claim state is asked by the index from 0, though the reward above is looked up from 1.
    const bool can = champion().isCanGetSignalAwardState(static_cast<uint32_t>(index));
    m_BtnGetAward->setText(tr(can ? "CHAMPION_RANK_RECEIVE" : "CHAMPION_RANK_HAVE_RECEIVE"));
    // For a step, rankTo holds the points needed. With 100 needed and 120 scored the button is
    // enabled if the reward is still open; with 80 scored it reads as receivable but stays
    // disabled.
    const bool reached = champion().getMyBetScore() >= entry.rankTo;
    const bool claimable = reached && can;
    m_BtnGetAward->setEnabled(claimable);
    m_SpriteEffect->setVisible(claimable);
    if (claimable)
        m_SpriteEffect->start(Sprite::kLoopsOfFile);
    else
        m_SpriteEffect->stop();
}

void PanelChampionBetRankAwardItem::onBtnGetAwardClicked() {
    // The server counts the steps from 0, as the rows do.
    champion().requestGetSignalRewardReq(m_rowIndex);
}

} // namespace qf
