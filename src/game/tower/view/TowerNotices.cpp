/*
 * Turns the rewards of a fight result or an extra award into notices and reveal boxes, one kind of
 * reward after another. Both entry functions give up when the reward box is gone, then create the
 * object that holds the doubling flags for the length of the call, and then pass the fields
 * through a Notices object that carries the title. Notices leaves out amounts that are not
 * positive, and sends pieces of cards and heroes, and whole ones with enough stars, to the card
 * box instead. Callers can therefore pass most fields on without checking them.
 */
#include "game/tower/view/TowerNotices.h"

#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/UniversalPieceRewards.h"
#include "game/hero/model/HeroConfig.h"
#include "protocol/messages/Tower.h"

namespace qf {
namespace {

/// Tells of each reward under one title, which may be empty for the usual one.
class Notices {
public:
    explicit Notices(std::string title = {}) : m_title(std::move(title)) {}

    // The titled tips of single rewards all go out through here. keepDoubles travels beside the
    // tip as an option, not inside it.
    void item(TipType type, int32_t id, int32_t count, bool keepDoubles = false) const {
        announce(RewardTip{.type = type, .id = id, .count = count, .title = m_title}, {.keepDoubles = keepDoubles});
    }
    // Such a reward has no id of its own, so the amount fills both places: 50 energy goes out as
    // id 50, count 50. Zero or less stays silent.
    void amount(TipType type, int32_t amount, bool keepDoubles = false) const {
        if (amount > 0)
            item(type, amount, amount, keepDoubles);
    }
    // Static because this kind of tip is sent without a title, so it needs nothing from the
    // object.
    static void plainAmount(TipType type, int32_t amount) {
        if (amount > 0)
            announce(AmountTip{.type = type, .amount = amount});
    }
    // Counts go on as they come: unlike in amount, a zero is not filtered out here.
    void each(TipType type, const std::vector<KEY_VAL>& items) const {
        for (const auto& [id, count] : items)
            item(type, id, count);
    }
    void universalPieces(const std::vector<KEY_VAL>& pieces) const {
        for (const auto& [id, count] : pieces) {
            // The table gives the kind of tip for a piece's id. An id without a row is still told,
            // as UniversalCardPiece4.
            const auto* piece = findRow(kUniversalPieceRewards, &UniversalPieceReward::id, id);
            item(piece ? piece->tip : TipType::UniversalCardPiece4, id, count);
        }
    }

    /// A rare card or hero is revealed in a box of its own, once for each copy; a common one is a notice.
    void cardsAndHeroes(const std::vector<KEY_VAL>& cards, const std::vector<KEY_VAL>& cardPieces,
                        const std::vector<KEY_VAL>& heroPieces, const std::vector<KEY_VAL>& heroes) const {
        const DefineConfig& defines = *DefineConfig::getInstance();
        for (const auto& [id, count] : cards) {
            const auto* type = CardConfig::getInstance()->getCardTypeOfDef(id);
            // The limit itself counts as rare: with a limit of 4, a card of 4 stars is revealed
            // and one of 3 gets a notice. An id that has no type in the config falls through to
            // the notice too.
            if (type && type->m_iStar >= defines.DisplayRewardCardStar)
                reveal(&MsgBoxCardReward::setupCard, id, count);
            else
                item(TipType::Card, id, count);
        }
        // Pieces get a box whatever the stars of their card or hero.
        for (const auto& [id, count] : cardPieces)
            revealPieces(&MsgBoxCardReward::setupCardPiece, id, count);
        for (const auto& [id, count] : heroPieces)
            revealPieces(&MsgBoxCardReward::setupHeroPiece, id, count);
        for (const auto& [id, count] : heroes) {
            const auto* type = HeroConfig::getInstance()->getHeroTypeOfDef(id);
            if (type && type->Star >= defines.DisplayRewardHeroStar)
                reveal(&MsgBoxCardReward::setupHero, id, count);
            else
                item(TipType::Hero, id, count);
        }
    }

private:
    /// The next copy's box is queued in its place when the player closes the one before.
    void reveal(void (MsgBoxCardReward::*setUp)(int), int32_t id, int32_t count) const {
        MsgBoxCardReward* box = MsgBoxCardReward::getInstance();
        // The count is the number of boxes to show, so with none there is nothing to set up.
        if (count <= 0 || !box)
            return;
        (box->*setUp)(id);
        // The setup took only the id; the number of copies goes in here, so 3 copies of one card
        // mean three showings.
        box->showModal(MODAL_DIM_BACKGROUND, m_title, count);
    }
    // Here the count is part of the content: 20 pieces are one box set up with 20, not twenty
    // boxes.
    void revealPieces(void (MsgBoxCardReward::*setUp)(int, int), int32_t id, int32_t count) const {
        MsgBoxCardReward* box = MsgBoxCardReward::getInstance();
        if (!box)
            return;
        (box->*setUp)(id, count);
        box->showModal(MODAL_DIM_BACKGROUND, m_title);
    }

