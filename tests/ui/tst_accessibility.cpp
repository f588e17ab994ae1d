// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets on the sheet, read through Qt's accessibility interfaces.
#include "AccessibilityRecorder.h"
#include "BrailleReadings.h"
#include "CommandLabel.h"
#include "CommandLabelAccessible.h"
#include "Form1.h"
#include "Form2.h"
#include "LineBoxAccessible.h"
#include "SheetTestHelpers.h"
#include "SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form1;

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstCommandLabelIsAButtonToo();
    void sheetElementsMeetTheirFaces_data();
    void sheetElementsMeetTheirFaces();
    void elementsHaveTurkishNames_data();
    void elementsHaveTurkishNames();
    void counterNameFollowsItsCount();
    void lineDescriptionHoldsItsCount();
    void leftLineCountIsHeardOnEntry();
    void onlyTheMoveThatFinishesALineNamesIt();
    void newsEndsAsAMessageBoxOpens();
    void whereAmIASecondAfterTheMoveNamesTheOwnCount();
    void focusComingBackIsNoticed();
    void resetIsHeardWherePressed();
    void resetNewsIsKnownBeforeTheTitleEmpties();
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

// What a screen reader shows of line n on a braille display with the focus on it.
QString shown(Form1 &form, int n)
{
    return BrailleReadings::focusedWords(verseLine(form, n));
}

// Line n's name and description as the program holds them, read without telling the line
// that a screen reader read them.
QString held(Form1 &form, int n)
{
    return verseLine(form, n)->accessibleName() + u" | "_s +
           verseLine(form, n)->accessibleDescription();
}

// What shown() gives for line n described by own, holding news.
QString shownWithNews(int n, const QString &news, const QString &own)
{
    return BrailleReadings::wordsWithNews(u"%1. mısra"_s.arg(n), news, own);
}

} // namespace

// As with a screen reader running before the window is made.
void TestAccessibility::initTestCase()
{
    QVERIFY(AccessibilityRecorder::switchOn());
}

void TestAccessibility::init()
{
    AccessibilityRecorder::clear();
}

void TestAccessibility::cleanup()
{
    AccessibilityRecorder::flagUnread();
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

void TestAccessibility::sheetElementsMeetTheirFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("face"); // the program's own face, if any
    QTest::addColumn<bool>("text");    // a text interface, editable
    QTest::addColumn<QStringList>("actions");

    const int editable = QAccessible::EditableText;
    const int staticText = QAccessible::StaticText;
    const int button = QAccessible::Button;
    const QStringList focus{QAccessibleActionInterface::setFocusAction()};
    const QStringList press{QAccessibleActionInterface::pressAction()};
    QTest::newRow("title box") << "Baslik" << editable << "line box" << true << focus;
    QTest::newRow("line 1") << "Satirlar_1" << editable << "line box" << true << focus;
    QTest::newRow("line 32") << "Satirlar_32" << editable << "line box" << true << focus;
    QTest::newRow("counter 1") << "Sayac_1" << staticText << "" << false << QStringList();
    QTest::newRow("hidden counter 33") << "Sayac_33" << staticText << "" << false << QStringList();
    QTest::newRow("KAPAT") << "Label1" << button << "command" << false << press;
    QTest::newRow("RESETLE") << "Label3" << button << "command" << false << press;
    QTest::newRow("title label, a plain label")
        << "Label4" << staticText << "" << false << QStringList();
}

