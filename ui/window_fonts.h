// The window's typeface, built into the program so that the window looks the
// same on every system: the form names Arial (and faces no stock system has),
// each system fell back to a face of its own, and texts fitted on one and not
// on another. Liberation Sans has Arial's metrics.
#pragma once

#include <QFont>
#include <QString>

namespace window_fonts {

// The built-in family, "Liberation Sans".
QString family();

// Registers the built-in faces (once) and gives the application a font that
// asks for them first, so message boxes, menus and tips look like the window.
// False when a face could not be registered.
bool install();

// `font`, drawn in the built-in face. The family it names stays its family()
// and is asked next, for characters the built-in face lacks.
QFont built_in(QFont font);

// `font` with a point size given the pixel size it has at 96 dots per inch,
// the screen the form was drawn for; a font in pixels stays as it is.
QFont in_pixels(QFont font);

} // namespace window_fonts
