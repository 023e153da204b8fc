#include "game/data/models/items/ItemEnums.h"
#include "platform/storage/Files.h"
#include "scenarios/items/WindowScenario.h"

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

TEST_P(SteadyHud, NoControlMovesWhenAPocketRunsOutOrFillsAgain) {
    const std::vector<std::shared_ptr<records::ItemSlot>> pockets = PocketSlots();
    ASSERT_EQ(pockets.size(), 2u);
    const Places full = PlacesOfControls();
    for (const auto& pocket : pockets) {
        SCOPED_TRACE(pocket->GetItemInSlot().GetItem()->bexelId);
        const int count = pocket->GetItemInSlot().GetCount();
        pocket->GetItemInSlot().SetCount(0);
        driver->RunFrames(2);
        const Places emptied = PlacesOfControls();
        EXPECT_EQ(emptied.size(), full.size() - 1);
        ExpectInPlace(full, emptied);

        pocket->GetItemInSlot().SetCount(count);
        driver->RunFrames(2);
        EXPECT_EQ(PlacesOfControls(), full);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SteadyHud,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace

} // namespace tide
