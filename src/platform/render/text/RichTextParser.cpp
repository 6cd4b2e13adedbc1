/*
 * Splits marked-up text into elements that point into a list of distinct styles. Parse() scans for
 * "<...>", TagReader turns the inside into a Tag, and ParserState either applies it or refuses it,
 * in which case the tag stays in the text as written. ParserState keeps the open tags, gathers
 * characters while their style stays the same, and adds an element when the style changes or a
 * sprite or line break comes. Literal text must reach it before the tag that follows, since a tag
 * affects only what comes after it.
 */
#include "platform/render/text/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/text/RichTextColor.h"
#include "platform/render/text/Utf8.h"

namespace corvalla::platform::render::text {

namespace {

// Bounds for the size a tag can set; the upper one also limits vertical offsets in both
// directions.
constexpr float kMinSize = 1.0f;
constexpr float kMaxSize = 400.0f;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// One tag's text between "<" and ">".
struct Tag {
    bool closing = false;
    std::string name;
    // No value and an empty value differ: "link" leaves this unset, while "link=" sets it to an
    // empty string.
    std::optional<std::string> value;
    std::vector<std::pair<std::string, std::string>> attributes;

    // With a repeated key the first one wins.
    std::optional<std::string> Attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes) {
            if (k == key) {
                return v;
            }
        }
        return std::nullopt;
    }
};

// Reads a tag's inside from left to right, with pos_ as the cursor. It holds only a view, so the
// text must outlive the reader. Read() gives nothing when the syntax does not fit, which makes the
// caller keep the tag as text.
class TagReader {
public:
    explicit TagReader(std::string_view body) : body_(body) {}

    std::optional<Tag> Read() {
        Tag tag;
        if (!body_.empty() && body_.back() == '/') {
            body_.remove_suffix(1);  // <br/>
        }
        if (Peek() == '/') {
            tag.closing = true;
            ++pos_;
        }
        if (Peek() == '#') {  // <#FF0000> short colour form
            tag.name = "color";
            tag.value = std::string(body_.substr(pos_));
            return tag;
        }
        tag.name = Lower(Word());
        // This keeps ordinary comparisons in the text: in "1 < 2 and 3 > 2" the inside starts with
        // a space, so no name is found.
        if (tag.name.empty()) {
            return std::nullopt;
        }
        if (Peek() == '=') {
            ++pos_;
            auto value = Value();
            if (!value) {
                return std::nullopt;
            }
            tag.value = std::move(*value);
        }
        while (pos_ < body_.size()) {
            // Attributes must be set off by a space from what precedes them, so a quoted value
            // followed directly by a letter is refused.
            if (!IsSpace(body_[pos_])) {
                return std::nullopt;
            }
            SkipSpaces();
            if (pos_ == body_.size()) {
                break;
            }
            std::string key = Lower(Word());
            if (key.empty() || Peek() != '=') {
                return std::nullopt;
            }
            ++pos_;
            auto value = Value();
            if (!value) {
                return std::nullopt;
            }
            tag.attributes.emplace_back(std::move(key), std::move(*value));
        }
        return tag;
    }

private:
    // The '\0' at the end matches none of the characters tested for, so callers need no bounds
    // check of their own.
    char Peek() const { return pos_ < body_.size() ? body_[pos_] : '\0'; }
    void SkipSpaces() {
        while (pos_ < body_.size() && IsSpace(body_[pos_])) {
            ++pos_;
        }
    }
    std::string_view Word() {
        size_t start = pos_;
        while (pos_ < body_.size() && (std::isalnum(static_cast<unsigned char>(body_[pos_])) ||
                                       body_[pos_] == '_' || body_[pos_] == '-')) {
            ++pos_;
        }
        return body_.substr(start, pos_ - start);
    }
    // A quoted value ends at the same kind of quote and may hold spaces; without a closing quote
    // the tag is refused. An unquoted value runs to the next space or the end, and may be empty.
    std::optional<std::string> Value() {
        char quote = Peek();
        if (quote == '"' || quote == '\'') {
            size_t end = body_.find(quote, pos_ + 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            std::string value(body_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return value;
        }
        size_t start = pos_;
        while (pos_ < body_.size() && !IsSpace(body_[pos_])) {
            ++pos_;
        }
        return std::string(body_.substr(start, pos_ - start));
    }

    std::string_view body_;
    size_t pos_ = 0;
};

enum class Unit : int { Pixels = 0, Percent = 1, Em = 2 };

struct Measure {
    // Carries the sign as well: "-10%" gives -10 with relative set.
    float number = 0.0f;
    Unit unit = Unit::Pixels;
    bool relative = false;  // written with a leading + or -
};

// Accepts a number with an optional sign and an optional px, em or % suffix; no suffix means
// pixels. "+50%" gives 50, Percent, relative.
std::optional<Measure> ReadMeasure(std::string_view text) {
    Measure measure;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        measure.relative = true;
    }
    bool negative = !text.empty() && text.front() == '-';
    if (measure.relative) {
        // The sign is taken off by hand because std::from_chars does not accept a leading "+".
        text.remove_prefix(1);
    }
    std::string lower = Lower(text);
    std::string_view rest = lower;
    if (rest.ends_with("px")) {
        rest.remove_suffix(2);
    } else if (rest.ends_with("em")) {
        measure.unit = Unit::Em;
        rest.remove_suffix(2);
    } else if (rest.ends_with("%")) {
        measure.unit = Unit::Percent;
        rest.remove_suffix(1);
    }
    float number = 0.0f;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole rest must be a number: "12pt" stops at "pt" and is refused. std::from_chars also
    // reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != rest.data() + rest.size() || rest.empty() || !std::isfinite(number)) {
        return std::nullopt;
    }
    measure.number = negative ? -number : number;
    return measure;
}

