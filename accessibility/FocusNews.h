// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

class QWidget;

namespace Velmorin {

class OwnDescriptions;
struct RuleOutcome;

// What the element taking the focus is heard with before its own description, for one
// reading. The element that takes the focus on the move that finished a line (the line left
// holds text the poet changed there) names that line's count first ("1. mısra: 5 hece. 0
// hece"): the count of the line just finished is heard once, as the next element is
// announced, without going back. Likewise the title, when the reset pressed in a line brings
// the focus to it, is heard with "Alanlar boşaltıldı". That news is written before the reset
// empties the boxes, and reported: the title is not the focus yet, so no screen reader speaks
// the change, and one that keeps descriptions (Orca 48) knows the news before the title's
// text being emptied has it look at the title, which it may do ahead of the focus report.
//
// Once the screen reader has stopped reading the description (the reading time after its
// last read), or the window gives way to another, the element is described by its own
// description again, so that asking where the focus is, or coming back from a message box,
// does not name the other line's count. Neither change is heard: a count's news goes in
// unreported, before the focus report; any news's removal is reported as an empty
// description, which makes a screen reader that keeps descriptions (Orca 48) forget the news
// and one that speaks description changes hear nothing; the own description then follows
// unreported, read by a screen reader that asks again (Orca 43 asks each time; Orca 48 on the
// next focus report). A reported own description would be spoken as a change, the element
// being the focus.
//
// The news is also what a braille reader finds with the focus: Orca 48 shows the focused
// box's description on its braille line, after the text; Orca 43 shows only the name. On Qt
// 6.4's desktop (Orca 43) the news therefore goes before the element's name instead ("1.
// mısra: 5 hece. 2. mısra"), in and out unreported, the description being its own throughout.
class FocusNews : public QObject {
    Q_OBJECT

public:
    // The news is written over the descriptions' elements; window is the sheet's window,
    // whose deactivation ends the news.
    FocusNews(OwnDescriptions &descriptions, QWidget *window,
              std::chrono::milliseconds readingTime);

    // Before the reset empties the sheet, with the element that has the focus.
    void beforeReset(int focused);
    // After each rule run, once the descriptions have taken it: the news the focused element
    // is heard with, told if the run brings any. Returns whether it holds news now.
    bool tell(const RuleOutcome &outcome);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the element taking the focus is heard with before its own description, if any.
    QString news(const RuleOutcome &outcome) const;
    bool leftLineFinished(const RuleOutcome &outcome) const;
    void tellNews(int element, const QString &news);
    // The news leaves its element unreported, as the focus moves on.
    void forgetNews();
    // The element holding news is described by its own description again: an empty one
    // reported, then its own unreported.
    void dropNews();

    OwnDescriptions &m_descriptions;
    QString m_textOnEntry; // what the focused element held as the focus came to it
    int m_withNews;        // the element whose description (or name) holds news
    QString m_ownName;     // its name without the news
    QTimer m_reading;      // runs from each reading of the news
};

} // namespace Velmorin
