/*
 * Carries a stronghold and a call for reinforcements through rich text: `markup` writes both ids
 * into a link, `clicked` reads them back from the event, and `open` shows the detail box for them.
 */
#include "game/legionwar/view/HoldLink.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "game/common/view/LinkElement.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldDetail.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

/// The link's leading number; 0 for one that begins with none.
int32_t numberOr0(std::string_view text) {
    return StringUtil::str2int(text);
}

} // namespace

std::string HoldLink::markup(int32_t holdId, int32_t gatherId, std::string_view name) {
    // Arguments fill the placeholders by position: stronghold 12 with call 7 gives `id` 12 and
    // `extra` 7, the two attributes that `clicked` reads, so both must change together.
    return formatMarkup("<link id='#0' type='#1' extra='#2'>#3</link>", holdId,
                        static_cast<int32_t>(LinkElement::E_TYPE::Stronghold), gatherId, name);
}

std::optional<HoldLink> HoldLink::clicked(const RichLabelEvent& event) {
    const std::shared_ptr<LinkElement> link = event.getElement<LinkElement>();
    // An event without a link element gives an empty result, so callers must test it before
    // `open`.
    if (!link)
        return std::nullopt;
    return HoldLink{.holdId = numberOr0(link->getTarget().id), .gatherId = numberOr0(link->getTarget().extra)};
}

void HoldLink::open() const {
    MsgBoxLegionNewWarHoldDetail::open(holdId, gatherId);
}

void openTroopDeck(int32_t troopId, int64_t key, bool monster) {
    MsgBoxPlayerInfo::getInstance()->setupId(troopId, MsgBoxPlayerInfo::VIEW_GUILD_WAR)->showModal();
    LegionNewWar::getNewWar()->requestNewWarPlayerInfo(troopId, key, monster);
}

} // namespace qf
