// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLabel.h"
#include "Form1.h"
#include "Form2.h"
#include "Platform.h"
#include "SheetTestHelpers.h"
#include "TurkishTranslation.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::CommandLabel;
using Velmorin::Form1;

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void labelColours_data();
    void labelColours();
    void bareWindowResetsAllLabels();
    void coveredPlacesResetNothing_data();
    void coveredPlacesResetNothing();
    void releaseOutsideIsNoClick();
    void resetClearsSheet();
    void messageBoxes_data();
    void messageBoxes();
    void exitAnsweredNo();
    void exitAnsweredYes();
    void escapeAnswersNo();
    void otherCloseAsksNothing();
    void composeWithEmptyTitle();
    void composeShowsPoemAndStartsEmptyEachTime();
    void previewLabelAndSurface();
    void escapeClosesPreview();
    void windowsOpenOverTheSheet_data();
    void windowsOpenOverTheSheet();
    void sheetStaysWithoutNativeChildren_data();
    void sheetStaysWithoutNativeChildren();
};

namespace {

constexpr QRgb Blue = CommandLabel::RestColour;
constexpr QRgb White = CommandLabel::HoverColour;
constexpr QRgb Red = CommandLabel::PressedColour;

// What the mouse does to a command label: press (and hold), move over it, click, or press
// and move while holding.
enum class MouseAct { Press, Move, Click, PressAndMove };

CommandLabel *commandLabel(QWidget &window, const QString &name)
{
    return element<CommandLabel>(window, name);
}

void setAllLabels(Form1 &form, QRgb colour)
{
    for (const char *name : {"Label1", "Label2", "Label3", "Label5"})
        commandLabel(form, name)->setTextColour(colour);
}

QList<QRgb> allLabelColours(Form1 &form)
{
    QList<QRgb> colours;
    for (const char *name : {"Label1", "Label2", "Label3", "Label5"})
        colours << commandLabel(form, name)->textColour().rgba();
    return colours;
}

// What a message box looked like when it was answered.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Records the next message box and answers it with the given button.
WhenModalOpens answerNextBox(SeenBox &seen, QMessageBox::StandardButton answer)
{
    return WhenModalOpens([&seen, answer](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        seen.buttons.sort();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        box->button(answer)->click();
    });
}

} // namespace

void TestCommands::initTestCase()
{
    Velmorin::installTurkishTranslation(*qApp);
}

void TestCommands::cleanup()
{
    verifyNoWindowLeftOpen();
}

void TestCommands::labelColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<MouseAct>("act");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QRgb>("expected");

    for (const char *name : {"Label1", "Label2", "Label3", "Label5"}) {
        QTest::addRow("%s press left", name)
            << name << MouseAct::Press << Qt::LeftButton << Qt::KeyboardModifiers() << Red;
        QTest::addRow("%s press right", name)
            << name << MouseAct::Press << Qt::RightButton << Qt::KeyboardModifiers() << Red;
        QTest::addRow("%s move", name)
            << name << MouseAct::Move << Qt::NoButton << Qt::KeyboardModifiers() << White;
    }
    QTest::newRow("press middle with shift") << "Label2" << MouseAct::Press << Qt::MiddleButton
                                             << Qt::KeyboardModifiers(Qt::ShiftModifier) << Red;
    QTest::newRow("press with ctrl alt")
        << "Label3" << MouseAct::Press << Qt::LeftButton
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << Red;
    QTest::newRow("right click stays red")
        << "Label5" << MouseAct::Click << Qt::RightButton << Qt::KeyboardModifiers() << Red;
    QTest::newRow("move with button held")
        << "Label3" << MouseAct::PressAndMove << Qt::LeftButton << Qt::KeyboardModifiers() << White;
}

