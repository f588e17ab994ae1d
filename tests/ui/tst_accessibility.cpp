// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets on the sheet, read through Qt's accessibility interfaces.
#include "CommandLabel.h"
#include "Form1.h"
#include "Form2.h"
#include "SheetTestHelpers.h"
#include "SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPointer>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form1;

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstCommandLabelIsAButtonToo();
    void elementsHaveTurkishNames_data();
    void elementsHaveTurkishNames();
    void counterNameFollowsItsCount();
    void lineDescriptionHoldsItsCount();
    void leftLineCountIsHeardOnEntry();
    void focusComingBackIsNoticed();
    void resetInTheTitleIsNoticed();
    void textQueriesAnswerAtEveryOffset_data();
    void textQueriesAnswerAtEveryOffset();
    void lineIsOneAttributeRun_data();
    void lineIsOneAttributeRun();
    void writingThroughTheInterfaceKeepsOneLine_data();
    void writingThroughTheInterfaceKeepsOneLine();
    void commandLabelsArePressableButtons_data();
    void commandLabelsArePressableButtons();
    void pressActionRunsTheCommand();
    void pressIsRefusedBehindModalWindow_data();
    void pressIsRefusedBehindModalWindow();
    void previewTextIsNamed();
};

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

void press(QWidget *label)
{
    QAccessible::queryAccessibleInterface(label)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

QString description(Form1 &form, int n)
{
    return QAccessible::queryAccessibleInterface(verseLine(form, n))
        ->text(QAccessible::Description);
}

// Ends the process when the running test has not finished in time: a query that never
// returns must fail the test, not hang it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              if (!m_finished.wait_for(lock, limit, [this] { return m_done; })) {
                  std::fprintf(stderr, "FAIL: a query did not return within %lld s\n",
                               static_cast<long long>(limit.count()));
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_finished.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_thread;
};

QAccessibleTextInterface *textFace(QWidget *box)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    return face ? face->textInterface() : nullptr;
}

void addTexts()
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

using Boundary = QAccessible::TextBoundaryType;
const Boundary Boundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                               QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                               QAccessible::LineBoundary,     QAccessible::NoBoundary};

// What every answer about a piece of text must be: a range inside the text, and its text.
void checkPiece(const QString &text, const QString &got, int start, int end, int offset,
                Boundary boundary, const char *call)
{
    const bool at = qstrcmp(call, "textAtOffset") == 0;
    const QByteArray where = QByteArray(call) + " at " + QByteArray::number(offset) +
                             ", boundary " + QByteArray::number(int(boundary));
    QVERIFY2(0 <= start && start <= end && end <= text.size(), where);
    QVERIFY2(got == text.mid(start, end - start), where);
    if (offset > text.size() && boundary != QAccessible::NoBoundary)
        QVERIFY2(got.isEmpty() && start == text.size(), where);
    if (at && offset == text.size() &&
        (boundary == QAccessible::CharBoundary || boundary == QAccessible::WordBoundary))
        QVERIFY2(got.isEmpty() && start == text.size(), where);
    if (at && offset >= 0 && offset < text.size())
        QVERIFY2(start <= offset && offset < end, where);
}

void queryEverything(QAccessibleTextInterface *face, const QString &text, int offset)
{
    int start = -9;
    int end = -9;
    for (Boundary boundary : Boundaries) {
        QString got = face->textAtOffset(offset, boundary, &start, &end);
        checkPiece(text, got, start, end, offset, boundary, "textAtOffset");
        got = face->textBeforeOffset(offset, boundary, &start, &end);
        checkPiece(text, got, start, end, offset, boundary, "textBeforeOffset");
        got = face->textAfterOffset(offset, boundary, &start, &end);
        checkPiece(text, got, start, end, offset, boundary, "textAfterOffset");
    }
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

// As with a screen reader running before the window is made.
void TestAccessibility::initTestCase()
{
    QAccessible::setActive(true);
}

// Runs first, so that its window makes the process's first command label: that one once
// kept the face of a plain label, made before the button face was known.
void TestAccessibility::firstCommandLabelIsAButtonToo()
{
    Form1 form;
    for (const char *name : {"Label1", "Label2", "Label3", "Label5"}) {
        QAccessibleInterface *face =
            QAccessible::queryAccessibleInterface(element<QWidget>(form, name));
        QVERIFY2(face && face->role() == QAccessible::Button, name);
        QVERIFY2(face->actionInterface(), name);
    }
}

void TestAccessibility::elementsHaveTurkishNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessible");

    QTest::newRow("title box") << "Baslik" << u"Şiirin başlığı"_s;
    QTest::newRow("title label") << "Label4" << u"BAŞLIK"_s;
    QTest::newRow("line 1") << "Satirlar_1" << u"1. mısra"_s;
    QTest::newRow("line 32") << "Satirlar_32" << u"32. mısra"_s;
    QTest::newRow("counter 7") << "Sayac_7" << u"7. mısranın hece sayısı: 0"_s;
    QTest::newRow("quill 3") << "Resim_3" << u"3. mısra yazılıyor"_s;
}

