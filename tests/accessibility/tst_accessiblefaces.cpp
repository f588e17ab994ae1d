// SPDX-License-Identifier: GPL-3.0-or-later
// The one factory of the program's faces and the order its events are reported in: each of
// the window's classes (stand-ins named as they are) meets its own face, every other widget
// the toolkit's; a text box's caret and selection are reported only once its focus is.
#include "Accessibility.h"
#include "AccessibilityRecorder.h"
#include "CommandLabelAccessible.h"
#include "LineBoxAccessible.h"
#include "SpokenNotice.h"
#include "WindowStandIns.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;
using Velmorin::CommandLabelAccessible;
using Velmorin::LineBoxAccessible;

namespace {

// Every event the filter lets through, in order, with its object: the filter was installed
// after the recorder, so it hands on to it.
QList<QPair<QAccessible::Event, const QObject *>> reported()
{
    QList<QPair<QAccessible::Event, const QObject *>> kinds;
    for (const AccessibilityRecorder::Report &report : AccessibilityRecorder::reports())
        kinds.append({report.type, report.object});
    return kinds;
}

// The name the toolkit asks for an object of class T by.
template <typename T> QString className()
{
    return QString::fromLatin1(T::staticMetaObject.className());
}

std::unique_ptr<QWidget> widgetOfKind(const QString &kind)
{
    if (kind == u"line box")
        return std::make_unique<StandIn::LineBox>(u"gül"_s);
    if (kind == u"command label")
        return std::make_unique<StandIn::Command>(u"KAPAT"_s);
    if (kind == u"counter")
        return std::make_unique<StandIn::Counter>();
    if (kind == u"notice")
        return std::make_unique<Velmorin::SpokenNotice>(nullptr);
    if (kind == u"plain line edit")
        return std::make_unique<QLineEdit>(u"gül"_s);
    if (kind == u"plain label")
        return std::make_unique<QLabel>(u"BAŞLIK"_s);
    qFatal("no widget of kind %s", qPrintable(kind));
}

// The report the program installed. The offscreen platform has no accessibility bridge, so
// the toolkit reports nothing there: the tests hand their events to it as the toolkit does.
QAccessible::UpdateHandler installedReport = nullptr;

void report(QAccessibleEvent *event)
{
    installedReport(event);
}

void reportCaret(QObject *box, int position)
{
    QAccessibleTextCursorEvent moved(box, position);
    report(&moved);
}

void reportFocus(QObject *object)
{
    QAccessibleEvent focus(object, QAccessible::Focus);
    report(&focus);
}

QAccessible::UpdateHandler currentReport()
{
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(current);
    return current;
}

int timesReported(QAccessible::Event type, const QObject *object)
{
    return AccessibilityRecorder::count(type, object);
}

// Counts the events of one type that an object receives.
class EventCounter : public QObject {
public:
    EventCounter(QObject *watched, QEvent::Type type) : m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

class TestAccessibleFaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachClassMeetsItsFace_data();
    void eachClassMeetsItsFace();
    void factoryTakesOnlyTheClassesItKnows_data();
    void factoryTakesOnlyTheClassesItKnows();
    void commandLabelIsNamedByItsCaption();
    void pressActivatesTheLabelFromTheEventLoop();
    void boxIsToldEachReadingOfItsDescription();
    void caretOfABoxWaitsForItsFocusReport();
    void boxTellsItsCaretAfterItsFocus_data();
    void boxTellsItsCaretAfterItsFocus();
    void installingAgainChangesNothing();
};

// As with a screen reader running before the window is made; the recorder stands in for
// the toolkit's own report.
void TestAccessibleFaces::initTestCase()
{
    QVERIFY(AccessibilityRecorder::switchOn());
    const QAccessible::UpdateHandler recorder = currentReport();
    Velmorin::Accessibility::install(StandIn::classes());
    installedReport = currentReport();
    QVERIFY(installedReport && installedReport != recorder);
}

void TestAccessibleFaces::init()
{
    AccessibilityRecorder::clear();
}

void TestAccessibleFaces::cleanup()
{
    AccessibilityRecorder::flagUnread();
}

void TestAccessibleFaces::eachClassMeetsItsFace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("face"); // the program's own face class, if any
    QTest::addColumn<bool>("text");    // a text interface, editable
    QTest::addColumn<QStringList>("actions");

