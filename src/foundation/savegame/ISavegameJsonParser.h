#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "foundation/extensions/TypeNameExtensions.h"
#include "foundation/savegame/ISavegame.h"
#include "foundation/savegame/SavegameJsonText.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {

// Turns the game's savegame into the file's text and back. The game implements Serialize and
// Deserialize; the framework writes the text, so a document that JSON cannot hold faithfully
// (NaN, an infinity, broken UTF-8) is refused rather than written damaged.
class ISavegameJsonParser {
public:
    using Json = SavegameJsonText::Json;

    virtual ~ISavegameJsonParser() = default;

    // The whole file text, compact. Throws NonFiniteNumberError or nlohmann::json::type_error
    // for a document that cannot be written faithfully, and whatever Serialize throws.
    std::string ToJson(const ISavegame& savegame) const { return SavegameJsonText::Write(Serialize(savegame)); }

    // The text read into the game's savegame type T. Throws whatever Deserialize throws, and
    // core::InvalidOperationError when the result is not a T.
    template <std::derived_from<ISavegame> T>
    std::shared_ptr<T> FromJson(const std::string& jsonString) const {
        std::shared_ptr<ISavegame> savegame = Deserialize(jsonString);
        auto typed = std::dynamic_pointer_cast<T>(savegame);
        if (!typed) {
            throw platform::core::InvalidOperationError("The savegame text was not read into a " +
                                                        extensions::TypeNameExtensions::NameOf<T>() + ".");
        }
        return typed;
    }

    // The savegame as a document whose members stand in the order the file keeps them.
    virtual Json Serialize(const ISavegame& savegame) const = 0;
    // The savegame read from the text; throws when the text does not fit its records.
    virtual std::shared_ptr<ISavegame> Deserialize(const std::string& jsonString) const = 0;
};

}  // namespace corvalla::foundation::savegame
