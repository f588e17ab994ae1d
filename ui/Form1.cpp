// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include "AccessibleClasses.h"
#include "CommandLabel.h"
#include "CounterLabel.h"
#include "FlatLineEdit.h"
#include "FocusGate.h"
#include "Form2.h"
#include "LineCountDescriber.h"
#include "MessageBox.h"
#include "PoemComposer.h"
#include "SheetFonts.h"
#include "SheetLayout.h"
#include "SheetLook.h"
#include "SheetPictures.h"
#include "SpokenWords.h"
#include "Syllables.h"
#include "ThinLine.h"
#include "WindowFit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace Velmorin {

using namespace Qt::StringLiterals;

namespace {

// A label that shows something but reacts to nothing.
QLabel *createPlainLabel(const QString &text, const QRect &geometry, const QFont &font,
                         QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SheetLook::setUpShownText(label, geometry, font);
    return label;
}

// The screen's area free of the desktop's panels, where the window asks to stand.
QRect availableArea(const QRect &wanted)
{
    const QScreen *screen = QGuiApplication::screenAt(wanted.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_background(loadPicture(u"background.jpg"_s, u"background@2x.jpg"_s))
{
    // Before anything is set on the window or any element is made, so that each is seen
    // through its own face: with a screen reader listening, the toolkit makes the window's
    // face as its title is set (Qt 6.8), and keeps it.
    installAccessibility();
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Velmorin"_s);
    setWindowIcon(loadWindowIcon());
    // Where the screen has no room for the whole window, it moves in or is laid out smaller:
    // every line and command stays on the screen (the window has no frame to drag it by).
    const WindowFit fit =
        fitWindow(SheetLayout::WindowGeometry, availableArea(SheetLayout::WindowGeometry));
    m_zoom = fit.zoom;
    setGeometry(fit.geometry);
    setFixedSize(fit.geometry.size());
    if (!m_zoom.isIdentity())
        m_background = zoomedPicture(m_background, m_zoom);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // movement over the bare window resets the command labels
    // The toolkit shows tooltips only in the window it counts active. On Wayland it counts the
    // window inactive as soon as the seat has no keyboard (a remote or virtual one gone, as
    // GNOME Shell leaves it when the keyboard that closed a message box goes away), though
    // the compositor still gives the window the pointer and the focus: the lines' tooltips
    // would show no more for the rest of the session. They follow the pointer alone, as the
    // labels' colours do; a modal box still keeps the pointer's events from the sheet.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // paintEvent() covers every pixel (the picture, the colour where it does not reach): a
    // background filled first, under every box's repaint too, would never show.
    setAttribute(Qt::WA_OpaquePaintEvent);

    createTitle();
    createVerseRows();
    createDescriber();
    createCommandLabels();
    // The window's own face shows in none of its elements; set last, so that no element is
    // first laid out in it.
    setFont(m_zoom.font(SheetFonts::window()));

    createFocusGate();

    QWidget::setTabOrder(m_title, m_lines[1]);
    for (int n = 1; n < LineCount; ++n)
        QWidget::setTabOrder(m_lines[n], m_lines[n + 1]);
    m_title->setFocus();
}

Form1::~Form1() = default;

qint64 Form1::SesliSay(QStringView text)
{
    return Velmorin::SesliSay(text);
}

void Form1::createTitle()
{
    m_title = new FlatLineEdit(Qt::AlignHCenter, this);
    m_title->setObjectName(u"Baslik"_s);
    m_title->setGeometry(m_zoom.rect(SheetLayout::TitleBox));
    m_title->setFont(m_zoom.font(SheetFonts::titleBox()));
    m_title->setToolTip(u"Şiirin Başlığı"_s);
    m_title->setAccessibleName(SpokenWords::titleName());

    QLabel *titleLabel = createPlainLabel(u"BAŞLIK"_s, m_zoom.rect(SheetLayout::TitleLabel),
                                          m_zoom.font(SheetFonts::caption()), this);
    titleLabel->setObjectName(u"Label4"_s);
}

void Form1::createVerseRows()
{
    const QFont lineFont = m_zoom.font(SheetFonts::verseLine());
    const QFont counterFont = m_zoom.font(SheetFonts::counter());
    m_counts.fill(u"0"_s); // every count starts at 0, as the describer's do

    for (int n = 1; n <= LineCount; ++n) {
        auto *line = new FlatLineEdit(Qt::AlignLeft, this);
        line->setObjectName(u"Satirlar_%1"_s.arg(n));
        line->setGeometry(m_zoom.rect(SheetLayout::lineRect(n)));
        line->setFont(lineFont);
        line->setToolTip(u"%1. Mısra"_s.arg(n));
        line->setAccessibleName(SpokenWords::lineName(n));
        m_lines[n] = line;

        m_counters[n] =
            new CounterLabel(line, m_zoom.rect(SheetLayout::counterRect(n)), counterFont, this);
        m_counters[n]->setObjectName(u"Sayac_%1"_s.arg(n));
        m_counters[n]->setCaption(m_counts[n]);

        auto *quill = new QLabel(this);
        quill->setObjectName(u"Resim_%1"_s.arg(n));
        quill->setAccessibleName(SpokenWords::quillName(n));
        quill->setGeometry(m_zoom.rect(SheetLayout::quillRect(n)));
        quill->setAttribute(Qt::WA_NoMousePropagation);
        quill->hide();
        m_quills[n] = quill;
    }

    // The counter after line 32: the enter rule of line 32 reads and writes it back.
    m_counters[CounterCount] = new CounterLabel(nullptr, m_zoom.rect(SheetLayout::ExtraCounter),
                                                m_zoom.font(SheetFonts::extraCounter()), this);
    m_counters[CounterCount]->setCaption(m_counts[CounterCount]);
    m_counters[CounterCount]->setObjectName(u"Sayac_%1"_s.arg(CounterCount));
    m_counters[CounterCount]->hide();
}

void Form1::createDescriber()
{
    LineCountDescriber::Elements elements{m_title};
    LineCountDescriber::Counters counters{};
    for (int n = 1; n <= LineCount; ++n) {
        elements[n] = m_lines[n];
        counters[n] = m_counters[n];
    }
    m_describer = new LineCountDescriber(elements, counters, this, LineCountDescriber::ReadingTime);
}

void Form1::createCommandLabels()
{
    CommandLabel *closeLabel =
        createCommandLabel(u"KAPAT"_s, u"Programı Kapat"_s, SheetLayout::CloseLabel, u"Label1"_s);
    CommandLabel *composeLabel =
        createCommandLabel(u"YAZDIR"_s, u"Şiiri Yazdır"_s, SheetLayout::ComposeLabel, u"Label2"_s);
    CommandLabel *resetLabel = createCommandLabel(u"RESETLE"_s, u"Alanları Boşalt"_s,
                                                  SheetLayout::ResetLabel, u"Label3"_s);
    CommandLabel *aboutLabel =
        createCommandLabel(u"HAKKIMDA"_s, u"DREVANTO"_s, SheetLayout::AboutLabel, u"Label5"_s);
    connect(closeLabel, &CommandLabel::clicked, this, &Form1::confirmExit);
    connect(composeLabel, &CommandLabel::clicked, this, &Form1::compose);
    connect(resetLabel, &CommandLabel::clicked, this, [this] {
        const int focused = m_focusGate->focusedElement();
        m_describer->beforeReset(focused);
        runRules(focused, [this](LineRules &rules) {
            rules.resetSheet();
            m_outcome.sheetReset = true;
        });
    });
    connect(aboutLabel, &CommandLabel::clicked, this, &Form1::showAbout);
    m_commandLabels = {closeLabel, composeLabel, resetLabel, aboutLabel};
}

CommandLabel *Form1::createCommandLabel(const QString &caption, const QString &toolTip,
                                        const QRect &geometry, const QString &name)
{
    auto *label = new CommandLabel(caption, this);
    label->setObjectName(name);
    label->setGeometry(m_zoom.rect(geometry));
    label->setFont(m_zoom.font(SheetFonts::caption()));
    label->setToolTip(toolTip);
    return label;
}

QString Form1::title() const
{
    return m_title->text();
}

void Form1::setTitle(const QString &text)
{
    m_title->setText(text);
}

QString Form1::line(int n) const
{
    const std::optional<QString> &written = m_lineWrites.at(n);
    return written ? *written : m_lines.at(n)->text();
}

void Form1::setLine(int n, const QString &text)
{
    m_lineWrites.at(n) = text;
}

void Form1::runRules(int left, const std::function<void(LineRules &)> &rule)
{
    m_outcome.left = left;
    LineRules rules(*this);
    rule(rules);
    applyLineWrites();
    applyCounterWrites();
    describeOutcome();
}

void Form1::applyLineWrites()
{
    for (int n = 1; n <= LineCount; ++n) {
        std::optional<QString> &written = m_lineWrites[n];
        if (written && *written != m_lines[n]->text())
            m_lines[n]->setText(*written);
        written.reset();
    }
}

QString Form1::counter(int n) const
{
    return m_counts.at(n);
}

void Form1::setCounter(int n, const QString &caption)
{
    m_counts.at(n) = caption;
    m_countsWritten.set(n);
}

// Entering a line clears two counts and writes them back: only what a rule leaves changed
// is redrawn (a counter redraws only a new caption) and told to screen readers.
void Form1::applyCounterWrites()
{
    for (int n = 1; n <= CounterCount; ++n) {
        if (!m_countsWritten.test(n))
            continue;
        m_counters[n]->setCaption(m_counts[n]);
        if (n <= LineCount)
            m_outcome.counts[n] = m_counts[n];
    }
    m_countsWritten.reset();
}

// What the run left goes to the screen readers' describer at once, as one record.
void Form1::describeOutcome()
{
    RuleOutcome outcome = std::exchange(m_outcome, {});
    outcome.focused = m_focusGate->focusedElement();
    const auto text = [this](int element) {
        return element == TitleElement ? title() : line(element);
    };
    outcome.leftText = text(outcome.left);
    outcome.focusedText = text(outcome.focused);
    m_describer->describe(outcome);
}

void Form1::setQuillVisible(int n, bool visible)
{
    QLabel *quill = m_quills.at(n);
    // A hidden quill needs no picture: it takes one the first time it shows, so that no
    // picture is decoded before the window's first frame that the frame does not show.
    if (visible && quill->pixmap().isNull())
        quill->setPixmap(loadQuill(
            n <= SheetLayout::LastLeftColumnLine ? Qt::LeftEdge : Qt::RightEdge, quill->size()));
    quill->setVisible(visible);
}

QString Form1::scratch(int k) const
{
    return m_scratch.at(k);
}

void Form1::setScratch(int k, const QString &text)
{
    m_scratch.at(k) = text;
}

void Form1::requestLineFocus(int n)
{
    m_outcome.requestedLine = n;
    m_focusGate->request(n);
}

void Form1::requestTitleFocus()
{
    m_focusGate->request(TitleElement);
}

void Form1::createFocusGate()
{
    std::vector<QWidget *> elements{m_title};
    elements.insert(elements.end(), m_lines.begin() + 1, m_lines.end());
    m_focusGate = std::make_unique<FocusGate>(
        std::move(elements), TitleElement, [this](int left, int entered) {
            runRules(left, [left, entered](LineRules &rules) { rules.focusMoved(left, entered); });
        });
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_focusGate->watch(windowHandle());
    activateAgain();
}

void Form1::activateAgain()
{
    // Ask for the keyboard: on show, where no window manager gives it, and after a message
    // box or the preview closes, where a window manager may give it to no window or another.
    // The focus stays in the box where the rules put it.
    activateWindow();
}

void Form1::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The colour shows only where the picture does not reach (nowhere, with the picture
    // shipped); filling under the picture as well would be wasted on every frame.
    const QRect pictured(QPoint(0, 0), m_background.deviceIndependentSize().toSize());
    if (!pictured.contains(rect())) {
        for (const QRect &part : QRegion(rect()) - pictured)
            painter.fillRect(part, QColor::fromRgb(SheetLayout::BackgroundColour));
    }
    painter.drawPixmap(0, 0, m_background);
    // Most repaints are a text box's (its cursor blinks, a key is typed): what does not
    // reach into the repainted region is not drawn. The divider, one pixel wide, may reach
    // into the pixels beside it on a scaled screen (see ThinLine).
    const QRegion &region = event->region();
    const QPoint dividerTop = m_zoom.point(SheetLayout::DividerTop);
    const QPoint dividerBottom = m_zoom.point(SheetLayout::DividerBottom);
    if (region.intersects(QRect(dividerTop, dividerBottom).adjusted(-1, -1, 1, 1))) {
        ThinLine(&painter).vertical(dividerTop, dividerBottom,
                                    QColor::fromRgb(SheetLayout::DividerColour));
    }
    // A repaint is mostly one box or two, and most counts lie outside its bounding box, which
    // is cheaper to test than the region.
    const QRect bounds = region.boundingRect();
    for (const CounterLabel *counter : m_counters) {
        if (!counter)
            continue;
        if (const QRect area = counter->drawnArea();
            area.intersects(bounds) && region.intersects(area))
            counter->paintCaption(painter);
    }
}

void Form1::mouseMoveEvent(QMouseEvent *)
{
    for (CommandLabel *label : m_commandLabels)
        label->setTextColour(CommandLabel::RestColour);
}

void Form1::compose()
{
    if (title().isEmpty()) {
        MessageBox::ask(this, u"Lütfen başlık kısmını doldurunuz..."_s, u"Uyarı"_s, QMessageBox::Ok,
                        QMessageBox::Ok);
        activateAgain();
        requestTitleFocus();
        return;
    }
    QStringList lines;
    for (int n = 1; n <= LineCount; ++n)
        lines << line(n);
    Form2 preview;
    // Composing appends the poem to what the preview's box holds. A preview is made afresh
    // for each composition (closing one discards it), so that prior text is always empty.
    preview.setPoemText(composePoem(title(), lines, preview.poemText()));
    preview.showModally(this);
    activateAgain();
}

void Form1::confirmExit()
{
    const QMessageBox::StandardButton answer =
        MessageBox::ask(this, u"Çıkmak istediğinize emin misiniz?"_s, u"Çıkış Onayı"_s,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) {
        activateAgain();
        return;
    }
    close();
    QCoreApplication::quit();
}

void Form1::showAbout()
{
    MessageBox::ask(this, u"   .:: Drevanto ::."_s, u"Hakkımda"_s, QMessageBox::Ok,
                    QMessageBox::Ok);
    activateAgain();
}

} // namespace Velmorin
