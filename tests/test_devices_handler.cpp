// The binding to the device-control library, against the simulated libdc: what
// each wrapper passes and returns, how it copes without the callback exports or
// without the library, and the callbacks arriving on the library's own thread.
#include "devices_handler.h"
#include "library_mark.h"
#include "sim_library.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The texts the simulated mice report; the second one only matters while the
// first restarts.
const QString mouse_id = QStringLiteral("HID\\VID_258A&PID_1007&MI_01&COL05\\8&2D7F3A1C&0&0004");
// The same mouse in the form of an interface path: lower case, '#' in place of the inner
// backslashes and a class GUID at the end. The library wants it together with mouse_id; a reset
// with an empty one is refused.
const QString mouse_sub_id =
    QStringLiteral("\\\\?\\hid#vid_258a&pid_1007&mi_01&col05#8&2d7f3a1c&0&0004#{4d1e55b2-f16f-11cf-88cb-001111000030}");
// Differs from mouse_id only in the instance part, 11B6E90F against 2D7F3A1C, so a mix-up of the
// two mice shows there and nowhere else.
const QString other_mouse_id = QStringLiteral("HID\\VID_258A&PID_1007&MI_01&COL05\\8&11B6E90F&0&0004");
const QString other_mouse_sub_id =
    QStringLiteral("\\\\?\\hid#vid_258a&pid_1007&mi_01&col05#8&11b6e90f&0&0004#{4d1e55b2-f16f-11cf-88cb-001111000030}");
// Taken from the simulator's own constant, so the tests and the simulated bootloader cannot
// disagree about the id.
const QString boot_id = QString::fromUtf16(dc_sim::boot_device_id);

// Only the return code varies. The filters and the size are part of the expected text, so a
// wrapper that passes others fails on this line.
const QString filter_line = QStringLiteral("dcDevices(1/ffa0 1/ffaa, 42102) = %1");

