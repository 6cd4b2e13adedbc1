#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace corvalla::platform::engine {

// Read access to environment variables, so services that consult them can be tested with a
// table of values instead of the process environment.
class Environment {
public:
    using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

    explicit Environment(Lookup lookup) : lookup_(std::move(lookup)) {}

    static Environment Process();
    static Environment FromValues(std::map<std::string, std::string> values);

    // The variable's value; unset and empty variables both give nothing.
    std::optional<std::string> Get(const std::string& name) const;

private:
    Lookup lookup_;
};

}  // namespace corvalla::platform::engine
