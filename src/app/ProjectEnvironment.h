#pragma once

#include <filesystem>
#include <memory>

#include "app/WorldDrawing.h"
#include "foundation/logging/ILogSink.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/AppDirectories.h"
#include "platform/engine/Engine.h"
#include "platform/engine/IClipboard.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ReachabilityProbe.h"
#include "platform/engine/Scene.h"
#include "platform/notifications/INotificationCenter.h"
#include "platform/engine/UrlOpener.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/ui/UiSystem.h"
#include "outside/consent/IGdprConsentPanelView.h"

namespace corvalla::app {

// What the process hands the project context: the engine and the machine's services, which the
// project binds as they are. The game's main makes them; tests make their own.
struct ProjectEnvironment {
    std::shared_ptr<platform::engine::Engine> engine;
    std::shared_ptr<platform::engine::AppDirectories> directories;
    std::shared_ptr<platform::engine::PreferenceStore> preferenceStore;
    std::shared_ptr<platform::engine::ReachabilityProbe> reachability;
    std::shared_ptr<platform::ui::UiSystem> ui;
    // The UI art and text layout the loading screen draws with; null: it is not shown.
    std::shared_ptr<const platform::render::SpriteAtlasRegistry> uiAtlases;
    std::shared_ptr<platform::render::text::TextLayouter> textLayouter;
    // The world's camera, renderer and atlases; empty: a world without art framed on the default
    // layout (games composed without a window).
    WorldDrawing world;
    // The scene objects that live for the whole process (the screen transition, later the audio
    // player and the settings panel): a scene of their own that no scene change unloads.
    std::shared_ptr<platform::engine::Scene> projectObjects;
    // The device's local notifications (the reminders to come back); null: the game plans none
    // and the do-nothing connection stands in.
    std::shared_ptr<platform::notifications::INotificationCenter> notificationCenter;
    // Where the game's logger writes its lines; null: the engine log (standard error).
    std::shared_ptr<foundation::logging::ILogSink> logSink;
    // The shipped data: design/ (tables), config/ (configuration assets), world/ (the layout).
    std::filesystem::path dataDirectory;
    // The player's secrets file (keys of the outside services); empty or missing: the services
    // that need a key stay off.
    std::filesystem::path secretsFile;
    // A development build: the savegame reader refuses unknown keys and writes nulls.
    bool isDebugBuild = false;
    // The player's consent allows the outside services (crash reporting, attribution, advertising
    // id, social network, telemetry); off, none of them is made. The consent gate sets it.
    bool outsideServicesAllowed = false;
    // The consent panel's template; null where none can be shown (a headless run), and then a game
    // without a stored consent runs with the outside services off.
    std::shared_ptr<outside::consent::IGdprConsentPanelFactory> consentPanel;
    // The audio output with the game's mixer; null: a silent one (headless runs, tests).
    std::shared_ptr<platform::audio::AudioSystem> audio;
    // Opens the consent panel's links; null: a launcher of the desktop (xdg-open).
    std::shared_ptr<platform::engine::UrlOpener> urlOpener;
    // The desktop's clipboard (the debug cheats copy to it); null: one of the process alone.
    std::shared_ptr<platform::engine::IClipboard> clipboard;

    // Throws ArgumentNullError naming the first missing member.
    void RequireAll() const;
};

}  // namespace corvalla::app
