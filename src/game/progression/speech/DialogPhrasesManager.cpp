/*
 * Picks remarks for the hero and shows them in bubbles before the camera. Each Tick runs the idle
 * timer down, finds the phrases whose conditions hold, and shows one of those with the highest
 * priority. Conditions read the notes in _occuredEvents, the hero's statuses, the raft and the
 * idle timer. The notes are cleared only after they have been checked. Lines that arrive through
 * CharacterSaid go straight to ShowMessage, past conditions, cooldowns and the gap between
 * phrases.
 */
#include "game/progression/speech/DialogPhrasesManager.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/core/InjectHelper.h"
#include "game/core/events/GeneralEvents.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/GameConfig.h"
#include "game/data/models/story/DialogPhrase.h"
#include "game/data/rules/Arithmetic.h"
#include "game/player/statuses/StatusController.h"
#include "game/raft/GameRaft.h"
#include "game/ui/controls/HeroOnScreen.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/world/triggers/Messenger.h"
#include "platform/backend/Backend.h"

#include <algorithm>

namespace tide {

using Condition = models::DialogPhraseCondition;

namespace {

// Metres from the camera.
constexpr float BUBBLE_DISTANCE = 5;
constexpr float BUBBLE_HEIGHT = 1.5f;

float GetIdlePhraseCooldown() {
    return static_cast<float>(DataEditor::GetGameConfig()->generalSettings.idlePhraseCooldown);
}

/// The status that a condition is about, if it belongs to the run of conditions from `first` to `last`.
std::optional<HeroStatType> FindStatus(DialogConditionType type, DialogConditionType first,
                                       DialogConditionType last) {
    if (type < first || type > last) {
        return std::nullopt;
    }
    // Works only while the run of conditions follows the order of HeroStatType from its zero
    // value: a type two places after `first` becomes the status with value 2.
    return static_cast<HeroStatType>(static_cast<int>(type) - static_cast<int>(first));
}

template <class T> const T& PickOne(const std::vector<T>& choices) {
    // `choices` must not be empty; both callers check that first.
    return choices[static_cast<std::size_t>(Random::Range(0, static_cast<int>(choices.size())))];
}

} // namespace

/// One line that hangs before the camera for a while.
class DialogPhrasesManager::Messenger final : public Castable, public IMessengerObject {
public:
    // The offset is taken once, from where the camera looks now. A camera facing (0, 0, 1) gives
    // (0, 1.5, 5), and turning it later does not change that.
    Messenger(const std::string& text, SceneNode& camera)
        : _message{text}, _target(camera),
          _offset(camera.GetForward() * BUBBLE_DISTANCE + Vec3(0, BUBBLE_HEIGHT, 0)) {}

