// What a vyrn-update command line asks for, worked out from the arguments
// alone: nothing is read, claimed or written here.
#pragma once

#include <QString>
#include <QStringList>

struct command_line {
    QString command; // "info", "status", "flash" or "report"
    QString image_path;
    QString log_file;
    QString sha256;
    // report: where it goes (empty: standard output), and whether masked.
    QString output_file;
    bool redact = false;
    bool json = false;
    bool yes = false;
    bool if_needed = false;
    bool verbose = false;
    bool watch = false;
    int wait_seconds = 0;
};

struct parsed_command_line {
    enum class action {
        run,     // `line` says what
        help,    // show `text`
        version, // show the program's version
        refused, // end with `code`, saying `text`
    };
    action what = action::run;
    // `json` is set whatever the action: a refusal is said in the form asked for.
    command_line line;
    int code = 0;
    QString text;
};

// `in_is_terminal`: a confirmation could be asked on standard input.
parsed_command_line parse_command_line(const QStringList &arguments, bool in_is_terminal);
