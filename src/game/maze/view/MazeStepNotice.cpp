/*
 * Turns a maze step into what the player sees. A step type listed in the text table becomes a
 * text; the others are matched to a reward, amount or spoils notice, which goes to announce. Cards
 * and pieces take a separate path through their own modal box. Both public functions return false
 * for a type they do not handle, before touching any box, so a caller can try one and then the
 * other.
 */
#include "game/maze/view/MazeStepNotice.h"

#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/common/model/Prompts.h"
#include "game/maze/model/HandlerMaze.h"

#include <optional>

namespace qf {

namespace {

using enum E_MAZE_EVENT;

constexpr ResultText<E_MAZE_EVENT> kTexts[] = {
    {Forward, "moving forward #0 step"},
    {Backward, "moving backward #0 step"},
    {FightLost, "zhan dou shi bai hui tui"},
    {Energy, "add energy #0"},
    {Actions, "add execution #0"},
    {RemoteDice, "add remote dice #0"},
    {Tickets, "add ticket #0"},
    {Cash, "add cash #0"},
    {Honor, "rong yu #0"},
    {NoActions, "mi gong xing dong ci shu yi yong wan"},
};

/// All the gold and experience of a batch make one notice.
CoinsAndExpTip takeSpoils(const MOVMENT_INFO_tag& first) {
    HandlerMaze::Steps steps = HandlerMaze::getInstance()->getMazeEventGoldExp();
    // The step in hand joins the handler's list here, so that list must not hold it already or its
    // gain would count twice.
    steps.push_back(first);
    CoinsAndExpTip spoils;
    for (const MOVMENT_INFO_tag& step : steps) {
        // Whatever is not gold counts as experience, and the last experience step sets the
        // percentage: 30 with extra 10, then 20 with extra 0, add 50 experience and leave a bonus
        // of 0.
        if (step.type == Gold) {
            spoils.coins += step.param;
        } else {
            spoils.experience += step.param;
            spoils.bonusPercent = step.extra;
        }
    }
    return spoils;
}

std::optional<RewardNotice> noticeOf(const MOVMENT_INFO_tag& step) {
    if (const std::string_view key = findResultKey(kTexts, step.type, {}); !key.empty())
        return TextTip{.text = trMarkup(key, step.param)};
    const auto item = [&](TipType type, int32_t count) {
        return RewardTip{.type = type, .id = step.param, .count = count};
    };
    switch (step.type) {
    case Gold:
    case Experience: return takeSpoils(step);
    case Item: return item(TipType::Card, 1);
    case GemChip: return item(TipType::GemChip, step.param);
    case MazeScore: return AmountTip{TipType::MazeScore, step.param};
    case MazeKey: return AmountTip{TipType::MazeKey, step.param};
    case DragonCoin: return item(TipType::DragonCoin, step.param);
    case Materia: return item(TipType::Materia, 1);
    // A gift brings its count in extra, while param is its id.
    case GiftItem: return item(TipType::GiftItem, step.extra);
    case Artifact: return item(TipType::Artifact, 1);
    case ArtifactPiece: return item(TipType::ArtifactPiece, 1);
    default: return std::nullopt;
    }
}

} // namespace

bool announceMazeStep(const MOVMENT_INFO_tag& step) {
    const std::optional<RewardNotice> shown = noticeOf(step);
    if (!shown)
        return false;
    const bool isDoubled = step.doubled && (step.type == Gold || step.type == Experience || step.type == Honor);
    // Written before each announcement, so doubling from an earlier step does not carry over to
    // this one.
    MsgBoxReward::getInstance()->doubled = {.gold = isDoubled, .honor = isDoubled};
    announce(*shown);
    return true;
}

bool revealMazeCard(const MOVMENT_INFO_tag& step) {
    MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
    switch (step.type) {
    case Card: box.setupCard(step.param); break;
    case CardPiece: box.setupCardPiece(step.param, 1); break;
    case HeroPiece: box.setupHeroPiece(step.param, 1); break;
    default: return false;
    }
    box.showModal(MODAL_DIM_BACKGROUND, {});
    return true;
}

} // namespace qf
