// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"
#include "SheetTestHelpers.h"
#include "TurkishTranslation.h"

#include <QClipboard>
#include <QMessageBox>
#include <QToolTip>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form1;

// Builds the poem window Form1 afresh in each test and checks its look, its focus rules and the
// text handling that follows from them. Slots ending in _data fill a table, and Qt Test then runs
// the slot of the same name once per row. Tests that move the focus show the window first, send
// keys, clicks, pastes or drops, and wait with QTRY_COMPARE, because a rule may send the focus on
// after the event that set it off. The results are read from the focused box, the counters'
// captions, the capitalised text and the list of quills shown.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this by its name, once before the first test; cleanup() is called after each
    // test function and again after each row of a table.
    void initTestCase();
    void cleanup();

    void startUpState();
    void windowProperties();
    void geometry_data();
    void geometry();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void fontsFallBackToFreeFaces_data();
    void fontsFallBackToFreeFaces();
    void toolTips_data();
    void toolTips();
    void toolTipsShowInInactiveWindow();
    void tabCyclesBothWays();
    void typingAndLeavingCountsAndCapitalises();
    void clickingPastEmptyLinesGoesBack();
    void tabOutOfEmptyLineComesBack();
    void hugePasteIsKeptAndCounted();
    void invariantAfterDeactivation();
    void invariantAfterModalBox();
    void mouseInputGoesOnlyWhereFocusRests_data();
    void mouseInputGoesOnlyWhereFocusRests();
    void typeAheadFollowsFocusRequest_data();
    void typeAheadFollowsFocusRequest();
    void rulesRunInInactiveWindow_data();
    void rulesRunInInactiveWindow();
    void shownQuillPointsAtItsLine_data();
    void shownQuillPointsAtItsLine();
};

namespace {

// Sends the click straight to the line's box, near its top left corner. The focus need not stay
// there: with an empty line above, the rules send it on, so callers wait for the line they expect
// to end in.
void clickInto(Form1 &form, int line)
{
    QTest::mouseClick(verseLine(form, line), Qt::LeftButton, {}, QPoint(5, 5));
}

// Shows the window and clicks into LINE; the lines above it hold a word, so the click is let
// through, but none of them has been entered or left yet. Returns once the line's quill shows.
void showAndEnter(Form1 &form, int line)
{
    for (int n = 1; n < line; ++n)
        verseLine(form, n)->setText(u"dize"_s);
    showAndActivate(form);
    clickInto(form, line);
    QTRY_COMPARE(shownQuills(form), QList<int>{line});
}

} // namespace

void TestForm1::initTestCase()
{
    // The tests expect Turkish captions and tooltips, so the translation goes in before any of
    // them builds a form.
    Velmorin::installTurkishTranslation(*qApp);
}

void TestForm1::cleanup()
{
    // The test's own forms are locals and are destroyed by now, so a window still open here is one
    // the test left behind.
    verifyNoWindowLeftOpen();
}

void TestForm1::startUpState()
{
    Form1 form;
    showAndActivate(form);
    QCOMPARE(QApplication::focusWidget(), element<QLineEdit>(form, "Baslik"));
    for (int n = 1; n <= 32; ++n) {
        QCOMPARE(counter(form, n)->caption(), QStringLiteral("0"));
        QVERIFY(verseLine(form, n)->text().isEmpty());
    }
    QVERIFY(shownQuills(form).isEmpty());
    // There is a 33rd counter but no 33rd line. A child of a hidden window is never visible, so
    // this check says something only because the form is already on the screen.
    QVERIFY(!counter(form, 33)->isVisible());
    QCOMPARE(counter(form, 33)->caption(), QStringLiteral("0"));
    QCOMPARE(element<QLabel>(form, "Label4")->text(), u"BAŞLIK"_s);
}