void TestCommands::labelColours()
{
    QFETCH(QString, name);
    QFETCH(MouseAct, act);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QRgb, expected);

    Form1 form;
    showAndActivate(form);
    CommandLabel *label = commandLabel(form, name);
    const QRgb start = expected == Blue ? White : Blue;
    setAllLabels(form, start);
    const QPoint inside = label->rect().center();
    const bool pressed = act == MouseAct::Press || act == MouseAct::PressAndMove;
    if (pressed)
        QTest::mousePress(label, button, modifiers, inside);
    if (act == MouseAct::PressAndMove)
        QTest::mouseMove(label, inside + QPoint(3, 1));
    if (act == MouseAct::Move)
        QTest::mouseMove(label, inside);
    if (act == MouseAct::Click)
        QTest::mouseClick(label, button, modifiers, inside);
    QCOMPARE(label->textColour().rgba(), expected);
    for (const char *other : {"Label1", "Label2", "Label3", "Label5"}) {
        if (other != name)
            QCOMPARE(commandLabel(form, other)->textColour().rgba(), start);
    }
    if (pressed) // released away from the label: no click, no command
        QTest::mouseRelease(label, button, modifiers, QPoint(-40, -40));
}

void TestCommands::bareWindowResetsAllLabels()
{
    Form1 form;
    showAndActivate(form);
    QTest::mouseClick(commandLabel(form, "Label3"), Qt::LeftButton); // red, stays red
    setAllLabels(form, White);
    commandLabel(form, "Label3")->setTextColour(Red);
    QTest::mouseMove(&form, QPoint(200, 650));
    QCOMPARE(allLabelColours(form), QList<QRgb>({Blue, Blue, Blue, Blue}));
    QCOMPARE(element<QLabel>(form, "Label4")->palette().color(QPalette::WindowText).rgba(), Blue);
}

void TestCommands::coveredPlacesResetNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");

    QTest::newRow("title box") << "Baslik" << false;
    QTest::newRow("verse line") << "Satirlar_20" << false;
    QTest::newRow("counter") << "Sayac_5" << false;
    QTest::newRow("title label") << "Label4" << false;
    QTest::newRow("shown quill") << "Resim_1" << false;
    QTest::newRow("hidden quill is bare window") << "Resim_9" << true;
}

void TestCommands::coveredPlacesResetNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, bare);
    Form1 form;
    showAndActivate(form);
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton); // shows quill 1
    QTRY_VERIFY(element<QWidget>(form, "Resim_1")->isVisible());
    setAllLabels(form, White);
    QWidget *target = element<QWidget>(form, name);
    QTest::mouseMove(&form, target->geometry().center());
    const QRgb expected = bare ? Blue : White;
    QCOMPARE(allLabelColours(form), QList<QRgb>({expected, expected, expected, expected}));
}

