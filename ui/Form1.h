// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: the poem sheet and its four commands.
//
// - Layout (positions, sizes, colours; fonts and pictures): SheetLayout.h for this window,
//   PreviewLayout.h for the preview; SheetFonts (a font per kind of text), SheetLook (the
//   setup of a shown text) and SheetPictures. Tab order: built here. Where the screen has no
//   room for the window, WindowFit moves it in or lays it out smaller (LayoutZoom), once,
//   as it is made.
// - Line and title rules (fill order, counting, capitals, quills, reset, and which rule a
//   focus move runs): core/LineRules. They reach the window through the PoemSheet
//   interface, which this window implements privately: nothing else calls it.
// - Every rule run goes through runRules(), which then writes the rule's line texts into the
//   boxes, once and only where they changed: a box lays out its whole text on every write,
//   which a long line makes costly. The counts are the window's (m_counts, read by the rules
//   from there); they go to the counters the same way: entering a line clears two counts and
//   writes them back. Then what the run left (the counts written, the focus moved, a focus
//   request, a reset: a RuleOutcome) goes to LineCountDescriber, which alone decides what
//   screen readers hear of the counts.
// - Focus: FocusGate sees every move of the focus between the sheet's boxes and hands the
//   element left and the element entered to LineRules::focusMoved(), through runRules(). A
//   focus request made by a rule goes to the gate, which carries it out after the rule has
//   returned, and lets no key, paste or drop reach a box the rules did not let the focus
//   rest in.
// - Counters: CounterLabel, which lays out and places its caption; a wide count reaches past
//   the counter's box, so the window's repaint has each counter it reaches draw its caption.
//   Text boxes: FlatLineEdit (the flat frame, left to right) on OneLineEdit (one line; text
//   from the mouse only while it holds the focus).
// - Screen readers: accessibility/. installAccessibility() (AccessibleClasses), made before
//   any element, gives the sheet's elements their faces (LineBoxAccessible for the boxes,
//   CommandLabelAccessible for the commands) and holds a box's caret reports back until its focus
//   is reported; every word heard that no element shows comes from SpokenWords.
// - Commands: CommandLabel gives the colour feedback; the clicks come back here. Poem text:
//   core/PoemComposer; preview: Form2.
// - Names: members and functions speak the sheet's words (m_title, m_lines, m_counters,
//   m_quills); object names are the window's own (Baslik, Satirlar_7, Sayac_7, Resim_7,
//   Label1..Label5), by which the tests find the elements. Texts are written u"..."_s; the
//   build of ui/ refuses a byte string turned into text on the way.

#include "LayoutZoom.h"
#include "LineRules.h"
#include "PoemSheet.h"
#include "RuleOutcome.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace Velmorin {

class CommandLabel;
class CounterLabel;
class FlatLineEdit;
class FocusGate;
class LineCountDescriber;

class Form1 : public QWidget, private PoemSheet {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The window's one public operation besides its elements, by its design: the vowel count
    // of a line, under its own name. Nothing here calls it; the rules count with core's.
    static qint64 SesliSay(QStringView text);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The sheet as the rules see it.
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

    void createTitle();
    void createVerseRows();
    void createDescriber();
    void createCommandLabels();
    CommandLabel *createCommandLabel(const QString &caption, const QString &toolTip,
                                     const QRect &geometry, const QString &name);
    // The only way to run a rule on this window: runs it, then writes its line texts and counts.
    // left: the element the focus left, or the focused one where no move runs the rule.
    void runRules(int left, const std::function<void(LineRules &)> &rule);
    void applyLineWrites();
    void describeOutcome();
    void applyCounterWrites();
    void createFocusGate();
    void activateAgain();
    void compose();
    void confirmExit();
    void showAbout();

    LayoutZoom m_zoom; // below 1 where the screen has no room for the window as designed
    QPixmap m_background;
    FlatLineEdit *m_title = nullptr;
    std::array<FlatLineEdit *, LineCount + 1> m_lines{};
    std::array<CounterLabel *, CounterCount + 1> m_counters{};
    std::array<QLabel *, LineCount + 1> m_quills{};
    std::array<QString, ScratchCount + 1> m_scratch;                // the hidden Text1..Text3
    std::array<std::optional<QString>, LineCount + 1> m_lineWrites; // not yet in the boxes
    // The counts as the sheet holds them, the counters showing them once a rule has run.
    std::array<QString, CounterCount + 1> m_counts;
    std::bitset<CounterCount + 1> m_countsWritten; // not yet shown
    RuleOutcome m_outcome;                         // what the running rule has left so far
    std::array<CommandLabel *, 4> m_commandLabels{};
    LineCountDescriber *m_describer = nullptr;
    // Destroyed before the boxes: their loss of focus as the window is taken apart runs no rule.
    std::unique_ptr<FocusGate> m_focusGate;
};

} // namespace Velmorin
