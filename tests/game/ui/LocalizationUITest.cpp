/*
 * Switches the backend's language and checks that texts, recipe names and fonts follow. Labels and
 * the font holder are filled in while their node is off, because they read their settings when it
 * is switched on.
 */
#include "game/ui/localization/LocalizationUI.h"

#include "engine/canvas/Text.h"
#include "engine/text/Font.h"
#include "game/data/models/raft/RaftEnums.h"
#include "game/ui/localization/BexelNetLocalization.h"
#include "game/ui/localization/FontsHolder.h"
#include "platform/backend/BackendLocalization.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using LocalizationUITest = EngineTest;

TEST_F(LocalizationUITest, ATextHiddenBeforeItsFirstFrameStillFollowsTheLanguage) {
    SceneNode& node = SceneNode::Create("Label").SetActive(false);
    const auto& text = node.AddComponent<Text>();
    node.AddComponent<LocalizationText>().localizationKey = "BAG";
    // The node goes on and off with no frame between, so the label must start listening on
    // activation; waiting for its first frame would be too late.
    node.SetActive(true).SetActive(false);
    EXPECT_EQ(text.GetText(), "BAG");

    BackendLocalization::SetLookUpHook([](std::string_view key) { return "es:" + std::string(key); });
    BackendLocalization::ChangeLanguage("es");
    EXPECT_EQ(text.GetText(), "es:BAG");
    EXPECT_EQ(BexelNetLocalization().GetRecipeName(RecipeType::WorkStation), "es:RecipeType_WorkStation");
}

TEST_F(LocalizationUITest, FontListenersHearOnlyOfRealChanges) {
    Font* medium = Font::Get(Font::MEDIUM);
    SceneNode& holder = SceneNode::Create("Fonts").SetActive(false);
    holder.AddComponent<FontsHolder>().fonts = {{"es", medium}, {"pt", medium}};
    holder.SetActive(true);
    int changes = 0;
    FontsHolder::SubscribeFont({this, [&] { ++changes; }});
    // "es" brings in the medium font, the one change. "pt" maps to the same font and "xx" to none,
    // so the font stays and nobody is told.
    for (const char* language : {"es", "pt", "xx"}) {
        BackendLocalization::ChangeLanguage(language);
    }
    EXPECT_EQ(changes, 1);

    SceneNode& label = SceneNode::Create("Label");
    const auto& text = label.AddComponent<Text>();
    // Added after the changes, this label hears no notice and has to fetch the current font
    // itself.
    label.AddComponent<TextFontChanger>();
    RunFrames();
    EXPECT_EQ(text.GetFont(), medium);
}

} // namespace
} // namespace tide
