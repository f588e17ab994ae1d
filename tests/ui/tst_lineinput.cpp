// SPDX-License-Identifier: GPL-3.0-or-later
// Every way text enters the title or a verse line keeps the box to one line: a line break
// becomes a space, the count and the composed poem follow, and a paste stays undoable.
#include "CommandLabel.h"
#include "Form1.h"
#include "Form2.h"
#include "SheetTestHelpers.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form1;

class TestLineInput : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void breaksBecomeSpaces_data();
    void breaksBecomeSpaces();
    void pasteIsOneUndoStep_data();
    void pasteIsOneUndoStep();
    void undoAsWithoutBreaks_data();
    void undoAsWithoutBreaks();
    void returnInsertsNothing();
    void textWithoutBreaksIsUntouched();
    void redoKeepsTheCaretInTheText_data();
    void redoKeepsTheCaretInTheText();
};

namespace {

// Pasted, dropped, committed or set: three line breaks of different kinds around a tab.
const QString Incoming = u"ana\r\ndağ\u2029\tşiir\n"_s;
const QString OneLine = u"ana dağ \tşiir "_s;

enum class Way {
    CtrlV,
    ShiftInsert,
    ContextMenu,
    Drop,
    InputMethod,
    AccessibleSetText,
    AccessibleInsert,
    AccessibleReplace
};

// Every way, by the name its rows carry.
const std::pair<const char *, Way> Ways[] = {
    {"Ctrl+V", Way::CtrlV},
    {"Shift+Insert", Way::ShiftInsert},
    {"context menu", Way::ContextMenu},
    {"drag and drop", Way::Drop},
    {"input method", Way::InputMethod},
    {"accessible set-text", Way::AccessibleSetText},
    {"accessible insert", Way::AccessibleInsert},
    {"accessible replace", Way::AccessibleReplace},
};

// A table with one row for each of the given ways, or for all of them.
void addWayRows(std::initializer_list<Way> only = {})
{
    QTest::addColumn<Way>("way");
    for (const auto &[name, way] : Ways) {
        if (only.size() == 0 || std::find(only.begin(), only.end(), way) != only.end())
            QTest::newRow(name) << way;
    }
}

void pasteThroughMenu(QLineEdit *box)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            box->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box, &event);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    const QList<QAction *> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
        return action->text().startsWith(QLineEdit::tr("&Paste"));
    });
    QVERIFY2(paste != actions.end() && (*paste)->isEnabled(), "the context menu offers no paste");
    (*paste)->trigger();
    menu->close();
}

void dropOnto(QLineEdit *box, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(box->width() - 3, 5); // past the end of what the box holds
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
    QVERIFY(drop.isAccepted());
}

// Brings TEXT into BOX, which holds the focus, at its end.
void enter(QLineEdit *box, Way way, const QString &text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    switch (way) {
    case Way::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::ContextMenu:
        QApplication::clipboard()->setText(text);
        pasteThroughMenu(box);
        break;
    case Way::Drop:
        dropOnto(box, text);
        break;
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    case Way::AccessibleSetText:
        face->setText(QAccessible::Value, box->text() + text);
        break;
    case Way::AccessibleInsert:
        face->editableTextInterface()->insertText(int(box->text().size()), text);
        break;
    case Way::AccessibleReplace:
        face->editableTextInterface()->replaceText(0, int(box->text().size()), box->text() + text);
        break;
    }
}

} // namespace

void TestLineInput::cleanup()
{
    verifyNoWindowLeftOpen();
}

void TestLineInput::breaksBecomeSpaces_data()
{
    addWayRows();
}

void TestLineInput::breaksBecomeSpaces()
{
    QFETCH(Way, way);
    Form1 form;
    showAndActivate(form);
    auto *title = element<QLineEdit>(form, u"Baslik"_s);
    enter(title, way, u"gül\ndal"_s);
    QCOMPARE(title->text(), u"gül dal"_s);

    QLineEdit *line1 = verseLine(form, 1);
    QTest::keyClick(title, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), line1);
    enter(line1, way, Incoming);
    QCOMPARE(line1->text(), OneLine);

    QTest::keyClick(line1, Qt::Key_Tab); // leaving the line counts it and turns it to capitals
    QTRY_COMPARE(counter(form, 1)->caption(), u"5"_s);
    QCOMPARE(line1->text(), u"ANA DAĞ \tŞİİR "_s);

    SeenPreview composed;
    const WhenModalOpens closingPreview = closeNextPreview(composed);
    QTest::mouseClick(element<QWidget>(form, u"Label2"_s), Qt::LeftButton);
    // One row for the title, one for line 1, then the empty line 2 that ends the poem.
    QCOMPARE(composed.text, u"   [ GÜL DAL ] \r\n\r\n ANA DAĞ \tŞİİR\r\n \r\n"_s);
}

