#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "game/core/InjectHelper.h"
#include "game/data/models/DataEditor.h"
#include "game/world/LocationsController.h"
#include "game/world/map/ScenarioIslandUiView.h"
#include "platform/storage/Files.h"
#include "scenarios/items/WindowScenario.h"

#include <fmt/format.h>

namespace tide {

namespace {

/// What the frame of the chart's window keeps over the chart as it pans, when it shows.
constexpr std::array OVERLAYS{"WinWorldMap/Ribbon", "WinWorldMap/Close", "WinWorldMap/ZoomOut"};
constexpr float LEAST_VISIBLE_ALPHA = 0.05f;
/// Pixels that rounding may put a text beyond an edge.
constexpr float SLACK = 1.5f;

/// A text of the chart as it is drawn, in screen pixels.
struct ChartText {
    const SceneNode* node;
    std::string words;
    Rect ink;
};

Rect InkOnScreen(const Text& text, const Canvas& canvas) {
    const Rect ink = text.GetInkRect();
    const auto toScreen = [&](Vec2 corner) {
        return canvas.WorldToScreen(text.GetNode().TransformPoint({corner, 0}));
    };
    const Vec2 one = toScreen(ink.GetMin());
    const Vec2 other = toScreen(ink.GetMax());
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

/// Every text drawn on the chart, seen or not, veiled by clouds or not.
std::vector<ChartText> ListChartTexts(const SceneNode& chart) {
    std::vector<ChartText> texts;
    for (const Canvas* canvas : Canvas::GetDrawOrder()) {
        std::vector<CanvasItem> items;
        canvas->CollectItems(items);
        for (const CanvasItem& item : items) {
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            if (text && text->GetNode().IsWithin(chart) && !text->GetPlainText().empty() &&
                item.alpha * text->GetDrawnColor().a >= LEAST_VISIBLE_ALPHA) {
                texts.push_back({&text->GetNode(), text->GetPlainText(), InkOnScreen(*text, *canvas)});
            }
        }
    }
    return texts;
}

bool Overlap(const Rect& one, const Rect& other) {
    const Rect common = one.Intersection(other);
    return !common.IsEmpty() && common.size.x > SLACK && common.size.y > SLACK;
}

bool IsPartlyIn(const Rect& text, const Rect& view) {
    const Rect seen = text.Intersection(view);
    return Overlap(text, view) && (seen.size.x < text.size.x - SLACK || seen.size.y < text.size.y - SLACK);
}

/// The chart as it opens, with each sea the raft's own: no text of it is cut by the frame, lies on another
/// text or on another place's picture, whether clouds veil them or not, or under the frame's title and
/// buttons.
class SeaChartLayoutTest : public WindowScenario, public testing::WithParamInterface<PixelSize> {
protected:
    void SetUp() override {
        WriteSave(ReadFile(GetProjectAssets() / "../tests/saves/late/Profile.save"));
        Launch({.size = GetParam()});
        AwaitHeroIn("Raft");
    }

    std::vector<std::string> FindFaults() {
        std::vector<std::string> faults;
        const Rect view = RectTransform::Of(NodeAt("WinWorldMap/Viewport")).GetScreenRect();
        const std::vector<ChartText> texts = ListChartTexts(NodeAt("Chart"));
        for (std::size_t one = 0; one < texts.size(); ++one) {
            const ChartText& text = texts[one];
            if (IsPartlyIn(text.ink, view)) {
                faults.push_back(fmt::format("\"{}\" is cut by the frame", text.words));
            }
            if (!Overlap(text.ink, view)) {
                continue;
            }
            for (const char* path : OVERLAYS) {
                for (SceneNode* overlay : FindNodesAt(path)) {
                    if (Overlap(text.ink, RectTransform::Of(*overlay).GetScreenRect())) {
                        faults.push_back(fmt::format("\"{}\" lies under {}", text.words, path));
                    }
                }
            }
            for (ScenarioIslandUiView* island :
                 NodeAt("Chart").GetComponentsInChildren<ScenarioIslandUiView>()) {
                SceneNode& place = island->GetNode();
                if (!text.node->IsWithin(place) &&
                    Overlap(text.ink, RectTransform::Of(place).GetScreenRect())) {
                    faults.push_back(fmt::format("\"{}\" lies on {}", text.words, place.GetName()));
                }
            }
            for (std::size_t other = one + 1; other < texts.size(); ++other) {
                if (Overlap(text.ink, texts[other].ink)) {
                    faults.push_back(fmt::format("\"{}\" lies on \"{}\"", text.words, texts[other].words));
                }
            }
        }
        return faults;
    }

    void CheckAsItOpens(const std::string& state) {
        GUIManager::GetInstance()->CloseAll(true);
        driver->RunFrames(3);
        GUIManager::OpenWindow(WindowType::WorldMap);
        driver->Wait(1);
        const std::string where =
            fmt::format("{}-{}-{}x{}", state, _language, GetParam().width, GetParam().height);
        for (const std::string& fault : FindFaults()) {
            ADD_FAILURE() << where << ": " << fault;
        }
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / (where + ".png"));
        }
    }

    std::string _language;
};

TEST_P(SeaChartLayoutTest, OpensWithEveryTextWholeAndClear) {
    LocationsController& seas = *InjectHelper::GetLocationController();
    const auto checkInBothLanguages = [this](const std::string& state) {
        for (const std::string language : {"en", "es"}) {
            _language = language;
            BackendLocalization::ChangeLanguage(language);
            CheckAsItOpens(state);
        }
    };
    // Charted one by one, each the raft's own as it is charted, and then the first again.
    const auto* home = DataEditor::GetLocationAtIndex(0);
    Profile().GetLocation().GetAvailableLocations().RemoveAll(
        [home](const auto& info) { return info.GetLocation() != home; });
    for (int sea = 0; sea < 3; ++sea) {
        seas.OpenNewLocation(DataEditor::GetLocationAtIndex(sea));
        Profile().GetLocation().SetCurrentLocation(DataEditor::GetLocationAtIndex(sea));
        checkInBothLanguages("sea" + std::to_string(sea));
    }
    Profile().GetLocation().SetCurrentLocation(home);
    checkInBothLanguages("sea0-all-charted");
}

INSTANTIATE_TEST_SUITE_P(Displays, SeaChartLayoutTest,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2560, 1080}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace

} // namespace tide
