#pragma once

#include "protocol/records/PlayerProperty.h"

#include <string>
#include <vector>

namespace qf {

struct CARDGROUP_INFO;

/// The requests that change nothing until they are answered: a part of HandlerRole.
class RoleRequests {
public:
    // A long list of ids goes in several messages, and an empty one in none.
    static void requestCardUpgrade(int cardId, const std::vector<int>& materialIds);
    static void requestCardSkillUpgrade(int cardId, int skillSlot, const std::vector<int>& materialIds);
    static void requestCardSell(const std::vector<int>& cardIds);
    static void requestCardSkillSell(const std::vector<int>& skillCardIds);
    static void requestHeroSell(const std::vector<int>& heroIds);

    static void requestHeroSkillUpgrade(int heroId, int skillSlot);
    /// Paid in cash, or else in honour. HERO_EVOLUT_CONFIRM brings the offer.
    static void requestHeroUpgradeTalent(int heroId, int talentSlot, bool paysCash);
    static void requestHeroAwaken(int heroId);

    static void requestGroupInfo(int groupId);
    static void requestSwitchCardGroup(int groupId);
    static void requestEditCardGroup(const CARDGROUP_INFO& deck);

    static void requestSetGender(GENDER gender);
};

} // namespace qf
