// Pictures for scaled screens: a resource "name" may have a twin "name@2x"
// drawn with twice the pixels, which is taken when the screen needs it.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

// Before the application object: Qt sizes windows in its own units and takes
// the @2x pictures. On Windows at the screen's own scale (150 % rounded would
// draw at 200 %); elsewhere rounded, since X11 derives the scale from the
// screen's reported millimetres, which are often a few percent off.
void use_screen_scale();

// The picture at `path` for a screen of `device_pixel_ratio`; its own device
// pixel ratio says which one was taken (2 for the @2x twin).
QPixmap load_scaled_pixmap(const QString &path, qreal device_pixel_ratio);

// The same for the screens this application shows windows on.
QPixmap load_scaled_pixmap(const QString &path);

// Qt 5's QLabel draws a picture larger than itself from the wrong rows when
// the picture's pixel ratio is not 1: QStyle::drawItemPixmap takes the
// offset of the shown part in the label's units as if it were in the
// picture's pixels, so on a scaled screen the logo slides down under the
// title strip. Installed on such a label, this paints its picture where the
// label's alignment puts it; pictures of ratio 1 are left to the label.
class label_picture_painter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
