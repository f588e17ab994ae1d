#pragma once

#include <QPixmap>

namespace Velmorin {

// Loads one of the embedded pictures, taking its double-size rendering on screens that
// scale by more than 1, so the pictures stay sharp at 150 % and 200 %.
QPixmap loadPicture(const QString &name, const QString &doubleSizeName);

} // namespace Velmorin
