// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a line box through its text interface, asked of any text
// at every offset, for every kind of piece. The characters, words and sentences of a text
// are walked from its start, each piece from the end of the one before: they must tile the
// text in at most one piece per unit, no piece boundary may fall between the two halves of
// a surrogate pair, and the pieces at, before and after any offset must be the tile that
// holds it and its neighbours. The line, the paragraph and no boundary give the whole text.
//
// Input layout (see ByteReader in FuzzSupport.h): a byte that places the caret, then chunks
// that make up the text, one after another. Texts up to AllOffsets units are asked at every
// offset; longer ones, up to 65,280 units a chunk, near their start, near their end and
// around 32,767 units, where a 16-bit offset would wrap.

#include "FuzzSupport.h"
#include "LineBoxAccessible.h"
#include "OneLineEdit.h"
#include "QtApplication.h"

#include <QAccessible>
#include <vector>

namespace {

using Boundary = QAccessible::TextBoundaryType;

constexpr int AllOffsets = 256;
constexpr int Around = 12;

struct Piece {
    int start = -1;
    int end = -1;
    QString text;

    bool operator==(const Piece &other) const = default;
};

const Piece Nothing{};

enum class Question { At, Before, After };

class Reader {
public:
    Reader(QAccessibleTextInterface &face, const QString &text) : m_face(face), m_text(text) {}

    Piece ask(Question question, int offset, Boundary boundary) const
    {
        Piece piece{-9, -9, {}};
        if (question == Question::At)
            piece.text = m_face.textAtOffset(offset, boundary, &piece.start, &piece.end);
        else if (question == Question::Before)
            piece.text = m_face.textBeforeOffset(offset, boundary, &piece.start, &piece.end);
        else
            piece.text = m_face.textAfterOffset(offset, boundary, &piece.start, &piece.end);
        checkPiece(piece);
        return piece;
    }

    // Nothing, or a piece of the text that is not empty, holds its text and cuts no pair.
    void checkPiece(const Piece &piece) const
    {
        if (piece == Nothing)
            return;
        FUZZ_CHECK(0 <= piece.start && piece.start < piece.end && piece.end <= m_text.size(),
                   "a piece lies outside the text or is empty");
        FUZZ_CHECK(piece.text == m_text.mid(piece.start, piece.end - piece.start),
                   "a piece's text is not the text between its offsets");
        FUZZ_CHECK(!splitsPair(piece.start) && !splitsPair(piece.end),
                   "a piece splits a surrogate pair");
    }

    // The pieces of one kind from the start of the text, each asked for after the start of
    // the one before; at most one piece per unit, or the walk would never end.
    std::vector<Piece> tiles(Boundary boundary) const
    {
        std::vector<Piece> tiles{ask(Question::At, 0, boundary)};
        FUZZ_CHECK(tiles.front().start == 0, "the first piece does not start the text");
        while (tiles.back().end < m_text.size()) {
            FUZZ_CHECK(qsizetype(tiles.size()) < m_text.size(), "the pieces never end");
            const Piece next = ask(Question::After, tiles.back().start, boundary);
            FUZZ_CHECK(next.start == tiles.back().end,
                       "the piece after one does not start where it ends");
            tiles.push_back(next);
        }
        return tiles;
    }

    // The piece at offset is the tile that holds it, the piece before and after it that
    // tile's neighbours.
    void checkAround(const std::vector<Piece> &tiles, int offset, Boundary boundary) const
    {
        size_t k = 0;
        while (tiles[k].end <= offset)
            ++k;
        FUZZ_CHECK(ask(Question::At, offset, boundary) == tiles[k],
                   "the piece at an offset is not the tile that holds it");
        FUZZ_CHECK(ask(Question::Before, offset, boundary) == (k > 0 ? tiles[k - 1] : Nothing),
                   "the piece before an offset is not the tile before it");
        FUZZ_CHECK(ask(Question::After, offset, boundary) ==
                       (k + 1 < tiles.size() ? tiles[k + 1] : Nothing),
                   "the piece after an offset is not the tile after it");
    }

    // Near a long text's offset, the pieces walked a few steps in each direction.
    void checkNear(int offset, Boundary boundary) const
    {
        const Piece at = ask(Question::At, offset, boundary);
        FUZZ_CHECK(at.start <= offset && offset < at.end,
                   "the piece at an offset does not hold it");
        const Piece after = ask(Question::After, offset, boundary);
        FUZZ_CHECK(at.end == m_text.size() ? after == Nothing : after.start == at.end,
                   "the piece after an offset does not start where the one at it ends");
        const Piece before = ask(Question::Before, offset, boundary);
        FUZZ_CHECK(at.start == 0 ? before == Nothing : before.end == at.start,
                   "the piece before an offset does not end where the one at it starts");
    }