void TestForm1::windowProperties()
{
    Form1 form;
    showAndActivate(form);
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.windowTitle(), QStringLiteral("Velmorin"));
    QCOMPARE(form.geometry(), QRect(263, 13, 874, 705));
    // Equal sizes mean that nothing was added around the window, as fits the frameless flag
    // checked above.
    QCOMPARE(form.size(), form.frameGeometry().size());
    QVERIFY(!form.windowIcon().isNull());
    // Lists compare in order, so the icon must offer these three sizes from small to large.
    QCOMPARE(form.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
}

void TestForm1::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("line 1") << "Satirlar_1" << QRect(43, 74, 345, 25);
    QTest::newRow("counter 1") << "Sayac_1" << QRect(14, 79, 25, 25);
    QTest::newRow("quill 1") << "Resim_1" << QRect(390, 75, 22, 25);
    QTest::newRow("line 4") << "Satirlar_4" << QRect(43, 170, 345, 25);
    QTest::newRow("line 5 after the stanza gap") << "Satirlar_5" << QRect(43, 218, 345, 25);
    QTest::newRow("quill 5") << "Resim_5" << QRect(390, 219, 22, 25);
    QTest::newRow("line 10 off the grid") << "Satirlar_10" << QRect(43, 396, 345, 25);
    QTest::newRow("counter 10") << "Sayac_10" << QRect(14, 399, 25, 25);
    QTest::newRow("line 14 off the grid") << "Satirlar_14" << QRect(42, 538, 345, 25);
    QTest::newRow("line 17") << "Satirlar_17" << QRect(485, 74, 345, 25);
    QTest::newRow("counter 17 off the grid") << "Sayac_17" << QRect(834, 76, 25, 25);
    QTest::newRow("quill 17") << "Resim_17" << QRect(462, 75, 22, 25);
    QTest::newRow("line 28 off the grid") << "Satirlar_28" << QRect(486, 459, 345, 25);
    QTest::newRow("line 29") << "Satirlar_29" << QRect(485, 506, 345, 25);
    QTest::newRow("quill 29") << "Resim_29" << QRect(459, 504, 22, 25);
    QTest::newRow("line 32") << "Satirlar_32" << QRect(485, 602, 345, 25);
    QTest::newRow("counter 32") << "Sayac_32" << QRect(834, 607, 25, 25);
    QTest::newRow("title box") << "Baslik" << QRect(342, 31, 185, 25);
    QTest::newRow("title label") << "Label4" << QRect(393, 9, 82, 22);
    QTest::newRow("KAPAT") << "Label1" << QRect(405, 645, 61, 25);
    QTest::newRow("YAZDIR") << "Label2" << QRect(312, 675, 70, 25);
    QTest::newRow("HAKKIMDA") << "Label5" << QRect(399, 675, 76, 25);
    QTest::newRow("RESETLE") << "Label3" << QRect(497, 675, 61, 25);
}

void TestForm1::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    Form1 form;
    // The form is never shown here, so the places must be set by the time its constructor returns.
    // They are relative to the form, not to the screen.
    QCOMPARE(element<QWidget>(form, name)->geometry(), expected);
}

void TestForm1::captionsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // The caption stays empty for these rows, since the test measures a label by the text it
    // already has.
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::newRow(label) << label << QString();
    QTest::newRow("counter with two digits") << "Sayac_1"
                                             << "88";
    QTest::newRow("counter of the right column") << "Sayac_32"
                                                 << "88";
}

void TestForm1::captionsFitTheirBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Form1 form;
    auto *label = element<QWidget>(form, name);
    // A counter shows the caption it is given; a label shows its own.
    auto *counterBox = qobject_cast<Velmorin::CounterLabel *>(label);
    if (counterBox)
        counterBox->setCaption(caption);
    // A name that is not a counter must be a QLabel: the cast gives null for any other widget, and
    // its text is read without a check.
    const QString shown =
        counterBox ? counterBox->caption() : qobject_cast<QLabel *>(label)->text();
    // Measured in the widget's own font, so the result depends on the face the machine supplies
    // for it. On failure the message gives both widths.
    const QFontMetrics metrics(label->font());
    QVERIFY2(metrics.horizontalAdvance(shown) <= label->width(),
             qPrintable(QStringLiteral("%1 wide in %2")
                            .arg(metrics.horizontalAdvance(shown))
                            .arg(label->width())));
    QVERIFY(metrics.height() <= label->height());
}

