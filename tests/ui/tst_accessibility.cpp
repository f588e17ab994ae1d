// What a screen reader meets on the sheet, read through Qt's accessibility interfaces.
#include "Form1.h"
#include "Form2.h"
#include "SheetTestHelpers.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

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
    void commandLabelsArePressableButtons_data();
    void commandLabelsArePressableButtons();
    void pressActionRunsTheCommand();
    void previewTextIsNamed();
};

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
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

    QTest::newRow("title box") << "Baslik" << u"Şiirin başlığı"_qs;
    QTest::newRow("title label") << "Label4" << u"BAŞLIK"_qs;
    QTest::newRow("line 1") << "Satirlar_1" << u"1. mısra"_qs;
    QTest::newRow("line 32") << "Satirlar_32" << u"32. mısra"_qs;
    QTest::newRow("counter 7") << "Sayac_7" << u"7. mısranın hece sayısı: 0"_qs;
    QTest::newRow("quill 3") << "Resim_3" << u"3. mısra yazılıyor"_qs;
    QTest::newRow("KAPAT") << "Label1" << u"KAPAT"_qs;
    QTest::newRow("HAKKIMDA") << "Label5" << u"HAKKIMDA"_qs;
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
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(verseLine(form, 1), Qt::LeftButton);
    typeText(verseLine(form, 1), u"ana dağ"_qs);
    QTest::keyClick(verseLine(form, 1), Qt::Key_Tab);
    QTRY_COMPARE(counter(form, 1)->text(), QStringLiteral("3"));
    QCOMPARE(accessibleName(counter(form, 1)), u"1. mısranın hece sayısı: 3"_qs);
}

void TestAccessibility::commandLabelsArePressableButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("KAPAT") << "Label1" << u"Programı Kapat"_qs;
    QTest::newRow("YAZDIR") << "Label2" << u"Şiiri Yazdır"_qs;
    QTest::newRow("RESETLE") << "Label3" << u"Alanları Boşalt"_qs;
    QTest::newRow("HAKKIMDA") << "Label5" << u"DREVANTO"_qs;
}

void TestAccessibility::commandLabelsArePressableButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    Form1 form;
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(element<QWidget>(form, name));
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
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
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *title = element<QLineEdit>(form, "Baslik");
    title->setText(u"gül"_qs);
    QWidget *reset = element<QWidget>(form, "Label3");
    QAccessible::queryAccessibleInterface(reset)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(title->text(), QString());
    QCOMPARE(reset->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(QApplication::focusWidget(), title); // the label never took the focus
}

void TestAccessibility::previewTextIsNamed()
{
    Velmorin::Form2 preview;
    QCOMPARE(accessibleName(element<QWidget>(preview, "Text1")), u"Şiirin yazımı"_qs);
    QCOMPARE(accessibleName(element<QWidget>(preview, "Label1")), u"KAPAT"_qs);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