    std::string m_title;
};

} // namespace

void announceTowerFightResult(const MsgTowerFightResult& result) {
    // An answer that arrives as the game ends finds the boxes gone, and there is no one left to tell.
    MsgBoxReward* box = MsgBoxReward::getInstance();
    if (!box)
        return;
    // A named object, so it lives until the function returns and spans all the announcements
    // below. As an unnamed temporary it would be gone before the first of them.
    const DoubledNotices doubles(
        {.gold = result.goldDoubled, .honor = result.horousDoubled, .cash = result.cashDoubled});
    const Notices notices;
    notices.amount(TipType::Cash, result.cash, result.cashDoubled);
    notices.amount(TipType::Honor, result.horous, result.horousDoubled);
    notices.amount(TipType::CrusadeScore, result.crusadeScore);
    Notices::plainAmount(TipType::GuildScore, result.reward17Amount);
    Notices::plainAmount(TipType::GemChip, result.reward19Amount);
    notices.each(TipType::Gem, result.gems);
    notices.each(TipType::GemPiece, result.gems2);
    notices.each(TipType::DungeonMaterial, result.materials);
    notices.cardsAndHeroes(result.cards, result.cardPieces, result.heroPieces, result.heroes);
    notices.amount(TipType::Energy, result.energy);
    notices.amount(TipType::Scroll, result.scrolls);
    // The box must know of the doubling before the notice goes out. Without ore, its flag is left
    // as it was.
    if (result.oreScore > 0) {
        box->setOreScroeDouble(result.oreScoreDoubled);
        notices.amount(TipType::Ore, result.oreScore);
    }
    notices.universalPieces(result.universalPieces);
}

void announceTowerGraceAward(const ExtraAwards& awards) {
    constexpr int32_t kAdjustsExperience = 1;
    MsgBoxReward* box = MsgBoxReward::getInstance();
    if (!box)
        return;
    const DoubledNotices doubles(
        {.gold = awards.coinsDoubled != 0, .honor = awards.honorDoubled != 0, .cash = awards.cashDoubled != 0});
    const std::string title = tr("TOWER_REWARD_C_GRACE_TITLE");
    const Notices notices(title);
    // One tip tells of both, so either of them alone is enough to send it.
    if (awards.coins > 0 || awards.exp > 0) {
        // Doubled coins turn the option on by themselves; otherwise the award's own flag decides.
        // With coinsDoubled 0 and keepDoubled 1 the result is true, with both 0 it is false.
        const bool keepDoubles = awards.coinsDoubled != 0 ? true : awards.keepDoubled != 0;
        // The percentage goes into the tip only when the adjustment is to experience; for another
        // type the tip carries 0.
        announce(CoinsAndExpTip{.coins = awards.coins,
                                .experience = awards.exp,
                                .extraValue = awards.adjustType == kAdjustsExperience ? awards.adjustPercent : 0,
                                .bonusPercent = awards.expBonus,
                                .title = title},
                 {.keepDoubles = keepDoubles});
    }
    notices.amount(TipType::Cash, awards.cash, awards.cashDoubled != 0);
    notices.amount(TipType::Honor, awards.honor, awards.honorDoubled != 0);
    notices.amount(TipType::CrusadeScore, awards.crusadeScore);
    notices.amount(TipType::GuildScore, awards.reward17);
    if (awards.oreScore > 0)
        box->setOreScroeDouble(awards.oreDoubled != 0);
    notices.amount(TipType::Ore, awards.oreScore);
    notices.amount(TipType::DragonCoin, awards.dragonCoins);
    notices.each(TipType::DungeonMaterial, awards.materials);
    notices.each(TipType::Materia, awards.materias);
    // The id also tells whether there is any equipment, and there is at most one, so the count is
    // fixed.
    if (awards.equipId > 0)
        notices.item(TipType::Equipment, awards.equipId, 1);
    notices.cardsAndHeroes(awards.cards, awards.cardPieces, awards.heroPieces, awards.heroes);
    notices.each(TipType::Gem, awards.gemsA);
    notices.each(TipType::GemPiece, awards.gemsB);
    notices.each(TipType::GiftItem, awards.giftItems);
    notices.universalPieces(awards.universalPieces);
    notices.amount(TipType::Energy, awards.energy);
    notices.amount(TipType::Scroll, awards.coupons);
    notices.amount(TipType::PeachHouseCoin, awards.reward28);
    notices.amount(TipType::GemChip, awards.reward19);
    notices.amount(TipType::MagicBookScore, awards.reward24);
    // The last three kinds go out under the usual title, which takes a second object with an empty
    // one.
    const Notices untitled;
    untitled.amount(TipType::GambleScore, awards.turntablePoints);
    untitled.each(TipType::Artifact, awards.artifacts);
    untitled.each(TipType::ArtifactPiece, awards.artifactPieces);
}

} // namespace qf
