#pragma once

#include "engine/inject/Binding.h"
#include "game/data/models/ModelsFwd.h"
#include "game/progression/speech/OccuredEvents.h"

#include <cstdint>
#include <vector>

namespace tide {

class GameRaft;
class StatusController;

/// Has the hero remark on what happens, at most one phrase a frame, in a speech bubble.
class DialogPhrasesManager final : public Object, public IInitializable, public ITickable {
public:
    /// Seconds: the life of a bubble, and the least gap between two phrases.
    static constexpr float DIALOG_PHRASE_DURATION = 3;

    DialogPhrasesManager(StatusController& statusController, GameRaft& raft);

    void Initialize() override;
    void Tick() override;

    /// Says the text of a key at once.
    static void ShowMessage(const std::string& text);

private:
    class Messenger;
    using Phrase = models::DialogPhrase;

    [[nodiscard]] std::vector<const Phrase*> FindMostUrgentPhrases() const;
    [[nodiscard]] bool CheckPhrase(const Phrase& phrase) const;
    [[nodiscard]] bool IsCoolingDown(const Phrase& phrase) const;
    [[nodiscard]] bool IsConditionComplete(const models::DialogPhraseCondition& condition) const;
    [[nodiscard]] bool HaveAllAilmentsJustEnded() const;
    void ShowAnyPhrase();
    void ShowPhrase(const Phrase& phrase);

    StatusController& _statusController;
    GameRaft& _raft;
    OccuredEvents _occuredEvents;
    std::map<std::string, std::uint64_t> _phraseLastAppearance; ///< Server seconds, by the phrase's id.
    float _timeTillTheNextIdlePhrase;
    double _lastShownDialogTime = 0; ///< Real seconds.
};

} // namespace tide
