#pragma once

#include <nlohmann/json.hpp>

namespace corvalla::foundation::extensions {

// A pair of float bounds read from authored data; an unauthored range is (0, 0).
// The bounds are stored unchanged, without ordering them.
class FloatRange {
public:
    constexpr FloatRange() = default;
    constexpr FloatRange(float from, float to) : from_(from), to_(to) {}

    constexpr float From() const { return from_; }
    constexpr float To() const { return to_; }

    constexpr bool operator==(const FloatRange&) const = default;

private:
    float from_ = 0.0f;
    float to_ = 0.0f;
};

// Authored form: {"From": 480, "To": 1080}; a missing bound reads as 0.
inline void to_json(nlohmann::json& json, const FloatRange& range) {
    json = nlohmann::json{{"From", range.From()}, {"To", range.To()}};
}

inline void from_json(const nlohmann::json& json, FloatRange& range) {
    range = FloatRange(json.value("From", 0.0f), json.value("To", 0.0f));
}

}  // namespace corvalla::foundation::extensions
