// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogMarker.h"
#include "ModalDialogHint.h"
#include "Platform.h"

#include <QDialog>
#include <QExposeEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QTest>
#include <QWindow>

using Velmorin::DialogMarker;
using Velmorin::ModalDialogHint;

class TestModalDialogHint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void toldOncePerSurface_data();
    void toldOncePerSurface();
    void recreatedWindowIsToldAgain();
    void notToldUntilExposed();
    void nothingToldWithoutMarker();
    void installedOncePerWindow();
    void ownerKeepsItsChildrenAlien();
    void modalHintIdleWithoutWayland();
};

namespace {

// Surfaces are numbered in the tests; 0 is none.
void *surface(int number)
{
    return reinterpret_cast<void *>(quintptr(number));
}

// A compositor of the test's own: hands out the surface it is given for every window, and
// records what it is asked to mark.
class FakeMarker : public DialogMarker {
public:
    void *surfaceOf(QWindow *) const override { return surface(m_surface); }
    void markModal(void *marked) override { m_marked << int(reinterpret_cast<quintptr>(marked)); }

    void presentOn(int number) { m_surface = number; }
    QList<int> marked() const { return m_marked; }

private:
    int m_surface = 0;
    QList<int> m_marked;
};

// An Expose event as the compositor sends one, for instance after a configure.
void exposeAgain(QWindow *window)
{
    QExposeEvent expose(QRegion(QRect(QPoint(), window->size())));
    QCoreApplication::sendEvent(window, &expose);
}

void showExposed(QWidget &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

} // namespace

// The platform's decisions are said in its log, pinned below.
void TestModalDialogHint::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("velmorin.platform.debug=true"));
}

void TestModalDialogHint::toldOncePerSurface_data()
{
    QTest::addColumn<QList<int>>("surfaces"); // the surface at each exposure, 0 for none
    QTest::addColumn<QList<int>>("marked");

    QTest::newRow("exposed twice on one surface: told once") << QList<int>{1, 1} << QList<int>{1};
    QTest::newRow("exposed three times on one surface: told once")
        << QList<int>{1, 1, 1} << QList<int>{1};
    QTest::newRow("a new surface is told again") << QList<int>{1, 2} << QList<int>{1, 2};
    QTest::newRow("no surface yet: told once it has one") << QList<int>{0, 1} << QList<int>{1};
    QTest::newRow("the same surface after none: not told twice")
        << QList<int>{1, 0, 1} << QList<int>{1};
    QTest::newRow("no surface ever: nothing told") << QList<int>{0, 0} << QList<int>();
}

void TestModalDialogHint::toldOncePerSurface()
{
    QFETCH(QList<int>, surfaces);
    QFETCH(QList<int>, marked);
    FakeMarker marker;
    QDialog dialog;
    ModalDialogHint *hint = ModalDialogHint::install(&dialog, &marker);
    QVERIFY(hint);
    marker.presentOn(surfaces.constFirst());
    showExposed(dialog);
    for (qsizetype i = 1; i < surfaces.size(); ++i) {
        marker.presentOn(surfaces.at(i));
        exposeAgain(dialog.windowHandle());
    }
    QCOMPARE(marker.marked(), marked);
    QCOMPARE(hint->told(), !marked.isEmpty());
}

// A window destroyed and created again presents a new surface, told as the first was; the
// hint stays with the window.
void TestModalDialogHint::recreatedWindowIsToldAgain()
{
    FakeMarker marker;
    QDialog dialog;
    ModalDialogHint *hint = ModalDialogHint::install(&dialog, &marker);
    marker.presentOn(1);
    showExposed(dialog);
    QCOMPARE(marker.marked(), QList<int>{1});
    dialog.hide();
    dialog.windowHandle()->destroy();
    marker.presentOn(2);
    showExposed(dialog);
    QCOMPARE(marker.marked(), QList<int>({1, 2}));
    QCOMPARE(ModalDialogHint::install(&dialog, &marker), hint);
}

// Only an exposed window has a place on the screen to be told about.
void TestModalDialogHint::notToldUntilExposed()
{
    FakeMarker marker;
    QDialog dialog;
    ModalDialogHint *hint = ModalDialogHint::install(&dialog, &marker);
    marker.presentOn(1);
    QCoreApplication::processEvents();
    exposeAgain(dialog.windowHandle()); // an Expose of a window that is not shown
    QCOMPARE(marker.marked(), QList<int>());
    QVERIFY(!hint->told());
    showExposed(dialog);
    QCOMPARE(marker.marked(), QList<int>{1});
    QVERIFY(hint->told());
}

void TestModalDialogHint::nothingToldWithoutMarker()
{
    QDialog dialog;
    ModalDialogHint *hint = ModalDialogHint::install(&dialog, nullptr);
    QVERIFY(hint);
    showExposed(dialog);
    exposeAgain(dialog.windowHandle());
    QVERIFY(!hint->told());
}

// A second install keeps the first hint and its marker.
void TestModalDialogHint::installedOncePerWindow()
{
    FakeMarker first;
    FakeMarker second;
    QDialog dialog;
    ModalDialogHint *hint = ModalDialogHint::install(&dialog, &first);
    QVERIFY(hint);
    QCOMPARE(hint->parent(), dialog.windowHandle());
    QCOMPARE(ModalDialogHint::install(&dialog, &second), hint);
    first.presentOn(1);
    second.presentOn(2);
    showExposed(dialog);
    QCOMPARE(first.marked(), QList<int>{1});
    QCOMPARE(second.marked(), QList<int>());
    QCOMPARE(dialog.windowHandle()->findChildren<ModalDialogHint *>().size(), 1);
}

// The dialog's window is made without making the owner's widgets native windows of their own:
// they stay drawn into the owner's one window, as before the dialog opened.
void TestModalDialogHint::ownerKeepsItsChildrenAlien()
{
    QWidget owner;
    auto *label = new QLabel(QStringLiteral("etiket"), &owner);
    showExposed(owner);
    QDialog dialog(&owner);
    FakeMarker marker;
    QVERIFY(ModalDialogHint::install(&dialog, &marker));
    QVERIFY(dialog.windowHandle());
    QCOMPARE(dialog.windowHandle()->transientParent(), owner.windowHandle());
    QVERIFY(!label->testAttribute(Qt::WA_NativeWindow));
    QCOMPARE(label->internalWinId(), WId(0));
    QVERIFY(!dialog.testAttribute(Qt::WA_NativeWindow));
}

// Away from Wayland the hint tells nothing to anyone, and says so the first time it is asked
// for; the dialog opens and closes as any other; a second hint keeps the one.
void TestModalDialogHint::modalHintIdleWithoutWayland()
{
    QDialog dialog;
    QTest::ignoreMessage(QtDebugMsg, "modal dialogs: no compositor to tell, away from Wayland");
    Velmorin::hintModalDialog(&dialog);
    ModalDialogHint *hint = ModalDialogHint::of(&dialog);
    QVERIFY(hint);
    QVERIFY(Velmorin::modalDialogHinted(&dialog));
    Velmorin::hintModalDialog(&dialog);
    QCOMPARE(ModalDialogHint::of(&dialog), hint);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!hint->told());
    dialog.close();
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.windowHandle()->findChildren<ModalDialogHint *>().size(), 1);
}

QTEST_MAIN(TestModalDialogHint)
#include "tst_modaldialoghint.moc"
