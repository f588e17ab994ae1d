// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a line box through its text interface: the pieces of its text
// (characters, words, sentences, the line), pinned exactly; words as screen readers take them,
// from one word's start to the next's, and every other piece the same as the toolkit's own
// line-edit face answers wherever that face answers at all.
#include "Accessibility.h"
#include "AccessibilityRecorder.h"
#include "LineBoxAccessible.h"
#include "WindowStandIns.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QTest>
#include <QTextBoundaryFinder>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;
using FlatLineEdit = StandIn::LineBox;
using Velmorin::LineBoxAccessible;
using Boundary = QAccessible::TextBoundaryType;

namespace {

// An answer of the text interface: the piece's text, its start and its end.
struct Piece {
    QString text;
    int start = -1;
    int end = -1;

    bool operator==(const Piece &other) const = default;
};

// The answer where there is no piece, as the toolkit gives it.
const Piece Nothing{QString(), -1, -1};

enum class Question { At, Before, After };

// Ends the process when the running test has not finished in time, naming the question it
// stopped at: a query that never returns must fail its test within seconds, not hang it.
// Armed for each test (init()), disarmed after it (cleanup()); each question asked says
// where it is (at()).
class Watchdog {
public:
    // Far more than any test here takes, a million units under the sanitizers included.
    static constexpr std::chrono::seconds Limit{10};

    Watchdog() : m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }

    void arm(const QByteArray &test)
    {
        std::lock_guard lock(m_mutex);
        m_test = test;
        m_where = "the start";
        m_deadline = std::chrono::steady_clock::now() + Limit;
        m_armed = true;
        m_changed.notify_one();
    }
    void disarm()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
        m_changed.notify_one();
    }
    void at(const QByteArray &where)
    {
        std::lock_guard lock(m_mutex);
        m_where = where;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            if (!m_armed) {
                m_changed.wait(lock);
                continue;
            }
            if (m_changed.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed &&
                std::chrono::steady_clock::now() >= m_deadline) {
                std::fprintf(stderr, "FAIL!  : %s no answer within %lld s, stopped at %s\n",
                             m_test.constData(), static_cast<long long>(Limit.count()),
                             m_where.constData());
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    QByteArray m_test;
    QByteArray m_where;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_quit = false;
    std::thread m_thread;
};

Watchdog *watchdog = nullptr;

// Tells the watchdog which question other than a piece's is being asked, at which offset.
void asking(const char *question, int offset)
{
    watchdog->at(QByteArray(question) + " at " + QByteArray::number(offset));
}

const char *questionName(Question question)
{
    switch (question) {
    case Question::At:
        return "textAtOffset";
    case Question::Before:
        return "textBeforeOffset";
    case Question::After:
        return "textAfterOffset";
    }
    return "";
}

Piece ask(QAccessibleTextInterface *face, Question question, int offset, Boundary boundary)
{
    watchdog->at(QByteArray(questionName(question)) + " at " + QByteArray::number(offset) +
                 ", boundary " + QByteArray::number(int(boundary)));
    Piece piece{QString(), -9, -9};
    switch (question) {
    case Question::At:
        piece.text = face->textAtOffset(offset, boundary, &piece.start, &piece.end);
        break;
    case Question::Before:
        piece.text = face->textBeforeOffset(offset, boundary, &piece.start, &piece.end);
        break;
    case Question::After:
        piece.text = face->textAfterOffset(offset, boundary, &piece.start, &piece.end);
        break;
    }
    return piece;
}

const Boundary Boundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                               QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                               QAccessible::LineBoundary,     QAccessible::NoBoundary};
const Question Questions[] = {Question::At, Question::Before, Question::After};

QAccessibleTextInterface *textFace(QWidget *box)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    return face ? face->textInterface() : nullptr;
}

