/*
 * Turns a JSON list of icons into a map from bubble icon variant to sprite name, and looks names
 * up in it. FromJson checks each entry before storing it and then checks that the list was
 * complete, so a config it returns has a sprite for both variants. GetIcon relies on that and
 * throws for a variant with no entry.
 */
#include "presentation/instant_cash/InstantCashConfig.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::instant_cash {

using economy::instant_cash::InstantCashBubbleIconVariant;

InstantCashConfig InstantCashConfig::FromJson(const nlohmann::json& document) {
    const auto& icons = document.at("Icons");
    if (!icons.is_array()) {
        throw platform::core::InvalidOperationError("\"Icons\" must be a list");
    }
    InstantCashConfig config;
    for (const auto& item : icons) {
        if (!item.is_object() || !item.contains("BubbleIconVariant") || !item.contains("Sprite") ||
            !item.at("BubbleIconVariant").is_number_integer() || !item.at("Sprite").is_string()) {
            throw platform::core::InvalidOperationError(
                "each icon needs a whole-number \"BubbleIconVariant\" and a \"Sprite\" name");
        }
        // The range is checked on the plain number, before the cast, so an unknown value never
        // becomes a map key and the message can quote it.
        int value = item.at("BubbleIconVariant").get<int>();
        if (value != static_cast<int>(InstantCashBubbleIconVariant::Variant1) &&
            value != static_cast<int>(InstantCashBubbleIconVariant::Variant2)) {
            throw platform::core::InvalidOperationError("\"BubbleIconVariant\" " + std::to_string(value) +
                                                        " is no icon variant");
        }
        // emplace leaves an existing entry alone and reports false, so a repeated variant is an
        // error and not a silent overwrite.
        if (!config.icons_.emplace(static_cast<InstantCashBubbleIconVariant>(value), item.at("Sprite").get<std::string>())
                 .second) {
            throw platform::core::InvalidOperationError("icon variant " + std::to_string(value) + " is listed twice");
        }
    }
    // Unknown and repeated variants have thrown by now, so a size of 2 means both are present; a
    // list with just one entry ends with size 1 and fails here. A new enum member needs this count
    // and the check above changed together.
    if (config.icons_.size() != 2) {
        throw platform::core::InvalidOperationError("every icon variant needs an icon");
    }
    return config;
}

// The reference points into the map, so it must not outlive this config.
const std::string& InstantCashConfig::GetIcon(InstantCashBubbleIconVariant variant) const {
    auto found = icons_.find(variant);
    if (found == icons_.end()) {
        throw platform::core::ArgumentOutOfRangeError("variant");
    }
    return found->second;
}

}  // namespace corvalla::presentation::instant_cash
