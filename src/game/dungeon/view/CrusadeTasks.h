#pragma once

#include "game/common/view/MsgCommonATL.h"
#include "game/dungeon/view/CrusadeSteps.h"

namespace qf {

struct PanelCommonDeckEditorEvent;

/// What the player took in the deck editor.
struct CrusadeDeckRecord {
    /// Until the player saves a deck.
    bool isCancelled = true;
    CrusadeRequestChallengeATL::Deck deck;
    bool started = false;
    bool done = false;
};

/// The crusade's copies in the common deck editor, from the crusade's last deck, until the editor closes. Removed with
/// its task, it no longer hears the editor, which stays open.
class CrusadeEditDeckATL final : public TimeLine {
public:
    struct Info {
        CrusadeDeckRecord* record = nullptr;
        int32_t hero = 0;
        std::vector<int32_t> cards;
        /// Chosen already.
        std::vector<int64_t> artifacts;
    };

    explicit CrusadeEditDeckATL(Info info, std::string name = "CrusadeEditDeckATL");

protected:
    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return !m_record->started || !m_record->done; }

private:
    void onDeckEditResult(const PanelCommonDeckEditorEvent& event);

    CrusadeDeckRecord m_ownRecord;
    CrusadeDeckRecord* m_record;
    Info m_info;
};

/// Lasts from the fight's request until the battle has ended and the crusade is on top again, after the battle and
/// its result have gone.
class CrusadeCombatATL final : public TimeLine {
public:
    struct Record {
        bool isBattleEnded = false;
        bool started = false;
    };

    explicit CrusadeCombatATL(Record* record, std::string name = "CrusadeCombatATL")
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;

private:
    Record m_ownRecord;
    Record* m_record;
    Handle<TimeLine> m_wait;
};

/// The fight with the current adversary: its panel, the deck, the battle, and the chain fetched again.
class CrusadeChallengeATL final : public TimeLine {
public:
    struct Record {
        CrusadeAdversaryViewRecord adversary;
        CrusadeCardListRecord cardList;
        CrusadeDeckRecord deck;
        CrusadeFightStartRecord fightStart;
        CrusadeCombatATL::Record combat;
    };

    CrusadeChallengeATL(Record* record, PanelCrusade* panel, std::string name = "CrusadeChallengeATL")
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord), m_panel(panel) {}

protected:
    void onStart() override;

private:
    void showAdversary();
    void queryCardList();
    void editDeck();
    void requestChallenge();
    void startCombat();
    void onPostShowAdversaryATLStart();
    void onPostCardListATLStart();
    void onPostEditDeckATLStart();
    void onPostRequestChallengetATLStart();
    void onPostCombatATLStart();

    Record m_ownRecord;
    Record* m_record;
    Handle<PanelCrusade> m_panel;
};

/// Opens the box of a beaten adversary, with the lid's animation first when the map has the box.
class CrusadeTreasureBoxATL final : public TimeLine {
public:
    /// After the lid has opened, before the request leaves.
    static constexpr float kRequestDelay = 0.4f;

    CrusadeTreasureBoxATL(CrusadeOpenBoxRecord* record, int32_t node, PanelCrusade* panel,
                          std::string name = "CrusadeTreasureBoxATL")
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord), m_node(node), m_panel(panel) {}

protected:
    void onStart() override { requesetOpenBox(); }

private:
    void requesetOpenBox();
    void onPostRequestOpenBoxATLStart();
    void initCrusadeState();

    CrusadeOpenBoxRecord m_ownRecord;
    CrusadeOpenBoxRecord* m_record;
    int32_t m_node;
    Handle<PanelCrusade> m_panel;
};

/// Asks whether to begin the chain again, and asks the server.
class CrusadeResetATL final : public TimeLine {
public:
    struct Record {
        CrusadeResetAnswerRecord reset;
        MsgCommonATL::Answer question;
    };

    CrusadeResetATL(Record* record, PanelCrusade* panel, std::string name = "CrusadeResetATL")
        : TimeLine(std::move(name)), m_record(record ? record : &m_ownRecord), m_panel(panel) {}

protected:
    void onStart() override;

private:
    void requestReset();
    void onPostQueryATLStart();
    void onPostResetATLStart();

    Record m_ownRecord;
    Record* m_record;
    Handle<PanelCrusade> m_panel;
};

} // namespace qf