// Where the toolkit's own line-edit face never returns, so that it is never asked there: for
// the sentence at the end of a text whose end is an edge between pieces (and for words, which
// are not compared with it). Its questions before and after an offset, and at any other
// offset, all return.
bool toolkitNeverAnswers(const QString &text, Question question, int offset, Boundary boundary)
{
    if (question != Question::At || text.isEmpty() || boundary != QAccessible::SentenceBoundary ||
        offset != text.size())
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    finder.setPosition(offset);
    return finder.boundaryReasons() &
           (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
}

} // namespace

namespace {

QByteArray shown(const Piece &piece)
{
    return u"\"%1\" %2 to %3"_s.arg(piece.text).arg(piece.start).arg(piece.end).toUtf8();
}

} // namespace

namespace QTest {
template <> char *toString(const Piece &piece)
{
    return qstrdup(shown(piece).constData());
}
} // namespace QTest

Q_DECLARE_METATYPE(Piece)

class TestLineBoxAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void piecesAroundAnOffset_data();
    void piecesAroundAnOffset();
    void answersAsTheToolkitsOwnFace_data();
    void answersAsTheToolkitsOwnFace();
    void everyQuestionAnswersAtOnce_data();
    void everyQuestionAnswersAtOnce();
    void lineIsOneAttributeRun_data();
    void lineIsOneAttributeRun();
    void writingThroughTheInterfaceKeepsOneLine_data();
    void writingThroughTheInterfaceKeepsOneLine();
};

// As with a screen reader running before the window is made.
void TestLineBoxAccessible::initTestCase()
{
    QVERIFY(AccessibilityRecorder::switchOn());
    Velmorin::Accessibility::install(StandIn::classes());
    watchdog = new Watchdog;
}

void TestLineBoxAccessible::cleanupTestCase()
{
    delete std::exchange(watchdog, nullptr);
}

void TestLineBoxAccessible::init()
{
    AccessibilityRecorder::clear();
    QByteArray test = QTest::currentTestFunction();
    if (const char *row = QTest::currentDataTag())
        test += QByteArray("(") + row + ")";
    watchdog->arm(test);
}

void TestLineBoxAccessible::cleanup()
{
    watchdog->disarm();
    AccessibilityRecorder::flagUnread();
}

