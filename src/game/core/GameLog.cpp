/*
 * Reduces a type to its short name once, when the sender is built, so that the three level
 * functions only format the line and forward it.
 */
#include "game/core/GameLog.h"

#include "engine/base/Log.h"

namespace tide {

GameLog::Sender::Sender(const std::type_info& type) : name(ShortNameOf(type)) {}

void GameLog::Info(const Sender& sender, std::string_view message) {
    Log::Info("[{}] {}", sender.name, message);
}

void GameLog::Warning(const Sender& sender, std::string_view message) {
    Log::Warning("[{}] {}", sender.name, message);
}

void GameLog::Error(const Sender& sender, std::string_view message) {
    Log::Error("[{}] {}", sender.name, message);
}

} // namespace tide
