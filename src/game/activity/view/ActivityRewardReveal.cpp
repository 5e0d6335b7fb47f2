/*
 * Routes a reward to the shared card reward box by its kind: the matching setup call fills the box
 * first, then the box is shown with the reward's text; only pieces pass a count.
 */
#include "game/activity/view/ActivityRewardReveal.h"

#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/MsgBoxCardReward.h"

namespace qf {

void revealActivityReward(const RewardReveal& reward) {
    MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
    switch (reward.kind) {
    case RewardReveal::Kind::Card: box.setupCard(reward.id); break;
    case RewardReveal::Kind::Hero: box.setupHero(reward.id); break;
    case RewardReveal::Kind::CardPiece: box.setupCardPiece(reward.id, reward.count); break;
    case RewardReveal::Kind::HeroPiece: box.setupHeroPiece(reward.id, reward.count); break;
    }
    box.showModal(MODAL_DIM_BACKGROUND, reward.text);
}

} // namespace qf
