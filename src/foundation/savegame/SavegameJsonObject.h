#pragma once

#include <string>
#include <utility>

namespace corvalla::foundation::savegame {

// A savegame's whole text with the version it carries.
class SavegameJsonObject {
public:
    SavegameJsonObject(int version, std::string jsonString) : version_(version), jsonString_(std::move(jsonString)) {}

    int Version() const { return version_; }
    const std::string& JsonString() const { return jsonString_; }

private:
    int version_;
    std::string jsonString_;
};

}  // namespace corvalla::foundation::savegame
