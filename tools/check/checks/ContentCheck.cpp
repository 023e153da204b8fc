#include "check/checks/ContentCheck.h"

#include "check/checks/BagRoom.h"
#include "check/checks/DataRules.h"
#include "check/checks/PatrolSpacing.h"
#include "check/checks/SolidGaps.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/data/models/ConfigAssets.h"
#include "game/data/models/DataEditor.h"
#include "game/data/models/DataReport.h"
#include "game/data/models/raft/RecipeModel.h"
#include "game/data/models/story/QuestModel.h"
#include "game/data/models/world/ItemsLoot.h"
#include "game/data/rules/inventory/ItemModelExtension.h"
#include "game/sea/loot/SceneName2LootConfigs.h"
#include "game/ui/localization/LocalizationUI.h"
#include "game/world/containers/ChestSceneObject.h"
#include "game/world/objects/IslandVariety.h"
#include "game/world/resources/ResourcesSceneObject.h"
#include "platform/Localization.h"
#include "platform/backend/Backend.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <vector>

namespace tide {

namespace {

/// One thing, the word that names it in a language, and the words that it must not be given there (in lower
/// case).
struct Term {
    std::string_view language;
    std::string_view thing;
    std::string_view word;
    std::vector<std::string_view> rivals;
};

const Term TERMS[]{
    {"en", "a tap", "tap", {"touch", "touches", "click", "clicks", "press", "presses"}},
    {"en", "the level", "Level", {"lvl", "lv"}},
    {"en", "experience", "XP", {"exp"}},
    {"es", "a tap", "toca", {"pulsa", "pulsar", "pulse", "presiona", "presionar", "clic"}},
    {"es", "the level", "Nivel", {"niv", "nv"}},
    {"es", "experience", "XP", {"exp", "px"}},
};

/// Its words in lower case: runs of letters, where every byte of a character beyond ASCII counts as one.
std::vector<std::string> SplitIntoWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (std::isalpha(code) || code >= 0x80) {
            words.back() += static_cast<char>(std::tolower(code));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    std::erase(words, "");
    return words;
}

/// One pass over the content.
class Inspector : public Object {
public:
    Findings Run() {
        CheckDictionaries();
        Log::OnMessage().Add({this, &Inspector::OnLogged});
        CheckDataRules(_findings);
        CheckLanguages();
        CheckTerms();
        for (const std::string& name : Assets::GetNames()) {
            CheckAsset(name);
        }
        for (const std::string& name : Scenes::GetRegisteredNames()) {
            _place = "Scene " + name;
            Scenes::Inspect(name, [this](Scene& scene) {
                CheckTree(scene.GetHolder());
                CheckSolidGaps(scene.GetHolder(), _place, _findings);
                CheckBagRoom(scene.GetHolder(), _place, _findings);
                CheckPatrolSpacing(scene.GetHolder(), _place, _findings);
            });
        }
        CheckStoryItemsComeAgain();
        CheckBlueprintsAreFound();
        return _findings;
    }

private:
    void OnLogged(LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) {
            _findings.Add(_place, message);
        }
    }

    void CheckDictionaries() {
        DataEditor::PrepareModelsAndData(&Backend::GetDictionary);
        for (const DataFinding& finding : DataEditor::GetReport().findings) {
            _findings.Add(finding.ToString());
        }
        for (const NameUse& use : DataEditor::GetReport().names) {
            CheckName(use.kind, use.name, use.place.ToString());
        }
    }

    void CheckName(NameKind kind, const std::string& name, const std::string& place) {
        const auto require = [&](bool exists, const char* what) {
            if (!exists) {
                _findings.Add(place, fmt::format("there is no {} \"{}\"", what, name));
            }
        };
        switch (kind) {
        case NameKind::Asset:
            return require(Assets::Exists(name), "asset");
        case NameKind::Icon:
            return require(Assets::Find<Sprite>(name), "icon");
        case NameKind::Scene:
            return require(Scenes::IsRegistered(name), "scene");
        case NameKind::Text:
            return CheckText(name, place);
        }
    }

