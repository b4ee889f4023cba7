/*
 * Builds the guard's name from a fixed base and an optional environment setting, and puts into
 * words what is known of whoever holds it. The wording runs from the least familiar holder to the
 * most: foreign, silent, another user's, then this user's own copy.
 */
#include "single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The Windows installer looks for the guard by this name too
// (packaging/windows/guard_object.cmake).
const QString base_name = QStringLiteral("tarnwick_tools");
constexpr int longest_name_setting = 64;

// The tool's own programs: a holder by one of these names that does not
// answer may only be busy in a device call.
bool is_our_program(const QString &program)
{
    // The last comparison covers a renamed executable: a holder with the same file name as this
    // process counts as ours.
    return program == QLatin1String("vyrn-updater") || program == QLatin1String("vyrn-update")
           || program == QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

bool running_copy::is_foreign() const
{
    // A holder that could not be identified is not called foreign, since nothing is known against
    // it.
    return holder_known && !answered && !is_our_program(program);
}

QString single_instance::guard_name(QString *why) const
{
    const QString setting = name_setting_honoured ? qEnvironmentVariable(name_variable) : QString();
    if (setting.isEmpty())
        return base_name;
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // "test-1" gives "tarnwick_tools.test-1". At the limit the name has 14 + 1 + 64 = 79
    // characters, which still fits a Linux socket address uncut.
    if (setting.size() > longest_name_setting || !allowed.match(setting).hasMatch()) {
        if (why)
            *why = QStringLiteral("%1 may hold up to %2 letters, digits, '.', '_' and '-'")
                       .arg(QLatin1String(name_variable))
                       .arg(longest_name_setting);
        // An empty name means a refused setting, not the default one; callers must give up rather
        // than use it.
        return QString();
    }
    return base_name + QLatin1Char('.') + setting;
}

void single_instance::set_name_setting_honoured(bool honoured)
{
    name_setting_honoured = honoured;
}

void single_instance::set_report(report_function report)
{
    make_report = std::move(report);
}

QString running_copy_text(const running_copy &copy)
{
    // Only people read it (the command line's --json speaks no language).
    QString holder;
    if (copy.holder_known) {
        // The program is looked up through the process number, so without one only the account can
        // be named.
        holder = copy.pid > 0 ? QCoreApplication::translate("one_copy", "account %1, program %2, process %3")
                                    .arg(copy.account, copy.program)
                                    .arg(copy.pid)
                              : QCoreApplication::translate("one_copy", "account %1").arg(copy.account);
    }
    if (copy.is_foreign())
        return QCoreApplication::translate("one_copy", "a program that does not answer as this tool: %1").arg(holder);
    // The role still has its default value here, so the text must not claim a window; the holder
    // is added when known, such as one of our programs that is busy.
    if (!copy.answered) {
        const QString general = QCoreApplication::translate("one_copy", "a window or the command line");
        return holder.isEmpty() ? general : general + QStringLiteral(": ") + holder;
    }
    if (!copy.same_user)
        return (copy.role == instance_role::window
                    ? QCoreApplication::translate("one_copy", "another user's window")
                    : QCoreApplication::translate("one_copy", "another user's command line"))
               + QStringLiteral(": ") + holder;
    return copy.role == instance_role::window ? QCoreApplication::translate("one_copy", "the window")
                                              : QCoreApplication::translate("one_copy", "the command line");
}
