/*
 * Turns debug console input into calls on the game's economy, clock, preference and panel
 * services. Each class names its services in Dependencies in the same order as its constructor's
 * parameters, so the two lists must change together. Cash and experience keep no value of their
 * own and read it back from persistence, whereas the game time and idle cash containers hold a
 * draft that a separate call sends on. The idle cash and ad campaign containers both write the
 * campaign's start and end, so one can change a window the other has set.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "economy/ad_campaign/IAdCampaignPersistence.h"
#include "economy/cash/ICashPersistence.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/idle_cash/ICheatIdleOfflineSeconds.h"
#include "economy/idle_cash/IDebugIdleCashModel.h"
#include "economy/stars/IStarsModifier.h"
#include "economy/stars/IStarsPersistence.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/PreferenceStore.h"
#include "presentation/cheats/AbstractCheatContainer.h"
#include "presentation/panels/IOpenPanelService.h"
#include "shell/services/preferences/IPreferences.h"
#include "shell/services/time/ITimeService.h"

// The testers' cheats of debug builds, one container per feature, each working through the
// feature's own interfaces. Counts of seconds are 64-bit; hours and minutes wrap into the day.
namespace corvalla::presentation::cheats {

using platform::engine::debug::IDebugOptions;
using DisposerPtr = std::shared_ptr<foundation::lifetime::IDisposer>;

// Holds no amount itself: Cash() reads the persistence on each call, so it also reflects changes
// made by the game.
class CurrencyCheatContainer final : public AbstractCheatContainer {
public:
    // Written as the new balance, so it can also lower it: 20,000,000 becomes 9,000,000.
    static constexpr double GiftedCash = 9'000'000.0;
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IDebugOptions, foundation::lifetime::IDisposer, economy::cash::ICashPersistence>;
    CurrencyCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                           std::shared_ptr<economy::cash::ICashPersistence> cashPersistence);

    double Cash() const { return cashPersistence_->Cash().Value(); }
    // Bypasses the cash model's rules.
    void SetCash(double cash) { cashPersistence_->Cash().SetValue(cash); }
    // Replaces the amount, it does not add.
    void GiveMeCash() { SetCash(GiftedCash); }

private:
    std::shared_ptr<economy::cash::ICashPersistence> cashPersistence_;
};

// Reads experience from the persistence but changes it through the modifier, so an edit is a gain
// and not an overwrite of the stored number.
class StarsCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IDebugOptions, foundation::lifetime::IDisposer, economy::stars::IStarsPersistence,
                                            economy::stars::IStarsModifier>;
    StarsCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                        std::shared_ptr<economy::stars::IStarsPersistence> starsPersistence,
                        std::shared_ptr<economy::stars::IStarsModifier> starsModifier);

    int Experience() const { return starsPersistence_->GainedExperience().Value(); }
    void SetExperience(int experience);
    // SetExperience works out a difference of 1 from this, so one press gains a single point.
    void GiveMeExperience() { SetExperience(Experience() + 1); }

private:
    std::shared_ptr<economy::stars::IStarsPersistence> starsPersistence_;
    std::shared_ptr<economy::stars::IStarsModifier> starsModifier_;
};

// Keeps a draft of phase, hours and minutes. Their setters touch only the draft; SkipToPhase or
// SkipToTime sends it on. Phase and time are independent here, so setting the hours does not
// adjust the phase. The time scale has no draft and goes to the clock at once.
class GameTimeCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IDebugOptions, foundation::lifetime::IDisposer, economy::game_time::IGameTimeProvider,
                                            economy::game_time::IGameTimeModifier, platform::engine::EngineClock>;
    GameTimeCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                           std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider,
                           std::shared_ptr<economy::game_time::IGameTimeModifier> gameTimeModifier,
                           std::shared_ptr<platform::engine::EngineClock> clock);

    float TimeScale() const { return clock_->TimeScale(); }
    // Scales every scaled timer of the game; a negative or non-finite scale is ignored.
    void SetTimeScale(float timeScale);
    economy::game_time::GameTimePhase Phase() const { return phase_; }
    // Stores the phase unchecked; the console's callback has already wrapped its index into range.
    void SetPhase(economy::game_time::GameTimePhase phase) { phase_ = phase; }
    int Hours() const { return hours_; }
    // Wrapped into 0..23 (-1 is 23).
    void SetHours(int hours) { hours_ = static_cast<int>(NonNegativeModulo(hours, 24)); }
    int Minutes() const { return minutes_; }
    // Wrapped into 0..59.
    void SetMinutes(int minutes) { minutes_ = static_cast<int>(NonNegativeModulo(minutes, 60)); }
    // Sends the phase alone; hours_ and minutes_ play no part.
    void SkipToPhase() { gameTimeModifier_->SkipToPhase(phase_); }
    void SkipToTime();

    // A C++ remainder takes the sign of the dividend, so the divisor is added and the remainder
    // taken again. For -1 and 24: -1 + 24 = 23, and 23 % 24 = 23. For 25 and 24: 1 + 24 = 25, and
    // 25 % 24 = 1. The divisor must be above 0.
    static std::int64_t NonNegativeModulo(std::int64_t value, std::int64_t divisor) {
        return ((value % divisor) + divisor) % divisor;
    }

private:
    std::shared_ptr<economy::game_time::IGameTimeModifier> gameTimeModifier_;
    std::shared_ptr<platform::engine::EngineClock> clock_;
    economy::game_time::GameTimePhase phase_;
    // Within 0..23 once SetHours has run; the first value is taken from the game time as it is.
    int hours_;
    int minutes_;
};

// Builds up one simulated absence and then credits it. Seconds, hours and days are three units
// over the same offlineTime_, so setting one replaces what another had set. The value waits there
// until one of the two idle buttons hands it over.
class IdleCashCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IDebugOptions, foundation::lifetime::IDisposer, economy::idle_cash::IDebugIdleCashModel,
                                            economy::idle_cash::ICheatIdleOfflineSeconds, shell::services::time::ITimeService,
                                            economy::ad_campaign::IAdCampaignPersistence>;
    IdleCashCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                           std::shared_ptr<economy::idle_cash::IDebugIdleCashModel> debugIdleCashModel,
                           std::shared_ptr<economy::idle_cash::ICheatIdleOfflineSeconds> idleOfflineSeconds,
                           std::shared_ptr<shell::services::time::ITimeService> timeService,
                           std::shared_ptr<economy::ad_campaign::IAdCampaignPersistence> adCampaignPersistence);

    // A simulated absence lies between none and ten years.
    static constexpr std::int64_t MaxOfflineSeconds = 3650LL * 86400;

    std::int64_t OfflineSeconds() const { return offlineTime_; }
    // The hour and day setters end here too, which keeps offlineTime_ within 0 to 315,360,000: -5
    // becomes 0 and 400,000,000 becomes 315,360,000.
    void SetOfflineSeconds(std::int64_t seconds) { offlineTime_ = std::clamp<std::int64_t>(seconds, 0, MaxOfflineSeconds); }
    // Whole hours, rounded down: 5,400 seconds read as 1, and writing that 1 back stores 3,600.
    std::int64_t OfflineHours() const { return offlineTime_ / 3600; }
    // The hours are bounded before the multiplication so that a huge input cannot overflow 64
    // bits; SetOfflineSeconds then applies the real limit. 100,000 hours become 360,000,000
    // seconds and are cut to 315,360,000.
    void SetOfflineHours(std::int64_t hours) { SetOfflineSeconds(std::clamp<std::int64_t>(hours, 0, MaxOfflineSeconds) * 3600); }
    // A total like the hours, not a remainder: 90,000 seconds read as 1 day and as 25 hours.
    std::int64_t OfflineDays() const { return offlineTime_ / 86400; }
    // Bounded first for the same reason as the hours: 5,000 days become 432,000,000 seconds, then
    // 315,360,000, which reads back as 3,650 days.
    void SetOfflineDays(std::int64_t days) { SetOfflineSeconds(std::clamp<std::int64_t>(days, 0, MaxOfflineSeconds) * 86400); }
    // Adds the simulated absence to the idle time (which credits idle cash), then starts again at 0.
    void SetIdleSeconds();
    // The same with the whole absence inside an income boost.
    void SetIdleSecondsAdBoosted();
    void LogIdleCashInfo() { debugIdleCashModel_->PrintDebugInfo(); }

private:
    std::shared_ptr<economy::idle_cash::IDebugIdleCashModel> debugIdleCashModel_;
    std::shared_ptr<economy::idle_cash::ICheatIdleOfflineSeconds> idleOfflineSeconds_;
    std::shared_ptr<shell::services::time::ITimeService> timeService_;
    std::shared_ptr<economy::ad_campaign::IAdCampaignPersistence> adCampaignPersistence_;
    // Seconds not yet credited; 0 means that no absence is waiting.
    std::int64_t offlineTime_ = 0;
};

// Logging and muting go through IPreferences, while deletion addresses the engine's
// PreferenceStore as a whole.
class PreferencesCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<IDebugOptions, foundation::lifetime::IDisposer,
                           shell::services::preferences::IPreferences, platform::engine::PreferenceStore>;
    PreferencesCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                              std::shared_ptr<shell::services::preferences::IPreferences> preferences,
                              std::shared_ptr<platform::engine::PreferenceStore> preferenceStore);

    void LogAllPreferences() { preferences_->LogAllPreferences(); }
    // Every key of the device's store, the telemetry's and the consent's included, saved at once.
    void DeleteAllPreferences() {
        // Deleting comes first so that the save writes the emptied store.
        preferenceStore_->DeleteAll();
        (void)preferenceStore_->Save();  // a failure is logged by the store
    }
    // Takes effect at the next start, when the audio service reads the switches.
    void MuteAudio();

private:
    std::shared_ptr<shell::services::preferences::IPreferences> preferences_;
    std::shared_ptr<platform::engine::PreferenceStore> preferenceStore_;
};

// Has no value to edit, just a button that asks the panel service for the rating panel.
class RateUsCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IDebugOptions, foundation::lifetime::IDisposer, panels::IOpenPanelService>;
    RateUsCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                         std::shared_ptr<panels::IOpenPanelService> openPanelService);

    void TriggerPopUp();

private:
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
};

// Ends a boost by moving its stored start and end to the present, not by removing them, so both
// still hold a time afterwards.
class AdCampaignCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IDebugOptions, foundation::lifetime::IDisposer, shell::services::time::ITimeService,
                                            economy::ad_campaign::IAdCampaignPersistence>;
    AdCampaignCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                             std::shared_ptr<shell::services::time::ITimeService> timeService,
                             std::shared_ptr<economy::ad_campaign::IAdCampaignPersistence> adCampaignPersistence);

    // A running boost ends at its countdown's next tick.
    void DisableAdCampaign();

private:
    std::shared_ptr<shell::services::time::ITimeService> timeService_;
    std::shared_ptr<economy::ad_campaign::IAdCampaignPersistence> adCampaignPersistence_;
};

}  // namespace corvalla::presentation::cheats
