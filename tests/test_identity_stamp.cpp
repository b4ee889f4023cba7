// The identity stamp after an update: the GUID text's exact form, and that a
// stamp only counts when both fields come back from the mouse as written.

#include "devices_handler.h"
#include "identity_stamp.h"
#include "sim_library.h"
#include "update_run.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <array>
#include <cstring>
#include <memory>

namespace {

// Tests the identity stamp in stages. The GUID formatter and the read-back comparison are first
// checked as plain functions on fixed data, with no mouse involved. The whole stamp then runs
// through update_run against a simulated mouse, where a config text picks the fault, and a row
// checks the result, the number of ID writes and whether a read-back was asked for. The library
// must be loaded before the handler is made, and the simulation configured before a stamp.
const QString default_deviceid = QStringLiteral("KTL-VRN-");
const QString default_fversion = QStringLiteral("KTL-VRN-V1.0.0.0");

// Builds the record a mouse would give back. Input shorter than its field leaves zeros behind it,
// and longer input is cut at the field's length, so a row can't write past the struct.
dc::device_identity record(const QByteArray &identity, const QByteArray &version)
{
    dc::device_identity r;
    std::memset(&r, 0, sizeof r);
    std::memcpy(r.identity, identity.constData(), std::size_t(qMin(identity.size(), dc::identity_field_length)));
    std::memcpy(r.version, version.constData(), std::size_t(qMin(version.size(), dc::version_field_length)));
    return r;
}

} // namespace

class test_identity_stamp : public QObject {
    Q_OBJECT

    sim_library sim;
    // Made in initTestCase once the library is loaded, then shared by the stamp rows. Declared
    // after sim, so it is destroyed before it.
    std::unique_ptr<devices_handler> handler;

    // The stamp of a run, alone, against the mouse as the sim has it now.
    static bool stamp(devices_handler *device, const QString &deviceid, const QString &fversion)
    {
        // A default-made image is enough, because only the stamping step is called and not the
        // whole update. It must outlive the run, which is given its address.
        const loaded_image image;
        run_setup setup;
        setup.handler = device;
        setup.image = &image;
        setup.deviceid = deviceid;
        setup.fversion = fversion;
        update_run run(setup, run_events());
        // Filled in by the call but dropped here: the rows compare only success or failure, not
        // the reason.
        update_run::failure failed;
        return run.stamp_identity(failed);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
        handler = std::make_unique<devices_handler>();
        QVERIFY(handler->is_bound());
    }

    void guid_text_format_data()
    {
        QTest::addColumn<quint32>("data1");
        QTest::addColumn<quint16>("data2");
        QTest::addColumn<quint16>("data3");
        QTest::addColumn<QByteArray>("data4");
        QTest::addColumn<QString>("expected");
        // The third number is the only group in lower case: 0x4A7B becomes 4a7b, while 0x5E6F
        // before it and the eight bytes after it stay in upper case.
        QTest::newRow("mixed") << 0x1A2B3C4Du << quint16(0x5E6F) << quint16(0x4A7B)
                               << QByteArray::fromHex("9C0D1E2F3A4B5C6D")
                               << QStringLiteral("1A2B3C4D5E6F4a7b9C0D1E2F3A4B5C6D");
        // Each number is padded to its full width: 0x1 gives 00000001, 0x2 gives 0002 and 0xA
        // gives 000a. Without the padding the text would be shorter than 32 digits.
        QTest::newRow("small values keep their zeros")
            << 0x1u << quint16(0x2) << quint16(0xA) << QByteArray::fromHex("000102030405060F")
            << QStringLiteral("000000010002000a000102030405060F");
        QTest::newRow("all zero") << 0u << quint16(0) << quint16(0) << QByteArray(8, '\0')
                                  << QStringLiteral("00000000000000000000000000000000");
        QTest::newRow("all ones") << 0xFFFFFFFFu << quint16(0xFFFF) << quint16(0xFFFF) << QByteArray(8, char(0xFF))
                                  << QStringLiteral("FFFFFFFFFFFFffffFFFFFFFFFFFFFFFF");
    }

