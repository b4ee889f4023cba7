// A device library that is there but built for another machine is named as
// such, not as missing or as merely unloadable.
#include "file_version.h"
#include "library_check.h"
#include "library_mark.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {
// The furthest write, in pe_header(), ends at 0x80 + 4 + 2 = 134, well inside these 256 bytes.
constexpr int header_size = 256;
constexpr int pe_offset = 0x80;

// Built in a plain array: GCC takes a write through a fresh QByteArray's
// data() for one into the shared empty array.
QByteArray elf_header(char elf_class, quint16 machine)
{
    // Zeroed, so a field that is not written reads as 0. The ELF type at offset 16 stays 0; a row
    // that needs a shared object sets it itself.
    char bytes[header_size] = {};
    std::memcpy(bytes, "\177ELF", 4);
    // 1 for 32-bit, 2 for 64-bit. The machine sits at offset 18 in both classes, so one layout
    // serves either.
    bytes[4] = elf_class;
    bytes[5] = 1; // little-endian
    qToLittleEndian<quint16>(machine, bytes + 18);
    // The length is passed because the header is full of zero bytes; without it the copy would end
    // at the first one.
    return QByteArray(bytes, header_size);
}

QByteArray pe_header(quint16 machine)
{
    char bytes[header_size] = {};
    std::memcpy(bytes, "MZ", 2);
    // A PE header is found through the offset stored at 0x3c; the machine follows its 4-byte
    // signature, here at 0x84.
    qToLittleEndian<quint32>(pe_offset, bytes + 0x3c);
    std::memcpy(bytes + pe_offset, "PE\0\0", 4);
    qToLittleEndian<quint16>(machine, bytes + pe_offset + 4);
    return QByteArray(bytes, header_size);
}
// A DLL as a linker lays it out, as far as the export reader looks: one
// section holding the export table and its names.
constexpr int dll_size = 0x400;
constexpr int dll_pe_at = 0x80;
constexpr quint32 section_address = 0x1000;
// Address and file offset differ, so a reader has to translate: address 0x1040 lies at 0x1040 -
// 0x1000 + 0x200 = 0x240 in the file.
constexpr int section_at = 0x200;
// Counted from the section's start, as is names_offset. Four bytes an entry from 0x40 to 0x80
// leave room for 16 names.
constexpr quint32 names_table_offset = 0x40;
constexpr quint32 names_offset = 0x80;

// Nothing here checks that the names fit: at most 16, and with their terminators within 0x200 -
// 0x80 = 384 bytes. names_table is only the address recorded in the export directory; the table
// itself stays at names_table_offset, so another value makes the directory point astray.
QByteArray dll(quint16 machine, const QStringList &names, bool is_dll = true,
               quint32 names_table = section_address + names_table_offset)
{
    char bytes[dll_size] = {};
    std::memcpy(bytes, "MZ", 2);
    qToLittleEndian<quint32>(dll_pe_at, bytes + 0x3c);
    std::memcpy(bytes + dll_pe_at, "PE\0\0", 4);
    char *coff = bytes + dll_pe_at + 4;
    const bool wide = machine == 0x8664;
    // Also places the section entry, which follows the optional header directly. With 240 the
    // headers end at 0x80 + 4 + 20 + 240 + 40 = 0x1b0, before section_at.
    const quint16 optional_size = wide ? 240 : 224;
    qToLittleEndian<quint16>(machine, coff);
    qToLittleEndian<quint16>(1, coff + 2);
    qToLittleEndian<quint16>(optional_size, coff + 16);
    // The two values differ by 0x2000, the bit that marks a DLL.
    qToLittleEndian<quint16>(is_dll ? 0x2102 : 0x0102, coff + 18);
    char *optional = coff + 20;
    qToLittleEndian<quint16>(wide ? 0x20b : 0x10b, optional);
    // The export entry is the first data directory; wider fields before it move it from 96 to 112
    // in the 64-bit form.
    qToLittleEndian<quint32>(section_address, optional + (wide ? 112 : 96));
    qToLittleEndian<quint32>(0x100, optional + (wide ? 116 : 100));
    char *section = optional + optional_size;
    std::memcpy(section, ".edata", 6);
    qToLittleEndian<quint32>(0x200, section + 8);
    qToLittleEndian<quint32>(section_address, section + 12);
    qToLittleEndian<quint32>(0x200, section + 16);
    qToLittleEndian<quint32>(section_at, section + 20);
    // The export entry above holds section_address itself, so the directory is the section's first
    // bytes.
    char *directory = bytes + section_at;
    qToLittleEndian<quint32>(quint32(names.size()), directory + 24);
    qToLittleEndian<quint32>(names_table, directory + 32);
    quint32 at = names_offset;
    for (int i = 0; i < names.size(); ++i) {
        // For dcDevices and dcAsk the entries are 0x1080 and 0x108a: nine letters and a terminator
        // apart.
        qToLittleEndian<quint32>(section_address + at, bytes + section_at + names_table_offset + 4 * i);
        const QByteArray name = names.at(i).toLatin1();
        std::memcpy(bytes + section_at + at, name.constData(), size_t(name.size()));
        // The byte skipped is still 0 from the array's initialisation and ends the string.
        at += quint32(name.size()) + 1;
    }
    return QByteArray(bytes, dll_size);
}

