#pragma once

#include "base/events/Subscriptions.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/dungeon/view/PanelCrusade.h"
#include "timeline/TimeLine.h"

namespace qf {

class PanelCrusadeAdversary;

// The steps that the crusade's tasks share. A step that waits for an answer writes it into a record that its task
// owns and reads after it, in the step that follows; a step given no record keeps one of its own, so that it can
// also run alone.

/// One request and its answer, as a step writes them down.
template <class Answer>
struct CrusadeAnswerRecord {
    bool requested = false;
    bool answered = false;
    Answer answer;
};

struct CrusadeStateRecord {
    bool received = false;
    MsgGetCursadeStateResult state;
};

struct CrusadeStateQueryRecord {
    bool requested = false;
    CrusadeStateRecord state;
};

using CrusadeAdversaryRecord = CrusadeAnswerRecord<MsgGetCursadeEnemyResult>;
using CrusadeCardListRecord = CrusadeAnswerRecord<MsgGetCursadeCardGoupResult>;
using CrusadeOpenBoxRecord = CrusadeAnswerRecord<MsgOpenCursadeBoxResult>;
using CrusadeResetAnswerRecord = CrusadeAnswerRecord<MsgResetCursadeResult>;
using CrusadeFightStartRecord = CrusadeAnswerRecord<MsgStartCursadeCombatResult>;

struct CrusadeAdversaryViewRecord {
    CrusadeAdversaryRecord adversary;
    bool shown = false;
    /// The player left the adversary through its fight button.
    bool agreed = false;
};

/// Sends one request of the crusade and lasts until the handler announces its answer, which it then copies.
/// It listens before it sends; a step ended early stops listening, so a late answer reaches no record. A request that
/// could not leave ends the step at once, unrequested.
template <class Kept>
class CrusadeRequestATL : public TimeLine {
public:
    using Answer = Kept;
    using Record = CrusadeAnswerRecord<Answer>;
    using Name = EventName<HandlerCrusadeEvent>;

protected:
    CrusadeRequestATL(std::string name, Record* record, const Name& answerEvent)
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord), m_answerEvent(answerEvent) {}

    /// False when the request did not leave.
    virtual bool send() = 0;
    virtual const Answer& getKeptAnswer() const = 0;

    void onStart() override {
        m_record->requested = false;
        m_record->answered = false;
        registerEvents();
        m_record->requested = true;
        if (!send()) {
            unregisterEvents();
            m_record->requested = false;
        }
    }
    bool onInternalUpdate(float /*dt*/) override { return m_record->requested && !m_record->answered; }
    void onInternalAbort() override { unregisterEvents(); }

    void registerEvents() {
        m_answers.listen(*HandlerCrusade::getInstance(), m_answerEvent, [this] { onAnswer(); });
    }
    void unregisterEvents() { m_answers.clear(); }

private:
    void onAnswer() {
        unregisterEvents();
        m_record->answered = true;
        m_record->answer = getKeptAnswer();
    }

    Record m_ownRecord;
    Record* m_record;
    const Name& m_answerEvent;
    Subscriptions m_answers{*this};
};

class QueryCrusadeAdversaryATL final : public CrusadeRequestATL<MsgGetCursadeEnemyResult> {
public:
    explicit QueryCrusadeAdversaryATL(Record* record, std::string name = "QueryCrusadeAdversaryATL")
        : CrusadeRequestATL(std::move(name), record, HandlerCrusadeEvent::CRUSADE_ADVERSARY_RET) {}

protected:
    bool send() override {
        HandlerCrusade::getInstance()->queryCurAdversary();
        return true;
    }
    const Answer& getKeptAnswer() const override { return HandlerCrusade::getInstance()->getAdversary(); }
};

class CrusadeQueryCardListATL final : public CrusadeRequestATL<MsgGetCursadeCardGoupResult> {
public:
    explicit CrusadeQueryCardListATL(Record* record, std::string name = "CrusadeQueryCardListATL")
        : CrusadeRequestATL(std::move(name), record, HandlerCrusadeEvent::CRUSADE_CARD_LIST_RET) {}

protected:
    bool send() override {
        HandlerCrusade::getInstance()->queryCardList();
        return true;
    }
    const Answer& getKeptAnswer() const override { return HandlerCrusade::getInstance()->getCrusadeCardList(); }
};

class CrusadeRequestOpenBoxATL final : public CrusadeRequestATL<MsgOpenCursadeBoxResult> {
public:
    CrusadeRequestOpenBoxATL(int32_t node, Record* record, std::string name = "CrusadeRequestOpenBoxATL")
        : CrusadeRequestATL(std::move(name), record, HandlerCrusadeEvent::CRUSADE_OPEN_BOX_RET), m_node(node) {}

protected:
    bool send() override {
        HandlerCrusade::getInstance()->requestOpenBox(m_node);
        return true;
    }
    const Answer& getKeptAnswer() const override { return HandlerCrusade::getInstance()->getOpenBoxResult(); }

private:
    int32_t m_node;
};