    void guid_text_format()
    {
        QFETCH(quint32, data1);
        QFETCH(quint16, data2);
        QFETCH(quint16, data3);
        QFETCH(QByteArray, data4);
        QFETCH(QString, expected);
        std::uint8_t bytes[8];
        // Copies eight bytes whatever the row holds, so a new row must supply a data4 of at least
        // that length.
        std::memcpy(bytes, data4.constData(), sizeof bytes);
        QCOMPARE(identity_stamp::format_guid_text(data1, data2, data3, bytes), expected);
    }

    // Enough fresh GUIDs that every group shows letters, so the case rule is
    // really exercised.
    void fresh_guid_texts()
    {
        const QRegularExpression form(QStringLiteral("^[0-9A-F]{12}[0-9a-f]{4}[0-9A-F]{16}$"));
        // One flag per GUID group, set once a letter turns up there. Digits have no case, so a
        // group that showed only digits would leave its case rule untested.
        std::array<bool, 5> letters_seen{};
        const int group_end[5] = {8, 12, 16, 20, 32};
        QSet<QString> seen;
        for (int i = 0; i < 300; ++i) {
            const QString text = identity_stamp::fresh_guid_text();
            QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(!seen.contains(text), qPrintable(text));
            seen.insert(text);
            for (int c = 0, group = 0; c < text.size(); ++c) {
                // Moves on when c reaches the end of the current group: at c = 8 the group goes
                // from 0 to 1, at c = 12 to 2. The last end is 32, so a 32-character text never
                // runs past the array.
                while (c >= group_end[group])
                    ++group;
                if (text[c].isLetter())
                    letters_seen[std::size_t(group)] = true;
            }
        }
        for (bool seen_letter : letters_seen)
            QVERIFY(seen_letter);
    }

    void read_back_check_data()
    {
        QTest::addColumn<QByteArray>("identity_field");
        QTest::addColumn<QByteArray>("version_field");
        QTest::addColumn<bool>("matches");
        const QByteArray id = "KTL-VRN-1A2B3C4D5E6F4a7b9C0D1E2F3A4B5C6D"; // fills the 40 bytes
        const QByteArray ver = "KTL-VRN-V1.0.0.0";
        QTest::newRow("same") << id << ver << true;
        // Only 4a7b changes, to 4A7B, as the rest is in upper case already. The comparison
        // therefore has to respect case.
        QTest::newRow("case differs") << id.toUpper() << ver << false;
        QTest::newRow("identity cut short") << id.left(20) << ver << false;
        QTest::newRow("version cut short") << id << ver.left(15) << false;
        // The version has 16 characters in a 17-byte field, so the added X takes the last byte and
        // leaves no closing zero. The comparison must look at the whole field, not just at the
        // expected length.
        QTest::newRow("version grown to the field") << id << ver + "X" << false;
        QTest::newRow("all zero") << QByteArray() << QByteArray() << false;
    }

    void read_back_check()
    {
        QFETCH(QByteArray, identity_field);
        QFETCH(QByteArray, version_field);
        QFETCH(bool, matches);
        QCOMPARE(identity_stamp::read_back_matches(record(identity_field, version_field),
                                                   QStringLiteral("KTL-VRN-1A2B3C4D5E6F4a7b9C0D1E2F3A4B5C6D"),
                                                   default_fversion),
                 matches);
    }

    void stamp_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("deviceid");
        QTest::addColumn<QString>("fversion");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("id_writes");
        QTest::addColumn<bool>("read_back");

