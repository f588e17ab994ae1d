#include "Form1.h"

#include "CommandLabel.h"
#include "FlatLineEdit.h"
#include "Form2.h"
#include "PoemComposer.h"
#include "SheetFonts.h"
#include "SheetLayout.h"
#include "SheetPictures.h"
#include "Syllables.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace Velmorin {

namespace {

constexpr QRgb BackgroundColour = 0xffc0c0ff; // light lavender blue, under the picture

QMessageBox::StandardButton showMessage(QWidget *parent, const QString &prompt,
                                        const QString &title, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Information, title, prompt, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

// A label that shows something but reacts to nothing: mouse movement over it must not
// reach the window either.
QLabel *createPlainLabel(const QString &text, const QRect &geometry, const QFont &font,
                         QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAttribute(Qt::WA_NoMousePropagation);
    QPalette blueText = label->palette();
    blueText.setColor(QPalette::WindowText, QColor::fromRgb(CommandLabel::RestColour));
    label->setPalette(blueText);
    return label;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_background(
          loadPicture(QStringLiteral("background.jpg"), QStringLiteral("background@2x.jpg")))
{
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Velmorin"));
    setWindowIcon(loadWindowIcon());
    setGeometry(SheetLayout::WindowGeometry);
    setFixedSize(SheetLayout::WindowGeometry.size());
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true); // movement over the bare window resets the command labels

    createTitle();
    createVerseRows();
    createCommandLabels();
    // The window's own face shows in none of its elements; set last, so that no element is
    // first laid out in it.
    setFont(SheetFonts::serif(8.25));

    QWidget::setTabOrder(m_baslik, m_satirlar[1]);
    for (int n = 1; n < LineCount; ++n)
        QWidget::setTabOrder(m_satirlar[n], m_satirlar[n + 1]);
    m_baslik->setFocus();
}

qint64 Form1::SesliSay(QStringView text)
{
    return Velmorin::SesliSay(text);
}

void Form1::createTitle()
{
    m_baslik = new FlatLineEdit(Qt::AlignHCenter, this);
    m_baslik->setObjectName("Baslik");
    m_baslik->setGeometry(SheetLayout::TitleBox);
    m_baslik->setFont(SheetFonts::sans(8.25, QFont::Normal));
    m_baslik->setToolTip(QStringLiteral("Şiirin Başlığı"));
    m_baslik->setAccessibleName(QStringLiteral("Şiirin başlığı"));
    m_baslik->installEventFilter(this);

    QLabel *label4 = createPlainLabel(QStringLiteral("BAŞLIK"), SheetLayout::TitleLabel,
                                      SheetFonts::sans(8.25, QFont::Bold), this);
    label4->setObjectName("Label4");
}

void Form1::createVerseRows()
{
    const QFont lineFont = SheetFonts::sans(6.75, QFont::Normal);
    const QFont counterFont = SheetFonts::sans(8.25, QFont::Bold);

    for (int n = 1; n <= LineCount; ++n) {
        auto *line = new FlatLineEdit(Qt::AlignLeft, this);
        line->setObjectName(QStringLiteral("Satirlar_%1").arg(n));
        line->setGeometry(SheetLayout::lineRect(n));
        line->setFont(lineFont);
        line->setToolTip(QStringLiteral("%1. Mısra").arg(n));
        line->setAccessibleName(QStringLiteral("%1. mısra").arg(n));
        line->installEventFilter(this);
        m_satirlar[n] = line;

        m_sayac[n] = createPlainLabel(QString(), SheetLayout::counterRect(n), counterFont, this);
        m_sayac[n]->setObjectName(QStringLiteral("Sayac_%1").arg(n));
        setCounter(n, QStringLiteral("0")); // the caption and the name screen readers use

        auto *quill = new QLabel(this);
        quill->setObjectName(QStringLiteral("Resim_%1").arg(n));
        quill->setAccessibleName(QStringLiteral("%1. mısra yazılıyor").arg(n));
        quill->setGeometry(SheetLayout::quillRect(n));
        quill->setScaledContents(true);
        quill->setAttribute(Qt::WA_NoMousePropagation);
        quill->hide();
        m_resim[n] = quill;
    }

    // The counter after line 32: the enter rule of line 32 reads and writes it back.
    m_sayac[CounterCount] = createPlainLabel(QStringLiteral("0"), SheetLayout::ExtraCounter,
                                             SheetFonts::mono(8.25), this);
    m_sayac[CounterCount]->setObjectName(QStringLiteral("Sayac_%1").arg(CounterCount));
    m_sayac[CounterCount]->hide();
}

void Form1::createCommandLabels()
{
    CommandLabel *label1 = createCommandLabel("KAPAT", QStringLiteral("Programı Kapat"),
                                              SheetLayout::CloseLabel, "Label1");
    CommandLabel *label2 = createCommandLabel("YAZDIR", QStringLiteral("Şiiri Yazdır"),
                                              SheetLayout::ComposeLabel, "Label2");
    CommandLabel *label3 = createCommandLabel("RESETLE", QStringLiteral("Alanları Boşalt"),
                                              SheetLayout::ResetLabel, "Label3");
    CommandLabel *label5 = createCommandLabel("HAKKIMDA", QStringLiteral("DREVANTO"),
                                              SheetLayout::AboutLabel, "Label5");
    connect(label1, &CommandLabel::clicked, this, &Form1::confirmExit);
    connect(label2, &CommandLabel::clicked, this, &Form1::compose);
    connect(label3, &CommandLabel::clicked, this, [this] {
        m_rules.resetSheet();
        applyLineWrites();
    });
    connect(label5, &CommandLabel::clicked, this, &Form1::showAbout);
    m_commandLabels = {label1, label2, label3, label5};
}

CommandLabel *Form1::createCommandLabel(const QString &caption, const QString &toolTip,
                                        const QRect &geometry, const QString &name)
{
    auto *label = new CommandLabel(caption, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(SheetFonts::sans(8.25, QFont::Bold));
    label->setToolTip(toolTip);
    return label;
}

QString Form1::title() const
{
    return m_baslik->text();
}

void Form1::setTitle(const QString &text)
{
    m_baslik->setText(text);
}

QString Form1::line(int n) const
{
    const std::optional<QString> &written = m_lineWrites.at(n);
    return written ? *written : m_satirlar.at(n)->text();
}

void Form1::setLine(int n, const QString &text)
{
    m_lineWrites.at(n) = text;
}

void Form1::applyLineWrites()
{
    for (int n = 1; n <= LineCount; ++n) {
        std::optional<QString> &written = m_lineWrites[n];
        if (written && *written != m_satirlar[n]->text())
            m_satirlar[n]->setText(*written);
        written.reset();
    }
}

QString Form1::counter(int n) const
{
    return m_sayac.at(n)->text();
}

void Form1::setCounter(int n, const QString &caption)
{
    QLabel *label = m_sayac.at(n);
    label->setText(caption);
    if (n <= LineCount)
        label->setAccessibleName(
            QStringLiteral("%1. mısranın hece sayısı: %2").arg(n).arg(caption));
}

void Form1::setQuillVisible(int n, bool visible)
{
    QLabel *quill = m_resim.at(n);
    // A hidden quill needs no picture: it takes one the first time it shows, so that no
    // picture is decoded before the window's first frame that the frame does not show.
    if (visible && quill->pixmap().isNull())
        quill->setPixmap(
            loadQuill(n <= SheetLayout::LastLeftColumnLine ? Qt::LeftEdge : Qt::RightEdge));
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
    QTimer::singleShot(0, m_satirlar.at(n), [this, n] { moveFocusTo(n); });
}

void Form1::requestTitleFocus()
{
    QTimer::singleShot(0, m_baslik, [this] { moveFocusTo(TitleElement); });
}

void Form1::moveFocusTo(int element)
{
    QWidget *target = element == TitleElement ? m_baslik : m_satirlar.at(element);
    target->setFocus(Qt::OtherFocusReason);
    // An inactive window (a message box has just closed) moves its focus without telling
    // the element; the rules run now all the same. In an active window this is a no-op.
    elementFocused(element);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Only gains of focus matter. Focus that leaves for another window (a message box, the
    // preview, another program, a context menu) comes back to the same element, and runs
    // no rule; a move between elements runs the leave rule of the old one, then the enter
    // rule of the new one, also when it happened while the window was inactive.
    if (event->type() == QEvent::FocusIn) {
        // Element numbers follow the array: 0 holds no line, so the title takes its place.
        const auto found = std::find(m_satirlar.begin() + 1, m_satirlar.end(), watched);
        elementFocused(found == m_satirlar.end() ? TitleElement : int(found - m_satirlar.begin()));
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::elementFocused(int element)
{
    if (element == m_focusedElement)
        return;
    const int previous = m_focusedElement;
    m_focusedElement = element;
    if (previous == TitleElement)
        m_rules.leaveTitle();
    else
        m_rules.leaveLine(previous);
    if (element != TitleElement)
        m_rules.enterLine(element);
    applyLineWrites();
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour shows only where the picture does not reach (nowhere, with the picture
    // shipped); filling under the picture as well would be wasted on every frame.
    const QRegion bare =
        QRegion(rect()) - QRect(QPoint(0, 0), m_background.deviceIndependentSize().toSize());
    for (const QRect &part : bare)
        painter.fillRect(part, QColor::fromRgb(BackgroundColour));
    painter.drawPixmap(0, 0, m_background);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(SheetLayout::DividerTop, SheetLayout::DividerBottom);
}

void Form1::mouseMoveEvent(QMouseEvent *)
{
    for (CommandLabel *label : m_commandLabels)
        label->setTextColour(CommandLabel::RestColour);
}

void Form1::compose()
{
    if (title().isEmpty()) {
        showMessage(this, QStringLiteral("Lütfen başlık kısmını doldurunuz..."),
                    QStringLiteral("Uyarı"), QMessageBox::Ok, QMessageBox::Ok);
        requestTitleFocus();
        return;
    }
    QStringList lines;
    for (int n = 1; n <= LineCount; ++n)
        lines << line(n);
    Form2 preview;
    preview.setPoemText(composePoem(title(), lines, preview.poemText()));
    preview.showModally();
}

void Form1::confirmExit()
{
    const QMessageBox::StandardButton answer = showMessage(
        this, QStringLiteral("Çıkmak istediğinize emin misiniz?"), QStringLiteral("Çıkış Onayı"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    close();
    QCoreApplication::quit();
}

void Form1::showAbout()
{
    showMessage(this, QStringLiteral("   .:: Drevanto ::."), QStringLiteral("Hakkımda"),
                QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace Velmorin
