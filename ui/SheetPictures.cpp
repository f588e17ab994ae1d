#include "SheetPictures.h"

#include <QGuiApplication>
#include <QImageReader>

namespace Velmorin {

QPixmap loadPicture(const QString &name, const QString &doubleSizeName)
{
    if (qGuiApp->devicePixelRatio() <= 1.0)
        return QPixmap(QStringLiteral(":/") + name);
    QPixmap doubleSize(QStringLiteral(":/") + doubleSizeName);
    doubleSize.setDevicePixelRatio(2.0);
    return doubleSize;
}

QPixmap loadQuill(Qt::Edge nib)
{
    if (nib == Qt::LeftEdge)
        return loadPicture(QStringLiteral("quill-left.gif"), QStringLiteral("quill-left@2x.png"));
    return loadPicture(QStringLiteral("quill-right.gif"), QStringLiteral("quill-right@2x.png"));
}

QIcon loadWindowIcon()
{
    // The true-colour images of velmorin.ico, each rendered from the same drawing, as PNG:
    // decoded by the toolkit itself. Naming the format spares the reader asking every image
    // plug-in whether it knows the file, which loads them all.
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QImageReader reader(QStringLiteral(":/icons/velmorin-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace Velmorin
