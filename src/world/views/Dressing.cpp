/*
 * Turns the JSON text of a dressing into a Dressing value. LoadFile reads the file with a size
 * limit and hands the text to FromText, which refuses deep nesting, parses, and fills the sections
 * one after another through Point, ReadPiece and ReadComponent. Each of the five top-level
 * sections must be present, even if empty. The helpers throw without knowing the source, so
 * FromText puts the source name in front of their messages.
 */
#include "world/views/Dressing.h"

#include <nlohmann/json.hpp>

#include "platform/core/BoundedInput.h"
#include "platform/core/Errors.h"
#include "platform/core/TextExcerpt.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::world::views {

namespace {

using Json = nlohmann::json;

// Elements after the second are accepted and ignored here, because ReadPiece reads a third one as
// the flip flag. z is set to 0.
platform::core::Vector3 Point(const Json& at) {
    if (!at.is_array() || at.size() < 2 || !at[0].is_number() || !at[1].is_number()) {
        throw platform::core::InvalidOperationError("a position is not [x, y]");
    }
    return {at[0].get<float>(), at[1].get<float>(), 0.0f};
}

// The position comes apart from the entry because a component entry shares its sprite, layer,
// order and sortY among many positions, while a static entry has just one.
Dressing::Piece ReadPiece(const Json& entry, const Json& at) {
    Dressing::Piece piece;
    piece.sprite = entry.at("sprite").get<std::string>();
    piece.at = Point(at);
    piece.layer = entry.value("layer", 1);
    piece.order = entry.value("order", 10);
    if (entry.contains("sortY")) {
        piece.sortY = entry.at("sortY").get<float>();
    }
    // [3, 4, 1] is flipped, while [3, 4] and [3, 4, 0] are not. A third element that is not a
    // number, such as true, counts as not flipped.
    piece.flipX = at.size() >= 3 && at[2].is_number() && at[2].get<int>() != 0;
    return piece;
}

Dressing::ComponentPieces ReadComponent(const Json& entry) {
    Dressing::ComponentPieces component;
    component.area = entry.value("area", std::string{});
    component.component = entry.at("component").get<int>();
    component.sprite = entry.at("sprite").get<std::string>();
    component.looks = entry.at("looks").get<int>();
    if (entry.contains("sortFromTable")) {
        component.sortFromTable = entry.at("sortFromTable").get<float>();
    }
    component.mirrorRightOfAisle = entry.value("mirrorRightOfAisle", false);
    // "at" is a list of positions here: [[1, 2], [3, 4, 1]] gives two pieces, the second flipped.
    // A bare [1, 2] fails in Point, since each number is then taken for a position.
    for (const Json& at : entry.at("at")) {
        component.pieces.push_back(ReadPiece(entry, at));
    }
    return component;
}

}  // namespace

const Dressing::Piece* Dressing::Door() const {
    for (const auto& piece : staticPieces) {
        // rfind from index 0 can match only at the start, so this is a prefix test. The first
        // match wins, and the pointer leads into staticPieces, so it is good only while that
        // vector stays unchanged.
        if (piece.sprite.rfind("entrance/door", 0) == 0) {
            return &piece;
        }
    }
    return nullptr;
}

Dressing Dressing::LoadFile(const std::filesystem::path& file) {
    using platform::core::BoundedInput;
    auto text = platform::engine::FileSystem::ReadAllText(file, BoundedInput::MaxDataFileBytes);
    if (!text) {
        throw platform::core::InvalidOperationError(file.string() +
                                                    " cannot be read: " + text.Error().message);
    }
    return FromText(text.Value(), file.string());
}

Dressing Dressing::FromText(const std::string& text, const std::string& source) {
    using platform::core::BoundedInput;
    // Checked before the parser builds anything from the text. It throws outside the try block, so
    // it adds the source name itself and the name is not added twice.
    if (BoundedInput::JsonNestsDeeperThan(text)) {
        throw platform::core::InvalidOperationError(source + ": " + BoundedInput::TooDeepText());
    }
    try {
        const Json document = Json::parse(text);
        Dressing dressing;
        for (const Json& entry : document.at("static")) {
            dressing.staticPieces.push_back(ReadPiece(entry, entry.at("at")));
        }
        for (const Json& entry : document.at("locked")) {
            dressing.locked.push_back({entry.at("area").get<std::string>(),
                                       entry.at("sprite").get<std::string>(), Point(entry.at("at"))});
        }
        for (const Json& entry : document.at("components")) {
            dressing.components.push_back(ReadComponent(entry));
        }
        for (const auto& [type, entries] : document.at("tables").items()) {
            for (const Json& entry : entries) {
                // The key is created by the first entry, so a table type with an empty list leaves
                // no key in the map.
                dressing.tables[type].push_back(ReadComponent(entry));
            }
        }
        for (const Json& entry : document.at("nightLights")) {
            Dressing::Light light;
            light.sprite = entry.at("sprite").get<std::string>();
            light.at = Point(entry.at("at"));
            if (entry.contains("scale")) {
                // Point serves for the scale too, so it is written as [x, y]; a single number is
                // refused.
                const auto scale = Point(entry.at("scale"));
                light.scale = {scale.x, scale.y};
            }
            light.additive = entry.value("additive", true);
            dressing.nightLights.push_back(light);
        }
        return dressing;
    } catch (const platform::core::InvalidOperationError& error) {
        throw platform::core::InvalidOperationError(source + ": " + error.what());
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors, missing keys and values of the wrong type from the JSON library end up
        // here.
        throw platform::core::InvalidOperationError(source + " is not a dressing (" +
                                                    platform::core::TextExcerpt::Of(error.what(), 200) + ")");
    }
}

}  // namespace corvalla::world::views
