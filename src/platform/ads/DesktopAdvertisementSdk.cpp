#include "platform/ads/DesktopAdvertisementSdk.h"

namespace corvalla::platform::ads {

// No ad network to talk to: nobody is ever called back.
void DesktopAdvertisementSdk::AddListener(std::weak_ptr<IAdvertisementListener>) {}

void DesktopAdvertisementSdk::Initialize(std::string_view, bool) {}

bool DesktopAdvertisementSdk::IsReady(std::string_view) const {
    return false;
}

void DesktopAdvertisementSdk::Show(std::string_view) {}

}  // namespace corvalla::platform::ads