    const QStringList focus{QAccessibleActionInterface::setFocusAction()};
    const QStringList press{QAccessibleActionInterface::pressAction()};
    QTest::newRow("line box") << "line box" << int(QAccessible::EditableText) << "line box" << true
                              << focus;
    QTest::newRow("command label")
        << "command label" << int(QAccessible::Button) << "command" << false << press;
    QTest::newRow("counter, static text")
        << "counter" << int(QAccessible::StaticText) << "" << false << QStringList();
    QTest::newRow("notice, a notification")
        << "notice" << int(QAccessible::Notification) << "" << false << QStringList();
    QTest::newRow("plain line edit keeps the toolkit's")
        << "plain line edit" << int(QAccessible::EditableText) << "" << true << focus;
    QTest::newRow("plain label keeps the toolkit's")
        << "plain label" << int(QAccessible::StaticText) << "" << false << QStringList();
}

void TestAccessibleFaces::eachClassMeetsItsFace()
{
    QFETCH(QString, kind);
    QFETCH(int, role);
    QFETCH(QString, face);
    QFETCH(bool, text);
    QFETCH(QStringList, actions);
    const std::unique_ptr<QWidget> widget = widgetOfKind(kind);
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(widget.get());
    QVERIFY(seen);
    QCOMPARE(int(seen->role()), role);
    QCOMPARE(dynamic_cast<LineBoxAccessible *>(seen) != nullptr, face == u"line box");
    QCOMPARE(dynamic_cast<CommandLabelAccessible *>(seen) != nullptr, face == u"command");
    QCOMPARE(seen->textInterface() != nullptr, text);
    QCOMPARE(seen->editableTextInterface() != nullptr, text);
    QVERIFY(seen->actionInterface());
    QCOMPARE(seen->actionInterface()->actionNames(), actions);
}

void TestAccessibleFaces::factoryTakesOnlyTheClassesItKnows_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("made");
    QTest::newRow("the line box") << className<StandIn::LineBox>() << "line box" << true;
    QTest::newRow("a line edit as its own class") << "QLineEdit"
                                                  << "line box" << false;
    QTest::newRow("the box's base class") << "Velmorin::OneLineEdit"
                                          << "line box" << false;
    QTest::newRow("a line box's name on no line edit")
        << className<StandIn::LineBox>() << "plain label" << false;
    QTest::newRow("a command's name on a label that cannot be pressed")
        << className<StandIn::Command>() << "plain label" << false;
    QTest::newRow("a label as its own class") << "QLabel"
                                              << "command label" << false;
    QTest::newRow("the counter") << className<StandIn::Counter>() << "counter" << true;
    QTest::newRow("the notice") << className<Velmorin::SpokenNotice>() << "notice" << true;
    QTest::newRow("a widget") << "QWidget"
                              << "counter" << false;
}

// The toolkit asks once per class of an object's ancestry: the factory answers only for the
// window's own class, and only for an object of the toolkit type it acts on.
void TestAccessibleFaces::factoryTakesOnlyTheClassesItKnows()
{
    QFETCH(QString, className);
    QFETCH(QString, kind);
    QFETCH(bool, made);
    const std::unique_ptr<QWidget> widget = widgetOfKind(kind);
    QAccessibleInterface *face = Velmorin::Accessibility::createFace(className, widget.get());
    QCOMPARE(face != nullptr, made);
    if (face)
        QAccessible::registerAccessibleInterface(face); // the toolkit's cache disposes of it
}

void TestAccessibleFaces::commandLabelIsNamedByItsCaption()
{
    StandIn::Command label(u"RESETLE"_s);
    label.setToolTip(u"Alanları Boşalt"_s);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&label);
    QCOMPARE(face->text(QAccessible::Name), u"RESETLE"_s);
    QCOMPARE(face->text(QAccessible::Description), u"Alanları Boşalt"_s);
    QCOMPARE(
        face->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList());
    label.setAccessibleName(u"Boşalt"_s);
    QCOMPARE(face->text(QAccessible::Name), u"Boşalt"_s);
}

// The press may open a modal window, which must not run inside the request of assistive
// technology: it comes from the event loop.
void TestAccessibleFaces::pressActivatesTheLabelFromTheEventLoop()
{
    StandIn::Command label(u"YAZDIR"_s);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(&label)->actionInterface();
    actions->doAction(u"yok"_s);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(label.activations, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(label.activations, 1);
}

// The describer times the news of a description from the screen reader's readings of it: the
// box hears of each one as it happens, and of no other question. The description is the
// box's own, and an empty one stays empty: the tooltip does not stand in for it.
void TestAccessibleFaces::boxIsToldEachReadingOfItsDescription()
{
    StandIn::LineBox box;
    box.setToolTip(u"2. Mısra"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description),
             QString());
    box.setAccessibleDescription(u"5 hece"_s);
    const EventCounter readings(&box, Velmorin::LineBoxAccessible::descriptionRead());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&box);
    face->text(QAccessible::Name);
    face->text(QAccessible::Value);
    QCOMPARE(readings.count, 0);
    QCOMPARE(face->text(QAccessible::Description), u"5 hece"_s);
    QCOMPARE(readings.count, 1);
    face->text(QAccessible::Description);
    QCOMPARE(readings.count, 2);
}