void TestAccessibility::elementsHaveTurkishNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessible);
    Form1 form;
    QCOMPARE(accessibleName(element<QWidget>(form, name)), accessible);
}

void TestAccessibility::counterNameFollowsItsCount()
{
    Form1 form;
    showAndActivate(form);
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    typeAndLeave(verseLine(form, 1), u"ana dağ"_s);
    QTRY_COMPARE(counter(form, 1)->caption(), QStringLiteral("3"));
    QCOMPARE(accessibleName(counter(form, 1)), u"1. mısranın hece sayısı: 3"_s);
}

// A screen reader reads a line's count with the line itself, kept in step with the counter.
void TestAccessibility::lineDescriptionHoldsItsCount()
{
    Form1 form;
    QCOMPARE(description(form, 1), u"0 hece"_s);
    QCOMPARE(description(form, 32), u"0 hece"_s);
    showAndActivate(form);

    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    typeAndLeave(verseLine(form, 1), u"ana dağ"_s);
    typeAndLeave(verseLine(form, 2), u"kırmızı gül açar"_s);
    QTRY_COMPARE(counter(form, 2)->caption(), u"6"_s);
    QTRY_COMPARE(description(form, 1), u"3 hece"_s);
    QTRY_COMPARE(description(form, 2), u"6 hece"_s);

    press(element<QWidget>(form, u"Label3"_s)); // RESETLE
    QTRY_COMPARE(counter(form, 1)->caption(), u"0"_s);
    QTRY_COMPARE(description(form, 1), u"0 hece"_s);
    QTRY_COMPARE(description(form, 2), u"0 hece"_s);
}

// The element entered names the count of the filled line just left, with its own, before
// the focus is reported; the line left is described by its count only afterwards, and
// neither ever names a caption being rewritten.
void TestAccessibility::leftLineCountIsHeardOnEntry()
{
    Form1 form;
    showAndActivate(form);
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 1));
    QCoreApplication::processEvents();

    QString whenFocused;
    QString leftWhenFocused;
    auto seen = connect(qApp, &QApplication::focusChanged, &form, [&] {
        whenFocused = description(form, 2);
        leftWhenFocused = description(form, 1);
    });
    verseLine(form, 1)->insert(u"Bir gül dalında"_s);
    QTest::keyClick(verseLine(form, 1), Qt::Key_Tab);
    QTRY_COMPARE(description(form, 1), u"5 hece"_s);
    disconnect(seen);
    QCOMPARE(whenFocused, u"1. mısra: 5 hece. 0 hece"_s);
    QCOMPARE(leftWhenFocused, u"0 hece"_s);
    QCOMPARE(description(form, 2), u"1. mısra: 5 hece. 0 hece"_s);

    // Back to the title: the title names the count of line 2, which is left empty: nothing.
    QTest::keyClick(verseLine(form, 2), Qt::Key_Backtab);
    QTRY_COMPARE(description(form, 2), u"0 hece"_s);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(verseLine(form, 1))->text(QAccessible::Description),
        u"5 hece"_s);
}

// A Tab out of an empty line enters the next and comes straight back: a notice names the
// line the focus stays on. A move that ends elsewhere needs none.
void TestAccessibility::focusComingBackIsNoticed()
{
    Form1 form;
    showAndActivate(form);
    QWidget *notice = form.findChild<Velmorin::SpokenNotice *>();
    QVERIFY(notice);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(face->role(), QAccessible::Notification);
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    typeAndLeave(verseLine(form, 1), u"ana dağ"_s);
    typeAndLeave(verseLine(form, 2), u"kırmızı gül açar"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 3));
    QVERIFY(!notice->isVisible());

    QTest::keyClick(verseLine(form, 3), Qt::Key_Tab);
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(face->text(QAccessible::Name), u"3. mısra boş"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 3));
    QVERIFY(notice->size().isEmpty()); // heard, never seen
}

