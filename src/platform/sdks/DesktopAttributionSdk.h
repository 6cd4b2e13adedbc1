#pragma once

#include <memory>
#include <string>

#include "platform/engine/ILogSink.h"
#include "platform/sdks/IAttributionSdk.h"

namespace corvalla::platform::sdks {

// The attribution SDK of desktop builds, which have no campaigns: started, it answers once that
// the install is organic, with an attribution id made from the install id (never the id itself).
// Its log goes to the engine log at Debug.
class DesktopAttributionSdk final : public IAttributionSdk {
public:
    static constexpr std::string_view KOrganic = "Organic";

    DesktopAttributionSdk(std::string installId, std::shared_ptr<engine::ILogSink> log);

    void SetDebug(bool debug) override { debug_ = debug; }
    void Initialize(std::string_view devKey, std::string_view storeAppId,
                    std::weak_ptr<IAttributionListener> listener) override;
    void Start() override;
    void Log(std::string_view message) override;

    bool Debug() const { return debug_; }
    // "desktop-" and 16 hex digits, derived from the install id; the same for every start.
    static std::string AttributionIdFor(std::string_view installId);

private:
    std::string installId_;
    std::shared_ptr<engine::ILogSink> log_;
    std::weak_ptr<IAttributionListener> listener_;
    bool debug_ = false;
    bool initialized_ = false;
};

}  // namespace corvalla::platform::sdks
