// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets on the sheet, read through Qt's accessibility interfaces.
#include "CommandLabel.h"
#include "Form1.h"
#include "Form2.h"
#include "SheetTestHelpers.h"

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
    void firstCommandLabelIsAButtonToo();
    void elementsHaveTurkishNames_data();
    void elementsHaveTurkishNames();
    void counterNameFollowsItsCount();
    void lineDescriptionHoldsItsCount();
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
    showAndActivate(form);
    auto description = [&form](int n) {
        return QAccessible::queryAccessibleInterface(verseLine(form, n))
            ->text(QAccessible::Description);
    };
    QCOMPARE(description(1), u"0 hece"_s);
    QCOMPARE(description(32), u"0 hece"_s);

    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    typeAndLeave(verseLine(form, 1), u"ana dağ"_s);
    typeAndLeave(verseLine(form, 2), u"kırmızı gül açar"_s);
    QTRY_COMPARE(counter(form, 2)->caption(), u"6"_s);
    QCOMPARE(description(1), u"3 hece"_s);
    QCOMPARE(description(2), u"6 hece"_s);
    QCOMPARE(description(3), u"0 hece"_s); // entered: the rule wrote its counter back

    press(element<QWidget>(form, u"Label3"_s)); // RESETLE
    QTRY_COMPARE(counter(form, 1)->caption(), u"0"_s);
    QCOMPARE(description(1), u"0 hece"_s);
    QCOMPARE(description(2), u"0 hece"_s);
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
    QTimer guard;
    guard.setInterval(5);
    connect(&guard, &QTimer::timeout, &form, [&] {
        QWidget *top = QApplication::activeModalWidget();
        if (!top || !top->isVisible() || top == first)
            return;
        if (!first && top->inherits(modal.constData())) {
            first = top;
            opened = true;
            return;
        }
        intruders << QString::fromLatin1(top->metaObject()->className());
        top->close();
    });
    guard.start();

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
    guard.stop();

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