// Each element of the sheet is seen through the face made for its class; a plain label
// keeps the toolkit's.
void TestAccessibility::sheetElementsMeetTheirFaces()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, face);
    QFETCH(bool, text);
    QFETCH(QStringList, actions);
    Form1 form;
    QAccessibleInterface *seen =
        QAccessible::queryAccessibleInterface(element<QWidget>(form, name));
    QVERIFY(seen);
    QCOMPARE(int(seen->role()), role);
    QCOMPARE(dynamic_cast<Velmorin::LineBoxAccessible *>(seen) != nullptr, face == u"line box");
    QCOMPARE(dynamic_cast<Velmorin::CommandLabelAccessible *>(seen) != nullptr, face == u"command");
    QCOMPARE(seen->textInterface() != nullptr, text);
    QCOMPARE(seen->editableTextInterface() != nullptr, text);
    QVERIFY(seen->actionInterface());
    QCOMPARE(seen->actionInterface()->actionNames(), actions);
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
    QTest::newRow("hidden counter 33, no line's") << "Sayac_33" << QString();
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
        whenFocused = shown(form, 2);
        leftWhenFocused = description(form, 1);
    });
    verseLine(form, 1)->insert(u"Bir gül dalında"_s);
    QTest::keyClick(verseLine(form, 1), Qt::Key_Tab);
    QTRY_COMPARE(description(form, 1), u"5 hece"_s);
    disconnect(seen);
    const QString withNews = shownWithNews(2, u"1. mısra: 5 hece"_s, u"0 hece"_s);
    QCOMPARE(whenFocused, withNews);
    QCOMPARE(leftWhenFocused, u"0 hece"_s);
    QCOMPARE(shown(form, 2), withNews);

    // Back to the title: the title names the count of line 2, which is left empty: nothing.
    QTest::keyClick(verseLine(form, 2), Qt::Key_Backtab);
    QTRY_COMPARE(description(form, 2), u"0 hece"_s);
    QCOMPARE(shown(form, 2), shownWithNews(2, {}, u"0 hece"_s));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(verseLine(form, 1))->text(QAccessible::Description),
        u"5 hece"_s);
}

// A line is finished by the move that leaves it holding text the poet changed there: going
// back over finished lines, or through an empty one, names no count but the element's own.
void TestAccessibility::onlyTheMoveThatFinishesALineNamesIt()
{
    Form1 form;
    showAndActivate(form);
    const auto described = [&form](int n) { return shown(form, n); };
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    typeAndLeave(verseLine(form, 1), u"ana dağ"_s);
    typeAndLeave(verseLine(form, 2), u"kırmızı gül açar"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 3));
    QCOMPARE(described(3), shownWithNews(3, u"2. mısra: 6 hece"_s, u"0 hece"_s));

    QTest::keyClick(verseLine(form, 3), Qt::Key_Backtab); // line 3 left empty
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    QCOMPARE(described(2), shownWithNews(2, {}, u"6 hece"_s));
    QTest::keyClick(verseLine(form, 2), Qt::Key_Backtab); // line 2 left as it was
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 1));
    QCOMPARE(described(1), shownWithNews(1, {}, u"3 hece"_s));

    verseLine(form, 1)->end(false);
    typeAndLeave(verseLine(form, 1), u" su"_s); // changed: finished again
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    QCOMPARE(described(2), shownWithNews(2, u"1. mısra: 4 hece"_s, u"6 hece"_s));
}

