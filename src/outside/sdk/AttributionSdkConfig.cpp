#include "outside/sdk/AttributionSdkConfig.h"

namespace corvalla::outside::sdk {

AttributionSdkConfig::AttributionSdkConfig(std::shared_ptr<ISdkKeys> keys)
    : androidDevKey_(keys->Find(KAndroidDevKey).value_or("")),
      iosDevKey_(keys->Find(KIosDevKey).value_or("")),
      storeAppId_(keys->Find(KStoreAppId).value_or("")) {}

}  // namespace corvalla::outside::sdk