// RESETLE with the focus in the title moves no focus, so nothing would be heard: a notice
// says that the sheet was emptied, in the title. From a line, the focus report says it.
void TestAccessibility::resetInTheTitleIsNoticed()
{
    Form1 form;
    showAndActivate(form);
    auto *notice = form.findChild<Velmorin::SpokenNotice *>();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(notice);
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 1));
    press(element<QWidget>(form, "Label3"));
    QTRY_COMPARE(QApplication::focusWidget(), element<QWidget>(form, "Baslik"));
    QVERIFY(!notice->isVisible());

    press(element<QWidget>(form, "Label3"));
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(face->text(QAccessible::Name), u"Alanlar boşaltıldı. Şiirin başlığı"_s);
}

void TestAccessibility::textQueriesAnswerAtEveryOffset_data()
{
    addTexts();
}

// Every question a screen reader may ask of a text box, at every offset from before the
// start to past the end, answers at once and inside the text. The toolkit's own text face
// never returned for the word at the end of the text.
void TestAccessibility::textQueriesAnswerAtEveryOffset()
{
    QFETCH(QString, text);
    Form1 form;
    showAndActivate(form);
    for (QLineEdit *box : {element<QLineEdit>(form, "Baslik"), verseLine(form, 7)}) {
        box->setText(text);
        QAccessibleTextInterface *face = textFace(box);
        QVERIFY(face);
        QCOMPARE(face->characterCount(), text.size());
        Watchdog watchdog(std::chrono::seconds(30));
        for (int offset = -1; offset <= text.size() + 1; ++offset) {
            queryEverything(face, text, offset);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void TestAccessibility::lineIsOneAttributeRun_data()
{
    addTexts();
    QTest::newRow("a million units") << QString(1'000'000, u'a');
    QTest::newRow("a million units of words") << u"gül dalı "_s.repeated(111'112).left(1'000'000);
}

// The whole line is one run of attributes, however long: a screen reader that joins the
// runs reads it to its last letter. On a million units, the questions a screen reader asks
// at the caret and around it answer too.
void TestAccessibility::lineIsOneAttributeRun()
{
    QFETCH(QString, text);
    Form1 form;
    QLineEdit *box = verseLine(form, 3);
    box->setText(text);
    QAccessibleTextInterface *face = textFace(box);
    Watchdog watchdog(std::chrono::seconds(60));
    const int size = int(text.size());
    for (int offset : {-1, 0, 1, size / 2, size - 1, size, size + 1}) {
        int start = -9;
        int end = -9;
        const QString attributes = face->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, size);
        QVERIFY(attributes.contains(u"font-family:"_s));
        if (size > 100)
            queryEverything(face, text, offset);
    }
}

void TestAccessibility::writingThroughTheInterfaceKeepsOneLine_data()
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
void TestAccessibility::writingThroughTheInterfaceKeepsOneLine()
{
    QFETCH(QString, how);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    Form1 form;
    QLineEdit *box = verseLine(form, 2);
    box->setText(u"ana dağ"_s);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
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
    QCOMPARE(box->text(), shown);
    QCOMPARE(face->text(QAccessible::Value), shown);
}

// A command label is heard as a button named by its caption and described by its tooltip.
void TestAccessibility::commandLabelsArePressableButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description");
    QTest::newRow("KAPAT") << "Label1" << u"KAPAT"_s << u"Programı Kapat"_s;
    QTest::newRow("YAZDIR") << "Label2" << u"YAZDIR"_s << u"Şiiri Yazdır"_s;
    QTest::newRow("RESETLE") << "Label3" << u"RESETLE"_s << u"Alanları Boşalt"_s;
    QTest::newRow("HAKKIMDA") << "Label5" << u"HAKKIMDA"_s << u"DREVANTO"_s;
}

void TestAccessibility::commandLabelsArePressableButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, description);
    Form1 form;
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(element<QWidget>(form, name));
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), caption);
    QCOMPARE(face->text(QAccessible::Description), description);
    QVERIFY(face->actionInterface());
    QCOMPARE(face->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(!face->state().focusable);
    QCOMPARE(element<QWidget>(form, name)->focusPolicy(), Qt::NoFocus);
}

