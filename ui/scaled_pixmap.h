// Pictures for scaled screens: a resource "name" may have a twin "name@2x"
// drawn with twice the pixels, which is taken when the screen needs it.
#pragma once

#include <QPixmap>
#include <QString>

// The picture at `path` for a screen of `device_pixel_ratio`; its own device
// pixel ratio says which one was taken (2 for the @2x twin).
QPixmap load_scaled_pixmap(const QString &path, qreal device_pixel_ratio);

// The same for the screens this application shows windows on.
QPixmap load_scaled_pixmap(const QString &path);