void TestLineInput::pasteIsOneUndoStep_data()
{
    addWayRows({Way::CtrlV, Way::ShiftInsert, Way::ContextMenu});
}

void TestLineInput::pasteIsOneUndoStep()
{
    QFETCH(Way, way);
    Form1 form;
    showAndActivate(form);
    auto *title = element<QLineEdit>(form, u"Baslik"_s);
    typeText(title, u"gül "_s);
    enter(title, way, Incoming);
    QCOMPARE(title->text(), u"gül "_s + OneLine);
    typeText(title, u"x"_s);

    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title->text(), u"gül "_s + OneLine); // the typing after it is a step of its own
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title->text(), u"gül "_s); // then the paste goes as a whole, and only it
    QTest::keyClick(title, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(title->text(), u"gül "_s + OneLine);
}

void TestLineInput::undoAsWithoutBreaks_data()
{
    addWayRows({Way::Drop, Way::InputMethod});
}

// A drop or an input method's text with breaks is undone as the same text without them.
void TestLineInput::undoAsWithoutBreaks()
{
    QFETCH(Way, way);
    Form1 form;
    showAndActivate(form);
    auto *title = element<QLineEdit>(form, u"Baslik"_s);
    QStringList undone;
    for (const QString &text : {Incoming, OneLine}) {
        title->setText(u"gül "_s);
        title->setCursorPosition(int(title->text().size()));
        typeText(title, u"su "_s);
        enter(title, way, text);
        QCOMPARE(title->text(), u"gül su "_s + OneLine);
        QVERIFY(title->isUndoAvailable());
        QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
        undone << title->text();
    }
    QCOMPARE(undone.first(), undone.last());
    QVERIFY(!undone.first().contains(u"dağ"_s));
}

void TestLineInput::returnInsertsNothing()
{
    Form1 form;
    showAndActivate(form);
    QLineEdit *title = element<QLineEdit>(form, u"Baslik"_s);
    typeText(title, u"gül"_s);
    QTest::keyClick(title, Qt::Key_Return);
    QTest::keyClick(title, Qt::Key_Enter);
    typeText(title, u"\u2028dal"_s); // a line separator sent as a key's text
    QCOMPARE(title->text(), u"gül dal"_s);
}

void TestLineInput::textWithoutBreaksIsUntouched()
{
    Form1 form;
    showAndActivate(form);
    auto *title = element<QLineEdit>(form, u"Baslik"_s);
    const QString kept = u"\u200f\u00a0gül\tdal\u200e\U0001F339"_s;
    QApplication::clipboard()->setText(kept);
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(title->text(), kept);
}

void TestLineInput::redoKeepsTheCaretInTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");
    QTest::newRow("one letter") << u"a"_s << u"ax"_s;
    QTest::newRow("three letters") << u"a b"_s << u"a bx"_s;
}

// The toolkit's history, redoing the first typing after a caret move, puts the caret one past
// the end of the text; what is typed next would stand behind a space nobody typed.
void TestLineInput::redoKeepsTheCaretInTheText()
{
    QFETCH(QString, typed);
    QFETCH(QString, then);
    Form1 form;
    showAndActivate(form);
    auto *title = element<QLineEdit>(form, u"Baslik"_s);
    typeText(title, typed);
    QTest::keyClick(title, Qt::Key_Left);
    QTest::keyClick(title, Qt::Key_Right);
    typeText(title, u"bir"_s);
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(title->text(), QString());
    QTest::keyClick(title, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(title->text(), typed);
    QCOMPARE(title->cursorPosition(), typed.size());
    typeText(title, u"x"_s);
    QCOMPARE(title->text(), then);
}

QTEST_MAIN(TestLineInput)
#include "tst_lineinput.moc"
