// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace Velmorin {

// Loads one of the embedded pictures, taking its double-size rendering on screens that
// scale by more than 1, so the pictures stay sharp at 150 % and 200 %.
QPixmap loadPicture(const QString &name, const QString &doubleSizeName);

// The quill marker's picture at the given size (logical pixels); the nib points towards the
// given edge.
QPixmap loadQuill(Qt::Edge nib, const QSize &size);

// The window's icon in its three sizes, 16, 24 and 32 pixels.
QIcon loadWindowIcon();

} // namespace Velmorin
