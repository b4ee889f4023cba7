// The language the tools speak: which translation a system's languages or
// --lang choose, that every catalogue is complete and built, and that the
// window then speaks it.
#include "language.h"
#include "modal.h"
#include "test_support.h"
#include "tools.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {
const QStringList all_languages = QStringLiteral(VYRN_LANGUAGES).split(QLatin1Char(','));

struct catalogue_entry {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Every message of a .ts file, or an error text.
QVector<catalogue_entry> read_catalogue(const QString &path, QString *error)
{
    QVector<catalogue_entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    catalogue_entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entry = catalogue_entry{context, QString(), QString(), QString()};
        else if (xml.name() == QLatin1String("source"))
            entry.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

struct shown_box {
    QString title;
    QString text;
    QString button;
};
} // namespace

class test_translations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::remove(*qApp); }

    void every_language_is_embedded()
    {
        QStringList expected = all_languages;
        expected.sort();
        QCOMPARE(language::available(), expected);
    }

    void choose_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        const QStringList available{"de", "en", "pt_BR", "zh_CN", "zh_TW", "fr", "ja"};
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << "";
        QTest::newRow("POSIX before German") << QStringList{"POSIX", "de"} << "";
        QTest::newRow("nothing") << QStringList() << "";
        QTest::newRow("region to language") << QStringList{"de-AT"} << "de";
        QTest::newRow("locale name") << QStringList{"de_DE.UTF-8"} << "de";
        QTest::newRow("region kept") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("other region, no language file") << QStringList{"pt-PT"} << "";
        QTest::newRow("language alone, no language file") << QStringList{"pt"} << "";
        QTest::newRow("first that exists") << QStringList{"sv-SE", "nb", "fr-CA", "de"} << "fr";
        QTest::newRow("unknown only") << QStringList{"sv", "xx-YY"} << "";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "en";
        QTest::newRow("Chinese, China") << QStringList{"zh-CN"} << "zh_CN";
        QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Chinese, Taiwan") << QStringList{"zh_TW.UTF-8"} << "zh_TW";
        QTest::newRow("Chinese, Hong Kong") << QStringList{"zh-HK"} << "zh_TW";
        QTest::newRow("Chinese, traditional script") << QStringList{"zh-Hant"} << "zh_TW";
        QTest::newRow("Chinese, simplified script in Singapore") << QStringList{"zh-Hans-SG"} << "zh_CN";
        QTest::newRow("modifier") << QStringList{"ja_JP.eucJP@mod"} << "ja";
        QTest::newRow("garbage") << QStringList{"", "-", "x", "toolong-XX"} << "";
    }

    void choose()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        const QStringList available{"de", "en", "pt_BR", "zh_CN", "zh_TW", "fr", "ja"};
        QCOMPARE(language::choose(wanted, available), chosen);
    }

    void lang_option_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("none") << QStringList{"prog", "update.bin"} << "" << QStringList{"prog", "update.bin"};
        QTest::newRow("separate") << QStringList{"prog", "--lang", "de", "update.bin"} << "de"
                                  << QStringList{"prog", "update.bin"};
        QTest::newRow("joined") << QStringList{"prog", "update.bin", "--lang=pt_BR"} << "pt_BR"
                                << QStringList{"prog", "update.bin"};
        QTest::newRow("last wins") << QStringList{"prog", "--lang=de", "--lang", "ja"} << "ja" << QStringList{"prog"};
        QTest::newRow("no value") << QStringList{"prog", "--lang"} << "" << QStringList{"prog", "--lang"};
        QTest::newRow("after --") << QStringList{"prog", "--", "--lang=de"} << ""
                                  << QStringList{"prog", "--", "--lang=de"};
        QTest::newRow("program name untouched") << QStringList{"--lang=de"} << "" << QStringList{"--lang=de"};
    }

    void lang_option()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, value);
        QFETCH(QStringList, rest);
        QCOMPARE(language::option_value(arguments), value);
        QCOMPARE(language::take_option(arguments), value);
        QCOMPARE(arguments, rest);
    }

    void catalogue_complete_and_built_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : all_languages)
            QTest::newRow(qPrintable(name)) << name;
    }

    void catalogue_complete_and_built()
    {
        // An unfinished or empty entry would show the English text, or
        // nothing, in the middle of a translated window.
        QFETCH(QString, name);
        QString error;
        const QVector<catalogue_entry> entries =
            read_catalogue(QStringLiteral(VYRN_TRANSLATIONS_DIR "/vyrn_") + name + QStringLiteral(".ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!entries.isEmpty());

        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/translations/vyrn_") + name), "no .qm built");
        for (const catalogue_entry &entry : entries) {
            const QString where = QStringLiteral("%1: [%2] \"%3\"").arg(name, entry.context, entry.source);
            QVERIFY2(entry.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + entry.type));
            QVERIFY2(!entry.translation.isEmpty(), qPrintable(where + QStringLiteral(" has no translation")));
            // The embedded .qm is the one built from this very .ts.
            QCOMPARE(translator.translate(entry.context.toUtf8().constData(), entry.source.toUtf8().constData()),
                     entry.translation);
        }
    }

    void window_speaks_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("lang_option");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("update_text");
        QTest::addColumn<QString>("box_title");
        QTest::addColumn<QString>("box_button");

        // The missing-library box is written in Chinese: only a Chinese
        // language (and the C locale) shows it as written.
        const QString zh_title = QStringLiteral("错误");
        const QString zh_button = QStringLiteral("确 定");
        QTest::newRow("C") << QStringList{"C"} << "" << "" << "UPDATE" << zh_title << zh_button;
        QTest::newRow("English") << QStringList{"en-GB", "en"} << "" << "en" << "UPDATE" << "Error" << "OK";
        QTest::newRow("German from Austria") << QStringList{"de-AT"} << "" << "de" << "UPDATE" << "Fehler" << "OK";
        QTest::newRow("Brazilian") << QStringList{"pt-BR"} << "" << "pt_BR" << "ATUALIZAR" << "Erro" << "OK";
        QTest::newRow("Korean after an unknown") << QStringList{"sv", "ko-KR"} << "" << "ko" << "업데이트" << "오류"
                                                 << "확인";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << "" << "zh_CN" << "更新" << zh_title
                                            << zh_button;
        QTest::newRow("Traditional Chinese") << QStringList{"zh-TW"} << "" << "zh_TW" << "更新" << zh_title
                                             << zh_button;
        QTest::newRow("--lang over the system") << QStringList{"de"} << "ru" << "ru" << "ОБНОВИТЬ" << "Ошибка"
                                                << "ОК";
        QTest::newRow("--lang C over the system") << QStringList{"ja"} << "C" << "" << "UPDATE" << zh_title
                                                  << zh_button;
        QTest::newRow("--lang unknown") << QStringList{"ja"} << "xx" << "" << "UPDATE" << zh_title << zh_button;
    }

    void window_speaks()
    {
        QFETCH(QStringList, system);
        QFETCH(QString, lang_option);
        QFETCH(QString, chosen);
        QFETCH(QString, update_text);
        QFETCH(QString, box_title);
        QFETCH(QString, box_button);

        QCOMPARE(language::install(*qApp, lang_option, system), chosen);
        shown_box box;
        modal::set_test_hook([&box](QMessageBox &b) {
            box.title = b.windowTitle();
            box.text = b.text();
            box.button = b.button(QMessageBox::Ok) ? b.button(QMessageBox::Ok)->text() : QString();
            return int(QMessageBox::Ok);
        });
        // Run from a folder without the device library: the box comes.
        tools window(nullptr, QStringLiteral("/nonexistent/update.bin"));
        modal::set_test_hook(nullptr);
        QCOMPARE(child<QPushButton>(window, "pb_update")->text(), update_text);
        QCOMPARE(box.title, box_title);
        QCOMPARE(box.button, box_button);
        QVERIFY2(box.text.contains(QStringLiteral("libdc")), qPrintable(box.text));
    }
};

QTEST_MAIN(test_translations)
#include "test_translations.moc"