    void CheckText(const std::string& key, const std::string& place) {
        const std::string term = key.find('/') == std::string::npos ? "Assets/" + key : key;
        for (const std::string& language : Localization::GetLanguages()) {
            if (!Localization::GetTable(language).contains(term)) {
                _findings.Add(place, fmt::format("language {} has no text \"{}\"", language, term));
            }
        }
    }

    /// A term that only code asks for is still caught when one language has it and another lacks it.
    void CheckLanguages() {
        for (const std::string& language : Localization::GetLanguages()) {
            _place = "text/" + language;
            for (const auto& entry : Localization::GetTable(language)) {
                CheckText(entry.first, _place);
            }
        }
    }

    /// The few things that a player is told of again and again are named one way in each language, so that
    /// "tap" in one lesson is not "press" in the next.
    void CheckTerms() {
        for (const Term& term : TERMS) {
            const std::vector<std::string> languages = Localization::GetLanguages();
            if (std::ranges::find(languages, term.language) == languages.end()) {
                continue;
            }
            for (const auto& [key, text] : Localization::GetTable(term.language)) {
                for (const std::string& word : SplitIntoWords(text)) {
                    if (std::ranges::find(term.rivals, word) != term.rivals.end()) {
                        _findings.Add(fmt::format("text/{}, {}", term.language, key),
                                      fmt::format("says \"{}\" for {}, which the other texts call \"{}\"",
                                                  word, term.thing, term.word));
                    }
                }
            }
        }
    }

    void CheckAsset(const std::string& name) {
        _place = "Asset " + name;
        const Asset* asset = Assets::Find(name);
        if (!asset) {
            return;
        }
        CheckLinks(*asset, _place);
        if (const auto* source = dynamic_cast<const Template*>(asset)) {
            source->Inspect([this](SceneNode& root) { CheckTree(root); });
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(asset)) {
            constexpr int PROOF_WIDTH = 16;
            static_cast<void>(sprite->Rasterise(PROOF_WIDTH));
        } else if (const auto* config = dynamic_cast<const assets::BexelConfig*>(asset)) {
            CheckModelId(config->GetId());
        }
    }

    /// Its own table and those that it takes in certain seas.
    static std::vector<const assets::ResourcesLootConfig*> TablesOf(const Component& object,
                                                                    const assets::ResourcesLootConfig* own) {
        std::vector<const assets::ResourcesLootConfig*> tables{own};
        if (const auto* overrides = object.GetNode().GetComponent<LocationLootOverride>()) {
            for (const LocationLootOverride::Override& each : overrides->locationOverrides) {
                tables.push_back(each.newLoot.Get());
            }
        }
        std::erase(tables, nullptr);
        return tables;
    }

    /// A thing gathered several times rolls its table each time.
    void CheckRepeatedYield(const Component& component, const std::string& place) {
        const auto* resource = dynamic_cast<const ResourcesSceneObject*>(&component);
        for (const auto* yield : resource ? TablesOf(*resource, resource->lootConfig.Get())
                                          : std::vector<const assets::ResourcesLootConfig*>()) {
            if (yield->collectionCount > 1) {
                RequireNoOneTimeItem(yield->GetLoot(), place,
                                     fmt::format("is gathered {} times", yield->collectionCount));
            }
        }
    }

    /// Doubling a chest's loot doubles every stack in it, in whichever sea its table comes from.
    void CheckDoubledChest(const Component& component, const std::string& place) {
        const auto* chest = dynamic_cast<const ChestSceneObject*>(&component);
        if (chest && chest->canDoubleForAd) {
            for (const auto* table : TablesOf(*chest, chest->lootConfig.Get())) {
                RequireNoOneTimeItem(table->GetLoot(), place, "can double its loot for an ad");
            }
        }
    }