void TestLineBoxAccessible::piecesAroundAnOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<Piece>("at");
    QTest::addColumn<Piece>("before");
    QTest::addColumn<Piece>("after");

    const auto row = [](const char *name, const QString &text, int offset, Boundary boundary,
                        const Piece &at, const Piece &before, const Piece &after, int caret = 0) {
        QTest::newRow(name) << text << caret << offset << int(boundary) << at << before << after;
    };
    const Boundary Char = QAccessible::CharBoundary;
    const Boundary Word = QAccessible::WordBoundary;
    const Boundary Sentence = QAccessible::SentenceBoundary;

    const QString poem = u"ŞİİR YAZARIM"_s;
    const Piece whole{poem, 0, 12};
    row("character at the start", poem, 0, Char, {u"Ş"_s, 0, 1}, Nothing, {u"İ"_s, 1, 2});
    row("character at the last letter", poem, 11, Char, {u"M"_s, 11, 12}, {u"I"_s, 10, 11},
        Nothing);
    row("no character at the end", poem, 12, Char, Nothing, {u"M"_s, 11, 12}, Nothing);
    // A word runs to the start of the next, the space after it included.
    const Piece first{u"ŞİİR "_s, 0, 5};
    const Piece last{u"YAZARIM"_s, 5, 12};
    row("word inside the first word", poem, 2, Word, first, Nothing, last);
    row("word at the space after it", poem, 4, Word, first, Nothing, last);
    row("word at the start of the last word", poem, 5, Word, last, first, Nothing);
    // The end belongs to the last word.
    row("word at the end, the last word", poem, 12, Word, last, first, Nothing);
    row("word at -1, the end", poem, -1, Word, last, first, Nothing);
    row("word at -2, the caret", poem, -2, Word, last, first, Nothing, 6);
    // Where the toolkit's own face answers an empty piece from -1 to 0, this one answers
    // nothing, as it does at the start.
    row("sentence of one sentence", poem, 3, Sentence, whole, Nothing, Nothing);
    row("sentence at the end, the last sentence", poem, 12, Sentence, whole, whole, Nothing);
    row("line at the start", poem, 0, QAccessible::LineBoundary, whole, Nothing, Nothing);
    row("line at the end", poem, 12, QAccessible::LineBoundary, whole, Nothing, Nothing);
    row("paragraph", poem, 5, QAccessible::ParagraphBoundary, whole, Nothing, Nothing);
    row("no boundary", poem, 5, QAccessible::NoBoundary, whole, Nothing, Nothing);
    row("past the end", poem, 13, Word, Nothing, Nothing, Nothing);
    row("before the start", poem, -5, Word, Nothing, Nothing, Nothing);

    row("circumflexed letter", u"hâlâ gül"_s, 1, Char, {u"â"_s, 1, 2}, {u"h"_s, 0, 1},
        {u"l"_s, 2, 3});
    row("word with circumflexes", u"hâlâ gül"_s, 1, Word, {u"hâlâ "_s, 0, 5}, Nothing,
        {u"gül"_s, 5, 8});
    row("dotless ı", u"ılık İzmir"_s, 0, Char, {u"ı"_s, 0, 1}, Nothing, {u"l"_s, 1, 2});
    row("word with a dotted capital İ", u"ılık İzmir"_s, 5, Word, {u"İzmir"_s, 5, 10},
        {u"ılık "_s, 0, 5}, Nothing);

    row("right-to-left word", u"שלום עולם"_s, 1, Word, {u"שלום "_s, 0, 5}, Nothing,
        {u"עולם"_s, 5, 9});
    row("right-to-left word at the end", u"שלום עולם"_s, 9, Word, {u"עולם"_s, 5, 9},
        {u"שלום "_s, 0, 5}, Nothing);
    row("Arabic word", u"سلام عليكم"_s, 2, Word, {u"سلام "_s, 0, 5}, Nothing, {u"عليكم"_s, 5, 10});

    const QString marked = u"ko\u0308y"_s;
    row("letter with a combining mark", marked, 1, Char, {u"o\u0308"_s, 1, 3}, {u"k"_s, 0, 1},
        {u"y"_s, 3, 4});
    row("at the combining mark itself", marked, 2, Char, {u"o\u0308"_s, 1, 3}, {u"k"_s, 0, 1},
        {u"y"_s, 3, 4});
    row("word with a combining mark", marked, 2, Word, {marked, 0, 4}, Nothing, Nothing);

    const QString rose = u"gül 🌹"_s;
    row("emoji, a surrogate pair", rose, 4, Char, {u"🌹"_s, 4, 6}, {u" "_s, 3, 4}, Nothing);
    row("inside the surrogate pair", rose, 5, Char, {u"🌹"_s, 4, 6}, {u" "_s, 3, 4}, Nothing);
    // An emoji starts no word: it goes with the word before it.
    row("an emoji is no word", rose, 4, Word, {rose, 0, 6}, Nothing, Nothing);
    row("no word starts at the emoji's end", rose, 6, Word, {rose, 0, 6}, Nothing, Nothing);

    // Before an Indic or Thai letter, Qt 6.4's grapheme finder puts a boundary between the
    // halves of the emoji's pair; the pieces keep the pair whole all the same.
    const Piece devanagari{u"क"_s, 2, 3};
    const Piece roseAlone{u"🌹"_s, 0, 2};
    row("emoji before a Devanagari letter", u"🌹क"_s, 0, Char, roseAlone, Nothing, devanagari);
    row("inside the pair before a Devanagari letter", u"🌹क"_s, 1, Char, roseAlone, Nothing,
        devanagari);
    row("Devanagari letter after an emoji", u"🌹क"_s, 2, Char, devanagari, roseAlone, Nothing);
    row("end after an emoji and a Devanagari letter", u"🌹क"_s, 3, Char, Nothing, devanagari,
        Nothing);
    row("word inside the pair before a Devanagari letter", u"🌹क"_s, 1, Word, roseAlone, Nothing,
        devanagari);
    row("sentence inside the pair before a Devanagari letter", u"🌹क"_s, 1, Sentence,
        {u"🌹क"_s, 0, 3}, Nothing, Nothing);
    row("inside the pair before a Thai letter", u"🌹ก"_s, 1, Char, roseAlone, Nothing,
        {u"ก"_s, 2, 3});
    row("inside the second pair, Devanagari", u"क🌹क"_s, 2, Char, {u"🌹"_s, 1, 3}, {u"क"_s, 0, 1},
        {u"क"_s, 3, 4});

    const QString people = u"👍🏽 ve 👩‍👩‍👧"_s;
    row("emoji with a skin tone", people, 0, Char, {u"👍🏽"_s, 0, 4}, Nothing, {u" "_s, 4, 5});
    row("at the skin tone", people, 2, Char, {u"👍🏽"_s, 0, 4}, Nothing, {u" "_s, 4, 5});
    row("inside a joined family", people, 11, Char, {u"👩‍👩‍👧"_s, 8, 16},
        {u" "_s, 7, 8}, Nothing);
    row("after the joined family", people, 16, Char, Nothing, {u"👩‍👩‍👧"_s, 8, 16},
        Nothing);
    // A text that starts with no word starts with a piece all the same.
    row("word at a start that is no word", people, 0, Word, {u"👍🏽 "_s, 0, 5}, Nothing,
        {u"ve 👩‍👩‍👧"_s, 5, 16});

    row("double space after a word", u"a  b"_s, 1, Word, {u"a  "_s, 0, 3}, Nothing, {u"b"_s, 3, 4});
    row("inside a double space", u"a  b"_s, 2, Word, {u"a  "_s, 0, 3}, Nothing, {u"b"_s, 3, 4});
    row("one space of a double space", u"a  b"_s, 2, Char, {u" "_s, 2, 3}, {u" "_s, 1, 2},
        {u"b"_s, 3, 4});

    const QString spaced = u"  baş sonra  "_s;
    row("leading spaces at the start", spaced, 0, Word, {u"  "_s, 0, 2}, Nothing,
        {u"baş "_s, 2, 6});
    row("inside leading spaces", spaced, 1, Word, {u"  "_s, 0, 2}, Nothing, {u"baş "_s, 2, 6});
    row("trailing spaces at the end", spaced, 13, Word, {u"sonra  "_s, 6, 13}, {u"baş "_s, 2, 6},
        Nothing);
    row("sentence at the end of trailing spaces", spaced, 13, Sentence, {spaced, 0, 13},
        {spaced, 0, 13}, Nothing);

    row("empty, character", QString(), 0, Char, Nothing, Nothing, Nothing);
    row("empty, word at the end", QString(), -1, Word, Nothing, Nothing, Nothing);
    row("empty, line", QString(), 0, QAccessible::LineBoundary, Nothing, Nothing, Nothing);

    const QString two = u"Bir. İki."_s;
    row("first sentence", two, 2, Sentence, {u"Bir. "_s, 0, 5}, Nothing, {u"İki."_s, 5, 9});
    row("start of the second sentence", two, 5, Sentence, {u"İki."_s, 5, 9}, {u"Bir. "_s, 0, 5},
        Nothing);
    row("sentence at the end", two, 9, Sentence, {u"İki."_s, 5, 9}, {u"İki."_s, 5, 9}, Nothing);
    row("full stop and space go with the word", two, 3, Word, {u"Bir. "_s, 0, 5}, Nothing,
        {u"İki."_s, 5, 9});
    row("word at the end after a full stop", two, 9, Word, {u"İki."_s, 5, 9}, {u"Bir. "_s, 0, 5},
        Nothing);
}

