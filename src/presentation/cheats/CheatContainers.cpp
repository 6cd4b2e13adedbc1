/*
 * Registers the cheats' values and buttons with the debug console and carries out the longer
 * actions behind them. Every constructor lets the base class open its category, stores its
 * services and then adds options whose callbacks capture this, so the container has to live as
 * long as the console can call them. Edits of cash, experience and time scale act at once, while
 * game time and offline time wait in fields until a button applies them.
 */
#include "presentation/cheats/CheatContainers.h"

#include <cmath>
#include <limits>

#include "presentation/rate_us/IRateUsPanelView.h"

namespace corvalla::presentation::cheats {

using platform::time::TimeSpan;

namespace {

// Saturates instead of wrapping: with a 32-bit int, 3,000,000,000 becomes 2,147,483,647. The
// comparisons run in 64 bits, so the final cast sees only values that fit.
int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace

// The base takes *options and *disposer before the body runs, so neither may be null; the other
// constructors here share this precondition.
CurrencyCheatContainer::CurrencyCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                                               std::shared_ptr<economy::cash::ICashPersistence> cashPersistence)
    : AbstractCheatContainer(*options, "Cash", *disposer), cashPersistence_(std::move(cashPersistence)) {
    Options().AddNumber("Cash", [this] { return Cash(); }, [this](double cash) { SetCash(cash); });
    Options().AddButton("GiveMeCash", [this] { GiveMeCash(); });
}

StarsCheatContainer::StarsCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                                         std::shared_ptr<economy::stars::IStarsPersistence> starsPersistence,
                                         std::shared_ptr<economy::stars::IStarsModifier> starsModifier)
    : AbstractCheatContainer(*options, "Stars", *disposer),
      starsPersistence_(std::move(starsPersistence)),
      starsModifier_(std::move(starsModifier)) {
    Options().AddInteger("Experience", [this] { return Experience(); }, [this](int value) { SetExperience(value); });
    Options().AddButton("GiveMeExperience", [this] { GiveMeExperience(); });
}

void StarsCheatContainer::SetExperience(int experience) {
    // The total is reached by gaining the gap to it: with 30 gained, asking for 50 passes 20 and
    // asking for 10 passes -20. Widening to 64 bits comes before the subtraction, because a very
    // negative request minus a large total would overflow an int.
    const auto difference = static_cast<std::int64_t>(experience) - Experience();
    starsModifier_->GainExperience(ClampToInt(difference));
}

// gameTimeProvider is read once to seed the three fields and is not kept, so afterwards they
// change only through the setters and do not follow the running game time.
GameTimeCheatContainer::GameTimeCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                                               std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider,
                                               std::shared_ptr<economy::game_time::IGameTimeModifier> gameTimeModifier,
                                               std::shared_ptr<platform::engine::EngineClock> clock)
    : AbstractCheatContainer(*options, "Game Time", *disposer),
      gameTimeModifier_(std::move(gameTimeModifier)),
      clock_(std::move(clock)),
      phase_(gameTimeProvider->Phase().Value()),
      hours_(gameTimeProvider->Hours().Value()),
      minutes_(gameTimeProvider->Minutes().Value()) {
    Options().AddNumber("TimeScale", [this] { return TimeScale(); },
                        [this](double scale) { SetTimeScale(static_cast<float>(scale)); });
    // The choice travels as an index cast straight to and from GameTimePhase, so the names must
    // stay in the enum's order and the 6 must match their count. An index outside the list wraps:
    // 6 gives 0 and -1 gives 5.
    Options().AddChoice(
        "Phase", {"Dawn", "Morning", "Midday", "Afternoon", "Evening", "Night"}, [this] { return static_cast<int>(phase_); },
        [this](int phase) { SetPhase(static_cast<economy::game_time::GameTimePhase>(NonNegativeModulo(phase, 6))); });
    Options().AddInteger("Hours", [this] { return Hours(); }, [this](int hours) { SetHours(hours); });
    Options().AddInteger("Minutes", [this] { return Minutes(); }, [this](int minutes) { SetMinutes(minutes); });
    Options().AddButton("SetPhase", [this] { SkipToPhase(); });
    Options().AddButton("SetTime", [this] { SkipToTime(); });
}

void GameTimeCheatContainer::SetTimeScale(float timeScale) {
    // NaN and infinity leave the clock as it was; 0 is accepted.
    if (std::isfinite(timeScale) && timeScale >= 0.0f) {
        clock_->SetTimeScale(timeScale);
    }
}

void GameTimeCheatContainer::SkipToTime() {
    // Joins both fields into one span of minutes: 13 hours and 45 minutes give 825.
    gameTimeModifier_->SkipToTime(TimeSpan::FromMinutes(static_cast<double>(hours_) * 60.0 + minutes_));
}

