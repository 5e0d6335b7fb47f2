#pragma once

#include "base/events/IEventDispatcher.h"

namespace qf {

class DynamicAttribute;

struct HandlerGemEvent : Event<HandlerGemEvent> {
    QF_EVENT(GEM_UPDATE); ///< `value` is the gem.
    QF_EVENT(GEM_DELETE);
    QF_EVENT(GEM_BACKPACK_LIST_UPDATE); ///< `value` is the gem whose lock changed, or 0 for the whole bag.
    QF_EVENT(GEM_DRAW_INFO_UPDATE_RESULT);
    QF_EVENT(GEM_DRAW_ONE_RESULT);
    QF_EVENT(GEM_DRAW_TEN_RESULT);
    QF_EVENT(GEM_DRAW_RESULT_ERROR); ///< `value` is the server's code.
    QF_EVENT(GEM_LEVEL_UP);          ///< With `flag`.
    QF_EVENT(GEM_EQUIP_GEMS_RESULT);
    QF_EVENT(GEM_UNEQUIP); ///< `value` is the gem.
    QF_EVENT(SELECT_CARD); ///< With `card`.
    QF_EVENT(GEMCHIP_EXCHANGE_LIST);

    // The arguments of the gem screens
    static constexpr char GEM_BACKPACK_RESET_FLITER[] = "GEM_BACKPACK_RESET_FLITER";
    static constexpr char GEM_DRAW_MONEYTYPE[] = "GEM_DRAW_MONEYTYPE";
    static constexpr char CARD[] = "CARD";
    static constexpr char HERO[] = "HERO";

    /// The card or hero whose gems are being edited.
    struct SelectCard {
        enum class Kind { None, Card, Hero };

        Kind kind = Kind::None;
        int id = 0;

        /// From a screen's arguments.
        void setData(const DynamicAttribute& arguments);
    };

    int value = 0;
    SelectCard card;
    bool flag = false;
};

} // namespace qf
