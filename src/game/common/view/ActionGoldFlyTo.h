#pragma once

#include "base/math/Vector3.h"
#include "gui/actions/IAction.h"
#include "gui/actions/IActionParser.h"

namespace qf {

class DataSourceLabel;
class RichLabel;

/// Moves an amount from one label to another in portions, each carried by a flying coin or, in text mode, by a tick.
/// Load it from an action file for the window that the coins start from, call `setTargetWin`, and run it.
class ActionGoldFlyTo final : public IAction {
public:
    QF_RTTI(ActionGoldFlyTo, IAction);

    struct Plan {
        /// False for text mode.
        bool flies = true;
        /// Of coins, or of ticks.
        int count = 1;
        float interval = 0.5f;
        float flightSeconds = 1;
        std::string mesh;
        /// Key-frame actions, of which each coin plays one.
        std::vector<std::string> meshActions;
    };

    ActionGoldFlyTo(IWindow* start, Plan plan, ActionId id = kNoAction);
    ~ActionGoldFlyTo() override;

    /// Does nothing while a run is prepared or under way. Without a destination, the coins fly to the rising label.
    void setTargetWin(IWindow* destination, RichLabel* rising, RichLabel* falling, int64_t startAmount, int total);
    void setMeshFile(std::string_view file) { m_plan.mesh = file; }

protected:
    void reset() override;
    void update(float dt) override;
    void internalAbort() override;

private:
    struct FlyObjInfo {
        Handle<IWindow> mesh;
        ActionPtr spin;
        ActionPtr flight;
        int amount = 0;
    };

    void launchFlyObject(int amount);
    void processObject(float dt);
    void removeFlyObjects();
    void textChangeInc(int amount);
    void textChangeDec(int amount);
    void resetText();
    /// A label that follows a balance would show the final figure at the next change of any balance, and then drop
    /// back to the count: it stops following while it counts.
    void holdStill(RichLabel* label);
    /// Leaves to `newer` the labels that it counts as well, with their following; coins in the air still land.
    void handOver(ActionGoldFlyTo& newer);
    void letGo();

    Plan m_plan;
    Handle<RichLabel> m_rising;
    Handle<RichLabel> m_falling;
    /// The counting labels that followed their balance before the run.
    std::vector<Handle<DataSourceLabel>> m_stilled;
    int64_t m_value = 0;
    std::vector<int> m_portions;
    size_t m_portionsSent = 0;
    float m_sinceLastPortion = 0;
    std::vector<FlyObjInfo> m_flying;
    /// From the start to the destination, on the screen.
    Vector3 m_offset;
};

class ActionGoldFlyToParser final : public IActionParser {
public:
    QF_RTTI(ActionGoldFlyToParser, IActionParser);

    ActionGoldFlyToParser() : IActionParser("ActionGoldFlyTo") {}

    ActionPtr parse(IWindow* window, const TiXmlElement& element, const std::string& folder) const override;
};

} // namespace qf
