// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrailleReadings.h"
#include "InkHelpers.h"
#include "MessageBox.h"
#include "Platform.h"
#include "SheetTestHelpers.h"
#include "TurkishTranslation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::MessageBox;
using Velmorin::TitleBarPainter;

// The program's message boxes where the desktop draws no title bars (Weston, GNOME Shell's
// mutter under Wayland): the box draws its own title row.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void titleRowShowsTheWholeTitle_data();
    void titleRowShowsTheWholeTitle();
    void titleRowOffersCloseAlone_data();
    void titleRowOffersCloseAlone();
    void closeAnswersAsEscape_data();
    void closeAnswersAsEscape();
    void desktopTitleBarLeavesTheBoxAlone();
    void textIsReadWithTheDefaultButton_data();
    void textIsReadWithTheDefaultButton();
};

namespace {

// The program's three boxes: prompt, title, buttons, default; and what closing one answers.
void addTheProgramsBoxes()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::StandardButton>("closedAnswer");
    QTest::newRow("about box") << u"   .:: Drevanto ::."_s << u"Hakkımda"_s
                               << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok
                               << QMessageBox::Ok;
    QTest::newRow("exit question")
        << u"Çıkmak istediğinize emin misiniz?"_s << u"Çıkış Onayı"_s
        << (QMessageBox::Yes | QMessageBox::No) << QMessageBox::Yes << QMessageBox::No;
    QTest::newRow("empty-title warning")
        << u"Lütfen başlık kısmını doldurunuz..."_s << u"Uyarı"_s
        << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok << QMessageBox::Ok;
}

// The box of the current data row, drawing its own title row.
std::unique_ptr<MessageBox> boxOfThisRow()
{
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    return std::make_unique<MessageBox>(prompt, title, buttons, defaultButton, nullptr,
                                        TitleBarPainter::Program);
}

QToolButton *closeButtonOf(QMessageBox &box)
{
    return box.findChild<QToolButton *>(u"closeButton"_s);
}

// The title alone, drawn as the row draws it at the screen's scale, on the row's background:
// where its ink lies.
QRect titleInkDrawnAlone(const QString &title, const QRect &row, const QPalette &palette,
                         qreal ratio)
{
    QImage image(row.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette.color(QPalette::Button));
    QPainter painter(&image);
    painter.setFont(QApplication::font("QMdiSubWindowTitleBar"));
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(QRect(QPoint(), row.size()), Qt::AlignCenter | Qt::TextSingleLine, title);
    painter.end();
    return inkWithin({image, ratio}, QRect(QPoint(), row.size()),
                     palette.color(QPalette::Button).rgb());
}

} // namespace

void TestMessageBox::initTestCase()
{
    Velmorin::installTurkishTranslation(*qApp);
}

void TestMessageBox::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestMessageBox::titleRowShowsTheWholeTitle_data()
{
    addTheProgramsBoxes();
}

// The title is drawn whole, centred, clear of the close button, and nothing of the box's own
// content lies under the row.
void TestMessageBox::titleRowShowsTheWholeTitle()
{
    const std::unique_ptr<MessageBox> shown = boxOfThisRow();
    MessageBox &box = *shown;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect row = box.titleRow();
    QCOMPARE(row.topLeft(), QPoint(0, 0));
    QCOMPARE(row.width(), box.width());

    // Between the frame's left side and the close button, above the line under the row.
    QToolButton *close = closeButtonOf(box);
    QVERIFY(close);
    const QRect titleArea(QPoint(1, 1), QPoint(close->geometry().left() - 1, row.bottom() - 1));
    const Rendering rendering = render(&box);
    const QRect drawn =
        inkWithin(rendering, titleArea, box.palette().color(QPalette::Button).rgb());
    const QRect alone = titleInkDrawnAlone(box.windowTitle(), row, box.palette(), rendering.ratio);
    QVERIFY2(!alone.isEmpty(), "the title alone leaves no ink");
    QCOMPARE(drawn, alone);

    for (QWidget *content : box.findChildren<QWidget *>()) {
        const QRect inBox(content->mapTo(&box, QPoint()), content->size());
        if (content != close && content->isVisible())
            QVERIFY2(inBox.top() > row.bottom(),
                     qPrintable(content->metaObject()->className() + u" reaches into the row"_s));
    }
}

void TestMessageBox::titleRowOffersCloseAlone_data()
{
    addTheProgramsBoxes();
}

