// The --help of both programs, laid out for an 80-column terminal in every
// language: wrapped by words (Chinese and Japanese between characters), with
// East Asian wide characters counted as two columns.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace help_text {

// The longest line, in columns: the last column of an 80-column terminal
// stays free, so no terminal wraps a full line on its own.
constexpr int line_columns = 79;

// The columns a text takes on a terminal: East Asian wide and fullwidth
// characters two, combining marks and format characters none. The same in
// every locale and on every system, unlike wcwidth.
int columns(const QString &text);
int code_point_columns(uint c);

// `text` wrapped to `width` columns, paragraph by paragraph. The line breaks
// of the text itself are read as a translator's layout, not kept as such: a
// line indented by two spaces starts an item ("  info    Shows ..." or
// "  64    usage error"), whose wrapped lines hang under its description; any
// other line continues the one before. Empty lines and lines ending in ':'
// stay.
QString wrap(const QString &text, int width = line_columns);

// Usage line, description paragraphs, options and positional arguments, in
// the layout of QCommandLineParser's help but wrapped as above. Options
// hidden from help are left out.
QString layout(const QString &usage, const QStringList &description, const QList<QCommandLineOption> &options,
               const QList<QPair<QString, QString>> &arguments, int width = line_columns);

// Why `parser`, given `options`, refused `arguments`, worded as the programs'
// own messages are (lower case, the option as it was typed), in the user's
// language; without the " (see --help)" the caller adds.
QString parse_error(const QCommandLineParser &parser, const QStringList &arguments,
                    const QList<QCommandLineOption> &options);

} // namespace help_text
