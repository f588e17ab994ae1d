// The floor with the poem sheet's elements: the background window plus as many plain
// widgets as the sheet has, at the same places and sizes, with one font set once on the
// window and no logic at all (no event filters, no rules, no pictures on the hidden labels).
//
//   33 line edits   the title and the 32 verse lines, flat like the sheet's (no sunken
//                   frame); the tab order is their creation order
//   34 labels       32 syllable counters, the title caption and the hidden extra counter
//   32 labels       hidden picture holders, one per verse line
//    4 labels       the command captions
//
//   floor_widgets [--quit-after-first-paint]
#include "SheetLayout.h"
#include "floor_common.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit *lineEdit(const QRect &geometry, QWidget *parent)
{
    auto *result = new QLineEdit(parent);
    result->setFrame(false);
    result->setGeometry(geometry);
    return result;
}

QLabel *label(const QString &text, const QRect &geometry, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setGeometry(geometry);
    return result;
}

void addSheetElements(QWidget *window)
{
    namespace Layout = Velmorin::SheetLayout;
    constexpr int Lines = int(Layout::VerseRows.size());

    QLineEdit *title = lineEdit(Layout::TitleBox, window);
    label(QStringLiteral("BAŞLIK"), Layout::TitleLabel, window);

    for (int n = 1; n <= Lines; ++n) {
        lineEdit(Layout::lineRect(n), window);
        label(QStringLiteral("0"), Layout::counterRect(n), window);
        label(QString(), Layout::quillRect(n), window)->hide();
    }
    label(QStringLiteral("0"), Layout::ExtraCounter, window)->hide();

    label(QStringLiteral("KAPAT"), Layout::CloseLabel, window);
    label(QStringLiteral("YAZDIR"), Layout::ComposeLabel, window);
    label(QStringLiteral("RESETLE"), Layout::ResetLabel, window);
    label(QStringLiteral("HAKKIMDA"), Layout::AboutLabel, window);

    title->setFocus();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Floor::PictureWindow window;
    window.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    addSheetElements(&window);
    if (Floor::hasOption(argc, argv, "--quit-after-first-paint"))
        window.quitAfterFirstPaint();
    window.show();
    return application.exec();
}
