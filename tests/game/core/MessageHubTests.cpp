/*
 * Subscribes small handlers that each add a mark to one string, publishes messages, and compares
 * the string with the expected order of calls. Most tests go through the shared MessageHub; those
 * on error handlers, proxies and later delivery also build a MessageBus of their own. Together
 * they pin down what happens when subscriptions, senders or the whole engine change between
 * publishing and delivery.
 */
#include "engine/scene/SceneNode.h"
#include "game/core/events/HeroEvents.h"
#include "game/core/messages/MessageHub.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

struct Ping : ContentMessage<int> {};
// Derived from Ping, so subscribers to Ping receive it as well.
struct LoudPing : Ping {};
struct Pong : ContentMessage<int> {};

class MessageHubTest : public EngineTest {
protected:
    template <class Message = Ping> MessageHandler<Message> Note(char mark) {
        return {this, [this, mark] { trace += mark; }};
    }
    static auto Subscription(MessageHandler<Ping> handler) {
        return std::make_shared<StrongSubscription<Ping>>(std::move(handler));
    }
    // Sets the sender by hand, since a bus takes a finished message, while the hub is given the
    // sender as an argument.
    Ping MakePing() {
        Ping ping;
        ping.sender = this;
        return ping;
    }

    std::string trace;
};

TEST_F(MessageHubTest, DeliversByClassInOrderOnceEveryFilterHasAnswered) {
    const MessageFilter<Ping> isEven{this, [this](const Ping& ping) {
                                         trace += '?';
                                         return ping.content % 2 == 0;
                                     }};
    MessageHub::Subscribe<Ping>(Note('a'));
    MessageHub::Subscribe<LoudPing>(Note<LoudPing>('L'));
    MessageHub::Subscribe<Ping>(Note('b'), isEven);

    MessageHub::Publish<Pong>(this, 2);
    MessageHub::Publish<Ping>(this, 1);
    MessageHub::Publish<LoudPing>(this, 2);
    // Ping 1 gives \"?a\", as the filter refuses it. LoudPing 2 gives \"?aLb\": the question mark
    // leads although 'b' subscribed last, because filters answer before the first delivery.
    EXPECT_EQ(trace, "?a?aLb");
}

TEST_F(MessageHubTest, ChangesDuringAPublishCountFromTheNextAndNestedOnesFinishFirst) {
    std::vector<MessageToken> tokens;
    tokens.push_back(MessageHub::Subscribe<Ping>({this, [&] {
                                                      // The vector is captured by reference, because it is
                                                      // filled only after this handler is made.
                                                      // Unsubscribing also empties it.
                                                      MessageHub::Unsubscribe(tokens);
                                                      MessageHub::Subscribe<Ping>(Note('n'));
                                                      MessageHub::Publish<Pong>(this);
                                                  }}));
    tokens.push_back(MessageHub::Subscribe<Ping>(Note('r')));
    MessageHub::Subscribe<Pong>(Note<Pong>('p'));

    MessageHub::Publish<Ping>(this);
    MessageHub::Publish<Ping>(this);
    // The first publish gives 'p' from the nested Pong, then 'r', which is still delivered though
    // just unsubscribed. The second reaches only the new 'n'.
    EXPECT_EQ(trace, "prn");
    EXPECT_TRUE(tokens.empty());
}

TEST_F(MessageHubTest, DestroyingASenderMidPublishEmptiesItAndSilencesItsSubscriptions) {
    SceneNode& node = SceneNode::Create("Shark");
    MessageHub::Subscribe<Ping>({this, [&node] { node.Destroy(); }});
    MessageHub::Subscribe<Ping>({&node, [this] { trace += 'x'; }});
    // The message outlives its sender, so a later handler must be ready to find the sender null.
    MessageHub::Subscribe<Ping>({this, [this](const Ping& ping) { trace += ping.sender ? 'x' : 'e'; }});

    MessageHub::Publish<Ping>(&node);
    EXPECT_EQ(trace, "e");
    EXPECT_NO_THROW(MessageHub::Publish<Pong>(&node));
    EXPECT_THROW(MessageHub::Publish<Pong>(nullptr), std::invalid_argument);
    EXPECT_THROW(MessageHub::Subscribe<Pong>({}), std::invalid_argument);
}

TEST_F(MessageHubTest, AThrowingSubscriberEndsThePublishUnlessTheBusHasAnErrorHandler) {
    MessageBus guarded({this, [this] { trace += '!'; }});
    for (MessageBus* bus : {&MessageHub::GetBus(), &guarded}) {
        bus->Subscribe(Subscription(Note('a')));
        bus->Subscribe(Subscription({this, [] { throw std::runtime_error("snapped"); }}));
        bus->Subscribe(Subscription(Note('c')));
    }
    EXPECT_THROW(MessageHub::Publish<Ping>(this), std::runtime_error);
    guarded.Publish(MakePing());
    // The hub's bus stops at the throw after one 'a'. The guarded bus gives 'a', then '!' from its
    // error handler, and goes on to 'c'.
    EXPECT_EQ(trace, "aa!c");
}

TEST_F(MessageHubTest, WeakProxiedAndLaterDeliveries) {
    struct Echo : IDeliveryProxy {
        void Deliver(const MessageBase& message, const ISubscription& subscription) override {
            subscription.Deliver(message);
            subscription.Deliver(message);
        }
    };
    MessageBus bus;
    auto held = Subscription(Note('w'));
    bus.Subscribe(std::make_shared<WeakSubscription>(held));
    bus.Subscribe(Subscription(Note('p')), std::make_shared<Echo>());
    bus.Publish(MakePing());
    // The bus holds this subscription only weakly, so letting go here ends it without
    // unsubscribing.
    held.reset();

    bus.PublishAsync(std::make_shared<Ping>(MakePing()), {this, [this] { trace += '.'; }});
    EXPECT_EQ(trace, "wpp");
    RunFrames(2);
    // Nothing is delivered until frames run. Then Echo doubles 'p' again, 'w' is gone, and the
    // completion handler adds the dot last.
    EXPECT_EQ(trace, "wpppp.");
}

TEST_F(MessageHubTest, ANewRunStartsWithoutSubscribersHandlersOrValidTokens) {
    const MessageToken stale = MessageHub::Subscribe<Ping>(Note('x'));
    GlobalEvents::Hero().PlayerResurrected.Add({this, [this] { trace += 'x'; }});
    RestartEngine();

    MessageHub::Subscribe<Ping>(Note('a'));
    // A token from the earlier run must not remove a subscription made in the new one.
    MessageHub::Unsubscribe(stale);
    MessageHub::Publish<Ping>(this);
    GlobalEvents::Hero().PlayerResurrected.Invoke();
    EXPECT_EQ(trace, "a");
}

} // namespace
} // namespace tide
