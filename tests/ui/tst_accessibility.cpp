// What a screen reader meets on the sheet, read through Qt's accessibility interfaces.
#include "Form1.h"
#include "Form2.h"
#include "SheetTestHelpers.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form1;

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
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
    QTest::newRow("KAPAT") << "Label1" << u"KAPAT"_s;
    QTest::newRow("HAKKIMDA") << "Label5" << u"HAKKIMDA"_s;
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
    typeText(verseLine(form, 1), u"ana dağ"_s);
    QTest::keyClick(verseLine(form, 1), Qt::Key_Tab);
    QTRY_COMPARE(counter(form, 1)->text(), QStringLiteral("3"));
    QCOMPARE(accessibleName(counter(form, 1)), u"1. mısranın hece sayısı: 3"_s);
}

void TestAccessibility::commandLabelsArePressableButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("KAPAT") << "Label1" << u"Programı Kapat"_s;
    QTest::newRow("YAZDIR") << "Label2" << u"Şiiri Yazdır"_s;
    QTest::newRow("RESETLE") << "Label3" << u"Alanları Boşalt"_s;
    QTest::newRow("HAKKIMDA") << "Label5" << u"DREVANTO"_s;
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
    title->setText(u"gül"_s);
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
    QCOMPARE(accessibleName(element<QWidget>(preview, "Text1")), u"Şiirin yazımı"_s);
    QCOMPARE(accessibleName(element<QWidget>(preview, "Label1")), u"KAPAT"_s);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
