#pragma once

#include <cstdint>

namespace corvalla::economy::idle_cash {

// The idle seconds not yet paid out, read and written straight in the savegame record.
class IIdleSavegamePersistence {
public:
    virtual ~IIdleSavegamePersistence() = default;
    virtual std::int64_t OfflineSeconds() const = 0;
    virtual void SetOfflineSeconds(std::int64_t seconds) = 0;
};

}  // namespace corvalla::economy::idle_cash
