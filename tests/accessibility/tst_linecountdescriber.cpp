// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the counts, fed with the outcome of each rule run as the
// window hands it over: the counters' names, the lines' descriptions, and the notices.
#include "Accessibility.h"
#include "AccessibilityRecorder.h"
#include "BrailleReadings.h"
#include "LineBoxAccessible.h"
#include "LineCountDescriber.h"
#include "RuleOutcome.h"
#include "SpokenNotice.h"
#include "SpokenWords.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Velmorin::LineCountDescriber;
using Velmorin::PoemSheet;
using Velmorin::RuleOutcome;

namespace {

constexpr int Title = PoemSheet::TitleElement;
// The screen reader's reading time, short enough for the tests to wait it out; the program's
// own is longer (LineCountDescriber::ReadingTime).
constexpr std::chrono::milliseconds ReadingTime = 400ms;
// A text the poet wrote in a line.
const QString Written = u"BİR GÜL DALINDA"_s;

RuleOutcome resetRun(int focused);

// The elements the describer writes to, as the window holds them: the title and 32 lines,
// a counter for each line, and the window the notice lives in.
class Sheet {
public:
    Sheet()
    {
        LineCountDescriber::Elements elements{};
        LineCountDescriber::Counters counters{};
        elements[Title] = new QLineEdit(&m_window);
        elements[Title]->setAccessibleName(Velmorin::SpokenWords::titleName());
        for (int n = 1; n <= PoemSheet::LineCount; ++n) {
            elements[n] = new QLineEdit(&m_window);
            elements[n]->setAccessibleName(Velmorin::SpokenWords::lineName(n));
            counters[n] = new QWidget(&m_window);
        }
        m_elements = elements;
        m_counters = counters;
        m_describer = new LineCountDescriber(elements, counters, &m_window, ReadingTime);
    }

    QWidget *element(int element) const { return m_elements[element]; }
    QString description(int element) const { return m_elements[element]->accessibleDescription(); }
    // What a screen reader shows of element on a braille display as it has the focus.
    QString shown(int element) const { return BrailleReadings::focusedWords(m_elements[element]); }
    // The same, for element named as the window names it, described by own, holding news.
    static QString withNews(int element, const QString &news, const QString &own)
    {
        const QString name = element == Title ? Velmorin::SpokenWords::titleName()
                                              : Velmorin::SpokenWords::lineName(element);
        return BrailleReadings::wordsWithNews(name, news, own);
    }
    // The descriptions reported for element, in order.
    QStringList reportedOf(int element) const
    {
        return AccessibilityRecorder::descriptionsOf(m_elements[element]);
    }
    // A screen reader reads the description of element, as its face tells the box.
    void read(int element)
    {
        QEvent read(Velmorin::LineBoxAccessible::descriptionRead());
        QCoreApplication::sendEvent(m_elements[element], &read);
    }
    // Another window takes over: a message box or the preview opens.
    void deactivate()
    {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&m_window, &deactivate);
    }
    QString counterName(int n) const { return m_counters[n]->accessibleName(); }
    Velmorin::SpokenNotice *notice() { return m_window.findChild<Velmorin::SpokenNotice *>(); }
    // What a screen reader speaks and flashes of the notice: its label's text.
    QString heardNotice() { return BrailleReadings::flashedNotification(notice()); }

