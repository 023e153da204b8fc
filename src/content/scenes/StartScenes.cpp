#include "content/scenes/MainScenes.h"

#include "content/screens/Gui.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/services/WinGDPR.h"
#include "game/startup/GameLoader.h"
#include "game/startup/WinSplash.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/LinkClickHandler.h"
#include "platform/DeviceInfo.h"
#include "platform/Settings.h"

namespace tide {

using namespace kit;

namespace {

/// Covers every screen from 4:3 to 21:9; what matters is in the middle 1920 by 1080.
constexpr Vec2 PICTURE_SIZE{2560, 1440};
constexpr const char* PICTURE = "splash_picture";
/// Of the dark that the view passes through from one scene to the next.
constexpr Color PASSAGE_COVER = Color::Hex(0x0C1A21);
/// From the middle of the screen up to the top of the consent panel, which hangs under the game's name.
constexpr float CONSENT_TOP = 90;

/// The largest drawing of all is shown first. It is rasterised while the graphics start and the splash is
/// built, at the width that the atlas will ask for, since the drawing is PICTURE_SIZE in size and shown
/// unstretched.
void PrefetchPicture() {
    if (Sprite* picture = Sprite::Get(PICTURE)) {
        picture->Prefetch(Atlas::GetPictureWidth(*picture, Canvas::GetScaleFactor()));
    }
}

Widget GameName() {
    const auto carve = [](Text& text) {
        text.effects = {.outlineWidth = 0.06f,
                        .outlineColor = palette::TEAL,
                        .shadowOffset = {0, -0.055f},
                        .shadowColor = Color::Hex(0x0A353D)};
    };
    // clang-format off
    return Column({.gap = -6}, {
        Readout(DeviceInfo::GetProductName(), BODY.Sized(210).Colored(Color::Hex(0xFFF4D6))).Edit<Text>(carve),
        Label("SPLASH_TAGLINE", BODY.Sized(48).Colored(Color::Hex(0xFFF4D6))).Edit<Text>(carve),
    }).Named("Name");
    // clang-format on
}

Widget Consent(WinGDPR& consent) {
    consent.LINK_TERMS = Settings::GetString("links/terms");
    consent.LINK_PRIVACY = Settings::GetString("links/privacy");
    Widget notice = Paragraph({}, BODY.Sized(32).Left(), 820).With<LinkClickHandler>();
    notice.Edit<Text>([](Text& text) { text.raycastTarget = true; }).Bind(consent.textMessage);
    // clang-format off
    // It hangs from its top, and what it may add comes last: a line that turns up under the links grows the
    // panel downwards, and leaves the links and the button where the finger found them.
    return Backed("ui_frame", Column({.gap = 24, .padding = {64, 56, 64, 56}}, {
        notice,
        PrimaryButton("CONSENT_ACCEPT").Bind(consent.acceptButton),
        Paragraph("CONSENT_LINK_UNOPENED", BODY.Sized(26).Left(), 820)
            .Named("UnopenedNotice").Bind(consent.unopenedNotice).Hidden(),
    })).At({-340, CONSENT_TOP}).Edit<RectTransform>([](RectTransform& frame) { frame.SetPivot(anchor::TOP); });
    // clang-format on
}

Widget LoadFailure(WinSplash& splash) {
    // clang-format off
    return WindowFrame({.title = "SPLASH_CANNOT_START", .hasCloseButton = false}, {
        Icon("popup_warning", 140),
        Paragraph("SPLASH_FILE_UNREADABLE", BODY, 1100),
        Well({Paragraph({}, NOTE, 1100).Bind(splash.failureText)}),
        PrimaryButton("SPLASH_QUIT").OnClick({&splash, [] { Engine::RequestQuit(); }}),
    }).Named("LoadFailure").Bind(splash.failurePanel).Hidden();
    // clang-format on
}

/// What is under way behind the splash, and so what it shows.
enum class Loading {
    TheGame,  ///< At start: the title, over the picture.
    APassage, ///< Between the raft and an island, or through a cave's mouth: a plain dark that fades.
};

/// The same splash window over the title's picture, or over a plain cover.
Widget Splash(WinSplash& splash, Loading loading) {
    Widgets layers{Art({}, loading == Loading::TheGame ? palette::TEAL : PASSAGE_COVER).Touchable().Fill()};
    if (loading == Loading::TheGame) {
        layers.push_back(Art(PICTURE).Size(PICTURE_SIZE.x, PICTURE_SIZE.y).At({}));
        layers.push_back(GameName().At({-340, 320}).Bind(splash.overCover));
    }
    // clang-format off
    layers.insert(layers.end(), {
        Bar(Color::Hex(0xF7C548), {900, 40}, 0)
            .Pin(anchor::BOTTOM, {0, 44}).Bind(splash.progressImage).Bind(splash.overCover),
        Readout({}, LIGHT.Sized(26))
            .Named("Version").Pin(anchor::BOTTOM_RIGHT, {32, 20}).Bind(splash.versionText).Bind(splash.overCover),
        View<WinGDPR>(Consent).Bind(splash.winGDPR).Hidden(),
        LoadFailure(splash),
    });
    // clang-format on
    return ScreenCanvas(draw_order::SPLASH, std::move(layers)).Fading().Bind(splash.canvasGroup);
}

} // namespace

void BuildStartScene(Scene& scene) {
    PrefetchPicture();
    scene.AddRoot("GameLoader").AddComponent<GameLoader>();
}

void BuildSplashScene(Scene& scene) {
    // Once the window manager is up, the game is already under way and the splash only covers a passage.
    const Loading loading = GUIManager::GetInstance() ? Loading::APassage : Loading::TheGame;
    View<WinSplash>([loading](WinSplash& splash) {
        return Splash(splash, loading);
    }).BuildOn(scene.AddRoot("Splash"));
}

} // namespace tide
