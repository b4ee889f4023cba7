// vyrn-image: writes an update.bin that the simulated mouse accepts.
#include "image_builder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>


namespace {

int failWith(const QString &message)
{
    QTextStream(stderr) << "vyrn-image: " << message << Qt::endl;
    return 1;
}

bool parseNumber(const QString &text, qulonglong max, qulonglong &out)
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
    const QCommandLineOption romFile(QStringLiteral("rom-file"), QStringLiteral("Take the ROM bytes from this file."),
                                     QStringLiteral("file"));
    const QCommandLineOption romSize(QStringLiteral("rom-size"),
                                     QStringLiteral("Pseudo-random ROM of this many bytes (default 65536)."),
                                     QStringLiteral("bytes"), QStringLiteral("65536"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the pseudo-random ROM (default 1)."),
                                  QStringLiteral("number"), QStringLiteral("1"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Version text, at most 14 characters (default V303_1.05)."),
                                     QStringLiteral("text"), QStringLiteral("V303_1.05"));
    const QCommandLineOption product(QStringLiteral("product"),
                                     QStringLiteral("Product code to write (default 4118); others make a bad image."),
                                     QStringLiteral("number"), QString::number(vyrn_image::default_product));
    parser.addOptions({output, romFile, romSize, seed, version, product});
    parser.process(app);

    if (!parser.isSet(output))
        return failWith(QStringLiteral("-o FILE is required"));
    if (parser.isSet(romFile) && parser.isSet(romSize))
        return failWith(QStringLiteral("--rom-file and --rom-size exclude each other"));

    qulonglong seedValue = 0, productValue = 0, sizeValue = 0;
    if (!parseNumber(parser.value(seed), 0xFFFFFFFFu, seedValue))
        return failWith(QStringLiteral("bad --seed: %1").arg(parser.value(seed)));
    if (!parseNumber(parser.value(product), 0xFFFFFFFFu, productValue))
        return failWith(QStringLiteral("bad --product: %1").arg(parser.value(product)));

    QByteArray rom;
    if (parser.isSet(romFile)) {
        QFile file(parser.value(romFile));
        if (!file.open(QIODevice::ReadOnly))
            return failWith(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        rom = file.readAll();
    } else {
        if (!parseNumber(parser.value(romSize), vyrn_image::rom_capacity, sizeValue))
            return failWith(QStringLiteral("bad --rom-size: %1").arg(parser.value(romSize)));
        rom = vyrn_image::pseudoRandomRom(static_cast<int>(sizeValue), static_cast<std::uint32_t>(seedValue));
    }

    QString error;
    const QByteArray image = vyrn_image::buildImage(rom, parser.value(version), &error,
                                                    static_cast<std::uint32_t>(productValue));
    if (image.isEmpty())
        return failWith(error);

    QSaveFile file(parser.value(output));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit())
        return failWith(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));

    QTextStream(stdout) << file.fileName() << ": ROM " << rom.size() << " bytes, CRC-32 0x"
                        << QString::number(vyrn_image::crc32Of(rom), 16).rightJustified(8, QLatin1Char('0'))
                        << ", version " << parser.value(version) << Qt::endl;
    return 0;
}
