/*
 * Hides private values in two passes over text. The learn methods collect pairs of a value and its
 * mask, in separate lists for identities, device texts and folders; apply then replaces what those
 * lists hold, line by line. A value has to be learned before apply meets it, since apply itself
 * adds nothing to the lists. Identities and device texts are numbered as they are learned, and
 * that number is written into the mask. Recorded device calls get a step of their own first,
 * because their identities stand as hex.
 */
#include "redaction.h"

#include "dc_call_record.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

// dcIDWrite's field argument and data, 0-based; the identity's field number.
constexpr int field_argument = 3;
constexpr int data_argument = 4;
// Compared as text with the trimmed argument, so only a field written exactly as "1" counts as the
// identity.
const QByteArray identity_field = "1";
// A masked value writes its number among the values masked in its digits and
// letters; letters stay within A-F so that hex stays hex.
constexpr int digit_choices = 10;
constexpr int hex_letter_choices = 6;
// An identity text shorter than this after the prefix is no stamp (the
// version text shares the prefix: "KTL-VRN-V1.0.0.0").
constexpr int shortest_stamp_part = 8;

// Writes the number in a mixed radix: each digit place holds ten choices, each letter place six.
// For "7C3A" and 13, A becomes B (13 % 6 = 1, 2 left), 3 becomes 2, and the rest get zeros:
// "0A2B".
QString masked(const QString &value, int number)
{
    // The number, in digits where the value has digits and in letters where
    // it has letters, from the right: different numbers stay different.
    QString out = value;
    int left = number;
    for (int i = int(out.size()) - 1; i >= 0; --i) {
        const QChar c = out[i];
        int radix = 0;
        char zero = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            radix = digit_choices;
            zero = '0';
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            radix = hex_letter_choices;
            zero = 'A';
        } else if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            radix = hex_letter_choices;
            zero = 'a';
        } else {
            // Punctuation and non-ASCII characters stay and use up none of the number. As ASCII
            // only ever replaces ASCII, the UTF-8 length stays the same too.
            continue;
        }
        out[i] = QLatin1Char(char(zero + left % radix));
        left /= radix;
    }
    return out;
}

// What of a device text names this very device rather than the kind of
// device: "HID\VID_258A&PID_1007&MI_01&COL05\<instance>" and
// "\\?\hid#vid_258a&pid_1007&mi_01&col05#<instance>#{<class GUID>}".
QString masked_device_text(const QString &text, int number)
{
    // The interface path form: after the prefix, parts 0 and 1 name the bus and the model and are
    // kept; the instance starts at part 2.
    static const QString path_prefix = QStringLiteral("\\\\?\\");
    if (text.startsWith(path_prefix)) {
        QStringList parts = text.mid(path_prefix.size()).split(QLatin1Char('#'));
        if (parts.size() >= 3) {
            for (int i = 2; i < parts.size(); ++i) {
                // The interface class GUID is the same on every computer.
                if (!parts[i].startsWith(QLatin1Char('{')))
                    parts[i] = masked(parts[i], number);
            }
            return path_prefix + parts.join(QLatin1Char('#'));
        }
    }
    // The instance id form, split at backslashes, again keeps its first two parts. A prefixed path
    // with too few '#' parts also ends up here.
    QStringList parts = text.split(QLatin1Char('\\'));
    if (parts.size() >= 3) {
        for (int i = 2; i < parts.size(); ++i)
            parts[i] = masked(parts[i], number);
        return parts.join(QLatin1Char('\\'));
    }
    // With neither shape recognised, nothing tells the model from the instance, so the whole text
    // is masked.
    return masked(text, number);
}

