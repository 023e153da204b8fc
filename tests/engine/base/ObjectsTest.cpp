/*
 * Checks the building blocks for objects that refer to one another without owning each other:
 * refs, links, events and values that notice when their target dies, along with state that lasts
 * for one run and names of enum values. Most tests destroy a Thing midway and check what the
 * remaining holders then say.
 */
#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Link.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Value.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::ElementsAre;

struct INamed {
    virtual ~INamed() = default;
    std::string name = "named";
};

// INamed is the second base, so a cast from Thing to it may have to move the pointer; the tests of
// Ref and Value go through that cast.
struct Thing : Authored, INamed {
    Link<Thing> first{this, "first"};
    Link<Thing> second{this, "second"};
    std::vector<int> heard;

    void Hear(int number) { heard.push_back(number); }
    void HearNegated(int number) { heard.push_back(-number); }
};

enum class Fruit { Apple, Pear = 5, Melon = 512 };

using Objects = EngineTest;

TEST_F(Objects, ARefStaysEmptyWhenItsSlotIsReused) {
    auto thing = std::make_unique<Thing>();
    const Ref<INamed> stale = Ref<Thing>(*thing);
    EXPECT_EQ(stale->name, "named");

    thing.reset();
    const Thing successor;
    // The slot has to be the same for the test to mean something: the stale ref must tell the two
    // objects apart by more than their slot.
    ASSERT_EQ(successor.GetHandle().slot, stale.GetHandle().slot);
    EXPECT_FALSE(stale);
    EXPECT_THROW(*stale, std::logic_error);
}

TEST_F(Objects, LinksThatPointAtNothingAreListed) {
    Thing thing;
    auto target = std::make_unique<Thing>();
    thing.first = *target;
    EXPECT_THAT(thing.FindEmptyLinks(), ElementsAre("second"));
    target.reset();
    EXPECT_THAT(thing.FindEmptyLinks(), ElementsAre("first", "second"));
}

TEST_F(Objects, RemovingAHandlerTakesTheLastEqualOne) {
    Thing thing;
    Thing other;
    Event<int> event;
    event.Add({&thing, &Thing::Hear});
    event.Add({&thing, &Thing::HearNegated});
    event.Add({&thing, &Thing::Hear});
    // Matches nothing, as the owner is part of what makes handlers equal.
    event.Remove({&other, &Thing::HearNegated});
    event.Remove({&thing, &Thing::Hear});
    event.Invoke(3);
    // Had the first Hear been taken instead of the last, the order would be -3, 3.
    EXPECT_THAT(thing.heard, ElementsAre(3, -3));
}

TEST_F(Objects, ARaiseUsesItsSnapshotButSkipsDeadOwners) {
    auto doomed = std::make_unique<Thing>();
    Thing survivor;
    auto event = std::make_unique<Event<int>>();
    // The first handler changes the event while it is being raised: it adds a handler, destroys
    // the event, then destroys the owner of the next one. It still reads keepsake afterwards, so
    // the raise has to keep the running handler alive by itself. Of the rest, only Hear runs: the
    // added handler came after the snapshot, and doomed is gone.
    event->Add({this, [&, keepsake = std::make_shared<int>(7)] {
                    event->Add({&survivor, &Thing::HearNegated});
                    event.reset();
                    doomed.reset();
                    survivor.Hear(*keepsake);
                }});
    event->Add({doomed.get(), [] { FAIL() << "Its owner is gone"; }});
    event->Add({&survivor, &Thing::Hear});
    event->Invoke(1);
    EXPECT_THAT(survivor.heard, ElementsAre(7, 1));
}

TEST_F(Objects, AValueCastsAcrossAndHoldsObjectsWeakly) {
    auto thing = std::make_unique<Thing>();
    const Value value = thing.get();
    EXPECT_EQ(value.As<INamed>(), thing.get());
    // The two pointers have different types and may have different addresses, yet name one object.
    EXPECT_EQ(value, Value(static_cast<INamed*>(thing.get())));
    EXPECT_EQ(value.GetClassName(), "Thing");
    EXPECT_FALSE(value.Is<int>());
    thing.reset();
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(value.As<Thing>(), nullptr);

    // The temporary pointer is gone after this line, so the value has to share ownership here,
    // unlike above.
    const Value shared = std::make_shared<Thing>();
    EXPECT_EQ(shared.AsShared<INamed>()->name, "named");
}

TEST_F(Objects, AValueComparesScalarsByTypeAndValue) {
    EXPECT_EQ(Value(Fruit::Pear), Value(Fruit::Pear));
    EXPECT_NE(Value(Fruit::Pear), Value(Fruit::Apple));
    // Pear has the underlying value 5, but an enum and an int never compare equal.
    EXPECT_NE(Value(Fruit::Pear), Value(5));
    EXPECT_EQ(Value("pear").AsCopy<std::string>(), "pear");
}

TEST_F(Objects, RunLocalStateEndsWithTheRun) {
    static RunLocal<int> counter;
    *counter = 5;
    RestartEngine();
    // Peek comes first because reading through the star creates the value anew.
    EXPECT_EQ(counter.Peek(), nullptr);
    EXPECT_EQ(*counter, 0);
}

TEST(EnumNames, ComeFromTheDeclaration) {
    EXPECT_THAT(EnumValues<Fruit>(), ElementsAre(Fruit::Apple, Fruit::Pear, Fruit::Melon));
    EXPECT_EQ(EnumName(Fruit::Melon), "Melon");
    // A number without an enumerator is written as the number.
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "3");
    EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(ParseEnum<Fruit>("Plum"), std::nullopt);
}

} // namespace
} // namespace tide
