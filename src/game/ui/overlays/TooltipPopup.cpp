/*
 * Sizes a bubble to its text and finds it a place on the popup canvas. Rectangles, gaps and scores
 * are in screen pixels, while the node's position is in canvas units, and MoveBy converts between
 * them. ShowFor first puts the bubble at the pointer, then lets PlaceBeside score places round the
 * explained thing. From then on OnUpdate follows that thing, setting its text anew, placing the
 * bubble again when needed and hiding it when the thing goes. A plain Show has nothing to follow
 * and stays until it is replaced or hidden.
 */
#include "game/ui/overlays/TooltipPopup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectTag.h"
#include "game/ui/GUIManager.h"
#include "game/ui/controls/Tooltips.h"
#include "game/ui/hud/feeds/WarningMessageText.h"
#include "game/ui/popups/MessengerPopup.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace tide {

namespace {

constexpr float GAP = 16; ///< Screen pixels between the bubble and what it explains.

// Areas are added thing by thing, so a spot where two readouts overlap counts twice. An overlap of
// 10 by 5 pixels adds 50.
float CoveredArea(const Rect& bubble, const std::vector<Rect>& things) {
    float area = 0;
    for (const Rect& thing : things) {
        const Rect covered = bubble.Intersection(thing);
        area += covered.IsEmpty() ? 0 : covered.size.x * covered.size.y;
    }
    return area;
}

/// The hero's speech bubbles shown, whose words the bubble leaves to be read.
std::vector<Rect> ListSpeechShown() {
    std::vector<Rect> speech;
    for (const MessengerPopup* bubble : Scenes::FindComponents<MessengerPopup>()) {
        if (!bubble->IsClosed() && bubble->background && bubble->background->IsActiveAndEnabled()) {
            speech.push_back(bubble->background->GetRectTransform().GetScreenRect());
        }
    }
    return speech;
}

/// The HUD's controls and texts shown, and the hero's speech, but for the explained thing and what lies on
/// it or under it.
std::vector<Rect> ListReadoutsBeside(const Rect& explained) {
    std::vector<Rect> readouts;
    if (GUIManager::GetInstance()) {
        const SceneNode& hud = GUIManager::GetMainCanvas().GetNode();
        readouts = WarningMessageText::ListControlsShown(hud);
        std::ranges::move(WarningMessageText::ListTextsShown(hud), std::back_inserter(readouts));
    }
    std::ranges::move(ListSpeechShown(), std::back_inserter(readouts));
    // A label on the thing or a panel behind it would count against the places near it, so
    // whatever overlaps the thing is left out.
    std::erase_if(readouts, [&explained](const Rect& readout) { return readout.Overlaps(explained); });
    return readouts;
}

} // namespace

void TooltipPopup::Construct(Container& container) {
    _canvas = container.Resolve<Canvas>(InjectTag::Canvas_Popup);
}

void TooltipPopup::Show(std::string_view message) {
    // Clearing both makes OnUpdate leave a plain message alone, even if the bubble was following a
    // thing until now.
    _explained = nullptr;
    _info = nullptr;
    GetNode().SetActive(true);
    if (const SceneNode* parent = GetNode().GetParent()) {
        GetNode().SetSiblingIndex(parent->GetChildCount());
    }
    SetText(message);
}

void TooltipPopup::ShowFor(const ITooltipInfo& info, const Component& explained, Vec2 screenPosition) {
    // Show clears what is followed, so the two fields must be set after it. The cast lets the
    // reference hold the component, which is not changed through it here.
    Show(info.GetText(), screenPosition);
    _explained = const_cast<Component*>(&explained);
    _info = &info;
    PlaceBeside(RectTransform::Of(explained.GetNode()).GetScreenRect());
}

void TooltipPopup::SetText(std::string_view message) {
    text->SetText(message);
    // The measure is rounded up before the margin is added: 200.3 by 31.5 becomes 201 by 32, and
    // the background 221 by 52.
    bgRectTransform->SetSize(glm::ceil(text->Measure(maxWidth)) + BACKGROUND_MARGIN);
}

void TooltipPopup::OnUpdate() {
    if (!_info) {
        return;
    }
    // `_info` is a plain pointer, so the reference to the explained component is checked before
    // the text is read through it.
    if (!_explained || !_explained->IsActiveAndEnabled()) {
        Hide();
        return;
    }
    const std::string current = _info->GetText();
    const bool isTextOld = current != text->GetText();
    if (isTextOld) {
        SetText(current);
    }
    // Speech that comes up under it after it was placed has it find another place, if there is one.
    if (isTextOld || (IsOverSpeech() && !_wasOverSpeech)) {
        PlaceBeside(RectTransform::Of(_explained->GetNode()).GetScreenRect());
    }
    // Remembering this makes speech count once, when it first comes under the bubble. A bubble
    // that found no place free of speech is thus not placed again in each frame.
    _wasOverSpeech = IsOverSpeech();
}

bool TooltipPopup::IsOverSpeech() const {
    const Rect bubble = GetScreenRect();
    return std::ranges::any_of(ListSpeechShown(),
                               [&bubble](const Rect& speech) { return bubble.Overlaps(speech); });
}

void TooltipPopup::Show(std::string_view message, Vec2 screenPosition) {
    Show(message);
    SetPointerPosition(screenPosition);
}

void TooltipPopup::Hide() {
    _explained = nullptr;
    _info = nullptr;
    GetNode().SetActive(false);
}

