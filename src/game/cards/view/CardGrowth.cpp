#include "game/cards/view/CardGrowth.h"

#include "game/cards/model/CardData.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/HandlerGem.h"

namespace qf::CardGrowth {
namespace {

bool canEvolve(const CardData& card) {
    return hooks().canEvolve(card);
}

/// Fills the text with the fewest and the most stars that may evolve.
std::string withEvolvingStars(std::string_view key) {
    const auto [fewest, most] = hooks().getEvolvingStars();
    return tr(key, fewest, most);
}

void openEvolution(const CardData& card, std::string_view setup) {
    ScreenMgr::getInstance()->pushScreen(
        ScreenId::CardEvolve, true,
        DynamicAttribute().setString("setup", setup).setInt("cardId", static_cast<int>(card.m_llInsId)));
}

void openLevelling(const CardData& card) {
    if (card.isArtifact()) {
        ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::ArtifactUpgrade, std::to_string(card.m_llInsId));
        return;
    }
    hooks().openLevelling(card.m_llInsId, card.m_eDeckUsage);
}

} // namespace

Hooks& hooks() {
    static Hooks all;
    return all;
}

std::string explainLimit(const CardData& card) {
    if (card.canUpgrade())
        return {};
    if (card.isArtifact())
        return tr("MSGBOX_ARTIFACT_VIEW_C_LEVEL_UP_LIMIT");
    return card.isEvolved() || canEvolve(card) ? "" : withEvolvingStars("MSGBOX_CARD_VIEW_LEVEL_UP_LIMIT_#0_#1");
}

bool openNextStep(const CardData& card) {
    if (card.canUpgrade()) {
        openLevelling(card);
        return true;
    }
    if (card.isEvolved()) {
        const bool canInherit = hooks().canInherit(card);
        if (canInherit)
            openEvolution(card, "inherit");
        else
            notice("INHERIT_AUTO_FILTER_APPRENTICE");
        return canInherit;
    }
    if (!canEvolve(card))
        return false;
    if (!FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::CardEvolution)) {
        noticeText(withEvolvingStars("EVOLVE_LOCKED_DES#0#1"));
        return false;
    }
    openEvolution(card, "evolve");
    return true;
}

void openSkillUpgrade(const CardData& card) {
    hooks().openSkillUpgrade(card.m_llInsId);
}

void openGems(const CardData& card) {
    HandlerGem::getInstance()->nofitySelectCard(
        {.kind = HandlerGemEvent::SelectCard::Kind::Card, .id = static_cast<int>(card.m_llInsId)});
    ScreenMgr::getInstance()->pushScreen(ScreenId::GemBackpack, true,
                                         DynamicAttribute().setBool(HandlerGemEvent::GEM_BACKPACK_RESET_FLITER, true));
}

} // namespace qf::CardGrowth
