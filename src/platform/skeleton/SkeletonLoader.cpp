/*
 * Turns skeleton JSON into immutable SkeletonData, or into an error message that names the
 * offending place. LoadFile reads the text and passes it to Parse, which builds the JSON tree and
 * passes it to Read, which runs a fresh Reader over it. The small helpers check one value each and
 * carry a path string along; on bad input they throw LoadError, which Read catches at the top. The
 * Reader works in dependency order, because slots name bones, skins name slots, and animations
 * name all three kinds of thing already read.
 */
#include "platform/skeleton/SkeletonLoader.h"

#include "platform/core/BoundedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "platform/core/HexDigit.h"

namespace corvalla::platform::skeleton {
namespace {

using Json = nlohmann::ordered_json;

// Thrown inside the reader only; Read turns it into the result's message.
struct LoadError {
    // The complete message, place first, as Fail assembles it.
    std::string text;
};

// Being noreturn lets a function such as ReadCurve end in a call to Fail without a return
// statement after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LoadError{where + ": " + what};
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

std::string FormatNumber(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Extends a place by a key: "bones[2]" and "parent" give "bones[2].parent". An empty place gives
// the key alone.
std::string Member(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Extends a place by a zero-based array index, so the third bone is "bones[2]".
std::string Element(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// Hands its argument back, so a caller can check a value and go on using it in one expression.
const Json& ExpectObject(const Json& json, const std::string& where) {
    if (!json.is_object()) {
        Fail(where, "expected an object");
    }
    return json;
}

const Json& ExpectArray(const Json& json, const std::string& where) {
    if (!json.is_array()) {
        Fail(where, "expected an array");
    }
    return json;
}

// Rejects a misspelt key, which would otherwise go unnoticed while the real setting took its
// default. The caller has to make sure beforehand that the value is an object.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed,
               const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            Fail(where, "unknown key " + Quoted(key));
        }
    }
}

// Null means that the key is absent. A key present with a JSON null gives a pointer to that null
// value, and callers differ in how they treat it: Name accepts it as absent, Number rejects it.
const Json* Find(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

float Number(const Json& object, std::string_view key, float fallback, const std::string& where) {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number()) {
        Fail(Member(where, key), "expected a number");
    }
    const double number = value->get<double>();
    // The range is tested as a double, before narrowing, because converting a value outside
    // float's range is undefined. 1e39 is a valid double but exceeds the float maximum of about
    // 3.4e38, so it fails here. A tree given straight to Read could also hold NaN or infinity,
    // which JSON text cannot express.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(Member(where, key), "number out of range");
    }
    return static_cast<float>(number);
}

float RequiredNumber(const Json& object, std::string_view key, const std::string& where) {
    if (Find(object, key) == nullptr) {
        Fail(where, "missing " + Quoted(key));
    }
    // The fallback of 0 is not reached, since the key is known to exist.
    return Number(object, key, 0.0f, where);
}

float PositiveNumber(const Json& object, std::string_view key, const std::string& where) {
    const float value = RequiredNumber(object, key, where);
    // Tested after narrowing to float, so a tiny value such as 1e-50, which rounds to 0, is
    // rejected as well.
    if (value <= 0.0f) {
        Fail(Member(where, key), "must be greater than 0");
    }
    return value;
}

// A non-empty string; absent or null gives an empty string unless required.
std::string Name(const Json& object, std::string_view key, bool required, const std::string& where) {
    const Json* value = Find(object, key);
    if (value == nullptr || value->is_null()) {
        if (required) {
            Fail(where, "missing " + Quoted(key));
        }
        return {};
    }
    // An explicit "" is an error, so an empty result tells the caller that the key was absent or
    // null. Color, ReadCurve and the parent lookup in ReadBones depend on that.
    if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
        Fail(Member(where, key), "expected a non-empty string");
    }
    return value->get<std::string>();
}

core::Color ParseColor(const std::string& text, const std::string& where) {
    std::string_view hex(text);
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    if (hex.size() != 6 && hex.size() != 8) {
        Fail(where, "expected a colour \"RRGGBB\" or \"RRGGBBAA\", got " + Quoted(text));
    }
    // Six digits fill the first three channels and leave alpha at 1. For example "ff8000" gives 1,
    // 128 / 255 (about 0.502), 0 and alpha 1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Takes two digits per channel. The length check above guarantees an even count, so hex[i + 1]
    // stays in range, and i / 2 reaches 3 at most.
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = core::HexDigit(hex[i]);
        const int low = core::HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            Fail(where, "expected a colour \"RRGGBB\" or \"RRGGBBAA\", got " + Quoted(text));
        }
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// White is the neutral default, because slot and attachment colours are multiplied together when a
// quad is made.
core::Color Color(const Json& object, std::string_view key, const std::string& where) {
    const std::string text = Name(object, key, false, where);
    return text.empty() ? core::Color::White() : ParseColor(text, Member(where, key));
}

