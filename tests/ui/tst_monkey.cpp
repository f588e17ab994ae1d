// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded monkey: random typing, key bursts, pasting (keys, middle button, context menu),
// drops from another program, tabbing and clicking on the real main window, with the
// sheet's invariants checked after every action once input has settled. A failure names the seed
// and the action, so it can be replayed:
//   VELMORIN_MONKEY_SEED=<seed> VELMORIN_MONKEY_ACTIONS=<n> tst_monkey
// Runs longer than five minutes need QTEST_FUNCTION_TIMEOUT (milliseconds) raised.
#include "CommandLabel.h"
#include "Form1.h"
#include "Form2.h"
#include "SheetTestHelpers.h"
#include "Syllables.h"
#include "TurkishCase.h"

#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace SheetTest;
using Velmorin::Form1;

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomUserActions();
};

namespace {

quint32 settingFromEnvironment(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Answers whatever modal window opens: the exit question with No, other boxes with their
// only button, the preview through its own label.
void answerModal(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        QAbstractButton *no = box->button(QMessageBox::No);
        (no ? no : box->buttons().constFirst())->click();
    } else if (modal->inherits("Velmorin::Form2")) {
        closeWithOwnLabel(*modal);
    }
}

class Monkey {
public:
    Monkey(Form1 &form, quint32 seed) : m_form(form), m_random(seed) {}

    QString randomText(int maxLength)
    {
        static const QString alphabet =
            u"abcçdefgğhıijklmnoöprsştuüvyzâîû ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ ,.;!?'-"
            u"\u0308\u0301\u05D0\u05D1\u0627\u0644ß\t"_s;
        QString text;
        const int length = 1 + m_random.bounded(maxLength);
        for (int i = 0; i < length; ++i) {
            switch (m_random.bounded(20)) {
            case 0:
                text += QChar(char16_t(0xD800 + m_random.bounded(0x800))); // lone surrogate
                break;
            case 1:
                text += QString::fromUcs4(U"\U0001F339"); // a pair
                break;
            case 2:
                text += QChar(char16_t(m_random.bounded(0x20))); // control characters, NUL
                break;
            default:
                text += alphabet.at(m_random.bounded(alphabet.size()));
            }
        }
        return text;
    }

    QString act()
    {
        QWidget *focused = m_form.focusWidget();
        const int roll = m_random.bounded(100);
        if (roll < 40) {
            const QString text = randomText(8);
            typeText(focused, text);
            return "type " + QString::number(text.size());
        }
        if (roll < 41) {
            const int length = 1 << m_random.bounded(18); // up to 131,072, then doubled
            const QString text = randomText(16)
                                     .repeated(length / 8 + 1)
                                     .left(qMin(200000, length * (1 + m_random.bounded(2))));
            auto *box = qobject_cast<QLineEdit *>(focused);
            // Every line break becomes one space, and a CR LF is one break.
            const qsizetype expected = box->text().size() - box->selectedText().size() +
                                       text.size() - text.count(u"\r\n"_s);
            QApplication::clipboard()->setText(text);
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
            if (box->text().size() != expected)
                lostText = QStringLiteral("paste kept %1 of %2 units")
                               .arg(box->text().size())
                               .arg(expected);
            return "paste " + QString::number(text.size());
        }
        if (roll < 45)
            return keyBurst();
        if (roll < 51)
            return mouseInput();
        if (roll < 60) {
            QTest::keyClick(focused, Qt::Key_Tab);
            return "tab";
        }
        if (roll < 70) {
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            return "backtab";
        }
        if (roll < 75) {
            QTest::keyClick(focused, Qt::Key_Backspace);
            return "backspace";
        }
        if (roll < 95) {
            const QPoint point(m_random.bounded(m_form.width()), m_random.bounded(m_form.height()));
            const QWidget *target = m_form.childAt(point);
            QTest::mouseClick(&m_form, Qt::LeftButton, {}, point);
            return QStringLiteral("click %1 at %2,%3")
                .arg(target ? target->objectName() : QStringLiteral("Form1"))
                .arg(point.x())
                .arg(point.y());
        }
        static const char *labels[] = {"Label1", "Label2", "Label3", "Label5"};
        const char *label = labels[m_random.bounded(4)];
        QTest::mouseClick(element<QWidget>(m_form, label), Qt::LeftButton);
        return QStringLiteral("click ") + label;
    }

    QString lostText; // set when a paste did not arrive whole

private:
    // Keys with no pause between them, each sent where the display server sends a key: to
    // the box that holds the focus as it arrives, before any waiting focus request has run.
    QString keyBurst()
    {
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_A,
                                       Qt::Key_Z};
        QStringList names;
        for (int count = 2 + m_random.bounded(5); count > 0; --count) {
            const Qt::Key key = keys[m_random.bounded(5)];
            QWidget *focused = QApplication::focusWidget();
            if (!focused)
                break;
            if (key == Qt::Key_A || key == Qt::Key_Z)
                typeText(focused, QString(QChar(char16_t(key))).toLower());
            else
                QTest::keyClick(focused, key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            names << QKeySequence(QKeyCombination(key)).toString();
        }
        return "burst " + names.join(' ');
    }

