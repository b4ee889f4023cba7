// What a running copy tells a second copy of the same account (or root) that
// asks over the one-copy guard: whether it is updating, the mouse as it last
// saw it (its identity as last read) and how far the update is. The asker
// makes no device call of its own, so `status` and `info` answer while
// another copy works on the mouse, and judges what the mouse holds from its
// own records and image: the running copy's verdict was about its image.
#pragma once

#include "inspection.h"
#include "update_report.h"

#include <QByteArray>
#include <QJsonObject>

struct copy_report {
    bool updating = false;
    // The running copy has looked at the mouse; `mouse` is what it saw.
    bool mouse_seen = false;
    mouse_report mouse;
    // While updating, once the mouse is being worked on.
    bool has_progress = false;
    update_progress progress;
};

// Where an update is, as the report and the command line's other_copy give it.
QJsonObject progress_json(const update_progress &progress);

// A few hundred bytes of compact JSON, the same whatever the language.
QByteArray encode_copy_report(const copy_report &report);
// False for anything that is not such a report (another version, junk, a
// cut answer); nothing in it is taken on trust beyond its fields' types.
bool decode_copy_report(const QByteArray &bytes, copy_report &report);