    // A rule run; the descriptions that follow from the event loop are written afterwards.
    void run(const RuleOutcome &outcome)
    {
        m_describer->describe(outcome);
        m_focusedAtOnce = description(outcome.focused);
        m_shownAtOnce = shown(outcome.focused);
        m_leftAtOnce = description(outcome.left);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    // RESETLE pressed with the focus on element: the describer hears of it first, then the
    // rules empty the sheet (the title's focus is requested, and follows from a line).
    void reset(int focused)
    {
        m_describer->beforeReset(focused);
        m_titleBeforeRun = shown(Title);
        run(resetRun(focused));
    }
    // What the display would show of the title as the sheet was about to be emptied.
    QString titleShownBeforeReset() const { return m_titleBeforeRun; }
    // The descriptions of the element focused and the element left as the run returned,
    // before the event loop.
    QString focusedAtOnce() const { return m_focusedAtOnce; }
    QString leftAtOnce() const { return m_leftAtOnce; }
    // What the display shows of the element focused as the run returned.
    QString shownAtOnce() const { return m_shownAtOnce; }

private:
    QWidget m_window;
    LineCountDescriber::Elements m_elements{};
    LineCountDescriber::Counters m_counters{};
    LineCountDescriber *m_describer = nullptr;
    QString m_focusedAtOnce;
    QString m_leftAtOnce;
    QString m_shownAtOnce;
    QString m_titleBeforeRun;
};

// A move of the focus from element left to element focused, each holding the text given.
RuleOutcome move(int left, int focused, const QString &leftText = {},
                 const QString &focusedText = {})
{
    RuleOutcome outcome;
    outcome.left = left;
    outcome.focused = focused;
    outcome.leftText = leftText;
    outcome.focusedText = focusedText;
    return outcome;
}

// The move that finished a line, written in since it was entered empty, whose count the
// leave rule wrote, as the rules run it.
RuleOutcome leaveFilled(int line, const QString &count, int focused)
{
    RuleOutcome outcome = move(line, focused, Written);
    outcome.counts[line] = count;
    return outcome;
}

// RESETLE, as the rules run it: every count back to 0, the focus where it was (the title's
// focus is requested, and follows).
RuleOutcome resetRun(int focused)
{
    RuleOutcome outcome = move(focused, focused);
    outcome.sheetReset = true;
    for (int n = 1; n <= PoemSheet::LineCount; ++n)
        outcome.counts[n] = u"0"_s;
    return outcome;
}

} // namespace

class TestLineCountDescriber : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyCountStartsAtZero();
    void countOfTheLineLeftIsHeardOnEntry();
    void entryNamesTheLeftLinesOwnCount();
    void newsGoesInUnreported();
    void newsGoesOnceReadAndReadingStops();
    void newsStaysUntilRead();
    void newsGoesWhenTheWindowGivesWay();
    void lineLeftUnfinishedIsNotNamed_data();
    void lineLeftUnfinishedIsNotNamed();
    void titleNamesTheLineLeft();
    void countKeptFromAnEarlierRun();
    void focusComingBackIsNoticed();
    void focusSentElsewhereIsNotNoticed();
    void poetsOwnMoveBackIsNotNoticed();
    void resetInTheTitleIsNoticed();
    void resetInALineIsHeardWithTheTitle();
    void lineNewsIsNoResetForTheTitle();
    void resetNewsGoesWhenTheTitleIsNotEntered();
};

// As with a screen reader running.
void TestLineCountDescriber::initTestCase()
{
    QVERIFY(AccessibilityRecorder::switchOn());
    Velmorin::Accessibility::install({}); // its elements are plain line edits
}

void TestLineCountDescriber::init()
{
    AccessibilityRecorder::clear();
}

void TestLineCountDescriber::cleanup()
{
    AccessibilityRecorder::flagUnread();
}

void TestLineCountDescriber::everyCountStartsAtZero()
{
    Sheet sheet;
    QCOMPARE(sheet.description(Title), QString());
    QCOMPARE(sheet.description(1), u"0 hece"_s);
    QCOMPARE(sheet.description(32), u"0 hece"_s);
    QCOMPARE(sheet.counterName(1), u"1. mısranın hece sayısı: 0"_s);
    QCOMPARE(sheet.counterName(32), u"32. mısranın hece sayısı: 0"_s);
    QCOMPARE(sheet.heardNotice(), QString());
}

