/*
 * Gives the HUD tests a fixture that reaches components, profile, texts and statuses in one call,
 * and an Inspect that checks the whole GUI for overflowing text.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "game/data/GameData.h"
#include "game/data/GameProfile.h"
#include "scenarios/sea/SeaScenario.h"

#include <cstdlib>

namespace tide {

/// The HUD over an empty sea. Set TIDEWRACK_SHOTS to a folder to get pictures.
class HudScenario : public SeaScenario {
protected:
    static constexpr const char* GOLD = "134";

    // Follows the result unchecked, so it suits only a component that must be there.
    template <class T> static T& Find() { return *Scenes::FindComponent<T>(); }
    static GameProfile& Profile() { return *GameData::GetGameProgress(); }
    static bool Shows(std::string_view text) { return FindText(text).has_value(); }
    static std::string TextAt(std::string_view path) {
        return FindNodesAt(path).at(0)->GetComponentInChildren<Text>()->GetText();
    }
    static void SetStatus(HeroStatType type, int value) {
        InjectHelper::GetStatusController()->SetStatusValue(type, value);
    }
    // Takes exactly what is held, whatever the hero started with.
    static void SpendAll(const char* id) { Inventory().TakeItems(Item(id), Count(id)); }

    void Inspect(const std::string& name) {
        // Callers must count this wait in their own timing.
        driver->Wait(0.4);
        for (const Text* text : GUIManager::GetInstance()->GetNode().GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->IsOverflowing()) << name << ": " << text->GetText();
        }
        // Without the variable no picture is taken, but the check on the texts has still run.
        if (const char* folder = std::getenv("TIDEWRACK_SHOTS")) {
            driver->Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }
};

} // namespace tide
