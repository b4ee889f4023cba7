// The identity prefix and the version text stamped into the mouse, read from
// the settings built into the program; the window and the command line read
// them alike.
#pragma once

#include <QString>

struct identity_settings {
    QString deviceid;
    QString fversion;
};

// False when the program carries no built-in settings.
bool read_identity_settings(identity_settings &settings);

extern const char *const identity_settings_path;
