// What the tool finds without changing anything: the image it would write and
// the mouse it would write it into. The window shows it at rest; the command
// line's info and status print it.
#pragma once

#include "library_check.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>

enum class mouse_state {
    absent,          // nothing listed and no bootloader answers
    normal,          // one mouse, running its firmware
    bootloader,      // none listed, but a bootloader answers: an interrupted update
    several,         // more than one listed, or one listed and a bootloader answering
    library_missing, // no usable device library: nothing could be asked
};

// What the mouse holds, as far as this computer knows: the image it wrote
// into it, found by the identity its stamp gave the mouse.
struct firmware_facts {
    bool known = false;
    QString version; // the image's version text
    qint64 rom_length = 0;
    quint32 check_value = 0;
    QString sha256;     // of the image file
    QString rom_sha256; // of the ROM bytes it wrote: what the verdict compares
    QDateTime written_at;
    QString tool_version;
    // The last run here that began to change this mouse did not finish.
    bool unfinished = false;
    // Why a records file was not believed (another account's folder, not a
    // regular file); empty when none was refused.
    QString records_problem;
};

struct mouse_report {
    mouse_state state = mouse_state::absent;
    int listed = 0;
    // Whether a bootloader answered (asked when at most one mouse is listed).
    bool bootloader = false;
    // The devices plugged in, a bootloader counted as one.
    int devices() const { return listed + (bootloader ? 1 : 0); }
    // Normal mode only: what the mouse answered (dcAsk), and the call's
    // trouble when it did not answer.
    bool identity_read = false;
    QString identity;
    QString version;
    user_text read_problem;
    // The version text this tool stamps; the stamp says which tool wrote the
    // mouse, not which firmware it holds.
    QString tool_version;
    // What the mouse holds, and whether that is the chosen image (the
    // SHA-256 of its ROM bytes); a firmware not known, or a mouse being
    // written, is never up to date.
    firmware_facts firmware;
    bool up_to_date = false;
    // Another copy of the tool is changing the mouse right now.
    bool being_written = false;
    // The device library is our simulation, not the vendor's.
    bool simulated = false;
    library_check library;

    // Equal states show the same; a change of the mouse is a change of these.
    bool same_mouse(const mouse_report &other) const
    {
        return state == other.state && listed == other.listed && bootloader == other.bootloader
               && identity == other.identity && version == other.version && up_to_date == other.up_to_date
               && being_written == other.being_written;
    }
};

struct image_report {
    QString path;
    bool is_file = false;
    qint64 size = 0;
    bool writable = false;
    user_text problem; // why it would be refused; empty when it would be written
    // Each field only when the file reaches it: nothing is made up for a
    // short or foreign file.
    std::optional<quint32> product;
    std::optional<QString> version;
    std::optional<qint64> rom_length;
    std::optional<quint32> check_value;
};

// Stable lower-case names for machine-readable output: "absent", "normal", …
const char *mouse_state_name(mouse_state state);

Q_DECLARE_METATYPE(mouse_report)
