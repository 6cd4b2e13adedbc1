#pragma once

#include <memory>
#include <utility>

#include "platform/text/Culture.h"

namespace corvalla::platform::text {

// Makes a culture current for its lifetime and restores the previous one afterwards (tests).
class ScopedCulture {
public:
    explicit ScopedCulture(Culture culture) : previous_(Culture::Current()) {
        Culture::SetCurrent(std::move(culture));
    }
    ~ScopedCulture() { Culture::SetCurrent(*previous_); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    std::shared_ptr<const Culture> previous_;
};

}  // namespace corvalla::platform::text