bool IsTrue(const std::optional<std::string>& value) {
    return value && (*value == "1" || Lower(*value) == "true");
}

// Tags with a value have a stack each and on/off tags a counter each, so different tags may
// overlap: in "<b><i></b></i>" each closing tag ends its own kind. Whatever changes a stack or
// counter must set dirty_, or later text would get the old style.
class ParserState {
public:
    explicit ParserState(const TextStyle& base) : base_(base) {}

    void AppendLiteral(std::string_view utf8) {
        for (char32_t c : Utf8::Decode(utf8)) {
            // Dropped so that "\r\n" makes one line break, not two.
            if (c == U'\r') {
                continue;
            }
            if (c == U'\n') {
                AddLineBreak();
                continue;
            }
            int style = CurrentStyleIndex();
            // The index is compared, not whether a tag came in between, so "ab<b></b>c" stays one
            // element: the style after "</b>" is found again under its old index.
            if (style != pendingStyle_) {
                FlushText();
                pendingStyle_ = style;
            }
            pending_.push_back(c);
        }
    }

    // False when the tag is not understood and must stay in the text.
    bool Apply(const Tag& tag) {
        const std::string& n = tag.name;
        if (n == "color")
            return tag.closing ? Pop(colors_) : PushColor(tag);
        if (n == "size")
            return tag.closing ? Pop(sizes_) : PushSize(tag);
        if (n == "voffset")
            return tag.closing ? Pop(voffsets_) : PushVerticalOffset(tag);
        if (n == "link")
            return tag.closing ? Pop(links_) : PushLink(tag);
        if (n == "b")
            return Count(bold_, tag.closing);
        if (n == "i")
            return Count(italic_, tag.closing);
        if (n == "u")
            return Count(underline_, tag.closing);
        if (n == "s")
            return Count(strikethrough_, tag.closing);
        if (n == "nobr")
            return Count(noBreak_, tag.closing);
        // A closing br or sprite tag matches no branch and so stays in the text.
        if (n == "br" && !tag.closing) {
            AddLineBreak();
            return true;
        }
        if (n == "sprite" && !tag.closing)
            return AddSprite(tag);
        return false;
    }

