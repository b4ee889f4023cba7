// vyrn-image: writes an update.bin that the simulated mouse accepts.
#include "exit_status.h"
#include "help_text.h"
#include "image_builder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <utility>

namespace {

constexpr int exit_written = 0;
constexpr int exit_usage = exit_status::usage;
constexpr int exit_bad_content = exit_status::data_error; // the ROM or the version makes no image
constexpr int exit_io = exit_status::io_error;            // a file could not be read or written
// "  64    usage error": the codes in a column, as vyrn-update lays them out.
constexpr int code_column = 6;

int fail_with(int code, const QString &message)
{
    QTextStream(stderr) << "vyrn-image: " << message << Qt::endl;
    return code;
}

int usage_error(const QString &message)
{
    return fail_with(exit_usage, message + QStringLiteral(" (see --help)"));
}

// Base 0 lets the prefix choose the base: "0x10" is 16, "010" is 8 and "10" is 10. Empty, negative
// or trailing text fails the conversion, and `max` itself is still accepted. `out` is overwritten
// even on failure, so use it only after true.
bool parse_number(const QString &text, qulonglong max, qulonglong &out)
{
    bool ok = false;
    out = text.toULongLong(&ok, 0);
    return ok && out <= max;
}

QString exit_codes_paragraph()
{
    const std::pair<int, const char *> rows[] = {
        {exit_written, "the image was written"},
        {exit_usage, "usage error"},
        {exit_bad_content, "the ROM or the version text cannot make an image (too long, say)"},
        {exit_io, "the ROM file could not be read, or the image could not be written"},
    };
    QString text = QStringLiteral("Exit codes:");
    for (const auto &row : rows)
        text +=
            QStringLiteral("\n  ") + QString::number(row.first).leftJustified(code_column) + QLatin1String(row.second);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vyrn-image"));

    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Image file to write (required)."), QStringLiteral("file"));
    const QCommandLineOption rom_file(QStringLiteral("rom-file"), QStringLiteral("Take the ROM bytes from this file."),
                                      QStringLiteral("file"));
    const QCommandLineOption rom_size(QStringLiteral("rom-size"),
                                      QStringLiteral("Pseudo-random ROM of this many bytes (default 65536)."),
                                      QStringLiteral("bytes"), QStringLiteral("65536"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the pseudo-random ROM (default 1)."),
                                  QStringLiteral("number"), QStringLiteral("1"));
    // --version sets the image's version text; the tool's own is in the manual page.
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Version text, at most 14 characters (default V303_1.05)."),
                                     QStringLiteral("text"), QStringLiteral("V303_1.05"));
    const QCommandLineOption product(QStringLiteral("product"),
                                     QStringLiteral("Product code to write (default 4118); others make a bad image."),
                                     QStringLiteral("number"), QString::number(vyrn_image::default_product));
    const QList<QCommandLineOption> options{help, output, rom_file, rom_size, seed, version, product};
    parser.addOptions(options);
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return usage_error(help_text::parse_error(parser, arguments, options));
    if (parser.isSet(help)) {
        QTextStream(stdout) << help_text::layout(
            QStringLiteral("vyrn-image -o FILE [options]"),
            {QStringLiteral("Builds an update.bin image for the simulated VYRN 303 mouse: a pseudo-random ROM "
                            "(or the bytes of --rom-file) with its length, CRC-32 and version text, as the "
                            "simulated mouse checks them."),
             exit_codes_paragraph()},
            options, {});
        return exit_written;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage_error(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    if (!parser.isSet(output))
        return usage_error(QStringLiteral("-o FILE is required"));
    if (parser.isSet(rom_file) && parser.isSet(rom_size))
        return usage_error(QStringLiteral("--rom-file and --rom-size exclude each other"));

    qulonglong seed_value = 0, product_value = 0, size_value = 0;
    if (!parse_number(parser.value(seed), 0xFFFFFFFFu, seed_value))
        return usage_error(QStringLiteral("bad --seed: %1").arg(parser.value(seed)));
    if (!parse_number(parser.value(product), 0xFFFFFFFFu, product_value))
        return usage_error(QStringLiteral("bad --product: %1").arg(parser.value(product)));

    QByteArray rom;
    if (parser.isSet(rom_file)) {
        QFile file(parser.value(rom_file));
        if (!file.open(QIODevice::ReadOnly))
            return fail_with(exit_io, QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        rom = file.readAll();
    } else {
        if (!parse_number(parser.value(rom_size), vyrn_image::rom_capacity, size_value))
            return usage_error(QStringLiteral("bad --rom-size: %1").arg(parser.value(rom_size)));
        rom = vyrn_image::pseudo_random_rom(static_cast<int>(size_value), static_cast<std::uint32_t>(seed_value));
    }

    QString error;
    const QByteArray image =
        vyrn_image::build_image(rom, parser.value(version), &error, static_cast<std::uint32_t>(product_value));
    if (image.isEmpty())
        return fail_with(exit_bad_content, error);

    QSaveFile file(parser.value(output));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit())
        return fail_with(exit_io, QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));

    QTextStream(stdout) << file.fileName() << ": ROM " << rom.size() << " bytes, CRC-32 0x"
                        << QString::number(vyrn_image::crc32_of(rom), 16).rightJustified(8, QLatin1Char('0'))
                        << ", version " << parser.value(version) << Qt::endl;
    return exit_written;
}
