#pragma once

#include <string>
#include <string_view>

namespace corvalla::outside::secrets {

// The keys and tokens of the outside services, read from the player's secrets file. Values live
// only in memory: never log them, write them to another file or quote them in an error text.
class ISecrets {
public:
    virtual ~ISecrets() = default;

    // Whether a secrets file was found and read. Without one every value is empty and the services
    // that need a key stay off.
    virtual bool IsConfigured() const = 0;
    // The value stored under key; empty when the file does not set it.
    virtual const std::string& Get(std::string_view key) const = 0;
};

}  // namespace corvalla::outside::secrets
