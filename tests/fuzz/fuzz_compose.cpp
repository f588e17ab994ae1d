// SPDX-License-Identifier: GPL-3.0-or-later
// The composed poem, checked against a poem laid out here from its format, in capitals
// written out in Oracles.h.
//
// Input layout, read as UTF-16 code units (see FuzzSupport.h):
//   unit 0      header: bit 0 set = a prior text comes first;
//               bits 1-6 = how many lines the list holds (0-63, so lists shorter than,
//               equal to and longer than the 32 lines of a sheet are all reached)
//   then        the prior text (only if bit 0 is set), the title, line 1, line 2, ...
//               each as one length unit (its low byte, 0-255, is the length) followed by
//               that many units, cut short where the input ends.
// Pieces past the end of the input are empty. Lengths are given, not marked, so that a
// piece can hold any unit at all: CR, LF, NUL, spaces at either end.

#include "FuzzSupport.h"
#include "Oracles.h"
#include "PoemComposer.h"

#include <string_view>

namespace {

constexpr qsizetype SheetLines = 32;

class PieceReader {
public:
    explicit PieceReader(QStringView units) : m_units(units) {}

    bool atEnd() const { return m_pos >= m_units.size(); }

    char16_t takeUnit() { return atEnd() ? 0 : m_units[m_pos++].unicode(); }

    QString takePiece()
    {
        if (atEnd())
            return QString();
        const qsizetype wanted = takeUnit() & 0xFF;
        const qsizetype length = qMin(wanted, m_units.size() - m_pos);
        const QStringView piece = m_units.sliced(m_pos, length);
        m_pos += length;
        return piece.toString();
    }

private:
    QStringView m_units;
    qsizetype m_pos = 0;
};

// Drops plain spaces (U+0020) from both ends and nothing else.
QString withoutOuterSpaces(const QString &text)
{
    const std::u16string_view units(reinterpret_cast<const char16_t *>(text.utf16()),
                                    size_t(text.size()));
    const size_t first = units.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return QString();
    const size_t last = units.find_last_not_of(u' ');
    const std::u16string_view kept = units.substr(first, last - first + 1);
    // Copied unit for unit: QString::fromUtf16 would read a leading U+FEFF or U+FFFE as a
    // byte-order mark.
    return QStringView(kept.data(), qsizetype(kept.size())).toString();
}

// The composed poem as its format describes it, piece by piece: three spaces, "[ ", the
// title in capitals, " ] ", CR LF, CR LF; then for each written verse line one space, the
// line in capitals without outer spaces, CR LF, and one more CR LF after every fourth line.
// The lines written are those up to and including the first empty one, at most a sheet's
// worth; lines past the end of the list are empty.
QString expectedPoem(const QString &title, const QStringList &lines)
{
    const QString crlf = QStringLiteral("\r\n");
    QString poem = QStringLiteral("   [ ") + VelmorinFuzz::inCapitals(title) +
                   QStringLiteral(" ] ") + crlf + crlf;
    for (qsizetype number = 1; number <= SheetLines; ++number) {
        const QString line = number <= lines.size() ? lines[number - 1] : QString();
        poem += QStringLiteral(" ") + withoutOuterSpaces(VelmorinFuzz::inCapitals(line)) + crlf;
        if (number % 4 == 0)
            poem += crlf;
        if (line.isEmpty())
            return poem;
    }
    return poem;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString units = VelmorinFuzz::unitsFromBytes(data, size);
    PieceReader reader(units);

    const char16_t header = reader.takeUnit();
    const bool hasPrior = header & 1;
    const int lineCount = (header >> 1) & 0x3F;
    const QString prior = hasPrior ? reader.takePiece() : QString();
    const QString title = reader.takePiece();
    QStringList lines;
    for (int n = 0; n < lineCount; ++n)
        lines << reader.takePiece();

    const QString poem = Velmorin::composePoem(title, lines);
    FUZZ_CHECK(poem == expectedPoem(title, lines), "the poem is not laid out as its format says");

    // Prior text is kept in front, untouched.
    if (!prior.isEmpty()) {
        FUZZ_CHECK(Velmorin::composePoem(title, lines, prior) == prior + poem,
                   "the poem after a prior text is not the prior text and the same poem");
    }
    FUZZ_CHECK(Velmorin::composePoem(title, lines, QString()) == poem,
               "an empty prior text changed the poem");
    return 0;
}
