#pragma once

#include "base/events/Callback.h"
#include "game/cards/model/CardData.h"
#include "game/deck/model/DeckRules.h"

#include <array>

namespace qf {

class ButtonCardHead;
class IWindow;
class Picture;
class RichLabel;

/// The places of a deck under edit, a card or artifact each, and locked from the player's slot count on. A tap on a
/// card opens it: the owner says how.
class DeckHeads {
public:
    /// `grid` holds "m_PanelHead#0", each with m_BtnHead, m_PicLock, m_PicBorder and m_LblLevel.
    void bind(IWindow& grid, const Callback<const CardData&>& onTap);
    /// Shows each entry that is no empty place and can be looked up in `source`.
    void show(const DeckRules::Ids& list, GameDefine::INSTANCE_SRC source, GameDefine::DECK_USAGE part, uint32_t flags);

private:
    struct Head {
        IWindow* panel = nullptr;
        ButtonCardHead* m_BtnHead = nullptr;
        Picture* m_PicLock = nullptr;
        Picture* m_PicBorder = nullptr;
        RichLabel* m_LblLevel = nullptr;
    };

    std::array<Head, DeckRules::kMaxSlots> m_heads{};
};

} // namespace qf