// The news goes as soon as another window takes over: back from a message box, the line
// is described by its own count.
void TestAccessibility::newsEndsAsAMessageBoxOpens()
{
    Form1 form;
    showAndActivate(form);
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    typeAndLeave(verseLine(form, 1), u"ana dağ"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    QCOMPARE(shown(form, 2), shownWithNews(2, u"1. mısra: 3 hece"_s, u"0 hece"_s));

    // The box's activation reaches the window from the event loop, maybe after the box shows.
    const QString news = held(form, 2);
    QString whileOpen;
    const WhenModalOpens closing([&](QWidget *box) {
        // What it became is compared below, whether or not it changed in time.
        (void)QTest::qWaitFor([&] { return held(form, 2) != news; });
        whileOpen = held(form, 2);
        box->close();
    });
    press(element<QWidget>(form, "Label5")); // HAKKIMDA
    QTRY_VERIFY(!whileOpen.isEmpty());
    QCOMPARE(whileOpen, u"2. mısra | 0 hece"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    QCOMPARE(held(form, 2), u"2. mısra | 0 hece"_s);
}

// The news of the line just finished is read as the screen reader presents the focus; asked
// again a second after the move (where-am-I), the line gives its own count only.
void TestAccessibility::whereAmIASecondAfterTheMoveNamesTheOwnCount()
{
    Form1 form;
    showAndActivate(form);
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 1));
    verseLine(form, 1)->insert(u"Bir gül dalında"_s);
    QTest::keyClick(verseLine(form, 1), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    // Read as the focus is presented, the description included.
    QCOMPARE(shown(form, 2), shownWithNews(2, u"1. mısra: 5 hece"_s, u"0 hece"_s));
    (void)QAccessible::queryAccessibleInterface(verseLine(form, 2))->text(QAccessible::Description);
    // Waited for unread: each reading counts as one.
    QTRY_COMPARE_WITH_TIMEOUT(held(form, 2), u"2. mısra | 0 hece"_s, 1000);
    QCOMPARE(shown(form, 2), shownWithNews(2, {}, u"0 hece"_s));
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
    QCOMPARE(BrailleReadings::flashedNotification(notice), u"3. mısra boş"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 3));
    QVERIFY(notice->size().isEmpty()); // heard, never seen
}

// RESETLE pressed in a line sends the focus to the title, which is heard with the news that
// the sheet was emptied. In the title it moves no focus, so nothing would be heard: a notice
// says that the sheet was emptied, in the title.
void TestAccessibility::resetIsHeardWherePressed()
{
    Form1 form;
    showAndActivate(form);
    auto *notice = form.findChild<Velmorin::SpokenNotice *>();
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 1));
    press(element<QWidget>(form, "Label3"));
    QTRY_COMPARE(QApplication::focusWidget(), element<QWidget>(form, "Baslik"));
    QVERIFY(!notice->isVisible());
    QCOMPARE(BrailleReadings::focusedWords(element<QWidget>(form, "Baslik")),
             BrailleReadings::wordsWithNews(u"Şiirin başlığı"_s, u"Alanlar boşaltıldı"_s, {}));

    press(element<QWidget>(form, "Label3"));
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(BrailleReadings::flashedNotification(notice), u"Alanlar boşaltıldı. Şiirin başlığı"_s);
}

// RESETLE pressed in a line empties the title, which a screen reader may look at on that
// report, before the title's focus is reported: the news that the sheet was emptied is
// reported first, so that one that keeps descriptions has it by then. Where the news goes
// into the name (Qt 6.4's desktop), nothing of it is reported.
void TestAccessibility::resetNewsIsKnownBeforeTheTitleEmpties()
{
    Form1 form;
    showAndActivate(form);
    auto *title = element<QLineEdit>(form, "Baslik");
    QTest::mouseClick(title, Qt::LeftButton);
    typeAndLeave(title, u"gül"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 1));
    AccessibilityRecorder::clear();
    press(element<QWidget>(form, "Label3"));
    QTRY_COMPARE(QApplication::focusWidget(), title);
    QCoreApplication::processEvents();

    QCOMPARE(BrailleReadings::focusedWords(title),
             BrailleReadings::wordsWithNews(u"Şiirin başlığı"_s, u"Alanlar boşaltıldı"_s, {}));
    std::vector<QAccessible::Event> ofTitle;
    for (const AccessibilityRecorder::Report &report : AccessibilityRecorder::reportsOf(title))
        ofTitle.push_back(report.type);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(AccessibilityRecorder::descriptionsOf(title), QStringList());
    QCOMPARE(std::count(ofTitle.begin(), ofTitle.end(), QAccessible::NameChanged), 0);
    QVERIFY(std::count(ofTitle.begin(), ofTitle.end(), QAccessible::Focus) > 0);