        const QString d = default_deviceid, v = default_fversion;
        QTest::newRow("faithful mouse") << "corrupt=none" << d << v << true << 3 << true;
        // The three writes and the read-back all take place here, yet the stamp fails: write calls
        // that report success are not proof of what was stored.
        for (const char *kind : {"identity", "version", "version17", "short_identity"})
            QTest::addRow("corrupt=%s", kind)
                << QStringLiteral("corrupt=%1").arg(QLatin1String(kind)) << d << v << false << 3 << true;
        // A GUID's lower-case group may hold digits only; lower case in the
        // prefix makes the case change certain to happen.
        QTest::newRow("corrupt=case") << "corrupt=case"
                                      << "Ktl-vrn-" << v << false << 3 << true;
        // The stamp needs exactly one mouse. With none or with two it gives up before the first
        // write.
        QTest::newRow("no mouse") << "mice=0" << d << v << false << 0 << false;
        QTest::newRow("two mice") << "mice=2" << d << v << false << 0 << false;
        // A refused first write ends the stamp after one call. In the next row the count still
        // reaches 3, but the read-back is left out, as the stamp has failed already.
        QTest::newRow("identity write refused") << "fail=dcIDWrite@1" << d << v << false << 1 << false;
        QTest::newRow("version write refused") << "fail=dcIDWrite@2" << d << v << false << 3 << false;
        // The read_back column records that dcAsk was called, not that it succeeded.
        QTest::newRow("read-back fails") << "fail=dcAsk" << d << v << false << 3 << true;
        // Identity and version fields hold 40 and 17 bytes; nothing may be cut off unnoticed.
        QTest::newRow("deviceid of 9") << ""
                                       << "KTL-VRN-X" << v << false << 3 << true;
        // With 17 bytes the version fills its field and is accepted without a closing zero; with
        // 18 the last byte is lost and the read-back shows it. Likewise a deviceid of 9 plus 32
        // GUID digits makes 41 bytes for a field of 40.
        QTest::newRow("fversion of 17") << "" << d << "KTL-VRN-V1.0.0.10" << true << 3 << true;
        QTest::newRow("fversion of 18") << "" << d << "KTL-VRN-V1.0.0.100" << false << 3 << true;
        QTest::newRow("empty settings") << ""
                                        << ""
                                        << "" << true << 3 << true;
    }

    void stamp()
    {
        QFETCH(QString, config);
        QFETCH(QString, deviceid);
        QFETCH(QString, fversion);
        QFETCH(bool, ok);
        QFETCH(int, id_writes);
        QFETCH(bool, read_back);

        // Comes before the stamp, since it sets the fault and the exact call counts below must
        // cover this row alone.
        QVERIFY(sim.configure(config));

        QCOMPARE(stamp(handler.get(), deviceid, fversion), ok);
        const QStringList calls = sim.calls();
        QCOMPARE(calls.count(QStringLiteral("dcIDWrite")), id_writes);
        QCOMPARE(calls.contains(QStringLiteral("dcAsk")), read_back);
        if (ok) {
            // The record on the mouse: the settings' prefix, a GUID text, the version.
            const QByteArray stored = sim.identity();
            const QByteArray identity = stored.left(40);
            // The deviceid is escaped so that its characters match literally. Zeros may follow the
            // GUID when the deviceid is shorter than 8 bytes, as the identity then doesn't fill
            // its 40.
            QVERIFY2(QRegularExpression(QStringLiteral("^%1[0-9A-F]{12}[0-9a-f]{4}[0-9A-F]{16}\\0*$")
                                            .arg(QRegularExpression::escape(deviceid)))
                         .match(QString::fromLatin1(identity))
                         .hasMatch(),
                     identity.constData());
            // The version starts right after the identity, at byte 40. The 16-byte default is
            // expected with one zero behind it, so leftover bytes in the field would fail here.
            QCOMPARE(stored.mid(40, 17), fversion.toUtf8().leftJustified(17, '\0'));
        }
    }

    void no_handler()
    {
        QVERIFY(sim.configure(QString()));
        // Without a handler the stamp must return false, and no call may reach the library on the
        // way.
        QVERIFY(!stamp(nullptr, default_deviceid, default_fversion));
        QVERIFY(sim.calls().isEmpty());
    }
};

QTEST_GUILESS_MAIN(test_identity_stamp)
#include "test_identity_stamp.moc"