void TestCommands::releaseOutsideIsNoClick()
{
    Form1 form;
    showAndActivate(form);
    element<QLineEdit>(form, "Baslik")->setText(u"gül"_s);
    CommandLabel *reset = commandLabel(form, "Label3");
    QTest::mousePress(reset, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(reset, QPoint(5, -30));
    QTest::mouseRelease(reset, Qt::LeftButton, {}, QPoint(5, -30));
    QCOMPARE(reset->textColour().rgba(), Red);
    QCOMPARE(element<QLineEdit>(form, "Baslik")->text(), u"gül"_s);

    QTest::mouseClick(reset, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(element<QLineEdit>(form, "Baslik")->text(), QString());
}

void TestCommands::resetClearsSheet()
{
    Form1 form;
    showAndActivate(form);
    element<QLineEdit>(form, "Baslik")->setText(u"gül"_s);
    for (int n = 1; n <= 5; ++n)
        verseLine(form, n)->setText(QStringLiteral("dize"));
    QTest::mouseClick(verseLine(form, 5), Qt::LeftButton);
    QTRY_COMPARE(shownQuills(form), QList<int>{5});
    counter(form, 2)->setCaption(u"4"_s);

    QTest::mouseClick(commandLabel(form, "Label3"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), element<QWidget>(form, "Baslik"));
    QCOMPARE(element<QLineEdit>(form, "Baslik")->text(), QString());
    for (int n = 1; n <= 32; ++n) {
        QVERIFY(verseLine(form, n)->text().isEmpty());
        QCOMPARE(counter(form, n)->caption(), QStringLiteral("0"));
    }
    QVERIFY(shownQuills(form).isEmpty());
    QCOMPARE(commandLabel(form, "Label3")->textColour().rgba(), Red);
}

void TestCommands::messageBoxes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");

    QTest::newRow("exit question")
        << "Label1" << QMessageBox::No << u"Çıkmak istediğinize emin misiniz?"_s << u"Çıkış Onayı"_s
        << QStringList({u"&Evet"_s, u"&Hayır"_s}) << u"&Evet"_s;
    QTest::newRow("about box") << "Label5" << QMessageBox::Ok << u"   .:: Drevanto ::."_s
                               << u"Hakkımda"_s << QStringList({u"Tamam"_s}) << u"Tamam"_s;
    QTest::newRow("empty-title warning")
        << "Label2" << QMessageBox::Ok << u"Lütfen başlık kısmını doldurunuz..."_s << u"Uyarı"_s
        << QStringList({u"Tamam"_s}) << u"Tamam"_s;
}

// What each of the program's message boxes shows; its label stays red while it is open.
void TestCommands::messageBoxes()
{
    QFETCH(QString, label);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);

    Form1 form;
    showAndActivate(form);
    SeenBox seen;
    const WhenModalOpens answering = answerNextBox(seen, answer);
    QTest::mouseClick(commandLabel(form, label), Qt::LeftButton);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.defaultButton, defaultButton);
    QCOMPARE(commandLabel(form, label)->textColour().rgba(), Red);
}

void TestCommands::exitAnsweredNo()
{
    Form1 form;
    showAndActivate(form);
    element<QLineEdit>(form, "Baslik")->setText(u"gül"_s);
    SeenBox seen;
    const WhenModalOpens answering = answerNextBox(seen, QMessageBox::No);
    QTest::mouseClick(commandLabel(form, "Label1"), Qt::LeftButton);
    QCOMPARE(seen.title, u"Çıkış Onayı"_s);
    QVERIFY(form.isVisible());
    QCOMPARE(element<QLineEdit>(form, "Baslik")->text(), u"gül"_s);
}

void TestCommands::exitAnsweredYes()
{
    Form1 form;
    showAndActivate(form);
    SeenBox seen;
    const WhenModalOpens answering = answerNextBox(seen, QMessageBox::Yes);
    QTimer::singleShot(
        0, &form, [&form] { QTest::mouseClick(commandLabel(form, "Label1"), Qt::LeftButton); });
    // The program's own event loop: "Yes" must end it; a watchdog ends it with 1 otherwise.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(seen.title, u"Çıkış Onayı"_s);
    QVERIFY(!form.isVisible());
}

