#include "content/scenes/SeaAndSky.h"
#include "drive/driver/Survey.h"
#include "drive/driver/monkey/Solids.h"
#include "engine/input/Key.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/UiEvents.h"
#include "game/core/utilities/LayerMaskStruct.h"
#include "game/data/models/WindowType.h"
#include "game/data/models/hero/HeroEnums.h"
#include "game/player/statuses/StatusController.h"
#include "game/world/NavMeshHelper.h"
#include "game/world/containers/DeathBagBeh.h"
#include "game/world/enemies/EnemySpawners.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "game/world/triggers/SceneObjectLure.h"
#include "platform/backend/BackendLocalization.h"
#include "platform/storage/Files.h"
#include "scenarios/enemies/CombatScenario.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tide {

namespace {

/// Of his figure, what must show just beyond a thing: it may hide his feet as it hides anything else, and no
/// more.
constexpr float LEAST_SHARE_SEEN_BEYOND = 0.75f;
/// Of his figure, what must show where he stands in a thing, as in his sack: it hides his legs, and no more.
constexpr float LEAST_SHARE_SEEN_WITHIN = 0.5f;
/// Over his soles, what a thing right beside him may hide as it hides anything else: his feet and shins.
constexpr float SHINS = 0.7f;
/// Of his figure above his shins, what must show wherever he stands: nothing hides any of it plainly.
constexpr float LEAST_SHARE_SEEN_ABOVE_SHINS = 0.97f;
/// Of each part of his figure above his shins, what must show him as himself and not as his shape alone,
/// wherever he stands: what stands before him thins out over all of him, to a sieve that leaves out three
/// pixels in four.
constexpr float LEAST_SHARE_SEEN_AS_HIMSELF = 0.6f;
/// The colour his shape is drawn in once more, to tell it from him where it turns the picture toward it: the
/// picture is drawn again a frame later, and what sways, as a palm's leaves, moves meanwhile.
constexpr Color SHAPE_MARK = Color::Hex(0xFF00FF);
/// Out of 255: how much further toward the mark a pixel must turn to be of his shape.
constexpr int TURNED_TO_MARK = 40;
/// Drawn small, so that many places are looked at soon.
constexpr PixelSize SMALL_SCREEN{640, 360};
/// As small, and as wide as the widest screens.
constexpr PixelSize SMALL_WIDE_SCREEN{840, 360};

/// Summed over red, green and blue, out of 765: how far his shape must stand from what hides him for a pixel
/// of it to be told apart at a glance, as white from mid grey.
constexpr int STANDING_OUT = 150;
/// Of the pixels where his shape shows, its rim and its fill, the share that must stand out: the rim alone
/// against pale things, or the fill alone against dark ones.
constexpr float LEAST_SHARE_STANDING_OUT = 0.15f;
/// Of his figure, what his shape must fill to be judged: a few pixels of it where a leaf crosses his foot
/// tell nothing.
constexpr float LEAST_SHARE_OF_SHAPE_JUDGED = 0.1f;
/// Of how far he stands out from what lies behind him with no mood, what a mood of the night or the rain must
/// leave: it may cool and darken the world, not turn him and his deck to one grey.
constexpr float LEAST_SHARE_STANDING_OUT_IN_A_MOOD = 0.8f;
/// Of his figure, as many pixels beyond his shape's rim as the sieve round him may change: a wall beside him,
/// or a mark over a chest before him, stays whole where he does not stand behind it.
constexpr float MOST_THINNED_AWAY_FROM_HIM = 0.02f;
/// Of the figures of the creatures near him, what must show plainly while he fights them: a tuft may hide a
/// crab's claw, a palm's crown must not lie over the fight.
constexpr float LEAST_SHARE_OF_FOES_SEEN = 0.3f;
/// Pixels beyond his figure that the rim round his shape reaches, at the small screens drawn here.
constexpr int RIM_REACH = 4;

/// Of the pixels that the hero's figure takes, the shares that show him or his shape; of those where his
/// shape shows, rim and fill, the share that stands out from what hides him; and, as a share of his figure,
/// the pixels beyond his shape's rim that the sieve round him changes.
struct Seen {
    float whole = 0;
    float aboveShins = 0;
    float asHimself = 1;
    float shapeStandingOut = 1;
    float thinnedAwayFromHim = 0;
};

/// Summed over red, green and blue.
int DistanceBetween(std::uint32_t one, std::uint32_t other) {
    int distance = 0;
    for (const int shift : {0, 8, 16}) {
        distance +=
            std::abs(static_cast<int>((one >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF));
    }
    return distance;
}

/// Whether the pixel, drawn again with the hero's shape in the mark's colour, turned toward it.
bool IsTurnedToMark(std::uint32_t pixel, std::uint32_t marked) {
    const auto towardMark = [](std::uint32_t drawn) {
        const auto channel = [drawn](int shift) { return static_cast<int>((drawn >> shift) & 0xFF); };
        return (channel(0) + channel(16)) / 2 - channel(8);
    };
    return towardMark(marked) - towardMark(pixel) > TURNED_TO_MARK;
}

/// The pixels that a figure takes in a picture, and the box round them.
struct Figure {
    std::vector<bool> takes;
    int width = 0;
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = -1;
    int bottom = -1;

    /// Where `drawn` differs from `bare`.
    Figure(const Screenshot& drawn, const Screenshot& bare) : takes(drawn.pixels.size()), width(drawn.width) {
        for (std::size_t at = 0; at < takes.size(); ++at) {
            if (drawn.pixels[at] != bare.pixels[at]) {
                takes[at] = true;
                const int x = static_cast<int>(at) % drawn.width;
                const int y = static_cast<int>(at) / drawn.width;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }

    /// Whether it takes a pixel within the reach of the one at (x, y).
    [[nodiscard]] bool Reaches(int x, int y, int reach) const {
        const int height = static_cast<int>(takes.size()) / width;
        for (int near = std::max(y - reach, 0); near <= std::min(y + reach, height - 1); ++near) {
            for (int beside = std::max(x - reach, 0); beside <= std::min(x + reach, width - 1); ++beside) {
                if (takes[static_cast<std::size_t>(near * width + beside)]) {
                    return true;
                }
            }
        }
        return false;
    }
};

/// Where the figure's shape, fill and rim, is drawn in `shown` and not in `plain`: the share of the figure
/// that it fills, and the share of it that stands out from `plain`. The shape fills only what `plain` hides,
/// as `without` the figure shows: where the figure is drawn plainly, the world's particles, which pass behind
/// figures seen through, may change it too. Only what lies within the rim's reach of the figure counts, and
/// not the shape of a creature beside it.
struct Shape {
    float filling = 0;
    float standingOut = 1;

    Shape(const Figure& figure, const Screenshot& shown, const Screenshot& plain, const Screenshot& without) {
        int taken = 0;
        int drawn = 0;
        int filled = 0;
        int standing = 0;
        for (int y = std::max(figure.top - RIM_REACH, 0);
             y <= std::min(figure.bottom + RIM_REACH, shown.height - 1); ++y) {
            for (int x = std::max(figure.left - RIM_REACH, 0);
                 x <= std::min(figure.right + RIM_REACH, shown.width - 1); ++x) {
                const auto at = static_cast<std::size_t>(y * shown.width + x);
                taken += static_cast<int>(figure.takes[at]);
                const bool isHidden = !figure.takes[at] || plain.pixels[at] == without.pixels[at];
                if (isHidden && shown.pixels[at] != plain.pixels[at] && figure.Reaches(x, y, RIM_REACH)) {
                    ++drawn;
                    filled += static_cast<int>(figure.takes[at]);
                    standing +=
                        static_cast<int>(DistanceBetween(shown.pixels[at], plain.pixels[at]) >= STANDING_OUT);
                }
            }
        }
        filling = taken == 0 ? 0.0f : static_cast<float>(filled) / static_cast<float>(taken);
        standingOut = drawn == 0 ? 1.0f : static_cast<float>(standing) / static_cast<float>(drawn);
    }
};

/// Of each ninth of the box round his figure above his shins, the share that shows him as himself, where
/// `whole` differs from `without` him and drawing his shape in the mark's colour did not turn it toward the
/// mark; the least of them. His feet, his head and what he holds out count as much as his middle.
float LeastShareAsHimself(const Figure& figure, int firstRowBelowShins, const Screenshot& whole,
                          const Screenshot& without, const Screenshot& marked) {
    constexpr int CELLS = 3;   // A side.
    constexpr int JUDGED = 25; // Pixels of him in a cell: a few where a leaf crosses his hand tell nothing.
    const int bottom = std::min(figure.bottom, firstRowBelowShins - 1);
    if (figure.right < figure.left || bottom < figure.top) {
        return 1;
    }
    std::array<int, CELLS * CELLS> taken{};
    std::array<int, CELLS * CELLS> himself{};
    for (int y = figure.top; y <= bottom; ++y) {
        for (int x = figure.left; x <= figure.right; ++x) {
            const auto at = static_cast<std::size_t>(y * whole.width + x);
            if (!figure.takes[at]) {
                continue;
            }
            const int cell = (y - figure.top) * CELLS / (bottom - figure.top + 1) * CELLS +
                             (x - figure.left) * CELLS / (figure.right - figure.left + 1);
            ++taken[cell];
            himself[cell] += static_cast<int>(whole.pixels[at] != without.pixels[at] &&
                                              !IsTurnedToMark(whole.pixels[at], marked.pixels[at]));
        }
    }
    float least = 1;
    for (int cell = 0; cell < CELLS * CELLS; ++cell) {
        if (taken[cell] >= JUDGED) {
            least = std::min(least, static_cast<float>(himself[cell]) / static_cast<float>(taken[cell]));
        }
    }
    return least;
}

/// Stands the hero behind things, as the camera sees them, and counts how much of his figure shows.
class HiddenHero : public CombatScenario {
protected:
    /// Of the pixels that the hero's figure takes when drawn alone, the share that his being there changes
    /// in the whole picture: near 1 while he, or his shape, shows through what stands before him. The same of
    /// the rows of his figure that lie above his shins on the screen; and where he is hidden plainly, drawn
    /// without his shape, how much of the shape stands out from what hides him.
    [[nodiscard]] Seen MeasureHeroSeen() {
        Camera& camera = *Camera::GetMain();
        const Vec3 shins = camera.WorldToScreenPoint(Hero().GetPosition() + Vec3(0, SHINS, 0));
        const LayerMask all = camera.cullingMask;
        const LayerMask shown = camera.seenThroughMask;
        const LayerMask hero = MaskOfLayer(LayerMaskStruct::Player) | MaskOfLayer(LayerMaskStruct::Equipment);
        const auto capture = [&](LayerMask mask, LayerMask seenThrough) {
            camera.cullingMask = mask;
            camera.seenThroughMask = seenThrough;
            return driver->Capture();
        };
        const Screenshot alone = capture(hero, shown);
        const Screenshot bare = capture(0, shown);
        const Screenshot whole = capture(all, shown);
        const Screenshot without = capture(all & ~hero, shown);
        const Screenshot plain = capture(all, 0);
        camera.cullingMask = all;
        camera.seenThroughMask = shown;
        const Screenshot marked = CaptureWithShapeIn(SHAPE_MARK);
        const Screenshot unthinned = CaptureUnthinned();
        const auto firstRowBelowShins =
            static_cast<std::size_t>(std::clamp(alone.height - FloorToInt(shins.y), 0, alone.height));
        const Figure hisFigure(alone, bare);
        std::array<int, 2> figure{}; // Below his shins, and above.
        std::array<int, 2> seen{};
        for (std::size_t at = 0; at < alone.pixels.size(); ++at) {
            if (hisFigure.takes[at]) {
                const bool isAbove = at / static_cast<std::size_t>(alone.width) < firstRowBelowShins;
                ++figure[isAbove];
                seen[isAbove] += static_cast<int>(whole.pixels[at] != without.pixels[at]);
            }
        }
        const auto share = [](int part, int of) {
            return of == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(of);
        };
        const Shape shape(hisFigure, whole, plain, without);
        int thinnedAway = 0;
        for (std::size_t at = 0; at < whole.pixels.size(); ++at) {
            const int x = static_cast<int>(at) % whole.width;
            const int y = static_cast<int>(at) / whole.width;
            thinnedAway += static_cast<int>(whole.pixels[at] != unthinned.pixels[at] &&
                                            !hisFigure.Reaches(x, y, RIM_REACH));
        }
        return {.whole = share(seen[0] + seen[1], figure[0] + figure[1]),
                .aboveShins = figure[1] == 0 ? 1.0f : share(seen[1], figure[1]),
                .asHimself = LeastShareAsHimself(hisFigure, FirstRowJudgedAsHimself(alone.height), whole,
                                                 without, marked),
                .shapeStandingOut = shape.filling < LEAST_SHARE_OF_SHAPE_JUDGED ? 1.0f : shape.standingOut,
                .thinnedAwayFromHim = share(thinnedAway, figure[0] + figure[1])};
    }

    /// Of the pixels that the creatures' figures take when drawn alone, the share that their being there
    /// changes in the picture drawn plainly, without their shapes and without him: near 1 while nothing of
    /// the world stands before them.
    [[nodiscard]] float MeasureCreaturesSeenPlainly() {
        Camera& camera = *Camera::GetMain();
        const LayerMask all = camera.cullingMask;
        const LayerMask shown = camera.seenThroughMask;
        const LayerMask hero = MaskOfLayer(LayerMaskStruct::Player) | MaskOfLayer(LayerMaskStruct::Equipment);
        const LayerMask creatures = MaskOfLayer(LayerMaskStruct::Enemy);
        camera.seenThroughMask = 0;
        const auto capture = [&](LayerMask mask) {
            camera.cullingMask = mask;
            return driver->Capture();
        };
        const Figure theirFigure(capture(creatures), capture(0));
        const Screenshot with = capture(all & ~hero);
        const Screenshot without = capture(all & ~hero & ~creatures);
        camera.cullingMask = all;
        camera.seenThroughMask = shown;
        int taken = 0;
        int seen = 0;
        for (std::size_t at = 0; at < with.pixels.size(); ++at) {
            taken += static_cast<int>(theirFigure.takes[at]);
            seen += static_cast<int>(theirFigure.takes[at] && with.pixels[at] != without.pixels[at]);
        }
        return taken == 0 ? 1.0f : static_cast<float>(seen) / static_cast<float>(taken);
    }

    /// Of the pixels that his figure takes, the share that the marker's being drawn changes: a marker passes
    /// behind him.
    [[nodiscard]] float MeasureShareUnder(SceneNode& marker) {
        Camera& camera = *Camera::GetMain();
        const LayerMask all = camera.cullingMask;
        camera.cullingMask = MaskOfLayer(LayerMaskStruct::Player) | MaskOfLayer(LayerMaskStruct::Equipment);
        const Screenshot alone = driver->Capture();
        camera.cullingMask = 0;
        const Figure hisFigure(alone, driver->Capture());
        camera.cullingMask = all;
        const Screenshot with = driver->Capture();
        marker.SetActive(false);
        const Screenshot without = driver->Capture();
        marker.SetActive(true);
        int taken = 0;
        int under = 0;
        for (std::size_t at = 0; at < with.pixels.size(); ++at) {
            taken += static_cast<int>(hisFigure.takes[at]);
            under += static_cast<int>(hisFigure.takes[at] && with.pixels[at] != without.pixels[at]);
        }
        return taken == 0 ? 0.0f : static_cast<float>(under) / static_cast<float>(taken);
    }

    /// The first row on the screen under what of him a thing must let be seen as himself: his shins on the
    /// ground; in the water, where what of him is above it is all that shows, the water line.
    int FirstRowJudgedAsHimself(int height) {
        const Vec3 foot = Hero().GetPosition();
        const Vec3 below = IsSwimming() ? Vec3(foot.x, WATER_LINE, foot.z) : foot + Vec3(0, SHINS, 0);
        return std::clamp(height - FloorToInt(Camera::GetMain()->WorldToScreenPoint(below).y), 0, height);
    }

    /// The whole picture with his shape, fill and rim, drawn in one colour.
    Screenshot CaptureWithShapeIn(Color color) {
        Camera& camera = *Camera::GetMain();
        const Color fill = camera.seenThroughColor;
        const Color rim = camera.seenThroughRimColor;
        camera.seenThroughColor = color;
        camera.seenThroughRimColor = color;
        Screenshot picture = driver->Capture();
        camera.seenThroughColor = fill;
        camera.seenThroughRimColor = rim;
        return picture;
    }

    /// The whole picture with nothing thinned round him.
    Screenshot CaptureUnthinned() {
        Camera& camera = *Camera::GetMain();
        const float reach = std::exchange(camera.clearingReach, 0.0f);
        Screenshot picture = driver->Capture();
        camera.clearingReach = reach;
        return picture;
    }

    void LaunchSmall(const char* save, PixelSize size = SMALL_SCREEN) {
        driver.reset();
        if (save) {
            WriteSave(ReadFile(GetProjectAssets().parent_path() / "tests" / "saves" / save / "Profile.save"));
        }
        Launch({.size = size});
        AwaitHeroIn("Raft");
        driver->SetDrawing(true);
    }

    /// What the thing draws, and its foot.
    static Bounds BoundsOf(const SceneNode& thing) {
        Bounds bounds{thing.GetPosition(), {}};
        for (const MeshRenderer* drawn : thing.GetComponentsInChildren<MeshRenderer>()) {
            if (drawn->GetMesh()) {
                bounds.Encapsulate(drawn->GetBounds());
            }
        }
        return bounds;
    }

    /// Where he can stand just beyond each of the things, as the camera looks: behind its middle and behind
    /// either side.
    static std::vector<Vec3> PlacesBeyond(const std::vector<const SceneNode*>& things,
                                          float clearance = 0.45f) { // From the far side drawn to his middle.
        const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
        const Vec3 away = Normalized(Flattened(Camera::GetMain()->GetNode().GetForward()));
        const Vec3 aside = Cross(axis::UP, away);
        std::vector<Vec3> places;
        for (const SceneNode* thing : things) {
            const Bounds drawn = BoundsOf(*thing);
            const Vec3 half = drawn.size * 0.5f;
            const auto across = [half](Vec3 way) {
                return std::abs(half.x * way.x) + std::abs(half.z * way.z);
            };
            const Vec3 behind = Flattened(drawn.center) + away * (across(away) + clearance) +
                                Vec3(0, thing->GetPosition().y, 0);
            const float width = across(aside);
            for (const float side : {0.0f, -0.6f, 0.6f}) {
                if (const auto place =
                        NavMesh::SamplePosition(behind + aside * (width * side), 0.3f, filter)) {
                    places.push_back(*place);
                }
            }
        }
        return places;
    }

    /// An offer that came, or a hint: what lies round a wide window is held still.
    void CloseWindows() {
        for (int closed = 0; closed < 5 && std::ranges::any_of(ListOpenWindows(),
                                                               [](const std::string& type) {
                                                                   return type != "DialogueBubble";
                                                               });
             ++closed) {
            GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
            driver->RunFrames(2);
        }
    }

    /// Stands him at each place where he fits, and lists those where too little of him shows.
    std::vector<std::string> ListWhereHidden(const std::vector<Vec3>& places,
                                             float leastShare = LEAST_SHARE_SEEN_BEYOND) {
        std::vector<std::string> hidden;
        for (const Vec3 place : places) {
            Hero().SetPosition(place + Vec3(0, 0.1f, 0));
            driver->Wait(0.3);
            CloseWindows();
            if (FindSolidWithin(Hero(), 0.05f)) {
                continue;
            }
            NoteIfHidden(hidden, leastShare);
        }
        return hidden;
    }

    /// From each place where he fits, walks him toward the camera into what stands before him, and lists
    /// where too little of him shows while he presses against it, as a player stops him there: the thing is
    /// then the one his hand would use, and drawn with its outline.
    std::vector<std::string> ListWhereHiddenWalkingIn(const std::vector<Vec3>& places) {
        constexpr double WALK_SECONDS = 0.7;
        std::vector<std::string> hidden;
        for (const Vec3 place : places) {
            Hero().SetPosition(place + Vec3(0, 0.1f, 0));
            driver->Wait(0.3);
            CloseWindows();
            if (FindSolidWithin(Hero(), 0.05f)) {
                continue;
            }
            driver->SetKey(Key::S, true);
            driver->Wait(WALK_SECONDS);
            NoteIfHidden(hidden, LEAST_SHARE_SEEN_BEYOND);
            driver->SetKey(Key::S, false);
        }
        return hidden;
    }

    /// Each creature of the island, brought out, drawn to its lure, and met alone from each side as he walks
    /// up to it and strikes while it fights him, kept alive: lists where too little of him shows, or of the
    /// creatures plainly.
    std::vector<std::string> ListWhereHiddenFighting() {
        constexpr float OFF = 3; // Units from the creature, where he sets out, within its reach.
        BringOutCreatures();
        for (SceneObjectLure* lure : Scenes::FindComponents<SceneObjectLure>()) {
            lure->SetState(SceneObjectState::Activated, true);
        }
        driver->Wait(10); // Until what the lures draw has come to them.
        const std::pair<Vec3, Key> sides[] = {
            {{0, 0, -OFF}, Key::W}, {{0, 0, OFF}, Key::S}, {{OFF, 0, 0}, Key::A}, {{-OFF, 0, 0}, Key::D}};
        std::vector<std::string> hidden;
        const std::vector<EnemyLogic*> creatures = Scenes::FindComponents<EnemyLogic>();
        for (const auto& [side, toward] : sides) {
            for (EnemyLogic* creature : creatures) {
                if (creature->IsAlive()) {
                    const std::vector<SceneNode*> others = StillOthers(creatures, *creature);
                    Hero().SetPosition(creature->controllerNode->GetPosition() + side + Vec3(0, 0.3f, 0));
                    NoteWhereHiddenFighting(*creature, toward, hidden);
                    for (SceneNode* other : others) {
                        other->SetActive(true);
                    }
                }
            }
        }
        return hidden;
    }

    /// Each creature is met alone: the others that the lures drew to the same shore are put away meanwhile,
    /// since what hides him then would be the crowd, not the island.
    static std::vector<SceneNode*> StillOthers(const std::vector<EnemyLogic*>& creatures,
                                               const EnemyLogic& met) {
        std::vector<SceneNode*> stilled;
        for (EnemyLogic* other : creatures) {
            if (other != &met && other->GetNode().IsActiveSelf()) {
                other->GetNode().SetActive(false);
                stilled.push_back(&other->GetNode());
            }
        }
        return stilled;
    }

    /// Walks him by each den, and waits for a colony's first wave.
    void BringOutCreatures() {
        for (const EnemySpawnerSceneObject* spawner : Scenes::FindComponents<EnemySpawnerSceneObject>()) {
            Hero().SetPosition(spawner->GetNode().GetPosition() + Vec3(0, 0.3f, -2));
            driver->Wait(0.5); // Until it has brought out its creature.
        }
        if (Scenes::FindComponent<EnemyGroupSpawnerSceneObject>()) {
            EXPECT_TRUE(driver->WaitUntil([] { return Scenes::FindComponent<EnemyLogic>(); }, 90));
        }
    }

    /// From where he stands, he walks toward the creature and holds the strike while it fights him, kept
    /// alive. What the sieve thins beside him, as of a post he presses against, the walking-in tests judge.
    void NoteWhereHiddenFighting(const EnemyLogic& creature, Key toward, std::vector<std::string>& hidden) {
        constexpr int STEPS = 10;
        constexpr double STEP_SECONDS = 0.25;
        const Vec3 start = Hero().GetPosition();
        driver->Wait(1.5); // Until the view has come after him.
        if (IsSwimming()) {
            return; // That side of it lies in the sea, where the swimming checks judge him.
        }
        CloseWindows();
        bool isStriking = false;
        for (int step = 0; step < STEPS; ++step) {
            driver->SetKey(toward, step < 2);
            if (!isStriking && step >= 2 && IsButtonShown()) {
                driver->Down(0, FindMiddle(Scenes::FindComponent<WeaponButtonBeh>()->GetNode()).value());
                isStriking = true;
            }
            driver->Wait(STEP_SECONDS);
            InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 100);
            Seen seen = MeasureHeroSeen();
            seen.thinnedAwayFromHim = 0;
            const float foes = MeasureCreaturesSeenPlainly();
            if (IsHidden(seen, LEAST_SHARE_SEEN_BEYOND) || foes < LEAST_SHARE_OF_FOES_SEEN) {
                const Vec3 at = Hero().GetPosition();
                hidden.push_back(
                    fmt::format("({:.1f}, {:.1f}), fighting {} met from ({:.1f}, {:.1f}): {:.0f}% of "
                                "him, above his shins {:.0f}%, {:.0f}% as himself, of the "
                                "creatures {:.0f}% plainly",
                                at.x, at.z, creature.controllerNode->GetPath(), start.x, start.z,
                                seen.whole * 100, seen.aboveShins * 100, seen.asHimself * 100, foes * 100));
            }
        }
        driver->SetKey(toward, false);
        if (isStriking) {
            driver->Up(0);
        }
    }

    /// Where too little of his figure shows, anything of it above his shins is hidden plainly, too little of
    /// his shape stands out from what hides him, or what is thinned round him is thinned where he is not.
    void NoteIfHidden(std::vector<std::string>& hidden, float leastShare) {
        const Seen seen = MeasureHeroSeen();
        if (IsHidden(seen, leastShare)) {
            const Vec3 at = Hero().GetPosition();
            hidden.push_back(
                fmt::format("({:.1f}, {:.1f}): {:.0f}%, above his shins {:.0f}%, {:.0f}% as himself, "
                            "of his shape {:.0f}% standing out, {:.0f}% of him thinned away from him",
                            at.x, at.z, seen.whole * 100, seen.aboveShins * 100, seen.asHimself * 100,
                            seen.shapeStandingOut * 100, seen.thinnedAwayFromHim * 100));
        }
    }

    /// In the water the sea stands before what of him is under it, and his shape there shows through it
    /// faintly: only what is over the water is judged, and as himself. What the sieve thins away from him is
    /// judged everywhere.
    bool IsHidden(const Seen& seen, float leastShare) {
        if (seen.asHimself < LEAST_SHARE_SEEN_AS_HIMSELF ||
            seen.thinnedAwayFromHim > MOST_THINNED_AWAY_FROM_HIM) {
            return true;
        }
        return !IsSwimming() && (seen.whole < leastShare || seen.aboveShins < LEAST_SHARE_SEEN_ABOVE_SHINS ||
                                 seen.shapeStandingOut < LEAST_SHARE_STANDING_OUT);
    }

    bool IsSwimming() { return Hero().GetPosition().y < WATER_LINE; }

    /// Where he swims round each thing that stands in the water, as a jetty or a rock of the shallows: beyond
    /// it as the camera looks, under it, and beside it to either side.
    static std::vector<Vec3> PlacesSwimmingBeside(const std::vector<const SceneNode*>& things) {
        constexpr float BESIDE = 0.4f; // Units from its side drawn to his middle.
        const NavMeshFilter filter = NavMeshHelper::GetNavigationFilter(EnemyNavigationType::Player);
        const Vec3 away = Normalized(Flattened(Camera::GetMain()->GetNode().GetForward()));
        const Vec3 aside = Cross(axis::UP, away);
        std::vector<Vec3> places;
        for (const SceneNode* thing : things) {
            const Bounds drawn = BoundsOf(*thing);
            const Vec3 middle = Flattened(drawn.center) + Vec3(0, WATER_LINE, 0);
            const Vec3 half = drawn.size * 0.5f;
            const float width = std::abs(half.x * aside.x) + std::abs(half.z * aside.z);
            const float depth = std::abs(half.x * away.x) + std::abs(half.z * away.z);
            for (const float along : {-0.5f, 0.0f, 0.5f, 1.0f}) {
                for (const float side : {-1.0f, 0.0f, 1.0f}) {
                    const Vec3 spot = middle + away * (depth * along + (along > 0.5f ? BESIDE : 0)) +
                                      aside * (side * (width + BESIDE));
                    if (const auto place = NavMesh::SamplePosition(spot, 0.5f, filter);
                        place && place->y < WATER_LINE + 0.1f) {
                        places.push_back(*place);
                    }
                }
            }
        }
        return places;
    }

    /// What stands in the water on the island, its foot under the water line and its top over it.
    static std::vector<const SceneNode*> ListThingsInTheWater() {
        std::vector<const SceneNode*> things;
        if (const SceneNode* parent = Scenes::FindNode("Static")) {
            for (const SceneNode* node : parent->GetChildren()) {
                const Bounds drawn = BoundsOf(*node);
                if (node->IsActiveInHierarchy() && node->GetComponentInChildren<MeshRenderer>() &&
                    drawn.GetMin().y < WATER_LINE && drawn.GetMax().y > WATER_LINE + 0.3f &&
                    drawn.size.x < 8 && drawn.size.z < 8) {
                    things.push_back(node);
                }
            }
        }
        return things;
    }

    /// What stands in the way on the island or the raft, and tall enough to stand before most of him:
    /// scenery, things to use, constructions.
    static std::vector<const SceneNode*> ListTallThings() {
        constexpr float TALL = 1.2f; // Units over its foot.
        return ListThingsTallerThan(TALL);
    }

    /// What stands in the way on the island or the raft, and rises over its foot by more than the height.
    static std::vector<const SceneNode*> ListThingsTallerThan(float height) {
        const auto isTall = [height](const SceneNode& node) {
            const float foot = node.GetPosition().y;
            return std::ranges::any_of(
                node.GetComponentsInChildren<MeshRenderer>(), [foot, height](const auto* drawn) {
                    return drawn->GetMesh() && drawn->GetBounds().GetMax().y > foot + height;
                });
        };
        std::vector<const SceneNode*> things;
        for (const char* folder : {"Static", "Raft"}) {
            if (const SceneNode* parent = Scenes::FindNode(folder)) {
                for (const SceneNode* node : parent->GetChildren()) {
                    if (node->IsActiveInHierarchy() && node->GetComponentInChildren<NavMeshObstacle>() &&
                        isTall(*node)) {
                        things.push_back(node);
                    }
                }
            }
        }
        return things;
    }

    /// Over the pixels that his figure takes, how far he stands out from what lies behind him, summed over
    /// red, green and blue, as a share of how bright that is: a mood that darkens all alike leaves it as it
    /// was.
    [[nodiscard]] float MeasureHeroStandingOut() {
        Camera& camera = *Camera::GetMain();
        const LayerMask all = camera.cullingMask;
        const LayerMask hero = MaskOfLayer(LayerMaskStruct::Player) | MaskOfLayer(LayerMaskStruct::Equipment);
        const auto capture = [&](LayerMask mask) {
            camera.cullingMask = mask;
            return driver->Capture();
        };
        const Figure hisFigure(capture(hero), capture(0));
        const Screenshot whole = capture(all);
        const Screenshot without = capture(all & ~hero);
        camera.cullingMask = all;
        long apart = 0;
        long behind = 0;
        for (std::size_t at = 0; at < whole.pixels.size(); ++at) {
            if (hisFigure.takes[at]) {
                apart += DistanceBetween(whole.pixels[at], without.pixels[at]);
                behind += DistanceBetween(without.pixels[at], 0);
            }
        }
        return behind == 0 ? 0.0f : static_cast<float>(apart) / static_cast<float>(behind);
    }

    /// At each quality, the hero a little beyond the node, as the camera looks, and to either side of it.
    void ExpectSeenBehind(const SceneNode& node, float beyond) {
        driver->SetDrawing(true);
        const Vec3 away = Normalized(Camera::GetMain()->GetNode().GetForward() * Vec3(1, 0, 1));
        for (const auto level : {Quality::Level::Low, Quality::Level::Medium, Quality::Level::High}) {
            Quality::SetLevel(level);
            for (const float side : {-0.5f, 0.0f, 0.5f}) {
                Hero().SetPosition(node.GetPosition() + away * beyond + Vec3(side, 0, 0));
                driver->Wait(0.5);
                const Seen seen = MeasureHeroSeen();
                EXPECT_GT(seen.whole, 0.95f) << node.GetName() << " at quality " << static_cast<int>(level)
                                             << ", " << side << " aside";
                EXPECT_GE(seen.shapeStandingOut, LEAST_SHARE_STANDING_OUT)
                    << node.GetName() << " at quality " << static_cast<int>(level) << ", " << side
                    << " aside";
            }
        }
    }
};

class HiddenHeroOnIslands : public HiddenHero, public testing::WithParamInterface<const char*> {};

} // namespace

TEST_F(HiddenHero, IsSeenBeyondEveryThingOfTheLateRaft) {
    LaunchSmall("late");
    const std::vector<Vec3> places = PlacesBeyond(ListTallThings());
    ASSERT_GT(places.size(), 20U);
    EXPECT_THAT(ListWhereHidden(places), testing::IsEmpty());
}

TEST_F(HiddenHero, IsSeenWalkingIntoEveryThingOfTheLateRaftOnAWideScreen) {
    constexpr float LOW = 0.3f; // Units: a garden bed, a chest, a lamp's foot, a station's table.
    LaunchSmall("late", SMALL_WIDE_SCREEN);
    driver->Away(15 * 60); // For what is sown to grow.
    const std::vector<Vec3> places = PlacesBeyond(ListThingsTallerThan(LOW), 1.0f);
    ASSERT_GT(places.size(), 30U);
    EXPECT_THAT(ListWhereHiddenWalkingIn(places), testing::IsEmpty());
}

/// A shark that comes up at a swimmer rears as it bites: nothing of it, nor the ring round it while it is the
/// one in focus, stands over what of him is above the water, and the ring lies flat on the water. He swims on
/// each side of the raft in turn, and is judged at every frame from the shark's coming near to its turning
/// away.
TEST_F(HiddenHero, IsSeenAsASharkBitesHimInTheWater) {
    constexpr float NEAR = 3;       // Units from him to the shark.
    constexpr float LEVEL = 0.999f; // Of the ring's upright along the world's: within some 2.5 degrees.
    constexpr float MOST_UNDER_A_MARKER = 0.01f; // Of his figure: the odd pixel of its soft edge.
    LaunchSmall("early");
    const EnemyLogic& shark = *Ref(Scenes::FindComponent<EnemyLogic>());
    std::vector<std::string> hidden;
    float leastLevel = 1;
    float mostUnderTheRing = 0;
    for (const Vec3 spot : {Vec3(-3.5f, -0.5f, 0), Vec3(0.5f, -0.5f, -3.5f), Vec3(0.5f, -0.5f, 4.5f),
                            Vec3(4.5f, -0.5f, 0.5f)}) {
        Hero().SetPosition(spot);
        ASSERT_TRUE(Reaches(shark, "Chase"));
        ASSERT_TRUE(driver->WaitUntil(
            [&] { return Distance(shark.GetNode().GetPosition(), Hero().GetPosition()) < NEAR; }, 10));
        for (int frame = 0; StateOf(shark) != "Veer" && frame < 60; ++frame) {
            NoteIfHidden(hidden, LEAST_SHARE_SEEN_BEYOND);
            if (SceneNode* ring = shark.GetRootModel()->FindDescendant("Circle");
                ring && ring->IsActiveInHierarchy()) {
                leastLevel = std::min(leastLevel, Dot(ring->GetUp(), axis::UP));
                mostUnderTheRing = std::max(mostUnderTheRing, MeasureShareUnder(*ring));
            }
            driver->RunFrames(2);
        }
        Hero().SetPosition({1, 0.3f, 1}); // Aboard, until the shark has left him.
        ASSERT_TRUE(Reaches(shark, "Cruise"));
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
    EXPECT_GT(leastLevel, LEVEL);
    EXPECT_LT(mostUnderTheRing, MOST_UNDER_A_MARKER);
}

TEST_F(HiddenHero, IsSeenStandingOnHisBag) {
    LaunchSmall("late");
    InjectHelper::GetStatusController()->SetStatusValue(HeroStatType::Health, 0);
    driver->TapText(BackendLocalization::Get("DEATH_RESURRECT"));
    AwaitHeroIn("Raft");
    GlobalEvents::Ui().CloseWindow.Invoke(WindowType::None);
    const auto* bag = Scenes::FindComponent<DeathBagBeh>();
    ASSERT_TRUE(bag);
    const Vec3 at = bag->GetNode().GetPosition();
    EXPECT_THAT(ListWhereHidden({at, at + Vec3(0, 0, 0.3f), at + Vec3(0.3f, 0, 0)}, LEAST_SHARE_SEEN_WITHIN),
                testing::IsEmpty());
}

TEST_P(HiddenHeroOnIslands, IsSeenBeyondEveryThingThere) {
    LaunchSmall(nullptr);
    Land(GetParam());
    const std::vector<Vec3> places = PlacesBeyond(ListTallThings());
    ASSERT_FALSE(places.empty());
    EXPECT_THAT(ListWhereHidden(places), testing::IsEmpty());
}

TEST_P(HiddenHeroOnIslands, IsSeenSwimmingBesideWhatStandsInTheWater) {
    LaunchSmall(nullptr);
    Land(GetParam());
    const std::vector<Vec3> places = PlacesSwimmingBeside(ListThingsInTheWater());
    EXPECT_THAT(ListWhereHidden(places), testing::IsEmpty());
}

TEST_P(HiddenHeroOnIslands, IsSeenFightingEveryCreatureThere) {
    for (const PixelSize size : {SMALL_SCREEN, SMALL_WIDE_SCREEN}) {
        LaunchSmall(nullptr, size);
        Land(GetParam());
        EXPECT_THAT(ListWhereHiddenFighting(), testing::IsEmpty()) << size.width << "x" << size.height;
        Leave();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, HiddenHeroOnIslands,
                         testing::Values("IslandShellBeach", "IslandWreckCove", "IslandGullRock",
                                         "IslandGullCave", "IslandCinderKey", "Island3", "IslandPalmCay",
                                         "IslandGreySkerry", "IslandAshShoal"),
                         [](const auto& info) { return std::string(info.param); });

/// On the ground by the landings where the lizards of Cinder Key and a crab of Shell Beach come at him on his
/// way inland, no palm's crown lies over the fight: the nearest creature stands beside him there and fights.
TEST_F(HiddenHero, IsSeenFightingBesideThePalmsOnTheWayFromTheLanding) {
    const struct {
        const char* island;
        Vec3 at;
    } fights[] = {{"IslandCinderKey", {-4.5f, 0, -8}},
                  {"IslandCinderKey", {-3.5f, 0, -8.5f}},
                  {"IslandShellBeach", {-13, 0, -3.5f}}};
    std::vector<std::string> hidden;
    for (const auto& [island, at] : fights) {
        LaunchSmall(nullptr, SMALL_WIDE_SCREEN);
        Land(island);
        BringOutCreatures();
        EnemyLogic* nearest = nullptr;
        for (EnemyLogic* creature : Scenes::FindComponents<EnemyLogic>()) {
            if (creature->IsAlive() &&
                (!nearest || Distance(creature->controllerNode->GetPosition(), at) <
                                 Distance(nearest->controllerNode->GetPosition(), at))) {
                nearest = creature;
            }
        }
        ASSERT_TRUE(nearest) << island;
        nearest->controllerNode->SetPosition(at + Vec3(-1.2f, 0.3f, 0));
        Hero().SetPosition(at + Vec3(1.2f, 0.3f, 0));
        NoteWhereHiddenFighting(*nearest, Key::A, hidden);
        Leave();
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
}

TEST_F(HiddenHero, HeShowsThroughAPalmOfShellBeach) {
    Land();
    ExpectSeenBehind(ObjectNamed<ResourcesSceneObject>("Palm").GetNode(), 1.8f);
}

TEST_F(HiddenHero, HeShowsThroughTheHarpoonOfARaft) {
    driver.reset();
    WriteSave(ReadFile(GetProjectAssets().parent_path() / "tests" / "saves" / "middle" / "Profile.save"));
    Launch();
    AwaitHeroIn("Raft");
    ExpectSeenBehind(*Scenes::FindNode("Raft/RaftHarpoon"), 0.8f);
}

/// The moods of the night and of the rain darken and cool the world, and leave the hero as plain against his
/// deck as in daylight: a warm skin and a warm deck both turned to the same grey leave him looking as though
/// the deck showed through him.
TEST_F(HiddenHero, StandsOutFromHisDeckAtNightInTheRain) {
    LaunchSmall("middle");
    std::vector<GradingVolume*> moods;
    for (GradingVolume* mood : GradingVolume::GetEnabled()) {
        if (mood->weight > 0.5f) {
            moods.push_back(mood);
        }
    }
    ASSERT_GE(moods.size(), 2U) << "the night and the rain";
    const float graded = MeasureHeroStandingOut();
    for (GradingVolume* mood : moods) {
        mood->weight = 0;
    }
    const float plain = MeasureHeroStandingOut();
    EXPECT_GE(graded, LEAST_SHARE_STANDING_OUT_IN_A_MOOD * plain);
}

} // namespace tide
