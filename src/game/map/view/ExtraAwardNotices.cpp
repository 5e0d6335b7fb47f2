/*
 * Walks through the won awards in a fixed order and announces each kind that is present. Small
 * helpers turn an amount, a reward kind or a list of id and count pairs into a RewardTip, so most
 * of the main function is a table of calls whose order is the order of the notices. Rare cards and
 * heroes, and all their pieces, go to the modal MsgBoxCardReward instead. The doubling flags are
 * set up before the first notice, because the notices that follow depend on them.
 */
#include "game/map/view/ExtraAwardNotices.h"

#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/UniversalPieceRewards.h"
#include "game/hero/model/HeroConfig.h"
#include "protocol/records/ExtraAwards.h"

namespace qf {
namespace {

TipType tipOfUniversalPiece(int32_t id) {
    const auto* piece = findRow(kUniversalPieceRewards, &UniversalPieceReward::id, id);
    // A piece id without a row in the table still gets a notice, under the tip of
    // UniversalCardPiece4.
    return piece ? piece->tip : TipType::UniversalCardPiece4;
}

void announceItem(TipType type, int32_t id, int32_t count, bool keepDoubles = false) {
    announce(RewardTip{.type = type, .id = id, .count = count}, {.keepDoubles = keepDoubles});
}

void announceAmount(TipType type, int32_t amount, bool keepDoubles = false) {
    // Zero means the award was not won, so callers can pass each field unchecked. The amount fills
    // both the id and the count of the tip, as such awards have no id of their own.
    if (amount > 0)
        announceItem(type, amount, amount, keepDoubles);
}

void announceKind(ERewardItemType kind, int32_t amount) {
    // Here the id carries the reward kind, which tells apart awards that share the AnyKind tip.
    if (amount > 0)
        announceItem(TipType::AnyKind, static_cast<int32_t>(kind), amount);
}

void announceEach(TipType type, const std::vector<KEY_VAL>& items) {
    // Unlike the amounts, the counts are not checked: an entry in the list is announced even if
    // its count is 0.
    for (const auto& [id, count] : items)
        announceItem(type, id, count);
}

void announceCardsAndHeroes(const ExtraAwards& awards) {
    const DefineConfig& defines = *DefineConfig::getInstance();
    // One box for each copy, the next one queued in its place when the player closes the one before. The box is
    // made only when there is something to reveal.
    const auto reveal = [](int32_t times, auto setUp, auto... reward) {
        if (times < 1)
            return;
        MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
        (box.*setUp)(reward...);
        box.showModal(MODAL_DIM_BACKGROUND, {}, times);
    };
    for (const auto& [id, count] : awards.cards) {
        const auto* type = CardConfig::getInstance()->getCardTypeOfDef(id);
        // A definition without a known type cannot be compared by stars and falls back to the
        // plain notice. Three copies of a rare card are revealed three times, while three of a
        // common one share a single notice with count 3.
        if (type && type->m_iStar >= defines.DisplayRewardCardStar)
            reveal(count, &MsgBoxCardReward::setupCard, id);
        else
            announceItem(TipType::Card, id, count);
    }
    // Pieces get one box for each entry, with the count shown inside it, so 20 pieces do not make
    // 20 boxes.
    for (const auto& [id, count] : awards.cardPieces)
        reveal(1, &MsgBoxCardReward::setupCardPiece, id, count);
    for (const auto& [id, count] : awards.heroPieces)
        reveal(1, &MsgBoxCardReward::setupHeroPiece, id, count);
    for (const auto& [id, count] : awards.heroes) {
        const auto* type = HeroConfig::getInstance()->getHeroTypeOfDef(id);
        if (type && type->Star >= defines.DisplayRewardHeroStar)
            reveal(count, &MsgBoxCardReward::setupHero, id);
        else
            announceItem(TipType::Hero, id, count);
    }
}

} // namespace

void announceExtraAwards(const ExtraAwards& awards) {
    MsgBoxReward& box = *MsgBoxReward::getInstance();
    // Kept in a named local so that it lives until the function returns, after the last notice; an
    // unnamed temporary would be destroyed at the end of this statement.
    const DoubledNotices doubles(
        {.gold = awards.coinsDoubled != 0, .honor = awards.honorDoubled != 0, .cash = awards.cashDoubled != 0});
    // Coins and experience share one notice, which appears if either was won, so the other may be
    // 0 in it.
    if (awards.coins > 0 || awards.exp > 0) {
        constexpr int32_t kAdjustsDrops = 1;
        announce(CoinsAndExpTip{.coins = awards.coins,
                                .experience = awards.exp,
                                .extraValue = awards.adjustType == kAdjustsDrops ? awards.adjustPercent : 0,
                                .bonusPercent = awards.expBonus},
                 {.keepDoubles = awards.coinsDoubled || awards.keepDoubled});
    }
    announceAmount(TipType::Cash, awards.cash, awards.cashDoubled);
    announceAmount(TipType::Honor, awards.honor, awards.honorDoubled);
    announceAmount(TipType::CrusadeScore, awards.crusadeScore);
    if (awards.reward17 > 0)
        announce(AmountTip{.type = TipType::GuildScore, .amount = awards.reward17});
    // Set before the Ore notice, and left as it was when no ore was won.
    if (awards.oreScore > 0)
        box.setOreScroeDouble(awards.oreDoubled);
    announceAmount(TipType::Ore, awards.oreScore);
    announceAmount(TipType::DragonCoin, awards.dragonCoins);
    announceEach(TipType::DungeonMaterial, awards.materials);
    announceEach(TipType::Materia, awards.materias);
    // The record holds a single equipment id instead of a list, so the count is fixed at 1 and an
    // id of 0 means none.
    if (awards.equipId > 0)
        announceItem(TipType::Equipment, awards.equipId, 1);
    // Points that were won go unannounced while the trader is not enabled.
    if (HandlerActivity::getInstance()->isTraderEnable())
        announceAmount(TipType::FavorScore, awards.traderPoints);
    announceCardsAndHeroes(awards);
    announceEach(TipType::Gem, awards.gemsA);
    announceEach(TipType::GemPiece, awards.gemsB);
    announceEach(TipType::GiftItem, awards.giftItems);
    // Not done by announceEach, because the tip type differs from piece to piece and depends on
    // the id.
    for (const auto& [id, count] : awards.universalPieces)
        announceItem(tipOfUniversalPiece(id), id, count);
    announceAmount(TipType::Energy, awards.energy);
    announceAmount(TipType::Scroll, awards.coupons);
    announceAmount(TipType::PeachHouseCoin, awards.reward28);
    announceAmount(TipType::GemChip, awards.reward19);
    announceAmount(TipType::MagicBookScore, awards.reward24);
    announceAmount(TipType::GambleScore, awards.turntablePoints);
    announceEach(TipType::Artifact, awards.artifacts);
    announceEach(TipType::ArtifactPiece, awards.artifactPieces);
    announceKind(ERewardItemType::ArtifactScore, awards.reward40);
    announceKind(ERewardItemType::PvpTicket, awards.reward41);
}

} // namespace qf
