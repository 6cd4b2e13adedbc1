/*
 * Turns a JSON description and the image it names into a SpriteAtlas. Load reads the file within
 * size and nesting limits and hands the text to Parse, which finds the image, reads the atlas-wide
 * defaults and has an EntryReader check the sprites one by one. Text that cannot be used ends in
 * an empty atlas, while a faulty sprite entry is skipped or given defaults with a warning, so the
 * others still load.
 */
#include "platform/render/SpriteAtlasLoader.h"

#include "platform/core/BoundedInput.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/render/RenderLog.h"

namespace corvalla::platform::render {

namespace {

using Json = nlohmann::json;

// Whole numbers count too, so 100 and 100.0 both pass. A number too large for a float, such as
// 1e39, turns infinite and is refused.
std::optional<float> FiniteNumber(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    float number = value.get<float>();
    return std::isfinite(number) ? std::optional<float>(number) : std::nullopt;
}

// Both numbers must be good or neither is used. Values outside 0..1 are accepted, which puts the
// pivot outside the region.
std::optional<core::Vector2> ReadPivot(const Json& value) {
    if (!value.is_array() || value.size() != 2) {
        return std::nullopt;
    }
    auto x = FiniteNumber(value[0]);
    auto y = FiniteNumber(value[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return core::Vector2{*x, *y};
}

// Exactly four whole numbers: 12.0 is refused, as JSON numbers with a fraction are not integers to
// the parser.
std::optional<std::array<int, 4>> ReadFourIntegers(const Json& value) {
    if (!value.is_array() || value.size() != 4) {
        return std::nullopt;
    }
    std::array<int, 4> numbers{};
    for (size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number_integer()) {
            return std::nullopt;
        }
        numbers[i] = value[i].get<int>();
    }
    return numbers;
}

// What a sprite gets when its entry leaves these out or gives bad values.
struct AtlasDefaults {
    float pixelsPerUnit = 100.0f;
    core::Vector2 pivot{0.5f, 0.5f};
};

// Checks sprite entries against one atlas's defaults and image. The texture is not owned and must
// outlive the reader; null means that there is no real image.
class EntryReader {
public:
    EntryReader(std::string atlasName, AtlasDefaults defaults, const Texture* realTexture)
        : atlasName_(std::move(atlasName)), defaults_(defaults), texture_(realTexture) {}

    std::optional<SpriteDefinition> Read(const Json& entry, size_t index) const {
        // Each contains comes before its [], since looking up a missing key in a const Json is
        // undefined.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Warn("sprite entry " + std::to_string(index) + " has no name, skipped");
            return std::nullopt;
        }
        SpriteDefinition definition;
        definition.name = entry["name"].get<std::string>();
        auto rect = entry.contains("rect") ? ReadFourIntegers(entry["rect"]) : std::nullopt;
        // A usable rect is required, unlike the fields below: [10, 20, 0, 16] has no width, so the
        // sprite is skipped.
        if (!rect || (*rect)[2] <= 0 || (*rect)[3] <= 0) {
            Warn("sprite \"" + definition.name + "\" needs \"rect\": [x, y, width, height], skipped");
            return std::nullopt;
        }
        definition.rect = {(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
        if (!FitsTexture(definition.rect)) {
            Warn("sprite \"" + definition.name + "\" lies outside the image, skipped");
            return std::nullopt;
        }
        definition.pivot = defaults_.pivot;
        if (entry.contains("pivot")) {
            if (auto pivot = ReadPivot(entry["pivot"])) {
                definition.pivot = *pivot;
            } else {
                Warn("sprite \"" + definition.name + "\" has a bad pivot, using the default");
            }
        }
        definition.pixelsPerUnit = defaults_.pixelsPerUnit;
        if (entry.contains("pixelsPerUnit")) {
            auto ppu = FiniteNumber(entry["pixelsPerUnit"]);
            // Zero must not pass, as Sprite::Size divides by this value.
            if (ppu && *ppu > 0.0f) {
                definition.pixelsPerUnit = *ppu;
            } else {
                Warn("sprite \"" + definition.name + "\" has a bad pixelsPerUnit, using the default");
            }
        }
        if (entry.contains("border")) {
            auto border = ReadFourIntegers(entry["border"]);
            // The order is left, bottom, right, top: [4, 2, 4, 6] makes the bottom 2 and the top
            // 6. One negative number discards the whole border, leaving zeros.
            if (border && (*border)[0] >= 0 && (*border)[1] >= 0 && (*border)[2] >= 0 && (*border)[3] >= 0) {
                definition.border = {(*border)[0], (*border)[1], (*border)[2], (*border)[3]};
            } else {
                Warn("sprite \"" + definition.name + "\" has a bad border, ignored");
            }
        }
        return definition;
    }

private:
    bool FitsTexture(const PixelRect& rect) const {
        if (texture_ == nullptr) {
            return true;  // placeholder image: nothing to check against
        }
        // The far edge may touch the image's edge: in an image 64 wide, x 48 with width 16 fits, x
        // 49 does not.
        return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= texture_->Width() &&
               rect.y + rect.height <= texture_->Height();
    }
    void Warn(const std::string& message) const {
        RenderLog::Warning("SpriteAtlas " + atlasName_ + ": " + message);
    }

    std::string atlasName_;
    AtlasDefaults defaults_;
    const Texture* texture_;
};

// A missing key keeps the built-in default silently; only a value that is there but unusable is
// warned about.
AtlasDefaults ReadDefaults(const Json& root, const std::string& atlasName) {
    AtlasDefaults defaults;
    if (root.contains("pixelsPerUnit")) {
        auto ppu = FiniteNumber(root["pixelsPerUnit"]);
        if (ppu && *ppu > 0.0f) {
            defaults.pixelsPerUnit = *ppu;
        } else {
            RenderLog::Warning("SpriteAtlas " + atlasName + ": bad pixelsPerUnit, using 100");
        }
    }
    if (root.contains("pivot")) {
        if (auto pivot = ReadPivot(root["pivot"])) {
            defaults.pivot = *pivot;
        } else {
            RenderLog::Warning("SpriteAtlas " + atlasName + ": bad pivot, using the centre");
        }
    }
    return defaults;
}

// The missing texture stands in because SpriteAtlas throws on a null one. Callers get an atlas in
// which Find returns null for every name.
std::shared_ptr<SpriteAtlas> EmptyAtlas(TextureCache& textures, const std::string& name) {
    return std::make_shared<SpriteAtlas>(name, textures.MissingTexture(), std::vector<SpriteDefinition>{});
}

std::string StemUpToFirstDot(const std::string& path) {
    std::string file = std::filesystem::path(path).filename().string();
    // "ui.atlas.json" gives "ui". Without a dot, find returns npos and the whole name is kept.
    return file.substr(0, file.find('.'));
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlasLoader::Load(TextureCache& textures, const std::string& path) {
    using core::BoundedInput;
    std::string name = StemUpToFirstDot(path);
    std::string text;
    if (const auto failure = BoundedInput::ReadRegularFile(path, BoundedInput::MaxDataFileBytes, text);
        failure.code) {
        RenderLog::Error("SpriteAtlas: cannot read " + path + " (" +
                         BoundedInput::Describe(failure, BoundedInput::MaxDataFileBytes) + "), using an empty atlas");
        return EmptyAtlas(textures, name);
    }
    // Parse checks the depth as well; doing it here first lets the log give the path and the real
    // reason.
    if (BoundedInput::JsonNestsDeeperThan(text)) {
        RenderLog::Error("SpriteAtlas " + path + ": " + BoundedInput::TooDeepText() + ", using an empty atlas");
        return EmptyAtlas(textures, name);
    }
    std::string directory = std::filesystem::path(path).parent_path().string();
    return Parse(textures, text, directory, name);
}

std::shared_ptr<SpriteAtlas> SpriteAtlasLoader::Parse(TextureCache& textures, std::string_view json,
                                                      const std::string& directory,
                                                      const std::string& fallbackName) {
    // Text nested too deeply is never parsed. It becomes the same discarded value that a failed
    // parse yields with exceptions turned off, so one test below covers both.
    Json root = core::BoundedInput::JsonNestsDeeperThan(json)
                    ? Json(Json::value_t::discarded)
                    : Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        RenderLog::Error("SpriteAtlas " + fallbackName + ": not a JSON object, using an empty atlas");
        return EmptyAtlas(textures, fallbackName);
    }
    std::string name = fallbackName;
    if (root.contains("name") && root["name"].is_string() && !root["name"].get<std::string>().empty()) {
        name = root["name"].get<std::string>();
    }
    if (!root.contains("image") || !root["image"].is_string()) {
        RenderLog::Error("SpriteAtlas " + name + ": no \"image\", using an empty atlas");
        return EmptyAtlas(textures, name);
    }
    std::filesystem::path imagePath = root["image"].get<std::string>();
    // "art/hero.png" with directory "data" becomes "data/art/hero.png"; absolute paths are used as
    // written, and so are relative ones when no directory is given.
    if (imagePath.is_relative() && !directory.empty()) {
        imagePath = std::filesystem::path(directory) / imagePath;
    }
    std::shared_ptr<Texture> texture = textures.TryLoad(imagePath.string());
    // Decides two things: whether the reader checks rects against the image, and whether the atlas
    // computes texture coordinates from them or maps each sprite to the whole placeholder.
    bool realTexture = texture != nullptr;
    if (!realTexture) {
        texture = textures.MissingTexture();
    }
    EntryReader reader(name, ReadDefaults(root, name), realTexture ? texture.get() : nullptr);
    std::vector<SpriteDefinition> definitions;
    if (root.contains("sprites") && root["sprites"].is_array()) {
        const Json& sprites = root["sprites"];
        for (size_t i = 0; i < sprites.size(); ++i) {
            // Skipped entries leave no gap; the index passed on is the place in the JSON list,
            // counted from 0, for use in warnings.
            if (auto definition = reader.Read(sprites[i], i)) {
                definitions.push_back(std::move(*definition));
            }
        }
    } else {
        RenderLog::Warning("SpriteAtlas " + name + ": no \"sprites\" list");
    }
    return std::make_shared<SpriteAtlas>(name, texture, definitions, realTexture);
}

}  // namespace corvalla::platform::render
