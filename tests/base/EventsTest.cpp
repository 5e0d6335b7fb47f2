/*
 * Checks how events travel from a sender to its listeners, either at once through invokeEvent or
 * queued through dispatchEvent until the shared manager drains them. Listeners append to one
 * string, so each expectation reads as the exact order of calls. Most tests change something
 * between raising and delivery: a registration is removed, or a receiver or sender dies. The later
 * tests cover the helpers built on registrations, Subscriptions and AwaitOnce, and the manager's
 * table of living dispatchers.
 */
#include "base/events/AwaitOnce.h"
#include "base/events/EventDispatcherMgr.h"
#include "base/events/Subscriptions.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <memory>
#include <string>
#include <vector>

namespace qf {
namespace {

// The number tells deliveries apart in the recorded calls; an event raised without a payload
// carries 0.
struct DoorEvent : Event<DoorEvent> {
    QF_EVENT(OPENED);
    QF_EVENT(CLOSED);
    int door = 0;
};

// Names DoorEvent as its base, so a handler of door events can take it too. Its OPENED has the
// same text as the inherited one, yet must count as another event.
struct GateEvent : Event<GateEvent, DoorEvent> {
    QF_EVENT(OPENED);
    std::string guard;
};

// Leaves a trace of each call: onDoor with letter 'a' and door 1 adds "a1", onAnything adds just
// "a", and onGate adds the guard's text without a letter.
struct Listener : IEventDispatcher {
    Listener(std::string& calls, char letter) : calls(calls), letter(letter) {}

    void onDoor(const DoorEvent& event) { calls += letter + std::to_string(event.door); }
    void onGate(const GateEvent& event) { calls += event.guard; }
    void onAnything() { calls += letter; }

    // A reference to the fixture's string, shared by all listeners, so the order of calls across
    // receivers can be seen.
    std::string& calls;
    char letter;
};

// A handler taking the base event accepts a derived one, but not the reverse, and a method of
// Listener cannot be paired with a receiver known only as IEventDispatcher.
static_assert(HandlerOf<decltype(&Listener::onDoor), Listener, GateEvent>);
static_assert(!HandlerOf<decltype(&Listener::onGate), Listener, DoorEvent>);
static_assert(!HandlerOf<decltype(&Listener::onDoor), IEventDispatcher, DoorEvent>);

// The manager is one instance shared by all tests, so whatever a test leaves queued is dropped
// here. The destructor's body runs before the members die, while the listeners still live.
struct Events : testing::Test {
    ~Events() override { EventDispatcherMgr::getInstance()->terminate(); }

    // Delivers what is queued, then hands over the record and empties it, so each expectation sees
    // only the calls since the last drain.
    std::string drain() {
        EventDispatcherMgr::getInstance()->dispatchEvents();
        return std::exchange(calls, {});
    }

