#pragma once

#include "base/events/IEventDispatcher.h"
#include "game/common/model/Guard.h"

#include <map>
#include <set>

namespace qf {

class IWindow;
class PanelModal;

struct MsgboxMgrEvent : Event<MsgboxMgrEvent> {
    QF_EVENT(NO_MORE_MSGBOX);
    /// The queue is empty, or what comes next is no reward.
    QF_EVENT(NO_MORE_REWARDBOX);
};

/// A box class as the registry sees it.
class IMsgBoxTemplate {
public:
    virtual ~IMsgBoxTemplate() = default;

    virtual bool initialize() = 0;
    virtual void terminate() = 0;
    virtual void reset() = 0;
    virtual std::string_view getName() const = 0;
    /// Null while the single instance has not been built.
    virtual IWindow* getBox() const = 0;
    /// Builds it first if need be.
    virtual IWindow* makeBox() const = 0;
};

template <class Box>
class MsgBoxTemplate final : public IMsgBoxTemplate {
public:
    bool initialize() override { return Box::initialize(); }
    void terminate() override { Box::terminate(); }
    void reset() override {
        if (auto* box = Box::findInstance())
            box->onGameReset();
    }
    std::string_view getName() const override { return Box::RTTI.getClsName(); }
    IWindow* getBox() const override { return Box::findInstance(); }
    /// Null for a class that is shown only through its own functions.
    IWindow* makeBox() const override {
        if constexpr (requires { Box::getInstance(); })
            return Box::getInstance();
        else
            return nullptr;
    }
};

/// The registry of the box classes, and the queue of the boxes that must not cover each other.
class MsgboxMgr final : public IEventDispatcher {
public:
    QF_RTTI(MsgboxMgr, IEventDispatcher);

    /// The lowest goes first.
    enum class MSG_BOX_TYPE : int32_t {
        CombatResult = 0,
        FirstReward = 1, ///< A reward's type is this plus its tip type.
        MazeOver = 2,
        LastReward = 99,
        LevelUp = 100,
        FunctionUnlock = 101,
        Achievement = 102,
        SelectBooty = 102,
        Tutorial = 103, ///< Passes a closed queue.
        BattleExit = 104,
        EvolveDisplay = 105,
        AfterFight = 106,
        Share = 107,
        RandomEvent = 108,
        MonopolyCombatResult = 109,
    };

    /// Shows a queued box. False says that there was nothing to show, and the queue goes on.
    using IDelegation = std::function<bool()>;
    using Templates = std::vector<std::unique_ptr<IMsgBoxTemplate>>;

    /// Never destroyed.
    static MsgboxMgr* getInstance();

    // The registry

    /// `addBoxes` calls `add` for each class.
    bool initialize(void (*addBoxes)(MsgboxMgr&));
    template <class Box>
    void add() {
        m_templates.push_back(std::make_unique<MsgBoxTemplate<Box>>());
    }
    const Templates& getTemplates() const { return m_templates; }
    int getTemplateCount() const { return static_cast<int>(m_templates.size()); }
    /// The box of a listed class, by the class's name ("MsgBoxInvite"), built if need be: how a view opens a box of a
    /// module above its own. Null, and logged, for a name that is not listed.
    PanelModal* getBox(std::string_view className) const;
    /// The same, but null while the box has not been built: for a view that only closes or refreshes it.
    PanelModal* findBox(std::string_view className) const;
    /// Shows the box of that class at once, for one that needs nothing set up.
    bool showBox(std::string_view className) const;
    /// Builds one box. False past the last, or, logged, when the box fails: the loading then builds no more.
    bool initMsgBoxByIndex(int index);
    /// Tells of a box that has been built, listed or not, so that it is reset and destroyed with the others.
    void onBoxBuilt(std::unique_ptr<IMsgBoxTemplate> box) { m_builtBoxes.push_back(std::move(box)); }
    /// Destroys the boxes, the last first. From then on no box is built, until `reopen`.
    void terminate();
    /// A launch begins: boxes may be built again.
    void reopen() { m_isTornDown = false; }
    bool isTornDown() const { return m_isTornDown; }
    /// True, and logged, when the boxes have been torn down: the box of that class is not built.
    bool refusesBox(std::string_view className) const;
    /// For a restart, before the session's state is forgotten: every box on show closes as its own close would, the
    /// top-most first, and so answers whoever waits on it as a cancel. Nothing queued takes its turn meanwhile.
    void closeEveryBox();
    /// For a restart: forgets the queue and the closing, and resets the boxes. Paused types, their guards and the
    /// entries that they hold stay.
    void reset();
    /// For the end of the game: `reset`, and the pauses, their guards and what they hold go too, so that no guard that
    /// dies later finds a box waiting for it.
    void letGo();