void TestCommands::escapeAnswersNo()
{
    Form1 form;
    showAndActivate(form);
    QString title;
    const WhenModalOpens pressingEscape([&title](QWidget *box) {
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(commandLabel(form, "Label1"), Qt::LeftButton);
    QCOMPARE(title, u"Çıkış Onayı"_s);
    QVERIFY(form.isVisible());
}

void TestCommands::otherCloseAsksNothing()
{
    Form1 form;
    showAndActivate(form);
    element<QLineEdit>(form, "Baslik")->setText(u"gül"_s);
    QVERIFY(form.close()); // as the window manager or Alt+F4 would
    QVERIFY(!form.isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestCommands::composeWithEmptyTitle()
{
    Form1 form;
    showAndActivate(form);
    verseLine(form, 1)->setText(u"ana dağ"_s);
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    QTRY_COMPARE(shownQuills(form), QList<int>{1});
    SeenBox seen;
    const WhenModalOpens answering = answerNextBox(seen, QMessageBox::Ok);
    QTest::mouseClick(commandLabel(form, "Label2"), Qt::LeftButton);
    QCOMPARE(seen.title, u"Uyarı"_s);
    QVERIFY(form.findChildren<Velmorin::Form2 *>().isEmpty());
    QTRY_COMPARE(form.focusWidget(), element<QWidget>(form, "Baslik"));
    QVERIFY(shownQuills(form).isEmpty());
    QCOMPARE(counter(form, 1)->caption(), QStringLiteral("3"));
}

void TestCommands::composeShowsPoemAndStartsEmptyEachTime()
{
    Form1 form;
    showAndActivate(form);
    element<QLineEdit>(form, "Baslik")->setText(u"gül"_s);
    verseLine(form, 1)->setText(u"DAL"_s);
    QTest::mouseClick(verseLine(form, 2), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), verseLine(form, 2));
    typeText(verseLine(form, 2), u" yol kıyısı "_s); // still focused: not yet upper-cased

    SeenPreview seen;
    const WhenModalOpens closingFirst = closeNextPreview(seen, u"kullanıcının eklediği"_s);
    QTest::mouseClick(commandLabel(form, "Label2"), Qt::LeftButton);
    QCOMPARE(seen.text, u"   [ GÜL ] \r\n\r\n DAL\r\n YOL KIYISI\r\n \r\n"_s);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(qAbs(seen.geometry.center().x() - screen.center().x()) <= 1,
             qPrintable(QString::number(seen.geometry.x())));
    QVERIFY(qAbs(seen.geometry.center().y() - screen.center().y()) <= 1);
    QCOMPARE(seen.geometry.size(), QSize(430, 633));
    QCOMPARE(form.focusWidget(), verseLine(form, 2));

    element<QLineEdit>(form, "Baslik")->setText(u"ikinci"_s);
    const WhenModalOpens closingSecond = closeNextPreview(seen);
    QTest::mouseClick(commandLabel(form, "Label2"), Qt::LeftButton);
    QCOMPARE(seen.text, u"   [ İKİNCİ ] \r\n\r\n DAL\r\n YOL KIYISI\r\n \r\n"_s);
    QVERIFY(form.findChildren<Velmorin::Form2 *>().isEmpty());
}

void TestCommands::previewLabelAndSurface()
{
    Velmorin::Form2 preview;
    preview.setPoemText(u"   [ GÜL ] \r\n\r\n \r\n"_s);
    QCOMPARE(preview.poemText(), u"   [ GÜL ] \r\n\r\n \r\n"_s);
    QCOMPARE(preview.windowTitle(), u"Şiirin Yazımı"_s);
    QVERIFY(preview.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(preview.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    showAndActivate(preview);
    auto *label = element<CommandLabel>(preview, "Label1");
    auto *text = element<QPlainTextEdit>(preview, "Text1");
    QCOMPARE(label->text(), QStringLiteral("KAPAT"));
    QCOMPARE(label->geometry(), QRect(185, 603, 61, 25));
    QCOMPARE(text->geometry(), QRect(12, 18, 403, 574));
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QTest::mouseMove(&preview, label->geometry().center());
    QCOMPARE(label->textColour().rgba(), White);
    QTest::mouseMove(&preview, text->geometry().center());
    QCOMPARE(label->textColour().rgba(), White);
    QTest::mouseMove(&preview, QPoint(5, 300));
    QCOMPARE(label->textColour().rgba(), Blue);

    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(label->textColour().rgba(), Red);
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, -40));
    QVERIFY(preview.isVisible());
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!preview.isVisible());
}

void TestCommands::escapeClosesPreview()
{
    Form1 form;
    showAndActivate(form);
    element<QLineEdit>(form, "Baslik")->setText(u"gül"_s);
    bool closed = false;
    const WhenModalOpens pressingEscape([&closed](QWidget *modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        closed = !modal->isVisible();
    });
    QTest::mouseClick(commandLabel(form, "Label2"), Qt::LeftButton);
    QVERIFY(closed);
}

void TestCommands::windowsOpenOverTheSheet_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title"); // the poem's title; empty: the warning opens
    QTest::addColumn<QString>("window");

    QTest::newRow("exit question") << "Label1" << u"gül"_s << u"Çıkış Onayı"_s;
    QTest::newRow("about box") << "Label5" << u"gül"_s << u"Hakkımda"_s;
    QTest::newRow("empty-title warning") << "Label2" << QString() << u"Uyarı"_s;
    QTest::newRow("preview") << "Label2" << u"gül"_s << u"Şiirin Yazımı"_s;
}

// Each window a command opens belongs to the main window (its transient parent): a Wayland
// compositor, where a program cannot place its windows, opens it centred over the sheet;
// GNOME Shell only when told it is a modal dialog, which its hint does.
void TestCommands::windowsOpenOverTheSheet()
{
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, window);

    Form1 form;
    showAndActivate(form);
    element<QLineEdit>(form, "Baslik")->setText(title);
    QString opened;
    QWindow *owner = nullptr;
    bool hinted = false;
    const WhenModalOpens closing([&opened, &owner, &hinted](QWidget *modal) {
        opened = modal->windowTitle();
        owner = modal->windowHandle()->transientParent();
        hinted = Velmorin::modalDialogHinted(modal);
        modal->close();
    });
    QTest::mouseClick(commandLabel(form, label), Qt::LeftButton);
    QCOMPARE(opened, window);
    QVERIFY(form.windowHandle());
    QCOMPARE(owner, form.windowHandle());
    QVERIFY(hinted);
}