// One button in the row, and it closes: no minimize, no maximize; it leaves the keyboard with
// the box's own buttons, and a screen reader hears what it does.
void TestMessageBox::titleRowOffersCloseAlone()
{
    QFETCH(QMessageBox::StandardButton, defaultButton);
    const std::unique_ptr<MessageBox> shown = boxOfThisRow();
    MessageBox &box = *shown;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QList<QAbstractButton *> inRow;
    for (QAbstractButton *button : box.findChildren<QAbstractButton *>()) {
        const QRect inBox(button->mapTo(&box, QPoint()), button->size());
        if (button->isVisible() && inBox.intersects(box.titleRow()))
            inRow << button;
    }
    QCOMPARE(inRow.size(), 1);
    QCOMPARE(inRow.first(), closeButtonOf(box));
    QVERIFY(box.titleRow().contains(inRow.first()->geometry()));
    QCOMPARE(inRow.first()->geometry().right(), box.width() - 1 - 3);
    QCOMPARE(inRow.first()->accessibleName(), u"Kapat"_s);
    QCOMPARE(inRow.first()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(box.focusWidget(), box.button(defaultButton));
}

void TestMessageBox::closeAnswersAsEscape_data()
{
    addTheProgramsBoxes();
}

// The close button answers as Escape does: the exit question closed is answered Hayır, never
// Evet, the default.
void TestMessageBox::closeAnswersAsEscape()
{
    QFETCH(QMessageBox::StandardButton, closedAnswer);
    const std::unique_ptr<MessageBox> box = boxOfThisRow();
    const WhenModalOpens closing([](QWidget *modal) {
        QToolButton *close = modal->findChild<QToolButton *>(u"closeButton"_s);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
    });
    QCOMPARE(QMessageBox::StandardButton(box->exec()), closedAnswer);
}

// Where the desktop draws the title bar, the box is the toolkit's as it is.
void TestMessageBox::desktopTitleBarLeavesTheBoxAlone()
{
    MessageBox box(u"   .:: Drevanto ::."_s, u"Hakkımda"_s, QMessageBox::Ok, QMessageBox::Ok,
                   nullptr, TitleBarPainter::Desktop);
    QVERIFY(!box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(box.titleRow().isEmpty());
    QCOMPARE(box.contentsMargins(), QMargins());
    QCOMPARE(closeButtonOf(box), nullptr);
}

void TestMessageBox::textIsReadWithTheDefaultButton_data()
{
    addTheProgramsBoxes();
}

// A screen reader reads the box's text once, with the default button, however it reached the
// box: the text label is a label for the box, so no loose text of it, and the prompt goes
// before the default button's name, shown before the button on a braille display too.
void TestMessageBox::textIsReadWithTheDefaultButton()
{
    QFETCH(QString, prompt);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    const std::unique_ptr<MessageBox> box = boxOfThisRow();
    QAccessibleInterface *boxFace = QAccessible::queryAccessibleInterface(box.get());
    QAccessibleInterface *promptFace = nullptr;
    for (int i = 0; i < boxFace->childCount(); ++i) {
        if (boxFace->child(i)->text(QAccessible::Name) == prompt)
            promptFace = boxFace->child(i);
    }
    QVERIFY(promptFace);
    const auto ties = promptFace->relations(QAccessible::Labelled);
    QCOMPARE(ties.size(), 1);
    QCOMPARE(ties.first().first->object(), box.get());
    // Read once: with the button, or as the box's own label where the toolkit reports the tie
    // from the box's side too (Qt 6.11), never both.
    const auto boxLabels = boxFace->relations(QAccessible::Label);
    const bool boxNamedByText =
        std::any_of(boxLabels.cbegin(), boxLabels.cend(),
                    [&](const auto &tie) { return tie.first == promptFace; });
    QAbstractButton *button = box->button(defaultButton);
    QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), button);
    const QString buttonText = button->text().remove(u'&');
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
             QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             boxNamedByText ? buttonText : prompt + u' ' + buttonText);
    // What a braille display shows of the button: the prompt first, unless the box has it.
    const QString shown = boxNamedByText ? buttonText : prompt + u' ' + buttonText;
    QCOMPARE(BrailleReadings::focusedWords(button), shown);
    QCOMPARE(boxNamedByText, QT_VERSION >= QT_VERSION_CHECK(6, 11, 0));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
