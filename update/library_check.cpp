#include "library_check.h"

#include "devices_handler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    check.problem = problem.written();
    check.problem_in_language = problem.shown();
    return check;
}
