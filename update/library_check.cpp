#include "library_check.h"

#include "devices_handler.h"
#include "library_mark.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// Enough of a file for the headers that name its machine.
constexpr int header_read_size = 4096;
constexpr unsigned char elf_class_64 = 2;

struct machine_name {
    quint16 number;
    int bits;
    const char *name;
};
constexpr machine_name pe_machines[] = {
    {0x014c, 32, "i386"}, {0x8664, 64, "x86_64"}, {0x01c4, 32, "arm"}, {0xaa64, 64, "arm64"}};
constexpr machine_name elf_machines[] = {{3, 32, "i386"}, {62, 64, "x86_64"}, {40, 32, "arm"}, {183, 64, "arm64"}};

// A number missing from the table keeps the caller's bits and is named by its value, padded to
// four digits: 0x1c2 becomes "machine 0x01c2". For PE the caller passes 0 bits, which stands for
// an unknown width.
library_kind kind_of(const machine_name *begin, const machine_name *end, quint16 number, int bits)
{
    for (const machine_name *m = begin; m != end; ++m) {
        if (m->number == number)
            return {m->bits, QLatin1String(m->name)};
    }
    return {bits, QStringLiteral("machine 0x%1").arg(number, 4, 16, QLatin1Char('0'))};
}
} // namespace

library_kind read_library_kind(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return library_kind_of(file.read(header_read_size));
}

library_kind library_kind_of(const QByteArray &head)
{
    const library_header header = read_library_header(head);
    if (header.kind == library_header::format::pe)
        return kind_of(std::begin(pe_machines), std::end(pe_machines), header.machine, 0);
    if (header.kind == library_header::format::elf) {
        const int bits = header.elf_class == elf_class_64 ? 64 : 32;
        const library_kind kind = kind_of(std::begin(elf_machines), std::end(elf_machines), header.machine, bits);
        return {bits, kind.machine};
    }
    return {};
}

library_kind program_kind()
{
    return {QSysInfo::WordSize, QSysInfo::buildCpuArchitecture()};
}

namespace {
bool wrong_kind(const library_kind &library, user_text *problem, const QString &shown_path, const QString &name)
{
    const library_kind program = program_kind();
    if (library.machine.isEmpty() || library.machine == program.machine)
        return false;
    if (library.bits != program.bits && library.bits != 0) {
        *problem = user_text("library", QT_TRANSLATE_NOOP("library", "%1 is a %2-bit library; this program is %3-bit: "
                                                                     "put the vendor's %3-bit %4 there"))
                       .arg(shown_path, library.bits, program.bits, name);
    } else {
        *problem = user_text("library", QT_TRANSLATE_NOOP("library", "%1 is a library for %2; this program is for %3: "
                                                                     "put the vendor's %4 for %3 there"))
                       .arg(shown_path, library.machine, program.machine, name);
    }
    return true;
}
} // namespace

library_check check_library(const devices_handler *handler, const QString &library_path)
{
    library_check check;
    check.path = handler ? handler->library_path() : library_path;
    const QFileInfo file(check.path);
    check.folder = QDir::toNativeSeparators(file.absolutePath());
    check.file_found = file.exists();
    check.loaded = handler && handler->is_bound();
    const QString name = file.fileName();
    const QString shown_path = QDir::toNativeSeparators(check.path);
    user_text problem;
    if (!check.file_found) {
        problem =
            user_text("library", QT_TRANSLATE_NOOP("library", "No device library at %1: put the vendor's %2 into %3"))
                .arg(shown_path, name, check.folder);
    } else if (!check.loaded && wrong_kind(read_library_kind(check.path), &problem, shown_path, name)) {
        // Said as such: the vendor's file is there, only of another build.
    } else if (!check.loaded) {
        // The loader's own words say why (wrong architecture, a missing dependency).
        problem = user_text("library", QT_TRANSLATE_NOOP("library", "The device library %1 could not be loaded (%2): "
                                                                    "put the vendor's %3 there"))
                      .arg(shown_path, handler ? handler->load_error() : QStringLiteral("not loaded"), name);
    } else {
        check.missing_entry_points = handler->missing_entry_points();
        if (!check.missing_entry_points.isEmpty())
            problem =
                user_text("library", QT_TRANSLATE_NOOP("library", "The device library %1 is incomplete: it lacks %2; "
                                                                  "put the vendor's %3 there"))
                    .arg(shown_path, check.missing_entry_points.join(QStringLiteral(", ")), name);
    }
    check.problem = problem;
    return check;
}