void TestLineBoxAccessible::piecesAroundAnOffset()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(Piece, at);
    QFETCH(Piece, before);
    QFETCH(Piece, after);
    FlatLineEdit box(text);
    box.setCursorPosition(caret);
    QAccessibleTextInterface *face = textFace(&box);
    QVERIFY(face);
    const auto type = Boundary(boundary);
    QCOMPARE(ask(face, Question::At, offset, type), at);
    QCOMPARE(ask(face, Question::Before, offset, type), before);
    QCOMPARE(ask(face, Question::After, offset, type), after);
}

void TestLineBoxAccessible::answersAsTheToolkitsOwnFace_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Turkish capitals") << u"ŞİİR YAZARIM"_s;
    QTest::newRow("circumflexes") << u"hâlâ gül"_s;
    QTest::newRow("dotless and dotted i") << u"ılık İzmir, Iğdır ile"_s;
    QTest::newRow("Hebrew") << u"שלום עולם"_s;
    QTest::newRow("Arabic among Turkish") << u"aşk عشق حب ve"_s;
    QTest::newRow("combining marks") << u"ko\u0308y ha\u0302la ye\u0301r i\u0307\u0307"_s;
    QTest::newRow("mark at the start") << u"\u0308a b"_s;
    QTest::newRow("emoji") << u"gül 🌹🌹 ve"_s;
    QTest::newRow("skin tone and joined family") << u"👍🏽 ve 👩‍👩‍👧"_s;
    QTest::newRow("double spaces") << u"a  b  c"_s;
    QTest::newRow("leading and trailing spaces") << u"  baş sonra  "_s;
    QTest::newRow("one space") << u" "_s;
    QTest::newRow("one letter") << u"a"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("sentences") << u"Bir. İki."_s;
    QTest::newRow("question and exclamation") << u"Ne? Evet! Tamam"_s;
    QTest::newRow("numbers and punctuation") << u"1990'da, e-posta: \"alıntı\"."_s;
    QTest::newRow("tab") << u"a\tb"_s;
}

