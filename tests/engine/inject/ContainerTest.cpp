/*
 * Checks how containers build, share and dispose of objects, using small probe types that leave
 * traces to compare. Bare containers cover arguments, missing bindings and failed construction.
 * For scopes, a scene or template builder puts a Context and a TestInstaller on one node, and the
 * installer's function fills that context's container. Scenes are loaded first and frames run
 * after, because the checks read what injection and the life cycle have left behind by then.
 */
#include "engine/inject/Context.h"
#include "engine/inject/PooledFactory.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tide {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
    std::string text;
};

/// Notes its life cycle under a name.
template <int> struct Service : IInitializable, ITickable, IDisposable {
    // The integer parameter makes Service<1> and Service<2> separate types, so one container can
    // bind both without ids. The journal is held by reference and has to outlive the service,
    // since Dispose still writes to it.
    Service(std::string label, Journal& notes) : name(std::move(label)), journal(notes) { Note("build"); }

    void Initialize() override { Note("init"); }
    // Ticks are counted rather than written down, so the journal's text does not depend on how
    // many frames a test runs.
    void Tick() override { ++ticks; }
    void Dispose() override { Note("dispose"); }
    void Note(const char* step) const { journal.text += name + "." + step + " "; }

    std::string name;
    Journal& journal;
    int ticks = 0;
};

struct Rope {};
struct Anchor {};

// Shows three ways to ask for an argument: a reference must be bound, a pointer may stay null, and
// a shared pointer shares ownership of what it receives.
struct Boat {
    Boat(const Rope& line, Anchor* optional, std::shared_ptr<Journal> own)
        : rope(line), anchor(optional), log(std::move(own)) {}
    const Rope& rope;
    Anchor* anchor;
    std::shared_ptr<Journal> log;
};

// Declared ahead because each constructor takes the other type, which is the cycle the container
// has to detect.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

struct TestInstaller : Installer {
    explicit TestInstaller(std::function<void(Container&)> bind) : install(std::move(bind)) {}
    void Install(Container& container) override { install(container); }
    std::function<void(Container&)> install;
};

// Tells injection and creation apart: Construct fills word, and OnCreate copies it. If OnCreate
// ran first, wordAtCreation would stay empty even though word was filled later.
struct Reader : Component, Poolable {
    using Factory = PooledFactory<Reader, int>;

    void Construct(Container& container) override { word = container.Resolve<std::string>(); }
    void OnCreate() override { wordAtCreation = word; }
    // The number given is kept only if the view is already active when it is spawned; -1 shows
    // that the pool called this too early.
    void OnSpawned(int given) { number = IsActiveAndEnabled() ? given : -1; }

    std::string word;
    std::string wordAtCreation;
    int number = 0;
};

// Both components go on the same node. The context is returned so that a caller can still change
// it, as the test of runsOnDemand does, while the template is being built.
Context& AddContext(SceneNode& node, ContextScope scope, std::function<void(Container&)> install) {
    Context& context = node.AddComponent<Context>(scope);
    node.AddComponent<TestInstaller>(std::move(install));
    return context;
}

// The word is captured by value because the installer runs after this function has returned.
auto BindWord(std::string word) {
    return [word](Container& container) { container.BindValue(word); };
}

using Containers = EngineTest;

TEST_F(Containers, ConstructorsGetNeededOptionalAndTransientArguments) {
    Container container;
    container.Bind<Rope>();
    container.Bind<Journal>().Transient();
    container.Bind<Boat>();
    container.BindValue(1).WithId("one");
    container.BindValue(2).WithId(Search::IncludeInactive);

    const Boat& boat = container.Resolve<Boat>();
    EXPECT_EQ(&boat.rope, &container.Resolve<Rope>());
    EXPECT_EQ(boat.anchor, nullptr);
    // Journal is transient, so this resolve makes a second one. The boat still holds the first, so
    // the two addresses cannot coincide by reuse of memory.
    EXPECT_NE(boat.log, container.ResolveShared<Journal>());
    EXPECT_EQ(container.Resolve<int>("one") + container.Resolve<int>(Search::IncludeInactive), 3);
    // Both integers are bound under ids, one a string and the other an enum value. A lookup
    // without an id must not fall back on either of them.
    EXPECT_FALSE(container.Has<int>());
}