// The element entered names the count of the filled line just left with its own, at once;
// the line left is described by its new count only from the event loop, once the focus has
// been reported. The counter is named by its count at once.
void TestLineCountDescriber::countOfTheLineLeftIsHeardOnEntry()
{
    Sheet sheet;
    sheet.run(leaveFilled(1, u"5"_s, 2));
    QCOMPARE(sheet.shownAtOnce(), Sheet::withNews(2, u"1. mısra: 5 hece"_s, u"0 hece"_s));
    QCOMPARE(sheet.leftAtOnce(), u"0 hece"_s);
    QCOMPARE(sheet.description(1), u"5 hece"_s);
    QCOMPARE(sheet.shown(2), Sheet::withNews(2, u"1. mısra: 5 hece"_s, u"0 hece"_s));
    QCOMPARE(sheet.counterName(1), u"1. mısranın hece sayısı: 5"_s);
    QCOMPARE(sheet.counterName(2), u"2. mısranın hece sayısı: 0"_s);
    QCOMPARE(sheet.heardNotice(), QString());

    // Moving on drops the name of the line before from the line left.
    sheet.run(leaveFilled(2, u"7"_s, 3));
    QCOMPARE(sheet.description(2), u"7 hece"_s);
    QCOMPARE(sheet.shown(2), Sheet::withNews(2, {}, u"7 hece"_s));
    QCOMPARE(sheet.shown(3), Sheet::withNews(3, u"2. mısra: 7 hece"_s, u"0 hece"_s));
}

// Each count in its own place: the line entered is described by its own count, after the
// count of the line left.
void TestLineCountDescriber::entryNamesTheLeftLinesOwnCount()
{
    Sheet sheet;
    RuleOutcome outcome = leaveFilled(1, u"5"_s, 2);
    outcome.counts[2] = u"7"_s;
    sheet.run(outcome);
    QCOMPARE(sheet.shownAtOnce(), Sheet::withNews(2, u"1. mısra: 5 hece"_s, u"7 hece"_s));
    QCOMPARE(sheet.counterName(2), u"2. mısranın hece sayısı: 7"_s);
}

// The screen reader hears the news with the focus report, and never as a change: nothing is
// reported of line 2. The line left is reported with its new count.
void TestLineCountDescriber::newsGoesInUnreported()
{
    Sheet sheet;
    AccessibilityRecorder::clear();
    sheet.run(leaveFilled(1, u"5"_s, 2));
    QCOMPARE(sheet.shownAtOnce(), Sheet::withNews(2, u"1. mısra: 5 hece"_s, u"0 hece"_s));
    QCOMPARE(sheet.reportedOf(2), QStringList());
    QCOMPARE(AccessibilityRecorder::count(QAccessible::NameChanged, sheet.element(2)), 0);
    QCOMPARE(sheet.reportedOf(1), QStringList{u"5 hece"_s});
}

