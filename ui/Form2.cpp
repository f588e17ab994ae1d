// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form2.h"

#include "AccessibleClasses.h"
#include "CommandLabel.h"
#include "Platform.h"
#include "PoemTextBox.h"
#include "PreviewLayout.h"
#include "SheetFonts.h"
#include "SpokenWords.h"
#include "WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace Velmorin {

using namespace Qt::StringLiterals;

namespace {

const QString WindowsLineEnd = u"\r\n"_s;
const QString ParagraphEnd = QString(QChar::ParagraphSeparator);

// Centred on the screen, at SIZE; kept within the screen's free area, laid out smaller where
// that has no room for it.
WindowFit centredFit(const QSize &size)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect centred(screen->geometry().center() - QRect(QPoint(), size).center(), size);
    return fitWindow(centred, screen->availableGeometry());
}

} // namespace

Form2::Form2(QWidget *parent) : QDialog(parent)
{
    installAccessibility(); // before its elements, as in the main window
    setObjectName(u"Form2"_s);
    // A tool window stays out of the task bar; no frame, so no caption bar either.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(u"Şiirin Yazımı"_s);
    const LayoutZoom zoom = centredFit(PreviewLayout::WindowSize).zoom;
    setFixedSize(zoom.size(PreviewLayout::WindowSize));
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, QColor::fromRgb(PreviewLayout::SurfaceColour));
    setPalette(surface);
    setMouseTracking(true);

    m_text = new PoemTextBox(this);
    m_text->setObjectName(u"Text1"_s);
    m_text->setAccessibleName(SpokenWords::previewTextName());
    m_text->setGeometry(zoom.rect(PreviewLayout::TextBox));
    if (!zoom.isIdentity())
        m_text->setFont(zoom.font(m_text->font()));
    m_text->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_text->setLineWidth(1);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette paper = m_text->palette();
    paper.setColor(QPalette::Base, QColor::fromRgb(PreviewLayout::PaperColour));
    m_text->setPalette(paper);
    // Movement over the text box is its own; it must not recolour the label.
    m_text->setAttribute(Qt::WA_NoMousePropagation);
    m_text->viewport()->setAttribute(Qt::WA_NoMousePropagation);

    m_closeLabel = new CommandLabel(u"KAPAT"_s, this);
    m_closeLabel->setObjectName(u"Label1"_s);
    m_closeLabel->setGeometry(zoom.rect(PreviewLayout::CloseLabel));
    m_closeLabel->setFont(zoom.font(SheetFonts::caption()));
    connect(m_closeLabel, &CommandLabel::clicked, this, &QDialog::accept);
}

QString Form2::poemText() const
{
    // Raw text keeps no-break spaces as they are; paragraphs end in U+2029.
    return m_text->document()->toRawText().replace(ParagraphEnd, WindowsLineEnd);
}

void Form2::setPoemText(const QString &text)
{
    // The text box breaks lines at LF; what is copied from it then carries the platform's
    // usual line end.
    m_text->setPlainText(QString(text).replace(WindowsLineEnd, u"\n"_s));
}

void Form2::showModally(QWidget *owner)
{
    move(centredFit(size()).geometry.topLeft());
    // Owned by the main window's window alone, not as a child widget (which would take its
    // fonts and colours): a Wayland compositor ignores the place asked for above, but
    // centres a window over the one it belongs to.
    winId();
    windowHandle()->setTransientParent(owner->window()->windowHandle());
    // GNOME Shell centres it so only when told it is a modal dialog.
    hintModalDialog(this);
    exec();
}

void Form2::mouseMoveEvent(QMouseEvent *event)
{
    m_closeLabel->setTextColour(CommandLabel::RestColour);
    QDialog::mouseMoveEvent(event);
}

} // namespace Velmorin