    void RequireNoOneTimeItem(const models::ItemsLoot* table, const std::string& place,
                              const std::string& why) {
        if (!table) {
            return;
        }
        for (const models::ItemModel* item : FindOneTimeItems(*table)) {
            _findings.Add(place,
                          fmt::format("{}, and its table {} holds one-time item {}, which would come twice",
                                      why, table->bexelId, item->bexelId));
        }
    }

    /// A chest that fills again with its island gives a one-time item every time until the hero has
    /// taken it, so an emptied or forgotten chest cannot strand the story.
    void NoteStorySources(const Component& component) {
        const auto* chest = dynamic_cast<const ChestSceneObject*>(&component);
        const bool fillsAgain = chest && chest->resetType != SceneObjectBeh::ResetType::DontReset;
        const models::ItemsLoot* table =
            fillsAgain && chest->lootConfig ? chest->lootConfig->GetLoot() : nullptr;
        if (!table) {
            return;
        }
        for (const models::Loot& loot : table->loot) {
            if (loot.probability < 0 && loot.conditions.GetIds().empty()) {
                _storySources.insert(loot.item.Get());
            }
        }
    }

    /// Every one-time item that a quest asks the hero to pick up can still be found by the hero who has
    /// not taken it yet, whatever he emptied or left open before the quest began.
    void CheckStoryItemsComeAgain() {
        for (const models::QuestTaskItem* task : DataEditor::GetQuestTaskItems()) {
            const models::ItemModel* item = task->item.Get();
            if (!item || !ItemModelExtension::HasItemSpecialType(item, ItemSpecialType::OneTimeLoot) ||
                _storySources.contains(item)) {
                continue;
            }
            _findings.Add(fmt::format("QuestTaskItem.json, id {}", task->bexelId),
                          fmt::format("asks for one-time item {}, which no chest that fills again with its "
                                      "island always gives",
                                      item->bexelId));
        }
    }

    /// The research window sends the player to the recipe in Crafting to learn where a blueprint lies, so
    /// each blueprint that a research waits for lies on an island that the recipe can name.
    void CheckBlueprintsAreFound() {
        const auto* places = Assets::Find<SceneName2LootConfigs>(SceneName2LootConfigs::NAME);
        for (const models::ResearchModel* research : DataEditor::GetResearchModels()) {
            if (!research->visible || research->available || !research->recipe) {
                continue;
            }
            if (!places || places->GetIslandName(research->recipe.Get()).empty()) {
                _findings.Add(fmt::format("ResearchModel.json, id {}", research->bexelId),
                              "its blueprint lies on no island that the recipe in Crafting could name");
            }
        }
    }

    void CheckModelId(const std::string& id) {
        if (!DataEditor::GetModelByBexelId(id)) {
            _findings.Add(_place, fmt::format("there is no model \"{}\"", id));
        }
    }

    void CheckTree(const SceneNode& root) {
        for (const Component* component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
            const std::string place =
                fmt::format("{}, {} ({})", _place, component->GetNode().GetPath(), component->GetClassName());
            CheckLinks(*component, place);
            CheckDoubledChest(*component, place);
            CheckRepeatedYield(*component, place);
            NoteStorySources(*component);
            const auto* label = dynamic_cast<const LocalizationUI*>(component);
            if (label && !label->localizationKey.empty()) {
                CheckText(label->localizationKey, place);
            }
        }
    }

    void CheckLinks(const Authored& owner, const std::string& place) {
        for (const std::string_view field : owner.FindEmptyLinks()) {
            _findings.Add(place, fmt::format("the link \"{}\" is not set", field));
        }
    }

    Findings _findings;
    std::set<const models::ItemModel*> _storySources; ///< The one-time items that chests give again.
    std::string _place = "Dictionaries";              ///< What is being looked at.
};

} // namespace

Findings CheckContent() {
    return Inspector().Run();
}

} // namespace tide