// The first mask given for a value stands; a later one for the same value is dropped. The stable
// sort leaves values of equal length in the order they were learned.
void add_sorted(QList<QPair<QByteArray, QByteArray>> &list, const QByteArray &from, const QByteArray &to)
{
    for (const auto &pair : list) {
        if (pair.first == from)
            return;
    }
    list.append({from, to});
    std::stable_sort(list.begin(), list.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
}

// Pairs are applied in list order, so the order add_sorted keeps is what lets a long value match
// whole before a shorter one found inside it.
QByteArray replace_all(QByteArray bytes, const QList<QPair<QByteArray, QByteArray>> &pairs)
{
    for (const auto &[from, to] : pairs)
        bytes.replace(from, to);
    return bytes;
}

// The call's text between its parentheses, and where that lies in the line.
bool argument_span(const QByteArray &line, int &open, int &close)
{
    open = line.indexOf('(');
    // The last ") = " is taken, so a parenthesis inside the arguments does not end the span early.
    // If it is absent, close is -1 and the result is false.
    close = line.lastIndexOf(") = ");
    return open >= 0 && close > open;
}

// Identity fields are cut at their first zero byte; without one, all the bytes are text.
QString text_until_zero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

// Text that cannot be unescaped comes back empty, which learn_device_text ignores.
QString device_text_of(const QByteArray &escaped)
{
    std::u16string text;
    if (!dc_record::unescape(escaped.toStdString(), text))
        return QString();
    return QString::fromStdU16String(text);
}

} // namespace

// Both spellings of the home folder are listed, as logs may hold either. Where the native
// separator is '/', they are equal and add_sorted keeps one.
redactor::redactor(const QString &identity_prefix) : prefix(identity_prefix)
{
    const QString home = QDir::homePath();
    // The root folder is nobody's.
    if (home.size() > 1) {
        add_sorted(folders, home.toUtf8(), QByteArrayLiteral("~"));
        add_sorted(folders, QDir::toNativeSeparators(home).toUtf8(), QByteArrayLiteral("~"));
    }
}

void redactor::learn_identity(const QString &identity)
{
    QString stamp = identity;
    QString kept;
    // Only the part after the prefix is masked. With prefix "KTL-VRN-", the first identity
    // learned, "KTL-VRN-1A2B3C4D", gets number 0 and becomes "KTL-VRN-0A0A0A0A".
    if (!prefix.isEmpty() && identity.startsWith(prefix)) {
        kept = prefix;
        stamp = identity.mid(prefix.size());
    }
    if (stamp.isEmpty())
        return;
    // The list size serves as the number: a repeated identity does not grow the list, so it uses
    // up no number.
    add_sorted(identities, identity.toUtf8(), (kept + masked(stamp, int(identities.size()))).toUtf8());
}

void redactor::learn_device_text(const QString &text)
{
    // The boot device's id is left readable.
    if (text.isEmpty() || text == QString::fromUtf16(dc::boot_device_id))
        return;
    // Checked before masking so that a text seen again does not advance the counter.
    for (const auto &pair : device_texts) {
        if (pair.first == text.toUtf8())
            return;
    }
    // Numbered by a separate counter, because one text can add two pairs to the list and its size
    // would not count texts.
    const QString mask = masked_device_text(text, device_texts_masked);
    if (mask == text)
        return;
    ++device_texts_masked;
    add_sorted(device_texts, text.toUtf8(), mask.toUtf8());
    // The recording writes them escaped.
    add_sorted(device_texts, QByteArray::fromStdString(dc_record::escape(text.toStdU16String())),
               QByteArray::fromStdString(dc_record::escape(mask.toStdU16String())));
}

