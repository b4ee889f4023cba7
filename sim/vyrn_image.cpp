// vyrn-image: writes an update.bin that the simulated mouse accepts.
#include "image_builder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Returns the exit code so that main can print and leave in one statement. Errors go to stderr,
// which leaves stdout to the single success line.
int fail_with(const QString &message)
{
    QTextStream(stderr) << "vyrn-image: " << message << Qt::endl;
    return 1;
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vyrn-image"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds an update.bin image for the simulated VYRN 303 mouse."));
    parser.addHelpOption();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Image file to write."), QStringLiteral("file"));
    const QCommandLineOption rom_file(QStringLiteral("rom-file"), QStringLiteral("Take the ROM bytes from this file."),
                                      QStringLiteral("file"));
    const QCommandLineOption rom_size(QStringLiteral("rom-size"),
                                      QStringLiteral("Pseudo-random ROM of this many bytes (default 65536)."),
                                      QStringLiteral("bytes"), QStringLiteral("65536"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the pseudo-random ROM (default 1)."),
                                  QStringLiteral("number"), QStringLiteral("1"));
    // Takes a value and goes into the image. The parser gets no addVersionOption(), which would
    // claim the same name.
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Version text, at most 14 characters (default V303_1.05)."),
                                     QStringLiteral("text"), QStringLiteral("V303_1.05"));
    const QCommandLineOption product(QStringLiteral("product"),
                                     QStringLiteral("Product code to write (default 4118); others make a bad image."),
                                     QStringLiteral("number"), QString::number(vyrn_image::default_product));
    parser.addOptions({output, rom_file, rom_size, seed, version, product});
    // Leaves the program by itself after --help or on an unknown option, so the checks below see
    // only a well-formed command line.
    parser.process(app);

    if (!parser.isSet(output))
        return fail_with(QStringLiteral("-o FILE is required"));
    // isSet() is true only for options actually given, so the 65536 default of --rom-size does not
    // clash with --rom-file.
    if (parser.isSet(rom_file) && parser.isSet(rom_size))
        return fail_with(QStringLiteral("--rom-file and --rom-size exclude each other"));

    qulonglong seed_value = 0, product_value = 0, size_value = 0;
    // The 32-bit bound on seed and product keeps the later casts to uint32_t lossless: 4294967295
    // passes, 4294967296 is refused.
    if (!parse_number(parser.value(seed), 0xFFFFFFFFu, seed_value))
        return fail_with(QStringLiteral("bad --seed: %1").arg(parser.value(seed)));
    if (!parse_number(parser.value(product), 0xFFFFFFFFu, product_value))
        return fail_with(QStringLiteral("bad --product: %1").arg(parser.value(product)));

    QByteArray rom;
    if (parser.isSet(rom_file)) {
        QFile file(parser.value(rom_file));
        if (!file.open(QIODevice::ReadOnly))
            return fail_with(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        rom = file.readAll();
    } else {
        // Checked only when the size is used. The capacity limit comes before the narrowing to
        // int, and 0 passes this check.
        if (!parse_number(parser.value(rom_size), vyrn_image::rom_capacity, size_value))
            return fail_with(QStringLiteral("bad --rom-size: %1").arg(parser.value(rom_size)));
        rom = vyrn_image::pseudo_random_rom(static_cast<int>(size_value), static_cast<std::uint32_t>(seed_value));
    }

    QString error;
    const QByteArray image =
        vyrn_image::build_image(rom, parser.value(version), &error, static_cast<std::uint32_t>(product_value));
    // An empty image is the builder's sign of failure; the reason is then in `error`.
    if (image.isEmpty())
        return fail_with(error);

    QSaveFile file(parser.value(output));
    // The order matters: commit() runs only after a complete write and puts the new file in place
    // of the old. After a failed open or a short write it is never reached, so an existing image
    // keeps its contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit())
        return fail_with(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));

    // The CRC covers the ROM bytes alone, not the whole image. It is padded to eight digits, so
    // 0x1a2b prints as 0x00001a2b.
    QTextStream(stdout) << file.fileName() << ": ROM " << rom.size() << " bytes, CRC-32 0x"
                        << QString::number(vyrn_image::crc32_of(rom), 16).rightJustified(8, QLatin1Char('0'))
                        << ", version " << parser.value(version) << Qt::endl;
    return 0;
}
