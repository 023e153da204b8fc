#pragma once

#include "platform/analytics/AnalyticsFile.h"

// The clients of the four analytics services. Each only keeps a file in the data folder: nothing leaves the
// device. The keys that a remote service would need are taken but never written.

namespace tide {

/// A service that takes events with properties, and the user's properties as a whole.
class SampledClient {
public:
    void Init(std::string_view /*apiKey*/) { _file.Append("sessionStart"); }
    void SetUserProperties(AnalyticsValues properties) {
        _file.Append("userProperties", {}, std::move(properties));
    }
    void LogEvent(std::string name, AnalyticsValues properties) {
        _file.Append("event", std::move(name), std::move(properties));
    }

private:
    AnalyticsFile _file{"sampled"};
};

/// A service that takes events as they are.
class PlainClient {
public:
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    void Init() { _isInitialized = true; }
    void ActivateApp() { _file.Append("activation"); }
    void LogAppEvent(std::string name, AnalyticsValues parameters) {
        _file.Append("event", std::move(name), std::move(parameters));
    }

private:
    AnalyticsFile _file{"plain"};
    bool _isInitialized = false;
};

/// A service that knows only texts, 64-bit integers and doubles, and takes user properties one by one.
class TypedClient {
public:
    void SetUserProperty(std::string name, std::string value) {
        _file.Append("userProperty", std::move(name), {{"value", std::move(value)}});
    }
    void LogEvent(std::string name, AnalyticsValues parameters) {
        _file.Append("event", std::move(name), std::move(parameters));
    }

private:
    AnalyticsFile _file{"typed"};
};

/// Hears from an `AttributionClient` how the player came to the game. The data is a JSON object.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// A service that tells where installs come from, and takes events whose values are all texts.
class AttributionClient {
public:
    /// Locally every install is the player's own idea, and the listener hears so at once.
    void Start(std::string_view /*devKey*/, std::string_view /*storeAppId*/, IConversionListener& listener) {
        listener.OnConversionDataSuccess(R"({"status":"Organic"})");
    }
    [[nodiscard]] static std::string GetAttributionId() { return "local"; }
    void Log(std::string method, std::string argument) {
        _file.Append("log", std::move(method), {{"argument", std::move(argument)}});
    }
    void SendEvent(std::string name, AnalyticsValues values = {}) {
        _file.Append("event", std::move(name), std::move(values));
    }

private:
    AnalyticsFile _file{"attribution"};
};

} // namespace tide
