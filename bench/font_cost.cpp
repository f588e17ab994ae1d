// SPDX-License-Identifier: GPL-3.0-or-later
// What the sheet's fonts cost to resolve the first time, against the same sizes and weights
// asked for by one installed family alone. The font database is filled before the clock
// starts, as any widget does on its first text; only the resolution is timed.
//
//   font_cost sheet|installed [FONTS]
//     sheet      the fonts as SheetFonts builds them for the window, the title box, the
//                captions, the verse lines and the extra counter (a list of families, the first
//                ones usually missing outside Windows)
//     installed  the same sizes and weights, each asked for by one installed family: by
//                default what Debian 12 resolves the lists to (DejaVu Sans, Caladea,
//                Liberation Mono; "sheet" prints them), or VELMORIN_SANS, VELMORIN_SERIF,
//                VELMORIN_MONO
//     FONTS      comma-separated, resolved in this order (default: the order in which the
//                main window first lays text out): serif (8.25, the window's own font),
//                sans (8.25), bold (8.25 bold), small (6.75), mono (8.25)
//
// Prints the resolution time and, per font, the family it resolved to. For instruction
// counts: valgrind --tool=callgrind --toggle-collect='*resolveFonts*' font_cost ...
// Runs on the offscreen platform unless another one is chosen.
#include "SheetFonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cstdio>
#include <cstring>

namespace {

// Forces each font's engine to load, as a widget's first layout does.
__attribute__((noinline)) qreal resolveFonts(const QList<QFont> &fonts)
{
    qreal sum = 0;
    for (const QFont &font : fonts)
        sum += QFontMetricsF(font).height();
    return sum;
}

QFont single(const char *variable, const char *fallback, qreal points, QFont::Weight weight,
             QFont::StyleHint hint)
{
    QFont font(qEnvironmentVariable(variable, QString::fromLatin1(fallback)));
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

bool fontFor(const QString &name, bool sheet, QFont *font)
{
    using namespace Velmorin;
    if (name == QLatin1String("serif"))
        *font = sheet ? SheetFonts::window()
                      : single("VELMORIN_SERIF", "Caladea", 8.25, QFont::Normal, QFont::Serif);
    else if (name == QLatin1String("sans"))
        *font = sheet
                    ? SheetFonts::titleBox()
                    : single("VELMORIN_SANS", "DejaVu Sans", 8.25, QFont::Normal, QFont::SansSerif);
    else if (name == QLatin1String("bold"))
        *font = sheet ? SheetFonts::caption()
                      : single("VELMORIN_SANS", "DejaVu Sans", 8.25, QFont::Bold, QFont::SansSerif);
    else if (name == QLatin1String("small"))
        *font = sheet
                    ? SheetFonts::verseLine()
                    : single("VELMORIN_SANS", "DejaVu Sans", 6.75, QFont::Normal, QFont::SansSerif);
    else if (name == QLatin1String("mono"))
        *font = sheet ? SheetFonts::extraCounter()
                      : single("VELMORIN_MONO", "Liberation Mono", 8.25, QFont::Normal,
                               QFont::Monospace);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sheet");
    const QString names =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("serif,sans,bold,small,mono");

    QList<QFont> fonts;
    for (const QString &name : names.split(u',', Qt::SkipEmptyParts)) {
        QFont font;
        if ((kind != QLatin1String("sheet") && kind != QLatin1String("installed")) ||
            !fontFor(name, kind == QLatin1String("sheet"), &font)) {
            std::fprintf(stderr, "usage: font_cost sheet|installed [serif,sans,bold,small,mono]\n");
            return 2;
        }
        fonts << font;
    }

    (void)QFontDatabase::families(); // fills the database, as the first widget would

    QElapsedTimer timer;
    timer.start();
    const qreal sum = resolveFonts(fonts);
    const qint64 ns = timer.nsecsElapsed();

    std::printf("%s %s: %d fonts resolved in %.0f us (sum of heights %.1f)\n", qPrintable(kind),
                qPrintable(names), int(fonts.size()), ns / 1e3, sum);
    for (const QFont &font : fonts)
        std::printf("  %-45s -> %s\n", qPrintable(font.families().join(", ")),
                    qPrintable(QFontInfo(font).family()));
    return 0;
}
