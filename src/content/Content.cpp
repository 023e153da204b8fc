/*
 * Fills the game's registries in one pass: layers, the navigation agent and the collision matrix
 * first, then templates, art, sounds and authored assets, and the scenes last. The single function
 * here neither branches nor keeps state; the details sit in the Register functions of the content
 * modules, and a new module's function has to be called from here too. It has to run before a
 * scene is asked for by name.
 */
#include "content/Content.h"

#include "content/CollisionMatrix.h"
#include "content/ServiceSettings.h"
#include "content/islands/Islands.h"
#include "content/models/hero/HeroModel.h"
#include "content/scenes/DayAndWeather.h"
#include "content/scenes/HeroControls.h"
#include "content/scenes/MainScenes.h"
#include "content/screens/SearchPanel.h"
#include "content/screens/building/BuildingScreens.h"
#include "content/screens/hud/ActionButtons.h"
#include "content/screens/hud/Feeds.h"
#include "content/screens/items/ItemWidgets.h"
#include "content/screens/items/ItemWindows.h"
#include "content/screens/items/ResearchWindow.h"
#include "content/screens/popups/PopupConfigs.h"
#include "content/screens/quests/QuestScreens.h"
#include "content/screens/shop/ShopScreens.h"
#include "content/screens/stations/Billboards.h"
#include "content/screens/stations/StationWindows.h"
#include "content/screens/stations/UpgradeWidgets.h"
#include "content/screens/story/TutorialScreens.h"
#include "content/screens/travel/TravelScreens.h"
#include "content/screens/windows/DeathTabs.h"
#include "content/sounds/Sounds.h"
#include "content/story/Notes.h"
#include "content/templates/Effects.h"
#include "content/templates/ImportanceMarker.h"
#include "content/templates/ProjectContext.h"
#include "content/templates/enemies/Enemies.h"
#include "content/templates/hero/Hero.h"
#include "content/templates/hero/HeroCombat.h"
#include "content/templates/raft/Construction.h"
#include "content/templates/raft/Constructions.h"
#include "content/templates/raft/Floors.h"
#include "content/templates/sea/FloatingLoot.h"
#include "content/templates/sea/Tackle.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/text/RichText.h"
#include "game/core/SceneNames.h"
#include "game/core/utilities/LayerMaskStruct.h"

namespace tide {

void RegisterContent() {
    LayerMaskStruct::DefineLayers();
    // The radius is the hero's own constant, so that navigation follows when his body is resized.
    NavMesh::DefineAgentType({.name = "Humanoid", .radius = HERO_BODY_RADIUS});
    // This first sets the mask of each layer to 0 and then allows chosen pairs, so a pair allowed
    // before this call would be lost.
    DefineCollisionMatrix();
    RegisterProjectContext();
    RegisterHero();
    RegisterHeroControls();
    RegisterSounds();
    RegisterMoods();
    RegisterConstructionFittings();
    RegisterFloors();
    RegisterConstructions();
    RegisterBuildingTemplates();
    // The lambda assigns the whole list, so a further inline sprite belongs in these braces; a
    // second assignment would replace the first.
    Assets::Author<InlineSprites>(std::string(InlineSprites::NAME),
                                  [](InlineSprites& sprites) { sprites.names = {"ui_coin"}; });
    RegisterEffects();
    RegisterImportanceMarker();
    RegisterSearchPanelTemplates();
    RegisterHeroArt();
    RegisterProjectiles();
    RegisterEnemies();
    RegisterDeathTabs();
    RegisterMapMarkers();
    RegisterRandomIslandTemplates();
    RegisterFloatingLoot();
    RegisterTackle();
    RegisterActionButtons();
    RegisterCutsceneConfig();
    RegisterServiceSettings();
    RegisterPopupConfigs();
    RegisterQuestTemplates();
    RegisterNotes();
    RegisterItemTemplates();
    RegisterFeedTemplates();
    RegisterCraftTemplates();
    RegisterResearchTemplates();
    RegisterShop();
    RegisterOffers();
    RegisterUpgradeConfirmation();
    RegisterWorkbenchTemplates();
    RegisterBillboards();

    // The builders are passed as functions, not called: a scene's name is tied here to the code
    // that will build it.
    Scenes::Register(scene_name::START, BuildStartScene);
    Scenes::Register(scene_name::SPLASH, BuildSplashScene);
    Scenes::Register(scene_name::GUI, BuildGuiScene);
    Scenes::Register(scene_name::RAFT, BuildRaftScene);
    RegisterIslands();
}

} // namespace tide
