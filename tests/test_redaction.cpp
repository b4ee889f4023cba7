// What a redacted report masks: identities and device instance paths keep
// their shape, the same value is masked alike in every form it takes (text,
// hex inside a recorded call, escaped in a recording), and values that
// differ stay different, so that a masked recording still replays to the
// same outcome; the home folder becomes ~.
#include "dc_call_record.h"
#include "redaction.h"

#include <QDir>
#include <QtTest>

namespace {
const QString prefix = QStringLiteral("KTL-VRN-");

// Same length, the same bytes where the original has no letter or digit,
// digits where it has digits and letters of the same case where it has letters.
bool same_shape(const QString &original, const QString &masked)
{
    if (original.size() != masked.size())
        return false;
    for (int i = 0; i < original.size(); ++i) {
        const QChar o = original[i];
        const QChar m = masked[i];
        if (o.isDigit() != m.isDigit() || o.isUpper() != m.isUpper() || o.isLower() != m.isLower())
            return false;
        if (!o.isLetterOrNumber() && o != m)
            return false;
    }
    return true;
}

QString hex_of(const QString &text, int length)
{
    QByteArray bytes = text.toUtf8();
    bytes.resize(length); // zero-filled as the field is
    return QString::fromLatin1(bytes.toHex());
}
} // namespace

class test_redaction : public QObject {
    Q_OBJECT

private slots:
    // Two identities met together: masked in shape, prefix kept, and as
    // different from each other as they were.
    void identities_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString stamp = prefix + QStringLiteral("1A2B3C4D5E6F4a7b9C0D1E2F3A4B5C6D");
        QTest::newRow("one digit apart") << stamp << prefix + QStringLiteral("1A2B3C4D5E6F4a7b9C0D1E2F3A4B5C6E");
        QTest::newRow("case swapped, as a bad read-back")
            << stamp << prefix + QStringLiteral("1a2b3c4d5e6f4A7B9c0d1e2f3a4b5c6d");
        QTest::newRow("cut short, as a bad read-back") << stamp << stamp.left(20);
        QTest::newRow("another tool's") << stamp << QStringLiteral("XYZ-0011223344");
    }

    void identities()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        redactor masks(prefix);
        masks.learn_identity(first);
        masks.learn_identity(second);
        const QString a = masks.apply(QStringLiteral("identity \"%1\"").arg(first)).section(QLatin1Char('"'), 1, 1);
        const QString b = masks.apply(QStringLiteral("identity \"%1\"").arg(second)).section(QLatin1Char('"'), 1, 1);
        QVERIFY2(a != first && b != second, qPrintable(a + QLatin1Char(' ') + b));
        QVERIFY2(same_shape(first, a) && same_shape(second, b), qPrintable(a + QLatin1Char(' ') + b));
        QVERIFY(a != b);
        if (first.startsWith(prefix))
            QVERIFY(a.startsWith(prefix));
    }

    // A recorded run: the identity written and read back, in hex, and the
    // device's texts, plain in the people's lines and escaped in the
    // recording's, all found by learn() and masked alike.
    void recorded_run()
    {
        const QString identity = prefix + QStringLiteral("0DA82DB0AF19452bB4E6591028002F66");
        // A text with a space and a comma, which the recording escapes.
        const QString device = QStringLiteral("HID\\VID_258A&PID_1007&MI_01\\8&2D7F 3A1C,0&0004");
        const std::u16string device16 = device.toStdU16String();
        const QString escaped = QString::fromStdString(dc_record::escape(device16));
        QVERIFY(escaped != device);
        const QString log =
            QStringLiteral("       2\tvyrn.recording\tcall dcDevices(1/ffa0 1/ffaa, 42102) = 0 -> count=1 id=%1 "
                           "sub_id=\n"
                           "       2\tvyrn.device\tlisted 1: %2\n"
                           "   16776\tvyrn.recording\tcall dcIDWrite(%1, , 4118, 1, %3, 40) = 0\n"
                           "   16776\tvyrn.recording\tcall dcAsk(%1, , 4118, 73) = 0 -> %4\n"
                           "   16776\tvyrn.update\tidentity %5, version KTL-VRN-V1.0.0.0\n"
                           "       0\tvyrn.update\tdevice library %6/bin/libdc.so\n")
                .arg(escaped, device, hex_of(identity, dc::identity_field_length),
                     hex_of(identity, dc::device_identity_size), identity, QDir::homePath());
        redactor masks(prefix);
        masks.learn(log.toUtf8());
        const QString out = QString::fromUtf8(masks.apply(log.toUtf8()));

        QCOMPARE(out.count(QLatin1Char('\n')), log.count(QLatin1Char('\n')));
        QVERIFY2(!out.contains(identity) && !out.contains(hex_of(identity, dc::identity_field_length)),
                 qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("2D7F")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("HID\\VID_258A&PID_1007&MI_01\\")), qPrintable(out));
        QVERIFY2(!out.contains(QDir::homePath()) && out.contains(QStringLiteral("library ~/bin/libdc.so")),
                 qPrintable(out));
        QVERIFY(out.contains(QStringLiteral("version KTL-VRN-V1.0.0.0")));

        // The masked identity is the same in the people's line and in both hex forms.
        const QString masked = out.section(QStringLiteral("identity "), 1).section(QLatin1Char(','), 0, 0);
        QVERIFY(same_shape(identity, masked));
        QVERIFY2(out.contains(hex_of(masked, dc::identity_field_length)), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("-> ") + hex_of(masked, dc::identity_field_length)), qPrintable(out));
        // The device text likewise, plain and escaped.
        const QString masked_device = out.section(QStringLiteral("listed 1: "), 1).section(QLatin1Char('\n'), 0, 0);
        QVERIFY(same_shape(device, masked_device));
        QVERIFY2(out.contains(QStringLiteral("id=")
                              + QString::fromStdString(dc_record::escape(masked_device.toStdU16String()))),
                 qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(test_redaction)
#include "test_redaction.moc"