void TestForm1::fontsFallBackToFreeFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("faces");

    const QStringList sans{"MS Reference Sans Serif", "Verdana", "DejaVu Sans"};
    QTest::newRow("title box") << "Baslik" << sans;
    QTest::newRow("verse line") << "Satirlar_1" << sans;
    QTest::newRow("counter") << "Sayac_1" << sans;
    QTest::newRow("command label") << "Label2" << sans;
    QTest::newRow("extra counter") << "Sayac_33" << QStringList{"Courier New", "Liberation Mono"};
    // "Form1" stands for the window itself, which is not one of its own children; the test picks
    // it out by this name instead of searching for it.
    QTest::newRow("window") << "Form1" << QStringList{"Cambria", "Caladea"};
}

// Whichever faces the machine has, every text is drawn in one of the chosen ones.
void TestForm1::fontsFallBackToFreeFaces()
{
    QFETCH(QString, name);
    QFETCH(QStringList, faces);
    Form1 form;
    QWidget *widget = name == "Form1" ? &form : element<QWidget>(form, name);
    // QFontInfo names the face actually used after matching, whereas the font's own family() would
    // only repeat the one asked for.
    const QString face = QFontInfo(widget->font()).family();
    QVERIFY2(faces.contains(face), qPrintable(face));
}

void TestForm1::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("line 9") << "Satirlar_9" << u"9. Mısra"_s;
    QTest::newRow("line 32") << "Satirlar_32" << u"32. Mısra"_s;
    QTest::newRow("title box") << "Baslik" << u"Şiirin Başlığı"_s;
    QTest::newRow("KAPAT") << "Label1" << u"Programı Kapat"_s;
    QTest::newRow("YAZDIR") << "Label2" << u"Şiiri Yazdır"_s;
    QTest::newRow("RESETLE") << "Label3" << u"Alanları Boşalt"_s;
    QTest::newRow("HAKKIMDA") << "Label5" << u"DREVANTO"_s;
    QTest::newRow("title label has none") << "Label4" << QString();
    QTest::newRow("counter has none") << "Sayac_3" << QString();
    QTest::newRow("quill has none") << "Resim_3" << QString();
}

void TestForm1::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    Form1 form;
    QCOMPARE(element<QWidget>(form, name)->toolTip(), toolTip);
}

// The window the toolkit counts inactive (another one active, or no keyboard on the seat)
// still shows a line's tooltip under the pointer.
void TestForm1::toolTipsShowInInactiveWindow()
{
    // The form is shown but not activated, and a second window then takes the activation, so the
    // pointer moves over a line of an inactive window.
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget other;
    showAndActivate(other);
    QVERIFY(!form.isActiveWindow());
    QTest::mouseMove(verseLine(form, 20), QPoint(20, 10));
    // A tooltip comes up only after the pointer has rested for a while, hence the wait.
    QTRY_COMPARE(QToolTip::text(), u"20. Mısra"_s);
    // The tooltip belongs to the application and not to the form, so it is dismissed here rather
    // than left to the next test.
    QToolTip::hideText();
}

