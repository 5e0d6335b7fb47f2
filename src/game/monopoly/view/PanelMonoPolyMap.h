#pragma once

#include "game/monopoly/view/PanelMonoPolyMapEvent.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/ScrollContainer.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

class MonoPolyBlock;
class MonoPolyChar;
class ProgressBarH;
class RichLabel;
class Sprite;
struct ActionEvent;
struct MONOPOLY_MAP_tag;
struct RICHMAN_ACTION_EVENT;
struct RichmanUserInfo;

/// The scrolling board of the board-game screen: it loads the layout of the current board, registers its cells,
/// places a token per player, walks tokens along the board's path with the view following, plays the map's part of
/// board events and shows the boss's health. It keeps no game state: all comes from the handler's board record.
class PanelMonoPolyMap final : public ScrollContainer {
public:
    QF_RTTI(PanelMonoPolyMap, ScrollContainer);

    /// One step of a walk.
    static constexpr float kStepSeconds = 0.5f;
    /// The return of a token's picture to its resting place before a walk from a wide cell.
    static constexpr float kOriginSeconds = 0.2f;
    /// How long an event's text stays over the acting token, and when its effect begins.
    static constexpr float kTipSeconds = 3;
    static constexpr float kEffectDelaySeconds = 1;

    PanelMonoPolyMap();
    ~PanelMonoPolyMap() override;

    bool postAttachedFromXml() override { return true; }

    /// The rectangle that the map takes on the board screen, applied again after every layout read.
    void setPortal(const Vector3& position, const Vector3& size);
    /// Builds the board of the record: its layout (read only when the board changes, and marked loaded only once read),
    /// cells, tokens copied from `tokenTemplate`, the view on the own token and the boss's health. False when the
    /// layout can't be read.
    bool loadMap(MONOPOLY_MAP_tag& mapRecord, const MonoPolyChar* tokenTemplate);
    /// Forgets cells and tokens, destroys the tokens and stops a running move.
    void reset();

    /// Dresses every registered cell from the record's cells.
    void updateMap(const MONOPOLY_MAP_tag& mapRecord);
    /// Dresses one cell again. The player is not used.
    void updateBlock(int64_t playerId, int32_t cellIndex);

    /// Makes the tokens, then lays them out.
    void loadRole(const MonoPolyChar* tokenTemplate);
    /// Lays out all tokens by cell and shows those of players with gold who are not left out.
    void updateChar();
    /// Shows the active player's marker on that token only.
    void updateChar(int64_t playerId);
    /// Brings the token to the front with a text over it for that long.
    void updateChar(int64_t playerId, const std::string& text, float seconds);
    /// The boss's health, with the hit animation when it fell since last shown.
    void updateBoss();

    /// Walks a token to the target along the board's path (`forward` or back), or puts it there at once. Raises
    /// "MOVMENT_STEP" for each cell reached and "MOVMENT_END"; nothing while another move runs.
    void moveTo(int64_t playerId, int32_t target, bool forward, bool animated);
    bool isMoving() const { return ActionMgr::getInstance()->isActionRunning(m_moveActionId); }

    /// Plays the map's part of a board event; always ends with "EVENT_STOP". The event is borrowed.
    void playEventEffect(const RICHMAN_ACTION_EVENT* event);
    /// Marks the cells that a prop may target.
    void enableSelect(const std::vector<int32_t>& cells, int32_t cellType);

    MonoPolyBlock* getBlock(int32_t cellIndex) const;
    /// The zero vector for a cell without a window.
    Vector3 getBlockPos(int32_t cellIndex) const;
    MonoPolyChar* getChar(int64_t playerId) const;
    const std::map<int32_t, MonoPolyBlock*>& getBlocks() const { return m_blocks; }
    const std::map<int64_t, MonoPolyChar*>& getChars() const { return m_chars; }
    int32_t getLoadedMapId() const { return m_loadedMapId; }

    /// Centres the view on the token or cell, within the content.
    void updateScrollPos(int64_t playerId, float duration);
    void updateScrollPosByBlock(int32_t cellIndex, float duration);
    /// Turns a token towards where it goes and brings it to the front. `forward` is not used.
    void updateCharPiece(MonoPolyChar* token, int32_t previous, int32_t cell, bool forward);

protected:
    bool onPreTouchBegin(const Vector3& point) override;
    bool onPreTouchMove(const Vector3& point) override;
    bool onPreTouchEnd(const Vector3& point) override;
    bool onPreTouchCancelled(const Vector3& point) override;

private:
    /// The board record that the last load came from, or the handler's.
    MONOPOLY_MAP_tag& record() const;
    RichmanUserInfo* findPlayer(int64_t playerId) const;
    void registerBlocks();
    void bindDisplays();
    void scrollTo(const Vector3& position, float duration);
    /// Draws the token over the others, though under those whose bubble is up unless its own is.
    void bringToFront(MonoPolyChar* token);
    /// Stands every listed token at its place among the tokens of its cell; with `showFunded`, also shows only those
    /// whose player still has gold and hides those of players out of the board.
    void standCharsOnCells(bool showFunded);
    void hideCharsOn(int32_t cell);
    void onBlockClicked(PanelMonoPolyMapEvent& event);
    void onCharStepStarted(int64_t playerId);
    void onCharStop(int64_t playerId, int32_t previous, int32_t block, bool forward);
    void onMoveStopped(int64_t playerId);
    void onCountDown();
    void onSpriteBossStop();
    void playBossSprite(std::string_view name);

    Vector3 m_portalPos;
    Vector3 m_portalSize;
    int32_t m_loadedMapId;
    std::map<int32_t, MonoPolyBlock*> m_blocks;
    const ActionId m_moveActionId;
    std::map<int64_t, MonoPolyChar*> m_chars;
    ProgressBarH* m_ProgressBarH = nullptr;
    RichLabel* m_RichLabel = nullptr;
    const RICHMAN_ACTION_EVENT* m_curEvent = nullptr;
    Sprite* m_SpriteBoss = nullptr;
    Sprite* m_SpriteBossHit = nullptr;
    /// What the boss's health was when last shown, for a layout without a health text.
    int32_t m_shownBossHp = 0;
    MONOPOLY_MAP_tag* m_record = nullptr;
};

} // namespace qf
