// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LayoutZoom.h"

#include <QIcon>
#include <QPixmap>

namespace Velmorin {

// Loads one of the embedded pictures, taking its double-size rendering on screens that
// scale by more than 1, so the pictures stay sharp at 150 % and 200 %.
QPixmap loadPicture(const QString &name, const QString &doubleSizeName);

// A picture scaled smoothly to SIZE (logical pixels), drawn at the screen's resolution.
QPixmap pictureAtSize(const QPixmap &picture, const QSize &size);

// A picture laid out smaller, as the window that shows it (see LayoutZoom).
QPixmap zoomedPicture(const QPixmap &picture, const LayoutZoom &zoom);

// The quill marker's picture at the given size (logical pixels); the nib points towards the
// given edge.
QPixmap loadQuill(Qt::Edge nib, const QSize &size);

// The window's icon in its three sizes, 16, 24 and 32 pixels.
QIcon loadWindowIcon();

} // namespace Velmorin