namespace {
// The format this program loads: Windows DLLs begin "MZ", the others are ELF.
bool native_format(const QByteArray &bytes)
{
#if defined(Q_OS_WIN)
    return bytes.startsWith("MZ");
#else
    return bytes.startsWith("\177ELF");
#endif
}

#if defined(Q_OS_UNIX)
// A FIFO or a device in the file's place must not hold the window: opened
// without waiting, and read only when it is a plain file.
bool open_plain_file(QFile &file, QString *why)
{
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *why = fd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("not a plain file");
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *why = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}
#else
bool open_plain_file(QFile &file, QString *why)
{
    if (!QFileInfo(file.fileName()).isFile()) {
        *why = QStringLiteral("not a plain file");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return false;
    }
    return true;
}
#endif
} // namespace

user_text check_library_bytes(const QByteArray &bytes, const QString &shown_path)
{
    const QString name = QLatin1String(dc::library_file_name);
    const library_exports exports = read_library_exports(bytes);
    user_text problem;
    if (!native_format(bytes) || !exports.shared_library) {
        problem = user_text("library", QT_TRANSLATE_NOOP("library", "%1 is not a device library: choose the "
                                                                    "vendor's %2"))
                      .arg(shown_path, name);
    } else if (wrong_kind(library_kind_of(bytes), &problem, shown_path, name)) {
        // Said as such: the right file, only of another build.
    } else {
        QStringList missing;
        for (const QString &entry : devices_handler::called_entry_names()) {
            if (!exports.names.contains(entry))
                missing << entry;
        }
        if (!missing.isEmpty())
            problem = user_text("library", QT_TRANSLATE_NOOP("library", "The device library %1 is incomplete: it "
                                                                        "lacks %2; put the vendor's %3 there"))
                          .arg(shown_path, missing.join(QStringLiteral(", ")), name);
    }
    return problem;
}

user_text install_library(const QString &source, const QString &target)
{
    const QString shown_source = QDir::toNativeSeparators(source);
    const auto cannot_read = [&](const QString &why) {
        return user_text("library", QT_TRANSLATE_NOOP("library", "%1 cannot be read: %2")).arg(shown_source, why);
    };
    QFile file(source);
    QString why;
    if (!open_plain_file(file, &why))
        return cannot_read(why);
    if (file.size() > largest_library_file)
        return cannot_read(QStringLiteral("larger than %1 MiB").arg(largest_library_file >> 20));
    const QByteArray bytes = file.read(largest_library_file + 1);
    if (file.error() != QFileDevice::NoError)
        return cannot_read(file.errorString());
    if (bytes.size() > largest_library_file)
        return cannot_read(QStringLiteral("larger than %1 MiB").arg(largest_library_file >> 20));
    file.close();
    const user_text problem = check_library_bytes(bytes, shown_source);
    if (!problem.isEmpty())
        return problem;

    const auto cannot_write = [&](const QString &reason) {
        return user_text("library", QT_TRANSLATE_NOOP("library", "%1 cannot be put into %2: %3"))
            .arg(shown_source, QDir::toNativeSeparators(QFileInfo(target).absolutePath()), reason);
    };
    // A link in the library's place would have the copy written elsewhere.
    if (QFileInfo(target).isSymLink() && !QFile::remove(target))
        return cannot_write(QStringLiteral("a link is in the way of %1").arg(QDir::toNativeSeparators(target)));
    QSaveFile copy(target);
    copy.setDirectWriteFallback(false);
    if (!copy.open(QIODevice::WriteOnly))
        return cannot_write(copy.errorString());
    if (copy.write(bytes) != bytes.size() || !copy.commit())
        return cannot_write(copy.errorString());
    return {};
}
