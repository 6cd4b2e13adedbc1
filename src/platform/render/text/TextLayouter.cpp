/*
 * Turns parsed rich text into positioned lines and runs in three passes. Layout first flattens the
 * elements into a list of atoms, each measured with the font of its style. BreakLines then cuts
 * that list into index ranges, one per line, and LineComposer gives the ranges their pen
 * positions, heights and alignment and groups atoms into runs. The later passes refer to atoms by
 * index, so the list must not change once breaking starts.
 */
#include "platform/render/text/TextLayouter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Errors.h"
#include "platform/render/RenderLog.h"
#include "platform/render/text/RichTextParser.h"

namespace corvalla::platform::render::text {

namespace {

enum class AtomKind : int { Glyph = 0, Sprite = 1, Break = 2 };

// One unit of layout: a character, an inline sprite or a line break.
struct Atom {
    AtomKind kind = AtomKind::Glyph;
    int style = 0;
    // Null when no font could be had; glyphs then have zero width, while the metrics still give
    // the line a height.
    Font* font = nullptr;
    FontMetrics metrics;
    GlyphMetrics glyph;
    float width = 0.0f;
    float kern = 0.0f;  // against the previous atom, when both are glyphs of one font
    // A space where a line may wrap. Spaces inside a no-break span are not breakable, which makes
    // the span part of a single word.
    bool breakable = false;
    bool noBreak = false;
    const Sprite* sprite = nullptr;
    float spriteHeight = 0.0f;
    bool spriteTinted = false;
};

Atom MakeAtom(AtomKind kind, int style, Font* font, FontMetrics metrics) {
    Atom atom;
    atom.kind = kind;
    atom.style = style;
    atom.font = font;
    atom.metrics = metrics;
    return atom;
}

// Half-open range of atom indices; equal ends mean an empty line.
struct LineRange {
    size_t begin = 0;
    size_t end = 0;
};

bool IsBreakableSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u200B';
}
// The no-break space shows nothing either, but it is no place to wrap, hence the separate test.
bool IsInvisible(char32_t c) {
    return IsBreakableSpace(c) || c == U'\u00A0';
}

// Metrics for a size when no font file could be opened, so layout still has sound numbers.
FontMetrics MetricsOf(const Font* font, float size) {
    if (font != nullptr) {
        return font->Metrics();
    }
    // A size of 24 gives ascent 19, descent 5 and a line of 24; adding the rounded parts keeps the
    // height in step with them.
    int ascent = static_cast<int>(std::lround(size * 0.8f));
    int descent = static_cast<int>(std::lround(size * 0.2f));
    return {ascent, descent, ascent + descent, ascent + descent};
}

// Kerning pulls an atom towards its neighbour on the left, so the first atom of a line goes
// without it. The width of an atom therefore depends on where its line begins.
float WidthInLine(const std::vector<Atom>& atoms, size_t index, size_t lineBegin) {
    return atoms[index].width + (index > lineBegin ? atoms[index].kern : 0.0f);
}

// Greedy line breaking of one paragraph (atoms between two line breaks).
class ParagraphBreaker {
public:
    // Use one breaker per paragraph: Break resets the line's bounds but not the committed width or
    // the wrapped state.
    ParagraphBreaker(const std::vector<Atom>& atoms, float maxWidth, std::vector<LineRange>& lines)
        : atoms_(atoms), maxWidth_(maxWidth), lines_(lines) {}

    // Alternates between stretches of spaces and words. Spaces are only stepped over here;
    // PlaceWord adds their width once a word follows them on the same line, so spaces at the end
    // never enter the range. An empty paragraph still yields one empty line.
    void Break(size_t begin, size_t end) {
        lineBegin_ = begin;
        contentEnd_ = begin;
        size_t pos = begin;
        while (pos < end) {
            if (atoms_[pos].breakable) {
                size_t spacesEnd = pos;
                while (spacesEnd < end && atoms_[spacesEnd].breakable) {
                    ++spacesEnd;
                }
                if (wrapped_ && !hasContent_) {
                    lineBegin_ = contentEnd_ = spacesEnd;  // a wrapped line starts at its first word
                }
                pos = spacesEnd;
                continue;
            }
            size_t wordEnd = pos;
            bool noBreak = false;
            while (wordEnd < end && !atoms_[wordEnd].breakable) {
                // One no-break atom protects the whole word, including letters that touch the
                // span: "x<nobr>a b</nobr>" is a single word. Sprites are not breakable either, so
                // they wrap together with the text they touch.
                noBreak = noBreak || atoms_[wordEnd].noBreak;
                ++wordEnd;
            }
            pos = PlaceWord(pos, wordEnd, noBreak);
        }
        lines_.push_back({lineBegin_, contentEnd_});
    }

private:
    float Measure(size_t from, size_t to) const {
        float width = 0.0f;
        for (size_t k = from; k < to; ++k) {
            width += WidthInLine(atoms_, k, lineBegin_);
        }
        return width;
    }

