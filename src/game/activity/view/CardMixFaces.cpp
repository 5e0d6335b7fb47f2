/*
 * Builds card or hero data from a kind and a type number and hands it to a button. Both forms of
 * showType share the two builders, so a type has the same level on a reward button as on a card or
 * hero button.
 */
#include "game/activity/view/CardMixFaces.h"

#include "game/activity/model/CardMixRules.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/IButtonHero.h"
#include "game/role/model/HandlerRole.h"

namespace qf::CardMixFaces {
namespace {

using CardMixRules::isKind;

constexpr int kTypeLevel = 0;

CardData cardOfType(int32_t typeId) {
    CardData card;
    card.initWithCardType(typeId, kTypeLevel, true);
    return card;
}

HeroData heroOfType(int32_t typeId) {
    // A hero is shown at the player's level; a type without a definition of that level shows none.
    HeroData hero;
    hero.initWithHeroType(typeId, HandlerRole::getInstance()->getLevel(), true);
    return hero;
}

} // namespace

std::optional<std::string> showType(ButtonReward& button, int32_t kind, int32_t typeId) {
    // Only the face is wanted, so the count and the notification are switched off.
    const RewardData face{.count = 0, .notify = false, .showCount = false};
    if (isKind(kind, ERewardItemType::Card)) {
        const CardData card = cardOfType(typeId);
        button.setData(card, face);
        return card.m_sDisplayName;
    }
    if (isKind(kind, ERewardItemType::Hero)) {
        const HeroData hero = heroOfType(typeId);
        button.setData(hero, face);
        return hero.m_sName;
    }
    // Reached without touching the button; the empty optional lets a caller tell an unsupported
    // kind from a name that is merely empty.
    return std::nullopt;
}

void showType(IButtonCard& card, IButtonHero& hero, int32_t kind, int32_t typeId) {
    if (isKind(kind, ERewardItemType::Card))
        card.setCardData(cardOfType(typeId), GameDefine::CARD_SIZE::Combat, CardDisplay::Usual);
    else if (isKind(kind, ERewardItemType::Hero))
        hero.setHeroData(heroOfType(typeId), GameDefine::CARD_SIZE::Combat, HeroDisplay::Usual);
}

} // namespace qf::CardMixFaces