    [[nodiscard]] SceneNode* GetTarget() const override { return _target.Get(); }
    [[nodiscard]] const MessengerConfig::MessageInfo* GetMessage(int) const override { return &_message; }
    [[nodiscard]] int GetMessagesCount() const override { return 1; }
    [[nodiscard]] float GetDuration() const override { return DIALOG_PHRASE_DURATION; }
    [[nodiscard]] Vec3 GetOffset() const override { return _offset; }
    void CloseMessenger() override {}

private:
    MessengerConfig::MessageInfo _message;
    Ref<SceneNode> _target;
    Vec3 _offset;
};

// The idle timer starts full, so an idle phrase has to wait out one whole cooldown first.
DialogPhrasesManager::DialogPhrasesManager(StatusController& statusController, GameRaft& raft)
    : _statusController(statusController), _raft(raft), _timeTillTheNextIdlePhrase(GetIdlePhraseCooldown()) {}

void DialogPhrasesManager::Initialize() {
    _occuredEvents.Listen();
    GlobalEvents::General().CharacterSaid.Add(
        {this, [](const Ref<SceneNode>&, const std::string& text) { ShowMessage(text); }});
}

void DialogPhrasesManager::Tick() {
    const Camera* camera = Camera::GetMain();
    if (!camera) {
        return;
    }
    // Runs before the check of the view, so idle time also passes while the hero is out of sight.
    // It may fall below zero and stays there until an idle phrase resets it.
    _timeTillTheNextIdlePhrase -= Time::GetDelta();
    // A remark is the hero's own: with him out of the view, as a lesson's camera follows a shark, it would
    // float over the open sea with no one to say it. What happened waits until he is seen again; lines given
    // him to say still come.
    if (const std::optional<Rect> hero = FindHeroOnScreen(*camera);
        !hero || !hero->Overlaps({{}, Screen::GetSize()})) {
        return;
    }
    // Has to come before EndFrame, which wipes the moments, status changes, interaction and hit
    // that the conditions look at.
    ShowAnyPhrase();
    _occuredEvents.EndFrame();
}

void DialogPhrasesManager::ShowMessage(const std::string& text) {
    // A fallen hero says nothing: his words would hang over the death window, or open on him as he falls.
    if (const StatusController* statuses = InjectHelper::GetStatusController();
        statuses && statuses->IsDead()) {
        return;
    }
    // With no main camera the text is dropped, not kept for later.
    if (const Camera* camera = Camera::GetMain()) {
        PopupsManager::ShowDialogueBubble(std::make_shared<Messenger>(text, camera->GetNode()));
    }
}

std::vector<const models::DialogPhrase*> DialogPhrasesManager::FindMostUrgentPhrases() const {
    std::vector<const Phrase*> best;
    for (const Phrase* phrase : DataEditor::GetDialogPhrases()) {
        // Everything in `best` shares one priority. If fitting phrases come with priorities 1, 3,
        // 2, 3, the list goes from {1} to {3}, skips the 2 and ends as {3, 3}.
        if (!CheckPhrase(*phrase) || (!best.empty() && phrase->priority < best.front()->priority)) {
            continue;
        }
        std::erase_if(best, [phrase](const Phrase* other) { return other->priority < phrase->priority; });
        best.push_back(phrase);
    }
    return best;
}

bool DialogPhrasesManager::CheckPhrase(const Phrase& phrase) const {
    // A negative condition holds when it is not complete.
    const auto holds = [this](const Condition& each) { return IsConditionComplete(each) != each.negative; };
    const bool fits = phrase.anyCondition ? std::ranges::any_of(phrase.conditions, holds)
                                          : std::ranges::all_of(phrase.conditions, holds);
    // The test for emptiness matters because all_of is true for an empty list: without it a phrase
    // with no conditions would fit on every frame.
    return fits && !phrase.conditions.empty() && !IsCoolingDown(phrase);
}

bool DialogPhrasesManager::IsCoolingDown(const Phrase& phrase) const {
    const auto last = _phraseLastAppearance.find(phrase.bexelId);
    // A phrase that has not come up yet is not cooling down. One noted at 1000 with a cooldown of
    // 60 is held back while the server time is below 1060.
    return last != _phraseLastAppearance.end() &&
           Backend::GetServerTime() < SecondsAfter(last->second, phrase.cooldown);
}

bool DialogPhrasesManager::IsConditionComplete(const Condition& condition) const {
    using enum DialogConditionType;
    // The first run of types needs a change to exactly this value since the last EndFrame. The
    // LEqual run reads the present value, so it holds on every frame while the status is low.
    if (const auto status = FindStatus(condition.type, StatusHealth, StatusResistHot)) {
        return _occuredEvents.HasStatusChangedTo(*status, condition.intValue);
    }
    if (const auto status = FindStatus(condition.type, StatusHealthLEqual, StatusResistHotLEqual)) {
        return _statusController.GetStatusValue(*status) <= condition.intValue;
    }
    switch (condition.type) {
    case PlayerInteraction:
        return _occuredEvents.HasObjectReached(condition.stringValue, condition.intValue);
    case DamageReceived:
        return _occuredEvents.HasEnemyHitHarderThan(condition.stringValue, condition.intValue);
    case NoNegativeStatuses:
        return HaveAllAilmentsJustEnded();
    case RaftRequiresRepair:
        return _raft.AnyConstructionRequiresRepair();
    case Idle:
        return _timeTillTheNextIdlePhrase <= 0;
    default:
        return _occuredEvents.Holds(condition.type);
    }
}

// Each of the six must have a noted change to 0 since the last EndFrame. A status with no change
// noted fails the test, even if its value is 0 already.
bool DialogPhrasesManager::HaveAllAilmentsJustEnded() const {
    using enum HeroStatType;
    constexpr std::array AILMENTS{Poison, Bleeding, HardBleeding, Thirst, Hunger, Parasites};
    return std::ranges::all_of(
        AILMENTS, [this](HeroStatType each) { return _occuredEvents.HasStatusChangedTo(each, 0); });
}

void DialogPhrasesManager::ShowAnyPhrase() {
    if (const std::vector<const Phrase*> phrases = FindMostUrgentPhrases(); !phrases.empty()) {
        ShowPhrase(*PickOne(phrases));
    }
}

void DialogPhrasesManager::ShowPhrase(const Phrase& phrase) {
    // Refused here, a phrase leaves no trace, so its cooldown does not start. With the last one at
    // 10.0 seconds, another is refused at 12.9 and let through at 13.0, while a forced one passes
    // at any time.
    if (!phrase.forced && Time::GetRealTime() - _lastShownDialogTime < DIALOG_PHRASE_DURATION) {
        return;
    }
    _lastShownDialogTime = Time::GetRealTime();
    // Noted before the roll below, so a phrase that chance keeps silent still uses up its cooldown
    // and the gap.
    _phraseLastAppearance[phrase.bexelId] = Backend::GetServerTime();
    // One Idle condition among several is enough to restart the timer, whichever of them made the
    // phrase fit.
    if (std::ranges::count(phrase.conditions, DialogConditionType::Idle, &Condition::type) > 0) {
        _timeTillTheNextIdlePhrase = GetIdlePhraseCooldown();
    }
    // With a skipChance of 30, a roll of 29 stays silent and a roll of 30 speaks.
    if (Random::Range(0, 100) >= phrase.skipChance && !phrase.text.empty()) {
        ShowMessage(PickOne(phrase.text));
    }
}

} // namespace tide
