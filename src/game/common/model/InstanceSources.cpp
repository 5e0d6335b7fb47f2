#include "game/common/model/InstanceSources.h"

namespace qf {
namespace {

std::map<GameDefine::INSTANCE_SRC, InstanceProvider*>& providers() {
    static std::map<GameDefine::INSTANCE_SRC, InstanceProvider*> instance;
    return instance;
}

} // namespace

void InstanceSources::supply(GameDefine::INSTANCE_SRC source, InstanceProvider& provider) {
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

} // namespace qf
