/*
 * Lays out help text for a terminal, measuring in columns rather than characters. wrap() first
 * rebuilds logical lines from the text's own line breaks, then hands each to wrap_line(), which
 * cuts it into pieces where can_break_between() allows and fills lines greedily. layout() sends
 * the usage and description through wrap(), but options and arguments through entries(), which
 * lines up the names and calls wrap_line() itself. Breaks are chosen between UCS-4 code points, so
 * they do not split a surrogate pair. parse_error() stands apart from the layout and words a
 * refused command line.
 */
#include "help_text.h"

#include <QCoreApplication>
#include <QVector>

namespace help_text {

namespace {
constexpr int item_indent = 2;
// Option names wider than this put their description on the next line.
constexpr int widest_name_column = 30;
// Between an option's names and its description.
constexpr int name_gap = 2;

bool in(uint c, uint first, uint last)
{
    return c >= first && c <= last;
}

bool is_wide(uint c)
{
    return in(c, 0x1100, 0x115F) || in(c, 0x2E80, 0x303E) || in(c, 0x3041, 0x33FF) || in(c, 0x3400, 0x4DBF)
           || in(c, 0x4E00, 0x9FFF) || in(c, 0xA000, 0xA4CF) || in(c, 0xAC00, 0xD7A3) || in(c, 0xF900, 0xFAFF)
           || in(c, 0xFE10, 0xFE19) || in(c, 0xFE30, 0xFE6F) || in(c, 0xFF00, 0xFF60) || in(c, 0xFFE0, 0xFFE6)
           || in(c, 0x1F300, 0x1F64F) || in(c, 0x1F900, 0x1F9FF) || in(c, 0x20000, 0x3FFFD);
}

// Chinese and Japanese run on without spaces and break between characters;
// Korean, though wide, breaks at its spaces.
bool breaks_anywhere(uint c)
{
    return in(c, 0x2E80, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF)
           || in(c, 0xF900, 0xFAFF) || in(c, 0xFF00, 0xFFEF) || in(c, 0x20000, 0x3FFFD);
}

// Closing marks never start a line, opening ones never end it.
bool no_line_start(uint c)
{
    static const QVector<uint> marks = QStringLiteral(")]},.:;!?%、。，．：；？！）」』】〉》〕｝］ー…‥・ゝゞヽヾ々"
                                                      "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ")
                                           .toUcs4();
    return marks.contains(c);
}

bool no_line_end(uint c)
{
    static const QVector<uint> marks = QStringLiteral("([{（「『【〈《〔｛［").toUcs4();
    return marks.contains(c);
}

// The order of the tests matters: spaces are settled first, so the marks count only where no space
// stands. A run of spaces stays with the word before it. Elsewhere one side that breaks anywhere
// is enough: 中 and A may part, 中 and 。 may not.
bool can_break_between(uint before, uint after)
{
    if (before == ' ')
        return after != ' ';
    if (after == ' ' || no_line_start(after) || no_line_end(before))
        return false;
    return breaks_anywhere(before) || breaks_anywhere(after);
}

QString right_trimmed(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

int leading_spaces(const QString &line)
{
    int count = 0;
    while (count < line.size() && line.at(count) == QLatin1Char(' '))
        ++count;
    return count;
}

// Where an item's description starts ("  info    Shows": 10), or -1 when
// its name is not followed by two spaces.
int description_column(const QString &line)
{
    // The search starts after the indent, which would itself match as two spaces. In the example
    // above the indent is 2, and the gap found at 6 is 4 spaces long, so the text starts at 10. A
    // gap with nothing after it gives -1.
    const int indent = leading_spaces(line);
    const int gap = line.indexOf(QLatin1String("  "), indent);
    if (gap < 0)
        return -1;
    const int start = leading_spaces(line.mid(gap)) + gap;
    return start < line.size() ? columns(line.left(start)) : -1;
}

// One logical line: the first `fixed` characters are never broken, and every
// line after the first starts with `hang` spaces.
QStringList wrap_line(const QString &line, int fixed, int hang, int width)
{
    const QVector<uint> characters = line.mid(fixed).toUcs4();
    QStringList pieces;
    QString piece;
    for (int i = 0; i < characters.size(); ++i) {
        piece += QString::fromUcs4(&characters[i], 1);
        if (i + 1 < characters.size() && can_break_between(characters[i], characters[i + 1])) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;

    QStringList lines;
    const QString indent(hang, QLatin1Char(' '));
    QString current = line.left(fixed);
    bool has_text = false;
    for (QString next : qAsConst(pieces)) {
        // Trailing spaces do not count against the width, since they are trimmed when the line is
        // closed. has_text keeps a line that holds just its prefix from being closed before any
        // text is on it.
        if (has_text && columns(right_trimmed(current + next)) > width) {
            lines << right_trimmed(current);
            current = indent;
            has_text = false;
        }
        // A word wider than a whole line is cut where the line ends.
        while (!has_text && columns(indent + right_trimmed(next)) > width && width > hang) {
            // With a width of 10, a prefix and hang of 4 and a word of 15 letters, this cuts off
            // 6, then 6, and leaves 3 to be added as usual.
            const QVector<uint> rest = next.toUcs4();
            int taken = 0;
            int used = columns(current);
            while (taken < rest.size() && used + code_point_columns(rest[taken]) <= width)
                used += code_point_columns(rest[taken++]);
            // Without at least one character taken, a two-column character facing a single free
            // column would keep this loop running forever.
            taken = qMax(taken, 1);
            lines << current + QString::fromUcs4(rest.constData(), taken);
            next = QString::fromUcs4(rest.constData() + taken, rest.size() - taken);
            current = indent;
        }
        current += next;
        has_text = true;
    }
    lines << right_trimmed(current);
    return lines;
}

bool is_wide_punctuation(uint c)
{
    return in(c, 0x3000, 0x303F) || in(c, 0xFF01, 0xFF0F) || in(c, 0xFF1A, 0xFF20) || in(c, 0xFF3B, 0xFF40)
           || in(c, 0xFF5B, 0xFF65);
}

// Chinese and Japanese run on where a translator broke the line; after
// their punctuation no space follows, even before a Latin word.
QString joined(const QString &before, const QString &after)
{
    if (before.isEmpty())
        return after;
    const uint last = before.toUcs4().constLast();
    // `after` must not be empty, as constFirst() needs an element; wrap() ensures it by handling
    // blank lines before it joins.
    const uint first = after.toUcs4().constFirst();
    if ((breaks_anywhere(last) && breaks_anywhere(first)) || is_wide_punctuation(last))
        return before + after;
    return right_trimmed(before) + QLatin1Char(' ') + after;
}

QString option_names(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <") + option.valueName() + QLatin1Char('>');
    return text;
}

// "  names   description", the description wrapped under itself.
QStringList entries(const QList<QPair<QString, QString>> &named, int width)
{
    int name_column = 0;
    for (const auto &entry : named)
        name_column = qMax(name_column, columns(entry.first));
    // If the widest name takes 10 columns, descriptions start at 2 + 10 + 2 = 14. The cap holds
    // that start at 34 at most, so one very long name does not squeeze every description.
    name_column = item_indent + qMin(name_column, widest_name_column) + name_gap;
    QStringList lines;
    for (const auto &entry : named) {
        QString head = QString(item_indent, QLatin1Char(' ')) + entry.first;
        // With descriptions starting at 34, a name of 31 columns needs 2 + 31 + 2 = 35, so it gets
        // its own line and the description begins on the next, behind spaces.
        if (columns(head) + name_gap > name_column) {
            lines << head;
            head = QString(name_column, QLatin1Char(' '));
        } else {
            head += QString(name_column - columns(head), QLatin1Char(' '));
        }
        // The fixed part is passed in characters, the hang in columns; the two differ once a name
        // holds wide or combining characters.
        lines << wrap_line(head + entry.second, head.size(), name_column, width);
    }
    return lines;
}
} // namespace

int code_point_columns(uint c)
{
    // The category is tested before the width because some combining marks lie inside the wide
    // ranges: is_wide() accepts U+3099, yet it takes no column.
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        return is_wide(c) ? 2 : 1;
    }
}

int columns(const QString &text)
{
    int total = 0;
    for (const uint c : text.toUcs4())
        total += code_point_columns(c);
    return total;
}

QString wrap(const QString &text, int width)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Logical lines first: items and the lines that continue them.
    QStringList logical;
    bool open = false; // the last logical line takes continuations
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const bool next_is_item = i + 1 < lines.size() && leading_spaces(lines.at(i + 1)) == item_indent;
        if (right_trimmed(line).isEmpty()) {
            logical << QString();
            // After a blank line the next line starts a logical line of its own, whatever its
            // indent.
            open = false;
        } else if (leading_spaces(line) == item_indent || !open) {
            logical << right_trimmed(line);
            open = true;
        } else {
            logical.last() = joined(logical.last(), right_trimmed(line.mid(leading_spaces(line))));
        }
        const QString trimmed = right_trimmed(line);
        if ((trimmed.endsWith(QLatin1Char(':')) || trimmed.endsWith(QChar(0xFF1A))) && next_is_item)
            open = false;
    }
    QStringList wrapped;
    for (const QString &line : qAsConst(logical)) {
        const int indent = leading_spaces(line);
        int hang = indent;
        int fixed = indent;
        if (indent == item_indent) {
            const int column = description_column(line);
            // An item without a description column hangs its further lines at 2 + 2 = 4.
            hang = column >= 0 ? column : indent + item_indent;
            // Only the item's first word is kept whole, 6 characters with the indent for "  info
            // Shows"; the gap after it is ordinary text to wrap_line().
            fixed = line.indexOf(QLatin1Char(' '), indent);
            if (fixed < 0)
                fixed = line.size();
        }
        // Capped at half the width, the hang is at most 39 for 79 columns, which leaves
        // continuation lines at least 40 for text.
        wrapped << wrap_line(line, fixed, qMin(hang, width / 2), width);
    }
    return wrapped.join(QLatin1Char('\n'));
}