void TestForm1::tabCyclesBothWays()
{
    Form1 form;
    // Each line needs a word, or the rules would send the focus back to the first empty one and
    // the round would never close.
    for (int n = 1; n <= 32; ++n)
        verseLine(form, n)->setText(u"dize"_s);
    showAndActivate(form);
    QLineEdit *title = element<QLineEdit>(form, "Baslik");
    for (int n = 1; n <= 32; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, n));
        QVERIFY(quillInvariantHolds(form));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), title);
    // The title has no quill, so none may show while it holds the focus.
    QVERIFY(shownQuills(form).isEmpty());
    for (int n = 32; n >= 1; --n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, n));
        QVERIFY(quillInvariantHolds(form));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), title);
    QCOMPARE(verseLine(form, 1)->text(), QStringLiteral("DİZE"));
}

// Follows text from typing to leaving: the title is only capitalised, while a verse line is also
// counted. "ana dağ" has three vowels, one to a syllable, so counter 1 must read 3.
void TestForm1::typingAndLeavingCountsAndCapitalises()
{
    Form1 form;
    showAndActivate(form);
    QLineEdit *title = element<QLineEdit>(form, "Baslik");
    typeAndLeave(title, u"gül"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 1));
    QCOMPARE(title->text(), u"GÜL"_s);
    QCOMPARE(shownQuills(form), QList<int>{1});

    typeAndLeave(verseLine(form, 1), u"ana dağ"_s);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    QCOMPARE(counter(form, 1)->caption(), QStringLiteral("3"));
    QCOMPARE(verseLine(form, 1)->text(), u"ANA DAĞ"_s);
    QCOMPARE(shownQuills(form), QList<int>{2});
}

void TestForm1::clickingPastEmptyLinesGoesBack()
{
    Form1 form;
    for (int n : {1, 2, 4, 6})
        verseLine(form, n)->setText(u"dize"_s);
    verseLine(form, 7)->setText(u"yedi gül"_s);
    showAndActivate(form);
    clickInto(form, 7);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 3));
    QCOMPARE(verseLine(form, 7)->text(), u"YEDİ GÜL"_s);
    QCOMPARE(counter(form, 7)->caption(), QStringLiteral("3"));
    QTRY_COMPARE(shownQuills(form), QList<int>{3});
    QVERIFY(quillInvariantHolds(form));
}

void TestForm1::tabOutOfEmptyLineComesBack()
{
    Form1 form;
    verseLine(form, 1)->setText(QStringLiteral("bir"));
    verseLine(form, 2)->setText(QStringLiteral("iki"));
    verseLine(form, 4)->setText(u"dört kuş"_s);
    showAndActivate(form);
    clickInto(form, 3);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 3));
    QTest::keyClick(verseLine(form, 3), Qt::Key_Tab);
    QTRY_COMPARE(counter(form, 4)->caption(), QStringLiteral("2"));
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 3));
    QCOMPARE(counter(form, 3)->caption(), QStringLiteral("0"));
    QTRY_COMPARE(shownQuills(form), QList<int>{3});
}

void TestForm1::hugePasteIsKeptAndCounted()
{
    Form1 form;
    showAndActivate(form);
    // A QLineEdit takes 32767 characters unless told otherwise, so a paste of this length shows
    // that the lines lift that limit. Each "şiir " has two vowels, which makes 40000 for the 20000
    // copies.
    const QString huge = QString(u"şiir "_s).repeated(20000); // 100,000 code units
    QApplication::clipboard()->setText(huge);
    clickInto(form, 1);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 1));
    QTest::keyClick(verseLine(form, 1), Qt::Key_V, Qt::ControlModifier);
    // Checked before Tab, so a text cut short by the paste is told apart from one changed on
    // leaving the line.
    QCOMPARE(verseLine(form, 1)->text().size(), huge.size());
    QTest::keyClick(verseLine(form, 1), Qt::Key_Tab);
    QTRY_COMPARE(counter(form, 1)->caption(), QStringLiteral("40000"));
    QCOMPARE(verseLine(form, 1)->text(), QString(u"ŞİİR "_s).repeated(20000));
}

void TestForm1::invariantAfterDeactivation()
{
    Form1 form;
    showAndEnter(form, 2);

    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(shownQuills(form), QList<int>{2});
    other.hide();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    QCOMPARE(shownQuills(form), QList<int>{2});
    QCOMPARE(counter(form, 1)->caption(), QStringLiteral("0")); // line 1 was never left again
}

