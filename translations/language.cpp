/*
 * Picks one embedded translation from a list of language tags and puts it in force. install()
 * first calls remove(), then gives choose() the wishes and the names from available(), and loads
 * the one chosen together with Qt's own texts. choose() depends on its arguments alone. The shared
 * state is the two pointers behind own_translator() and qt_translator(), which install() sets and
 * remove() clears by deleting their objects.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace language {

// The extern declaration in the header gives this constant external linkage; without it, a const
// at namespace scope would be private to this file.
const char *const option_name = "lang";

namespace {
const QString resource_folder = QStringLiteral(":/translations");
const QString file_prefix = QStringLiteral("vyrn_");
const QString file_suffix = QStringLiteral(".qm");

// The translators in force, so that a second install replaces them.
QPointer<QTranslator> &own_translator()
{
    // The application owns the translators as their parent. A QPointer turns null when its object
    // is deleted, so remove() does not delete one a second time.
    static QPointer<QTranslator> installed;
    return installed;
}

QPointer<QTranslator> &qt_translator()
{
    static QPointer<QTranslator> installed;
    return installed;
}

struct language_tag {
    QString language; // "pt"
    QString script;   // "Hant"
    QString region;   // "BR"
};

// "pt-BR", "pt_BR.UTF-8", "zh-Hant-TW", "sr@latin" → its parts; an empty
// language when the text is not a language tag at all.
language_tag parse(QString text)
{
    language_tag tag;
    text = text.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return tag;
    const QString first = parts.first().toLower();
    // This turns away words such as "english" as well as single letters.
    if (first.size() < 2 || first.size() > 3)
        return tag;
    tag.language = first;
    for (int i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // A script counts only ahead of the region: "zh-hant-tw" gives "Hant" and "TW", while the
        // last part of "de-DE-1996" is skipped. Three characters are allowed for a region because
        // of numeric ones, as in "es-419".
        if (part.size() == 4 && tag.script.isEmpty() && tag.region.isEmpty())
            tag.script = part.left(1).toUpper() + part.mid(1).toLower();
        else if ((part.size() == 2 || part.size() == 3) && tag.region.isEmpty())
            tag.region = part.toUpper();
    }
    return tag;
}

// Chinese is told apart by its script: traditional where the tag says so or
// its region writes it (Taiwan, Hong Kong, Macao), else simplified.
QString chinese_variant(const language_tag &tag)
{
    // A script outranks the region: "zh-Hans-HK" is simplified, "zh-HK" traditional, and "zh"
    // alone simplified.
    const bool traditional = tag.script == QLatin1String("Hant")
                             || (tag.script.isEmpty()
                                 && (tag.region == QLatin1String("TW") || tag.region == QLatin1String("HK")
                                     || tag.region == QLatin1String("MO")));
    return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
}
} // namespace

QStringList available()
{
    QStringList names;
    const QStringList files =
        QDir(resource_folder).entryList({file_prefix + QLatin1Char('*') + file_suffix}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        names << file.mid(file_prefix.size(), file.size() - file_prefix.size() - file_suffix.size());
    // "vyrn_pt_BR.qm" has 13 characters; without the 5 in front and the 3 at the end, "pt_BR" is
    // left.
    return names;
}

QString choose(const QStringList &wanted, const QStringList &available)
{
    for (const QString &entry : wanted) {
        const QString trimmed = entry.trimmed();
        // This ends the search instead of skipping the entry, so languages listed after "C" are
        // not tried.
        if (trimmed == QLatin1String("C") || trimmed.startsWith(QLatin1String("C."))
            || trimmed == QLatin1String("POSIX"))
            return QString();
        const language_tag tag = parse(trimmed);
        if (tag.language.isEmpty())
            continue;
        // The most exact name comes first. "pt-PT" tries "pt_PT", then "pt"; it does not settle
        // for "pt_BR" but passes to the next wish.
        QStringList candidates;
        if (tag.language == QLatin1String("zh"))
            candidates << chinese_variant(tag);
        else if (!tag.region.isEmpty())
            candidates << tag.language + QLatin1Char('_') + tag.region;
        candidates << tag.language;
        for (const QString &candidate : qAsConst(candidates)) {
            if (available.contains(candidate))
                return candidate;
        }
    }
    return QString();
}

QString option_value(const QStringList &arguments)
{
    QStringList copy = arguments;
    return take_option(copy);
}

QString take_option(QStringList &arguments)
{
    const QString plain = QStringLiteral("--") + QLatin1String(option_name);
    const QString with_value = plain + QLatin1Char('=');
    QString value;
    // `i` moves on only when nothing was removed, since a removal brings the next argument to the
    // same index. The last of several --lang options wins, and a --lang at the very end, with no
    // value after it, stays in the list.
    for (int i = 1; i < arguments.size();) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument.startsWith(with_value)) {
            value = argument.mid(with_value.size());
            arguments.removeAt(i);
        } else if (argument == plain && i + 1 < arguments.size()) {
            // The value is copied before the removals, which shift the list. The second
            // removeAt(i) takes the value, now at the option's old place.
            value = arguments.at(i + 1);
            arguments.removeAt(i);
            arguments.removeAt(i);
        } else {
            ++i;
        }
    }
    return value;
}

// Deleting a translator also takes it out of the application, and the pointers are null
// afterwards, so calling this twice does no harm.
void remove(QCoreApplication &application)
{
    Q_UNUSED(application)
    delete own_translator();
    delete qt_translator();
}

QString install(QCoreApplication &application, const QString &forced, const QStringList &wanted)
{
    remove(application);
    // A forced language stands alone: if no translation matches it, the source texts are used, not
    // the system's languages.
    const QStringList asked = !forced.isEmpty()  ? QStringList{forced}
                              : wanted.isEmpty() ? QLocale::system().uiLanguages()
                                                 : wanted;
    const QString chosen = choose(asked, available());
    if (chosen.isEmpty())
        return chosen;

    auto *own = new QTranslator(&application);
    // On failure the pointer is still null and nothing is installed, so the empty result matches
    // the source texts on screen.
    if (!own->load(file_prefix + chosen, resource_folder) || !QCoreApplication::installTranslator(own)) {
        delete own;
        return QString();
    }
    own_translator() = own;
    // Qt's own texts (the help's option list, standard dialog buttons) where
    // the system has them; without them those few stay in English.
    auto *qt = new QTranslator(&application);
    if (qt->load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(qt))
        qt_translator() = qt;
    else
        delete qt;
    return chosen;
}

} // namespace language
