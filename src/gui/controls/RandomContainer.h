#pragma once

#include "gui/controls/Axis.h"
#include "gui/layout/ControlParser.h"

namespace qf {

/// The reel of a slot machine. Its children run toward the right or bottom edge, and each that passes it goes to the
/// back of the line. The one nearest that edge is the lead.
class RandomContainer : public IWindow {
public:
    QF_RTTI(RandomContainer, IWindow);

    enum State : uint32_t { STATE_HORIZONTAL = 0x1, STATE_VERTICAL = 0x2, STATE_RELAYOUT = 0x4 };

    static constexpr float kTickSeconds = 0.05f;

    bool setListState(uint32_t bits, bool on) { return setBits(m_reelState, bits, on); }
    /// Over how many changes of the lead the next stop slows the reel down.
    void setDecelerationIndex(int changes) { m_decelerationIndex = changes; }

    /// The speed is the distance moved in each tick.
    void start(float speed);
    /// Slows down, comes to rest with that child in the lead, and then calls the handler.
    template <class Receiver, HandlerOf<Receiver, WindowEvent> Function>
    void stopByIndex(int index, Receiver* receiver, Function onStopped) {
        stopByIndex(index, {receiver, std::move(onStopped)});
    }
    void stopByIndex(int index, Callback<WindowEvent&> onStopped = {});
    /// Stops at once: on the child asked for, or where the reel is if none was.
    void stop();

    float getSpeed() const { return m_speed; }
    /// The index wraps around.
    IWindow* getChildByIndex(int index) const override;
    virtual void updateChildrenPos();

protected:
    void onChildrenChanged() override { setListState(STATE_RELAYOUT, true); }
    void preRender(const RenderData& data) override;
    void render(const RenderData& data) override;
    void postRender(const RenderData& data) override;

private:
    static constexpr int kNoChild = -1;

    Axis getAxis() const { return m_reelState & STATE_HORIZONTAL ? kAxisX : kAxisY; }
    void playAction();
    void playMove();
    void stopMoveStart();
    void stackFollowers();

    uint32_t m_reelState = STATE_VERTICAL;
    float m_speed = 0;
    int m_lead = 0;
    int m_shownCount = 0;

    int m_decelerationIndex = 5;
    int m_decelerationStart = kNoChild;
    float m_decelerationStep = 0;
    bool m_decelerating = false;
    int m_stopIndex = kNoChild;
    int m_remainingLaps = 0;
    Callback<WindowEvent&> m_onStopped;
};

/// Not among the built-in parsers: whoever needs it adds it.
struct RandomContainerParser : ControlParser<RandomContainerParser, RandomContainer> {
    QF_RTTI(RandomContainerParser, IWindowParser);
};

} // namespace qf
