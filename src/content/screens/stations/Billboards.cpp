/*
 * Builds what floats over the stations as three templates: the billboard, a crafting mark and an
 * upgrade mark. The billboard holds only a halo and an empty row for marks, and the marks are
 * templates of their own so that they can be added to that row as needed. Both kinds of mark have
 * the same size and are drawn over the same Dial.
 */
#include "content/screens/stations/Billboards.h"

#include "content/screens/kit/Kit.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Template.h"
#include "game/fx/Billboards.h"
#include "game/ui/billboards/ClearOfHero.h"
#include "game/ui/billboards/ClearOfHud.h"
#include "game/ui/billboards/FloatingCraftProgressView.h"
#include "game/ui/windows/items/BaseItem.h"

namespace tide {

using namespace kit;

namespace {

// Sets the size in the world: a mark of 128 pixels is about 0.91 metres wide.
constexpr float PIXELS_PER_METRE = 140;
constexpr float MARK_SIZE = 128;
constexpr Color WORKING_COLOR = Color::Hex(0xFFB52E);
constexpr Color DONE_COLOR = Color::Hex(0x6FD648);

/// A pin whose rim fills clockwise.
template <class Mark> Widget Dial(Mark& mark) {
    // Any type of mark can be used that has productionColor, doneColor and a progress image to
    // bind the ring to.
    mark.productionColor = WORKING_COLOR;
    mark.doneColor = DONE_COLOR;
    const auto sweep = [](Image& image) { image.fill = ImageFill::Clockwise; };
    return Art("billboard_pin")
        .Named("Dial")
        .Fill()
        .Add({Art("billboard_ring").Named("Ring").Fill().template Edit<Image>(sweep).Bind(mark.progress)});
}

Widget CraftMark(FloatingCraftProgressItem& mark) {
    const Widget icon = View<BaseItem>([](BaseItem& item) { return Icon().Fill(28).Bind(item.image); });
    return Widget("Mark").Size(MARK_SIZE).Add({Dial(mark), Widget(icon).Bind(mark.baseItem)});
}

Widget UpgradeMark(FloatingConstructionUpgradeNotificator& mark) {
    return Widget("Mark").Size(MARK_SIZE).Add({Dial(mark).Bind(mark.bg), Icon("billboard_upgrade").Fill(32)});
}

void BuildBillboard(SceneNode& root) {
    // The view is added first because the canvas below binds its parts to this component's fields.
    auto& view = root.AddComponent<FloatingCraftProgressView>();
    root.AddComponent<BillboardBeh>().updateEachFrame = true;
    // Half a mark, or 64, so that the edge of a mark and not its middle lies at the canvas's
    // origin. The halo uses the same point, and at 192 reaches 32 past the mark on each side.
    const Vec2 middle{0, MARK_SIZE / 2};
    // clang-format off
    WorldCanvas(PIXELS_PER_METRE, {
        Layer("Clearance", {
            Art("billboard_halo").Named("Halo").Size(MARK_SIZE * 1.5f).At(middle).Bind(view.vfx),
            Tappable(Row({.gap = 0}, {})).Named("Marks").At(middle).Bind(view.marks).Bind(view.button),
        // A station stands low enough on the screen for its mark to step down off the HUD's top row.
        }).Fading().With<ClearOfHero>([](ClearOfHero& clearance) { clearance.stepsOffHud = true; }),
    }).Fading().With<ClearOfHud>().Bind(view.canvas).BuildUnder(root);
    // clang-format on
}

} // namespace

void RegisterBillboards() {
    Template::Register(billboard::VIEW, BuildBillboard);
    Template::Register(billboard::CRAFT_MARK,
                       [](SceneNode& root) { View<FloatingCraftProgressItem>(CraftMark).BuildOn(root); });
    Template::Register(billboard::UPGRADE_MARK, [](SceneNode& root) {
        View<FloatingConstructionUpgradeNotificator>(UpgradeMark).BuildOn(root);
    });
}

} // namespace tide
