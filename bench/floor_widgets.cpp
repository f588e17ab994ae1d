// SPDX-License-Identifier: GPL-3.0-or-later
// The floor with the poem sheet's elements: the background window plus as many plain
// widgets as the sheet has, at the same places and sizes, showing their text in the same
// faces, sizes and weights, and no logic at all (no event filters, no rules, no pictures on
// the hidden labels, no names for screen readers). Each face is named by the family Debian
// installs for it, so the floor asks the font database nothing the sheet's choice of faces
// needs.
//
//   33 line edits   the title and the 32 verse lines, flat like the sheet's (no sunken
//                   frame); the tab order is their creation order
//   34 labels       32 syllable counters, the title caption and the hidden extra counter
//   32 labels       hidden picture holders, one per verse line
//    4 labels       the command captions
//
//   floor_widgets [--quit-after-first-paint | --drive-input]
//
// --drive-input plays the typing, Tabs and rest of input_driver.h, for input_instructions.sh.
#include "SheetLayout.h"
#include "floor_common.h"
#include "input_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace {

QFont sans(qreal points, QFont::Weight weight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

QLineEdit *lineEdit(const QRect &geometry, const QFont &font, QWidget *parent)
{
    auto *result = new QLineEdit(parent);
    result->setFrame(false);
    result->setGeometry(geometry);
    result->setFont(font);
    return result;
}

QLabel *label(const QString &text, const QRect &geometry, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setGeometry(geometry);
    return result;
}

QLabel *label(const QString &text, const QRect &geometry, const QFont &font, QWidget *parent)
{
    QLabel *result = label(text, geometry, parent);
    result->setFont(font);
    return result;
}

void addSheetElements(QWidget *window)
{
    namespace Layout = Velmorin::SheetLayout;
    constexpr int Lines = int(Layout::VerseRows.size());
    const QFont regular = sans(8.25, QFont::Normal);
    const QFont bold = sans(8.25, QFont::Bold);
    const QFont small = sans(6.75, QFont::Normal);

    QLineEdit *title = lineEdit(Layout::TitleBox, regular, window);
    label(QStringLiteral("BAŞLIK"), Layout::TitleLabel, bold, window);

    for (int n = 1; n <= Lines; ++n) {
        lineEdit(Layout::lineRect(n), small, window);
        label(QStringLiteral("0"), Layout::counterRect(n), bold, window);
        label(QString(), Layout::quillRect(n), window)->hide();
    }
    label(QStringLiteral("0"), Layout::ExtraCounter, window)->hide();

    label(QStringLiteral("KAPAT"), Layout::CloseLabel, bold, window);
    label(QStringLiteral("YAZDIR"), Layout::ComposeLabel, bold, window);
    label(QStringLiteral("RESETLE"), Layout::ResetLabel, bold, window);
    label(QStringLiteral("HAKKIMDA"), Layout::AboutLabel, bold, window);

    title->setFocus();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Floor::PictureWindow window;
    addSheetElements(&window);
    if (Floor::hasOption(argc, argv, "--quit-after-first-paint"))
        window.quitAfterFirstPaint();
    window.show();
    std::optional<InputBench::Driver> driver;
    if (Floor::hasOption(argc, argv, "--drive-input"))
        driver.emplace();
    return application.exec();
}