    // Returns where to continue: past the word, or at the word again after wrapping before it.
    size_t PlaceWord(size_t begin, size_t end, bool noBreak) {
        // The spaces skipped since the last committed word. With a width of 100, a committed 60, a
        // space of 10 and a word of 50 make 120, so the word moves to a new line and the space
        // falls between the two ranges, belonging to neither.
        float pending = Measure(contentEnd_, begin);
        float word = Measure(begin, end);
        bool unlimited = maxWidth_ <= 0.0f;
        // The last test keeps a first word whole when it fits by itself, even if the spaces before
        // it push it past the edge; without it the word would be split.
        if (unlimited || committed_ + pending + word <= maxWidth_ || (!hasContent_ && word <= maxWidth_)) {
            Commit(end, pending + word);
            return end;
        }
        if (hasContent_) {
            // The caller tries the same word again on the empty line. There it is committed or
            // split in any case, so the loop moves on.
            NewLine(begin);
            return begin;
        }
        if (noBreak) {
            Commit(end, pending + word);  // a no-break span runs past the edge
            return end;
        }
        SplitWord(begin, end);
        return end;
    }

    // A word wider than the whole box: break it between characters.
    void SplitWord(size_t begin, size_t end) {
        for (size_t k = begin; k < end; ++k) {
            float width = WidthInLine(atoms_, k, lineBegin_);
            // Requiring content first puts at least one character on each line, even in a box
            // narrower than that character; otherwise the same atom would wrap forever.
            if (hasContent_ && committed_ + width > maxWidth_) {
                NewLine(k);
                // Now first on its line, the atom loses its kerning.
                width = atoms_[k].width;
            }
            Commit(k + 1, width);
        }
    }

    // Extends the line up to the given atom. The width passed in has to cover everything since the
    // old content end, spaces included.
    void Commit(size_t end, float width) {
        contentEnd_ = end;
        committed_ += width;
        hasContent_ = true;
    }

    // Closes the line at its last committed atom, not at the new beginning, which is what drops
    // the spaces in between.
    void NewLine(size_t begin) {
        lines_.push_back({lineBegin_, contentEnd_});
        lineBegin_ = contentEnd_ = begin;
        committed_ = 0.0f;
        hasContent_ = false;
        wrapped_ = true;
    }

    const std::vector<Atom>& atoms_;
    // Zero or less means no limit.
    float maxWidth_;
    std::vector<LineRange>& lines_;
    // Atoms from lineBegin_ up to contentEnd_ are settled on the current line and committed_ is
    // their width; atoms from there to the word being placed are spaces still pending.
    size_t lineBegin_ = 0;
    size_t contentEnd_ = 0;
    float committed_ = 0.0f;
    bool hasContent_ = false;
    bool wrapped_ = false;
};

// Gives one more paragraph than there are line breaks: "a\n" makes two lines, the second empty,
// and an empty text makes one. The break atom itself lies in no range.
std::vector<LineRange> BreakLines(const std::vector<Atom>& atoms, float maxWidth) {
    std::vector<LineRange> lines;
    size_t begin = 0;
    while (true) {
        size_t end = begin;
        while (end < atoms.size() && atoms[end].kind != AtomKind::Break) {
            ++end;
        }
        ParagraphBreaker(atoms, maxWidth, lines).Break(begin, end);
        if (end >= atoms.size()) {
            break;
        }
        begin = end + 1;
    }
    return lines;
}

// Turns line ranges into positioned lines and runs.
class LineComposer {
public:
    // Keeps references to the atoms, styles and settings, which must outlive the composer. The
    // base metrics give empty lines their height.
    LineComposer(const std::vector<Atom>& atoms, const std::vector<TextStyle>& styles,
                 const TextLayoutSettings& settings, FontMetrics baseMetrics)
        : atoms_(atoms), styles_(styles), settings_(settings), baseMetrics_(baseMetrics) {}