TEST_F(Containers, AMissingBindingOrACycleNamesTheChain) {
    Container container;
    // Rope is left unbound on purpose. Anchor is unbound too, but as an optional argument it must
    // not be what the error names.
    container.Bind<Boat>();
    container.Bind<Hen>();
    container.Bind<Egg>();
    EXPECT_THAT([&] { container.Resolve<Boat>(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Rope, needed by Boat")));
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                                       "cycle of needs: Hen, needed by Egg, needed by Hen")));
}

TEST_F(Containers, EachScopeShadowsTheOneAboveAndInjectsBeforeCreation) {
    Template::Register(Context::PROJECT_TEMPLATE,
                       [](SceneNode& root) { AddContext(root, ContextScope::Project, BindWord("project")); });
    Scenes::Register("Interface", [](Scene& scene) {
        AddContext(scene.AddRoot("Kept"), ContextScope::Kept, BindWord("kept"));
    });
    Scenes::Register("Sea", [](Scene& scene) {
        // This scene context binds nothing, so Plain's lookup passes through it to the kept
        // context, whose word hides the project's.
        AddContext(scene.AddRoot("Context"), ContextScope::Scene, [](Container&) {});
        scene.AddRoot("Plain").AddComponent<Reader>();
        SceneNode& window = scene.AddRoot("Window");
        AddContext(window, ContextScope::Subtree, BindWord("window"));
        // Hidden is inactive, so the check reads word, which Construct fills, and not
        // wordAtCreation, which depends on OnCreate.
        window.AddChild("Hidden").SetActive(false).AddComponent<Reader>();
    });
    Scenes::Load("Interface");
    Scenes::Load("Sea");
    RunFrames(2);

    EXPECT_EQ(Context::GetProjectContainer().Resolve<std::string>(), "project");
    EXPECT_EQ(Scenes::FindNode("Plain")->GetComponent<Reader>()->wordAtCreation, "kept");
    EXPECT_EQ(Scenes::FindNode("Window/Hidden")->GetComponent<Reader>()->word, "window");
}

TEST_F(Containers, AComponentThatCouldNotBeConstructedNeverRuns) {
    // Nothing binds Rope, so Construct throws. Each later hook would add to the journal, so an
    // empty text at the end proves that none of them ran, not even OnDestroy.
    struct Sailor : Component {
        explicit Sailor(Journal& notes) : journal(notes) {}
        void Construct(Container& container) override { container.Resolve<Rope>(); }
        void OnCreate() override { journal.text += "create "; }
        void OnEnable() override { journal.text += "enable "; }
        void OnUpdate() override { journal.text += "update "; }
        void OnApplicationPause(bool) override { journal.text += "pause "; }
        void OnDestroy() override { journal.text += "destroy "; }
        Journal& journal;
    };
    Journal journal;
    Container container;
    container.BindValue(std::string("aboard"));
    SceneNode& deck = SceneNode::Create("Deck");
    const Ref<Sailor> sailor = container.AddComponent<Sailor>(deck, journal);
    ExpectError("Nothing is bound as");
    // The failure stays with the sailor: a component added afterwards to the same node, from the
    // same container, is constructed and runs.
    EXPECT_TRUE(container.AddComponent<Reader>(deck).IsActiveAndEnabled());

    // From here on, each call gives a different hook its chance: enabling, reactivating the node,
    // updating, pausing and destroying.
    sailor->SetEnabled(true);
    deck.SetActive(false).SetActive(true);
    RunFrames(2);
    engine->SetPaused(true);
    sailor->Destroy();
    EXPECT_FALSE(sailor);
    EXPECT_EQ(journal.text, "");
}

