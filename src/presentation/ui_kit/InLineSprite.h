/*
 * Offers icon tags in two ways: constants for the icons known at compile time, and a function that
 * builds the same form of tag for a name known only at run time. The constants are views of string
 * literals, so they need no allocation and stay valid for the whole run.
 */
#pragma once

#include <string>
#include <string_view>

namespace corvalla::presentation::ui_kit {

// The rich-text tags of the icons drawn inside texts, each one sprite of the inline sprite sheet.
struct InLineSprite {
    // Only GetInLineSprite reads this name. The constants below spell the sheet out again, so
    // renaming the sheet means changing every literal as well.
    static constexpr std::string_view InLineSpriteSheetName = "InLineSpriteSheet";

    // The tag of any sprite of the sheet.
    static std::string GetInLineSprite(std::string_view spriteName) {
        std::string tag = "<sprite=\"";
        // The name goes in unchanged and is not checked against the sheet; a double quote in it
        // would end the attribute early. Passing "Gem" gives exactly the text of the Gem constant.
        tag.append(InLineSpriteSheetName).append("\" name=\"").append(spriteName).append("\">");
        return tag;
    }

    static constexpr std::string_view Cash = R"(<sprite="InLineSpriteSheet" name="Cash">)";
    static constexpr std::string_view Check = R"(<sprite="InLineSpriteSheet" name="Check">)";
    static constexpr std::string_view Upgrade = R"(<sprite="InLineSpriteSheet" name="Upgrade">)";
    static constexpr std::string_view Attention = R"(<sprite="InLineSpriteSheet" name="Attention">)";
    static constexpr std::string_view AttentionRound =
        R"(<sprite="InLineSpriteSheet" name="AttentionRound">)";
    static constexpr std::string_view BoothCosts = R"(<sprite="InLineSpriteSheet" name="BoothCosts">)";
    static constexpr std::string_view Gem = R"(<sprite="InLineSpriteSheet" name="Gem">)";
    static constexpr std::string_view Clock = R"(<sprite="InLineSpriteSheet" name="Clock">)";
    // The constant's name and the sprite's name differ here: the sprite is "Booth", so
    // GetInLineSprite("Table") would not give this tag.
    static constexpr std::string_view Table = R"(<sprite="InLineSpriteSheet" name="Booth">)";
    static constexpr std::string_view LobbyCosts = R"(<sprite="InLineSpriteSheet" name="LobbyCosts">)";
    static constexpr std::string_view KitchenCosts = R"(<sprite="InLineSpriteSheet" name="KitchenCosts">)";
    static constexpr std::string_view BarCosts = R"(<sprite="InLineSpriteSheet" name="BarCosts">)";
    static constexpr std::string_view WaiterCosts = R"(<sprite="InLineSpriteSheet" name="WaiterCosts">)";
    static constexpr std::string_view AdBoost = R"(<sprite="InLineSpriteSheet" name="AdBoost">)";
    static constexpr std::string_view Car = R"(<sprite="InLineSpriteSheet" name="Parking">)";
    static constexpr std::string_view ParkingCosts = R"(<sprite="InLineSpriteSheet" name="ParkingCosts">)";
    static constexpr std::string_view CleaningCosts = R"(<sprite="InLineSpriteSheet" name="CleaningCosts">)";
    // Power, Sun and Moon also differ from their sprites' names, as Car does above; the name
    // inside the literal is the one the sheet must contain.
    static constexpr std::string_view Power = R"(<sprite="InLineSpriteSheet" name="PowerConsumption">)";
    static constexpr std::string_view Sun = R"(<sprite="InLineSpriteSheet" name="OpensAtSun">)";
    static constexpr std::string_view Moon = R"(<sprite="InLineSpriteSheet" name="ClosesAtMoon">)";
    static constexpr std::string_view Customer = R"(<sprite="InLineSpriteSheet" name="Customer">)";
};

}  // namespace corvalla::presentation::ui_kit
