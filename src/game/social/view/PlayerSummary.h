#pragma once

#include <cstdint>
#include <string>

namespace qf {

class IWindow;
class PictureCard;
class RichLabel;

/// The portrait, name, level, power and last login that every row of the friend pages shows.
class PlayerSummary {
public:
    struct Player {
        const std::string& name;
        int32_t level = 0;
        int32_t power = 0;
        int32_t heroId = 0;
        int64_t lastOnline = 0;
        /// Only friends say whether they are online; the portrait of one who is not is dimmed.
        bool online = false;
        bool knowsOnline = false;
        /// Search results and requests carry the name as the tip of their name too; a friend's line does not.
        bool nameAsTip = true;
    };

    void bind(IWindow& row);
    void show(const Player& player) const;

    /// What a row shows of a player record: a friend, a search result or a request.
    template <class Record>
    static Player of(const Record& player) {
        return {.name = player.name,
                .level = player.level,
                .power = player.power,
                .heroId = player.heroId,
                .lastOnline = player.lastOnline};
    }

    /// "Last Online: 2016/5/3", in the server's zone.
    static std::string lastOnlineText(std::string_view key, int64_t lastOnline);

private:
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblLoginDate = nullptr;
};

} // namespace qf