#if !defined(Q_OS_WIN)
// Empty when the file cannot be opened; chosen_file() fails such a row outright instead of judging
// no bytes.
QByteArray file_contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
#endif
} // namespace

class test_library_check : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void init()
    {
        const QString machine = program_kind().machine;
        const bool x86 = machine == QLatin1String("x86_64") || machine == QLatin1String("i386");
        // init() runs before each row. The files in exports() carry their own machine and expect
        // the same result on any build, so that test is never skipped.
        if (!x86 && qstrcmp(QTest::currentTestFunction(), "exports") != 0)
            QSKIP("the rows are written for an x86 build");
    }

    // The export table read without loading the file, as a chosen library is
    // checked; a damaged table yields what could be read, never a crash.
    // The version record a report gives of a file: the numbers of a Windows
    // program's record; nothing for a file without one, nor on Linux.
    void version_record()
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-update.exe");
        const QStringList record = file_version_record(program);
#if defined(Q_OS_WIN)
        // contains() compares whole entries, so one must be exactly "file " and the version.
        QVERIFY2(record.contains(QStringLiteral("file ") + QStringLiteral(VYRN_VERSION)), qPrintable(record.join('|')));
#else
        QVERIFY(record.isEmpty());
#endif
        QVERIFY(file_version_record(dir.filePath(QStringLiteral("missing.dll"))).isEmpty());
    }

    void exports_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("shared_library");
        QTest::addColumn<QStringList>("names");
        const QStringList two{"dcDevices", "dcAsk"};
        QTest::newRow("32-bit DLL") << dll(0x014c, two) << true << two;
        QTest::newRow("64-bit DLL") << dll(0x8664, two) << true << two;
        // The table is intact here: the lacking DLL bit alone must leave the names empty.
        QTest::newRow("a program, not a DLL") << dll(0x014c, two, false) << false << QStringList();
        // The section covers 0x1000 to 0x11ff, so 0x9000 maps to no place in the file; the DLL bit
        // is still read.
        QTest::newRow("names table outside every section") << dll(0x014c, two, true, 0x9000) << true << QStringList();
        // 30 bytes of the directory keep the name count at 24 but end before the table's address
        // at 32.
        QTest::newRow("cut short in the export table")
            << dll(0x014c, two).left(section_at + 30) << true << QStringList();
        // The table is whole, but the first string is cut to "dcDe" with no terminator and must
        // not be reported as a name.
        QTest::newRow("cut short in the names")
            << dll(0x014c, two).left(section_at + names_offset + 4) << true << QStringList();
        // 0x88 bytes end after the section count, before the flags at 0x96, so the DLL bit cannot
        // be read either.
        QTest::newRow("headers only") << dll(0x014c, two).left(dll_pe_at + 8) << false << QStringList();
        QTest::newRow("not a library") << QByteArray("MZ but nothing else") << false << QStringList();
    }
    void exports()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, shared_library);
        QFETCH(QStringList, names);
        const library_exports read = read_library_exports(file);
        QCOMPARE(read.shared_library, shared_library);
        QCOMPARE(read.names, names);
    }

