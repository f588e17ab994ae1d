#include "SheetPictures.h"

#include <QGuiApplication>

namespace Velmorin {

using namespace Qt::StringLiterals;

QPixmap loadPicture(const QString &name, const QString &doubleSizeName)
{
    if (qGuiApp->devicePixelRatio() <= 1.0)
        return QPixmap(u":/"_s + name);
    QPixmap doubleSize(u":/"_s + doubleSizeName);
    doubleSize.setDevicePixelRatio(2.0);
    return doubleSize;
}

} // namespace Velmorin
