/*
 * Replaces four outside SDKs with recorders that have no behaviour of their own. Arguments land in
 * public fields, and callbacks are stored instead of called, so the test decides when, with what,
 * and whether at all an answer comes. Optional fields tell a call that was never made from one
 * made with false or an empty text.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdks/IAdvertisingIdSource.h"
#include "platform/sdks/IAttributionSdk.h"
#include "platform/sdks/ICrashReportingSdk.h"
#include "platform/sdks/ISocialSdk.h"

namespace corvalla::outside::testing {

// The outside SDKs in the test's hands: they record what the game passes and answer when told.
class FakeCrashReportingSdk final : public platform::sdks::ICrashReportingSdk {
public:
    // Only the latest callback is kept. Because it is not run here, a test can look at the service
    // while the check is still open, or destroy it first.
    void CheckAndFixDependencies(
        std::function<void(platform::sdks::CrashReportingDependencyStatus)> done) override {
        pendingCheck = std::move(done);
    }
    // Assigning to the optional yields the optional itself, so one expression records the name and
    // returns it. The same field serves named apps, and the last call wins.
    std::string UseDefaultApp() override { return *(app = "default"); }
    std::string UseNamedApp(std::string_view name) override { return *(app = std::string(name)); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { analytics = enabled; }
    // Joined into one string to allow a single comparison: "Table refused" without an exception
    // becomes "Table refused|".
    void RecordNonFatal(std::string_view message, std::string_view exceptionText) override {
        nonFatals.push_back(std::string(message) + "|" + std::string(exceptionText));
    }
    void Log(std::string_view message) override { logs.emplace_back(message); }

    std::function<void(platform::sdks::CrashReportingDependencyStatus)> pendingCheck;
    std::optional<std::string> app;
    std::optional<bool> analytics;
    std::vector<std::string> nonFatals;
    std::vector<std::string> logs;
};

class FakeAttributionSdk final : public platform::sdks::IAttributionSdk {
public:
    void SetDebug(bool value) override { debug = value; }
    // The views are copied into strings, as they need not outlive the call. The listener stays
    // weak, so this fake does not keep the receiver alive.
    void Initialize(std::string_view key, std::string_view appId,
                    std::weak_ptr<platform::sdks::IAttributionListener> callbacks) override {
        devKey = key;
        storeAppId = appId;
        listener = std::move(callbacks);
    }
    void Start() override { started = true; }
    void Log(std::string_view message) override { logs.emplace_back(message); }

    // Empty until SetDebug() is called, so a test can tell an explicit false from a missing call.
    std::optional<bool> debug;
    std::string devKey;
    std::string storeAppId;
    std::weak_ptr<platform::sdks::IAttributionListener> listener;
    bool started = false;
    std::vector<std::string> logs;
};

class FakeAdvertisingIdSource final : public platform::sdks::IAdvertisingIdSource {
public:
    void RequestAdvertisingId(
        std::function<void(const platform::sdks::AdvertisingIdAnswer&)> answer) override {
        pending = std::move(answer);
    }
    // Empty until an id is requested; calling it before that would throw, so tests check it first.
    std::function<void(const platform::sdks::AdvertisingIdAnswer&)> pending;
};

class FakeSocialSdk final : public platform::sdks::ISocialSdk {
public:
    // Set by the test alone. Initialize() does not change it, so running initializedCallback while
    // it is false plays an SDK that failed to start.
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onShowGame) override {
        initializeCalls++;
        initializedCallback = std::move(onInitialized);
        showGame = std::move(onShowGame);
    }
    void ActivateApp() override { ++activations; }

    bool initialized = false;
    int initializeCalls = 0;
    int activations = 0;
    std::function<void()> initializedCallback;
    std::function<void(bool)> showGame;
};

}  // namespace corvalla::outside::testing
