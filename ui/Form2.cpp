#include "Form2.h"

#include "CommandLabel.h"
#include "PoemTextBox.h"
#include "SheetFonts.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace Velmorin {

namespace {

const QString WindowsLineEnd = QStringLiteral("\r\n");
const QString ParagraphEnd = QString(QChar::ParagraphSeparator);

} // namespace

Form2::Form2(QWidget *parent) : QDialog(parent)
{
    setObjectName("Form2");
    // A tool window stays out of the task bar; no frame, so no caption bar either.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Şiirin Yazımı"));
    setFixedSize(twipsRect(0, 0, 6450, 9495).size());
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(surface);
    setMouseTracking(true);

    m_text1 = new PoemTextBox(this);
    m_text1->setObjectName("Text1");
    m_text1->setAccessibleName(QStringLiteral("Şiirin yazımı"));
    m_text1->setGeometry(twipsRect(180, 270, 6045, 8610));
    m_text1->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_text1->setLineWidth(1);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette paper = m_text1->palette();
    paper.setColor(QPalette::Base, Qt::white);
    m_text1->setPalette(paper);
    // Movement over the text box is its own; it must not recolour the label.
    m_text1->setAttribute(Qt::WA_NoMousePropagation);
    m_text1->viewport()->setAttribute(Qt::WA_NoMousePropagation);

    m_label1 = new CommandLabel(QStringLiteral("KAPAT"), this);
    m_label1->setObjectName("Label1");
    m_label1->setGeometry(twipsRect(2768, 9045, 915, 375));
    m_label1->setFont(SheetFonts::sans(8.25, QFont::Bold));
    connect(m_label1, &CommandLabel::clicked, this, &QDialog::accept);
}

QString Form2::poemText() const
{
    // Raw text keeps no-break spaces as they are; paragraphs end in U+2029.
    return m_text1->document()->toRawText().replace(ParagraphEnd, WindowsLineEnd);
}

void Form2::setPoemText(const QString &text)
{
    // The text box breaks lines at LF; what is copied from it then carries the platform's
    // usual line end.
    m_text1->setPlainText(QString(text).replace(WindowsLineEnd, QStringLiteral("\n")));
}

void Form2::showModally()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.center() - rect().center());
    exec();
}

void Form2::mouseMoveEvent(QMouseEvent *event)
{
    m_label1->setTextColour(CommandLabel::RestColour);
    QDialog::mouseMoveEvent(event);
}

} // namespace Velmorin
