#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvalla::foundation::extensions {

// A 128-bit identifier (savegame ids, telemetry event ids), kept as its 16 bytes in text order.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;  // the all-zero Guid
    explicit constexpr Guid(const Bytes& bytes) : bytes_(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    // A random (version 4) Guid.
    static Guid NewGuid();
    // Accepts 32 hex digits, optionally hyphenated 8-4-4-4-12 and optionally wrapped in {} or (),
    // with surrounding blanks; digits of either case.
    static std::optional<Guid> Parse(std::string_view text);

    // The 36-character hyphenated lower-case form.
    std::string ToString() const;
    const Bytes& GetBytes() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes bytes_{};
};

}  // namespace corvalla::foundation::extensions
