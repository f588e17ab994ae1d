// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets judge the program by, written out here and never taken from the
// program's own functions: the vowels a syllable is counted by, the line breaks a line box
// turns into spaces, and the capitals of small letters.

#include <QString>
#include <string_view>
#include <unordered_map>

namespace VelmorinFuzz {

// The vowels a syllable is counted by, small and capital, one code unit each.
constexpr std::u16string_view Vowels = u"aeıioöuüâîûêôAEIİOÖUÜÂÎÛÊÔ";
static_assert(Vowels.size() == 26);

// Counted the slow, obvious way.
inline qint64 vowelCount(QStringView text)
{
    qint64 count = 0;
    for (const QChar unit : text) {
        if (Vowels.find(char16_t(unit.unicode())) != std::u16string_view::npos)
            ++count;
    }
    return count;
}

// Unicode's line and paragraph separators: LF, VT, FF, CR, NEL, LINE SEPARATOR and
// PARAGRAPH SEPARATOR. CR LF is one break.
constexpr std::u16string_view LineBreaks = u"\n\v\f\r\u0085\u2028\u2029";
static_assert(LineBreaks.size() == 7);

inline bool isBreak(QChar unit)
{
    return LineBreaks.find(char16_t(unit.unicode())) != std::u16string_view::npos;
}

inline bool holdsBreak(QStringView text)
{
    for (const QChar unit : text) {
        if (isBreak(unit))
            return true;
    }
    return false;
}

// The text on one line: each break one space, every other unit as it was.
inline QString oneLine(QStringView text)
{
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool crLf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        line += isBreak(text[i]) ? QChar(u' ') : text[i];
        i += crLf ? 1 : 0;
    }
    return line;
}

// Small letters and their capitals, one for one in each pair of rows: Turkish first, then
// the Latin, Greek, Cyrillic and Armenian letters a poem may borrow, and letters beyond the
// 16-bit range (Deseret, Osage, Adlam), whose capitals are surrogate pairs too.
struct Alphabet {
    std::u32string_view small;
    std::u32string_view capital;
};

constexpr Alphabet Alphabets[] = {
    {U"iıçğöşüâîûêô", U"İIÇĞÖŞÜÂÎÛÊÔ"},
    {U"abcdefghjklmnopqrstuvwxyz", U"ABCDEFGHJKLMNOPQRSTUVWXYZ"},
    {U"àáãäåæèéëìíïðñòóõøùúýþÿµ", U"ÀÁÃÄÅÆÈÉËÌÍÏÐÑÒÓÕØÙÚÝÞŸΜ"},
    {U"āăąćčďđēėęěģīįķĺļľłńņňőœŕřśšţťūůűųźżžſǆ", U"ĀĂĄĆČĎĐĒĖĘĚĢĪĮĶĹĻĽŁŃŅŇŐŒŔŘŚŠŢŤŪŮŰŲŹŻŽSǄ"},
    {U"αβγδεζηθικλμνξοπρστυφχψωςάέήίόύώ", U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΣΆΈΉΊΌΎΏ"},
    {U"абвгдежзийклмнопрстуфхцчшщъыьэюяёєіїў", U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЁЄІЇЎ"},
    {U"աբգդ", U"ԱԲԳԴ"},
    {U"\U00010428\U00010429\U0001044F\U000104D8\U0001E922\U0001E943",
     U"\U00010400\U00010401\U00010427\U000104B0\U0001E900\U0001E921"},
};

constexpr bool rowsPaired()
{
    for (const Alphabet &alphabet : Alphabets) {
        if (alphabet.small.size() != alphabet.capital.size())
            return false;
    }
    return true;
}
static_assert(rowsPaired(), "each small letter has its capital");

// Small letters that have no capital of their own, one for one, and so stay as they are:
// sharp s, the ligature fi, n after an apostrophe, iota with dialytika and tonos.
constexpr std::u32string_view WithoutCapital = U"ßﬁŉΐ";

inline const std::unordered_map<char32_t, char32_t> &writtenCapitals()
{
    static const auto table = [] {
        std::unordered_map<char32_t, char32_t> capitals;
        for (const Alphabet &alphabet : Alphabets) {
            for (size_t k = 0; k < alphabet.small.size(); ++k) {
                capitals[alphabet.small[k]] = alphabet.capital[k];
                capitals.emplace(alphabet.capital[k], alphabet.capital[k]);
            }
        }
        for (const char32_t letter : WithoutCapital)
            capitals[letter] = letter;
        return capitals;
    }();
    return table;
}

// A letter the table above names.
inline bool isWritten(char32_t c)
{
    return writtenCapitals().count(c) != 0;
}

// The capital of one character: the table's where it names the character; elsewhere the
// simple capital that Unicode gives a small letter, when it takes the same number of code
// units; every other character stays.
inline char32_t capitalOf(char32_t c)
{
    const auto written = writtenCapitals().find(c);
    if (written != writtenCapitals().end())
        return written->second;
    if (QChar::category(c) != QChar::Letter_Lowercase)
        return c;
    const char32_t capital = QChar::toUpper(c);
    return QChar::requiresSurrogates(capital) == QChar::requiresSurrogates(c) ? capital : c;
}

// One character of a text: a well-formed surrogate pair, or a single code unit (lone
// surrogates included), read left to right.
struct Character {
    char32_t codePoint;
    qsizetype width;
};

inline Character characterAt(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode()))
        return {QChar::surrogateToUcs4(unit, text[i + 1].unicode()), 2};
    return {unit, 1};
}

inline QString inCapitals(QStringView text)
{
    QString capitals;
    capitals.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const Character character = characterAt(text, i);
        const char32_t capital = capitalOf(character.codePoint);
        capitals += QStringView(QChar::fromUcs4(capital));
        i += character.width;
    }
    return capitals;
}

} // namespace VelmorinFuzz