// The pointer belongs to the string: it holds only while that string lives unchanged, so use it
// within the call it is made for and do not store it.
const char16_t *u16(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

// A null array has to become a null pointer here, because constData() would give a pointer to an
// empty text instead and the "no texts" case would no longer test null.
const char *c_text(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

// The record's texts sit at odd offsets: read them a byte pair at a time.
QString text_at(const dc::device_list &list, const void *where)
{
    const auto *end = list.bytes + sizeof list.bytes;
    QString text;
    // Both bytes of a pair must lie inside the record. A text without a terminator therefore ends
    // at the record's end, and an odd last byte is left out.
    for (const auto *p = static_cast<const std::uint8_t *>(where); p + 1 < end; p += 2) {
        // qFromLittleEndian reads from an address of any alignment and gives the same result on
        // any host; a cast to a 16-bit pointer would promise neither.
        const quint16 unit = qFromLittleEndian<quint16>(p);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// Used to show that a failed call hands back a wholly cleared record and not just a zero count in
// front of stale bytes.
bool all_zero(const void *bytes, std::size_t size)
{
    const auto *p = static_cast<const std::uint8_t *>(bytes);
    return std::all_of(p, p + size, [](std::uint8_t b) { return b == 0; });
}

// qDebug lines, from whichever thread wrote them.
struct message_capture {
    // Guards the lines, which the library's thread appends to while the test's thread reads or
    // clears them.
    std::mutex mutex;
    std::vector<std::pair<QString, std::thread::id>> lines;
    // The handler that was installed before, needed both to pass on other messages and to put it
    // back at the end.
    QtMessageHandler previous = nullptr;

    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.clear();
    }
    // Returns a copy, so the caller can go through the lines without holding the lock and without
    // the library's thread changing them underneath.
    std::vector<std::pair<QString, std::thread::id>> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
    QStringList texts()
    {
        QStringList out;
        // Goes through snapshot() for the locking. Taking the mutex here as well would deadlock,
        // as std::mutex cannot be locked twice by one thread.
        for (const auto &line : snapshot())
            out << line.first;
        return out;
    }
};
// Global because a Qt message handler is a plain function with no argument for its own data.
message_capture messages;

// Runs on the thread that logged the message, which is how the tests learn where a callback ran.
// Event lines are kept and not printed; other messages go on to the previous handler, Qt Test's
// own output among them.
void capture_message(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The events are the device category's, off unless asked for.
    if (type == QtDebugMsg && qstrcmp(context.category, "vyrn.device") == 0
        && text.startsWith(QLatin1String("OnDeviceEvent"))) {
        // Held only for the append and released on return, so the previous handler is never called
        // with the lock taken.
        std::lock_guard<std::mutex> lock(messages.mutex);
        messages.lines.emplace_back(text, std::this_thread::get_id());
        return;
    }
    if (messages.previous)
        messages.previous(type, context, text);
}

// The rows keep these as int, which spares the enum a metatype declaration.
enum rom_op { erase, finish };

} // namespace

// The cases share two simulated libraries and one handler bound to the default library. A
// library's log, mode, ROM and identity record outlast a call, so a case that uses them begins
// with configure(), which also empties the log; it then calls a wrapper and compares the log and
// the state with what the row expects. Events arrive on another thread, so cases that cause them
// wait for delivery before they end. Slots run in the order they are declared.
class test_devices_handler : public QObject {
    Q_OBJECT

    sim_library sim;
    // The same simulation without the callback exports. It is a library of its own with its own
    // log, so calls made through it do not show up in sim.
    sim_library nocb{sim_library::no_callback_path()};
    // Held by pointer because it is built only after the libraries are loaded, and because
    // handlers_come_and_go() has to give it up for a while.
    std::unique_ptr<devices_handler> handler;
    std::thread::id main_thread;

    // The last call the library logged, once the test's own call is made.
    QString last_line()
    {
        // An empty log gives an empty text, so the comparison fails with a readable message
        // instead of reading past an empty list.
        const QStringList lines = sim.log();
        return lines.isEmpty() ? QString() : lines.last();
    }

private slots:
    void initTestCase()
    {
        main_thread = std::this_thread::get_id();
        messages.previous = qInstallMessageHandler(capture_message);
        // Without this rule the debug lines are dropped before they reach capture_message(), and
        // each case that waits for an event would see an empty list.
        QLoggingCategory::setFilterRules(QStringLiteral("vyrn.device.debug=true"));
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
        QVERIFY2(nocb.load(), qPrintable(nocb.error_string()));
        handler = std::make_unique<devices_handler>();
        QVERIFY2(handler->is_bound(), qPrintable(handler->load_error()));
    }

    void cleanupTestCase()
    {
        // Drops events still queued so none reaches a handler being put back.
        sim.configure();
        qInstallMessageHandler(messages.previous);
    }

    void registers_event_callback_when_exported_data()
    {
        QTest::addColumn<bool>("without_callbacks");
        QTest::addColumn<QStringList>("calls");
        // Registering for events is the only library call expected while a handler is built; it
        // does not look for mice on its own.
        QTest::newRow("full library") << false << QStringList{QStringLiteral("dcOnDeviceEvent() = 0")};
        QTest::newRow("no callback exports") << true << QStringList();
    }

    void registers_event_callback_when_exported()
    {
        QFETCH(bool, without_callbacks);
        QFETCH(QStringList, calls);
        sim_library &library = without_callbacks ? nocb : sim;
        // Has to come before the handler is built: it empties the log, so that what remains is the
        // constructor's doing alone.
        QVERIFY(library.configure());
        const devices_handler bound(nullptr,
                                    without_callbacks ? sim_library::no_callback_path() : sim_library::default_path());
        QVERIFY(bound.is_bound());
        QCOMPARE(library.log(), calls);
    }

    // The mark is looked for, never required: a library without it is bound
    // and complete, just not simulated.
    void tells_simulated_library_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("simulated");
        QTest::newRow("simulated library") << sim_library::default_path() << true << true << true;
        QTest::newRow("simulated, no callback exports") << sim_library::no_callback_path() << true << true << true;
        // Any other library stands in for one without the mark.
#if defined(Q_OS_WIN)
        const QString unmarked = QStringLiteral("kernel32.dll");
#else
        const QString unmarked = QStringLiteral("libz.so.1");
#endif
        // Bound but not complete: is_bound() tells only that a library was loaded, and
        // missing_entry_points() tells whether it is of any use.
        QTest::newRow("unmarked library") << unmarked << true << false << false;
        // A full path into a folder that is not there, so the load has to fail whatever libraries
        // the machine has installed.
        QTest::newRow("no library")
            << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("absent/libdc.so")) << false
            << false << false;
    }

    void tells_simulated_library()
    {
        QFETCH(QString, path);
        QFETCH(bool, bound);
        QFETCH(bool, complete);
        QFETCH(bool, simulated);
        const devices_handler handler_of(nullptr, path);
        QCOMPARE(handler_of.is_bound(), bound);
        QCOMPARE(handler_of.missing_entry_points().isEmpty(), complete);
        QCOMPARE(handler_of.is_simulated(), simulated);
    }

    // Read from the file's export table without loading it (the one-copy
    // guard asks before anything is loaded): only the exported mark counts.
    void file_tells_simulated_library_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is missing
        QTest::addColumn<bool>("simulated");
        QFile library(sim_library::default_path());
        QVERIFY(library.open(QIODevice::ReadOnly));
        const QByteArray simulated = library.readAll();
        QFile plain(sim_library::no_callback_path());
        QVERIFY(plain.open(QIODevice::ReadOnly));
        const QByteArray mark("vyrnSimulatedLibrary");
        // The new name is as long as the old one, 20 characters, so nothing in the file moves and
        // the name is the only difference.
        QByteArray renamed = simulated;
        renamed.replace(mark, QByteArray("vyrnSimulatedLibrarX"));

        QTest::newRow("simulated library") << simulated << true;
        QTest::newRow("simulated, no callback exports") << plain.readAll() << true;
        QTest::newRow("the mark under another name") << renamed << false;
        // Keeps the start of a real library and loses the rest, so whatever the start refers to
        // beyond 4096 bytes is gone. The answer must be no, not a read past the end.
        QTest::newRow("cut short") << simulated.left(4096) << false;
        // Begins like an ELF file and contains the mark, yet exports nothing; a plain search for
        // the bytes would be fooled. The literal is split after \x7f because the E that follows is
        // a hex digit and would be read as part of the escape.
        QTest::newRow("a text that names the mark") << QByteArray("\x7f"
                                                                  "ELF "
                                                                  + mark + '\0')
                                                    << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void file_tells_simulated_library()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, simulated);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("libdc.so"));
        if (!bytes.isEmpty()) {
            // The file object ends with this block, which flushes and closes it before the check
            // below reads the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        QCOMPARE(library_file_is_simulated(path), simulated);
    }

    void device_count_reads_little_endian_u16_data()
    {
        QTest::addColumn<quint8>("low");
        QTest::addColumn<quint8>("high");
        QTest::addColumn<int>("count");
        QTest::newRow("zero") << quint8(0) << quint8(0) << 0;
        QTest::newRow("one") << quint8(1) << quint8(0) << 1;
        // The low byte comes first: 2 + 1 * 256 = 258.
        QTest::newRow("high byte counts") << quint8(2) << quint8(1) << 258;
        // 255 + 255 * 256 = 65535; read as a signed value it would be -1, and a loop or a check on
        // the count would go wrong.
        QTest::newRow("no sign") << quint8(0xFF) << quint8(0xFF) << 65535;
    }

    void device_count_reads_little_endian_u16()
    {
        QFETCH(quint8, low);
        QFETCH(quint8, high);
        QFETCH(int, count);
        dc::device_list list{};
        list.bytes[0] = low;
        list.bytes[1] = high;
        list.bytes[2] = 0xFF; // past the count
        QCOMPARE(device_count_of(list), count);
    }

    void list_devices_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("devices_rc");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sub_id");
        QTest::addColumn<int>("data_rc"); // -1: no registration expected

        QTest::newRow("one mouse") << "" << 0 << 1 << mouse_id << mouse_sub_id << 0;
        // Both mice are counted, but only the first one is named and registered for data.
        QTest::newRow("two mice, first one named") << "mice=2" << 0 << 2 << mouse_id << mouse_sub_id << 0;
        // The first mouse is in its bootloader and drops out of the list, so the second one takes
        // the first place with its own texts. Its registration is refused with 1, and the list
        // stands all the same.
        QTest::newRow("first restarting, second listed")
            << "mice=2;mode=boot" << 0 << 1 << other_mouse_id << other_mouse_sub_id << 1;
        // Data reports are an extra: the refusal shows in the log but takes nothing away from the
        // list.
        QTest::newRow("registration refused") << "fail=dconDeviceData" << 0 << 1 << mouse_id << mouse_sub_id << 99;
        QTest::newRow("no mouse") << "mice=0" << 0 << 0 << ""
                                  << "" << -1;
        QTest::newRow("mouse in bootloader") << "mode=boot" << 0 << 0 << ""
                                             << "" << -1;
        // The failure itself is seen only in the log; the record returned looks the same as when
        // no mouse is plugged in.
        QTest::newRow("enumeration fails") << "fail=dcDevices" << 99 << 0 << ""
                                           << "" << -1;
    }

    void list_devices()
    {
        QFETCH(QString, config);
        QFETCH(int, devices_rc);
        QFETCH(int, count);
        QFETCH(QString, id);
        QFETCH(QString, sub_id);
        QFETCH(int, data_rc);
        QVERIFY(sim.configure(config));

        const dc::device_list list = handler->list_devices().value;

        QCOMPARE(device_count_of(list), count);
        QCOMPARE(text_at(list, first_device_id(list)), id);
        QCOMPARE(text_at(list, first_device_sub_id(list)), sub_id);
        QCOMPARE(first_device_id_text(list), id);
        QCOMPARE(first_device_sub_id_text(list), sub_id);
        // The whole record must be clear, so that code which reads the texts without asking for
        // the count finds empty ones.
        if (count == 0)
            QVERIFY(all_zero(&list, sizeof list));
        QStringList expected{filter_line.arg(devices_rc)};
        // Registration follows a listing only when a mouse was listed, and it uses that mouse's
        // own two texts.
        if (data_rc >= 0)
            expected << QStringLiteral("dconDeviceData(%1, %2, 4118) = %3").arg(id, sub_id).arg(data_rc);
        QCOMPARE(sim.log(), expected);
        // Tasks run in order on the library's thread: once this event is
        // through, the data report posted by the registration was delivered.
        QVERIFY(sim.event(0));
    }

    void list_devices_registers_every_time()
    {
        QVERIFY(sim.configure());
        // No registration is remembered between calls: three listings give three pairs of calls,
        // so a mouse that was plugged in again is registered anew.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(device_count_of(handler->list_devices().value), 1);
        const QString devices = QStringLiteral("dcDevices");
        const QString data = QStringLiteral("dconDeviceData");
        QCOMPARE(sim.calls(), (QStringList{devices, data, devices, data, devices, data}));
        // Waits until the reports posted by the three registrations have been delivered, so none
        // is still under way when the next case begins.
        QVERIFY(sim.event(0));
    }

    void data_callback_tolerates_missing_data_data()
    {
        QTest::addColumn<bool>("has_ref");
        QTest::addColumn<bool>("has_data");
        QTest::newRow("report") << true << true;
        QTest::newRow("null data") << true << false;
        QTest::newRow("null reference") << false << false;
    }

    void data_callback_tolerates_missing_data()
    {
        QFETCH(bool, has_ref);
        QFETCH(bool, has_data);
        std::uint8_t report[8] = {0x06, 0x03, 0x10, 0x16, 0x01, 0x05, 0x00, 0x00};
        void *data = has_data ? report : nullptr;
        // Called directly, without the library. The size stays 8 in the null rows too, so the
        // callback has to look at both pointers and cannot go by the length alone.
        QVERIFY(devices_handler::on_device_data(has_ref ? &data : nullptr, sizeof report));
    }

    void device_exists_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("rc");
        QTest::newRow("bootloader present") << "mode=boot" << boot_id << 0;
        QTest::newRow("mouse not restarted") << "" << boot_id << 1;
        // While it is in the bootloader the mouse answers to the bootloader's id and no longer to
        // its own.
        QTest::newRow("other id") << "mode=boot" << mouse_id << 1;
        QTest::newRow("injected failure") << "mode=boot;fail=dcDeviceExist" << boot_id << 99;
    }

    void device_exists()
    {
        QFETCH(QString, config);
        QFETCH(QString, id);
        QFETCH(int, rc);
        QVERIFY(sim.configure(config));
        // Only 0 counts as success; the library's refusal, 1, and the injected 99 both come out as
        // not ok, and the log line tells them apart.
        QCOMPARE(handler->device_exists(u16(id)).ok, rc == 0);
        QCOMPARE(sim.log(), QStringList{QStringLiteral("dcDeviceExist(%1) = %2").arg(id).arg(rc)});
    }

    void enter_bootloader_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("sub_id");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("mode");
        QTest::newRow("listed mouse") << "" << mouse_sub_id << 0 << int(dc_sim::mode_boot);
        // A null QString gives a pointer to an empty text, not a null pointer. The reset is
        // refused and the mouse stays in normal mode, yet the wrapper still returns true.
        QTest::newRow("wrong sub id") << "" << QString() << 1 << int(dc_sim::mode_normal);
        QTest::newRow("injected failure") << "fail=dcReset" << mouse_sub_id << 99 << int(dc_sim::mode_normal);
    }

    void enter_bootloader()
    {
        QFETCH(QString, config);
        QFETCH(QString, sub_id);
        QFETCH(int, rc);
        QFETCH(int, mode);
        QVERIFY(sim.configure(config));
        // The reset's own status never decides: the mouse drops off the bus.
        QVERIFY(handler->enter_bootloader(u16(mouse_id), u16(sub_id)));
        QCOMPARE(sim.log(),
                 QStringList{QStringLiteral("dcReset(%1, %2, 4118, 1 0, 0) = %3").arg(mouse_id, sub_id).arg(rc)});
        // Since the wrapper's answer is the same in each row, the mode is what shows whether the
        // reset took effect.
        QCOMPARE(sim.mode(), mode);
    }

    void erase_and_finish_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("rc");
        QTest::newRow("erase") << int(erase) << "mode=boot" << boot_id << 0;
        QTest::newRow("erase, mouse not in bootloader") << int(erase) << "" << boot_id << 1;
        // The mouse is in its bootloader here, but its normal id no longer leads to it, so nothing
        // may be erased under that name.
        QTest::newRow("erase, mouse's own id") << int(erase) << "mode=boot" << mouse_id << 1;
        QTest::newRow("erase, injected failure") << int(erase) << "mode=boot;fail=dcEraseRom" << boot_id << 99;
        QTest::newRow("finish") << int(finish) << "mode=boot" << boot_id << 0;
        QTest::newRow("finish, mouse not in bootloader") << int(finish) << "" << boot_id << 1;
        QTest::newRow("finish, injected failure") << int(finish) << "mode=boot;fail=dcFinishUpdateRom" << boot_id << 99;
    }

    void erase_and_finish()
    {
        QFETCH(int, op);
        QFETCH(QString, config);
        QFETCH(QString, id);
        QFETCH(int, rc);
        QVERIFY(sim.configure(config));
        const bool ok = (op == erase ? handler->erase_rom(u16(id)) : handler->finish_update(u16(id))).ok;
        QCOMPARE(ok, rc == 0);
        const QString name = op == erase ? QStringLiteral("dcEraseRom") : QStringLiteral("dcFinishUpdateRom");
        // The second argument is expected to be empty: calls to the bootloader name the device by
        // its id alone, with no sub id.
        QCOMPARE(sim.log(), QStringList{QStringLiteral("%1(%2, , 4118) = %3").arg(name, id).arg(rc)});
    }

    void write_rom_block_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("rc");
        QTest::newRow("full block at start") << "mode=boot" << 2000 << 0 << 0;
        QTest::newRow("short block further on") << "mode=boot" << 100 << 4000 << 0;
        // Ends exactly at the ROM's end, 4000 + 96 = 4096, which is still allowed.
        QTest::newRow("last bytes of the ROM") << "mode=boot;rom_size=4096" << 96 << 4000 << 0;
        // 3000 + 2000 = 5000 is past 4096. The block is refused as a whole; the part that would
        // have fitted is not written either.
        QTest::newRow("past the ROM's end") << "mode=boot;rom_size=4096" << 2000 << 3000 << 1;
        QTest::newRow("mouse not in bootloader") << "" << 2000 << 0 << 1;
        QTest::newRow("injected failure") << "mode=boot;fail=dcBornRom" << 2000 << 0 << 99;
    }

    void write_rom_block()
    {
        QFETCH(QString, config);
        QFETCH(int, length);
        QFETCH(int, offset);
        QFETCH(int, rc);
        QVERIFY(sim.configure(config));
        dc::rom_block block{};
        // Gives 1, 8, 15 and so on, wrapping from 253 to 4. Neighbouring bytes differ, so a block
        // written one byte off would show in the comparison. The bytes past the length stay zero,
        // which the log line expects as "tail=zero".
        for (int i = 0; i < length; ++i)
            block.bytes[i] = std::uint8_t(i * 7 + 1);
        // Taken after configure() and before the write, so the comparison at the end covers the
        // bytes around the block as well.
        const QByteArray before = sim.rom();

        QCOMPARE(handler->write_rom_block(u16(boot_id), block, length, offset).ok, rc == 0);

        QCOMPARE(sim.log(), QStringList{QStringLiteral("dcBornRom(%1, , 4118, %2, %3, tail=zero) = %4")
                                            .arg(boot_id)
                                            .arg(length)
                                            .arg(offset)
                                            .arg(rc)});
        QByteArray expected = before;
        // Only an accepted write changes the expected ROM. For a refused one the old contents must
        // come back byte for byte.
        if (rc == 0)
            expected.replace(offset, length, QByteArray(reinterpret_cast<const char *>(block.bytes), length));
        QCOMPARE(sim.rom(), expected);
    }

    void check_rom_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<quint32>("length");
        QTest::addColumn<quint32>("flip"); // xor-ed onto the ROM's true value
        QTest::addColumn<int>("rc");
        QTest::newRow("matching value") << "mode=boot" << 65536u << 0u << 0;
        QTest::newRow("matching value, part of the ROM") << "mode=boot" << 1234u << 0u << 0;
        // Flips the lowest bit only, the smallest error that a checksum comparison has to notice.
        QTest::newRow("wrong value") << "mode=boot" << 65536u << 1u << 1;
        // Here left() returns the whole ROM, so the value is right for what exists and the length
        // is the only thing to refuse.
        QTest::newRow("longer than the ROM") << "mode=boot" << 65537u << 0u << 1;
        QTest::newRow("mouse not in bootloader") << "" << 65536u << 0u << 1;
        QTest::newRow("injected failure") << "mode=boot;fail=dcCheckRom" << 65536u << 0u << 99;
    }

    void check_rom()
    {
        QFETCH(QString, config);
        QFETCH(quint32, length);
        QFETCH(quint32, flip);
        QFETCH(int, rc);
        QVERIFY(sim.configure(config));
        // Worked out from the ROM as it is after configure(), so the cases do not depend on a
        // checksum written down here.
        const quint32 value = crc_of(sim.rom().left(int(length))) ^ flip;

        QCOMPARE(handler->check_rom(u16(boot_id), length, value).ok, rc == 0);

        // The value is padded to eight hex digits: 0x1f would be logged as 0x0000001f.
        QCOMPARE(sim.log(), QStringList{QStringLiteral("dcCheckRom(%1, , 4118, %2, 0x%3) = %4")
                                            .arg(boot_id)
                                            .arg(length)
                                            .arg(value, 8, 16, QLatin1Char('0'))
                                            .arg(rc)});
    }

    void write_identity_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QByteArray>("identity");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("field1");
        QTest::addColumn<QByteArray>("field2");
        // The length of the list matters as well: it is the number of writes expected, so {99}
        // means that the first write failed and no other followed.
        QTest::addColumn<QList<int>>("rcs"); // one per field written
        QTest::addColumn<bool>("ok");

        // Exactly 40 characters, and the version below exactly 17: both fill their fields to the
        // last byte and leave no room for a terminator.
        const QByteArray id40 = "VYRN-303-0123456789-ABCDEFGHIJ-abcdefghi";
        const QByteArray ver17 = "V303_1.05-build-7";
        QTest::newRow("short texts zero-filled")
            << "" << QByteArray("VYRN 303") << QByteArray("V303_1.05") << QByteArray("VYRN 303").leftJustified(40, '\0')
            << QByteArray("V303_1.05").leftJustified(17, '\0') << QList<int>{0, 0, 0} << true;
        QTest::newRow("exact lengths") << "" << id40 << ver17 << id40 << ver17 << QList<int>{0, 0, 0} << true;
        QTest::newRow("long texts cut") << "" << id40 + "XYZ" << ver17 + "77" << id40 << ver17 << QList<int>{0, 0, 0}
                                        << true;
        // Null pointers reach the wrapper here, through c_text(). They are written as fields full
        // of zeros, not refused.
        QTest::newRow("no texts") << "" << QByteArray() << QByteArray() << QByteArray(40, '\0') << QByteArray(17, '\0')
                                  << QList<int>{0, 0, 0} << true;
        QTest::newRow("identity refused: nothing more written")
            << "fail=dcIDWrite@1" << id40 << ver17 << id40 << ver17 << QList<int>{99} << false;
        // The number after '@' picks which call fails, here the second. The version's failure
        // decides the result, but the third write is still made.
        QTest::newRow("version refused: reserved still written")
            << "fail=dcIDWrite@2" << id40 << ver17 << id40 << ver17 << QList<int>{0, 99, 0} << false;
        // The third field holds only zeros, so its failure is logged and does not turn the result
        // into an error.
        QTest::newRow("reserved refused: result stands")
            << "fail=dcIDWrite@3" << id40 << ver17 << id40 << ver17 << QList<int>{0, 0, 99} << true;
        QTest::newRow("mouse not listed") << "mode=boot" << id40 << ver17 << id40 << ver17 << QList<int>{1} << false;
    }

    void write_identity()
    {
        QFETCH(QString, config);
        QFETCH(QByteArray, identity);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, field1);
        QFETCH(QByteArray, field2);
        QFETCH(QList<int>, rcs);
        QFETCH(bool, ok);
        QVERIFY(sim.configure(config));

        QCOMPARE(handler->write_identity(u16(mouse_id), u16(mouse_sub_id), c_text(identity), c_text(version)).ok, ok);

        const QByteArray fields[3] = {field1, field2, QByteArray(dc::reserved_field_length, '\0')};
        // Each field starts where the one before it ends: 0, then 0 + 40 = 40, then 40 + 17 = 57.
        const int offsets[3] = {0, 40, 57};
        QStringList lines;
        // The record is taken to be all zeros after configure(), so a field whose write was
        // refused must still read as zeros.
        QByteArray record(dc::device_identity_size, '\0');
        // Runs over the writes expected, not over all three fields, so an extra write makes the
        // two logs differ in length.
        for (int i = 0; i < rcs.size(); ++i) {
            lines << QStringLiteral("dcIDWrite(%1, %2, 4118, %3, %4, %5) = %6")
                         .arg(mouse_id, mouse_sub_id)
                         .arg(i + 1)
                         .arg(fields[i].size())
                         .arg(QString::fromLatin1(fields[i].toHex()))
                         .arg(rcs[i]);
            if (rcs[i] == 0)
                record.replace(offsets[i], fields[i].size(), fields[i]);
        }
        QCOMPARE(sim.log(), lines);
        QCOMPARE(sim.identity(), record);
    }

    void read_identity_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("rc");
        QTest::newRow("stored record") << "" << 0;
        QTest::newRow("injected failure") << "fail=dcAsk" << 99;
        QTest::newRow("mouse not listed") << "mode=boot" << 1;
    }

    void read_identity()
    {
        QFETCH(QString, config);
        QFETCH(int, rc);
        // The result of the write is not checked: in the row with the mouse in its bootloader it
        // has to fail. This is also why only the last log line is compared, as the number of
        // writes differs between the rows.
        QVERIFY(sim.configure(config));
        // A record worth reading, where the mouse takes one.
        handler->write_identity(u16(mouse_id), u16(mouse_sub_id), "VYRN 303", "V303_1.05");

        const dc::device_identity identity = handler->read_identity(u16(mouse_id), u16(mouse_sub_id)).value;

        QCOMPARE(last_line(), QStringLiteral("dcAsk(%1, %2, 4118, 73) = %3").arg(mouse_id, mouse_sub_id).arg(rc));
        const QByteArray bytes(reinterpret_cast<const char *>(&identity), sizeof identity);
        if (rc == 0) {
            QVERIFY(bytes.startsWith("VYRN 303"));
            QCOMPARE(bytes, sim.identity());
        } else {
            // A failed read gives back a cleared record, so a half-read identity cannot be taken
            // for a real one.
            QCOMPARE(bytes, QByteArray(dc::device_identity_size, '\0'));
        }
    }

    void unbound_handler_refuses_everything()
    {
        const QString missing =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("absent/libdc.so"));
        QVERIFY(!QFile::exists(missing));
        devices_handler unbound(nullptr, missing);
        QVERIFY(!unbound.is_bound());
        QVERIFY(!unbound.load_error().isEmpty());
        // Attached after construction, so it collects only what the wrappers themselves report.
        QSignalSpy logged(&unbound, &devices_handler::call_logged);

        // Even without a library the call returns a record that can be read, so callers need no
        // special case for an unbound handler.
        const dc::device_list list = unbound.list_devices().value;
        QCOMPARE(device_count_of(list), 0);
        QVERIFY(all_zero(&list, sizeof list));
        QVERIFY(!unbound.device_exists(u16(boot_id)));
        QVERIFY(!unbound.enter_bootloader(u16(mouse_id), u16(mouse_sub_id)));
        QVERIFY(!unbound.erase_rom(u16(boot_id)));
        QVERIFY(!unbound.write_rom_block(u16(boot_id), dc::rom_block{}, 2000, 0));
        QVERIFY(!unbound.check_rom(u16(boot_id), 0, 0));
        QVERIFY(!unbound.finish_update(u16(boot_id)));
        QVERIFY(!unbound.write_identity(u16(mouse_id), u16(mouse_sub_id), "VYRN 303", "V303_1.05"));
        const dc::device_identity identity = unbound.read_identity(u16(mouse_id), u16(mouse_sub_id)).value;
        QVERIFY(all_zero(&identity, sizeof identity));

        // Each wrapper says once which entry point it lacks, and the library
        // check names them in the order an update first calls them.
        const QStringList called = {
            QStringLiteral("dcDevices"),         QStringLiteral("dcDeviceExist"), QStringLiteral("dcReset"),
            QStringLiteral("dcEraseRom"),        QStringLiteral("dcBornRom"),     QStringLiteral("dcCheckRom"),
            QStringLiteral("dcFinishUpdateRom"), QStringLiteral("dcIDWrite"),     QStringLiteral("dcAsk")};
        QStringList lines;
        for (const QList<QVariant> &line : logged)
            lines << line.at(0).toString();
        QStringList expected;
        for (const QString &name : called)
            expected << name + QStringLiteral(" is missing from the device library");
        QCOMPARE(lines, expected);
        // The two callback exports are not in this list: a library without them still counts as
        // complete.
        QCOMPARE(unbound.missing_entry_points(), called);
    }

    void device_texts_end_with_the_record()
    {
        // A record filled to its end with no terminator: its texts stop at
        // the record's end (on the heap, so a read past it is caught).
        auto list = std::make_unique<dc::device_list>();
        std::memset(list->bytes, 'A', sizeof list->bytes);
        const QString id = first_device_id_text(*list);
        // Two bytes make one character, so the length is half the distance from the text's offset
        // to the record's end.
        QCOMPARE(id.size(), (dc::device_list_size - dc::device_list_id_offset) / 2);
        // Each byte is 'A', 0x41, so any pair reads 0x4141 whichever byte comes first.
        QCOMPARE(id.at(0), QChar(0x4141));
        QCOMPARE(first_device_sub_id_text(*list).size(), (dc::device_list_size - dc::device_list_sub_id_offset) / 2);
    }

    void library_without_callbacks_still_works()
    {
        QVERIFY(nocb.configure());
        devices_handler bound(nullptr, sim_library::no_callback_path());
        QVERIFY(bound.is_bound());

        const dc::device_list list = bound.list_devices().value;
        QCOMPARE(device_count_of(list), 1);
        QCOMPARE(text_at(list, first_device_id(list)), mouse_id);
        QCOMPARE(text_at(list, first_device_sub_id(list)), mouse_sub_id);
        QVERIFY(bound.write_identity(u16(mouse_id), u16(mouse_sub_id), "VYRN 303", "V303_1.05"));
        const dc::device_identity identity = bound.read_identity(u16(mouse_id), u16(mouse_sub_id)).value;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&identity), sizeof identity), nocb.identity());
        // No registration follows the listing here, because the library does not export it. The
        // three writes are the three fields of one identity record.
        QCOMPARE(nocb.calls(),
                 (QStringList{QStringLiteral("dcDevices"), QStringLiteral("dcIDWrite"), QStringLiteral("dcIDWrite"),
                              QStringLiteral("dcIDWrite"), QStringLiteral("dcAsk")}));
        QVERIFY(!nocb.event(dc_sim::event_arrived)); // nothing was registered

        // Starts over with an empty log, a mouse already in its bootloader and a ROM of 2000
        // bytes, so that a single full block fills it.
        QVERIFY(nocb.configure(QStringLiteral("mode=boot;rom_size=2000")));
        dc::rom_block block{};
        std::fill(std::begin(block.bytes), std::end(block.bytes), std::uint8_t(0x5A));
        QVERIFY(bound.device_exists(u16(boot_id)));
        QVERIFY(bound.erase_rom(u16(boot_id)));
        QVERIFY(bound.write_rom_block(u16(boot_id), block, 2000, 0));
        // The checksum is made from 2000 bytes of 0x5A apart from the library, so it matches only
        // if the block arrived complete.
        QVERIFY(bound.check_rom(u16(boot_id), 2000, crc_of(QByteArray(2000, char(0x5A)))));
        QVERIFY(bound.finish_update(u16(boot_id)));
        // Finishing sends the mouse into its restart, so it is neither in the bootloader nor back
        // to normal yet.
        QCOMPARE(nocb.mode(), int(dc_sim::mode_restarting));
    }

    void event_reports_low_half_of_code_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("line");
        // The low half of 0x00012345 is 0x2345, which is 9029; the 1 in the high half must not
        // show.
        QTest::newRow("high half set") << 0x00012345u << "OnDeviceEvent 9029";
        QTest::newRow("removed") << dc_sim::event_removed << "OnDeviceEvent 32772";
        QTest::newRow("only high half") << 0xFFFF0000u << "OnDeviceEvent 0";
        QTest::newRow("largest low half") << 0x0000FFFFu << "OnDeviceEvent 65535";
    }

    void event_reports_low_half_of_code()
    {
        QFETCH(quint32, code);
        QFETCH(QString, line);
        QVERIFY(sim.configure());
        // Emptied after configure(), so events left over from an earlier case cannot be counted as
        // this one's.
        messages.clear();
        QVERIFY(sim.event(code)); // returns once delivered
        const auto lines = messages.snapshot();
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines.front().first, line);
        // The callback runs on the library's thread, so what it touches must not belong to the
        // main thread alone.
        QVERIFY(lines.front().second != main_thread);
    }

    void reset_events_reach_callback()
    {
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0")));
        messages.clear();
        QVERIFY(handler->enter_bootloader(u16(mouse_id), u16(mouse_sub_id)));
        const QStringList expected{QStringLiteral("OnDeviceEvent 32772"), QStringLiteral("OnDeviceEvent 32768")};
        // The reset returns before its events are through, so this keeps checking until both have
        // come, in this order, or its time is up.
        QTRY_COMPARE(messages.texts(), expected);
        for (const auto &line : messages.snapshot())
            QVERIFY(line.second != main_thread);
    }

    // Only the last reference unloads the library, so the fixture's own ones go
    // first; each round leaves the library's thread idle before the handler goes.
    void handlers_come_and_go()
    {
        // The handler goes before the fixture's own reference below, so that after both the
        // library is out of memory and the first round starts with a fresh copy.
        handler.reset();
        QVERIFY(sim.unload());
        for (int round = 0; round < 3; ++round) {
            sim_library control;
            QVERIFY(control.configure(QStringLiteral("boot_delay_ms=0")));
            // A fresh copy: the last round's registration went with the unload.
            QVERIFY(!control.event(1));
            auto bound = std::make_unique<devices_handler>();
            QVERIFY(bound->is_bound());
            messages.clear();
            // The high half is set and the low half is the round, so the line to expect is
            // "OnDeviceEvent 0", then 1, then 2. Each round thereby recognises its own event.
            QVERIFY(control.event(0x00010000u + quint32(round)));
            QCOMPARE(device_count_of(bound->list_devices().value), 1);
            QVERIFY(bound->enter_bootloader(u16(mouse_id), u16(mouse_sub_id)));
            // The last event of the reset; waiting for it makes sure that the library's thread has
            // no more of the reset to do.
            QTRY_VERIFY(messages.texts().contains(QStringLiteral("OnDeviceEvent 32768")));
            // Returns once it is delivered, and tasks run in order, so the thread is idle after
            // this line.
            QVERIFY(control.event(0));
            QCOMPARE(messages.texts().first(), QStringLiteral("OnDeviceEvent %1").arg(round));
            // Given up before the handler, so that the handler holds the last reference and its
            // own destruction unloads the library.
            control.unload();
            bound.reset();
        }
        // Puts back what was given up at the start, so that the fixture is whole again for
        // cleanupTestCase() and for any case added after this one.
        handler = std::make_unique<devices_handler>();
        QVERIFY(handler->is_bound());
        QVERIFY(sim.load());
    }
};

// The cases need the QCoreApplication this creates, for the program's folder and for the event
// loop behind the QTRY checks, but no display.
QTEST_GUILESS_MAIN(test_devices_handler)
#include "test_devices_handler.moc"