    // The mouse's ways in, onto any box, whether it holds the focus or not.
    QString mouseInput()
    {
        static const char *names[] = {"middle click", "menu paste", "foreign drop"};
        const int way = m_random.bounded(3);
        const int n = m_random.bounded(33);
        QLineEdit *box = n == 0 ? element<QLineEdit>(m_form, "Baslik") : verseLine(m_form, n);
        const QPoint at(2 + m_random.bounded(box->width() - 4), 2 + m_random.bounded(20));
        bringByMouse(box, MouseWay(way), randomText(8), at);
        return QStringLiteral("%1 on %2").arg(names[way], box->objectName());
    }

    Form1 &m_form;
    QRandomGenerator m_random;
};

// Lets input settle: deferred focus moves run from the event loop, and the window takes
// the keyboard back after a message box or the preview.
bool settle(Form1 &form)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&form] { return form.isActiveWindow(); }, 2000);
}

// Every verse line that does not hold the focus shows the count of its text and is in
// capitals, and so is the title once left.
QString unsettledBox(Form1 &form)
{
    QWidget *focused = form.focusWidget();
    const auto *title = element<QLineEdit>(form, "Baslik");
    if (title != focused && title->text() != Velmorin::turkishUpper(title->text()))
        return QStringLiteral("the title was left in small letters");
    for (int n = 1; n <= 32; ++n) {
        const QString text = verseLine(form, n)->text();
        if (verseLine(form, n) == focused)
            continue;
        if (text != Velmorin::turkishUpper(text))
            return QStringLiteral("line %1 is not in capitals").arg(n);
        if (counter(form, n)->caption() != QString::number(Velmorin::SesliSay(text)))
            return QStringLiteral("counter %1 reads %2 for %3 units")
                .arg(n)
                .arg(counter(form, n)->caption())
                .arg(text.size());
    }
    return {};
}

// Every check of the sheet; returns what went wrong, or nothing.
QString brokenInvariant(Form1 &form, int leftLine, const QString &leftText)
{
    static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]*)$"));
    QWidget *focused = form.focusWidget();
    int focusedLine = 0;
    for (int n = 1; n <= 32; ++n) {
        if (verseLine(form, n) == focused)
            focusedLine = n;
        if (!decimal.match(counter(form, n)->caption()).hasMatch())
            return QStringLiteral("counter %1 reads '%2'").arg(n).arg(counter(form, n)->caption());
    }
    if (!quillInvariantHolds(form)) {
        QStringList shown;
        for (int n : shownQuills(form))
            shown << QString::number(n);
        return QStringLiteral("quills [%1] shown with focus in line %2")
            .arg(shown.join(','))
            .arg(focusedLine);
    }
    for (int n = 1; n < focusedLine; ++n) {
        if (verseLine(form, n)->text().isEmpty())
            return QStringLiteral("focus rests in line %1 while line %2 is empty")
                .arg(focusedLine)
                .arg(n);
    }
    if (focused != element<QWidget>(form, "Baslik") && focusedLine == 0)
        return QStringLiteral("the focus rests on %1")
            .arg(focused ? focused->objectName() : QStringLiteral("nothing"));
    if (const QString unsettled = unsettledBox(form); !unsettled.isEmpty())
        return unsettled;
    if (leftLine != 0 && focusedLine != leftLine) {
        const QString shown = verseLine(form, leftLine)->text();
        if (shown != Velmorin::turkishUpper(leftText))
            return QStringLiteral("line %1 left with %2 units shows %3 units")
                .arg(leftLine)
                .arg(leftText.size())
                .arg(shown.size());
        if (counter(form, leftLine)->caption() != QString::number(Velmorin::SesliSay(leftText)))
            return QStringLiteral("line %1 left, counter %2")
                .arg(leftLine)
                .arg(counter(form, leftLine)->caption());
    }
    return {};
}

} // namespace

void TestMonkey::randomUserActions()
{
    const quint32 seed = settingFromEnvironment("VELMORIN_MONKEY_SEED", 20261213);
    const quint32 actions = settingFromEnvironment("VELMORIN_MONKEY_ACTIONS", 20000);
    const WheneverModalOpens answering(answerModal);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Monkey monkey(form, seed);

    for (quint32 action = 1; action <= actions; ++action) {
        int leftLine = 0;
        for (int n = 1; n <= 32; ++n) {
            if (verseLine(form, n) == form.focusWidget())
                leftLine = n;
        }
        const QString before = leftLine ? verseLine(form, leftLine)->text() : QString();
        const QString what = monkey.act();
        const bool active = settle(form);
        // A reset empties the line before it is left; a burst may type into it first (what
        // every line shows once left is checked all the same).
        const bool reset = what.startsWith(QStringLiteral("click Label3"));
        if (what.startsWith(QStringLiteral("burst")))
            leftLine = 0;
        QString broken = monkey.lostText.isEmpty()
                             ? brokenInvariant(form, leftLine, reset ? QString() : before)
                             : monkey.lostText;
        if (!active)
            broken = QStringLiteral("the main window did not take the keyboard back");
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                                  .arg(seed)
                                                  .arg(action)
                                                  .arg(what, broken)));
    }
    std::printf("monkey: seed %u, %u actions, every invariant held after each\n", seed, actions);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