void TestForm1::invariantAfterModalBox()
{
    Form1 form;
    showAndEnter(form, 2);
    // Must be in place before the box opens, since information() runs an event loop of its own and
    // returns only when the box has closed.
    const WhenModalOpens closingBox([](QWidget *box) { box->close(); });
    QMessageBox::information(&form, "deneme", "deneme");
    // Asks the form and not the application, because the form may not be active again yet; its own
    // focusWidget() still names the box that will get the focus back.
    QCOMPARE(form.focusWidget(), verseLine(form, 2));
    QVERIFY(quillInvariantHolds(form));
    form.activateWindow(); // what the window manager does
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    QVERIFY(quillInvariantHolds(form));
}

void TestForm1::shownQuillPointsAtItsLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("picture"); // without the suffix of its size

    QTest::newRow("left column, nib to the left") << 3 << "quill-left";
    QTest::newRow("right column, nib to the right") << 20 << "quill-right";
    QTest::newRow("last line") << 32 << "quill-right";
}

// The quills take their pictures only when they first show: the one shown must hold its own,
// at the quill's size on this screen.
void TestForm1::shownQuillPointsAtItsLine()
{
    QFETCH(int, line);
    QFETCH(QString, picture);
    Form1 form;
    showAndEnter(form, line);
    const qreal ratio = form.devicePixelRatio();
    // Screens with a ratio above 1 use the double-size PNG, others the GIF. The table therefore
    // holds the name without its ending.
    const QString file = ratio > 1.0 ? picture + u"@2x.png"_s : picture + u".gif"_s;
    // The quill's size is in logical pixels and the picture's in device pixels: 22 x 25 at a ratio
    // of 2 gives 44 x 50.
    const QSize shown = quill(form, line)->size() * ratio;
    // Premultiplied: a transparent pixel's colour is not part of the picture.
    const auto format = QImage::Format_ARGB32_Premultiplied;
    // Compares pixel by pixel, so the expected picture must be scaled with the same aspect and
    // smoothing modes as the one the quill holds; another mode would give other pixels.
    QCOMPARE(quill(form, line)->pixmap().toImage().convertToFormat(format),
             QImage(u":/"_s + file)
                 .scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(format));
}

void TestForm1::mouseInputGoesOnlyWhereFocusRests_data()
{
    QTest::addColumn<MouseWay>("way");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("line3"); // line 3, where the focus rests
    QTest::addColumn<QString>("line7");

    // The middle button pastes only where there is an X selection: in the end-to-end runs.
    const std::pair<const char *, MouseWay> ways[] = {
        {"menu paste", MouseWay::MenuPaste},
        {"drop from another program", MouseWay::ForeignDrop},
    };
    for (const auto &[name, way] : ways) {
        QTest::addRow("%s onto line 7, past empty line 3", name) << way << 7 << u""_s << u""_s;
        QTest::addRow("%s onto line 3, which has the focus", name) << way << 3 << u"gül"_s << u""_s;
    }
}

// Lines 1 and 2 hold text and line 3 has the focus: text brought by the mouse onto line 7
// goes nowhere (the focus is sent back to line 3, as a click sends it); onto line 3 it lands.
void TestForm1::mouseInputGoesOnlyWhereFocusRests()
{
    QFETCH(MouseWay, way);
    QFETCH(int, target);
    QFETCH(QString, line3);
    QFETCH(QString, line7);
    Form1 form;
    showAndEnter(form, 3);
    const bool menuShown = bringByMouse(verseLine(form, target), way, u"gül"_s, QPoint(5, 5));
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 3));
    QCOMPARE(verseLine(form, 3)->text(), line3);
    QCOMPARE(verseLine(form, 7)->text(), line7);
    QCOMPARE(counter(form, 7)->caption(), u"0"_s);
    QCOMPARE(shownQuills(form), QList<int>{3});
    QCOMPARE(menuShown, way == MouseWay::MenuPaste && target == 3);
    QCOMPARE(counter(form, 3)->caption(), u"0"_s); // line 3 was never left
}

