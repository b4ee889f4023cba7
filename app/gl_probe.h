// Qt's X11 platform probes OpenGL as it starts, which costs about as much as
// the rest of the window's start-up; the window draws no OpenGL.
#pragma once

// Turns the probe off unless the environment chose a GL integration itself.
// True when it did: the caller calls restore_gl_probe() once the first window
// is shown (the platform reads the setting when it makes its first window), so
// programs the tool starts later (a file manager for the log folder) get the
// environment the tool was given.
bool skip_gl_probe();
void restore_gl_probe();