void TooltipPopup::SetPosition(Vec2 canvasPosition) {
    popupRectTransform->GetNode().SetLocalPosition({canvasPosition, 0});
}

void TooltipPopup::SetPointerPosition(Vec2 screenPosition) {
    const RectTransform& canvas = _canvas->GetRectTransform();
    // Local coordinates run from the canvas's middle, and the bubble grows up and right from its
    // position. With a canvas 1920 wide, a bubble of 221 and a padding of 10, x may reach 960 -
    // 221 - 10 = 729. If the pointer cannot be converted, the middle is used.
    const Vec2 limit = canvas.GetSize() / 2.f - GetSizeDelta() - padding;
    SetPosition(glm::min(canvas.ScreenToLocal(screenPosition + offset).value_or(Vec2()), limit));
}

void TooltipPopup::KeepClearOf(const Rect& explained) {
    const Rect bubble = GetScreenRect();
    if (explained.IsEmpty() || !bubble.Overlaps(explained)) {
        return;
    }
    const float room = _canvas->GetRectTransform().GetScreenRect().GetMax().x - explained.GetMax().x;
    // If the canvas ends at 1920 and the thing at 1700, the room is 220; a bubble 200 wide needs
    // 216, so it fits and starts at 1716.
    if (room >= bubble.size.x + GAP) {
        MoveBy({explained.GetMax().x + GAP - bubble.GetMin().x, 0});
    } else {
        MoveBy({0, explained.GetMin().y - GAP - bubble.GetMax().y});
    }
}

void TooltipPopup::PlaceBeside(const Rect& explained) {
    KeepClearOf(explained);
    const Rect bubble = GetScreenRect();
    const std::vector<Rect> readouts = ListReadoutsBeside(explained);
    const Vec2 low = Vec2(padding);
    // A bubble larger than the screen would put the upper bound below the lower one, which the
    // clamp does not allow. With a height of 600, a bubble of 620 and a padding of 10, -30 is
    // raised to 10.
    const Vec2 high = glm::max(low, Screen::GetSize() - bubble.size - padding);
    // Leaving the hero's speech in sight comes first, then covering less, then lying nearer to what it
    // explains.
    const std::vector<Rect> speech = ListSpeechShown();
    std::optional<std::tuple<bool, float, float>> best;
    Vec2 bestPlace = bubble.GetMin();
    for (const Vec2 place : ListPlacesBeside(explained, bubble, readouts)) {
        const Rect tried{glm::clamp(place, low, high), bubble.size};
        // Tested after the clamp, which can push a place back onto the thing. If no place is left,
        // the shift at the end is zero and the bubble stays.
        if (tried.Overlaps(explained)) {
            continue;
        }
        // Tuples compare from left to right, and false comes before true: (false, 300, 90) beats
        // (true, 0, 20), but loses to (false, 0, 200). On a tie the earlier place stays, so the
        // order of the list matters.
        const std::tuple score{CoveredArea(tried, speech) > 0, CoveredArea(tried, readouts),
                               glm::distance(tried.GetCenter(), explained.GetCenter())};
        if (!best || score < *best) {
            best = score;
            bestPlace = tried.GetMin();
        }
    }
    MoveBy(bestPlace - bubble.GetMin());
}

/// Where the pointer left it; to the right of the thing, or of a readout beside it, at the thing's top,
/// middle or bottom; below it; to its left; above it.
std::vector<Vec2> TooltipPopup::ListPlacesBeside(const Rect& explained, const Rect& bubble,
                                                 const std::vector<Rect>& readouts) {
    const Vec2 size = bubble.size;
    std::vector<float> lefts{explained.GetMax().x + GAP};
    for (const Rect& readout : readouts) {
        // A readout that reaches farther right than the thing offers a column past itself: one
        // that ends at 420 adds a left edge at 436.
        if (readout.GetMax().x > explained.GetMax().x) {
            lefts.push_back(readout.GetMax().x + GAP);
        }
    }
    // The list holds the present place, three heights for each left edge and three more places: 7
    // with no such readout, 13 with two.
    std::vector<Vec2> places{bubble.GetMin()};
    for (const float left : lefts) {
        for (const float top :
             {explained.GetMin().y, explained.GetCenter().y - size.y / 2, explained.GetMax().y - size.y}) {
            places.emplace_back(left, top);
        }
    }
    places.emplace_back(explained.GetMin().x, explained.GetMax().y + GAP);
    places.emplace_back(explained.GetMin().x - GAP - size.x, explained.GetMin().y);
    places.emplace_back(explained.GetMin().x, explained.GetMin().y - GAP - size.y);
    return places;
}

Rect TooltipPopup::GetScreenRect() const {
    return bgRectTransform->GetScreenRect();
}

void TooltipPopup::MoveBy(Vec2 screenShift) {
    const RectTransform& canvas = _canvas->GetRectTransform();
    const Vec2 from = bgRectTransform->GetScreenRect().GetMin();
    // Both ends are converted and their difference added, so the canvas's scale is allowed for: at
    // two pixels to a unit, 40 pixels move it 20 units. If either conversion fails, it stays put.
    const std::optional<Vec2> start = canvas.ScreenToLocal(from);
    const std::optional<Vec2> end = canvas.ScreenToLocal(from + screenShift);
    if (start && end) {
        SetPosition(Vec2(popupRectTransform->GetNode().GetLocalPosition()) + *end - *start);
    }
}

Vec2 TooltipPopup::GetSizeDelta() const {
    return bgRectTransform->GetSize();
}

} // namespace tide
