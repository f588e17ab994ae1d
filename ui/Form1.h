#pragma once

// The main window: the poem sheet and its four commands.
//
// - Layout (positions, fonts, pictures, tab order): built here from SheetLayout.h.
// - Line and title rules (fill order, counting, capitals, quills, reset): core/LineRules,
//   reached through the PoemSheet interface that this window implements.
// - Line texts written by a rule reach the boxes once the rule has run, and only where they
//   changed: a box lays out its whole text on every write, which a long line makes costly.
// - Focus: every gain of focus inside the window is seen by eventFilter(); when it lands on
//   a different element, the leave rule of the old element runs, then the enter rule of the
//   new one. A focus request made by a rule is carried out from the event loop, after the
//   rule has returned.
// - Counters: CounterLabel; this window draws their captions, which a wide count takes past
//   the counter's box. Text boxes: FlatLineEdit, which keeps each to one line.
// - Commands: CommandLabel gives the colour feedback; the clicks come back here. Poem text:
//   core/PoemComposer; preview: Form2.

#include "LineRules.h"
#include "PoemSheet.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;

namespace Velmorin {

class CommandLabel;
class CounterLabel;
class FlatLineEdit;

class Form1 : public QWidget, public PoemSheet {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    static qint64 SesliSay(QStringView text);

    QString title() const override;
    void setTitle(const QString &text) override;
    QString line(int n) const override;
    void setLine(int n, const QString &text) override;
    QString counter(int n) const override;
    void setCounter(int n, const QString &caption) override;
    void setQuillVisible(int n, bool visible) override;
    QString scratch(int k) const override;
    void setScratch(int k, const QString &text) override;
    void requestLineFocus(int n) override;
    void requestTitleFocus() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    static constexpr int TitleElement = 0; // element numbers: 0 the title, n verse line n

    void createTitle();
    void createVerseRows();
    void createCommandLabels();
    CommandLabel *createCommandLabel(const QString &caption, const QString &toolTip,
                                     const QRect &geometry, const QString &name);
    void applyLineWrites();
    void moveFocusTo(int element);
    void elementFocused(int element);
    void compose();
    void confirmExit();
    void showAbout();

    QPixmap m_background;
    FlatLineEdit *m_baslik = nullptr;
    std::array<FlatLineEdit *, LineCount + 1> m_satirlar{};
    std::array<CounterLabel *, CounterCount + 1> m_sayac{};
    std::array<QLabel *, LineCount + 1> m_resim{};
    std::array<QString, ScratchCount + 1> m_scratch;                // the hidden Text1..Text3
    std::array<std::optional<QString>, LineCount + 1> m_lineWrites; // not yet in the boxes
    std::array<CommandLabel *, 4> m_commandLabels{};
    LineRules m_rules{*this};
    int m_focusedElement = TitleElement;
};

} // namespace Velmorin
