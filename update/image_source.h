// Where update.bin is found and what reading it finds: the bytes a run would
// write, the file's size, and why the image is refused. Reading emits nothing
// and keeps nothing; the caller decides what to show and what to write.
#pragma once

#include "firmware_image.h"
#include "user_text.h"

#include <QString>
#include <QStringList>

struct loaded_image {
    QString path;
    // The file's head, zeros after it; all zeros when the file was not read.
    image::area area{};
    // Bytes of the file (at most the area's size is read); -1 when it was not read.
    qint64 file_size = -1;
    // Why it would not be written, and what to do about it; empty when it would.
    user_text refusal;
    user_text next_step;
    // The status line's words for a file that could not be read; empty when
    // it was read.
    user_text status;

    bool was_read() const { return file_size >= 0; }
    bool writable() const { return was_read() && refusal.isEmpty(); }
    // The version text the image carries.
    QString version() const;
    // The SHA-256 of the bytes read from the file, in lower-case hex.
    QString file_sha256() const;
};

namespace image_source {
// update.bin beside the program, else vyrn-updater/update.bin in the first
// generic data folder that has one (~/.local/share, /usr/local/share,
// /usr/share); beside the program when none has.
QString default_path();
// The same search from another program folder, and every place it looks.
QString find(const QString &program_folder);
QStringList search_paths(const QString &program_folder);

loaded_image load(const QString &path);
} // namespace image_source