Curve ReadCurve(const Json& object, const std::string& where) {
    const std::string curve = Name(object, "curve", false, where);
    if (curve.empty() || curve == "linear") {
        return Curve::Linear;
    }
    if (curve == "stepped") {
        return Curve::Stepped;
    }
    Fail(Member(where, "curve"), "expected \"linear\" or \"stepped\", got " + Quoted(curve));
}

// Reads the "x" and "y" of a translate or scale key; a missing one takes the fallback.
auto VectorValue(float fallback) {
    // The fallback is captured by value, since the returned lambda outlives this call's parameter.
    return [fallback](const Json& key, const std::string& at) {
        return core::Vector2{Number(key, "x", fallback, at), Number(key, "y", fallback, at)};
    };
}

// Builds SkeletonData from the parsed document, section by section.
class Reader {
public:
    // Call it once per Reader: the data is moved out at the end. The order of the sections
    // matters, because each one looks up names that the earlier ones have added to data_.
    std::shared_ptr<const SkeletonData> Read(const Json& root) {
        ExpectObject(root, "(file)");
        CheckKeys(root, {"version", "bones", "slots", "skins", "animations"}, "(file)");
        // A missing version is accepted, but a version of null is not equal to 1 and fails.
        if (const Json* version = Find(root, "version"); version != nullptr && *version != 1) {
            Fail("version", "unsupported version " + version->dump());
        }
        ReadBones(Section(root, "bones", true));
        ReadSlots(Section(root, "slots", false));
        ReadSkins(Section(root, "skins", false));
        // Slots are read before skins, so their attachment names can be checked only now, when the
        // skins are known.
        CheckSetupAttachments();
        ReadAnimations(Section(root, "animations", false));
        return std::make_shared<const SkeletonData>(std::move(data_));
    }

private:
    static const Json& Section(const Json& root, std::string_view key, bool required) {
        // A default-constructed value is JSON null, which the optional section readers treat as
        // nothing to read. It is static because a reference to it is returned.
        static const Json empty;
        const Json* section = Find(root, key);
        if (section == nullptr && required) {
            Fail("(file)", "missing " + Quoted(key));
        }
        return section != nullptr ? *section : empty;
    }