// Once the screen reader has read the news and stopped reading for ReadingTime, the element
// is described by its own count again: what is reported is an empty description, never
// spoken and never the news; asking again names the element's own count alone.
void TestLineCountDescriber::newsGoesOnceReadAndReadingStops()
{
    Sheet sheet;
    sheet.run(leaveFilled(1, u"5"_s, 2));
    AccessibilityRecorder::clear();
    sheet.read(2);
    QElapsedTimer sinceFirstReading;
    sinceFirstReading.start();
    QTest::qWait(ReadingTime.count() * 3 / 10);
    sheet.read(2); // still reading: the time runs from the last reading
    const QString own = Sheet::withNews(2, {}, u"0 hece"_s);
    QCOMPARE(sheet.shown(2), Sheet::withNews(2, u"1. mısra: 5 hece"_s, u"0 hece"_s));
    QTRY_COMPARE_WITH_TIMEOUT(sheet.shown(2), own, ReadingTime.count() * 3);
    QVERIFY2(sinceFirstReading.elapsed() > ReadingTime.count(),
             "the news went a reading time after the first reading, not the last");
    QCOMPARE(sheet.description(2), u"0 hece"_s);
    QCOMPARE(AccessibilityRecorder::count(QAccessible::NameChanged, sheet.element(2)), 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(sheet.reportedOf(2), QStringList{QString()});
#else
    QCOMPARE(sheet.reportedOf(2), QStringList());
#endif
}

// A screen reader slow to ask still hears the news: nothing goes before a reading. Reading
// another element starts nothing.
void TestLineCountDescriber::newsStaysUntilRead()
{
    Sheet sheet;
    sheet.run(leaveFilled(1, u"5"_s, 2));
    sheet.read(1);
    QTest::qWait(ReadingTime.count() * 3 / 2);
    QCOMPARE(sheet.shown(2), Sheet::withNews(2, u"1. mısra: 5 hece"_s, u"0 hece"_s));
}

// A message box or the preview opening ends the news at once: coming back is no news.
void TestLineCountDescriber::newsGoesWhenTheWindowGivesWay()
{
    Sheet sheet;
    sheet.run(leaveFilled(1, u"5"_s, Title));
    QCOMPARE(sheet.shown(Title), Sheet::withNews(Title, u"1. mısra: 5 hece"_s, {}));
    AccessibilityRecorder::clear();
    sheet.deactivate();
    QCOMPARE(sheet.description(Title), QString());
    QCOMPARE(sheet.shown(Title), Velmorin::SpokenWords::titleName());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(sheet.reportedOf(Title), QStringList{QString()});
#else
    QCOMPARE(sheet.reportedOf(Title), QStringList());
#endif
}

void TestLineCountDescriber::lineLeftUnfinishedIsNotNamed_data()
{
    QTest::addColumn<QString>("left"); // what line 4 holds as it is left
    QTest::addColumn<QString>("count");
    QTest::newRow("left as it was found") << Written << u"9"_s;
    QTest::newRow("emptied") << QString() << u"0"_s;
}

// A line left empty, or left as it was found (Shift+Tab back over finished lines), finished
// nothing: the element entered is described by its own count alone.
void TestLineCountDescriber::lineLeftUnfinishedIsNotNamed()
{
    QFETCH(QString, left);
    QFETCH(QString, count);
    Sheet sheet;
    sheet.run(leaveFilled(4, u"9"_s, 5));
    sheet.run(move(5, 4, QString(), Written)); // back into line 4, as written
    RuleOutcome outcome = move(4, 3, left);
    outcome.counts[4] = count;
    sheet.run(outcome);
    QCOMPARE(sheet.focusedAtOnce(), u"0 hece"_s);
    QCOMPARE(sheet.description(4), u"%1 hece"_s.arg(count));
}

// The title has no count of its own: it names the line left alone.
void TestLineCountDescriber::titleNamesTheLineLeft()
{
    Sheet sheet;
    sheet.run(leaveFilled(2, u"3"_s, Title));
    QCOMPARE(sheet.shownAtOnce(), Sheet::withNews(Title, u"2. mısra: 3 hece"_s, {}));
    sheet.run(move(Title, 1));
    QCOMPARE(sheet.description(Title), QString());
    QCOMPARE(sheet.shown(Title), Velmorin::SpokenWords::titleName());
}

// A count the rules did not write again is the one they last wrote.
void TestLineCountDescriber::countKeptFromAnEarlierRun()
{
    Sheet sheet;
    sheet.run(leaveFilled(1, u"4"_s, 2));
    sheet.run(move(2, 1, QString(), Written));
    sheet.run(move(1, 2, Written + u" SU"_s)); // changed: finished again
    QCOMPARE(sheet.shownAtOnce(), Sheet::withNews(2, u"1. mısra: 4 hece"_s, u"0 hece"_s));
    QCOMPARE(sheet.counterName(1), u"1. mısranın hece sayısı: 4"_s);
}

// A Tab out of empty line 3 enters line 4, whose enter rule sends the focus back to 3: the
// notice names the line the focus stays on.
void TestLineCountDescriber::focusComingBackIsNoticed()
{
    Sheet sheet;
    RuleOutcome enterFour = move(3, 4);
    enterFour.requestedLine = 3;
    sheet.run(enterFour);
    QCOMPARE(sheet.heardNotice(), QString());
    sheet.run(move(4, 3));
    QCOMPARE(sheet.heardNotice(), u"3. mısra boş"_s);
    QVERIFY(sheet.notice()->size().isEmpty()); // heard, never seen
}

// A rule that sends the focus to a line other than the one just left needs no notice: the
// focus report says where it is.
void TestLineCountDescriber::focusSentElsewhereIsNotNoticed()
{
    Sheet sheet;
    RuleOutcome enterThree = move(2, 3);
    enterThree.requestedLine = 1;
    sheet.run(enterThree);
    sheet.run(move(3, 1));
    QCOMPARE(sheet.heardNotice(), QString());
    QCOMPARE(sheet.focusedAtOnce(), u"0 hece"_s);
}

// Shift+Tab back to the line just left is the poet's own move, which the focus report says.
void TestLineCountDescriber::poetsOwnMoveBackIsNotNoticed()
{
    Sheet sheet;
    sheet.run(move(3, 4));
    sheet.run(move(4, 3));
    QCOMPARE(sheet.heardNotice(), QString());
}

// RESETLE with the focus in the title moves no focus: the notice says the sheet was emptied,
// in the title. Every count is 0 again.
void TestLineCountDescriber::resetInTheTitleIsNoticed()
{
    Sheet sheet;
    sheet.run(leaveFilled(1, u"5"_s, Title));
    sheet.reset(Title);
    QCOMPARE(sheet.heardNotice(), u"Alanlar boşaltıldı. Şiirin başlığı"_s);
    QCOMPARE(sheet.description(1), u"0 hece"_s);
    QCOMPARE(sheet.counterName(1), u"1. mısranın hece sayısı: 0"_s);
}

// From a line, the reset sends the focus to the title, which is heard with the news that
// the sheet was emptied: no notice, which the focus report would talk over. The news is
// reported before the rules empty the title, once; only the move that follows the reset
// brings it.
void TestLineCountDescriber::resetInALineIsHeardWithTheTitle()
{
    Sheet sheet;
    sheet.run(leaveFilled(1, u"5"_s, 2));
    AccessibilityRecorder::clear();
    sheet.reset(2);
    const QString emptied = Sheet::withNews(Title, u"Alanlar boşaltıldı"_s, {});
    QCOMPARE(sheet.titleShownBeforeReset(), emptied);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QStringList reportedOfTitle{u"Alanlar boşaltıldı"_s};
#else
    const QStringList reportedOfTitle;
#endif
    QCOMPARE(sheet.reportedOf(Title), reportedOfTitle);
    QCOMPARE(sheet.heardNotice(), QString());
    // Line 2's own news (line 1's count) went with the sheet, reported empty.
    QCOMPARE(sheet.reportedOf(2).value(0), QString());
    QCOMPARE(sheet.description(2), u"0 hece"_s);
    sheet.run(move(2, Title));
    QCOMPARE(sheet.shownAtOnce(), emptied);
    QCOMPARE(sheet.heardNotice(), QString());
    QCOMPARE(sheet.reportedOf(Title), reportedOfTitle);
    sheet.deactivate();
    QCOMPARE(sheet.description(Title), QString());
    QCOMPARE(sheet.shown(Title), Velmorin::SpokenWords::titleName());
    sheet.run(move(Title, 1));
    sheet.run(move(1, Title));
    QCOMPARE(sheet.focusedAtOnce(), QString());
    QCOMPARE(sheet.shownAtOnce(), Velmorin::SpokenWords::titleName());
}

// Only the reset's news makes the title say the sheet was emptied: news a line holds as the
// poet moves to the title (the count of the line before) goes with the move.
void TestLineCountDescriber::lineNewsIsNoResetForTheTitle()
{
    Sheet sheet;
    sheet.run(leaveFilled(1, u"5"_s, 2));
    sheet.run(move(2, Title));
    QCOMPARE(sheet.focusedAtOnce(), QString());
    QCOMPARE(sheet.shownAtOnce(), Velmorin::SpokenWords::titleName());
    QCOMPARE(sheet.shown(2), Sheet::withNews(2, {}, u"0 hece"_s));
}

// The reset from a line whose focus request the title never takes: the next move elsewhere
// names no emptied sheet, and the title's news is gone.
void TestLineCountDescriber::resetNewsGoesWhenTheTitleIsNotEntered()
{
    Sheet sheet;
    sheet.reset(2);
    sheet.run(move(2, 3));
    QCOMPARE(sheet.focusedAtOnce(), u"0 hece"_s);
    QCOMPARE(sheet.shownAtOnce(), Sheet::withNews(3, {}, u"0 hece"_s));
    QCOMPARE(sheet.description(Title), QString());
    QCOMPARE(sheet.shown(Title), Velmorin::SpokenWords::titleName());
    sheet.run(move(3, Title));
    QCOMPARE(sheet.focusedAtOnce(), QString());
    QCOMPARE(sheet.shownAtOnce(), Velmorin::SpokenWords::titleName());
}

QTEST_MAIN(TestLineCountDescriber)
#include "tst_linecountdescriber.moc"
