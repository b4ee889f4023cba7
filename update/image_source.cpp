#include "image_source.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

namespace {
#if defined(Q_OS_WIN)
const char *const default_place_step = QT_TRANSLATE_NOOP(
    "next_step", "Put update.bin beside the program or in %LOCALAPPDATA%\\vyrn-updater, or choose a file.");
#else
const char *const default_place_step = QT_TRANSLATE_NOOP(
    "next_step", "Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.");
#endif

user_text next_step_text(const char *source)
{
    return user_text("next_step", source);
}

// A path that is not there: where it was looked for, and what to do.
void refuse_missing(loaded_image &loaded)
{
    const QStringList searched = image_source::search_paths(QCoreApplication::applicationDirPath());
    // The default that was not found anywhere: say every place looked at.
    const bool default_path = loaded.path == searched.first();
    // Named by its own name: a file chosen by the user need not be update.bin.
    const QString name = QFileInfo(loaded.path).fileName();
    loaded.refusal =
        user_text("image", QT_TRANSLATE_NOOP("image", "Not find %1! No file at %2"))
            .arg(name, QDir::toNativeSeparators(default_path ? searched.join(QStringLiteral(", ")) : loaded.path));
    loaded.next_step =
        default_path ? next_step_text(default_place_step)
                     : next_step_text(QT_TRANSLATE_NOOP("next_step", "Check the file's name, or choose another file."));
    // Bytes of a name that are not UTF-8 come here as U+FFFD, which opens
    // another name: say so rather than only that the file is missing.
    if (loaded.path.contains(QChar::ReplacementCharacter)) {
        loaded.refusal =
            user_text("image", QT_TRANSLATE_NOOP("image", "%1; its name holds bytes that are not UTF-8 (shown "
                                                          "as %2), and this tool cannot open it by that name"))
                .arg(loaded.refusal, QString(QChar::ReplacementCharacter));
        loaded.next_step = next_step_text(
            QT_TRANSLATE_NOOP("next_step", "Rename the file so that its name is UTF-8 text, or choose another file."));
    }
    loaded.status = user_text("status", QT_TRANSLATE_NOOP("status", "Not find %1!")).arg(name);
}
} // namespace

QString image_source::default_path()
{
    return find(QCoreApplication::applicationDirPath());
}

QStringList image_source::search_paths(const QString &program_folder)
{
    QStringList paths{program_folder + QStringLiteral("/update.bin")};
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        paths << folder + QStringLiteral("/vyrn-updater/update.bin");
    return paths;
}

QString image_source::find(const QString &program_folder)
{
    const QStringList paths = search_paths(program_folder);
    for (const QString &candidate : paths) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return paths.first();
}

QString loaded_image::version() const
{
    return image::version_text(area);
}

QString loaded_image::file_sha256() const
{
    const int file_bytes = int(qBound<qint64>(0, file_size, qint64(area.size())));
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char *>(area.data()), file_bytes),
                                 QCryptographicHash::Sha256)
            .toHex());
}

loaded_image image_source::load(const QString &path)
{
    loaded_image loaded;
    loaded.path = path;
    const QFileInfo info(path);
    if (!info.exists()) {
        refuse_missing(loaded);
        return loaded;
    }
    QFile file(path);
    // A FIFO or a device would block the open or the read; only a regular
    // file (after links) can be an image.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        // The system's own words come as the system gives them, and so does the path.
        const QString shown = QDir::toNativeSeparators(path);
        loaded.refusal =
            info.isFile()
                ? user_text("image", QT_TRANSLATE_NOOP("image", "Open updateFile failed! %1 %2"))
                      .arg(shown, file.errorString())
                : user_text("image", QT_TRANSLATE_NOOP("image", "Open updateFile failed! %1 is not a regular file"))
                      .arg(shown);
        loaded.next_step = next_step_text(QT_TRANSLATE_NOOP("next_step", "Choose a readable image file."));
        loaded.status = user_text("status", QT_TRANSLATE_NOOP("status", "Open updateFile failed!"));
        return loaded;
    }
    const qint64 file_size = file.size();
    // Never more than the area holds; a longer file is refused below.
    const QByteArray bytes = file.read(image::size);
    std::memcpy(loaded.area.data(), bytes.constData(), std::size_t(bytes.size()));
    loaded.file_size = qMax<qint64>(file_size, bytes.size());
    loaded.refusal = image::refusal(loaded.area, loaded.file_size);
    if (!loaded.refusal.isEmpty())
        loaded.next_step =
            next_step_text(QT_TRANSLATE_NOOP("next_step", "Choose an update.bin made for the VYRN 303."));
    return loaded;
}
