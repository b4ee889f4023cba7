// Loading update.bin: what is refused before a mouse gets erased, what the
// version label shows, and that damaged files never read or write outside the
// image area (the test build runs under AddressSanitizer).

#include "update_image_file.h"
#include "update_session.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <limits>

// Runs update_session's loader on real files in a temporary folder and compares its verdict,
// version label and image area with values worked out here from the same bytes. Images come from
// test_image::file, get altered field by field or byte by byte, are written to disk and then
// loaded through load_update_image(). Signal spies count the status and label changes of each
// load. The separate acceptance rule and expected area serve as oracles, so fixed rows and random
// files are judged alike. Declaring the metatype lets whole images travel as data columns.
Q_DECLARE_METATYPE(test_image::file)

namespace {

// Copies the bytes, so a result taken before a load stays as a snapshot to compare with the area
// after it.
QByteArray area_bytes(const update_session &updater)
{
    const auto &area = updater.image().area;
    return QByteArray(reinterpret_cast<const char *>(area.data()), int(area.size()));
}

// What the area must hold after loading `raw`: its head, then zeros.
QByteArray expected_area(const QByteArray &raw)
{
    // left() caps an oversized file at the area's size, and the append then adds nothing. A
    // 100-byte file gives its 100 bytes followed by full_size - 100 zeros.
    QByteArray area = raw.left(test_image::full_size);
    area.append(QByteArray(test_image::full_size - area.size(), '\0'));
    return area;
}

// Worked out from the raw bytes on their own, as the oracle for random files.
bool should_accept(const QByteArray &raw)
{
    // The size test must come first: the reads below go through a raw pointer with no bounds
    // check, so a short file has to leave here. Both ends of the range are accepted sizes.
    if (raw.size() < test_image::check_at + 4 || raw.size() > test_image::full_size)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(raw.constData());
    // Read as signed 64-bit, so a length with its top bit set is negative and fails the lower
    // bound instead of looking huge. The upper bound is the room between the start of the ROM and
    // the version field.
    const qint64 length = qFromLittleEndian<qint64>(p + test_image::rom_length_at);
    return qFromLittleEndian<quint32>(p) == 4118 && qFromLittleEndian<quint32>(p + 4) == 0 && length >= 1
           && length <= test_image::version_at - test_image::rom_at;
}

QByteArray with_size(const test_image::file &image, int size)
{
    // left() returns everything when the image is shorter than size, so the loop only runs to
    // lengthen it. The filler is non-zero and so differs from the zeros expected behind a short
    // file.
    QByteArray raw = image.bytes.left(size);
    while (raw.size() < size)
        raw.append(char(0x5A));
    return raw;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. The tests share one temporary folder, and cleanup() empties the usual path
// after each row, so no row depends on the one before.
class test_update_image : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("update.bin")); }

    // Leaves a non-zero area behind so a load that forgets to clear it shows.
    void load_dirty_area(update_session &updater)
    {
        // Exactly full_size bytes, so the whole area is overwritten. The load's return value is
        // left unchecked because only the area matters here: bytes of 0xAA give a wrong product
        // code, yet they must still reach the area.
        QVERIFY(test_image::file::write_raw(path(), QByteArray(test_image::full_size, char(0xAA))));
        updater.load_update_image();
        QCOMPARE(area_bytes(updater), QByteArray(test_image::full_size, char(0xAA)));
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void cleanup()
    {
        // One row puts a folder at this path, which QFile::remove cannot delete, so the recursive
        // removal follows. Whichever call does not apply has no effect.
        QFile::remove(path());
        QDir(path()).removeRecursively();
    }

    // An installed tool has no update.bin beside it: the sample lies in a
    // data folder, the user's own first.
    void image_search_order_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");
        QTest::newRow("beside the program wins") << QStringList{"program", "home", "local", "system"} << "program";
#if !defined(Q_OS_WIN)
        // Linux only: the data folders come from XDG_DATA_HOME and XDG_DATA_DIRS.
        QTest::newRow("the user's data folder next") << QStringList{"home", "local", "system"} << "home";
        QTest::newRow("data folders in their order") << QStringList{"local", "system"} << "local";
        QTest::newRow("the last data folder") << QStringList{"system"} << "system";
#endif
        // With no image anywhere, find() must still return the path beside the program, although
        // no file exists there.
        QTest::newRow("nowhere: beside the program") << QStringList() << "program";
    }

    void image_search_order()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QTemporaryDir root;
        // Builds the expected path for a location. The program's folder holds the file directly,
        // while the data folders hold it in a subfolder of their own.
        const auto place = [&root](const QString &name) {
            return name == QLatin1String("program") ? root.filePath(name) + QStringLiteral("/update.bin")
                                                    : root.filePath(name) + QStringLiteral("/vyrn-updater/update.bin");
        };
        for (const QString &name : present) {
            QVERIFY(QDir().mkpath(QFileInfo(place(name)).path()));
            QVERIFY(test_image::file().write(place(name)));
        }
        // A folder of that name is no image.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("empty/vyrn-updater/update.bin"))));
        // These variables belong to the whole process, so their values are kept and put back for
        // the tests that follow.
        const QByteArray home = qgetenv("XDG_DATA_HOME");
        const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("home")).toUtf8());
        // The folder named empty comes first and holds a directory called update.bin. A search
        // that only asked whether the path exists would stop there and miss local and system.
        qputenv("XDG_DATA_DIRS",
                QStringLiteral("%1:%2:%3")
                    .arg(root.filePath(QStringLiteral("empty")), root.filePath(QStringLiteral("local")),
                         root.filePath(QStringLiteral("system")))
                    .toUtf8());
        const QString chosen = image_source::find(root.filePath(QStringLiteral("program")));
        // Restored before the comparison, because a failing QCOMPARE returns from the test at once
        // and would leave the changed values in place.
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_DATA_DIRS", dirs);
        QCOMPARE(chosen, place(found));
    }

    void unreadable_file_keeps_area_and_label_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder_in_place");
        QTest::addColumn<QString>("expected_status");
        QTest::addColumn<QString>("expected_reason");
        QTest::newRow("missing") << "update.bin" << false << "Not find update.bin!"
                                 << "Not find update.bin! No file at ";
        // A chosen file is named by its own name, not the default's.
        QTest::newRow("missing, another name") << "firmware-106.bin" << false << "Not find firmware-106.bin!"
                                               << "Not find firmware-106.bin! No file at ";
        // Running as root, permission bits do not stop a read; a folder in
        // the file's place does.
        QTest::newRow("cannot be opened") << "update.bin" << true << "Open updateFile failed!"
                                          << "Open updateFile failed! ";
    }

    void unreadable_file_keeps_area_and_label()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder_in_place);
        QFETCH(QString, expected_status);
        QFETCH(QString, expected_reason);
        const QString file = dir.filePath(name);
        update_session updater;
        updater.set_image_path(file);
        // A good load comes first so that the area holds real content. Without it, an area wiped
        // by the failing load could look the same as one left alone.
        QVERIFY(test_image::file().write(file));
        QVERIFY(updater.load_update_image());
        const QByteArray before = area_bytes(updater);
        QVERIFY(QFile::remove(file));
        if (folder_in_place)
            QVERIFY(QDir().mkpath(file));

        // The spies are created after the good load, so they count only the signals of the failing
        // one.
        QSignalSpy status(&updater, &update_session::status_text_changed);
        QSignalSpy label(&updater, &update_session::version_label_changed);
        QVERIFY(!updater.load_update_image());
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).value<user_text>().written(), expected_status);
        // Only the start is compared, up to and including the path in the platform's own
        // separators. Whatever text follows may vary.
        QVERIFY2(updater.image().refusal.written().startsWith(expected_reason + QDir::toNativeSeparators(file)),
                 qPrintable(updater.image().refusal.written()));
        QCOMPARE(label.count(), 0);
        QCOMPARE(area_bytes(updater), before);
    }

    void validity_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("accepted");

        const test_image::file good;
        QTest::newRow("valid") << good.bytes << true;

        test_image::file wrong_code;
        wrong_code.put_u32(0, 4119);
        QTest::newRow("product code 4119") << wrong_code.bytes << false;
        test_image::file swapped_code;
        // 4118 is 0x1016, stored little-endian as 16 10 00 00. Swapped it is stored as 00 00 10
        // 16, which a reader using the wrong byte order would take for the right code.
        swapped_code.put_u32(0, qbswap<quint32>(4118));
        QTest::newRow("product code big-endian") << swapped_code.bytes << false;
        test_image::file reserved;
        reserved.put_u32(4, 1);
        QTest::newRow("second word 1") << reserved.bytes << false;

        // A truncated download must never get as far as erasing the mouse.
        QTest::newRow("100 bytes") << good.bytes.left(100) << false;
        QTest::newRow("empty") << QByteArray() << false;
        // This row and the next sit on either side of the smallest accepted size, check_at + 4.
        // One byte less cuts into the last four bytes the file must contain.
        QTest::newRow("66124 bytes") << good.bytes.left(66124) << false;
        QTest::newRow("66125 bytes") << good.bytes.left(66125) << true;
        QTest::newRow("67171 bytes") << with_size(good, 67171) << false;
        QTest::newRow("twice the size") << with_size(good, 2 * 67170) << false;

        // Lengths at and just past both limits. 65819 fills the space up to the version field
        // exactly, and 65820 would run one byte into it. 2^32+1 has 1 in its low 32 bits, so a
        // check that narrowed the value to 32 bits would wrongly accept it.
        const struct {
            const char *name;
            qint64 length;
            bool accepted;
        } lengths[] = {
            {"rom length 0", 0, false},
            {"rom length 1", 1, true},
            {"rom length 65819", 65819, true},
            {"rom length 65820", 65820, false},
            {"rom length -1", -1, false},
            {"rom length min", std::numeric_limits<qint64>::min(), false},
            {"rom length 2^32+1", (qint64(1) << 32) + 1, false},
        };
        for (const auto &row : lengths) {
            const test_image::file image(row.length);
            QTest::newRow(row.name) << image.bytes << row.accepted;
        }
    }

    void validity()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, accepted);

        update_session updater;
        updater.set_image_path(path());
        // Has to run before the spies exist, since this load changes the label too and would upset
        // the counts below.
        load_dirty_area(updater);
        QVERIFY(test_image::file::write_raw(path(), raw));

        QSignalSpy status(&updater, &update_session::status_text_changed);
        QSignalSpy label(&updater, &update_session::version_label_changed);
        QCOMPARE(updater.load_update_image(), accepted);
        // A refused image is reported through the return value alone. The status text is for files
        // that cannot be read, as the unreadable-file test checks.
        QCOMPARE(status.count(), 0);
        // The label shows what the file claims, usable or not.
        QCOMPARE(label.count(), 1);
        // Checked for refused files as well: the area takes the file's bytes whatever the verdict,
        // and any 0xAA left behind a short file would fail here.
        QCOMPARE(area_bytes(updater), expected_area(raw));
    }

    void version_label_data()
    {
        QTest::addColumn<test_image::file>("image");
        QTest::addColumn<QString>("expected");

        // Each row gives the text written to the version field and the label expected from it:
        // "Ver" plus what follows the first underscore, or the whole text if there is none. The
        // byte order is little-endian without a mark unless the flags say otherwise.
        const auto row = [](const char *name, const char16_t *text, const char *expected, bool big_endian = false,
                            bool bom = false) {
            test_image::file image;
            image.set_version(text, big_endian, bom);
            QTest::newRow(name) << image << QString::fromUtf8(expected);
        };
        row("ABC_1.02", u"ABC_1.02", "Ver1.02");
        row("AB_1.02", u"AB_1.02", "Ver1.02");
        row("ABCD_1.02", u"ABCD_1.02", "Ver1.02");
        row("_123", u"_123", "Ver123");
        row("no underscore", u"V102", "VerV102");
        row("only the first underscore splits", u"A_B_C", "VerB_C");
        row("empty", u"", "Ver");
        row("ends in underscore", u"ABC_", "Ver");
        row("non-ASCII", u"M\u00e4us_2.0", "Ver2.0");
        row("little-endian BOM", u"ABC_1.02", "Ver1.02", false, true);
        row("big-endian BOM", u"ABC_1.02", "Ver1.02", true, true);
        row("big-endian BOM, no underscore", u"V102", "VerV102", true, true);
        row("BOM alone", u"", "Ver", true, true);

        // The unit right after the field is the ROM length's low half: 'X'
        // here, so reading past the field would show.
        const qint64 x_length = 'X';
        test_image::file full(x_length);
        // Ten letters, an underscore and four digits make 15 units, which fill the field and leave
        // no terminator. Reading one unit too far would give Ver1234X.
        full.set_version(u"ABCDEFGHIJ_1234");
        QTest::newRow("field full, no zero unit") << full << QStringLiteral("Ver1234");
        test_image::file full_bom(x_length);
        // The mark takes one of the 15 units, so the text is one digit shorter than in the row
        // above.
        full_bom.set_version(u"ABCDEFGHIJ_123", true, true);
        QTest::newRow("field full with BOM") << full_bom << QStringLiteral("Ver123");
        test_image::file early_zero;
        // The size is passed because the text contains zero bytes. The literal is split so that
        // "\0" followed by "1" is not read as the single octal escape "\01". The units are A, _,
        // 1, zero, 9, and the 9 must not show.
        early_zero.set_version_bytes(QByteArray("A\0_\0"
                                                "1\0\0\0"
                                                "9\0",
                                                10));
        QTest::newRow("text stops at first zero unit") << early_zero << QStringLiteral("Ver1");
    }

    void version_label()
    {
        QFETCH(test_image::file, image);
        QFETCH(QString, expected);

        update_session updater;
        updater.set_image_path(path());
        QVERIFY(image.write(path()));
        QSignalSpy label(&updater, &update_session::version_label_changed);
        updater.load_update_image();
        QCOMPARE(label.count(), 1);
        QCOMPARE(label.at(0).at(0).toString(), expected);
    }

    // Damaged files of every shape: no crash, no access outside the area (the
    // sanitizer reports those), and the verdict and area agree with the bytes.
    void damaged_files_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<quint32>("seed");
        for (const QString &kind : QStringList{"random", "truncated", "bit flips", "random header fields"}) {
            // Fixed seeds make the generator repeat the same files on each run, so a failing row
            // can be run again and fail on the same bytes.
            for (quint32 seed : {1u, 2u, 3u})
                QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(kind).arg(seed))) << kind << seed;
        }
    }

    void damaged_files()
    {
        QFETCH(QString, kind);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // One session serves all 40 rounds, so a short file often follows a longer one and bytes
        // left over from the earlier load would show in the area comparison.
        update_session updater;
        updater.set_image_path(path());
        QSignalSpy label(&updater, &update_session::version_label_changed);

        for (int round = 0; round < 40; ++round) {
            QByteArray raw;
            if (kind == QLatin1String("random")) {
                // Sizes run from 0 to 70000, so some files are larger than the area and must be
                // cut, not copied whole.
                raw.resize(int(random.bounded(70001)));
                for (char &c : raw)
                    c = char(random.bounded(256));
            } else if (kind == QLatin1String("truncated")) {
                // The ROM length is valid here, 1 to 65819 since the upper bound is exclusive, so
                // the verdict depends on the size alone.
                raw = test_image::file(qint64(random.bounded(1, 65820))).bytes.left(int(random.bounded(67171)));
            } else if (kind == QLatin1String("bit flips")) {
                raw = test_image::file().bytes;
                const int flips = int(random.bounded(1, 33));
                for (int i = 0; i < flips; ++i) {
                    // Half of the flips land in the header and the trailing fields.
                    const int at = random.bounded(2)
                                       ? int(random.bounded(raw.size()))
                                       : (random.bounded(2)
                                              ? int(random.bounded(8))
                                              : int(random.bounded(test_image::version_at, test_image::check_at + 4)));
                    // The same bit may be hit twice and return to its old value, and many flips
                    // land where the verdict does not look. The expected verdict is therefore
                    // worked out from the final bytes.
                    raw[at] = char(raw[at] ^ (1 << random.bounded(8)));
                }
            } else {
                test_image::file image;
                // The right value is kept in about two of three cases. Purely random words would
                // nearly all be refused at the product code and leave the later checks untested.
                image.put_u32(0, random.bounded(3) ? 4118 : random.generate());
                image.put_u32(4, random.bounded(3) ? 0 : random.generate());
                // The shift keeps the sign and spreads the sizes. Shifted by 48 the value lies
                // between -32768 and 32767, by 63 it is 0 or -1. Unshifted values would nearly all
                // be far out of range.
                image.set_rom_length(qint64(random.generate64()) >> random.bounded(64));
                QByteArray version(test_image::version_bytes, '\0');
                for (char &c : version)
                    c = char(random.bounded(256));
                image.set_version_bytes(version);
                // From 66100 to 67170 bytes, which straddles the smallest accepted size, so both
                // verdicts can come from the length as well.
                raw = image.bytes.left(int(random.bounded(66100, 67171)));
            }

            QVERIFY(test_image::file::write_raw(path(), raw));
            // Drops the signals of earlier rounds so that the count below covers this load only.
            label.clear();
            const bool accepted = updater.load_update_image();
            QCOMPARE(label.count(), 1);
            const QString text = label.at(0).at(0).toString();
            // Random version bytes may hold no zero unit, so the label can reach "Ver" plus the 15
            // units of the field. A longer one would mean reading past it.
            QVERIFY2(text.startsWith(QLatin1String("Ver")) && text.size() <= 3 + 15, qPrintable(text));
            // The row name gives only the kind and seed, so the message adds the round and size
            // needed to find the file that failed.
            QVERIFY2(accepted == should_accept(raw),
                     qPrintable(QStringLiteral("round %1, %2 bytes").arg(round).arg(raw.size())));
            QVERIFY2(area_bytes(updater) == expected_area(raw), qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(test_update_image)
#include "test_update_image.moc"
