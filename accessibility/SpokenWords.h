// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Velmorin::SpokenWords {

// Every word a screen reader hears of the sheet and the preview that no element shows: the
// names of the elements, the counts heard with the lines, and the notices. Kept in one place,
// so that what is heard reads as one voice and its Turkish is checked in one file.

QString titleName();                              // the title box
QString lineName(int n);                          // verse line n
QString quillName(int n);                         // the quill that marks line n as being written
QString counterName(int n, const QString &count); // the counter of line n, with its count
QString previewTextName();                        // the preview's text box
QString closeButtonName();                        // a message box's close button, "×"

// A line's own description: its syllable count.
QString syllables(const QString &count);
// The count of line n, named as the next element takes the focus.
QString lineCount(int n, const QString &count);
// Two descriptions heard one after the other, as two sentences.
QString thenSaid(const QString &first, const QString &second);

// Notices: the focus came straight back to line n, which is empty; the sheet was emptied with
// the focus in the title.
QString lineEmpty(int n);
QString sheetEmptied();
// The sheet was emptied: heard with the title as the focus comes to it from a line.
QString fieldsEmptied();

} // namespace Velmorin::SpokenWords
