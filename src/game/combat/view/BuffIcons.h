#pragma once

#include "base/events/Handle.h"

#include <map>

namespace qf {

class IWindow;
class Sprite;
struct Buff;

/// The looping sprites of the buffs on one card or hero. A buff that is laid twice shows once, and is taken off twice.
class BuffIcons {
public:
    /// False if the buff has no sprite that loads.
    bool addBuff(IWindow& bearer, const Buff& buff);
    bool removeBuff(int32_t buffId);
    void clearAllBuff();

private:
    struct BUFF_INFO_tag {
        Handle<Sprite> sprite;
        int32_t count = 1;
    };

    /// Logs a sprite that is gone by the id that it had.
    static void removeSprite(const BUFF_INFO_tag& info);

    std::map<int32_t, BUFF_INFO_tag> m_buffs;
};

} // namespace qf