    void ReadBones(const Json& bones) {
        ExpectArray(bones, "bones");
        if (bones.empty()) {
            Fail("bones", "a skeleton needs at least one bone");
        }
        for (size_t i = 0; i < bones.size(); ++i) {
            const std::string where = Element("bones", i);
            const Json& json = ExpectObject(bones[i], where);
            CheckKeys(json, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}, where);
            BoneData bone;
            bone.name = Name(json, "name", true, where);
            // Names are looked up before the bone is added, so a hit here can only be an earlier
            // bone.
            if (data_.FindBone(bone.name) >= 0) {
                Fail(Member(where, "name"), "bone " + Quoted(bone.name) + " is defined twice");
            }
            const std::string parent = Name(json, "parent", false, where);
            if (!parent.empty()) {
                // data_ holds just the bones before this one, so a parent that is found has a
                // smaller index. A bone naming itself or a later bone fails, which rules out
                // cycles and lets SkeletonInstance compute world transforms in a single forward
                // pass.
                bone.parent = data_.FindBone(parent);
                if (bone.parent < 0) {
                    Fail(Member(where, "parent"),
                         "unknown bone " + Quoted(parent) + " (parents come before children)");
                }
            }
            // Position and rotation default to 0 and scale to 1, so a bone given by name alone
            // adds no change to its parent's transform.
            bone.setup = {Number(json, "x", 0, where), Number(json, "y", 0, where),
                          Number(json, "rotation", 0, where), Number(json, "scaleX", 1, where),
                          Number(json, "scaleY", 1, where)};
            bone.length = Number(json, "length", 0, where);
            data_.AddBone(std::move(bone));
        }
    }

    void ReadSlots(const Json& slots) {
        if (slots.is_null()) {
            return;
        }
        ExpectArray(slots, "slots");
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::string where = Element("slots", i);
            const Json& json = ExpectObject(slots[i], where);
            CheckKeys(json, {"name", "bone", "attachment", "color"}, where);
            SlotData slot;
            slot.name = Name(json, "name", true, where);
            if (data_.FindSlot(slot.name) >= 0) {
                Fail(Member(where, "name"), "slot " + Quoted(slot.name) + " is defined twice");
            }
            // Stored as an index, already verified, which SlotQuad later uses to pick the world
            // transform without a check of its own.
            slot.bone = BoneIndex(Name(json, "bone", true, where), Member(where, "bone"));
            slot.attachment = Name(json, "attachment", false, where);
            slot.color = Color(json, "color", where);
            data_.AddSlot(std::move(slot));
            // Remembers the place for CheckSetupAttachments, which runs after this loop's path
            // strings are gone. One entry is pushed per slot, even without an attachment, to keep
            // the list parallel to the slots.
            setupAttachmentPlaces_.push_back(Member(where, "attachment"));
        }
    }

    void ReadSkins(const Json& skins) {
        if (skins.is_null()) {
            return;
        }
        ExpectObject(skins, "skins");
        for (const auto& [name, json] : skins.items()) {
            const std::string where = Member("skins", name);
            // An empty name is reserved: SkeletonInstance::SkinName returns it to say that no skin
            // is set.
            if (name.empty()) {
                Fail("skins", "a skin needs a name");
            }
            ExpectObject(json, where);
            Skin skin(name);
            for (const auto& [slotName, entries] : json.items()) {
                const std::string slotWhere = Member(where, slotName);
                const int slot = SlotIndex(slotName, slotWhere);
                // Null hides the slot under this skin. An empty object does not: it defines
                // nothing, so the slot can still show the default skin's attachment.
                if (entries.is_null()) {
                    skin.HideSlot(slot);
                    continue;
                }
                ExpectObject(entries, slotWhere);
                for (const auto& [attachmentName, attachment] : entries.items()) {
                    skin.SetAttachment(slot, attachmentName,
                                       ReadAttachment(attachment, Member(slotWhere, attachmentName)));
                }
            }
            data_.AddSkin(std::move(skin));
            skins_.push_back(data_.FindSkin(name));
        }
    }

    static RegionAttachment ReadAttachment(const Json& json, const std::string& where) {
        ExpectObject(json, where);
        CheckKeys(json, {"region", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"},
                  where);
        RegionAttachment attachment;
        attachment.region = Name(json, "region", true, where);
        attachment.x = Number(json, "x", 0, where);
        attachment.y = Number(json, "y", 0, where);
        attachment.rotation = Number(json, "rotation", 0, where);
        attachment.scaleX = Number(json, "scaleX", 1, where);
        attachment.scaleY = Number(json, "scaleY", 1, where);
        // The size must be positive, while the scales above may have either sign, so an attachment
        // is mirrored through its scale.
        attachment.width = PositiveNumber(json, "width", where);
        attachment.height = PositiveNumber(json, "height", where);
        attachment.color = Color(json, "color", where);
        return attachment;
    }

    // Relies on setupAttachmentPlaces_ having one entry per slot, in slot order, so that a failure
    // names the place where the slot was read.
    void CheckSetupAttachments() const {
        const auto& slots = data_.Slots();
        for (size_t i = 0; i < slots.size(); ++i) {
            CheckAttachmentExists(static_cast<int>(i), slots[i].attachment, setupAttachmentPlaces_[i]);
        }
    }

    // An attachment name must be defined for its slot by at least one skin.
    void CheckAttachmentExists(int slot, const std::string& name, const std::string& where) const {
        // An empty name means that the slot shows nothing, which needs no definition.
        if (name.empty()) {
            return;
        }
        // One skin with the attachment is enough. Another skin may still lack it, and then the
        // slot shows the default skin's attachment, or nothing if that has none either.
        const bool defined = std::any_of(skins_.begin(), skins_.end(), [&](const Skin* skin) {
            return skin->FindAttachment(slot, name) != nullptr;
        });
        if (!defined) {
            Fail(where, "no skin defines attachment " + Quoted(name) + " for slot " +
                            Quoted(data_.Slots()[static_cast<size_t>(slot)].name));
        }
    }

    void ReadAnimations(const Json& animations) {
        if (animations.is_null()) {
            return;
        }
        ExpectObject(animations, "animations");
        for (const auto& [name, json] : animations.items()) {
            // SkeletonInstance::AnimationName uses the empty name to say that nothing plays.
            if (name.empty()) {
                Fail("animations", "an animation needs a name");
            }
            data_.AddAnimation(ReadAnimation(name, json, Member("animations", name)));
        }
    }

    Animation ReadAnimation(const std::string& name, const Json& json, const std::string& where) {
        ExpectObject(json, where);
        CheckKeys(json, {"duration", "bones", "slots"}, where);
        Animation animation;
        animation.name = name;
        // Keys raises this while the timelines below are read, so it has to restart for each
        // animation; otherwise a long animation would stretch the default duration of the next
        // one.
        lastKeyTime_ = 0.0f;
        // Unlike the top-level sections, a null here is not skipped: it reaches ExpectObject and
        // fails.
        if (const Json* bones = Find(json, "bones")) {
            const std::string bonesWhere = Member(where, "bones");
            for (const auto& [boneName, timelines] : ExpectObject(*bones, bonesWhere).items()) {
                animation.bones.push_back(
                    ReadBoneTimeline(boneName, timelines, Member(bonesWhere, boneName)));
            }
        }
        if (const Json* slots = Find(json, "slots")) {
            const std::string slotsWhere = Member(where, "slots");
            for (const auto& [slotName, timelines] : ExpectObject(*slots, slotsWhere).items()) {
                animation.slots.push_back(
                    ReadSlotTimeline(slotName, timelines, Member(slotsWhere, slotName)));
            }
        }
        // Needs the timelines to have been read. An animation without keys gets a duration of 0.
        animation.duration = lastKeyTime_;
        if (Find(json, "duration") != nullptr) {
            animation.duration = Number(json, "duration", 0, where);
            // A longer duration is fine and leaves time after the last key: with the last key at
            // 1.5, a duration of 2 passes and 1 fails. As lastKeyTime_ is at least 0, a negative
            // duration fails here too.
            if (animation.duration < lastKeyTime_) {
                Fail(Member(where, "duration"), FormatNumber(animation.duration) +
                                                    " is shorter than its last key (" +
                                                    FormatNumber(lastKeyTime_) + ")");
            }
        }
        return animation;
    }

    // A kind of timeline that is left out gives an empty key list, so a bone can be rotated
    // without being moved or scaled.
    BoneTimeline ReadBoneTimeline(const std::string& boneName, const Json& json, const std::string& where) {
        ExpectObject(json, where);
        CheckKeys(json, {"rotate", "translate", "scale"}, where);
        BoneTimeline timeline;
        timeline.bone = BoneIndex(boneName, where);
        timeline.rotate =
            Keys<float>(json, "rotate", where, {"angle"},
                        [](const Json& key, const std::string& at) { return Number(key, "angle", 0, at); });
        // A missing axis takes the value that changes nothing: 0 for translate, which adds, and 1
        // for scale, which multiplies.
        timeline.translate = Keys<core::Vector2>(json, "translate", where, {"x", "y"}, VectorValue(0.0f));
        timeline.scale = Keys<core::Vector2>(json, "scale", where, {"x", "y"}, VectorValue(1.0f));
        return timeline;
    }

    SlotTimeline ReadSlotTimeline(const std::string& slotName, const Json& json, const std::string& where) {
        ExpectObject(json, where);
        CheckKeys(json, {"attachment", "color"}, where);
        SlotTimeline timeline;
        // Set before the attachment keys are read, because their lambda uses timeline.slot to
        // check each name.
        timeline.slot = SlotIndex(slotName, where);
        timeline.attachment = Keys<std::string>(
            json, "attachment", where, {"name"}, [&](const Json& key, const std::string& at) {
                // A missing or null name gives an empty string, which passes the check and makes
                // the slot show nothing from this key on.
                std::string name = Name(key, "name", false, at);
                CheckAttachmentExists(timeline.slot, name, Member(at, "name"));
                return name;
            });
        timeline.color =
            Keys<core::Color>(json, "color", where, {"color"}, [](const Json& key, const std::string& at) {
                // Color alone would turn a missing key into white, so its presence is checked
                // first; a colour key that names no colour is an error.
                if (Find(key, "color") == nullptr) {
                    Fail(at, "missing \"color\"");
                }
                return Color(key, "color", at);
            });
        return timeline;
    }

    // Reads one key list: objects with "time" (strictly increasing), an optional "curve" (not for
    // attachment keys, which always step) and the value keys the caller names.
    template <typename Value, typename ReadValue>
    std::vector<Keyframe<Value>> Keys(const Json& timelines, std::string_view kind, const std::string& where,
                                      std::initializer_list<std::string_view> valueKeys,
                                      ReadValue readValue) {
        std::vector<Keyframe<Value>> keys;
        const Json* list = Find(timelines, kind);
        if (list == nullptr) {
            return keys;
        }
        const std::string listWhere = Member(where, kind);
        ExpectArray(*list, listWhere);
        // Leaving the list out is how to say there are no keys; an empty list is rejected.
        if (list->empty()) {
            Fail(listWhere, "needs at least one key");
        }
        // The value type decides this: attachment keys are the ones that carry strings, and there
        // is no value between two names.
        const bool stepsOnly = std::is_same_v<Value, std::string>;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = Element(listWhere, i);
            const Json& json = ExpectObject((*list)[i], at);
            for (const auto& [key, value] : json.items()) {
                // Accepts the keys shared by the key lists plus the caller's own. An attachment
                // key with a curve therefore fails as unknown, even if the curve is "stepped".
                const bool known = key == "time" || (key == "curve" && !stepsOnly) ||
                                   std::find(valueKeys.begin(), valueKeys.end(), key) != valueKeys.end();
                if (!known) {
                    Fail(at, "unknown key " + Quoted(key));
                }
            }
            Keyframe<Value> key;
            key.time = RequiredNumber(json, "time", at);
            if (key.time < 0.0f) {
                Fail(Member(at, "time"), "must not be negative");
            }
            // Equal times fail as well, so two neighbouring keys have a gap greater than 0 between
            // them. The comparison is between floats, so times that differ only beyond float
            // precision count as equal.
            if (!keys.empty() && key.time <= keys.back().time) {
                Fail(Member(at, "time"), FormatNumber(key.time) + " is not after the previous key (" +
                                             FormatNumber(keys.back().time) + ")");
            }
            key.value = readValue(json, at);
            key.curve = stepsOnly ? Curve::Stepped : ReadCurve(json, at);
            // Takes the maximum because each list starts its times afresh: with rotate keys up to
            // 2 and scale keys up to 1, the result stays 2.
            lastKeyTime_ = std::max(lastKeyTime_, key.time);
            keys.push_back(std::move(key));
        }
        return keys;
    }

    // Turns a name into an index for the animation and slot data, so that playback needs no lookup
    // by name. The place is passed in because the name may be a value, as in a slot, or a key, as
    // in a timeline.
    int BoneIndex(const std::string& name, const std::string& where) const {
        const int index = data_.FindBone(name);
        if (index < 0) {
            Fail(where, "unknown bone " + Quoted(name));
        }
        return index;
    }

    // The counterpart for slots, used for the keys of skins and of an animation's slot timelines.
    int SlotIndex(const std::string& name, const std::string& where) const {
        const int index = data_.FindSlot(name);
        if (index < 0) {
            Fail(where, "unknown slot " + Quoted(name));
        }
        return index;
    }

    SkeletonData data_;
    std::vector<const Skin*> skins_;                  // those read so far, for the attachment-name checks
    std::vector<std::string> setupAttachmentPlaces_;  // per slot, where its setup attachment was read
    float lastKeyTime_ = 0.0f;                        // of the animation being read
};

}  // namespace

