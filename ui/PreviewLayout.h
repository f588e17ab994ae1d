// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QRgb>

namespace Velmorin::PreviewLayout {

// Where the preview window's elements stand, in twips, and its colours.
inline constexpr QSize WindowSize = twipsRect(0, 0, 6450, 9495).size();
inline constexpr QRect TextBox = twipsRect(180, 270, 6045, 8610);
inline constexpr QRect CloseLabel = twipsRect(2768, 9045, 915, 375);

// A mid blue surface around a white sheet of paper.
inline constexpr QRgb SurfaceColour = qRgb(128, 128, 255);
inline constexpr QRgb PaperColour = qRgb(255, 255, 255);

} // namespace Velmorin::PreviewLayout
