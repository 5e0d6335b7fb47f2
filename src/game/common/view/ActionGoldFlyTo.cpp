/*
 * Splits an amount into portions and moves them from a falling label to a rising one. setTargetWin
 * works out the portions and stops the labels from following their balance; update then releases a
 * portion at each interval, either as a coin on a curved flight, whose amount is added on landing,
 * or straight to both labels. The runs share one static list, through which a newer run takes over
 * labels that an older one still writes. Finishing, aborting and destroying a run all end in
 * letGo, which lets the labels follow again.
 */
#include "game/common/view/ActionGoldFlyTo.h"

#include "base/XmlTable.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/DataSourceLabel.h"
#include "gui/actions/ActionAnimate.h"
#include "gui/actions/ActionBeizer.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Mesh.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"

namespace qf {
namespace {

constexpr const char* kCoinSound = "sound/effect/coins_enlarge.mp3";
// A coin's path bends towards a point this far along, and this high above, the straight way.
constexpr float kArcShare = 0.3f;
constexpr float kArcHeight = 130;

/// Null if there is no such key-frame action: the coin then flies without turning.
ActionPtr startSpin(IWindow* mesh, const std::vector<std::string>& names) {
    ActionPtr action = names.empty() ? nullptr : act::load(mesh, names[std::rand() % names.size()]);
    auto* animation = dynamic_cast<ActionAnimate*>(action.get());
    if (!animation)
        return nullptr;
    // The flight decides where the coin is and when it is done, so the key frames leave the
    // position alone and repeat until the coin is dropped.
    animation->setAnimateState(ActionAnimate::POSITION_OFF, true);
    animation->m_nLoop = ActionAnimate::kLoopForever;
    animation->start();
    return action;
}

/// The runs that count labels, the newest last.
std::vector<ActionGoldFlyTo*>& countingRuns() {
    static std::vector<ActionGoldFlyTo*> runs;
    return runs;
}

void discard(IWindow* mesh) {
    if (mesh && mesh->getParent())
        mesh->getParent()->removeChild(mesh);
}

} // namespace

ActionGoldFlyTo::ActionGoldFlyTo(IWindow* start, Plan plan, ActionId id)
    : IAction(start, id), m_plan(std::move(plan)) {}

ActionGoldFlyTo::~ActionGoldFlyTo() {
    // Coins in the air have been moved to the particle screen's layer, so they do not go away with
    // the start window.
    removeFlyObjects();
    letGo();
}

void ActionGoldFlyTo::setTargetWin(IWindow* destination, RichLabel* rising, RichLabel* falling, int64_t startAmount,
                                   int total) {
    if (!m_portions.empty())
        return;
    reset();
    // Set before the loop below, because handOver compares the earlier runs' labels with these.
    m_rising = rising;
    m_falling = falling;
    // A label counts for one run at a time, the newest: two would write it by turns, back and up again.
    for (ActionGoldFlyTo* earlier : countingRuns())
        earlier->handOver(*this);
    countingRuns().push_back(this);
    for (int left = m_plan.count; left > 0; --left) {
        // Dividing what is left by the portions left loses nothing to rounding: 10 in 3 portions
        // gives 10/3 = 3, then 7/2 = 3, then 4/1 = 4.
        m_portions.push_back(total / left);
        total -= m_portions.back();
    }
    if (!rising)
        return;

    // Comes after the handover: a label that an earlier run has stilled no longer follows, and its
    // handle is already in m_stilled.
    holdStill(rising);
    holdStill(falling);
    m_value = startAmount;
    if (m_value != 0)
        rising->setInt64(m_value);
    const Vector3 end = CoordinateUtil::getScreenPositionCenter(destination ? destination : rising);
    m_offset = getTargetWindow() ? end - CoordinateUtil::getScreenPosition(getTargetWindow()) : Vector3{};
}

void ActionGoldFlyTo::reset() {
    if (!m_portions.empty())
        return;
    m_portionsSent = 0;
    m_value = 0;
    removeFlyObjects();
}

void ActionGoldFlyTo::update(float dt) {
    m_sinceLastPortion += dt;
    // The first portion leaves without waiting, and a long frame still releases just one.
    if (m_portionsSent < m_portions.size() && (m_portionsSent == 0 || m_sinceLastPortion >= m_plan.interval)) {
        const int amount = m_portions[m_portionsSent++];
        m_sinceLastPortion = 0;
        if (m_plan.flies) {
            launchFlyObject(amount);
        } else {
            textChangeDec(amount);
            textChangeInc(amount);
        }
    }
    processObject(dt);

    // With coins, the run is over once none is in the air, so an interval shorter than the flight
    // keeps it going between launches. With ticks, it is over once the last portion is sent.
    if (m_plan.flies ? m_flying.empty() : m_portionsSent >= m_portions.size()) {
        m_portions.clear();
        // Must precede letGo, after which a label that follows its balance writes its own text.
        resetText();
        letGo();
        stop();
    }
}

void ActionGoldFlyTo::internalAbort() {
    // Empty portions let setTargetWin prepare a new run. Amounts still in the air are not added to
    // the rising label.
    m_portions.clear();
    removeFlyObjects();
    letGo();
}

void ActionGoldFlyTo::launchFlyObject(int amount) {
    if (!m_rising || !getTargetWindow())
        return;
    SoundMgr::getInstance()->playEffect(kCoinSound);
    auto* mesh = getTargetWindow()->createChild<Mesh>();
    mesh->setMeshData(m_plan.mesh);
    ActionPtr spin = startSpin(mesh, m_plan.meshActions);
    CoordinateUtil::shiftLayer(mesh, UiSystem::getInstance()->getParticleScreen());

    const Vector3 start = mesh->getPosition();
    // From a start at (0, 0) with an offset of (200, -100), the bend lies at (60, -160) and the
    // end at (200, -100).
    const Vector3 bend{start.x + kArcShare * m_offset.x, start.y + kArcShare * m_offset.y - kArcHeight, 0};
    const Vector3 end{start.x + m_offset.x, start.y + m_offset.y, 0};
    auto flight = std::make_unique<ActionBeizer>(mesh, std::vector{start, bend, end}, m_plan.flightSeconds);
    flight->start();
    m_flying.push_back({mesh, std::move(spin), std::move(flight), amount});
    textChangeDec(amount);
}

void ActionGoldFlyTo::processObject(float dt) {
    for (const FlyObjInfo& coin : m_flying) {
        if (coin.spin)
            coin.spin->systemUpdate(dt);
        coin.flight->systemUpdate(dt);
        if (!coin.flight->isRunning()) {
            discard(coin.mesh.get());
            textChangeInc(coin.amount);
        }
    }
    std::erase_if(m_flying, [](const FlyObjInfo& coin) { return !coin.flight->isRunning(); });
}

void ActionGoldFlyTo::removeFlyObjects() {
    for (const FlyObjInfo& coin : std::exchange(m_flying, {}))
        discard(coin.mesh.get());
}

void ActionGoldFlyTo::textChangeInc(int amount) {
    if (m_rising) {
        m_value += amount;
        m_rising->setInt64(m_value);
    }
    SoundMgr::getInstance()->playEffect(kCoinSound);
}

void ActionGoldFlyTo::textChangeDec(int amount) {
    if (!m_falling)
        return;
    // The falling amount is kept nowhere but in the label, so it is read back from the text:
    // "1,250" less 50 becomes "1,200". Only commas are stripped, so the label has to show plain
    // digits.
    std::string digits = m_falling->getText();
    std::erase(digits, ',');
    m_falling->setText(StringUtilEx::formatStringWithComma(StringUtil::str2int64(digits) - amount));
}

void ActionGoldFlyTo::resetText() {
    if (m_rising && m_value != 0)
        m_rising->setText(StringUtilEx::formatInt64(m_value));
}

ActionPtr ActionGoldFlyToParser::parse(IWindow* window, const TiXmlElement& element, const std::string&) const {
    const XmlRow xml(&element);
    ActionGoldFlyTo::Plan plan;
    for (const XmlRow& action : xml.rows("strMeshAction")) {
        if (std::string name = action.attribute("name").toString(); !name.empty())
            plan.meshActions.push_back(std::move(name));
    }
    if (const XmlRow fly = xml.section("flyinfo")) {
        fly.readAttributes("num", plan.count, "timeDif", plan.interval, "during", plan.flightSeconds, "strMeshRes",
                           plan.mesh);
    } else {
        plan.flies = false;
        // Replaces the Plan's default of 1. A run with a count of 0 has no portions and ends at
        // its first update.
        plan.count = 0;
        xml.section("textinfo").readAttributes("count", plan.count, "textTimeDif", plan.interval);
    }
    return std::make_unique<ActionGoldFlyTo>(window, std::move(plan),
                                             static_cast<ActionId>(xml.attribute("id").toInt64()));
}

void ActionGoldFlyTo::holdStill(RichLabel* label) {
    auto* following = dynamic_cast<DataSourceLabel*>(label);
    // A label that was not following is not recorded either, so letGo cannot switch on what its
    // owner had switched off. A null label ends here too.
    if (!following || !following->isAutoUpdate())
        return;
    following->setAutoUpdate(false);
    m_stilled.emplace_back(following);
}

void ActionGoldFlyTo::handOver(ActionGoldFlyTo& newer) {
    const auto taken = [&newer](DispatcherId label) {
        // Without the check for kNoDispatcher, an unset label here would match an unset one in the
        // newer run.
        return label != kNoDispatcher && (label == newer.m_rising.getId() || label == newer.m_falling.getId());
    };
    if (taken(m_rising.getId()))
        m_rising.reset();
    if (taken(m_falling.getId()))
        m_falling.reset();
    std::erase_if(m_stilled, [&](const Handle<DataSourceLabel>& label) {
        if (!taken(label.getId()))
            return false;
        // The duty to restart the label moves along with it; otherwise this run's letGo would set
        // it following in the middle of the newer count.
        newer.m_stilled.push_back(label);
        return true;
    });
}

void ActionGoldFlyTo::letGo() {
    // The list holds bare pointers, so a run has to leave it before it is destroyed. Calling this
    // again is harmless.
    std::erase(countingRuns(), this);
    // Following again, the label shows the balance as it now stands, in its own notation.
    for (const Handle<DataSourceLabel>& label : m_stilled) {
        if (label)
            label->setAutoUpdate(true);
    }
    m_stilled.clear();
}

} // namespace qf