SkeletonLoadResult SkeletonLoader::Read(const nlohmann::ordered_json& root) {
    try {
        // Each call gets its own Reader, so a failed read leaves nothing behind for the next.
        return {Reader().Read(root), {}};
    } catch (const LoadError& error) {
        return {nullptr, error.text};
    } catch (const std::exception& error) {
        // Backstop: SkeletonData's own consistency checks, should the reader have missed a case.
        return {nullptr, std::string("invalid skeleton: ") + error.what()};
    }
}

SkeletonLoadResult SkeletonLoader::Parse(std::string_view text) {
    // Works on the raw text, so input nested too deeply is turned away before a tree is built from
    // it.
    if (core::BoundedInput::JsonNestsDeeperThan(text)) {
        return {nullptr, core::BoundedInput::TooDeepText()};
    }
    Json root;
    try {
        // The text has to be one complete JSON value; empty text or trailing characters throw and
        // are reported below.
        root = Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return {nullptr, std::string("not valid JSON: ") + error.what()};
    }
    return Read(root);
}

SkeletonLoadResult SkeletonLoader::LoadFile(const std::filesystem::path& path) {
    using core::BoundedInput;
    std::string text;
    // A set code means that the read failed. MaxDataFileBytes is passed to both calls, so the
    // message describes the same limit that the read applied.
    if (const auto failure = BoundedInput::ReadRegularFile(path, BoundedInput::MaxDataFileBytes, text);
        failure.code) {
        return {nullptr, path.string() + ": cannot read the file: " +
                             BoundedInput::Describe(failure, BoundedInput::MaxDataFileBytes)};
    }
    SkeletonLoadResult result = Parse(text);
    // Parse and Read know nothing of the file, so the path is put in front here, giving for
    // example: person.json: bones[1]: missing "name".
    if (!result.Ok()) {
        result.error = path.string() + ": " + result.error;
    }
    return result;
}

}  // namespace corvalla::platform::skeleton
