// Hit test of the frameless window: which part of the window chrome a point
// on the title strip stands for. Platform-free so that it can be tested
// anywhere; the codes are those of the Windows non-client hit test.
#pragma once

#include <QPoint>
#include <QSize>

namespace chrome {

enum hit_code : long {
    not_answered = 0,
    caption = 2,
    left = 10,
    right = 11,
    top = 12,
    top_left = 13,
    top_right = 14,
    bottom = 15,
    bottom_left = 16,
    bottom_right = 17,
};

// point is in window coordinates; on_frame tells whether the topmost widget
// under it is the title strip itself.
hit_code hit_test(QPoint point, QSize window_size, int border_width, bool on_frame, bool maximised);

// A point in the window's physical pixels (what Windows' messages carry) in
// the window's own units, on a screen Qt scales by device_pixel_ratio.
QPoint from_physical(QPoint physical, qreal device_pixel_ratio);

} // namespace chrome