IdleCashCheatContainer::IdleCashCheatContainer(
    std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
    std::shared_ptr<economy::idle_cash::IDebugIdleCashModel> debugIdleCashModel,
    std::shared_ptr<economy::idle_cash::ICheatIdleOfflineSeconds> idleOfflineSeconds,
    std::shared_ptr<shell::services::time::ITimeService> timeService,
    std::shared_ptr<economy::ad_campaign::IAdCampaignPersistence> adCampaignPersistence)
    : AbstractCheatContainer(*options, "IdleCash", *disposer),
      debugIdleCashModel_(std::move(debugIdleCashModel)),
      idleOfflineSeconds_(std::move(idleOfflineSeconds)),
      timeService_(std::move(timeService)),
      adCampaignPersistence_(std::move(adCampaignPersistence)) {
    // The three entries show the same offlineTime_: after entering 2 days, hours read 48 and
    // seconds 172,800.
    Options().AddInteger("OfflineSeconds", [this] { return ClampToInt(OfflineSeconds()); },
                         [this](int seconds) { SetOfflineSeconds(seconds); });
    Options().AddInteger("OfflineHours", [this] { return ClampToInt(OfflineHours()); },
                         [this](int hours) { SetOfflineHours(hours); });
    Options().AddInteger("OfflineDays", [this] { return ClampToInt(OfflineDays()); },
                         [this](int days) { SetOfflineDays(days); });
    Options().AddButton("Add Idle Time", [this] { SetIdleSeconds(); }, 14);
    Options().AddButton("Add Ad-Boosted Idle Time", [this] { SetIdleSecondsAdBoosted(); }, 15);
    Options().AddButton("LogIdleCashInfo", [this] { LogIdleCashInfo(); }, 20);
}

void IdleCashCheatContainer::SetIdleSeconds() {
    // The seconds are handed over before the field is cleared, so a second press adds 0 and not
    // the same absence again.
    idleOfflineSeconds_->AddSeconds(offlineTime_);
    offlineTime_ = 0;
}

void IdleCashCheatContainer::SetIdleSecondsAdBoosted() {
    // The window must be written before SetIdleSeconds, which clears offlineTime_; afterwards the
    // start would come out as now. With 3,600 seconds set, the window opens an hour ago and closes
    // two seconds ahead, so it still reaches past the present when the seconds are added.
    adCampaignPersistence_->EndsAt().SetValue(timeService_->UtcNow() + TimeSpan::FromSeconds(2));
    adCampaignPersistence_->StartsAt().SetValue(timeService_->UtcNow() - TimeSpan::FromSeconds(static_cast<double>(offlineTime_)));
    SetIdleSeconds();
}

PreferencesCheatContainer::PreferencesCheatContainer(
    std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
    std::shared_ptr<shell::services::preferences::IPreferences> preferences,
    std::shared_ptr<platform::engine::PreferenceStore> preferenceStore)
    : AbstractCheatContainer(*options, "Preferences", *disposer),
      preferences_(std::move(preferences)),
      preferenceStore_(std::move(preferenceStore)) {
    Options().AddButton("Log Stored Preferences", [this] { LogAllPreferences(); }, 10);
    Options().AddButton(
        "Delete Stored Preferences", [this] { DeleteAllPreferences(); }, 11);
    Options().AddButton("Mute Audio (Requires Restart)", [this] { MuteAudio(); }, 20);
}

void PreferencesCheatContainer::MuteAudio() {
    preferences_->SetMusicMuted(true);
    preferences_->SetSoundMuted(true);
}

RateUsCheatContainer::RateUsCheatContainer(std::shared_ptr<IDebugOptions> options, DisposerPtr disposer,
                                           std::shared_ptr<panels::IOpenPanelService> openPanelService)
    : AbstractCheatContainer(*options, "Rate Us", *disposer), openPanelService_(std::move(openPanelService)) {
    Options().AddButton("TriggerPopUp", [this] { TriggerPopUp(); });
}

void RateUsCheatContainer::TriggerPopUp() {
    // The panel is chosen by its view type alone, and no condition is checked here first.
    openPanelService_->OpenPanel<rate_us::IRateUsPanelView>();
}

AdCampaignCheatContainer::AdCampaignCheatContainer(
    std::shared_ptr<IDebugOptions> options, DisposerPtr disposer, std::shared_ptr<shell::services::time::ITimeService> timeService,
    std::shared_ptr<economy::ad_campaign::IAdCampaignPersistence> adCampaignPersistence)
    : AbstractCheatContainer(*options, "Ad Campaign", *disposer),
      timeService_(std::move(timeService)),
      adCampaignPersistence_(std::move(adCampaignPersistence)) {
    Options().AddButton("DisableAdCampaign", [this] { DisableAdCampaign(); });
}

void AdCampaignCheatContainer::DisableAdCampaign() {
    // Both ends move to the current time, so the window no longer reaches into the future.
    adCampaignPersistence_->EndsAt().SetValue(timeService_->UtcNow());
    adCampaignPersistence_->StartsAt().SetValue(timeService_->UtcNow());
}

}  // namespace corvalla::presentation::cheats
