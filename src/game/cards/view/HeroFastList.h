#pragma once

#include "game/cards/view/IButtonHero.h"
#include "game/common/view/FastListBase.h"
#include "game/common/view/ToggledItem.h"

namespace qf {

struct HeroListOptions {
    /// Whether a locked hero may be selected. If not, it leaves the selection when it is shown.
    bool enableWhenLocked = true;
    GameDefine::INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE;
    uint32_t flags = HeroDisplay::Usual;
    /// Whether any hero may.
    bool toggleEnabled = true;
};

/// The hero button whose box changed in a list's event, if it is one.
std::optional<ToggledItem> toggledHero(const FastListEvent& event);

/// Owned heroes, by instance id. The layout's sample item is a hero button.
class HeroFastList : public FastListBase {
public:
    QF_RTTI(HeroFastList, FastListBase);

    void addChildList(const std::vector<int>& ids, const HeroListOptions& options = {});

protected:
    bool showEntry(int64_t id, IWindow& item) override;

    HeroListOptions m_options;
};

/// Types of heroes, at their first level.
class HeroesInfoList final : public HeroFastList {
public:
    QF_RTTI(HeroesInfoList, HeroFastList);

protected:
    bool showEntry(int64_t typeId, IWindow& item) override;
};

class HeroListSupportGray final : public WithDisabledEntries<HeroFastList> {
public:
    QF_RTTI(HeroListSupportGray, HeroFastList);
};

} // namespace qf
