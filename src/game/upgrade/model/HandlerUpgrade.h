#pragma once

#include "base/events/Callback.h"
#include "base/events/Hook.h"
#include "game/upgrade/model/GrowthRules.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Common.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qf {

struct MsgCardLevelupResult;
struct MsgSellCardResult;
struct MsgCardSkillUpRes;

struct HandlerUpgradeEvent : Event<HandlerUpgradeEvent> {
    QF_EVENT(CARD_LEVEL_UP);
    /// With the result: a refused card sale also changes what the sell screen shows, and the player has been told
    /// why. Artifacts sold from the sell screen raise it too, once they are out of the bag; a refusal of theirs does
    /// not.
    QF_EVENT(CARD_SELL_UPDATE);
    QF_EVENT(SKILL_UPGRADE);

    PlainResult result = PlainResult::Ok;
};

/// Card growth: the results of levelling, selling and upgrading skills, and every experience, gold and value rule
/// that the growth and sell screens preview. Its requests go out through the player model. All ids are of the
/// player's own cards and heroes; one that cannot be looked up counts for nothing.
class HandlerUpgrade final : public IMsgHandler {
public:
    QF_RTTI(HandlerUpgrade, IMsgHandler);

    static constexpr char kLevelExpFile[] = "configs/CardLevelUpExp.xml";

    struct Hooks {
        /// Asks before cards that a card collection keeps are consumed or sold, and calls `onGoOn` if the player
        /// agrees. False, asking nothing, when none of them is kept.
        Hook<bool(const std::vector<int64_t>& cardIds, const Callback<>& onGoOn)> askAboutCollectionCards{
            "HandlerUpgrade.hooks.askAboutCollectionCards"};
    };
    /// HandlerActivity answers it.
    static Hooks hooks;

    static HandlerUpgrade* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    /// The experience of each level. Without it no card could be valued.
    bool readUpgradeConfig();
    const LevelExpTable& levelExpTable() const { return m_levelExp; }

    int GetCardGainExp(int level, int star) const { return GrowthRules::gainExp(m_levelExp, level, star); }
    /// What a card of that type needs to pass the level; 0 at the top.
    static int GetLevelUpExp(int level, int star, int typeId);
    static CardExp GetCardExp(int star, int cost, int level, int exp);

    /// What the card gives when it is consumed to level another.
    static int getTotalExp(int cardInsId);
    /// What consuming the card costs one of `star` stars.
    static int getConsumeGold(int star, int cardInsId);
    static int CalSellValue(int cardInsId);
    static SkillExpGain getSkillUpgradeExp(int skillId, int materialInsId);

    /// The level and experience that the card reaches with that much more; nothing for a card that cannot be
    /// looked up.
    static std::optional<LevelReach> previewLevel(int cardInsId, int addedExp);
    /// The skill, of the same type, that so much experience takes it to, and what is left towards its next level.
    /// It rises no further than `maxLevel`, nor past a level that needs nothing.
    struct SkillReach {
        int skillId = 0;
        int exp = 0;
    };
    static SkillReach reachSkill(int skillId, int exp, int maxLevel);

    /// Whether the list holds a card or hero that deserves a question before it is sold or consumed.
    static bool needPromptOnSellCard(const std::vector<int64_t>& cardInsIds);
    static bool needPromptOnSellCard(const std::vector<int>& cardInsIds);
    static bool needPromptOnSellHero(const std::vector<int>& heroInsIds);

    /// The server list may hide the upgrading of skills.
    static bool isSkillUpgradeShown();

private:
    HandlerUpgrade() { reset(); }

    void onMsgCardLevelupResult(const MsgCardLevelupResult& answer);
    void onMsgSellCardResult(const MsgSellCardResult& answer);
    void onMsgCardSkillUpResult(const MsgCardSkillUpRes& answer);

    LevelExpTable m_levelExp;
};

} // namespace qf
