/*
 * Pure geometry for a frameless window. hit_test turns a point into the code of the edge, corner
 * or caption under it, and from_physical converts a point in device pixels into the window's own
 * units, the units hit_test compares in.
 */
#include "window_chrome.h"

#include <QtMath>

namespace chrome {

hit_code hit_test(QPoint point, QSize window_size, int border_width, bool on_frame, bool maximised)
{
    if (!on_frame)
        return not_answered;
    if (maximised)
        return caption;

    const int x = point.x();
    const int y = point.y();
    const int b = border_width;
    const int w = window_size.width();
    const int h = window_size.height();
    // All bounds are strict: with a border of 5 and a width of 100, x from 1 to 4 is left and x
    // from 96 to 99 is right, while x = 0 counts as neither.
    const bool at_left = 0 < x && x < b;
    const bool at_right = w - b < x && x < w;
    const bool at_top = 0 < y && y < b;
    const bool at_bottom = h - b < y && y < h;

    // Later tests overwrite earlier ones, so corners win over sides.
    hit_code result = caption;
    if (at_left)
        result = left;
    if (at_right)
        result = right;
    if (at_top)
        result = top;
    if (at_bottom)
        result = bottom;
    if (at_left && at_top)
        result = top_left;
    if (at_right && at_top)
        result = top_right;
    if (at_left && at_bottom)
        result = bottom_left;
    if (at_right && at_bottom)
        result = bottom_right;
    return result;
}

QPoint from_physical(QPoint physical, qreal device_pixel_ratio)
{
    if (device_pixel_ratio <= 0)
        return physical;
    // Rounded down, so a physical pixel counts for the unit it lies in.
    return QPoint(qFloor(physical.x() / device_pixel_ratio), qFloor(physical.y() / device_pixel_ratio));
}

} // namespace chrome
