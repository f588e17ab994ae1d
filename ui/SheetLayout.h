// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QRgb>
#include <array>

namespace Velmorin::SheetLayout {

// Where each verse line, its syllable counter and its quill stand, in twips. Column 1
// holds lines 1–16, column 2 lines 17–32, each as four stanzas of four lines. A few entries
// stand a little off the regular grid; they are kept as they are.
struct VerseRow {
    int lineLeft;
    int lineTop;
    int counterLeft;
    int counterTop;
    int quillLeft;
    int quillTop;
};

inline constexpr std::array<VerseRow, 32> VerseRows{{
    {645, 1110, 210, 1185, 5850, 1125},    {645, 1590, 210, 1665, 5850, 1575},
    {645, 2070, 210, 2145, 5850, 2070},    {645, 2550, 210, 2625, 5850, 2565},
    {645, 3270, 210, 3345, 5850, 3285},    {645, 3750, 210, 3825, 5850, 3780},
    {645, 4230, 225, 4305, 5850, 4275},    {645, 4710, 210, 4785, 5850, 4770},
    {645, 5430, 210, 5505, 5850, 5445},    {645, 5940, 210, 5985, 5850, 5895},
    {645, 6390, 210, 6465, 5850, 6435},    {645, 6870, 210, 6945, 5850, 6885},
    {645, 7590, 210, 7665, 5850, 7605},    {630, 8070, 210, 8145, 5850, 8100},
    {645, 8550, 210, 8625, 5850, 8595},    {645, 9030, 210, 9105, 5850, 9090},
    {7275, 1110, 12510, 1140, 6930, 1125}, {7275, 1590, 12510, 1620, 6930, 1575},
    {7275, 2070, 12510, 2100, 6930, 2070}, {7275, 2550, 12510, 2610, 6930, 2565},
    {7275, 3270, 12510, 3345, 6930, 3285}, {7275, 3750, 12510, 3825, 6930, 3780},
    {7275, 4230, 12510, 4305, 6930, 4275}, {7275, 4710, 12510, 4785, 6930, 4725},
    {7275, 5430, 12510, 5535, 6930, 5445}, {7275, 5910, 12510, 5985, 6930, 5985},
    {7275, 6390, 12510, 6465, 6930, 6435}, {7290, 6885, 12510, 6945, 6930, 6885},
    {7275, 7590, 12510, 7665, 6885, 7560}, {7290, 8100, 12510, 8145, 6885, 8055},
    {7275, 8550, 12510, 8625, 6885, 8550}, {7275, 9030, 12510, 9105, 6885, 9000},
}};

inline constexpr int LineWidth = 5175;
inline constexpr int LineHeight = 375;
inline constexpr int CounterSize = 375;
inline constexpr int QuillWidth = 330;
inline constexpr int QuillHeight = 375;
// Lines of the left column get the quill whose nib points left, towards them.
inline constexpr int LastLeftColumnLine = 16;

inline QRect lineRect(int n)
{
    const VerseRow &row = VerseRows.at(n - 1);
    return twipsRect(row.lineLeft, row.lineTop, LineWidth, LineHeight);
}

inline QRect counterRect(int n)
{
    const VerseRow &row = VerseRows.at(n - 1);
    return twipsRect(row.counterLeft, row.counterTop, CounterSize, CounterSize);
}

inline QRect quillRect(int n)
{
    const VerseRow &row = VerseRows.at(n - 1);
    return twipsRect(row.quillLeft, row.quillTop, QuillWidth, QuillHeight);
}

inline constexpr QRect WindowGeometry = twipsRect(3945, 195, 13110, 10575);
inline constexpr QRect TitleBox = twipsRect(5130, 465, 2775, 375);
inline constexpr QRect TitleLabel = twipsRect(5895, 135, 1230, 330);
inline constexpr QRect CloseLabel = twipsRect(6075, 9675, 915, 375);
inline constexpr QRect ComposeLabel = twipsRect(4680, 10125, 1050, 375);
inline constexpr QRect AboutLabel = twipsRect(5985, 10125, 1140, 375);
inline constexpr QRect ResetLabel = twipsRect(7455, 10125, 915, 375);
inline constexpr QRect ExtraCounter = twipsRect(14085, 405, 375, 375);
inline constexpr QPoint DividerTop{twipsToPixels(6525), twipsToPixels(1185)};
inline constexpr QPoint DividerBottom{twipsToPixels(6525), twipsToPixels(9420)};

// The sheet's colours. Every text that is not typed (the title label, the counters, the
// commands at rest) is blue; a command turns white under the pointer and red when pressed.
inline constexpr QRgb TextColour = qRgb(0, 0, 255);
inline constexpr QRgb HoverColour = qRgb(255, 255, 255);
inline constexpr QRgb PressedColour = qRgb(255, 0, 0);
// Light lavender blue under the background picture; the picture covers it all.
inline constexpr QRgb BackgroundColour = qRgb(192, 192, 255);
inline constexpr QRgb DividerColour = qRgb(0, 0, 0);

} // namespace Velmorin::SheetLayout