void TestCommands::sheetStaysWithoutNativeChildren_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title"); // the poem's title; empty: the warning opens
    QTest::addColumn<QString>("window");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // a message box's answer

    QTest::newRow("about box answered Tamam")
        << "Label5" << u"gül"_s << u"Hakkımda"_s << QMessageBox::Ok;
    QTest::newRow("exit question answered Hayır")
        << "Label1" << u"gül"_s << u"Çıkış Onayı"_s << QMessageBox::No;
    QTest::newRow("empty-title warning answered Tamam")
        << "Label2" << QString() << u"Uyarı"_s << QMessageBox::Ok;
    QTest::newRow("preview closed with KAPAT")
        << "Label2" << u"gül"_s << u"Şiirin Yazımı"_s << QMessageBox::NoButton;
}

// The sheet's widgets draw into the main window's one native window. A window opened over the
// sheet must not give each of them a native window of its own, neither while it is open nor
// after: under X that is a hundred child windows, and natively under Wayland the labels no
// longer see the pointer move over them (no white under the pointer) and tooltips stop.
void TestCommands::sheetStaysWithoutNativeChildren()
{
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, window);
    QFETCH(QMessageBox::StandardButton, answer);

    Form1 form;
    showAndActivate(form);
    element<QLineEdit>(form, "Baslik")->setText(title);
    // The sheet's own widgets; a message box is a child of the sheet too, in a window of its own.
    const auto nativeChildren = [&form] {
        QStringList native;
        for (QWidget *child : form.findChildren<QWidget *>()) {
            if (child->window() == &form &&
                (child->testAttribute(Qt::WA_NativeWindow) || child->internalWinId() != 0))
                native << child->objectName();
        }
        return native;
    };
    QCOMPARE(nativeChildren(), QStringList());
    QString opened;
    QStringList nativeWhileOpen{u"not seen"_s};
    const WhenModalOpens answering([&](QWidget *modal) {
        opened = modal->windowTitle();
        nativeWhileOpen = nativeChildren();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(answer)->click();
        else
            closeWithOwnLabel(*modal);
    });
    QTest::mouseClick(commandLabel(form, label), Qt::LeftButton);
    QCOMPARE(opened, window);
    QCOMPARE(nativeWhileOpen, QStringList());
    QVERIFY(form.isVisible());
    QCOMPARE(nativeChildren(), QStringList());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