TEST_F(Containers, ServicesAreBuiltThenInitialisedAndTheOldSceneIsDisposedFirst) {
    // The scene builders capture this pointer by value, so both scenes' services write to one
    // journal that lives as long as they need it.
    const auto journal = std::make_shared<Journal>();
    for (const std::string name : {"A", "B"}) {
        Scenes::Register(name, [=](Scene& scene) {
            AddContext(scene.AddRoot("Context"), ContextScope::Scene, [=](Container& container) {
                container.BindShared(journal);
                container.Bind<Service<1>>(name + "1");
                container.Bind<Service<2>>(name + "2");
            });
        });
        Scenes::Load(name);
        RunFrames(3);
    }
    // Scene A's services are disposed in reverse order of building, and before B's are built.
    // Within a scene, every build comes before the first init, so Initialize may rely on the other
    // services existing.
    EXPECT_EQ(journal->text,
              "A1.build A2.build A1.init A2.init A2.dispose A1.dispose B1.build B2.build B1.init B2.init ");
    // With no node given, the search still reaches scene B's container, where this service is
    // bound. Three frames after loading give two ticks, so one frame passes before ticking begins.
    EXPECT_EQ(Context::FindContainerFor(nullptr)->Resolve<Service<1>>().ticks, 2);
}

TEST_F(Containers, AContextOnDemandHoldsItsSubtreeBack) {
    Template::Register("Shark", [](SceneNode& root) {
        // The flag is set on the template, so the copy made from it already waits when its first
        // frame runs.
        AddContext(root, ContextScope::Subtree, BindWord("shark")).runsOnDemand = true;
        root.AddChild("Fin").AddComponent<Reader>();
    });
    SceneNode& shark = Template::Get("Shark")->Instantiate();
    RunFrames();
    const Reader& fin = *shark.GetComponentInChildren<Reader>();
    EXPECT_FALSE(fin.IsActiveAndEnabled());
    shark.GetComponent<Context>()->Run();
    // Fin was created only after Run had filled the container, so even its OnCreate saw the word.
    EXPECT_EQ(fin.wordAtCreation, "shark");
}

TEST_F(Containers, APoolPrewarmsGrowsByOneAndTakesAViewBackOnce) {
    Template::Register("View", [](SceneNode& root) { root.AddComponent<Reader>(); });
    SceneNode& grid = SceneNode::Create("Grid");
    const auto container = std::make_shared<Container>(nullptr, &SceneNode::Create("Window"));
    container->BindValue(std::string("pooled"));
    container->Bind<Reader::Factory>(PoolSettings{.source = Template::Get("View"), .initialSize = 1});
    // Services are built and then initialised before the pool is asked for its count; by then the
    // one view of initialSize is waiting.
    container->BuildServices();
    container->Initialize();
    auto& pool = container->Resolve<Reader::Factory>();
    EXPECT_EQ(pool.GetFreeCount(), 1);

    Reader& first = pool.Create(4);
    EXPECT_EQ(first.number, 4);
    // The single prewarmed view is already out, so this call has to make a new one, which must be
    // injected before its creation just like the first.
    EXPECT_EQ(pool.Create(5).wordAtCreation, "pooled");

    // The view is moved under another parent to show that giving it back also takes it out of
    // there.
    first.GetNode().SetParent(&grid);
    first.Dispose();
    // The second call must change nothing. If it counted, the pool would hold the same view twice,
    // report 2 free, and could hand it to two users.
    first.Dispose();
    EXPECT_EQ(grid.GetChildCount(), 0);
    EXPECT_FALSE(first.GetNode().IsActiveSelf());
    EXPECT_EQ(pool.GetFreeCount(), 1);
    EXPECT_EQ(&pool.Create(6), &first);
}

} // namespace
} // namespace tide