void TestAccessibility::pressActionRunsTheCommand()
{
    Form1 form;
    showAndActivate(form);
    auto *title = element<QLineEdit>(form, "Baslik");
    title->setText(u"gül"_s);
    QWidget *reset = element<QWidget>(form, "Label3");
    press(reset);
    QTRY_COMPARE(title->text(), QString());
    QCOMPARE(reset->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(QApplication::focusWidget(), title); // the label never took the focus
}

void TestAccessibility::pressIsRefusedBehindModalWindow_data()
{
    QTest::addColumn<QString>("opener");   // the label whose click opens the modal window
    QTest::addColumn<QByteArray>("modal"); // the class of that window
    QTest::addColumn<QString>("pressed");  // the main window's label pressed behind it
    QTest::addColumn<bool>("early");       // pressed just before the window opens

    const QByteArray preview = "Velmorin::Form2";
    const QByteArray box = "QMessageBox";
    QTest::newRow("YAZDIR behind the preview") << "Label2" << preview << "Label2" << false;
    QTest::newRow("RESETLE behind the preview") << "Label2" << preview << "Label3" << false;
    QTest::newRow("KAPAT behind the preview") << "Label2" << preview << "Label1" << false;
    QTest::newRow("HAKKIMDA behind the preview") << "Label2" << preview << "Label5" << false;
    QTest::newRow("YAZDIR behind the exit question") << "Label1" << box << "Label2" << false;
    QTest::newRow("RESETLE behind the exit question") << "Label1" << box << "Label3" << false;
    QTest::newRow("YAZDIR behind the about box") << "Label5" << box << "Label2" << false;
    QTest::newRow("YAZDIR pressed as the exit question opens")
        << "Label1" << box << "Label2" << true;
    QTest::newRow("RESETLE pressed as the preview opens")
        << "Label2" << preview << "Label3" << true;
}

// While a modal window is open the main window's labels do nothing when pressed through
// the accessibility interface; the preview's own KAPAT still closes it.
void TestAccessibility::pressIsRefusedBehindModalWindow()
{
    QFETCH(QString, opener);
    QFETCH(QByteArray, modal);
    QFETCH(QString, pressed);
    QFETCH(bool, early);
    Form1 form;
    showAndActivate(form);
    auto *title = element<QLineEdit>(form, u"Baslik"_s);
    title->setText(u"gül"_s);
    verseLine(form, 1)->setText(u"ana"_s);

    // The first window of the expected kind is the one under test; any window opening on
    // top of it is noted and closed, so that a fault fails the test instead of hanging it.
    QPointer<QWidget> first;
    bool opened = false;
    QStringList intruders;
    const WheneverModalOpens guarding([&](QWidget *top) {
        if (top == first)
            return;
        if (!first && top->inherits(modal.constData())) {
            first = top;
            opened = true;
            return;
        }
        intruders << QString::fromLatin1(top->metaObject()->className());
        top->close();
    });

    QString titleBehind;
    bool stillOnTop = false;
    bool ownCloseWorks = false;
    QTimer act;
    act.setInterval(5);
    connect(&act, &QTimer::timeout, &form, [&] {
        if (!first || QApplication::activeModalWidget() != first)
            return;
        act.stop();
        if (!early)
            press(element<QWidget>(form, pressed));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the queued press
        titleBehind = title->text();
        stillOnTop = QApplication::activeModalWidget() == first;
        if (auto *ownClose = first->findChild<Velmorin::CommandLabel *>(u"Label1"_s)) {
            press(ownClose);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            ownCloseWorks = !first->isVisible();
        }
        if (first && first->isVisible())
            first->close();
    });
    act.start();

    if (early)
        press(element<QWidget>(form, pressed));
    QTest::mouseClick(element<QWidget>(form, opener), Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QVERIFY2(opened, "the modal window did not open");
    QCOMPARE(intruders, QStringList());
    QVERIFY(stillOnTop);
    QCOMPARE(titleBehind, u"gül"_s);
    QCOMPARE(title->text(), u"gül"_s);
    QCOMPARE(verseLine(form, 1)->text(), u"ana"_s);
    if (modal == "Velmorin::Form2")
        QVERIFY2(ownCloseWorks, "the preview's own KAPAT did not close it");
}

void TestAccessibility::previewTextIsNamed()
{
    Velmorin::Form2 preview;
    QCOMPARE(accessibleName(element<QWidget>(preview, "Text1")), u"Şiirin yazımı"_s);
    QCOMPARE(accessibleName(element<QWidget>(preview, "Label1")), u"KAPAT"_s);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