// A box's caret and selection reach the screen reader only while the box is the focused
// element and its focus has been reported; everything else passes as it comes.
void TestAccessibleFaces::caretOfABoxWaitsForItsFocusReport()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new StandIn::LineBox(u"ana"_s);
    auto *second = new StandIn::LineBox(u"dağ"_s);
    auto *label = new QLabel(u"BAŞLIK"_s);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(label);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), first);
    reportFocus(first);

    AccessibilityRecorder::clear();
    reportCaret(second, 1); // neither focused nor reported
    QCOMPARE(timesReported(QAccessible::TextCaretMoved, second), 0);
    reportCaret(first, 2); // focused and reported
    QCOMPARE(timesReported(QAccessible::TextCaretMoved, first), 1);

    second->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), second);
    reportFocus(first); // as if the move to the second box were not yet reported
    AccessibilityRecorder::clear();
    reportCaret(second, 1);
    QAccessibleTextSelectionEvent selected(second, 0, 2);
    report(&selected);
    reportCaret(first, 0); // reported last, but no longer focused
    QAccessibleEvent named(second, QAccessible::NameChanged);
    report(&named);
    QCOMPARE(reported(), (QList<QPair<QAccessible::Event, const QObject *>>{
                             {QAccessible::NameChanged, second}}));

    reportFocus(second);
    reportCaret(second, 2);
    report(&selected);
    QCOMPARE(timesReported(QAccessible::Focus, second), 1);
    // The caret told with the focus (boxTellsItsCaretAfterItsFocus), then its move.
    QCOMPARE(timesReported(QAccessible::TextCaretMoved, second), 2);
    QCOMPARE(timesReported(QAccessible::TextSelectionChanged, second), 1);
}

// A box whose focus is reported tells at once where its caret stands, as if the caret had
// moved there with the focus: a magnifier following the caret shows it, not the middle of
// the box. A box that no longer holds the focus, and any other element, tell nothing more.
void TestAccessibleFaces::boxTellsItsCaretAfterItsFocus_data()
{
    QTest::addColumn<bool>("onLabel");  // the focus reported for a label, not the box
    QTest::addColumn<bool>("boxHolds"); // the box holds the keyboard focus
    QTest::addColumn<int>("cursor");    // where the box's cursor stands
    QTest::addColumn<int>("told");      // the caret told after the focus; -1: none
    QTest::newRow("at the end") << false << true << 3 << 3;
    QTest::newRow("inside") << false << true << 1 << 1;
    QTest::newRow("at the start") << false << true << 0 << 0;
    QTest::newRow("focus gone on") << false << false << 1 << -1;
    QTest::newRow("a label") << true << false << 1 << -1;
}

void TestAccessibleFaces::boxTellsItsCaretAfterItsFocus()
{
    QFETCH(bool, onLabel);
    QFETCH(bool, boxHolds);
    QFETCH(int, cursor);
    QFETCH(int, told);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new StandIn::LineBox(u"dağ"_s);
    auto *other = new StandIn::LineBox(u"ana"_s);
    auto *label = new QLabel(u"BAŞLIK"_s);
    layout->addWidget(box);
    layout->addWidget(other);
    layout->addWidget(label);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *holder = boxHolds ? box : other;
    holder->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), holder);
    box->setCursorPosition(cursor);
    QObject *focused = onLabel ? static_cast<QObject *>(label) : box;

    AccessibilityRecorder::clear();
    reportFocus(focused);
    QList<QPair<QAccessible::Event, int>> expected{{QAccessible::Focus, -1}};
    if (told >= 0)
        expected.append({QAccessible::TextCaretMoved, told});
    QList<QPair<QAccessible::Event, int>> got;
    for (const AccessibilityRecorder::Report &report : AccessibilityRecorder::reportsOf(focused))
        got.append({report.type, report.caret});
    QCOMPARE(got, expected);
    QCOMPARE(reported().size(), expected.size());
}

// Installing again, as the preview does, adds no second filter: an event is reported once.
void TestAccessibleFaces::installingAgainChangesNothing()
{
    Velmorin::Accessibility::install(StandIn::classes());
    QVERIFY(currentReport() == installedReport);
    QLabel label(u"BAŞLIK"_s);
    AccessibilityRecorder::clear();
    QAccessibleEvent named(&label, QAccessible::NameChanged);
    report(&named);
    QCOMPARE(timesReported(QAccessible::NameChanged, &label), 1);
}

QTEST_MAIN(TestAccessibleFaces)
#include "tst_accessiblefaces.moc"