    // Works in two passes because a box without a set size takes it from the text: all lines must
    // be measured before any can be aligned. The styles passed in go into the result, while the
    // offsets are read from the list given to the constructor.
    TextLayout Compose(const std::vector<LineRange>& ranges, std::vector<TextStyle> styles) {
        std::vector<LayoutLine> lines;
        std::vector<std::vector<float>> penX;
        float top = 0.0f;
        for (size_t i = 0; i < ranges.size(); ++i) {
            if (i > 0) {
                // Spacing stretches the step between lines, not the lines: two lines of 30 at
                // spacing 1.5 start at 0 and 45, and the content is 75 high.
                top += lines.back().height * settings_.lineSpacing;
            }
            lines.push_back(MeasureLine(ranges[i], top, penX.emplace_back()));
        }
        float contentWidth = 0.0f;
        for (const LayoutLine& line : lines) {
            contentWidth = std::max(contentWidth, line.width);
        }
        float contentHeight = lines.empty() ? 0.0f : lines.back().top + lines.back().height;
        core::Vector2 box{settings_.width > 0.0f ? settings_.width : contentWidth,
                          settings_.height > 0.0f ? settings_.height : contentHeight};
        // Rounded to keep text on whole pixels. Content 75 high in a box of 100 moves down 13 when
        // centred (12.5 rounded); text taller than the box gives a negative offset and rises above
        // its top unless aligned to the top.
        float offsetY = std::round(Fraction(settings_.vertical) * (box.y - contentHeight));
        std::vector<LayoutRun> runs;
        for (size_t i = 0; i < lines.size(); ++i) {
            LayoutLine& line = lines[i];
            line.left = std::round(Fraction(settings_.horizontal) * (box.x - line.width));
            line.top += offsetY;
            line.baseline += offsetY;
            line.firstRun = static_cast<int>(runs.size());
            // AddRuns reads the line's left, top and baseline, so they must be final by now.
            AddRuns(ranges[i], penX[i], line, static_cast<int>(i), runs);
            line.runCount = static_cast<int>(runs.size()) - line.firstRun;
        }
        return TextLayout(std::move(styles), std::move(runs), std::move(lines), box);
    }

private:
    static float Fraction(HorizontalAlignment alignment) {
        return alignment == HorizontalAlignment::Center  ? 0.5f
               : alignment == HorizontalAlignment::Right ? 1.0f
                                                         : 0.0f;
    }
    static float Fraction(VerticalAlignment alignment) {
        return alignment == VerticalAlignment::Middle   ? 0.5f
               : alignment == VerticalAlignment::Bottom ? 1.0f
                                                        : 0.0f;
    }

    // Fills penX with one position per atom, counted from the start of the line. The tallest
    // ascent sets a baseline shared by all sizes: ascents of 20 and 40 put it 40 below the top.
    // Vertical offsets do not enter here, so raised text leaves the line height alone.
    LayoutLine MeasureLine(const LineRange& range, float top, std::vector<float>& penX) const {
        int ascent = 0;
        int descent = 0;
        int lineSkip = 0;
        float x = 0.0f;
        for (size_t k = range.begin; k < range.end; ++k) {
            const Atom& atom = atoms_[k];
            x += k > range.begin ? atom.kern : 0.0f;
            penX.push_back(x);
            x += atom.width;
            FontMetrics metrics = atom.metrics;
            ascent = std::max(ascent, metrics.ascent);
            descent = std::max(descent, metrics.descent);
            lineSkip = std::max(lineSkip, metrics.lineSkip);
        }
        // With no atoms to measure, a blank line takes the height of the label's base font.
        if (range.begin == range.end) {
            ascent = baseMetrics_.ascent;
            descent = baseMetrics_.descent;
            lineSkip = baseMetrics_.lineSkip;
        }
        LayoutLine line;
        line.top = top;
        line.height = static_cast<float>(std::max(lineSkip, ascent + descent));
        line.baseline = top + static_cast<float>(ascent);
        line.width = x;
        return line;
    }

