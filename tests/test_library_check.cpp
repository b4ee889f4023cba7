// A device library that is there but built for another machine is named as
// such, not as missing or as merely unloadable.
#include "library_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {
// Leaves room for the last field written: the PE machine ends at 0x80 + 6 = 134 bytes, and the
// rest stays zero.
constexpr int header_size = 256;
constexpr int pe_offset = 0x80;

// Built in a plain array: GCC takes a write through a fresh QByteArray's
// data() for one into the shared empty array.
QByteArray elf_header(char elf_class, quint16 machine)
{
    char bytes[header_size] = {};
    // The octal escape stops after three digits, so the E stays a letter; after \x7f it would be
    // read as one more hex digit.
    std::memcpy(bytes, "\177ELF", 4);
    // 1 marks a 32-bit file and 2 a 64-bit one.
    bytes[4] = elf_class;
    qToLittleEndian<quint16>(machine, bytes + 18);
    return QByteArray(bytes, header_size);
}

QByteArray pe_header(quint16 machine)
{
    char bytes[header_size] = {};
    std::memcpy(bytes, "MZ", 2);
    // A PE reader finds the signature through this offset at 0x3c, so it must match where the
    // signature is copied below.
    qToLittleEndian<quint32>(pe_offset, bytes + 0x3c);
    std::memcpy(bytes + pe_offset, "PE\0\0", 4);
    qToLittleEndian<quint16>(machine, bytes + pe_offset + 4);
    return QByteArray(bytes, header_size);
}
} // namespace

class test_library_check : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // A skip here skips every row, since the expected texts name x86_64 and 64-bit as this
        // program's own kind.
        if (program_kind().machine != QLatin1String("x86_64"))
            QSKIP("the rows are written for an x86_64 build");
    }

    void wrong_kind_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("problem"); // %1: the path
        const QString unloadable = QStringLiteral("The device library %1 could not be loaded");
        // Machine 3 is 32-bit x86; the expected text speaks of the word size and names no machine.
        QTest::newRow("32-bit ELF") << elf_header(1, 3)
                                    << QStringLiteral("%1 is a 32-bit library; this program is 64-bit: "
                                                      "put the vendor's 64-bit libdc.so there");
        QTest::newRow("32-bit Windows DLL") << pe_header(0x014c)
                                            << QStringLiteral("%1 is a 32-bit library; this program is 64-bit: "
                                                              "put the vendor's 64-bit libdc.so there");
        // 183 is ARM64. The class is 64-bit like the program's, so only the machine tells them
        // apart.
        QTest::newRow("ARM64 ELF") << elf_header(2, 183)
                                   << QStringLiteral("%1 is a library for arm64; this program is for x86_64: "
                                                     "put the vendor's libdc.so for x86_64 there");
        QTest::newRow("unknown machine") << elf_header(2, 0x1234)
                                         << QStringLiteral("%1 is a library for machine 0x1234; this program is for "
                                                           "x86_64: put the vendor's libdc.so for x86_64 there");
        // The right machine: what the loader says is the better reason.
        QTest::newRow("x86_64 ELF that does not load") << elf_header(2, 62) << unloadable;
        QTest::newRow("no library at all") << QByteArray("not a library\n") << unloadable;
        // Ends long before offset 0x3c, so there is no PE offset to read.
        QTest::newRow("truncated PE header") << QByteArray("MZ") << unloadable;
    }
    void wrong_kind()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, problem);
        // All rows share this path, so Truncate must clear the previous row's bytes.
        const QString path = dir.filePath(QStringLiteral("libdc.so"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(header), qint64(header.size()));
        // Closing flushes the header to disk before the check opens the file by its path.
        file.close();

        const library_check check = check_library(nullptr, path);
        QVERIFY(check.file_found);
        QVERIFY(!check.usable());
        // Only the start is compared, which leaves room for further text such as the loader's own
        // reason.
        QVERIFY2(check.problem.written().startsWith(problem.arg(QDir::toNativeSeparators(path))),
                 qPrintable(check.problem.written()));
    }
};

QTEST_GUILESS_MAIN(test_library_check)
#include "test_library_check.moc"