// The words of a text, asked at every offset, cover it without gap or overlap: the word at an
// offset holds it (the end belongs to the last word), the word before ends where it starts
// and the word after starts where it ends, with nothing before the first or after the last.
static void checkWordsTile(QAccessibleTextInterface *face, const QString &text, int offset)
{
    const int size = int(text.size());
    const Boundary word = QAccessible::WordBoundary;
    const Piece at = ask(face, Question::At, offset, word);
    const QByteArray where = "word at " + QByteArray::number(offset) + ": " + shown(at);
    QVERIFY2(at.start >= 0 && at.start < at.end && at.start <= std::min(offset, size - 1) &&
                 std::min(offset, size - 1) < at.end &&
                 at.text == text.mid(at.start, at.end - at.start),
             where);
    const Piece before = ask(face, Question::Before, offset, word);
    QVERIFY2(at.start == 0 ? before == Nothing : before.end == at.start && before.start < at.start,
             where + ", before it " + shown(before));
    const Piece after = ask(face, Question::After, offset, word);
    QVERIFY2(at.end == size ? after == Nothing : after.start == at.end && after.end > at.end,
             where + ", after it " + shown(after));
}

// At every offset from before the start to past the end, and for every kind of piece, the
// answer is the toolkit's own line-edit face's (a plain line edit, which keeps that face),
// except where that face never returns (the rows above pin those) and where it answers a
// piece from -1 to 0 (here: nothing). Words are the exception: that face ends a word where
// its last letter does, and Orca, told that no word ends where the caret lands on the next
// word's start, says nothing for the first Ctrl+Right; here the words tile the text.
void TestLineBoxAccessible::answersAsTheToolkitsOwnFace()
{
    QFETCH(QString, text);
    FlatLineEdit box(text);
    QLineEdit plain(text);
    QAccessibleInterface *toolkitFace = QAccessible::queryAccessibleInterface(&plain);
    QVERIFY(toolkitFace && !dynamic_cast<LineBoxAccessible *>(toolkitFace));
    QAccessibleTextInterface *toolkit = toolkitFace->textInterface();
    QAccessibleTextInterface *ours = textFace(&box);
    QVERIFY(toolkit && ours);
    const int size = int(text.size());
    const int caret = size / 2;
    box.setCursorPosition(caret);
    plain.setCursorPosition(caret);
    int compared = 0;
    for (int offset = -3; offset <= size + 1; ++offset) {
        const int resolved = offset == -2 ? caret : offset == -1 ? size : offset;
        if (resolved >= 0 && resolved <= size && size > 0) {
            checkWordsTile(ours, text, resolved);
            if (QTest::currentTestFailed())
                return;
        }
        for (Boundary boundary : Boundaries) {
            for (Question question : Questions) {
                if (boundary == QAccessible::WordBoundary ||
                    toolkitNeverAnswers(text, question, resolved, boundary))
                    continue;
                Piece expected = ask(toolkit, question, offset, boundary);
                if (expected == Piece{QString(), -1, 0})
                    expected = Nothing;
                const QByteArray where = QByteArray(questionName(question)) + " at " +
                                         QByteArray::number(offset) + ", boundary " +
                                         QByteArray::number(int(boundary));
                const Piece got = ask(ours, question, offset, boundary);
                QVERIFY2(got == expected,
                         where + ": " + shown(got) + " where the toolkit says " + shown(expected));
                ++compared;
            }
        }
    }
    QVERIFY(compared > 0);
}

