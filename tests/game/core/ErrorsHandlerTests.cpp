#include "game/core/ErrorsHandler.h"
#include "game/core/GameLog.h"
#include "game/core/InventoryError.h"
#include "game/core/IslandStatus.h"
#include "game/core/ProductionStatus.h"
#include "game/core/events/InventoryEvents.h"
#include "game/core/messages/UiMessages.h"
#include "platform/backend/BackendLocalization.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

class ErrorsHandlerTest : public EngineTest {
protected:
    ErrorsHandlerTest() {
        BackendLocalization::SetLookUpHook([](std::string_view key) { return "<" + std::string(key) + ">"; });
        MessageHub::Subscribe<GameWarningMessage>(
            {this, [this](const GameWarningMessage& warning) { _trace += warning.content; }});
        GlobalEvents::Inventory().InventoryIsFull.Add({this, [this] { _trace += "full"; }});
        ErrorsHandler::InventoryErrorLogged().Add({this, [this] { _trace += "logged"; }});
    }

    template <class Code> std::string Report(Code code) {
        ErrorsHandler::LogError(this, code);
        // Hands over the trace and empties it, so several reports in one test do not run together.
        return std::exchange(_trace, {});
    }

private:
    std::string _trace;
};

TEST_F(ErrorsHandlerTest, SuccessShowsNothing) {
    EXPECT_EQ(Report(InventoryError::None), "");
    EXPECT_EQ(Report(ProductionStatus::Completed), "");
    EXPECT_EQ(Report(ProductionStatus::Started), "");
    EXPECT_EQ(Report(IslandStatus::Success), "");
}

TEST_F(ErrorsHandlerTest, FailuresShowTheirTranslatedTextAndRaiseTheirEventsInOrder) {
    // Here the event for a full inventory comes before the warning; for
    // ProductionStatus::InventoryIsFull it comes after.
    EXPECT_EQ(Report(InventoryError::Locked), "full<MSG_INVENTORY_FULL>logged");
    EXPECT_EQ(Report(InventoryError::NoItem), "<MSG_REQUIRED_ITEM_NOT_FOUND>logged");
    EXPECT_EQ(Report(ProductionStatus::InventoryIsFull), "<MSG_INVENTORY_FULL>full");
    EXPECT_EQ(Report(ProductionStatus::AllCraftPointsAreUsed), "<MSG_NO_CRAFT_POINTS>");
    EXPECT_EQ(Report(ProductionStatus::LevelRequired), "<LevelRequired>");
    EXPECT_EQ(Report(IslandStatus::NotEnoughEnergy), "<NotEnoughEnergy>");
    // A value without a name is looked up by its number.
    EXPECT_EQ(Report(IslandStatus{40}), "<40>");
}

using GameLogTest = EngineTest;

TEST_F(GameLogTest, TagsALineWithTheRunTimeClassOfItsSender) {
    struct Harpoon : Object {};
    const Harpoon harpoon;
    // Passed as a plain Object, so the tag has to come from the run-time type. With no arguments
    // given, {0} stays as written.
    GameLog::Warning(static_cast<const Object*>(&harpoon), "jammed {0}");
    EXPECT_TRUE(log.HasWarning("[Harpoon] jammed {0}"));
}

} // namespace
} // namespace tide
