#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace corvalla::platform::render {

// A piecewise-linear curve over 0..1 (a particle's life), given by (time, value) keys.
class ValueCurve {
public:
    ValueCurve() : ValueCurve(1.0f) {}
    explicit ValueCurve(float constant) : keys_{{0.0f, constant}} {}
    // Keys are sorted by time; an empty list gives the constant 1.
    ValueCurve(std::initializer_list<std::pair<float, float>> keys);

    static ValueCurve Linear(float from, float to) { return ValueCurve({{0.0f, from}, {1.0f, to}}); }

    // Clamped to the first and last key outside their times.
    float Evaluate(float time) const;

private:
    std::vector<std::pair<float, float>> keys_;
};

}  // namespace corvalla::platform::render