    void AddRuns(const LineRange& range, const std::vector<float>& penX, const LayoutLine& line,
                 int lineIndex, std::vector<LayoutRun>& runs) const {
        for (size_t k = range.begin; k < range.end; ++k) {
            const Atom& atom = atoms_[k];
            float x = line.left + penX[k - range.begin];
            if (atom.kind == AtomKind::Sprite) {
                runs.push_back(SpriteRun(atom, x, line, lineIndex));
                continue;
            }
            // Glyphs share a run while style and line stay the same. Style decides the font too,
            // so each text run can be drawn with one face and size.
            bool continues = !runs.empty() && k > range.begin && runs.back().kind == LayoutRunKind::Text &&
                             runs.back().line == lineIndex && runs.back().style == atom.style &&
                             atoms_[k - 1].kind == AtomKind::Glyph;
            if (!continues) {
                runs.push_back(TextRun(atom, x, line, lineIndex));
            }
            LayoutRun& run = runs.back();
            run.glyphs.push_back({atom.glyph.drawn, x, atom.width, static_cast<float>(atom.glyph.minX)});
            // Measured from the run's start to the end of this glyph, which takes in kerning:
            // glyphs 8 wide at 10 and 17 give 15, not 16.
            run.bounds.width = x + atom.width - run.bounds.x;
        }
    }

    LayoutRun TextRun(const Atom& atom, float x, const LayoutLine& line, int lineIndex) const {
        LayoutRun run;
        run.kind = LayoutRunKind::Text;
        run.line = lineIndex;
        run.style = atom.style;
        run.face = atom.font != nullptr ? atom.font->Style() : FontStyle::Regular;
        run.pixelSize = atom.font != nullptr ? atom.font->PixelSize() : 0;
        run.bounds = {x, line.top, 0.0f, line.height};
        // y points down, so a positive offset is subtracted to raise the text. The bounds keep to
        // the line, and so does the hit box.
        run.baseline = line.baseline - VerticalOffset(atom);
        run.ascent = static_cast<float>(atom.metrics.ascent);
        return run;
    }

    LayoutRun SpriteRun(const Atom& atom, float x, const LayoutLine& line, int lineIndex) const {
        LayoutRun run = TextRun(atom, x, line, lineIndex);
        run.kind = LayoutRunKind::Sprite;
        run.bounds.width = atom.width;
        FontMetrics metrics = atom.metrics;
        // The sprite fills the line of its font, centred on the font's own box.
        float spriteTop = run.baseline - static_cast<float>(metrics.ascent) -
                          0.5f * (atom.spriteHeight - static_cast<float>(metrics.height));
        // With baseline 40, ascent 20, font height 25 and sprite height 30, the top is 17.5;
        // sprite and font box then share the centre 32.5.
        run.spriteRect = {x, spriteTop, atom.width, atom.spriteHeight};
        // Copies the sprite into the run. The pointer is not null here, since Layout makes no atom
        // for a sprite it cannot find.
        run.sprite = *atom.sprite;
        run.spriteTinted = atom.spriteTinted;
        return run;
    }

    float VerticalOffset(const Atom& atom) const {
        return std::round(styles_.at(static_cast<size_t>(atom.style)).verticalOffset);
    }

    const std::vector<Atom>& atoms_;
    const std::vector<TextStyle>& styles_;
    const TextLayoutSettings& settings_;
    FontMetrics baseMetrics_;
};

}  // namespace

// Fonts are required; without a sprite registry each sprite counts as missing and is left out.
TextLayouter::TextLayouter(std::shared_ptr<FontLibrary> fonts,
                           std::shared_ptr<const SpriteAtlasRegistry> sprites)
    : fonts_(std::move(fonts)), sprites_(std::move(sprites)) {
    if (fonts_ == nullptr) {
        throw core::ArgumentNullError("fonts");
    }
}

TextLayout TextLayouter::Layout(std::string_view text, const TextLayoutSettings& settings) {
    TextStyle base;
    base.color = settings.color;
    base.size = settings.fontSize;
    base.bold = settings.bold;
    base.italic = settings.italic;
    return Layout(RichTextParser::Parse(text, base, settings.richText), settings);
}

