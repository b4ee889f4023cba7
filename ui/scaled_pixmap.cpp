#include "scaled_pixmap.h"

#include <QFile>
#include <QGuiApplication>

namespace {
// The only twin the pictures have; Qt draws it smaller below a scale of 2.
constexpr int twin_ratio = 2;
} // namespace

QPixmap load_scaled_pixmap(const QString &path, qreal device_pixel_ratio)
{
    if (device_pixel_ratio > 1) {
        // The same naming Qt's style sheets and icons look for: before the
        // extension, or at the end of a name without one.
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        QString twin = path;
        twin.insert(dot > slash ? dot : path.size(), QStringLiteral("@%1x").arg(twin_ratio));
        if (QFile::exists(twin)) {
            QPixmap pixmap(twin);
            if (!pixmap.isNull()) {
                pixmap.setDevicePixelRatio(twin_ratio);
                return pixmap;
            }
        }
    }
    return QPixmap(path);
}

QPixmap load_scaled_pixmap(const QString &path)
{
    return load_scaled_pixmap(path, qApp ? qApp->devicePixelRatio() : 1.0);
}
