// SPDX-License-Identifier: GPL-3.0-or-later
// The line and title rules, driven without a window as a sequence of steps: the poet's
// edits of the element that holds the focus, focus moves and resets. After every step the
// sheet must be the one a model kept here expects, and its invariants must hold: lines are
// filled in order, each line not being written shows its own vowel count and stands in
// capitals, the quill marks the focused line only, counter 33 stays "0".
//
// Input layout (see ByteReader in FuzzSupport.h): a sequence of steps, each an operation
// byte followed by what it needs:
//   0  focus moves to the element of the next byte modulo 33 (0 the title, 1-32 a line)
//   1  a chunk is typed at the end of the focused element's text
//   2  the focused element's text is replaced by a chunk
//   3  the next byte's number of units is deleted from the end (255: all of it)
//   4  the sheet is reset

#include "FakeSheet.h"
#include "FuzzSupport.h"
#include "Oracles.h"

#include <array>

namespace {

using Velmorin::PoemSheet;

// The sheet as the rules describe it, kept apart from the program's rules.
class SheetModel {
public:
    SheetModel() { m_counters.fill(QStringLiteral("0")); }

    int focus() const { return m_focus; }

    QString &focusedText()
    {
        return m_focus == PoemSheet::TitleElement ? m_title : m_lines[m_focus];
    }

    // Leaving the element runs its leave rule; entering a line after an empty earlier one
    // leaves it again for the first empty line.
    void moveFocus(int to)
    {
        if (to == m_focus)
            return;
        leave(m_focus);
        m_focus = to;
        for (int j = 1; j < to; ++j) {
            if (m_lines[j].isEmpty()) {
                leave(to);
                m_focus = j;
                return;
            }
        }
    }

    void reset()
    {
        m_title.clear();
        for (int n = 1; n <= PoemSheet::LineCount; ++n) {
            m_lines[n].clear();
            m_counters[n] = QStringLiteral("0");
        }
        moveFocus(PoemSheet::TitleElement);
    }

    void check(const FakeSheet &sheet) const
    {
        FUZZ_CHECK(sheet.focus == m_focus, "the focus is not where the fill order puts it");
        FUZZ_CHECK(sheet.title() == m_title,
                   "the title is not the text written, in capitals once left");
        for (int n = 1; n <= PoemSheet::LineCount; ++n) {
            FUZZ_CHECK(n >= m_focus || !sheet.line(n).isEmpty(),
                       "a line before the focus is empty");
            FUZZ_CHECK(sheet.line(n) == m_lines[n],
                       "a line is not the text written, in capitals once left");
            FUZZ_CHECK(sheet.counter(n) == m_counters[n],
                       "a counter is not its line's vowel count");
            FUZZ_CHECK(sheet.quillVisible(n) == (n == m_focus),
                       "a quill is shown off the focused line");
        }
        FUZZ_CHECK(sheet.counter(PoemSheet::CounterCount) == QStringLiteral("0"),
                   "counter 33 changed");
    }

private:
    void leave(int element)
    {
        if (element == PoemSheet::TitleElement) {
            m_title = VelmorinFuzz::inCapitals(m_title);
            return;
        }
        m_counters[element] = QString::number(VelmorinFuzz::vowelCount(m_lines[element]));
        m_lines[element] = VelmorinFuzz::inCapitals(m_lines[element]);
    }

    QString m_title;
    std::array<QString, PoemSheet::LineCount + 1> m_lines;
    std::array<QString, PoemSheet::LineCount + 1> m_counters;
    int m_focus = PoemSheet::TitleElement;
};

// The poet writes into the element that holds the focus, and only there.
void write(FakeSheet &sheet, const QString &text)
{
    if (sheet.focus == PoemSheet::TitleElement)
        sheet.setTitle(text);
    else
        sheet.setLine(sheet.focus, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VelmorinFuzz::ByteReader reader(data, size);
    FakeSheet sheet;
    SheetModel model;
    while (!reader.atEnd()) {
        switch (reader.takeByte() % 5) {
        case 0: {
            const int to = reader.takeByte() % (PoemSheet::LineCount + 1);
            sheet.moveFocus(to);
            model.moveFocus(to);
            break;
        }
        case 1:
            model.focusedText() += reader.takeChunk();
            write(sheet, model.focusedText());
            break;
        case 2:
            model.focusedText() = reader.takeChunk();
            write(sheet, model.focusedText());
            break;
        case 3: {
            const int cut = reader.takeByte();
            QString &text = model.focusedText();
            text.chop(cut == 255 ? text.size() : cut);
            write(sheet, text);
            break;
        }
        default:
            sheet.reset();
            model.reset();
            break;
        }
        model.check(sheet);
        sheet.log.clear(); // the rules' log is for the Qt tests; here it would only grow
    }
    return 0;
}