    ParsedRichText Finish() {
        FlushText();
        // Even an empty text yields one style, the base. The result is moved out below, so the
        // state must not be used afterwards.
        if (result_.styles.empty()) {
            result_.styles.push_back(base_);
        }
        return std::move(result_);
    }

private:
    // A closing tag with nothing to close changes nothing but still counts as understood, so it
    // does not show up in the text.
    template <typename T>
    bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
            dirty_ = true;
        }
        return true;
    }
    bool Count(int& counter, bool closing) {
        // Nested tags add up, so two "<b>" need two "</b>". The floor at 0 keeps a stray "</b>"
        // from cancelling a later "<b>".
        counter = closing ? std::max(counter - 1, 0) : counter + 1;
        dirty_ = true;
        return true;
    }
    bool PushColor(const Tag& tag) {
        auto color = tag.value ? RichTextColor::Parse(*tag.value) : std::nullopt;
        if (!color) {
            return false;
        }
        colors_.push_back(*color);
        dirty_ = true;
        return true;
    }
    bool PushSize(const Tag& tag) {
        auto measure = tag.value ? ReadMeasure(*tag.value) : std::nullopt;
        if (!measure) {
            return false;
        }
        // Percent and em refer to the base size, not the enclosing one, and a sign adds the result
        // to the current size. With base 20 inside size 30, "150%" gives 30, "+50%" gives 30 + 10
        // = 40 and "+5" gives 35.
        float current = CurrentSize();
        float size = measure->number;
        if (measure->unit == Unit::Percent) {
            size = base_.size * measure->number / 100.0f;
        } else if (measure->unit == Unit::Em) {
            size = base_.size * measure->number;
        }
        if (measure->relative) {
            size = measure->unit == Unit::Pixels ? current + measure->number : current + size;
        }
        sizes_.push_back(std::clamp(size, kMinSize, kMaxSize));
        dirty_ = true;
        return true;
    }
    bool PushVerticalOffset(const Tag& tag) {
        auto measure = tag.value ? ReadMeasure(*tag.value) : std::nullopt;
        if (!measure) {
            return false;
        }
        // Unlike in PushSize(), em and percent refer to the current size, and a sign is only a
        // sign: at size 30, "-50%" gives -15, and "+5" is the same as "5".
        float offset = measure->number;
        if (measure->unit == Unit::Em) {
            offset *= CurrentSize();
        } else if (measure->unit == Unit::Percent) {
            offset *= CurrentSize() / 100.0f;
        }
        voffsets_.push_back(std::clamp(offset, -kMaxSize, kMaxSize));
        dirty_ = true;
        return true;
    }
    bool PushLink(const Tag& tag) {
        // A link without a value still pushes an entry, so that its closing tag removes this one
        // and not an outer link.
        links_.push_back(tag.value.value_or(""));
        dirty_ = true;
        return true;
    }
    bool AddSprite(const Tag& tag) {
        auto name = tag.Attribute("name");
        if (!name || name->empty()) {
            return false;
        }
        // The text gathered so far must become an element first, or it would end up after the
        // sprite.
        FlushText();
        RichTextElement element;
        element.kind = RichTextElementKind::Sprite;
        element.style = CurrentStyleIndex();
        element.spriteSheet = tag.value.value_or("");
        element.spriteName = *name;
        element.spriteTinted = IsTrue(tag.Attribute("tint"));
        result_.elements.push_back(std::move(element));
        return true;
    }
    void AddLineBreak() {
        FlushText();
        RichTextElement element;
        element.kind = RichTextElementKind::LineBreak;
        element.style = CurrentStyleIndex();
        result_.elements.push_back(std::move(element));
    }
    void FlushText() {
        if (!pending_.empty()) {
            RichTextElement element;
            element.kind = RichTextElementKind::Text;
            element.style = pendingStyle_;
            element.text = std::move(pending_);
            result_.elements.push_back(std::move(element));
            // A moved-from string has an unspecified content, so it is emptied explicitly before
            // reuse.
            pending_.clear();
        }
        // No style has index -1, so the next character sets the pending style anew.
        pendingStyle_ = -1;
    }

    float CurrentSize() const { return sizes_.empty() ? base_.size : sizes_.back(); }
    // Combines the base with the open tags: the innermost value replaces the base's, while on/off
    // styles are joined with it, so a tag cannot switch off a base that is already bold.
    TextStyle Current() const {
        TextStyle style = base_;
        if (!colors_.empty())
            style.color = colors_.back();
        style.size = CurrentSize();
        if (!voffsets_.empty())
            style.verticalOffset = voffsets_.back();
        if (!links_.empty())
            style.link = links_.back();
        style.bold = base_.bold || bold_ > 0;
        style.italic = base_.italic || italic_ > 0;
        style.underline = base_.underline || underline_ > 0;
        style.strikethrough = base_.strikethrough || strikethrough_ > 0;
        style.noBreak = base_.noBreak || noBreak_ > 0;
        return style;
    }
    // Computes the style only after a change and reuses the index of an equal one, so the styles
    // in the result are distinct and those of unused tags are never added.
    int CurrentStyleIndex() {
        if (!dirty_ && currentIndex_ >= 0) {
            return currentIndex_;
        }
        TextStyle style = Current();
        auto found = std::find(result_.styles.begin(), result_.styles.end(), style);
        if (found == result_.styles.end()) {
            result_.styles.push_back(std::move(style));
            // push_back may move the elements, which makes the old iterator invalid, so it is set
            // again.
            found = result_.styles.end() - 1;
        }
        currentIndex_ = static_cast<int>(found - result_.styles.begin());
        dirty_ = false;
        return currentIndex_;
    }

    TextStyle base_;
    std::vector<core::Color> colors_;
    std::vector<float> sizes_;
    std::vector<float> voffsets_;
    std::vector<std::string> links_;
    int bold_ = 0;
    int italic_ = 0;
    int underline_ = 0;
    int strikethrough_ = 0;
    int noBreak_ = 0;
    bool dirty_ = true;
    int currentIndex_ = -1;
    std::u32string pending_;
    int pendingStyle_ = -1;
    ParsedRichText result_;
};

