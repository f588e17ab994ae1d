// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <bitset>

class QLineEdit;
class QWidget;

namespace Velmorin {

class CounterLabel;
class SpokenNotice;

// What a screen reader hears of the syllable counts besides the counters themselves: each
// verse line is described by its count ("5 hece"), and the element that has just taken the
// focus from a filled line also names that line's count first ("1. mısra: 5 hece. 0 hece"),
// so that the count of the line just finished is heard once, as the next element is
// announced, without going back.
//
// Descriptions are written after a rule run has finished, from the finished captions, and
// each only when it changes. The element that takes the focus is described at once, before
// the toolkit reports the focus; every other description follows from the event loop,
// after the focus is reported. So a screen reader that speaks description changes of the
// element it is on hears none of them: the new element's is read with the focus, and the
// line left is no longer the one it is on.
//
// A line that sends the focus straight back to the line it came from (Tab out of an empty
// line) is named by a spoken notice: the screen reader hears of both moves at once, and
// keeps quiet about a focus that ends where it started.
class LineCountDescriber : public QObject {
    Q_OBJECT

public:
    static constexpr int LineCount = 32;
    using Lines = std::array<QLineEdit *, LineCount + 1>;       // [0] the title, [n] line n
    using Counters = std::array<CounterLabel *, LineCount + 1>; // [n] the counter of line n

    // The notice lives in window.
    LineCountDescriber(const Lines &elements, const Counters &counters, QWidget *window);

    // After each rule run: element `focused` (0 the title, or a line) holds the focus now.
    void describe(int focused);
    // A rule asked for the focus of `element`; the move follows after the rule.
    void focusRequested(int element);
    // The sheet was emptied. With the focus in the title already, no focus report follows:
    // a notice says it.
    void sheetReset();

private:
    QString described(int element, int left) const;
    // Whether the count of line `element` differs from the one its description was built with.
    bool captionChanged(int element) const;
    // Builds the description of `element` again, with the count of `left` first unless it is
    // `element` itself.
    void refresh(int element, int left);
    void writeAll();
    static void write(QLineEdit *element, const QString &description);

    Lines m_elements;
    Counters m_counters;
    std::array<QString, LineCount + 1> m_wanted;
    std::array<QString, LineCount + 1> m_captions; // the counts m_wanted was built with
    std::bitset<LineCount + 1> m_unwritten;        // descriptions changed since writeAll()
    SpokenNotice *m_notice;
    int m_focused = 0;
    static constexpr int NoRequest = -1;
    int m_left = 0;
    int m_requested = NoRequest;
    bool m_writePending = false;
};

} // namespace Velmorin
