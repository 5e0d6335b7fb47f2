// One file a module, beside this one, and two lines here.

#include "tests/journeys/gallery/Gallery.h"

namespace qf {

// Gathers the samples of many modules into one gallery. The adders are declared here by hand
// instead of through headers, and addAllSamples passes the same gallery to each of them in turn. A
// declaration must match its definition in name, parameter and namespace, and the definition must
// stand outside the anonymous namespace, or the call will not link. A new module needs both a
// declaration and a call: a call alone does not compile, while a declaration alone builds quietly
// and adds nothing.
void addCardsSamples(Gallery& gallery);
void addBoxesSamples(Gallery& gallery);
void addProfileSamples(Gallery& gallery);
void addGemSamples(Gallery& gallery);
void addHeroSamples(Gallery& gallery);
void addHeroViewSamples(Gallery& gallery);
void addBattleFlowSamples(Gallery& gallery);
void addBattleResultSamples(Gallery& gallery);
void addCardViewSamples(Gallery& gallery);
void addLoadingSamples(Gallery& gallery);
void addLobbySamples(Gallery& gallery);
void addLoginSamples(Gallery& gallery);
void addMapSamples(Gallery& gallery);
void addMazeSamples(Gallery& gallery);
void addCrusadeSamples(Gallery& gallery);
void addSocialSamples(Gallery& gallery);
void addTutorialSamples(Gallery& gallery);
void addDeckSamples(Gallery& gallery);
void addEvolveSamples(Gallery& gallery);
void addDeckEditorsSamples(Gallery& gallery);
void addSellSamples(Gallery& gallery);
void addUpgradeSamples(Gallery& gallery);
void addShopSamples(Gallery& gallery);
void addHeroUpgradeSamples(Gallery& gallery);
void addPieceSamples(Gallery& gallery);
void addStoreSamples(Gallery& gallery);
void addPlunderSamples(Gallery& gallery);
void addPvpSamples(Gallery& gallery);
void addQuestsSamples(Gallery& gallery);
void addGambleSamples(Gallery& gallery);
void addGiftCapsuleSamples(Gallery& gallery);
void addCardPacksSamples(Gallery& gallery);
void addSevenDaysSamples(Gallery& gallery);
void addCardMixSamples(Gallery& gallery);
void addTraderSamples(Gallery& gallery);
void addEquipSamples(Gallery& gallery);
void addEquipMateriaSamples(Gallery& gallery);
void addFundSamples(Gallery& gallery);
void addDungeonSamples(Gallery& gallery);
void addGodsSamples(Gallery& gallery);
void addChampionSamples(Gallery& gallery);
void addMagicBookSamples(Gallery& gallery);
void addDigBombSamples(Gallery& gallery);
void addMineSamples(Gallery& gallery);
void addLegionSamples(Gallery& gallery);
void addLegionCopySamples(Gallery& gallery);
void addLegionWarSamples(Gallery& gallery);
void addLegionShipWarSamples(Gallery& gallery);
void addStrongholdSamples(Gallery& gallery);
void addSkyGateSamples(Gallery& gallery);
void addTowerSamples(Gallery& gallery);
void addWarSamples(Gallery& gallery);
void addSuperPvpSamples(Gallery& gallery);
void addArenaSamples(Gallery& gallery);

// The order of the calls is the order in which samples are added. Openers share singletons and one
// sandbox, so a sample that depends on certain state should set it up itself and not lean on its
// place in this list.
void addAllSamples(Gallery& gallery) {
    addCardsSamples(gallery);
    addBoxesSamples(gallery);
    addProfileSamples(gallery);
    addGemSamples(gallery);
    addHeroSamples(gallery);
    addHeroViewSamples(gallery);
    addBattleFlowSamples(gallery);
    addBattleResultSamples(gallery);
    addCardViewSamples(gallery);
    addLoadingSamples(gallery);
    addLobbySamples(gallery);
    addLoginSamples(gallery);
    addMapSamples(gallery);
    addMazeSamples(gallery);
    addCrusadeSamples(gallery);
    addSocialSamples(gallery);
    addTutorialSamples(gallery);
    addDeckSamples(gallery);
    addEvolveSamples(gallery);
    addDeckEditorsSamples(gallery);
    addSellSamples(gallery);
    addUpgradeSamples(gallery);
    addShopSamples(gallery);
    addHeroUpgradeSamples(gallery);
    addPieceSamples(gallery);
    addStoreSamples(gallery);
    addPlunderSamples(gallery);
    // One of these samples relocks and reopens three functions; its closer marks them as visited,
    // so the pointers do not reach later pictures.
    addPvpSamples(gallery);
    addQuestsSamples(gallery);
    addGambleSamples(gallery);
    addGiftCapsuleSamples(gallery);
    addCardPacksSamples(gallery);
    // These openers put the event into the period they need each time, so they do not depend on
    // what ran before.
    addSevenDaysSamples(gallery);
    addCardMixSamples(gallery);
    addTraderSamples(gallery);
    addEquipSamples(gallery);
    addEquipMateriaSamples(gallery);
    addFundSamples(gallery);
    addDungeonSamples(gallery);
    addGodsSamples(gallery);
    addChampionSamples(gallery);
    addMagicBookSamples(gallery);
    addLegionSamples(gallery);
    addLegionCopySamples(gallery);
    addLegionWarSamples(gallery);
    addLegionShipWarSamples(gallery);
    addStrongholdSamples(gallery);
    addSkyGateSamples(gallery);
    addTowerSamples(gallery);
    addWarSamples(gallery);
    addSuperPvpSamples(gallery);
    addArenaSamples(gallery);
    // This module and the next are declared ahead of the legion ones but added last; the calls
    // decide the order, not the declarations.
    addDigBombSamples(gallery);
    addMineSamples(gallery);
}

} // namespace qf
