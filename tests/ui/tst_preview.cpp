// SPDX-License-Identifier: GPL-3.0-or-later
// The preview gives the poem back as it stands: copied character for character, its rows
// starting at the left edge whatever script they begin with.
#include "Form2.h"
#include "InkHelpers.h"
#include "SheetTestHelpers.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form2;

class TestPreview : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void copyGivesTheCharacters_data();
    void copyGivesTheCharacters();
    void rowsStartAtTheLeft_data();
    void rowsStartAtTheLeft();
};

namespace {

// A poem holding a no-break space and a line separator inside its lines.
const QString Poem = u"   [ GÜL ] \r\n\r\n ANA\u00a0DAĞ\r\n SU\u2028KAR\r\n \r\n"_s;

enum class Copy { CtrlC, ContextMenu };

void copyThroughMenu(QPlainTextEdit *box)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            box->viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box->viewport(), &event);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    const QList<QAction *> actions = menu->actions();
    const auto copy = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
        return action->text().startsWith(
            QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    });
    QVERIFY2(copy != actions.end() && (*copy)->isEnabled(), "the context menu offers no copy");
    (*copy)->trigger();
    menu->close();
}

} // namespace

void TestPreview::cleanup()
{
    verifyNoWindowLeftOpen();
}

void TestPreview::copyGivesTheCharacters_data()
{
    QTest::addColumn<Copy>("way");
    QTest::addColumn<int>("from"); // the selection, in characters of the box
    QTest::addColumn<int>("to");   // -1: to the end
    QTest::addColumn<QString>("expected");

    const QString whole = u"   [ GÜL ] \n\n ANA\u00a0DAĞ\n SU\u2028KAR\n \n"_s;
    for (const auto &[way, name] :
         {std::pair{Copy::CtrlC, "Ctrl+C"}, std::pair{Copy::ContextMenu, "context menu"}}) {
        QTest::addRow("%s, the whole poem", name) << way << 0 << -1 << whole;
        QTest::addRow("%s, across a row end", name) << way << 18 << 27 << u"DAĞ\n SU\u2028K"_s;
        QTest::addRow("%s, a no-break space alone", name) << way << 17 << 18 << u"\u00a0"_s;
    }
}

void TestPreview::copyGivesTheCharacters()
{
    QFETCH(Copy, way);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    Form2 preview;
    preview.setPoemText(Poem);
    preview.show();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    auto *box = element<QPlainTextEdit>(preview, u"Text1"_s);
    QTextCursor selection = box->textCursor();
    selection.setPosition(from);
    if (to < 0)
        selection.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    else
        selection.setPosition(to, QTextCursor::KeepAnchor);
    box->setTextCursor(selection);
    QApplication::clipboard()->clear();

    if (way == Copy::CtrlC)
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    else
        copyThroughMenu(box);
    QCOMPARE(QApplication::clipboard()->text(), expected);
    QCOMPARE(preview.poemText(), Poem); // copying changed nothing
    preview.close();
}

void TestPreview::rowsStartAtTheLeft_data()
{
    QTest::addColumn<QString>("row");
    QTest::newRow("plain") << u" ANA DAĞ"_s;
    QTest::newRow("right-to-left mark first") << u" \u200fANA DAĞ"_s;
    QTest::newRow("Arabic word first") << u" سلام ANA"_s;
    QTest::newRow("Hebrew word first") << u" שלום ANA"_s;
    QTest::newRow("Hebrew only") << u" שלום עולם"_s;
}

// Each row of the preview starts where a plain row starts, its one-space lead-in included.
void TestPreview::rowsStartAtTheLeft()
{
    QFETCH(QString, row);
    auto inkOfRow = [](const QString &text) {
        Form2 preview;
        preview.setPoemText(text + u"\r\n"_s);
        QWidget *page = element<QPlainTextEdit>(preview, u"Text1"_s)->viewport();
        const Rendering drawn = render(page);
        return inkWithin(drawn, page->rect(), drawn.image.pixel(page->width() - 2, 1));
    };
    const QRect plain = inkOfRow(u" ANA DAĞ"_s);
    const QRect ink = inkOfRow(row);
    QVERIFY2(!ink.isEmpty(), "nothing drawn");
    QVERIFY2(
        qAbs(ink.left() - plain.left()) <= 2,
        qPrintable(u"the row starts at %1, a plain row at %2"_s.arg(ink.left()).arg(plain.left())));
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