    // Declared before the listeners, which hold a reference to it, and so destroyed after them.
    std::string calls;
    IEventDispatcher sender;
    Listener a{calls, 'a'};
    Listener b{calls, 'b'};
};

TEST_F(Events, HandlersRunOnceEachInTheOrderOfRegistration) {
    // The last of the five registrations below repeats the first, which is logged as an error and
    // adds nothing: door 1 is heard as "a1" once.
    const ExpectedError duplicate("duplicate registe event of OPENED");
    // The result tells whether anything is registered for the event, not what a handler did.
    EXPECT_FALSE(sender.invokeEvent(DoorEvent::OPENED));
    sender.registerEvent(DoorEvent::OPENED, &a, &Listener::onDoor);
    sender.registerEvent(DoorEvent::OPENED, &b, &Listener::onDoor);
    sender.registerEvent(DoorEvent::OPENED, &a, &Listener::onAnything);
    sender.registerEvent(DoorEvent::CLOSED, &a, &Listener::onDoor);
    sender.registerEvent(DoorEvent::OPENED, &a, &Listener::onDoor);
    EXPECT_TRUE(sender.invokeEvent(DoorEvent::OPENED, {.door = 1}));
    EXPECT_EQ(drain(), "a1b1a");

    sender.unregisterEvent(DoorEvent::OPENED, &a, &Listener::onDoor);
    EXPECT_FALSE(sender.findRegisterEvent(DoorEvent::OPENED, &a, &Listener::onDoor));
    // Registering again after a removal puts the handler at the end, so the next order is b2, a,
    // a2.
    sender.registerEvent(DoorEvent::OPENED, &a, &Listener::onDoor);
    // The event is raised on a temporary copy of the sender. The copy must carry the
    // registrations, and it is already gone when the queue is drained.
    IEventDispatcher(sender).dispatchEvent(DoorEvent::OPENED, {.door = 2});
    EXPECT_EQ(drain(), "b2aa2");

    // Without a name this removes all registrations of the receiver, the one for CLOSED included.
    sender.unregisterEvent(&a);
    EXPECT_FALSE(sender.dispatchEvent(DoorEvent::CLOSED));
}

TEST_F(Events, ARegistrationIsFoundAndRemovedOnlyByItsNameReceiverAndMethod) {
    sender.registerEvent(DoorEvent::OPENED, &a, &Listener::onDoor);
    sender.registerEvent(DoorEvent::CLOSED, &b, &Listener::onDoor);
    sender.registerEvent(GateEvent::OPENED, &a, &Listener::onDoor);
    EXPECT_TRUE(sender.findRegisterEvent(DoorEvent::OPENED, &a, &Listener::onDoor));
    EXPECT_TRUE(sender.findRegisterEvent(GateEvent::OPENED, &a, &Listener::onDoor));
    EXPECT_FALSE(sender.findRegisterEvent(DoorEvent::OPENED, &b, &Listener::onDoor));
    EXPECT_FALSE(sender.findRegisterEvent(DoorEvent::OPENED, &a, &Listener::onAnything));
    EXPECT_FALSE(sender.findRegisterEvent(DoorEvent::CLOSED, &a, &Listener::onDoor));
    EXPECT_FALSE(sender.findRegisterEvent(DoorEvent::OPENED, static_cast<Listener*>(nullptr), &Listener::onDoor));

    // Each of these matches a registration in two of its three parts only, so none may remove
    // anything.
    sender.unregisterEvent(DoorEvent::CLOSED, &a, &Listener::onDoor);
    sender.unregisterEvent(DoorEvent::OPENED, &a, &Listener::onAnything);
    sender.unregisterEvent(DoorEvent::OPENED, &b, &Listener::onDoor);
    sender.invokeEvent(DoorEvent::OPENED, {.door = 1});
    sender.invokeEvent(DoorEvent::CLOSED, {.door = 2});
    EXPECT_EQ(drain(), "a1b2") << "Nothing else was registered so";
    sender.unregisterEvent(DoorEvent::OPENED, &a, &Listener::onDoor);
    EXPECT_FALSE(sender.findRegisterEvent(DoorEvent::OPENED, &a, &Listener::onDoor));
    EXPECT_TRUE(sender.findRegisterEvent(GateEvent::OPENED, &a, &Listener::onDoor));
}

TEST_F(Events, EqualTextsOfDifferentClassesAreDifferentEvents) {
    sender.registerEvent(GateEvent::OPENED, &a, &Listener::onGate);
    EXPECT_FALSE(sender.invokeEvent(DoorEvent::OPENED));
    // The text is long enough to need its own allocation, and the event passed in is gone by the
    // drain, so the queue has to keep its own copy.
    sender.dispatchEvent(GateEvent::OPENED, {.guard = "a name too long for a small string"});
    EXPECT_EQ(drain(), "a name too long for a small string");
}

TEST_F(Events, AHandlerMayDestroyItsReceiverTheNextOneAndTheSender) {
    auto door = std::make_unique<IEventDispatcher>();
    auto first = std::make_unique<Listener>(calls, 'x');
    auto second = std::make_unique<Listener>(calls, 'y');
    // Follows the listener without owning it, and turns empty when the listener dies.
    const Handle<Listener> handle = second.get();
    // Runs while it destroys its own receiver, the next receiver and the sender. The captured text
    // lives on the heap and is read last, so a handler freed along with its receiver would show.
    door->registerEvent(DoorEvent::OPENED, first.get(), [&, text = std::string(40, '!')](const DoorEvent& event) {
        EXPECT_EQ(event.getEventDispatcher(), door.get());
        EXPECT_EQ(handle.get(), second.get());
        door->unregisterEvent(&a);
        first.reset();
        second.reset();
        door.reset();
        // The event follows its sender's life: the pointer turns null instead of dangling.
        EXPECT_EQ(event.getEventDispatcher(), nullptr);
        calls += text.back();
    });
    door->registerEvent(DoorEvent::OPENED, second.get(), &Listener::onAnything);
    door->registerEvent(DoorEvent::OPENED, &a, &Listener::onAnything);
    EXPECT_TRUE(door->invokeEvent(DoorEvent::OPENED));
    // The second listener died before its turn and is skipped. The third is still called although
    // it was unregistered meanwhile, because the listeners were settled when the event was raised.
    EXPECT_EQ(calls, "!a");
    EXPECT_FALSE(handle);
}

TEST_F(Events, TheListenersOfAQueuedEventAreFixedWhenItIsRaised) {
    const ToleratedError gone("can not find handler, id = ");
    auto doomed = std::make_unique<Listener>(calls, 'x');
    sender.registerEvent(DoorEvent::OPENED, doomed.get(), &Listener::onAnything);
    // Raises another event from within the drain. That one has to wait for the next drain, or a
    // handler like this would keep a single drain running forever.
    sender.registerEvent(DoorEvent::OPENED, &a, [&] { sender.dispatchEvent(DoorEvent::OPENED, {.door = 2}); });
    sender.dispatchEvent(DoorEvent::OPENED, {.door = 1});
    sender.unregisterEvent(&a);
    sender.registerEvent(DoorEvent::OPENED, &b, &Listener::onDoor);
    doomed.reset();
    // Door 1 was meant for the dead listener, which is reported, and for the handler above, which
    // writes nothing. The listener registered later misses door 1 but hears door 2, raised after
    // it joined.
    EXPECT_EQ(drain(), "");
    EXPECT_EQ(gone.count(), 1);
    EXPECT_EQ(drain(), "b2");
}

TEST_F(Events, AnEventRaisedAtOnceForReceiversThatAllDiedIsStillRaised) {
    auto doomed = std::make_unique<Listener>(calls, 'x');
    sender.registerEvent(DoorEvent::OPENED, doomed.get(), &Listener::onAnything);
    sender.registerEvent(DoorEvent::OPENED, doomed.get(), &Listener::onDoor);
    doomed.reset();
    // The registrations outlive their receiver, so the result is true. No error is expected here:
    // unlike a queued delivery, an immediate one passes over the dead in silence.
    EXPECT_TRUE(sender.invokeEvent(DoorEvent::OPENED));
    EXPECT_EQ(calls, "");
}

// A registration of a receiver that has died still counts: the queued event is raised, each delivery to a dead
// receiver is reported at the drain, and the living ones still hear it.
TEST_F(Events, AnEventForReceiversThatDiedIsStillRaisedAndEachQueuedDeliveryToThemIsReported) {
    const ToleratedError gone("can not find handler, id = ");
    auto doomed = std::make_unique<Listener>(calls, 'x');
    sender.registerEvent(DoorEvent::OPENED, doomed.get(), &Listener::onAnything);
    sender.registerEvent(DoorEvent::OPENED, doomed.get(), &Listener::onDoor);
    doomed.reset();
    EXPECT_TRUE(sender.dispatchEvent(DoorEvent::OPENED, {.door = 1}));
    EXPECT_EQ(drain(), "");
    EXPECT_EQ(gone.count(), 2);

    sender.registerEvent(DoorEvent::OPENED, &a, &Listener::onDoor);
    EXPECT_TRUE(sender.dispatchEvent(DoorEvent::OPENED, {.door = 2}));
    EXPECT_EQ(drain(), "a2");
    // The two registrations of the dead receiver are still in place, so the second event adds two
    // reports to the first two.
    EXPECT_EQ(gone.count(), 4);
}

TEST_F(Events, TerminatingFromAHandlerDropsTheRestOfTheQueue) {
    auto* manager = EventDispatcherMgr::getInstance();
    // Puts a delivery into the queue directly, with no registration behind it. Terminating drops
    // door 1, yet the manager goes on working: door 2, queued afterwards, arrives.
    manager->addDispatchEventInfo(&a, [&] { manager->terminate(); }, &sender, DoorEvent::CLOSED);
    manager->addDispatchEventInfo(&b, &Listener::onDoor, &sender, DoorEvent::CLOSED, {.door = 1});
    EXPECT_EQ(drain(), "");
    manager->addDispatchEventInfo(&b, &Listener::onDoor, &sender, DoorEvent::CLOSED, {.door = 2});
    EXPECT_EQ(drain(), "b2");
}

TEST_F(Events, ASubscriptionSetEndsOnlyItsOwnRegistrations) {
    sender.registerEvent(DoorEvent::OPENED, &a, &Listener::onAnything);
    {
        Subscriptions shown(a);
        // Declared after the subscriptions and so destroyed before them: the set must cope with a
        // sender that is already gone.
        IEventDispatcher shortLived;
        shown.listen(shortLived, DoorEvent::OPENED, &Listener::onDoor);
        shown.listen(sender, DoorEvent::OPENED, &Listener::onDoor);
        shown.listen(sender, DoorEvent::OPENED, [&] { calls += '!'; });
        sender.invokeEvent(DoorEvent::OPENED, {.door = 1});
    }
    sender.invokeEvent(DoorEvent::OPENED, {.door = 2});
    // Door 1 gives "a" from the direct registration, then "a1" and "!" from the set. Door 2 finds
    // only the direct one left and adds "a".
    EXPECT_EQ(calls, "aa1!a");
}

TEST_F(Events, OneSubscriptionCanHearSeveralEventsOfASender) {
    {
        Subscriptions shown(a);
        shown.listen(sender, {DoorEvent::OPENED, DoorEvent::CLOSED}, [&] { calls += '!'; });
        sender.invokeEvent(DoorEvent::OPENED, {});
        sender.invokeEvent(DoorEvent::CLOSED, {});
    }
    sender.invokeEvent(DoorEvent::CLOSED, {});
    EXPECT_EQ(calls, "!!");
}

// A subscription that ends is a registration removed: what was queued before still reaches its receiver while the
// receiver lives, also when the sender has died since or the subscription ends in the middle of the delivery.
TEST_F(Events, ASubscriptionThatEndsStillHearsWhatWasQueuedBeforeWhileItsReceiverLives) {
    const ToleratedError gone("can not find handler, id = ");
    IEventDispatcher other;
    auto shown = std::make_unique<Subscriptions>(b);
    shown->listen(sender, DoorEvent::OPENED, &Listener::onDoor);
    shown->listen(other, DoorEvent::OPENED, &Listener::onDoor);
    sender.dispatchEvent(DoorEvent::OPENED, {.door = 1});
    // Ends the registrations with both senders, while door 1 is already queued and still arrives.
    // The event raised on the other sender afterwards finds no listener.
    shown->clear();
    EXPECT_EQ(drain(), "b1");
    other.dispatchEvent(DoorEvent::OPENED, {.door = 1});
    EXPECT_EQ(drain(), "");

    // The first listener of an event ends the second's subscription while the event is being delivered.
    sender.registerEvent(DoorEvent::OPENED, &a, [&] {
        calls += 'a';
        shown->clear();
    });
    shown->listen(sender, DoorEvent::OPENED, &Listener::onDoor);
    auto row = std::make_unique<IEventDispatcher>();
    shown->listen(*row, DoorEvent::OPENED, &Listener::onDoor);
    row->dispatchEvent(DoorEvent::OPENED, {.door = 3});
    sender.dispatchEvent(DoorEvent::OPENED, {.door = 2});
    row.reset();
    // Door 3 arrives although its sender died before the drain. For door 2 the first listener
    // writes "a" and ends the second's subscription, which still hears it as "b2".
    EXPECT_EQ(drain(), "b3ab2");

    // A receiver that has died hears nothing, and its queued delivery is reported.
    auto doomed = std::make_unique<Listener>(calls, 'x');
    Subscriptions doomedShown(*doomed);
    doomedShown.listen(sender, DoorEvent::CLOSED, &Listener::onDoor);
    sender.dispatchEvent(DoorEvent::CLOSED, {.door = 4});
    // Ended before the receiver dies, so the one report comes from the death and not from the
    // ended subscription.
    doomedShown.clear();
    doomed.reset();
    EXPECT_EQ(drain(), "");
    EXPECT_EQ(gone.count(), 1);
}

TEST_F(Events, DispatchersAreFoundByIdExactlyWhileTheyLiveAndPagesOfDeadOnesGo) {
    auto* manager = EventDispatcherMgr::getInstance();
    // The fixture's own dispatchers are in the table too, so counts are compared with this one.
    const size_t before = manager->getDispatcherCount();
    // Enough to fill several pages of the table, so that whole pages die and ids come from a fresh one.
    constexpr size_t kMany = 5000;
    std::vector<std::unique_ptr<IEventDispatcher>> many(kMany);
    for (auto& dispatcher : many)
        dispatcher = std::make_unique<IEventDispatcher>();
    std::vector<DispatcherId> ids;
    for (const auto& dispatcher : many)
        ids.push_back(dispatcher->getDispatcherId());
    EXPECT_EQ(manager->getDispatcherCount(), before + kMany);

    // All but the first and last die; the table keeps no dangling entry, and a newcomer gets an id of its own.
    for (size_t i = 1; i + 1 < kMany; ++i)
        many[i].reset();
    const IEventDispatcher late;
    // The first, the last and the newcomer.
    EXPECT_EQ(manager->getDispatcherCount(), before + 3);
    // A destroyed entry of the vector yields null, so one comparison checks both that the living
    // are found and that the dead are not.
    for (size_t i = 0; i < kMany; ++i)
        EXPECT_EQ(manager->findDispatcher(ids[i]), many[i].get()) << i;
    // Ids only grow here: the newcomer does not take over the id of a dead dispatcher.
    EXPECT_GT(late.getDispatcherId(), ids.back());
    EXPECT_EQ(manager->findDispatcher(late.getDispatcherId()), &late);
    EXPECT_EQ(manager->findDispatcher(kNoDispatcher), nullptr);
    EXPECT_EQ(manager->findDispatcher(-1), nullptr);
    EXPECT_EQ(manager->findDispatcher(late.getDispatcherId() + 1), nullptr);

    std::vector<const IEventDispatcher*> visited;
    // The bound on the id leaves out dispatchers made before this test. The visit goes in the
    // order of ids.
    manager->forEachDispatcher([&](const IEventDispatcher& dispatcher) {
        if (dispatcher.getDispatcherId() >= ids.front())
            visited.push_back(&dispatcher);
    });
    EXPECT_THAT(visited, testing::ElementsAre(many.front().get(), many.back().get(), &late));
}

TEST_F(Events, AnAwaitedAnswerIsHeardOnceAndAnUnsentRequestAwaitsNothing) {
    AwaitOnce<Listener> wait(a);
    // The last argument sends the request and tells whether it went out. The handler is dropped
    // after the first answer, so door 2 is not heard.
    EXPECT_TRUE(wait.send(sender, DoorEvent::OPENED, &Listener::onDoor, [] { return true; }));
    sender.invokeEvent(DoorEvent::OPENED, {.door = 1});
    sender.invokeEvent(DoorEvent::OPENED, {.door = 2});
    EXPECT_EQ(std::exchange(calls, {}), "a1");
    EXPECT_FALSE(wait.isWaiting());

    // A request that fails must leave no registration behind, which the next call proves by
    // finding no listener.
    EXPECT_FALSE(wait.send(sender, DoorEvent::OPENED, &Listener::onDoor, [] { return false; }));
    EXPECT_FALSE(sender.invokeEvent(DoorEvent::OPENED, {.door = 3}));

    // An answer queued for a wait that was then given up is not heard either.
    wait.send(sender, DoorEvent::OPENED, &Listener::onAnything, [] { return true; });
    sender.dispatchEvent(DoorEvent::OPENED, {.door = 4});
    // Stricter than ending a subscription, where a queued event still arrives: a cancelled wait
    // drops its queued answer as well.
    wait.cancel();
    EXPECT_EQ(drain(), "");
}

} // namespace
} // namespace qf
