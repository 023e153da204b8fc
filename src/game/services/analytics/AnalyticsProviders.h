#pragma once

#include "engine/base/Event.h"
#include "game/core/messages/MessageToken.h"
#include "platform/analytics/AnalyticsClients.h"

namespace tide {

namespace records {
class AnalyticsData;
}

/// What is known of the player, as the providers see it.
class IAnalyticsUserPropertiesStorage {
public:
    virtual ~IAnalyticsUserPropertiesStorage() = default;

    /// Writing to it tells no listener.
    AnalyticsValues userProperties;

    Event<const std::string& /*name*/, const AnalyticsValue&> OnePropertyChanged;
    /// Once after each batch of changes.
    Event<> AnyPropertiesChanged;
};

/// Adapts the game's events to the client of one analytics service.
class IAnalyticsProvider : public Object {
public:
    virtual void Init(IAnalyticsUserPropertiesStorage& storage) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsValues& parameters) = 0;

protected:
    /// Calls at once if the profile is loaded, and otherwise when it is.
    void WhenProfileExists(const Callback<records::AnalyticsData&>& callback);

private:
    MessageToken _profileToken;
};

/// Passes every event on unchanged.
class PlainAnalyticsProvider final : public IAnalyticsProvider {
public:
    void Init(IAnalyticsUserPropertiesStorage& storage) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& parameters) override;

private:
    PlainClient _client;
};

/// Reports in the few types that its service knows, and only once the crash reporter, which it shares, is
/// ready.
class TypedAnalyticsProvider final : public IAnalyticsProvider {
public:
    void Init(IAnalyticsUserPropertiesStorage& storage) override;
    void SendEvent(const std::string& eventName, const AnalyticsValues& parameters) override;

private:
    void OnPropertyChanged(const std::string& name, const AnalyticsValue& value);

    TypedClient _client;
};

} // namespace tide
