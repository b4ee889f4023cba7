// Which language the tools speak: the system's UI languages in order, or the
// one named by --lang, matched against the embedded translations.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace language {

// The option both programs take, without its dashes.
extern const char *const option_name;

// The embedded translations, as "de", "pt_BR", … (sorted).
QStringList available();

// The translation for the first of `wanted` ("pt-BR", "de_DE.UTF-8", "zh-Hant")
// that one exists for, trying each language with its region and then alone;
// an empty result means the texts as written in the source. "C" and "POSIX"
// ask for the source texts.
QString choose(const QStringList &wanted, const QStringList &available);

// The value of "--lang CODE" or "--lang=CODE" in `arguments` (after the
// program's name), or an empty text; take_option also removes it.
QString option_value(const QStringList &arguments);
QString take_option(QStringList &arguments);

// Installs the chosen translation (and Qt's own texts for the same language
// where the system has them) into the application: `forced` when it is not
// empty, else the first match among `wanted` (by default the system's UI
// languages). Returns the translation's name, empty for the source texts.
QString install(QCoreApplication &application, const QString &forced, const QStringList &wanted = QStringList());

// Takes the current translation out again (tests switch languages).
void remove(QCoreApplication &application);

} // namespace language