void TestForm1::typeAheadFollowsFocusRequest_data()
{
    QTest::addColumn<int>("start");       // the line entered first
    QTest::addColumn<QList<int>>("keys"); // sent with no event processed in between
    QTest::addColumn<int>("rest");        // the element the focus rests in, 0 for the title
    QTest::addColumn<QString>("text");    // what it holds then

    QTest::newRow("Tab z z out of empty line 3")
        << 3 << QList<int>{Qt::Key_Tab, Qt::Key_Z, Qt::Key_Z} << 3 << u"zz"_s;
    QTest::newRow("Tab Tab z out of empty line 3")
        << 3 << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Z} << 3 << u"z"_s;
    QTest::newRow("Backtab Tab Tab b, empty line 2")
        << 2 << QList<int>{Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_B} << 2 << u"b"_s;
}

// A rule's focus request is carried out before the next key is delivered, however quickly
// the keys come: each goes to the box that holds the focus when it arrives, as a display
// server's keys do.
void TestForm1::typeAheadFollowsFocusRequest()
{
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(int, rest);
    QFETCH(QString, text);
    Form1 form;
    showAndEnter(form, start);
    // The focused box is looked up anew for each key. Looked up once before the loop, it would
    // send all the keys to the starting line and the test would prove nothing.
    for (int key : keys) {
        const auto modifier = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        // Qt's codes for the letter keys equal the capital letters, so Key_Z becomes "Z" and is
        // typed as "z". Tab and Backtab carry no letter and go as plain key clicks, Backtab with
        // Shift.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            typeText(QApplication::focusWidget(), QString(QChar(char16_t(key))).toLower());
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifier);
    }
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, rest));
    QCOMPARE(verseLine(form, rest)->text(), text);
    for (int n = rest + 1; n <= 4; ++n)
        QCOMPARE(verseLine(form, n)->text(), QString());
    QCOMPARE(shownQuills(form), QList<int>{rest});
}

void TestForm1::rulesRunInInactiveWindow_data()
{
    QTest::addColumn<bool>("byClick"); // else by Tab from the title
    QTest::addColumn<int>("rest");

    QTest::newRow("Tab from the title") << false << 1;
    QTest::newRow("click on line 7 past empty line 3") << true << 3;
}

// The toolkit reports no focus events in a window it does not count as active (on an X
// server without a window manager it never does): the rules run all the same.
void TestForm1::rulesRunInInactiveWindow()
{
    QFETCH(bool, byClick);
    QFETCH(int, rest);
    Form1 form;
    verseLine(form, 1)->setText(u"dize"_s);
    verseLine(form, 2)->setText(u"dize"_s);
    showAndActivate(form);
    // Set in small letters so that the capitals checked at the end prove that the rule for leaving
    // the title ran.
    element<QLineEdit>(form, u"Baslik"_s)->setText(u"gül"_s);
    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    showAndActivate(other);
    if (byClick)
        clickInto(form, 7);
    else
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    // The application's focus widget would be sought in the active window, which is the other one,
    // so the form is asked for its own.
    QTRY_COMPARE(form.focusWidget(), verseLine(form, rest));
    QTRY_COMPARE(shownQuills(form), QList<int>{rest});
    QCOMPARE(element<QLineEdit>(form, u"Baslik"_s)->text(), u"GÜL"_s);
    // Had the form become active on the way, ordinary focus events could have run the rules and
    // the test would not have covered its case.
    QCOMPARE(form.isActiveWindow(), false);
}

// Supplies main(), which builds the application object before any test runs; initTestCase() relies
// on it through qApp.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