void TestLineBoxAccessible::everyQuestionAnswersAtOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces only") << u"   "_s;
    QTest::newRow("Turkish") << u"Bir gül dalında, ılık ışık."_s;
    QTest::newRow("combining marks") << u"ha\u0302la ye\u0301r i\u0307\u0307"_s;
    QTest::newRow("emoji") << u"gül 🌹🌹 ve 👩‍👩‍👧"_s;
    QTest::newRow("right to left") << u"aşk عشق حب ve אהבה"_s;
    QTest::newRow("ends in a word") << u"ana dağ"_s;
}

namespace {

// What every answer about a piece of text must be: nothing, or a piece of the text that is
// not empty, with its text; at an offset inside the text, a piece that holds it.
void checkPiece(const QString &text, const Piece &got, int offset, Boundary boundary,
                Question question)
{
    const QByteArray where = QByteArray(questionName(question)) + " at " +
                             QByteArray::number(offset) + ", boundary " +
                             QByteArray::number(int(boundary));
    const int size = int(text.size());
    if (got == Nothing) {
        QVERIFY2(question != Question::At || offset < 0 || offset > size || text.isEmpty() ||
                     (offset == size && boundary == QAccessible::CharBoundary),
                 where);
        return;
    }
    QVERIFY2(0 <= got.start && got.start < got.end && got.end <= size, where);
    QVERIFY2(got.text == text.mid(got.start, got.end - got.start), where);
    if (question == Question::At && offset >= 0 && offset < size)
        QVERIFY2(got.start <= offset && offset < got.end, where);
    // The end of the text belongs to the last word and sentence, and to the line.
    if (question == Question::At && offset == size)
        QVERIFY2(got.end == size, where);
}

QAccessibleTextInterface *checkedFace(QLineEdit &box)
{
    QAccessibleTextInterface *face = textFace(&box);
    if (!face)
        qFatal("no text interface");
    return face;
}

void queryEverything(QAccessibleTextInterface *face, const QString &text, int offset)
{
    for (Boundary boundary : Boundaries) {
        for (Question question : Questions) {
            checkPiece(text, ask(face, question, offset, boundary), offset, boundary, question);
            if (QTest::currentTestFailed())
                return;
        }
    }
    int start = -9;
    int end = -9;
    asking("attributes, character rectangle, cursor and selection", offset);
    face->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, text.size());
    const QRect place = face->characterRect(offset);
    QCOMPARE(place.isEmpty(), offset < 0 || offset >= text.size());
    QVERIFY(face->offsetAtPoint(place.center()) < qMax(1, int(text.size())));
    if (offset >= 0)
        QCOMPARE(face->text(offset, offset + 2), text.mid(offset, 2));
    face->setCursorPosition(offset);
    // -1 stands for the end, as everywhere in the toolkit's text interface.
    QCOMPARE(face->cursorPosition(), offset < 0 ? text.size() : qMin(offset, int(text.size())));
    face->setSelection(0, offset, offset + 3);
    face->selection(0, &start, &end);
    QVERIFY(0 <= start && start <= end && end <= text.size());
    QCOMPARE(face->selectionCount(), start < end ? 1 : 0);
    face->removeSelection(0);
    QCOMPARE(face->selectionCount(), 0);
}

} // namespace