const Sprite* TextLayouter::FindSprite(const RichTextElement& element, const TextLayoutSettings& settings) {
    const std::string& sheet =
        element.spriteSheet.empty() ? settings.defaultSpriteSheet : element.spriteSheet;
    const Sprite* sprite = sprites_ != nullptr ? sprites_->FindSprite(sheet, element.spriteName) : nullptr;
    // The insert succeeds only the first time, so a label laid out again and again warns once per
    // sheet and name.
    if (sprite == nullptr && reportedMissingSprites_.insert(sheet + "/" + element.spriteName).second) {
        RenderLog::Warning("Rich text: no sprite \"" + element.spriteName + "\" in sheet \"" + sheet +
                           "\", left out");
    }
    return sprite;
}

TextLayout TextLayouter::Layout(const ParsedRichText& parsed, const TextLayoutSettings& settings) {
    std::vector<Atom> atoms;
    // A style index outside the parsed list throws here, before anything is measured.
    auto fontOf = [&](int style) {
        const TextStyle& s = parsed.styles.at(static_cast<size_t>(style));
        return fonts_->Get(s.Face(), FontLibrary::ClampSize(s.size));
    };
    for (const RichTextElement& element : parsed.elements) {
        Font* font = fontOf(element.style);
        const TextStyle& style = parsed.styles.at(static_cast<size_t>(element.style));
        FontMetrics metrics = MetricsOf(font, style.size);
        bool noBreak = style.noBreak;
        if (element.kind == RichTextElementKind::LineBreak) {
            atoms.push_back(MakeAtom(AtomKind::Break, element.style, font, metrics));
            continue;
        }
        if (element.kind == RichTextElementKind::Sprite) {
            const Sprite* sprite = FindSprite(element, settings);
            if (sprite == nullptr) {
                continue;
            }
            Atom atom = MakeAtom(AtomKind::Sprite, element.style, font, metrics);
            atom.sprite = sprite;
            atom.spriteHeight = static_cast<float>(metrics.lineSkip);
            // Whole pixels: a line of 30 and an aspect of 0.75 give 22.5, rounded to 23.
            atom.width = std::round(atom.spriteHeight * sprite->Aspect());
            atom.noBreak = noBreak;
            atom.spriteTinted = element.spriteTinted;
            atoms.push_back(atom);
            continue;
        }
        for (char32_t c : element.text) {
            Atom atom = MakeAtom(AtomKind::Glyph, element.style, font, metrics);
            atom.breakable = IsBreakableSpace(c) && !noBreak;
            atom.noBreak = noBreak;
            if (font != nullptr) {
                // A tab borrows the glyph of a space and takes four times its advance; a
                // zero-width space takes no room but still allows a wrap.
                atom.glyph = font->Glyph(c == U'\t' ? U' ' : c);
                atom.width = c == U'\u200B' ? 0.0f : atom.glyph.advance * (c == U'\t' ? 4.0f : 1.0f);
                if (IsInvisible(c)) {
                    // Keeps the original character in place of the font's glyph, so the renderer
                    // can recognise it as blank and PlainText gives it back unchanged.
                    atom.glyph.drawn = c;
                }
                const Atom* previous = atoms.empty() ? nullptr : &atoms.back();
                // Kerning needs two glyphs of one font; after a sprite, a break or a change of
                // font it stays 0.
                if (previous != nullptr && previous->kind == AtomKind::Glyph && previous->font == font) {
                    atom.kern = font->Kerning(previous->glyph.drawn, atom.glyph.drawn);
                }
            } else {
                atom.glyph.drawn = c;
            }
            atoms.push_back(atom);
        }
    }
    // Without word wrap the limit is 0, which the breaker takes as unlimited; a label width of 0
    // has the same effect.
    std::vector<LineRange> ranges = BreakLines(atoms, settings.wordWrap ? settings.width : 0.0f);
    Font* baseFont = fonts_->Get(FontStyleExtensions::From(settings.bold, settings.italic),
                                 FontLibrary::ClampSize(settings.fontSize));
    LineComposer composer(atoms, parsed.styles, settings, MetricsOf(baseFont, settings.fontSize));
    return composer.Compose(ranges, parsed.styles);
}

}  // namespace corvalla::platform::render::text
