/*
 * Builds the exit code paragraph of the help from the table in the header, and maps the engine's
 * outcome to one of those codes.
 */
#include "exit_codes.h"

#include <QCoreApplication>

namespace {
// "  0     success …": the codes in a column, as help_text::wrap lays out items.
constexpr int code_column = 6;
} // namespace

QString exit_code::help_paragraph()
{
    QString text = QCoreApplication::translate("cli", "Exit codes:");
    for (const meaning &row : table)
        text += QStringLiteral("\n  ") + QString::number(row.code).leftJustified(code_column)
                + QCoreApplication::translate("cli", row.text);
    return text;
}

int exit_code_for(outcome_kind kind)
{
    // There is no default label, so a compiler can warn when a new outcome_kind is not handled. A
    // value without its own return ends in device_failed below, never in success.
    switch (kind) {
    case outcome_kind::success:
        return exit_code::success;
    case outcome_kind::image_refused:
        return exit_code::image_refused;
    case outcome_kind::library_missing:
        return exit_code::cannot_work;
    case outcome_kind::no_device:
    case outcome_kind::several_devices:
        return exit_code::no_single_mouse;
    case outcome_kind::device_failed:
        return exit_code::device_failed;
    case outcome_kind::stopped: // never asked (see the header)
        break;
    }
    return exit_code::device_failed;
}