    // At the end, past it and before the start: what each kind of piece answers there.
    void checkEnds(const std::vector<Piece> &tiles, Boundary boundary) const
    {
        const int size = int(m_text.size());
        const Piece last = boundary == QAccessible::CharBoundary ? Nothing : tiles.back();
        for (const int end : {size, -1}) {
            FUZZ_CHECK(ask(Question::At, end, boundary) == last,
                       "the end is not in the last word or sentence, or holds a character");
            FUZZ_CHECK(ask(Question::After, end, boundary) == Nothing, "a piece after the end");
        }
        for (const int outside : {-3, size + 1}) {
            for (const Question question : {Question::At, Question::Before, Question::After})
                FUZZ_CHECK(ask(question, outside, boundary) == Nothing,
                           "a piece at an offset outside the text");
        }
    }

    void checkWholeLine(int offset, Boundary boundary) const
    {
        const int size = int(m_text.size());
        const bool inside = 0 <= offset && offset <= size;
        FUZZ_CHECK(ask(Question::At, offset, boundary) ==
                       (inside ? Piece{0, size, m_text} : Nothing),
                   "the line is not the whole text");
        FUZZ_CHECK(ask(Question::Before, offset, boundary) == Nothing, "a line before the line");
        FUZZ_CHECK(ask(Question::After, offset, boundary) == Nothing, "a line after the line");
    }

private:
    bool splitsPair(int offset) const
    {
        return 0 < offset && offset < m_text.size() && m_text[offset - 1].isHighSurrogate() &&
               m_text[offset].isLowSurrogate();
    }

    QAccessibleTextInterface &m_face;
    const QString &m_text;
};

// The offsets a text is asked at: all of them for a short text, else those near its ends
// and around 32,767.
std::vector<int> offsetsOf(int size)
{
    std::vector<int> offsets;
    for (int offset = 0; offset < size; ++offset) {
        const bool near =
            offset < Around || offset >= size - Around || std::abs(offset - 32'767) < Around;
        if (size <= AllOffsets || near)
            offsets.push_back(offset);
    }
    return offsets;
}

void checkPieces(const Reader &reader, int size)
{
    if (size == 0) {
        for (const Boundary boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                        QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
            for (const int offset : {-2, -1, 0, 1}) {
                for (const Question question : {Question::At, Question::Before, Question::After})
                    FUZZ_CHECK(reader.ask(question, offset, boundary) == Nothing,
                               "a piece of the empty text");
            }
        }
        return;
    }
    const std::vector<int> offsets = offsetsOf(size);
    for (const Boundary boundary :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
        if (size <= AllOffsets) {
            const std::vector<Piece> tiles = reader.tiles(boundary);
            for (const int offset : offsets)
                reader.checkAround(tiles, offset, boundary);
            reader.checkEnds(tiles, boundary);
        } else {
            for (const int offset : offsets)
                reader.checkNear(offset, boundary);
        }
    }
    for (const Boundary boundary :
         {QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
        for (const int offset : {-3, 0, size / 2, size, size + 1})
            reader.checkWholeLine(offset, boundary);
    }
}

// The rest of the interface at a few offsets: text between offsets, the one attribute run,
// the caret and the selection kept inside the text.
void checkTheRest(QAccessibleTextInterface &face, const QString &text)
{
    const int size = int(text.size());
    FUZZ_CHECK(face.characterCount() == size, "the character count is not the text's length");
    for (const int offset : {-1, 0, size / 2, size - 1, size, size + 1}) {
        if (offset >= 0)
            FUZZ_CHECK(face.text(offset, offset + 3) == text.mid(offset, 3),
                       "the text between two offsets is wrong");
        int start = -9;
        int end = -9;
        face.attributes(offset, &start, &end);
        FUZZ_CHECK(start == 0 && end == size, "the line is not one attribute run");
        face.setSelection(0, offset, offset + 5);
        face.selection(0, &start, &end);
        FUZZ_CHECK(0 <= start && start <= end && end <= size, "the selection left the text");
        face.setCursorPosition(offset);
        const int expected = offset < 0 ? size : std::min(offset, size);
        FUZZ_CHECK(face.cursorPosition() == expected, "the caret is not where it was put");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VelmorinFuzz::ByteReader input(data, size);
    const uint8_t caret = input.takeByte();
    QString text;
    while (!input.atEnd())
        text += input.takeChunk();

    static Velmorin::OneLineEdit *box = new Velmorin::OneLineEdit(nullptr);
    box->setText(text);
    // The box keeps one line: what is asked of is the text it holds.
    const QString shown = box->text();
    box->setCursorPosition(int(shown.size() * caret / 255));
    Velmorin::LineBoxAccessible face(box);
    QAccessibleTextInterface *textFace = face.textInterface();
    FUZZ_CHECK(textFace, "the line box has no text interface");
    checkPieces(Reader(*textFace, shown), int(shown.size()));
    checkTheRest(*textFace, shown);
    return 0;
}
