#pragma once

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

    struct NOTICE_INFO_tag {
        int repeatCount = 0;
        std::string text;
        std::vector<std::string> params;
        Channel channel{};
        bool isPlain = false; ///< Otherwise the text is a key of StringConfig, to be filled with the parameters.
    };
    using Notice = std::optional<NOTICE_INFO_tag>;

    bool hasSysNotice() const { return !m_system.empty(); }
    bool hasNormalNotice() const { return !m_normal.empty(); }
    bool hasWarBattleNotice() const { return !m_warBattle.empty(); }
    bool hasLegionNewWarNotice() const { return !m_legionNewWar.empty(); }

    Notice popFrontSysNotice() { return pop(m_system); }
    Notice popFrontNormalNotice() { return pop(m_normal); }
    Notice popFrontWarBattleNotice() { return pop(m_warBattle); }
    Notice popFrontLegionNewWarNotice() { return pop(m_legionNewWar); }

    void clearNotice() { *this = {}; }

    /// What a war's notice strip shows: a plain notice escaped, or the text of its key with the parameters in
    /// order, each escaped and its cards, heroes, gems and artifacts as links; empty for a key the table lacks.
    static std::string textOf(const NOTICE_INFO_tag& notice);

protected:
    void queueNotice(const MsgMarqueeNotify& message);

private:
    using Queue = std::deque<NOTICE_INFO_tag>;

    static Notice pop(Queue& queue);

    Queue m_system;
    Queue m_normal;
    Queue m_warBattle;
    Queue m_legionNewWar;
};

} // namespace qf