QString layout(const QString &usage, const QStringList &description, const QList<QCommandLineOption> &options,
               const QList<QPair<QString, QString>> &arguments, int width)
{
    QStringList parts;
    parts << wrap(QCoreApplication::translate("help", "Usage: %1").arg(usage), width);
    for (const QString &paragraph : description)
        parts << wrap(paragraph, width);
    QList<QPair<QString, QString>> named;
    for (const QCommandLineOption &option : options) {
        // Hidden options are dropped before the emptiness test below, so hidden options alone
        // produce no heading.
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp))
            named << qMakePair(option_names(option), option.description());
    }
    if (!named.isEmpty())
        parts << QCoreApplication::translate("help", "Options:") + QLatin1Char('\n')
                     + entries(named, width).join(QLatin1Char('\n'));
    if (!arguments.isEmpty())
        parts << QCoreApplication::translate("help", "Arguments:") + QLatin1Char('\n')
                     + entries(arguments, width).join(QLatin1Char('\n'));
    return parts.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

QString parse_error(const QCommandLineParser &parser, const QStringList &arguments,
                    const QList<QCommandLineOption> &options)
{
    // The parser keeps names without their dashes; they are said as typed.
    const auto typed = [](const QString &name) {
        return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    };
    // The parser lists unknown names itself; the two refusals below have to be worked out from the
    // arguments.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QCoreApplication::translate("cli", "unknown option \"%1\"").arg(typed(unknown.first()));
    // The other refusals: an option that takes a value given none (it came
    // last), and one that takes none given one (--json=x).
    for (const QCommandLineOption &option : options) {
        for (const QString &name : option.names()) {
            const bool takes_value = !option.valueName().isEmpty();
            // The first argument is the program's name, so a size of 1 means no option was typed.
            if (takes_value && arguments.size() > 1 && arguments.last() == typed(name))
                return QCoreApplication::translate("cli", "%1 needs a value").arg(typed(name));
            const QString with_value = typed(name) + QLatin1Char('=');
            for (int i = 1; i < arguments.size(); ++i) {
                if (!takes_value && arguments.at(i).startsWith(with_value))
                    return QCoreApplication::translate("cli", "%1 takes no value").arg(typed(name));
            }
        }
    }
    return parser.errorText();
}

} // namespace help_text
