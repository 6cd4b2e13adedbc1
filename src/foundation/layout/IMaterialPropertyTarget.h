#pragma once

#include <string_view>

namespace corvalla::foundation::layout {

// A renderer's per-object material values (a property block): its shader reads them by name.
class IMaterialPropertyTarget {
public:
    virtual ~IMaterialPropertyTarget() = default;
    virtual void SetFloat(std::string_view property, float value) = 0;
};

}  // namespace corvalla::foundation::layout