// Only the text is lowered, so the needle must be given in lower case.
size_t FindNoCase(std::string_view text, std::string_view needle, size_t from) {
    if (needle.size() > text.size()) {
        return std::string_view::npos;
    }
    for (size_t i = from; i + needle.size() <= text.size(); ++i) {
        if (Lower(text.substr(i, needle.size())) == needle) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

ParsedRichText RichTextParser::Parse(std::string_view text, const TextStyle& base, bool richText) {
    ParserState state(base);
    if (!richText) {
        state.AppendLiteral(text);
        return state.Finish();
    }
    // Marks the start of the text not yet handed to the state. In "a<b>c</b>" the "a" is appended
    // at i = 1, the bold tag is applied and the mark moves to 4, so "c" gets the bold style.
    size_t literalStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        // In "a < b <i>" another "<" comes before the first ">", so the first one cannot open a
        // tag.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;  // a lone "<" is just a character
            continue;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        std::optional<Tag> tag = TagReader(body).Read();
        if (tag && tag->name == "noparse" && !tag->closing) {
            state.AppendLiteral(text.substr(literalStart, i - literalStart));
            size_t end = FindNoCase(text, "</noparse>", close + 1);
            // Without a closing tag the rest of the text is taken literally. Line feeds inside
            // still become line breaks.
            size_t contentEnd = end == std::string_view::npos ? text.size() : end;
            state.AppendLiteral(text.substr(close + 1, contentEnd - close - 1));
            i = end == std::string_view::npos ? text.size() : end + std::string_view("</noparse>").size();
            literalStart = i;
            continue;
        }
        if (tag) {
            // Must come before Apply(), which changes the style for whatever is appended next.
            state.AppendLiteral(text.substr(literalStart, i - literalStart));
            if (state.Apply(*tag)) {
                literalStart = close + 1;
            } else {
                // The refused tag becomes the start of the next literal. A tag that could not be
                // read at all leaves the mark where it was, with the same effect.
                literalStart = i;  // kept as written
            }
        }
        i = close + 1;
    }
    // Hands over what follows the last applied tag, which may be nothing.
    state.AppendLiteral(text.substr(literalStart));
    return state.Finish();
}

}  // namespace corvalla::platform::render::text
