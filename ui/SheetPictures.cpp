// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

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

QPixmap pictureAtSize(const QPixmap &picture, const QSize &size)
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap scaled = QPixmap::fromImage(
        picture.toImage().scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QPixmap zoomedPicture(const QPixmap &picture, const LayoutZoom &zoom)
{
    return pictureAtSize(picture, zoom.size(picture.deviceIndependentSize().toSize()));
}

// Decoded and scaled once per nib, then shared by every quill that shows it: each line of a
// column shows the same picture, and a Tab shows one more.
QPixmap loadQuill(Qt::Edge nib, const QSize &size)
{
    const bool left = nib == Qt::LeftEdge;
    const QString key = u"velmorin-quill-%1-%2x%3"_s.arg(left ? u"left"_s : u"right"_s)
                            .arg(size.width())
                            .arg(size.height());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    const QPixmap drawn = left ? loadPicture(u"quill-left.gif"_s, u"quill-left@2x.png"_s)
                               : loadPicture(u"quill-right.gif"_s, u"quill-right@2x.png"_s);
    picture = pictureAtSize(drawn, size);
    QPixmapCache::insert(key, picture);
    return picture;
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
