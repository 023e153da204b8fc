#include "engine/inject/Container.h"
#include "engine/inject/Context.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/data/models/items/ItemEnums.h"
#include "game/player/statuses/StatusController.h"
#include "platform/storage/Files.h"
#include "scenarios/items/WindowScenario.h"

#include <functional>
#include <map>

namespace tide {

namespace {

/// The late save, whose HUD is the fullest, on a screen of the given size.
class SteadyHud : public WindowScenario, public testing::WithParamInterface<PixelSize> {
protected:
    /// Where each HUD control is.
    using Places = std::map<const SceneNode*, Rect>;

    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        Launch({.size = GetParam()});
        AwaitHeroIn("Raft");
    }

    static Places PlacesOfControls() {
        const SceneNode& hud = NodeAt("Hud");
        Places places;
        for (const UiItem& item : ListShown()) {
            if (item.control && item.control->IsWithin(hud)) {
                places[item.control.Get()] = RectTransform::Of(*item.control).GetScreenRect();
            }
        }
        return places;
    }

    /// Every control of `before` that still shows is where it was.
    static void ExpectInPlace(const Places& before, const Places& after) {
        for (const auto& [control, rect] : after) {
            const auto was = before.find(control);
            ASSERT_NE(was, before.end()) << control->GetPath() << " came out of nowhere";
            EXPECT_LT(Distance(was->second.GetCenter(), rect.GetCenter()), 0.5f)
                << control->GetPath() << " moved";
        }
    }

    static std::vector<std::shared_ptr<records::ItemSlot>> PocketSlots() {
        std::vector<std::shared_ptr<records::ItemSlot>> pockets;
        for (const auto& slot : Profile().GetHero().GetEquippedItems().GetItemSlots()) {
            if (slot->GetType() == SlotType::Pocket) {
                pockets.push_back(slot);
            }
        }
        return pockets;
    }
};

/// A HUD control that the game hides and shows again while the hero plays.
struct Coming {
    std::string what;
    std::function<void(bool isShown)> show;
};

TEST_P(SteadyHud, NoControlMovesWhenAnotherHidesOrShowsAgain) {
    std::vector<Coming> comings;
    for (const auto& pocket : PocketSlots()) {
        const int count = pocket->GetItemInSlot().GetCount();
        comings.push_back(
            {"the pocket of " + pocket->GetItemInSlot().GetItem()->bexelId,
             [pocket, count](bool isShown) { pocket->GetItemInSlot().SetCount(isShown ? count : 0); }});
    }
    ASSERT_EQ(comings.size(), 2u) << "the pockets of the hero";
    // These are switched by their managers: the first while a research station stands, the second at sea.
    for (const std::string button : {"ResearchButton", "RandomIslandButton"}) {
        SceneNode& node = NodeAt(button);
        comings.push_back({button, [&node](bool isShown) { node.SetActive(isShown); }});
    }

    const Places full = PlacesOfControls();
    for (const Coming& coming : comings) {
        SCOPED_TRACE(coming.what);
        coming.show(false);
        driver->RunFrames(2);
        const Places without = PlacesOfControls();
        EXPECT_EQ(without.size(), full.size() - 1);
        ExpectInPlace(full, without);

        coming.show(true);
        driver->RunFrames(2);
        EXPECT_EQ(PlacesOfControls(), full);
    }
}

/// The first ailment or shield to show brings the panel of them in under the quest cards: the cards, and
/// every other control, stay where they were, and stay when the last one goes.
TEST_P(SteadyHud, NoControlMovesWhenTheFirstEffectShowsOrTheLastGoes) {
    using enum HeroStatType;
    auto& statuses = Context::GetProjectContainer().Resolve<StatusController>();
    const auto setAll = [&statuses](int value) {
        for (const HeroStatType effect : {Virus, Poison, Bleeding, HardBleeding, Heat, Cold, Thirst, Hunger,
                                          Parasites, Armor, ResistCold, ResistHot}) {
            statuses.SetStatusValue(effect, value);
        }
    };
    const auto withoutEffects = [] {
        Places places = PlacesOfControls();
        std::erase_if(places, [](const auto& place) { return place.first->IsWithin(NodeAt("Effects")); });
        return places;
    };
    setAll(0);
    driver->RunFrames(2);
    const Places bare = withoutEffects();
    statuses.SetStatusValue(Thirst, 30);
    driver->RunFrames(2);
    ASSERT_EQ(FindNodesAt("Effects/Effect").size(), 1u) << "the thirst shows";
    ExpectInPlace(bare, withoutEffects());
    setAll(0);
    driver->RunFrames(2);
    EXPECT_EQ(withoutEffects(), bare);
}

INSTANTIATE_TEST_SUITE_P(Screens, SteadyHud,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace

} // namespace tide