class CrusadeRequestResetATL final : public CrusadeRequestATL<MsgResetCursadeResult> {
public:
    explicit CrusadeRequestResetATL(Record* record, std::string name = "CrusadeRequestResetATL")
        : CrusadeRequestATL(std::move(name), record, HandlerCrusadeEvent::CRUSADE_STATE_RESET_RET) {}

protected:
    bool send() override {
        HandlerCrusade::getInstance()->requestReset();
        return true;
    }
    const Answer& getKeptAnswer() const override { return HandlerCrusade::getInstance()->getResetResult(); }
};

/// Asks for the fight with the deck that the player took; the battle handler starts the playback, which waits for
/// the server's battle, and cancels it if the server refuses.
class CrusadeRequestChallengeATL final : public CrusadeRequestATL<MsgStartCursadeCombatResult> {
public:
    struct Deck {
        int32_t hero = 0;
        std::vector<int32_t> cards;
        std::vector<int64_t> artifacts;
    };

    CrusadeRequestChallengeATL(Record* record, Deck deck, std::string name = "CrusadeRequestChallengeATL")
        : CrusadeRequestATL(std::move(name), record, HandlerCrusadeEvent::CRUSADE_QUERY_CHALLENE_RET),
          m_deck(std::move(deck)) {}

protected:
    bool send() override;
    const Answer& getKeptAnswer() const override { return HandlerCrusade::getInstance()->getCombatResult(); }

private:
    Deck m_deck;
};

/// Waits for the next state of the chain, whoever asked for it.
class WaitCrusadeStateMsgATL final : public TimeLine {
public:
    explicit WaitCrusadeStateMsgATL(CrusadeStateRecord* record, std::string name = "WaitCrusadeStateMsgATL")
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return !m_record->received; }
    void onInternalAbort() override { m_answers.clear(); }

private:
    void onCrusadeStateUpdate();

    CrusadeStateRecord m_ownRecord;
    CrusadeStateRecord* m_record;
    Subscriptions m_answers{*this};
};

/// Asks for the state of the chain, and lasts until it has come.
class QueryCrusadeStateATL final : public TimeLine {
public:
    explicit QueryCrusadeStateATL(CrusadeStateQueryRecord* record, std::string name = "QueryCrusadeStateATL")
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord) {}

protected:
    void onStart() override;

private:
    CrusadeStateQueryRecord m_ownRecord;
    CrusadeStateQueryRecord* m_record;
};

/// Shows a state on the map.
class UpdateCrusadeATL final : public TimeLine {
public:
    UpdateCrusadeATL(PanelCrusade::Data data, PanelCrusade* panel, std::string name = "UpdateCrusadeATL")
        : TimeLine(std::move(name)), m_data(std::move(data)), m_panel(panel) {}

protected:
    void onStart() override;

private:
    PanelCrusade::Data m_data;
    Handle<PanelCrusade> m_panel;
};

/// Fetches the state of the chain and shows it on the map. With `focus`, the map first travels to the node that
/// comes next. Every task that changes the chain ends with it.
class InitCrusadeATL final : public TimeLine {
public:
    InitCrusadeATL(CrusadeStateQueryRecord* record, PanelCrusade* panel, bool focus,
                   std::string name = "InitCrusadeATL")
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord), m_panel(panel), m_focus(focus) {}

protected:
    void onStart() override;

private:
    void onPostQueryATLStart();

    CrusadeStateQueryRecord m_ownRecord;
    CrusadeStateQueryRecord* m_record;
    Handle<PanelCrusade> m_panel;
    bool m_focus;
};

/// The adversary in its panel, taken from the panels' pool, while it shows.
class CrusadeShowAdversaryATL final : public TimeLine {
public:
    CrusadeShowAdversaryATL(CrusadeAdversaryViewRecord* record, MsgGetCursadeEnemyResult adversary, bool withFight,
                            std::string name = "CrusadeShowAdversaryATL");
    ~CrusadeShowAdversaryATL() override;

protected:
    void onBegin() override;
    void onStart() override;
    void onStop() override;
    void onEnd() override;

private:
    void checkIn();

    CrusadeAdversaryViewRecord m_ownRecord;
    CrusadeAdversaryViewRecord* m_record;
    MsgGetCursadeEnemyResult m_adversary;
    bool m_withFight;
    std::unique_ptr<PanelCrusadeAdversary> m_panel;
};

/// Fetches the current adversary and shows it, with a fight button when `withFight`.
class CrusadeAderversaryATL final : public TimeLine {
public:
    CrusadeAderversaryATL(CrusadeAdversaryViewRecord* record, bool withFight,
                          std::string name = "CrusadeAderversaryATL")
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord), m_withFight(withFight) {}

protected:
    void onStart() override;

private:
    void onPostQueryATLStart();

    CrusadeAdversaryViewRecord m_ownRecord;
    CrusadeAdversaryViewRecord* m_record;
    bool m_withFight;
};

} // namespace qf