#if !defined(Q_OS_WIN)
    // A file the user picks: usable only when it is a library of this
    // program's own format and machine with every entry point an update calls.
    void chosen_file_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem"); // %1: the shown path; empty: usable
        QTest::newRow("the simulated library") << file_contents(QStringLiteral(VYRN_SIM_LIBRARY)) << QString();
        // Only the start of the message is compared, so the list may go on after dcEraseRom.
        QTest::newRow("another library") << file_contents(QStringLiteral(VYRN_FOREIGN_LIBRARY))
                                         << QStringLiteral("The device library %1 is incomplete: it lacks dcDevices, "
                                                           "dcDeviceExist, dcReset, dcEraseRom");
        QByteArray shared_32 = elf_header(1, 3);
        shared_32[16] = 3; // a shared object
        QTest::newRow("32-bit shared object")
            << shared_32 << QStringLiteral("%1 is a 32-bit library; this program is 64-bit");
        // Machine and entry points are all in order, which leaves the file format as the one
        // reason to refuse.
        QTest::newRow("a Windows DLL with every name")
            << dll(0x8664, {"dcDevices", "dcDeviceExist", "dcReset", "dcEraseRom", "dcBornRom", "dcCheckRom",
                            "dcFinishUpdateRom", "dcIDWrite", "dcAsk"})
            << QStringLiteral("%1 is not a device library: choose the vendor's libdc.so");
        QTest::newRow("a program") << elf_header(2, 62) << QStringLiteral("%1 is not a device library");
    }
    void chosen_file()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        QVERIFY(!file.isEmpty());
        // The bytes are passed in, so this path is only text for the message and need not exist.
        const QString shown = QStringLiteral("C:\\chosen\\libdc.dll");
        const user_text said = check_library_bytes(file, shown);
        if (problem.isEmpty())
            QVERIFY2(said.isEmpty(), qPrintable(said.written()));
        else
            QVERIFY2(said.written().startsWith(problem.arg(shown)), qPrintable(said.written()));
    }
#endif

    // Written for the build's own bitness: the product is 32-bit, its twin and
    // the Linux build 64-bit.
    void wrong_kind_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("problem"); // %1: the path
        const library_kind own = program_kind();
        const bool wide = own.bits == 64;
        const int other_bits = wide ? 32 : 64;
        const char own_class = wide ? 2 : 1;
        const QString unloadable = QStringLiteral("The device library %1 could not be loaded");
        // arg() binds tighter than +, so it fills only the last literal; the first %1 is left for
        // the path, which wrong_kind() puts in.
        const QString other_bitness = QStringLiteral("%1 is a ") + QString::number(other_bits)
                                      + QStringLiteral("-bit library; this program is %1-bit: "
                                                       "put the vendor's %1-bit libdc.so there")
                                            .arg(own.bits);
        const QString for_own =
            QStringLiteral("; this program is for %1: put the vendor's libdc.so for %1 there").arg(own.machine);
        QTest::newRow("other-bitness ELF") << (wide ? elf_header(1, 3) : elf_header(2, 62)) << other_bitness;
        QTest::newRow("other-bitness Windows DLL") << pe_header(wide ? 0x014c : 0x8664) << other_bitness;
        // The bitness matches, so the message must turn on the machine: 183 is arm64 in ELF, 40 is
        // arm.
        QTest::newRow("ARM ELF of the same bitness")
            << (wide ? elf_header(2, 183) : elf_header(1, 40))
            << QStringLiteral("%1 is a library for ") + (wide ? QStringLiteral("arm64") : QStringLiteral("arm"))
                   + for_own;
        QTest::newRow("unknown machine") << elf_header(own_class, 0x1234)
                                         << QStringLiteral("%1 is a library for machine 0x1234") + for_own;
        // The right machine: what the loader says is the better reason.
        QTest::newRow("own machine's ELF that does not load") << elf_header(own_class, wide ? 62 : 3) << unloadable;
        QTest::newRow("no library at all") << QByteArray("not a library\n") << unloadable;
        // Two bytes end far short of the offset field at 0x3c, so there is no machine to name.
        QTest::newRow("truncated PE header") << QByteArray("MZ") << unloadable;
    }
    void wrong_kind()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, problem);
        const QString path = dir.filePath(QStringLiteral("libdc.so"));
        QFile file(path);
        // Every row writes the same path; truncating keeps a longer header of an earlier row from
        // showing behind a short one.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(header), qint64(header.size()));
        // Closing flushes what QFile buffers; check_library() is given only the path and could
        // otherwise find an empty file.
        file.close();

        const library_check check = check_library(nullptr, path);
        // Found yet not usable: this is what sets a wrong library apart from a missing one.
        QVERIFY(check.file_found);
        QVERIFY(!check.usable());
        QVERIFY2(check.problem.written().startsWith(problem.arg(QDir::toNativeSeparators(path))),
                 qPrintable(check.problem.written()));
    }
};

QTEST_GUILESS_MAIN(test_library_check)
#include "test_library_check.moc"
