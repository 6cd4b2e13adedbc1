/*
 * Binds the preferences, network and random services in a root context next to a preference store,
 * a reachability probe and a disposer, then resolves each by its interface and checks one visible
 * effect. The probe is driven by hand, so the connection state changes without a real network.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/lifetime/Disposer.h"
#include "platform/di/Context.h"
#include "shell/services/network/NetworkConnectionService.h"
#include "shell/services/preferences/PreferencesService.h"
#include "shell/services/random/RandomNumberService.h"

namespace corvalla::shell::services {
namespace {

namespace di = platform::di;
using platform::engine::NetworkReachability;

// The core services bind as singles of a context that holds the engine's objects.
TEST(ServicesBindingTest, ServicesBindAsSinglesUnderTheirInterfaces) {
    const auto file = std::filesystem::temp_directory_path() / "corvalla-services-binding.json";
    // A file left by an aborted run would otherwise feed old values into the store.
    std::filesystem::remove(file);
    auto store = std::make_shared<platform::engine::PreferenceStore>(
        file, std::make_shared<platform::engine::NullLogSink>());
    // The probe starts offline, and its clock always returns the same instant, so no time passes
    // for it during the test.
    auto probe = std::make_shared<platform::engine::ReachabilityProbe>(
        [] { return NetworkReachability::NotReachable; },
        [] { return std::chrono::steady_clock::time_point{}; });
    auto bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Project, "");

    auto context = di::Context::CreateRoot("Project");
    context->BindInstance(store);
    context->BindInstance(probe);
    context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
    context->BindInterfacesTo<preferences::PreferencesService>().AsSingle();
    context->BindInterfacesTo<network::NetworkConnectionService>().AsSingle();
    context->BindInterfacesTo<random::RandomNumberService>().AsSingle();
    context->Start();

    auto network = context->Resolve<network::INetworkConnectionService>();
    EXPECT_FALSE(network->IsConnected().Value());
    probe->Force(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The forced state is checked only after a tick of the context.
    context->Tick();
    EXPECT_TRUE(network->IsConnected().Value());

    context->Resolve<preferences::IPreferences>()->SetSoundMuted(true);
    EXPECT_EQ(store->GetInt("Audio.SoundMuted"), 1);
    // The upper bound is exclusive, so 3 is the one possible result and the check does not depend
    // on the seed.
    EXPECT_EQ(context->Resolve<random::IRandomNumberService>()->Range(3, 4), 3);

    context->End();
    bag->Dispose();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace corvalla::shell::services
