// vyrn-update report: one file for support (support_report.h), written where
// -o names it or onto standard output.
#include "cli_app.h"
#include "cli_output.h"
#include "command_line.h"
#include "commands.h"
#include "exit_codes.h"
#include "support_report.h"

#include <QCoreApplication>
#include <QIODevice>

// Builds the whole support report in memory, then writes it to the named file or to the output
// stream; both failure paths share one error exit.
int run_report(const command_run &run)
{
    support_report_options options;
    options.redact = run.line.redact;
    const QByteArray report = make_support_report(run.engine, options);
    QString why;
    if (run.line.output_file.isEmpty()) {
        QIODevice &out = *run.streams.out;
        // An error (-1) and a short write both count as failure. On a queued_stream a match only
        // means the bytes were queued; a later write error shows up in output_queue::failure.
        if (out.write(report) == report.size())
            return exit_code::success;
        why = QCoreApplication::translate("cli", "the report could not be written: %1").arg(out.errorString());
    } else if (write_report_file(run.line.output_file, report, &why)) {
        run.output.warning(QCoreApplication::translate("cli", "report written to %1 (%2 bytes)")
                               .arg(run.line.output_file)
                               .arg(report.size()));
        return exit_code::success;
    } else {
        // One arg call fills both places, so a "%2" inside the file name stays as text.
        why = QCoreApplication::translate("cli", "the report could not be written to %1: %2")
                  .arg(run.line.output_file, why);
    }
    run.output.error(exit_code::output_failed, why);
    return exit_code::output_failed;
}
