#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qf {

struct MsgMarqueeNotify;

/// The server's scrolling notices, until the screens that show them take them: a part of HandlerCommon.
class NoticeQueues {
public:
    /// A longer queue loses its oldest.
    static constexpr size_t kMaxNotices = 10;

    enum class Channel : int32_t { SystemAndNormal, Normal, System, WarBattle, LegionNewWar };
    enum class TextMode : int32_t { Key = 0, Literal = 1 };

    struct NOTICE_INFO_tag {
        int repeatCount = 0;
        std::string text;
        std::vector<std::string> params;
        Channel channel{};
        /// How the text reads: a key of StringConfig to be filled with the parameters, the text as it stands, or any
        /// other value, which shows nothing.
        TextMode textMode = TextMode::Key;
    };
    using Notice = std::optional<NOTICE_INFO_tag>;

    bool hasSysNotice() const { return has(m_system); }
    bool hasNormalNotice() const { return has(m_normal); }
    bool hasWarBattleNotice() const { return has(m_warBattle); }
    bool hasLegionNewWarNotice() const { return has(m_legionNewWar); }

    Notice popFrontSysNotice() { return pop(m_system); }
    Notice popFrontNormalNotice() { return pop(m_normal); }
    Notice popFrontWarBattleNotice() { return pop(m_warBattle); }
    Notice popFrontLegionNewWarNotice() { return pop(m_legionNewWar); }

    void clearNotice();

    /// What a war's notice strip shows: a plain notice escaped, or the text of its key with the parameters in
    /// order, each escaped and its cards, heroes, gems and artifacts as links; empty for a key the table lacks and
    /// for a text of an unknown mode.
    static std::string textOf(const NOTICE_INFO_tag& notice);

    /// Whether what was kept for `owner` is another player's than the one signed in now. Nothing is while no player
    /// is known, and what came while none was belongs to whoever comes next.
    static bool isAnotherPlayers(int64_t owner, int64_t present) {
        return owner != 0 && present != 0 && owner != present;
    }

protected:
    ~NoticeQueues() = default;

    void queueNotice(const MsgMarqueeNotify& message);
    /// The player signed in now, or 0.
    virtual int64_t currentPlayer() const = 0;

private:
    /// The queues outlast a restart; a restart into another player's account leaves the last one's unshown.
    struct Held {
        int64_t owner = 0;
        NOTICE_INFO_tag notice;
    };
    using Queue = std::deque<Held>;

    bool has(const Queue& queue) const;
    Notice pop(Queue& queue);
    void forgetOtherPlayers(Queue& queue) const;

    Queue m_system;
    Queue m_normal;
    Queue m_warBattle;
    Queue m_legionNewWar;
};

} // namespace qf
