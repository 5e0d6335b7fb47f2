#pragma once

#include "base/StringBuilder.h"
#include "base/events/IEventDispatcher.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qf {

class TutorialCombatTriggers;
class TutorialInfo;
struct HandlerTutorialEvent;
struct SystemEvent;
struct TutorialElementEvent;

struct TutorialMgrEvent : Event<TutorialMgrEvent> {
    QF_EVENT(REQUEST_TRIGGER_TUTORIAL);

    std::string name;
};

/// Decides which tutorial a moment of the game starts, queues it behind the boxes that wait, plays its script
/// step by step, and records it as completed, here and on the server.
class TutorialMgr final : public IEventDispatcher {
public:
    QF_RTTI(TutorialMgr, IEventDispatcher);

    struct TUTORIAL_ITEM_tag {
        std::string name;
        int32_t id = 0;
        bool complete = false;
        bool repeatable = false; ///< Played again after it was completed.
        int32_t id_dependency = 0;
        std::vector<int32_t> dependents; ///< The ids whose dependency this is, in the list's order.
    };

    static constexpr char kListPath[] = "tutorial/TutorialList.xml";
    static constexpr char kScriptPath[] = "tutorial/#0.tur";
    static constexpr char kSkipKey[] = "TUTORIAL_SKIP_#0";
    static constexpr char kCompleteListKey[] = "TUTORIAL_COMPLETE_LIST_#0";
    /// Its completion is also reported to the host.
    static constexpr int32_t kHostReportedTutorialId = 1072;

    /// Never destroyed.
    static TutorialMgr* getInstance();

    /// Lets the script reader make the steps that are windows: the dialog and the mask.
    static void connectStepWindows();

    /// Reads the list. False, with no tutorials, when it cannot be read.
    bool initialize();
    void terminate();
    /// For a restart: nothing plays, and nothing is complete until the server says so again.
    void reset();

    /// Starts the tutorial of that name in its turn: behind the boxes that wait, or at once in a fight of the
    /// player's own. In a replay it is ignored.
    bool triggerTutorial(std::string_view name);
    /// The name made from a pattern such as "map_enter_#0_#1".
    template <class... Values>
    bool triggerTutorial(std::string_view pattern, const Values&... values) {
        return triggerTutorial(std::string_view(formatText(pattern, values...)));
    }
    /// Whether the tutorial may play now. When it may, it starts at the next UI update.
    bool doTriggerTutorial(const std::string& name);
    void onRealTriggerTutorial(TutorialMgrEvent& event);
    /// Plays steps until one is still running. False when the script has ended.
    bool nextElement();
    void onElementPlayingEnd(TutorialElementEvent& event);
    void onTutorialEnd();
    /// Skips the rest of the running tutorial, which then counts as completed.
    void end();
    bool isTutorialRunning() const;

    bool setComplete(int32_t id);
    std::string getTutorialName(int32_t id) const;
    int32_t getTutorialId(std::string_view name) const;
    bool getTutorial(int32_t id, TUTORIAL_ITEM_tag& item) const;
    void clear() { m_elementIndex = 0; }

    void onTutorialListUpdate(HandlerTutorialEvent& event);
    void onTutorialUpdate(HandlerTutorialEvent& event);

    /// The player's own copy of the completed tutorials and the skip switch. Both do nothing without a player.
    bool saveCompleteListToCache();
    bool loadCompleteListFromCache();

    /// While it is set, no tutorial is accepted.
    void setSkip(bool skip) { m_skip = skip; }
    bool isSkip() const { return m_skip; }
    const TutorialInfo* getCurrentTutorial() const { return m_current.get(); }
    const std::string& getPendingName() const { return m_pendingName; }
    int32_t getElementIndex() const { return m_elementIndex; }

private:
    TutorialMgr();
    ~TutorialMgr() override;

    bool readList();
    void releaseQueue();
    void resetOverlays() const;
    void dropScript();
    void onFreeScripts(SystemEvent& event);
    void markComplete(int32_t id);

    bool m_skip = false;
    std::unique_ptr<TutorialInfo> m_current;
    int32_t m_elementIndex = 0;
    std::string m_pendingName;
    std::map<std::string, TUTORIAL_ITEM_tag, std::less<>> m_tutorials;
    std::map<int32_t, std::string> m_names;

    /// The running tutorial was skipped: its next step is the end.
    bool m_isEnding = false;
    /// A step's `play` is on the stack. A step that ends inside it is followed by the loop in `nextElement`.
    bool m_isPlaying = false;
    bool m_hasPlayedToEnd = false;
    /// Scripts that have ended, kept to the next update: one of their steps may still be on the stack.
    std::vector<std::unique_ptr<TutorialInfo>> m_endedScripts;
    std::unique_ptr<TutorialCombatTriggers> m_combatTriggers;
};

} // namespace qf
