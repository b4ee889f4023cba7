/*
 * Picks the picture that has enough pixels for the screen and draws it where a label wants it. The
 * loader marks a twin with its ratio, and label_picture_painter takes over just those pictures
 * whose ratio is not 1.
 */
#include "scaled_pixmap.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {
// The only twin the pictures have; Qt draws it smaller below a scale of 2.
constexpr int twin_ratio = 2;
} // namespace

void use_screen_scale()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#if defined(Q_OS_WIN)
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
}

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
            // A twin that exists but cannot be decoded falls through to the plain picture.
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

bool label_picture_painter::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || event->type() != QEvent::Paint)
        return false;
    const QPixmap picture = label->pixmap(Qt::ReturnByValue);
    if (picture.isNull() || picture.devicePixelRatio() == 1)
        return false;
    // In the label's units: 200 pixels at ratio 2 are 100 wide.
    const QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio();
    const QRect area = label->contentsRect();
    // Where QStyle::alignedRect would put it, without rounding the offset.
    qreal x = area.left();
    if (label->alignment() & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    else if (label->alignment() & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    qreal y = area.top();
    if (label->alignment() & Qt::AlignBottom)
        y = area.bottom() + 1 - size.height();
    else if (label->alignment() & Qt::AlignVCenter)
        y = area.top() + (area.height() - size.height()) / 2;
    QPainter painter(label);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture larger than the label gets a negative offset: 50 high, centred in 40, it starts 5
    // above the area, and the clip cuts off what sticks out.
    painter.setClipRect(area);
    painter.drawPixmap(QPointF(x, y), picture);
    // Returning true stops the event, so the label does not paint its own copy as well.
    return true;
}
