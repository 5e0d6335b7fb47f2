/*
 * Maps each instance source to the provider that holds its cards and heroes, and answers lock
 * queries through that map.
 */
#include "game/common/model/InstanceSources.h"

#include "game/common/model/InstanceRecords.h"

namespace qf {
namespace {

std::map<GameDefine::INSTANCE_SRC, InstanceProvider*>& providers() {
    // Built on first use, so it is ready however early a caller comes.
    static std::map<GameDefine::INSTANCE_SRC, InstanceProvider*> instance;
    return instance;
}

} // namespace

void InstanceSources::supply(GameDefine::INSTANCE_SRC source, InstanceProvider& provider) {
    // Replaces an earlier provider of the same source. Only the address is kept, so the provider
    // must be withdrawn before it is destroyed.
    providers()[source] = &provider;
}

void InstanceSources::withdraw(GameDefine::INSTANCE_SRC source) {
    providers().erase(source);
}

InstanceProvider& InstanceSources::of(GameDefine::INSTANCE_SRC source) {
    static InstanceProvider nobody;
    const auto found = providers().find(source);
    return found == providers().end() ? nobody : *found->second;
}

bool InstanceSources::isLocked(InstanceKind kind, int insId, GameDefine::INSTANCE_SRC source) {
    const InstanceProvider& provider = of(source);
    if (kind == InstanceKind::Card) {
        const SC_CARDINFO* card = provider.findCard(insId);
        // Flags of 21 mean locked, 12 do not.
        return card && isLockedByFlags(card->flags);
    }
    const SC_HEROINFO_EX* hero = provider.findHero(insId);
    return hero && isLockedByFlags(hero->flags);
}

} // namespace qf
