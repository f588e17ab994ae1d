#include "SheetPictures.h"

#include <QGuiApplication>

namespace Velmorin {

QPixmap loadPicture(const QString &name, const QString &doubleSizeName)
{
    if (qGuiApp->devicePixelRatio() <= 1.0)
        return QPixmap(QStringLiteral(":/") + name);
    QPixmap doubleSize(QStringLiteral(":/") + doubleSizeName);
    doubleSize.setDevicePixelRatio(2.0);
    return doubleSize;
}

} // namespace Velmorin
