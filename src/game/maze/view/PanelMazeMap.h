/*
 * Declares the scrollable board of blocks and the token that walks on it, with the events that
 * report on a walk or an effect. A walk runs as an action under one id, and the touch hooks ask
 * about that id, so the board can't be dragged while the token is moving.
 */
#pragma once

#include "game/maze/model/MazeRecords.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/ScrollContainer.h"

#include <map>

namespace qf {

class MazeBlock;
class Picture;
class Sprite;

struct PanelMazeMapEvent : Event<PanelMazeMapEvent> {
    QF_EVENT(MOVMENT_STEP);
    QF_EVENT(MOVMENT_END);
    /// Also when there was no effect to play.
    QF_EVENT(SPECIAL_EFFECT_STOP);
};

/// The board, and the token that walks on it.
class PanelMazeMap final : public ScrollContainer {
public:
    QF_RTTI(PanelMazeMap, ScrollContainer);

    bool postAttachedFromXml() override { return true; }
    void setPortal(Vector3 position, Vector3 size);
    bool loadMap(const MazeInfo& info);
    void reset();
    void updateMazeRoadMap(const MazeInfo& info);
    void changeRoadPoint(int32_t index, E_MAZE_CELL_TYPE type);

    Vector3 getBlockPos(int32_t index) const;
    /// During a step, already its destination.
    int32_t getCurIndex() const { return m_curIndex; }
    void transTo(int32_t index);
    void moveTo(int32_t index);
    bool isMoving() const { return ActionMgr::getInstance()->isActionRunning(m_moveActionId); }
    void updateScrollPos();

    void playMazeEventEffect(E_MAZE_EVENT type);
    void playSpecialEff(int32_t index);

protected:
    // During a walk, this hook and the three after it return false without passing the touch to
    // the base class, so a drag can't compete with the walk for the scroll position.
    bool onPreTouchBegin(const Vector3& point) override {
        return !isMoving() && ScrollContainer::onPreTouchBegin(point);
    }
    bool onPreTouchMove(const Vector3& point) override { return !isMoving() && ScrollContainer::onPreTouchMove(point); }
    bool onPreTouchEnd(const Vector3& point) override { return !isMoving() && ScrollContainer::onPreTouchEnd(point); }
    bool onPreTouchCancelled(const Vector3& point) override {
        return !isMoving() && ScrollContainer::onPreTouchCancelled(point);
    }

private:
    MazeBlock* findBlock(int32_t index) const;
    void onActStepStarted();
    void onActMoveStopped();
    void updateCharPiece();
    void playEffect(std::string_view sprite = {}, const std::string& sound = {});

    Vector3 m_portalPos;
    Vector3 m_portalSize;
    int32_t m_mazeId = 0;
    // Plain pointers under integer keys; a key appears at most once, so one index can't hold two
    // blocks.
    std::map<int32_t, MazeBlock*> m_blocks;
    IWindow* m_charPanel = nullptr;
    Sprite* m_effectSprite = nullptr;
    Picture* m_charPicture = nullptr;
    int32_t m_curIndex = 0;
    int32_t m_direction = 1;
    // Generated once per panel and constant, so isMoving() asks about the same action for as long
    // as the panel lives.
    const ActionId m_moveActionId = ActionMgr::genId();
    Subscriptions m_effectEnd{*this};
};

} // namespace qf
