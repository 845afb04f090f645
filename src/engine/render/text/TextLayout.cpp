/*
 * Turns a UTF-8 text into placed letters in three stages. The text is first decoded and measured
 * once as a single endless line, in shares of the font size. That line is then broken again for
 * each font size tried, which needs no new measuring because only the limit changes. The last
 * breaking is finally scaled to pixels and aligned in the box. Measuring goes through the global
 * `Fonts`, which must exist by then.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/core/Fields.h"
#include "engine/core/Global.h"
#include "engine/render/text/Fonts.h"

#include <SDL_stdinc.h>

#include <limits>

namespace engine {
namespace {

constexpr float LinePitch = 1.2f;
constexpr float ShrinkStep = 0.96f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
// A box that was sized by measuring its text must hold it, whatever the rounding.
constexpr float Slack = 0.01f;

// The view need not end in a zero, so it is copied, and the terminator is converted too, to end
// the wide string. Text that can't be converted comes out empty. Carriage returns go, so "\r\n"
// counts as one line break.
std::u32string Decode(std::string_view text) {
    const std::string ended(text);
    const std::unique_ptr<char, decltype(&SDL_free)> wide(
        SDL_iconv_string("UTF-32LE", "UTF-8", ended.c_str(), ended.size() + 1), SDL_free);
    std::u32string codes = wide ? reinterpret_cast<const char32_t*>(wide.get()) : U"";
    std::erase(codes, U'\r');
    return codes;
}

// Hangul lies outside these ranges, so Korean breaks at its spaces like Latin text.
bool IsWrittenWithoutSpaces(char32_t code) {
    return (code >= 0x3000 && code <= 0x30ff) || (code >= 0x3400 && code <= 0x9fff) ||
           (code >= 0xff00 && code <= 0xffef);
}

// The forbidden places win over the allowed ones: 日本 may part in the middle, but 本。 may not. A
// space is never first, so a break falls after the last of several spaces.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst =
        U" !?,.:;)%»、。，．！？：；）」』】〜～…・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view NeverLast = U"(«（「『【";
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    return before == U' ' || before == U'-' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

// A text on one endless line. Lengths are shares of the font size.
struct Run {
    struct Line {
        std::size_t begin;
        std::size_t end;
    };
    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        bool brokeWord = false;
    };

    explicit Run(std::string_view text) : codes(Decode(text)) {
        Fonts& fonts = Global<Fonts>();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const float advance = codes[i] == U'\n' ? 0 : fonts.Advance(codes[i]);
            // A space, a line break or the end of the text on either side means no kerning.
            const bool kerned = i + 1 < codes.size() && codes[i] > U' ' && codes[i + 1] > U' ';
            pens.push_back(pens.back() + advance + (kerned ? fonts.Kerning(codes[i], codes[i + 1]) : 0));
        }
    }

    // Takes the difference of two pens, so `end` may equal `codes.size()`: `pens` has one entry
    // more than `codes`.
    float Width(Line line) const { return pens[line.end] - pens[line.begin]; }

    Lines Break(float limit) const {
        Lines result;
        std::size_t begin = 0, lastBreak = 0;
        // Ends the line at `end`, without its trailing spaces, and starts the next at `next`. A
        // line break is skipped by passing the index after it.
        const auto endLine = [&](std::size_t end, std::size_t next) {
            while (end > begin && codes[end - 1] == U' ')
                --end;
            result.lines.push_back({begin, end});
            result.width = std::max(result.width, Width(result.lines.back()));
            begin = next;
        };
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] == U'\n') {
                endLine(i, i + 1);
                continue;
            }
            if (i > begin && MayBreakBetween(codes[i - 1], codes[i]))
                lastBreak = i;
            // Spaces may hang over the limit, as they are trimmed. With room for four equal
            // characters, "ab cd" overflows at `d`; the last break is 3, so the lines are "ab" and
            // "cd". A break at or before `begin` belongs to an earlier line, so the word itself is
            // cut. `i > begin` leaves at least one character on a line, however narrow the box.
            if (i > begin && codes[i] != U' ' && Width({begin, i + 1}) > limit) {
                const bool inWord = lastBreak <= begin;
                result.brokeWord = result.brokeWord || inWord;
                endLine(inWord ? i : lastBreak, inWord ? i : lastBreak);
            }
        }
        // Runs for an empty rest too, so "a\n" has two lines and the result is never without one.
        endLine(codes.size(), codes.size());
        return result;
    }

    std::u32string codes;
    // Where each character starts, and where the last one ends.
    std::vector<float> pens{0};
};

// 0 at the start of the box, 1 at its end.
template <class Alignment>
float ShareOf(Alignment alignment) {
    // Counts on the enumerators standing in the order start, middle, end: the middle one is 1 and
    // gives 0.5.
    return static_cast<float>(alignment) / 2;
}

} // namespace

void TextFormat::Describe(Fields& fields) {
    fields("fontSize", fontSize);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("wrap", wrap);
    fields("shrink", shrink);
    fields("minFontSize", minFontSize);
    fields("lineSpacing", lineSpacing);
}

void TextLook::Describe(Fields& fields) {
    fields("color", color);
    fields("bottomColor", bottomColor);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 box) : fontSize(format.fontSize) {
    // Leaves no letters and no lines, and the text counts as fitting.
    if (text.empty() || fontSize <= 0)
        return;
    const Run run(text);
    const Vec2 limit(box.x > 0 ? box.x + Slack : Unlimited, box.y > 0 ? box.y + Slack : Unlimited);
    const float pitch = LinePitch * format.lineSpacing;
    // Without shrinking this equals the font size, which ends the loop after one pass. A minimum
    // above the font size does the same and never enlarges the text.
    const float smallest = format.shrink ? std::max(format.minFontSize, 1.f) : fontSize;

    Run::Lines broken;
    // Tries 48, 46.08, 44.24 and so on. The clamp makes the last try exactly `smallest`, where the
    // result is taken even if it sticks out or cuts a word.
    for (;; fontSize = std::max(fontSize * ShrinkStep, smallest)) {
        broken = run.Break(format.wrap ? limit.x / fontSize : Unlimited);
        lineCount = static_cast<int>(broken.lines.size());
        // The first line is one font size high and each further one adds a pitch: three lines at
        // 48 with spacing 1 take (1 + 2.4) * 48 = 163.2 pixels.
        size = Vec2(broken.width, 1 + pitch * static_cast<float>(lineCount - 1)) * fontSize;
        fits = size.x <= limit.x && size.y <= limit.y;
        if ((fits && !broken.brokeWord) || fontSize <= smallest)
            break;
    }
    shrinkage = fontSize / format.fontSize;

    // A side without a limit counts as zero from here on, so the text is aligned to a point.
    box = glm::max(box, Vec2(0));
    const float top = box.y / 2 - (box.y - size.y) * ShareOf(format.verticalAlign);
    // Capitals and digits sit in the middle of their line.
    float baseline = top - fontSize * (1 + Fonts::CapHeight) / 2;
    for (const Run::Line& line : broken.lines) {
        const float left = (box.x - run.Width(line) * fontSize) * ShareOf(format.align) - box.x / 2;
        // Blanks get no letter, but their advance is in the pens and still moves what follows.
        for (std::size_t i = line.begin; i < line.end; ++i)
            if (run.codes[i] > U' ')
                letters.push_back({run.codes[i], {left + run.Width({line.begin, i}) * fontSize, baseline}});
        baseline -= pitch * fontSize;
    }
}

// Line breaks are exempt because they are never drawn.
bool TextLayout::CanShow(std::string_view text) {
    return std::ranges::all_of(Decode(text), [](char32_t code) { return code == U'\n' || Global<Fonts>().Has(code); });
}

} // namespace engine