    // The queue. A PanelModal needs none of this but `showQueued`.

    /// Once `show` has answered true, the queue waits for `next(owner)`. An entry whose owner has died is dropped.
    /// With `times` above one, the entry shows again after each `next`, in its place, until it has shown that many
    /// times (a box that answers false once is not asked again); nothing is queued for `times` below one. Always true.
    bool pushMsgbox(MSG_BOX_TYPE type, IEventDispatcher& owner, IDelegation show, int32_t times = 1);
    bool run();
    /// Retires the showing entry, if it is the owner's, and shows the following one.
    bool next(const IEventDispatcher& owner);
    /// Forgets the owner's entries that wait, held ones too, and the showings left of its showing one, for a box that
    /// is about to show outside the queue.
    bool drop(const IEventDispatcher& owner);
    /// For a view that has taken every window of the modal layer away at once, as the store does when it opens: a
    /// queued box taken away so never closes of its own, and counts as closed, so that what waits behind it still
    /// shows. An entry whose owner is no window, such as a tutorial's start, waits for its owner as before.
    bool moveOnFromTakenBox();
    void clear() { m_queue.clear(); }

    /// Held entries do not count; the showing one does.
    bool hasMsgBoxByType(MSG_BOX_TYPE type) const;
    bool isMsgBoxMgrEmpty() const { return m_queue.empty(); }

    /// Keeps the queue closed while a fight or an animation plays. Guards nest.
    Guard holdClosed();
    /// Holds back later pushes of the type.
    Guard holdPaused(MSG_BOX_TYPE type);

    // The same as plain switches, for a flow that one object begins and another ends.

    bool setClose(bool closed);
    bool isClosed() const { return m_closed || !m_closingGuards.empty(); }
    void pauseMsgbox(MSG_BOX_TYPE type) { m_pausedTypes.insert(type); }
    bool resumeMsgbox(MSG_BOX_TYPE type);
    bool isPauseMsgBoxByType(MSG_BOX_TYPE type) const;

private:
    struct MSG_BOX_INFO_tag {
        MSG_BOX_TYPE type{};
        int32_t id = 0;

        auto operator<=>(const MSG_BOX_INFO_tag&) const = default;
    };

    struct Entry {
        Handle<IEventDispatcher> owner;
        IDelegation show;
        /// How often it shows after the showing in progress.
        int32_t timesLeft = 0;
    };

    MsgboxMgr() = default;

    /// With `whole`, the entry goes with every showing left of it.
    bool retire(bool whole = false);
    void updateMsgBoxMap();
    const IMsgBoxTemplate* findTemplate(std::string_view className) const;

    Templates m_templates;
    Templates m_builtBoxes;

    std::map<MSG_BOX_INFO_tag, Entry> m_queue;
    std::map<MSG_BOX_INFO_tag, Entry> m_heldEntries;
    bool m_showing = false;
    MSG_BOX_INFO_tag m_currentKey;
    DispatcherId m_currentOwner = kNoDispatcher;

    bool m_isTornDown = false;
    bool m_closed = false;
    std::set<MSG_BOX_TYPE> m_pausedTypes;
    std::set<int32_t> m_closingGuards;
    std::map<int32_t, MSG_BOX_TYPE> m_pausingGuards;
    /// Numbers the entries and the guards.
    int32_t m_id = 0;
};

using BoxType = MsgboxMgr::MSG_BOX_TYPE;

} // namespace qf
