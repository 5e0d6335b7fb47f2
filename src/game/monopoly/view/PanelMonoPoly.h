#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/MonoPolyRecords.h"
#include "game/common/model/Guard.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelScreen.h"
#include "gui/core/WindowPropCache.h"
#include "gui/layout/RowList.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace qf {

class Button;
class ButtonAction;
class Mesh;
class MonoPolyChar;
class PanelMonoPolyMap;
class PanelMonoPolyUserItem;
class PanelRoleHead;
class Picture;
class RichLabel;
class Sprite;
struct HandlerActivityEvent;
struct PanelCommonDeckEditorEvent;
struct PanelMonoPolyMapEvent;

/// The options that wait for the player to pick a target on the board: four props and the god-building's house.
namespace MonoPolyOption {
constexpr int32_t kNone = 0;
constexpr int32_t kTimeTunnel = 4; ///< To one of the own houses.
constexpr int32_t kGun = 5;        ///< At a rival.
constexpr int32_t kHandcuffs = 6;  ///< On a rival.
constexpr int32_t kIllegal = 7;    ///< On a rival's house.
constexpr int32_t kHouseUp = 31;   ///< One of the own houses, raised by the god-building.
} // namespace MonoPolyOption

/// The board: the map with its tokens, the other players, the own gold and the round, the three dice and the
/// buttons around them. Taps become board requests; their answers come back as events, which the board plays one
/// after another until the queue is empty, and then it offers what the own cell asks for or lights the roll button.
class PanelMonoPoly final : public ScreenPanel {
public:
    QF_RTTI(PanelMonoPoly, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/monopoly_game.ui";
    static constexpr size_t kDice = 3;
    /// A die shows the faces 1 to 6; any other digit shows the blank face 0.
    static constexpr int32_t kFaces = 7;

    ~PanelMonoPoly() override;

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    /// A restart forgets the turn under way, the deck editor opened for a roll and the choice offered.
    void reset() override;

    /// How many dice a throw of that value shows: one per decimal digit, the ones first.
    static size_t diceShown(int32_t value);
    /// The face each die shows of that value, the ones first.
    static std::array<int32_t, kDice> facesOf(int32_t value);
    /// The seat (1 for the own player) of the richest player; ties keep the earlier seat.
    static int32_t richestOf(const std::vector<RichmanUserInfo>& players);
    /// The cells a prop or a god-building may be used on, and the mark they get.
    struct Targets {
        std::vector<int32_t> cells;
        int32_t cellType = 0;
    };
    static Targets targetsOf(int32_t option, const MONOPOLY_MAP_tag& map, int32_t floor);

    void updateUi(bool full);
    void resetDice();
    void playRollDice(int32_t unused = 0);
    void setDiceNumber(int32_t value);
    void playDiceLight(bool on);
    void startRoll(int32_t unused = 0);
    /// Enters the choice of a target for that prop or cell option, or leaves it with 0.
    bool startPropOption(int32_t option);
    /// A short message over the board; it goes after that many seconds unless 0.
    void updateTip(const std::string& text, int32_t seconds);
    /// Asks whether to give the board up.
    void close();

    /// Plays the next queued event, or ends the run when none is left. Only a forced call goes on while an event
    /// is showing.
    void internalNextEvent(bool force);
    /// Takes the next event once the notice on show, if any, has gone.
    void nextEventAfterNotice();
    /// What the own cell asks for at the end of a run: true when the player must answer something first.
    bool checkOption();
    /// Closes the choice box of the board, when the board is left.
    void closeOption();

    int32_t getPropOption() const { return m_ePropOption; }
    bool isEventPlaying() const { return m_bEventPlaying != 0; }
    PanelMonoPolyMap* getMap() const { return m_PanelMap; }

protected:
    bool onKeyPressed(KEY_CODE key) override;

private:
    /// True when the next event is to be taken at once.
    bool playNext(bool force);
    /// Shows the current event: true when something later resumes the playback.
    bool showEvent();
    bool isConsistent(const RICHMAN_ACTION_EVENT& event) const;
    void finishRun();
    /// Once the board has been left, the showing under way is given up, and what would have resumed it is ignored.
    void leaveTurn();
    /// Lifts any pause on the level-up and achievement notices: they come again once a run is over.
    void resumeHeldBoxes();
    bool openOption(const MonoPolyConfig::MonoPolyBlock_Cfg& cell);
    bool showCellChange();
    bool showFightSettlement();
    void resumeOn(IEventDispatcher& sender, bool isReward);
    /// The current event's showing ends when the box closes, with `onClosed`. A box queued under a type of the queue
    /// of boxes may not be on show yet.
    void awaitClose(IWindow& box, std::optional<BoxType> queuedAs, std::function<void()> onClosed);
    /// The store takes every box on show away without closing it. Back on the board, a box that the showing waits for
    /// and that is neither on show nor waiting in the queue counts as closed: true when its close has been run so.
    bool endWaitForTakenBox();
    /// Forgets what would end the current showing.
    void stopAwaiting();

    void onEnterMap(const HandlerActivityEvent& event);
    void onDataUpdate(const HandlerActivityEvent& event);
    void onBlockEvent(const PanelMonoPolyMapEvent& event, int32_t kind);
    void onBlockClicked(int32_t cell);
    void onMovementStep(int32_t cell);
    void onEventStop();
    void onRollSpriteStop();
    void onRollActionStop();
    void onBlockActionStop();
    void onEventGameOver();
    void onCharClicked(PanelMonoPolyUserItem& row);

    void onBtnRollClicked();
    void onBtnEditClicked();
    void onBtnCancelClicked();
    void openDeckEditor(void (PanelMonoPoly::*onClosed)(const PanelCommonDeckEditorEvent&));
    void onRollEditResult(const PanelCommonDeckEditorEvent& result);
    void onDeckEditResult(const PanelCommonDeckEditorEvent& result);
    void onCloseConfirm();
    /// Kept on: the turn goes on from where it waited.
    void onCloseDeclined();
    void onTipTimeOut();

    RichmanUserInfo* playerOf(int32_t seat) const;
    std::string nameOf(int32_t seat) const;

    PanelMonoPolyMap* m_PanelMap = nullptr;
    PanelRoleHead* m_PanelHead = nullptr;
    RichLabel* m_LblCash = nullptr;
    Picture* m_PicRichest = nullptr;
    Button* m_BtnTurn = nullptr;
    RichLabel* m_LblRoundCurr = nullptr;
    RichLabel* m_LblRoundMax = nullptr;
    RowList<PanelMonoPolyUserItem> m_users;
    /// The token that the map copies for each player; taken out of the layout and kept here.
    MonoPolyChar* m_PanelChar = nullptr;
    ButtonAction* m_BtnRoll = nullptr;
    Sprite* m_rollGlow = nullptr;
    Button* m_BtnCard = nullptr;
    Button* m_BtnProp = nullptr;
    Button* m_BtnBag = nullptr;
    Button* m_BtnShop = nullptr;
    Button* m_BtnReturn = nullptr;
    Button* m_BtnCancel = nullptr;
    std::array<Mesh*, kDice> m_meshes{};
    Sprite* m_Sprite1 = nullptr;
    IWindow* m_PanelPropTip = nullptr;
    RichLabel* m_LblPropTip = nullptr;
    IWindow* m_PanelRoundTip = nullptr;
    RichLabel* m_LblRoundTip = nullptr;

    WindowPropCache m_diceProps;
    /// In radians, by face.
    std::array<Vector3, kFaces> m_vecDiceRotation{};
    int32_t m_ePropOption = 0;
    uint8_t m_bEventPlaying = 0;
    RICHMAN_ACTION_EVENT m_curEvent;
    int32_t m_shownValue = 0;

    /// What ends the showing of the current event, when it is not one of the map's own events.
    Subscriptions m_awaited{*this};
    /// The box whose close ends it, if that is what it waits for.
    struct AwaitedBox {
        const IWindow* box = nullptr;
        std::optional<BoxType> queuedAs;
        std::function<void()> onClosed;
        /// Tells one wait from the next, so that a close told late ends no later wait.
        uint32_t serial = 0;
    };
    AwaitedBox m_awaitedBox;
    /// The deck editor was opened from here: coming back from it does not restart the playback.
    bool m_isEditingDeck = false;
    /// The server waits for the player's decision on the own cell, and the board has offered it.
    bool m_isDecisionOffered = false;
    /// A move came at the wrong moment: the board is read again from the server, and the playback waits for it.
    bool m_isBoardReread = false;
    /// Set while the playback takes events, so that a showing which ends at once goes on in the same loop.
    bool m_isTaking = false;
    bool m_isResumeAsked = false;
    /// The player is asked whether to give the board up: the turn waits for the answer, so that no fight or boss room
    /// opens beneath the question.
    bool m_isAskingToLeave = false;
    /// The playback came to its next event while the question was open, and waits for the answer to take it.
    bool m_isHeldByQuestion = false;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

class ScreenMonoPoly final : public PanelScreen<PanelMonoPoly, ScreenId::MonoPoly> {
public:
    QF_RTTI(ScreenMonoPoly, VykScreen);

protected:
    void onPreEnterScreen() override;
};

} // namespace qf