void redactor::learn(const QByteArray &text)
{
    // The ids are captured in their escaped form, which must hold no white space, and are
    // unescaped before being learned.
    static const QRegularExpression listing(QStringLiteral("-> count=\\d+ id=(\\S*) sub_id=(\\S*)"));
    static const QRegularExpression quoted_identity(QStringLiteral("identity \"([^\"]*)\""));
    static const QRegularExpression stamped_identity(QStringLiteral("\\bidentity ([^\\s,\"]+), version"));
    static const QRegularExpression json_identity(QStringLiteral("\"identity\" *: *\"([^\"]*)\""));
    for (const QByteArray &line : text.split('\n')) {
        const QString line_text = QString::fromUtf8(line);
        const QRegularExpressionMatch listed = listing.match(line_text);
        if (listed.hasMatch()) {
            learn_device_text(device_text_of(listed.captured(1).toUtf8()));
            learn_device_text(device_text_of(listed.captured(2).toUtf8()));
        }
        // A line can hold several identities, hence the global match for each pattern.
        for (const QRegularExpression *pattern : {&quoted_identity, &stamped_identity, &json_identity}) {
            auto found = pattern->globalMatch(line_text);
            while (found.hasNext())
                learn_identity(found.next().captured(1));
        }
        int open = 0;
        int close = 0;
        if (!line.contains("\tvyrn.recording\tcall ") || !argument_span(line, open, close))
            continue;
        // In "call dcIDWrite(a, b, c, 1, 4b544c) = 0", args[3] is "1" and args[4] decodes to
        // "KTL".
        const QList<QByteArray> args = line.mid(open + 1, close - open - 1).split(',');
        if (line.contains("call dcIDWrite(") && args.size() > data_argument
            && args[field_argument].trimmed() == identity_field)
            learn_identity(text_until_zero(QByteArray::fromHex(args[data_argument].trimmed())));
        // Searched from the closing parenthesis on, so an arrow among the arguments is not taken
        // for the answer's.
        const int arrow = line.indexOf(" -> ", close);
        if (line.contains("call dcAsk(") && arrow > 0)
            learn_identity(text_until_zero(QByteArray::fromHex(line.mid(arrow + 4)).left(dc::identity_field_length)));
    }
    // Identities of this tool's shape wherever they stand.
    if (!prefix.isEmpty()) {
        const QRegularExpression stamp(QRegularExpression::escape(prefix)
                                       + QStringLiteral("[0-9A-Fa-f]{%1,}").arg(shortest_stamp_part));
        auto found = stamp.globalMatch(QString::fromUtf8(text));
        while (found.hasNext())
            learn_identity(found.next().captured(0));
    }
}

QByteArray redactor::replace_identities(QByteArray bytes) const
{
    return replace_all(std::move(bytes), identities);
}

// Touches only the data of an identity write and the answer of dcAsk; other lines come back
// unchanged.
QByteArray redactor::apply_to_recording_line(const QByteArray &line) const
{
    int open = 0;
    int close = 0;
    if (!argument_span(line, open, close))
        return line;
    QByteArray out = line;
    // Identities inside hex data: decoded, masked, encoded again, so that
    // the record keeps its length and nothing matches across byte borders.
    const auto mask_hex = [this](const QByteArray &hex) {
        return replace_identities(QByteArray::fromHex(hex)).toHex();
    };
    if (out.contains("call dcIDWrite(")) {
        QList<QByteArray> args = out.mid(open + 1, close - open - 1).split(',');
        if (args.size() > data_argument && args[field_argument].trimmed() == identity_field) {
            // Trimming took the space after the comma, so one is put back to keep the line's form.
            args[data_argument] = ' ' + mask_hex(args[data_argument].trimmed());
            out = out.left(open + 1) + args.join(',') + out.mid(close);
        }
    }
    // Looked up in the rewritten line, not carried over from the original.
    const int arrow = out.indexOf(" -> ");
    if (out.contains("call dcAsk(") && arrow > 0)
        out = out.left(arrow + 4) + mask_hex(out.mid(arrow + 4));
    return out;
}

QByteArray redactor::apply(const QByteArray &text) const
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        // The hex step comes first; the plain replacements then run on every line, recorded calls
        // included.
        if (line.contains("\tvyrn.recording\tcall "))
            line = apply_to_recording_line(line);
        line = replace_all(replace_all(replace_identities(line), device_texts), folders);
    }
    return lines.join('\n');
}
