#pragma once

// The small actions that the game adds to those of gui/actions.

#include "base/math/Vector2.h"
#include "gui/actions/ActionLerp.h"
#include "gui/actions/Tweens.h"

namespace qf {

class Label;
class Mesh;
class Sprite;
struct SpriteEvent;

/// Plays a sprite file on the centre of a window, and raises its keys as ACTION_KEY. The sprite goes with the action.
class ActionPlaySprite : public IAction {
public:
    QF_RTTI(ActionPlaySprite, IAction);

    struct Options {
        int loops = 1;
        bool isUntinted = false; ///< It takes no colour from its window.
        bool isOnTop = false;    ///< It is drawn after everything else on its screen.
    };

    ActionPlaySprite(IWindow* window, std::string file, const Options& options, ActionId id = kNoAction);
    ~ActionPlaySprite() override { removeSprite(); }

    bool isSteady() const override;

protected:
    virtual void doSpriteKey(const SpriteEvent&) {}
    virtual void doSpriteStop(const SpriteEvent&) {}

    void reset() override { removeSprite(); }
    void update(float dt) override;

private:
    void createSprite(IWindow& window);
    void removeSprite();
    void onSpriteEvent(const SpriteEvent& event);

    std::string m_file;
    Options m_options;
    Handle<Sprite> m_sprite;
};

class ActionPlaySound : public IAction {
public:
    QF_RTTI(ActionPlaySound, IAction);
    explicit ActionPlaySound(std::string_view file, ActionId id = kNoAction) : IAction(nullptr, id), m_file(file) {}

protected:
    void reset() override {}
    void update(float dt) override;

private:
    std::string m_file;
};

/// Slides the texture over a mesh.
class ActionMeshUvMoveTo : public Tween<Vector2> {
public:
    QF_RTTI(ActionMeshUvMoveTo, IAction);
    ActionMeshUvMoveTo(Mesh* mesh, const Vector2& start, const Vector2& end, float duration, ActionId id = kNoAction);

protected:
    void apply(float progress) override;
};

class ActionSetWindowParameter : public IAction {
public:
    QF_RTTI(ActionSetWindowParameter, IAction);

    enum class PARAM_TYPE { Position, Rotation, Scale, Size };

    ActionSetWindowParameter(IWindow* window, PARAM_TYPE type, const Vector3& value, ActionId id = kNoAction)
        : IAction(window, id), m_type(type), m_value(value) {}

protected:
    void reset() override {}
    void update(float dt) override;

private:
    PARAM_TYPE m_type;
    Vector3 m_value;
};

/// Scrolls a window from wherever it stands at the first step.
class ActionScrollTo : public TimedAction {
public:
    QF_RTTI(ActionScrollTo, IAction);
    ActionScrollTo(IWindow* window, const Vector3& destination, float duration, ActionId id = kNoAction)
        : TimedAction(window, duration, id), m_destination(destination) {}

protected:
    void reset() override;
    void apply(float progress) override;

private:
    Vector3 m_start;
    Vector3 m_destination;
    bool m_hasStarted = false;
};

/// Moves a window from wherever it is when the action starts.
class ActionMoveCurrToDest : public TimedAction {
public:
    QF_RTTI(ActionMoveCurrToDest, IAction);
    ActionMoveCurrToDest(IWindow* window, const Vector3& destination, float duration, ActionId id = kNoAction)
        : TimedAction(window, duration, id), m_destination(destination) {}

protected:
    void reset() override;
    void apply(float progress) override;

private:
    Vector3 m_start;
    Vector3 m_destination;
};

/// Counts the number in a rich label from one value to another.
class ActionNumberChange : public ActionLerp {
public:
    QF_RTTI(ActionNumberChange, ActionLerp);

    struct Look {
        std::string format; ///< Its "#0" takes the number. Empty for the number alone.
        std::string countingColor = "cs_White";
        std::string finalColor = "cs_White";
    };

    ActionNumberChange(Label* label, int from, int to, float duration, ActionId id = kNoAction);

    Look look;

protected:
    void reset() override;
    void apply(float progress) override;

private:
    void showNumber(const std::string& color, int number);

    int m_fromNumber;
    int m_toNumber;
};

namespace act {

ActionPtr sound(std::string_view file);

} // namespace act
} // namespace qf
