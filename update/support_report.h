// One file for support: what runs here (the tool, the system, the device
// library with its size, SHA-256, kind, version record and exports), the
// image, the mouse as it answers now, the records of what this computer
// wrote, and the last runs' logs whole, oldest first, so that the file
// itself replays its last run (vyrn-replay REPORT). Redacted, identities,
// device instance paths and the home folder are masked (redaction.h).
#pragma once

#include <QByteArray>
#include <QString>

class update_session;

struct support_report_options {
    bool redact = false;
    // The runs whose logs go in: the newest ones.
    int runs = 5;
};

QByteArray make_support_report(update_session &session, const support_report_options &options);

// Writes a report into `path` whole, readable by its owner alone. A link in
// its place is refused, never followed (a link planted in a shared folder
// would aim the report at another file of the user's); a FIFO is replaced,
// not written into. False with why when it could not be written.
bool write_report_file(const QString &path, const QByteArray &report, QString *why);
