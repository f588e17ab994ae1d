// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPictures.h"

#include <QGuiApplication>
#include <QImageReader>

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

QPixmap loadQuill(Qt::Edge nib)
{
    if (nib == Qt::LeftEdge)
        return loadPicture(u"quill-left.gif"_s, u"quill-left@2x.png"_s);
    return loadPicture(u"quill-right.gif"_s, u"quill-right@2x.png"_s);
}

QIcon loadWindowIcon()
{
    // The true-colour images of velmorin.ico, each rendered from the same drawing, as PNG:
    // decoded by the toolkit itself. Naming the format spares the reader asking every image
    // plug-in whether it knows the file, which loads them all.
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QImageReader reader(u":/icons/velmorin-%1.png"_s.arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace Velmorin