// Every question a screen reader may ask of a text box, at every offset from before the
// start to past the end, answers at once, with a piece of the text or nothing. The toolkit's
// own text face never returned for the word at the end of the text.
void TestLineBoxAccessible::everyQuestionAnswersAtOnce()
{
    QFETCH(QString, text);
    FlatLineEdit box(text);
    box.resize(300, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleTextInterface *face = checkedFace(box);
    QCOMPARE(face->characterCount(), text.size());
    for (int offset = -1; offset <= text.size() + 1; ++offset) {
        queryEverything(face, text, offset);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestLineBoxAccessible::lineIsOneAttributeRun_data()
{
    everyQuestionAnswersAtOnce_data();
    QTest::newRow("a million units") << QString(1'000'000, u'a');
    QTest::newRow("a million units of words") << u"gül dalı "_s.repeated(111'112).left(1'000'000);
}

// The whole line is one run of attributes, however long: a screen reader that joins the
// runs reads it to its last letter. On a million units, the questions a screen reader asks
// at the caret and around it answer too.
void TestLineBoxAccessible::lineIsOneAttributeRun()
{
    QFETCH(QString, text);
    FlatLineEdit box(text);
    QAccessibleTextInterface *face = checkedFace(box);
    const int size = int(text.size());
    for (int offset : {-1, 0, 1, size / 2, size - 1, size, size + 1}) {
        int start = -9;
        int end = -9;
        asking("attributes", offset);
        const QString attributes = face->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, size);
        QVERIFY(attributes.contains(u"font-family:"_s));
        if (size > 100)
            queryEverything(face, text, offset);
    }
}

void TestLineBoxAccessible::writingThroughTheInterfaceKeepsOneLine_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("set") << "set" << u"gül\r\ndalı\nve"_s << u"gül dalı ve"_s;
    QTest::newRow("insert") << "insert" << u"a\u2029b"_s << u"anaa b dağ"_s;
    QTest::newRow("replace") << "replace" << u"x\ry"_s << u"anx y dağ"_s;
    QTest::newRow("delete") << "delete" << QString() << u"an dağ"_s;
}

// What assistive technology writes into a box is cleaned to one line, as a paste is.
void TestLineBoxAccessible::writingThroughTheInterfaceKeepsOneLine()
{
    QFETCH(QString, how);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    FlatLineEdit box(u"ana dağ"_s);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&box);
    QAccessibleEditableTextInterface *editable = face->editableTextInterface();
    QVERIFY(editable);
    if (how == u"set")
        face->setText(QAccessible::Value, written);
    else if (how == u"insert")
        editable->insertText(3, written);
    else if (how == u"replace")
        editable->replaceText(2, 3, written);
    else
        editable->deleteText(2, 3);
    QCOMPARE(box.text(), shown);
    QCOMPARE(face->text(QAccessible::Value), shown);
}

QTEST_MAIN(TestLineBoxAccessible)
#include "tst_lineboxaccessible.moc"