#else
    QCOMPARE(AccessibilityRecorder::descriptionsOf(title), QStringList{u"Alanlar boşaltıldı"_s});
    const auto first = [&ofTitle](QAccessible::Event type) {
        return std::find(ofTitle.begin(), ofTitle.end(), type) - ofTitle.begin();
    };
    QVERIFY(first(QAccessible::DescriptionChanged) < first(QAccessible::TextRemoved));
    QVERIFY(first(QAccessible::TextRemoved) < std::ssize(ofTitle));
    QVERIFY(first(QAccessible::DescriptionChanged) < first(QAccessible::Focus));
    QVERIFY(first(QAccessible::Focus) < std::ssize(ofTitle));
#endif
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

namespace {

// The first window of the kind given that opens is the one under test; any window opening on
// top of it is noted and closed, so that a fault fails the test instead of hanging it.
class ModalUnderTest {
public:
    explicit ModalUnderTest(const QByteArray &kind)
        : m_guard([this, kind](QWidget *top) { seen(top, kind); })
    {
    }

    QWidget *window() const { return m_first; }
    bool opened() const { return m_opened; }
    QStringList intruders() const { return m_intruders; }

private:
    void seen(QWidget *top, const QByteArray &kind)
    {
        if (top == m_first)
            return;
        if (!m_first && top->inherits(kind.constData())) {
            m_first = top;
            m_opened = true;
            return;
        }
        m_intruders << QString::fromLatin1(top->metaObject()->className());
        top->close();
    }

    QPointer<QWidget> m_first;
    bool m_opened = false;
    QStringList m_intruders;
    WheneverModalOpens m_guard;
};

// What a press behind the modal window did, seen while that window was on top.
struct SeenBehind {
    QString title;              // the main window's title after the press
    bool stillOnTop = false;    // the modal window still the active one
    bool ownCloseWorks = false; // its own KAPAT, if it has one, closed it
};

// Once the modal window is the active one: presses the label (unless it was pressed before the
// window opened), lets the queued press run, notes what it did, then presses the window's own
// KAPAT, if any, and closes the window if that did not.
void pressBehind(const ModalUnderTest &modal, QWidget *label, const QLineEdit *title,
                 bool pressedEarly, SeenBehind &seen)
{
    QWidget *window = modal.window();
    if (!pressedEarly)
        press(label);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // the queued press
    seen.title = title->text();
    seen.stillOnTop = QApplication::activeModalWidget() == window;
    if (auto *ownClose = window->findChild<Velmorin::CommandLabel *>(u"Label1"_s)) {
        press(ownClose);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        seen.ownCloseWorks = !window->isVisible();
    }
    if (modal.window() && modal.window()->isVisible())
        modal.window()->close();
}

} // namespace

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

    const ModalUnderTest underTest(modal);
    SeenBehind seen;
    QTimer act;
    act.setInterval(5);
    connect(&act, &QTimer::timeout, &form, [&] {
        if (!underTest.window() || QApplication::activeModalWidget() != underTest.window())
            return;
        act.stop();
        pressBehind(underTest, element<QWidget>(form, pressed), title, early, seen);
    });
    act.start();
    if (early)
        press(element<QWidget>(form, pressed));
    QTest::mouseClick(element<QWidget>(form, opener), Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QVERIFY2(underTest.opened(), "the modal window did not open");
    QCOMPARE(underTest.intruders(), QStringList());
    QVERIFY(seen.stillOnTop);
    QCOMPARE(seen.title, u"gül"_s);
    QCOMPARE(title->text(), u"gül"_s);
    QCOMPARE(verseLine(form, 1)->text(), u"ana"_s);
    if (modal == "Velmorin::Form2")
        QVERIFY2(seen.ownCloseWorks, "the preview's own KAPAT did not close it");
}

void TestAccessibility::previewTextIsNamed()
{
    Velmorin::Form2 preview;
    QCOMPARE(accessibleName(element<QWidget>(preview, "Text1")), u"Şiirin yazımı"_s);
    QCOMPARE(accessibleName(element<QWidget>(preview, "Label1")), u"KAPAT"_s);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
