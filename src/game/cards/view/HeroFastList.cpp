/*
 * Fills the buttons of hero lists, either from owned heroes with their lock and selection, or from
 * bare hero types. Both showEntry methods return false for an item that is not a hero button, and
 * read the options that addChildList stored.
 */
#include "game/cards/view/HeroFastList.h"

#include "game/common/model/HandlerCommon.h"
#include "game/common/model/InstanceSources.h"

namespace qf {

std::optional<ToggledItem> toggledHero(const FastListEvent& event) {
    return toggledButton<IButtonHero>(event, [](const IButtonHero& hero) { return hero.getHeroData().m_nInstId; });
}

using GameDefine::CARD_SIZE;

// The options are stored first, since filling the list may already call showEntry, which reads
// them.
void HeroFastList::addChildList(const std::vector<int>& ids, const HeroListOptions& options) {
    m_options = options;
    FastListBase::addChildList(ids);
}

bool HeroFastList::showEntry(int64_t id, IWindow& item) {
    auto* button = dynamic_cast<IButtonHero*>(&item);
    if (!button)
        return false;
    const int heroId = static_cast<int>(id);
    // A mode that keeps a level of its own for the copy puts that in.
    HeroData hero;
    hero.initWithHeroInstId(heroId, HandlerCommon::getInstance()->hooks.getPlayerLevel(), true, m_options.source);
    button->setHeroData(hero, CARD_SIZE::Combat, m_options.flags);

    const bool isLocked = InstanceSources::isLocked(InstanceKind::Hero, heroId, m_options.source);
    const bool isBarred = isLocked && !m_options.enableWhenLocked;
    // Must precede the checks below: a barred hero then shows an empty box as well as a disabled
    // one.
    if (isBarred)
        m_selection.erase(id);
    button->setLock(isLocked);
    button->setToggleEnable(m_options.toggleEnabled && !isBarred);
    button->setCheck(m_selection.contains(id));
    button->setToggleCheck(m_selection.contains(id));
    return true;
}

// Types have no instance, so neither lock nor selection is touched.
bool HeroesInfoList::showEntry(int64_t typeId, IWindow& item) {
    auto* button = dynamic_cast<IButtonHero*>(&item);
    if (!button)
        return false;
    HeroData hero;
    hero.initWithHeroType(static_cast<int>(typeId), 1);
    button->setHeroData(hero, CARD_SIZE::Combat, m_options.flags);
    return true;
}

} // namespace qf
