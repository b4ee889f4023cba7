// The simulated mouse behind libdc, driven through its exported entry points
// exactly as the tool drives the real one, and the image tool that feeds it.
#include "image_builder.h"
#include "sim_library.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace {

// The id of the bootloader and the product code. The tests name these two in their calls except
// where a row tries a wrong one.
const char16_t *const boot_id = dc_sim::boot_device_id;
constexpr quint32 product = dc::product_code;
// A simulated delay the calls made within it must not outrun: long enough for
// a loaded machine under the sanitizers (40 ms was outrun now and then).
constexpr int lasting_delay_ms = 400;
// Waits past such a delay.
constexpr int past_the_delay_ms = lasting_delay_ms + 50;

// A text from a _data row: a null QString stands for a null pointer.
const char16_t *u16(const QString &text)
{
    // The pointer leads into the text's own buffer, so the QString must outlive the call it is
    // passed to and stay unchanged until then. An empty text that isn't null gives a pointer to a
    // lone terminator, which the library may treat differently from a null pointer.
    return text.isNull() ? nullptr : reinterpret_cast<const char16_t *>(text.utf16());
}

QString from_u16(const std::u16string &text)
{
    return QString::fromUtf16(text.data(), int(text.size()));
}

// Puts each unit together from two bytes, low byte first, so it also works at odd offsets, where a
// char16_t can't be read in place. It ends at a zero unit or when fewer than two bytes are left:
// 41 00 42 00 00 00 gives "AB". Without the quint8 casts a byte such as 0xAB could be
// sign-extended and spoil the high half.
std::u16string text_at(const QByteArray &buffer, int offset)
{
    std::u16string text;
    for (int i = offset; i + 1 < buffer.size(); i += 2) {
        const char16_t unit = char16_t(quint8(buffer[i]) | quint8(buffer[i + 1]) << 8);
        if (unit == 0)
            break;
        text += unit;
    }
    return text;
}

// The braces set the other entries to zero, so the filter asks for a single usage and page pair.
// The slot is not checked and must lie within the filter's table.
dc::device_filter filter_for(quint16 usage, quint16 page, int slot = 0)
{
    dc::device_filter filter{};
    filter.entries[slot] = {usage, page};
    return filter;
}

// Asks before it sleeps, so a condition that already holds costs no wait. It gives up only when
// done() has just failed and the time is over. The condition runs on the caller's thread and has
// to take any lock it needs itself.
bool poll_until(const std::function<bool()> &done, int ms = 2000)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// What the callbacks saw, from whichever thread they ran on.
struct callback_recorder {
    // Guards the fields below: the callbacks fill them on the library's thread while a test reads
    // them on its own.
    std::mutex mutex;
    std::vector<quint32> codes;
    // Filled by both record_event() and record_data(), so an index here matches one in codes or
    // data only while a test uses just one of the two callbacks.
    std::vector<std::thread::id> threads;
    std::vector<QByteArray> data;
    // Runs parallel to data: the second argument of the same call.
    std::vector<quint32> extras;
    int stray_calls = 0;

    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        codes.clear();
        threads.clear();
        data.clear();
        extras.clear();
        stray_calls = 0;
    }
    // Returns a copy, so that a test can compare it without holding the lock. The mutex is not
    // recursive: don't call this while holding it.
    std::vector<quint32> codes_now()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return codes;
    }
    size_t data_count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return data.size();
    }
};
// Global because the callbacks are plain functions and get no context argument that could lead
// them to a recorder.
callback_recorder recorder;

// The code and the thread go in under one lock, so a reader that sees the code finds its thread as
// well.
bool DC_CALL record_event(std::uint32_t code)
{
    std::lock_guard<std::mutex> lock(recorder.mutex);
    recorder.codes.push_back(code);
    recorder.threads.push_back(std::this_thread::get_id());
    return true;
}

// Put into the caller's variable after record_event() has been registered. A count above zero
// means that the library went back to that variable instead of keeping the address it held.
bool DC_CALL stray_event(std::uint32_t)
{
    std::lock_guard<std::mutex> lock(recorder.mutex);
    ++recorder.stray_calls;
    return true;
}

// Copies the report during the call, so the recorder doesn't depend on how long the library keeps
// the buffer. It takes a fixed 8 bytes whatever `extra` says; data_callback() then checks that
// `extra` is 8 too.
bool DC_CALL record_data(void **data_ref, std::uint32_t extra)
{
    std::lock_guard<std::mutex> lock(recorder.mutex);
    recorder.data.push_back(QByteArray(static_cast<const char *>(*data_ref), 8));
    recorder.extras.push_back(extra);
    recorder.threads.push_back(std::this_thread::get_id());
    return true;
}

// The kernel lists mapped files under their resolved paths, so a path through a symbolic link has
// to be resolved before the search. The file must exist, because canonicalFilePath() gives an
// empty text for a missing one.
bool is_mapped(const QString &path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFileInfo(path).canonicalFilePath().toUtf8());
}

// The resolved functions, held as plain pointers so that the whole set can be copied into another
// thread. They are valid only while the library stays loaded; after unload() and load() they must
// be resolved again.
struct entry_points {
    dc::fn_device_exist exist = nullptr;
    dc::fn_devices devices = nullptr;
    dc::fn_on_device_event on_event = nullptr;
    dc::fn_on_device_data on_data = nullptr;
    dc::fn_ask ask = nullptr;
    dc::fn_reset reset = nullptr;
    dc::fn_id_write id_write = nullptr;
    dc::fn_erase_rom erase = nullptr;
    dc::fn_born_rom born = nullptr;
    dc::fn_check_rom check = nullptr;
    dc::fn_finish_update_rom finish = nullptr;
    dc::fn_unused notify = nullptr;
};

} // namespace

// One loaded library serves the whole run. initTestCase() resolves its functions and learns the
// ids of the listed mouse; a test then sets the simulated world up with configure(), makes calls
// through `api` and looks at the effect through `sim`, which reads the mode, ROM, identity and log
// without going through the calls under test. The world outlives a test, so one that depends on
// the mouse's state has to configure it first.
class test_sim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void exported_names();
    void config_errors_data();
    void config_errors();
    void log_format();

    void devices_filter_data();
    void devices_filter();
    void devices_size_bound_data();
    void devices_size_bound();
    void texts_in_place();

    void boot_appearance_data();
    void boot_appearance();
    void normal_calls_refused_data();
    void normal_calls_refused();
    void bootloader_calls_refused_data();
    void bootloader_calls_refused();
    void born_rom_bounds_data();
    void born_rom_bounds();
    void check_rom_data();
    void check_rom();
    void restart_timing_data();
    void restart_timing();

    void identity_write_data();
    void identity_write();
    void ask_size_bound_data();
    void ask_size_bound();
    void corruption_data();
    void corruption();

    void fault_injection_data();
    void fault_injection();

    void state_file_reload_data();
    void state_file_reload();
    void state_file_rejected_data();
    void state_file_rejected();
    void state_file_never_blocks_data();
    void state_file_never_blocks();

    void device_events_data();
    void device_events();
    void event_registration();
    void data_callback();
    void unload_stops_callback_thread();

    void image_layout_data();
    void image_layout();
    void image_rejected_data();
    void image_rejected();
    void image_tool_data();
    void image_tool();
    void sample_image_flashes();

private:
    bool resolve_api();
    bool configure(const QString &config);
    bool to_bootloader();
    int flash(const QByteArray &rom);
    QByteArray ask_identity();
    QByteArray write_identity();

    sim_library sim;
    entry_points api;
    // Copies of the texts the first listing gave. They are reused after later configurations and
    // reloads, so the simulation has to list its mouse under the same ids each time.
    std::u16string mouse_id;
    std::u16string mouse_sub_id;
};

// Fills `api` from the library as it is loaded now. It must run again after each reload, since the
// old pointers lead into unmapped code. One missing name makes it return false, so the tests don't
// go on to call a null pointer.
bool test_sim::resolve_api()
{
    api.exist = sim.entry<dc::fn_device_exist>("dcDeviceExist");
    api.devices = sim.entry<dc::fn_devices>("dcDevices");
    api.on_event = sim.entry<dc::fn_on_device_event>("dcOnDeviceEvent");
    // This exported name starts with "dcon", unlike its neighbours, and the log spells it the same
    // way. The lookup is by exact name, so it must stay as it is.
    api.on_data = sim.entry<dc::fn_on_device_data>("dconDeviceData");
    api.ask = sim.entry<dc::fn_ask>("dcAsk");
    api.reset = sim.entry<dc::fn_reset>("dcReset");
    api.id_write = sim.entry<dc::fn_id_write>("dcIDWrite");
    api.erase = sim.entry<dc::fn_erase_rom>("dcEraseRom");
    api.born = sim.entry<dc::fn_born_rom>("dcBornRom");
    api.check = sim.entry<dc::fn_check_rom>("dcCheckRom");
    api.finish = sim.entry<dc::fn_finish_update_rom>("dcFinishUpdateRom");
    api.notify = sim.entry<dc::fn_unused>("dcNotify");
    return api.exist && api.devices && api.on_event && api.on_data && api.ask && api.reset && api.id_write && api.erase
           && api.born && api.check && api.finish && api.notify;
}

// If a check fails here, QtTest runs none of the test functions, so they can rely on `api` and the
// two ids.
void test_sim::initTestCase()
{
    QVERIFY2(sim.load(), qPrintable(sim.error_string()));
    QVERIFY(resolve_api());
    QVERIFY(configure(QString()));
    QByteArray list(dc::device_list_size, '\0');
    QCOMPARE(api.devices(filter_for(1, 0xFFA0), list.data(), list.size()), 0);
    mouse_sub_id = text_at(list, dc::device_list_sub_id_offset);
    mouse_id = text_at(list, dc::device_list_id_offset);
    QVERIFY(!mouse_id.empty());
    // With an empty sub id, the row "empty sub id" in normal_calls_refused_data() would name the
    // right mouse instead of a wrong one.
    QVERIFY(!mouse_sub_id.empty());
}

// QtTest calls this before each test function and again before each data row, so what one row
// recorded doesn't count in the next.
void test_sim::init()
{
    recorder.clear();
}

// Prints the library's own reason, which a failed QVERIFY(configure(...)) would not show. Tests
// that expect a refusal call sim.configure() directly and so leave no warning in the output.
bool test_sim::configure(const QString &config)
{
    if (sim.configure(config))
        return true;
    qWarning("%s", qPrintable(sim.error_string()));
    return false;
}

// True means that the reset was accepted, not that the bootloader can be reached: with boot=never
// this still succeeds while dcDeviceExist goes on failing.
bool test_sim::to_bootloader()
{
    quint8 result = 0xEE;
    return api.reset(mouse_id.c_str(), mouse_sub_id.c_str(), product, dc::reset_mode{{1, 0}}, &result, 0) == 0;
}

// Erase and write in full blocks whose unused tail is zero, as the tool does.
int test_sim::flash(const QByteArray &rom)
{
    // Returns the first non-zero result and sends nothing after it; 0 means all was taken. The
    // mouse must already be in its bootloader, or the erase is refused. A ROM of 4096 bytes goes
    // out as 2000 bytes at 0, 2000 at 2000 and 96 at 4000.
    if (const int rc = api.erase(boot_id, u"", product))
        return rc;
    for (int offset = 0; offset < rom.size(); offset += dc::rom_block_size) {
        QByteArray block = rom.mid(offset, dc::rom_block_size);
        // Taken before the padding: the call gets the real length, 96 for the last block of 4096
        // bytes, while the buffer behind it is a full block.
        const int length = block.size();
        block.append(QByteArray(dc::rom_block_size - length, '\0'));
        if (const int rc = api.born(boot_id, u"", product, block.constData(), length, offset))
            return rc;
    }
    return 0;
}

// An empty array means that the call was refused. The buffer starts out as 0xAB bytes, so any part
// of the record that the call left alone would differ from the zeros and texts the tests expect.
QByteArray test_sim::ask_identity()
{
    QByteArray record(dc::device_identity_size, '\xAB');
    if (api.ask(mouse_id.c_str(), mouse_sub_id.c_str(), product, record.data(), record.size()) != 0)
        return {};
    return record;
}

// All three fields, with lower-case letters and a version shorter than its field.
QByteArray test_sim::write_identity()
{
    // Exactly 40 characters, with letters from a to f among them: the "case" row of corruption()
    // needs some to swap.
    const QByteArray identity = "vyrn-303-sn-0a1b2c3d4e5f-right-hand-blue";
    QByteArray version = "V303_1.05";
    version.append(QByteArray(dc::version_field_length - version.size(), '\0'));
    const QByteArray reserved = "RSV-0001-00-7Z";
    // A field is taken only at its exact length, so a text edited to another length stops here,
    // before anything is written to the mouse.
    if (identity.size() != 40 || reserved.size() != 14)
        return {};
    const QByteArray fields[] = {identity, version, reserved};
    // The device counts its fields from 1, the array from 0.
    for (int field = 1; field <= 3; ++field) {
        const QByteArray &data = fields[field - 1];
        if (api.id_write(mouse_id.c_str(), mouse_sub_id.c_str(), product, field, data.constData(), data.size()) != 0)
            return {};
    }
    // The whole record as dcAsk returns it: 40 + 17 + 14 bytes, then two zeros that no field
    // covers, 73 in all.
    return identity + version + reserved + QByteArray(2, '\0');
}

// --- exports and configuration -------------------------------------------

void test_sim::exported_names()
{
    // A second build of the library, loaded next to the first. It must lack the two functions that
    // register callbacks and export the others.
    sim_library nocb(sim_library::no_callback_path());
    QVERIFY2(nocb.load(), qPrintable(nocb.error_string()));
    for (const char *name : dc::entry_names) {
        const bool callback = qstrcmp(name, "dcOnDeviceEvent") == 0 || qstrcmp(name, "dconDeviceData") == 0;
        QVERIFY2(sim.resolve(name), name);
        // Holds when exactly one side is true: a callback name must be missing here, and any other
        // name must be found.
        QVERIFY2(bool(nocb.resolve(name)) != callback, name);
    }
    for (const char *name : dc_sim::control_names)
        QVERIFY2(sim.resolve(name), name);

    // Without registration there is nothing to deliver events through, and
    // the two builds keep separate worlds.
    QVERIFY(nocb.configure(QStringLiteral("mode=boot")));
    QVERIFY(!nocb.event(1));
    QCOMPARE(nocb.mode(), int(dc_sim::mode_boot));
    QVERIFY(configure(QString()));
    QCOMPARE(sim.mode(), int(dc_sim::mode_normal));
}

void test_sim::config_errors_data()
{
    // Each text must be refused as a whole; config_errors() then checks that the world is back at
    // its defaults.
    QTest::addColumn<QString>("config");
    QTest::newRow("unknown key") << "colour=red";
    QTest::newRow("no value") << "mice";
    // Two is the most the simulation takes; devices_filter_data() uses 0 and 2.
    QTest::newRow("too many mice") << "mice=3";
    QTest::newRow("negative mice") << "mice=-1";
    QTest::newRow("bad mode") << "mode=sideways";
    QTest::newRow("bootloader without mouse") << "mice=0;mode=boot";
    // The whole value has to be a number; digits followed by a letter are refused, not cut off.
    QTest::newRow("delay not a number") << "boot_delay_ms=1s";
    QTest::newRow("negative delay") << "restart_delay_ms=-5";
    QTest::newRow("empty ROM") << "rom_size=0";
    QTest::newRow("bad boot") << "boot=sometimes";
    QTest::newRow("unknown entry point") << "fail=dcFormatDisk";
    // Calls are counted from 1, so @0 could not match any call.
    QTest::newRow("call zero") << "fail=dcBornRom@0";
    QTest::newRow("call not a number") << "fail=dcBornRom@third";
    // One known name in the list doesn't save the other.
    QTest::newRow("unknown corruption") << "corrupt=identity,everything";
    QTest::newRow("empty state path") << "state=";
    // Nothing of a rejected config may stick, not even its valid items.
    QTest::newRow("valid items then a bad one") << "rom_size=4096;mode=boot;fail=dcAsk;bogus=1";
}

void test_sim::config_errors()
{
    QFETCH(QString, config);
    // Start away from the defaults, so the checks below can tell three outcomes apart: the old ROM
    // of 2048 bytes kept, the 4096 of the rejected text taken over, or the default of 65536
    // restored.
    QVERIFY(configure(QStringLiteral("rom_size=2048;mode=boot")));
    QVERIFY(!sim.configure(config));
    QCOMPARE(sim.mode(), int(dc_sim::mode_normal));
    QCOMPARE(sim.rom().size(), 65536);
    // Also shows that a fail=dcAsk from the rejected text is not in force.
    QVERIFY(!ask_identity().isEmpty());
}

// Other tests read this log to prove the order of calls: pin its format.
void test_sim::log_format()
{
    // Without the delays the bootloader answers right after the reset, so the expected log doesn't
    // depend on timing.
    QVERIFY(configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0;rom_size=4096")));
    const QString id = from_u16(mouse_id);
    const QString sub = from_u16(mouse_sub_id);
    QStringList expected;

    dc::device_filter filter = filter_for(1, 0xFFA0);
    // Leaves slots 1 and 2 empty: the log shows only the entries in use, with the usage in decimal
    // and the page in hexadecimal.
    filter.entries[3] = {1, 0xFFAA};
    QByteArray list(dc::device_list_size, '\0');
    QCOMPARE(api.devices(filter, list.data(), list.size()), 0);
    expected << QStringLiteral("dcDevices(1/ffa0 1/ffaa, 42102) = 0");

    // A valid pointer to a null callback is a call the library accepts. Passing a null pointer
    // instead is refused, as event_registration() shows.
    dc::data_callback no_data = nullptr;
    QCOMPARE(api.on_data(mouse_id.c_str(), mouse_sub_id.c_str(), product, &no_data), 0);
    expected << QStringLiteral("dconDeviceData(%1, %2, 4118) = 0").arg(id, sub);
    dc::event_callback no_event = nullptr;
    QCOMPARE(api.on_event(&no_event), 0);
    expected << QStringLiteral("dcOnDeviceEvent() = 0");

    QVERIFY(!ask_identity().isEmpty());
    expected << QStringLiteral("dcAsk(%1, %2, 4118, 73) = 0").arg(id, sub);
    // The length is given because the text holds zeros: 9 characters and 8 zeros make the 17 bytes
    // of the field. The log prints them in hexadecimal, so "V303" becomes 56333033.
    const QByteArray version("V303_1.05\0\0\0\0\0\0\0\0", 17);
    QCOMPARE(api.id_write(mouse_id.c_str(), mouse_sub_id.c_str(), product, 2, version.constData(), 17), 0);
    expected << QStringLiteral("dcIDWrite(%1, %2, 4118, 2, 17, 563330335f312e30350000000000000000) = 0").arg(id, sub);

    // A refused call is logged as well, with its result. Here the mouse is still in normal mode.
    QCOMPARE(api.erase(boot_id, u"", product), dc_sim::rc_refused);
    expected << QStringLiteral("dcEraseRom(HID\\Vid_258a&Pid_ff12, , 4118) = 1");

    QVERIFY(to_bootloader());
    expected << QStringLiteral("dcReset(%1, %2, 4118, 1 0, 0) = 0").arg(id, sub);
    QCOMPARE(api.exist(boot_id), 0);
    expected << QStringLiteral("dcDeviceExist(HID\\Vid_258a&Pid_ff12) = 0");

    const QByteArray rom = vyrn_image::pseudo_random_rom(4096, 11);
    QCOMPARE(flash(rom), 0);
    expected << QStringLiteral("dcEraseRom(HID\\Vid_258a&Pid_ff12, , 4118) = 0")
             << QStringLiteral("dcBornRom(HID\\Vid_258a&Pid_ff12, , 4118, 2000, 0, tail=zero) = 0")
             << QStringLiteral("dcBornRom(HID\\Vid_258a&Pid_ff12, , 4118, 2000, 2000, tail=zero) = 0")
             << QStringLiteral("dcBornRom(HID\\Vid_258a&Pid_ff12, , 4118, 96, 4000, tail=zero) = 0");
    // With a length of 96, the block's bytes from 96 on are its tail. They are 01 here and not
    // zero, which the log reports as "tail=dirty" while the call still succeeds.
    const QByteArray dirty(dc::rom_block_size, '\x01');
    QCOMPARE(api.born(boot_id, u"", product, dirty.constData(), 96, 4000), 0);
    expected << QStringLiteral("dcBornRom(HID\\Vid_258a&Pid_ff12, , 4118, 96, 4000, tail=dirty) = 0");

    // Not the ROM's check value, so the call is refused. The log gives the length in decimal and
    // the value in hexadecimal.
    QCOMPARE(api.check(boot_id, u"", product, 4096, 0x1a2b3c4d), dc_sim::rc_refused);
    expected << QStringLiteral("dcCheckRom(HID\\Vid_258a&Pid_ff12, , 4118, 4096, 0x1a2b3c4d) = 1");
    QCOMPARE(api.finish(boot_id, u"", product), 0);
    expected << QStringLiteral("dcFinishUpdateRom(HID\\Vid_258a&Pid_ff12, , 4118) = 0");
    QCOMPARE(api.notify(), 0);
    expected << QStringLiteral("dcNotify() = 0");

    QCOMPARE(sim.log(), expected);
    // calls() gives just the names, in the order of the log. The helpers in `sim` that read the
    // log leave no entry of their own, or the last name would not be dcNotify.
    QCOMPARE(sim.calls().first(), QStringLiteral("dcDevices"));
    QCOMPARE(sim.calls().last(), QStringLiteral("dcNotify"));
    // A new configuration starts with an empty log, so tests that configure first can compare the
    // whole of it.
    QVERIFY(configure(QString()));
    QCOMPARE(sim.log(), QStringList());
}

// --- listing ---------------------------------------------------------------

void test_sim::devices_filter_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("listed_mouse"); // -1 none, 0 the modelled one, 1 the other

    QTest::newRow("page ffa0") << "" << 1 << 0xFFA0 << 0 << 1 << 0;
    // Slot 19 is the last one of the filter, so the library has to look through the whole table
    // and not stop at the first empty entry.
    QTest::newRow("page ffaa in the last slot") << "" << 1 << 0xFFAA << 19 << 1 << 0;
    QTest::newRow("wrong usage") << "" << 2 << 0xFFA0 << 0 << 0 << -1;
    QTest::newRow("wrong page") << "" << 1 << 0xFFA1 << 0 << 0 << -1;
    QTest::newRow("no mouse") << "mice=0" << 1 << 0xFFA0 << 0 << 0 << -1;
    QTest::newRow("two mice") << "mice=2" << 1 << 0xFFA0 << 0 << 2 << 0;
    QTest::newRow("in bootloader") << "mode=boot" << 1 << 0xFFA0 << 0 << 0 << -1;
    // mode=boot moves only the modelled mouse into its bootloader. The other stays listed and
    // becomes the first entry.
    QTest::newRow("two mice, one in bootloader") << "mice=2;mode=boot" << 1 << 0xFFA0 << 0 << 1 << 1;
}

void test_sim::devices_filter()
{
    QFETCH(QString, config);
    QFETCH(int, usage);
    QFETCH(int, page);
    QFETCH(int, slot);
    QFETCH(int, count);
    QFETCH(int, listed_mouse);

    QVERIFY(configure(config));
    // Filled with a pattern, so that bytes the call didn't write can be told from zeros it did
    // write.
    QByteArray list(dc::device_list_size, '\xAB');
    QCOMPARE(api.devices(filter_for(quint16(usage), quint16(page), slot), list.data(), list.size()), 0);
    // The list starts with the number of entries as two bytes, low byte first.
    QCOMPARE(int(qFromLittleEndian<quint16>(list.constData())), count);

    const std::u16string sub = text_at(list, dc::device_list_sub_id_offset);
    const std::u16string id = text_at(list, dc::device_list_id_offset);
    switch (listed_mouse) {
    case -1:
        // With nothing to list, only the two bytes of the count are written and the rest of the
        // buffer is left alone.
        QCOMPARE(list.mid(2), QByteArray(dc::device_list_size - 2, '\xAB'));
        break;
    case 0:
        QVERIFY(id == mouse_id && sub == mouse_sub_id);
        break;
    default:
        QVERIFY(!id.empty() && !sub.empty());
        QVERIFY(id != mouse_id && sub != mouse_sub_id);
        // Only the modelled mouse takes calls.
        QCOMPARE(api.ask(id.c_str(), sub.c_str(), product, list.data(), 73), dc_sim::rc_refused);
        break;
    }
}

void test_sim::devices_size_bound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    // No size from 0 up is too small: the call succeeds and writes as much of the list as fits,
    // even if that cuts the count or a text in two.
    for (int size : {0, 1, 2, 1087, 1088, 1200, 1597, 1598, 1650, dc::device_list_size})
        QTest::addRow("size %d", size) << size << true;
    QTest::newRow("negative size") << -1 << false;
}

void test_sim::devices_size_bound()
{
    QFETCH(int, size);
    QFETCH(bool, accepted);
    // Two mice, so that the list has more than one entry to cut off.
    QVERIFY(configure(QStringLiteral("mice=2")));
    const int guard = 64;
    // The reference list, fetched at full size. The 64 bytes behind it show a write past the end
    // even in the row with the largest size.
    QByteArray full(dc::device_list_size + guard, '\xAB');
    QCOMPARE(api.devices(filter_for(1, 0xFFA0), full.data(), dc::device_list_size), 0);

    QByteArray small(dc::device_list_size + guard, '\xAB');
    const int rc = api.devices(filter_for(1, 0xFFA0), small.data(), size);
    QCOMPARE(rc == 0, accepted);
    // A negative size must count as nothing written, and it can't be passed to left() and mid(),
    // where it has other meanings.
    const int written = qMax(size, 0);
    if (!accepted)
        QCOMPARE(small, QByteArray(small.size(), '\xAB'));
    QCOMPARE(small.left(written), full.left(written));
    // From the given size on the buffer must be untouched. For size 1 that starts in the middle of
    // the count.
    QCOMPARE(small.mid(written), QByteArray(small.size() - written, '\xAB'));
}

// The tool hands the texts on where dcDevices put them, at odd offsets.
void test_sim::texts_in_place()
{
    QVERIFY(configure(QStringLiteral("boot_delay_ms=0")));
    QByteArray list(dc::device_list_size, '\0');
    QCOMPARE(api.devices(filter_for(1, 0xFFA0), list.data(), list.size()), 0);
    // These pointers lead straight into the list and may not be aligned for char16_t, so the
    // library has to read the texts without relying on alignment.
    const auto *id = reinterpret_cast<const char16_t *>(list.constData() + dc::device_list_id_offset);
    const auto *sub = reinterpret_cast<const char16_t *>(list.constData() + dc::device_list_sub_id_offset);
    QByteArray record(dc::device_identity_size, '\0');
    QCOMPARE(api.ask(id, sub, product, record.data(), record.size()), 0);
    QCOMPARE(sim.log().last(),
             QStringLiteral("dcAsk(%1, %2, 4118, 73) = 0").arg(from_u16(mouse_id), from_u16(mouse_sub_id)));
    QVERIFY(to_bootloader());

    // The bootloader's id and the empty sub id at odd addresses too.
    const QString boot = QString::fromUtf16(boot_id);
    // One byte to make the address odd, the id with its terminator, then a lone terminator as the
    // empty text. The id has 21 characters, so this is 1 + 44 + 2 = 47 bytes, with the id at 1 and
    // the empty text at 45.
    QByteArray odd(1 + 2 * (boot.size() + 1) + 2, '\0');
    // Copies the id without its terminator; the zeros already in the buffer end it.
    memcpy(odd.data() + 1, boot.utf16(), size_t(2 * boot.size()));
    const auto *odd_boot = reinterpret_cast<const char16_t *>(odd.constData() + 1);
    const auto *odd_empty = reinterpret_cast<const char16_t *>(odd.constData() + odd.size() - 2);
    QCOMPARE(api.exist(odd_boot), 0);
    QCOMPARE(api.erase(odd_boot, odd_empty, product), 0);
}

// --- bootloader ------------------------------------------------------------

void test_sim::boot_appearance_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("tests_before");
    // One step each: 'o' present, 'x' absent, 'w' a wait past lasting_delay_ms.
    QTest::addColumn<QString>("steps");

    QTest::newRow("no delay") << "boot_delay_ms=0" << 0 << "oo";
    // Two tests right after the reset must fail and the one after the wait must succeed. The first
    // two have to come within 400 ms.
    QTest::newRow("after a delay") << QStringLiteral("boot_delay_ms=%1").arg(lasting_delay_ms) << 0 << "xxwo";
    QTest::newRow("from the third test") << "boot_after_tests=3" << 0 << "xxooo";
    // Time plays no part once a count is set: the first test fails although the delay is 0, and
    // the second succeeds.
    QTest::newRow("count ignores the delay") << "boot_after_tests=2;boot_delay_ms=0" << 0 << "xwoo";
    // Three tests before the reset already exceed the count of 2. Even so, the first one after it
    // must fail.
    QTest::newRow("tests before the reset don't count") << "boot_after_tests=2" << 3 << "xo";
    // boot=never wins over a delay that has run out and, in the next row, over a count that has
    // been reached.
    QTest::newRow("never") << "boot=never;boot_delay_ms=0" << 0 << "xwxxxx";
    QTest::newRow("never, counting") << "boot=never;boot_after_tests=1" << 0 << "xxx";
}

void test_sim::boot_appearance()
{
    QFETCH(QString, config);
    QFETCH(int, tests_before);
    QFETCH(QString, steps);

    QVERIFY(configure(config));
    // The mouse is still in normal mode, so these tests must fail whatever the row configures.
    for (int i = 0; i < tests_before; ++i)
        QVERIFY(api.exist(boot_id) != 0);
    QVERIFY(to_bootloader());
    // The mode changes as soon as the reset is accepted, even in rows where the bootloader can't
    // be found yet. Don't take mode() for a sign that it answers.
    QCOMPARE(sim.mode(), int(dc_sim::mode_boot));

    QByteArray list(dc::device_list_size, '\0');
    QCOMPARE(api.devices(filter_for(1, 0xFFA0), list.data(), list.size()), 0);
    // The mouse leaves the normal list at once, so between the reset and the bootloader's arrival
    // it can be found in neither place.
    QCOMPARE(int(qFromLittleEndian<quint16>(list.constData())), 0);

    for (int i = 0; i < steps.size(); ++i) {
        const QChar step = steps.at(i);
        if (step == QLatin1Char('w')) {
            std::this_thread::sleep_for(std::chrono::milliseconds(past_the_delay_ms));
            continue;
        }
        const bool present = api.exist(boot_id) == 0;
        QVERIFY2(present == (step == QLatin1Char('o')), qPrintable(QStringLiteral("step %1").arg(i)));
    }
    // Another id must fail even when the bootloader is there, and so must a null pointer, which
    // the library has to check before it reads the text.
    QVERIFY(api.exist(u"HID\\Vid_258a&Pid_ff13") != 0);
    QVERIFY(api.exist(nullptr) != 0);
    QCOMPARE(sim.mode(), int(dc_sim::mode_boot));
}

// Calls that name the listed mouse, each made wrong in one way.
void test_sim::normal_calls_refused_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("id");  // "*" the listed mouse's
    QTest::addColumn<QString>("sub"); // "*" the listed mouse's
    QTest::addColumn<int>("named_product");

    QTest::newRow("wrong product") << ""
                                   << "*"
                                   << "*" << 4119;
    QTest::newRow("wrong id") << ""
                              << "HID\\VID_258A&PID_1007"
                              << "*" << 4118;
    QTest::newRow("empty sub id") << ""
                                  << "*"
                                  << "" << 4118;
    // A null QString, which u16() turns into a null pointer. The row above passes a real but empty
    // text.
    QTest::newRow("null id") << "" << QString() << "*" << 4118;
    QTest::newRow("bootloader ids") << "" << QString::fromUtf16(boot_id) << "" << 4118;
    QTest::newRow("mouse in bootloader") << "mode=boot"
                                         << "*"
                                         << "*" << 4118;
    QTest::newRow("no mouse") << "mice=0"
                              << "*"
                              << "*" << 4118;
}

void test_sim::normal_calls_refused()
{
    QFETCH(QString, config);
    QFETCH(QString, id);
    QFETCH(QString, sub);
    QFETCH(int, named_product);

    QVERIFY(configure(config));
    // Named variables, because u16() returns pointers into them and the calls below need those to
    // stay valid.
    const QString listed_id = from_u16(mouse_id), listed_sub = from_u16(mouse_sub_id);
    const char16_t *id_text = u16(id == QLatin1String("*") ? listed_id : id);
    const char16_t *sub_text = u16(sub == QLatin1String("*") ? listed_sub : sub);
    // Taken after configure(), since some rows start in the bootloader or without a mouse. A
    // refused call must leave things as they were, whatever they were.
    const int mode = sim.mode();
    const QByteArray identity = sim.identity();

    QByteArray buffer(dc::device_identity_size, '\xAB');
    QCOMPARE(api.ask(id_text, sub_text, quint32(named_product), buffer.data(), buffer.size()), dc_sim::rc_refused);
    QCOMPARE(buffer, QByteArray(dc::device_identity_size, '\xAB'));
    // A valid length for field 1, so the row's wrong id, product or mode is the only cause left
    // for the refusal.
    const QByteArray data(40, 'q');
    QCOMPARE(api.id_write(id_text, sub_text, quint32(named_product), 1, data.constData(), 40), dc_sim::rc_refused);
    dc::data_callback callback = &record_data;
    QCOMPARE(api.on_data(id_text, sub_text, quint32(named_product), &callback), dc_sim::rc_refused);
    quint8 result = 0xEE;
    // The reset comes last: if it were wrongly accepted, it would change the mode for the calls
    // before it.
    QCOMPARE(api.reset(id_text, sub_text, quint32(named_product), dc::reset_mode{{1, 0}}, &result, 0),
             dc_sim::rc_refused);

    QCOMPARE(result, quint8(0xEE));
    QCOMPARE(sim.mode(), mode);
    QCOMPARE(sim.identity(), identity);
    // Had the registration gone through, the report would come later and on another thread. So
    // this waits 30 ms for something that must not happen.
    QVERIFY(!poll_until([] { return recorder.data_count() > 0; }, 30));
}

void test_sim::bootloader_calls_refused_data()
{
    QTest::addColumn<QString>("config");
    // How to reach the state to test after configure(): nothing more, a reset, or the end of an
    // update.
    QTest::addColumn<QString>("setup"); // "", "reset" or "finish"
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<int>("named_product");
    const QString boot = QString::fromUtf16(boot_id);

    QTest::newRow("normal mode") << ""
                                 << "" << boot << "" << 4118;
    // The reset succeeds and the mode is already boot, but the bootloader never shows up. The
    // calls must go by its presence, not by the mode.
    QTest::newRow("bootloader not there yet") << "boot=never"
                                              << "reset" << boot << "" << 4118;
    // A delay of a minute keeps the mouse restarting for as long as the row runs.
    QTest::newRow("restarting") << "mode=boot;restart_delay_ms=60000"
                                << "finish" << boot << "" << 4118;
    QTest::newRow("wrong product") << "mode=boot"
                                   << "" << boot << "" << 4119;
    QTest::newRow("wrong id") << "mode=boot"
                              << ""
                              << "HID\\Vid_258a&Pid_ff13"
                              << "" << 4118;
    // The id has to match letter for letter, in contrast to how Windows compares such ids.
    QTest::newRow("id differs in case") << "mode=boot"
                                        << ""
                                        << "HID\\VID_258A&PID_FF12"
                                        << "" << 4118;
    QTest::newRow("sub id given") << "mode=boot"
                                  << "" << boot << "1" << 4118;
    // The bootloader takes an empty sub id; a null pointer is not accepted in its place.
    QTest::newRow("null sub id") << "mode=boot"
                                 << "" << boot << QString() << 4118;
}

void test_sim::bootloader_calls_refused()
{
    QFETCH(QString, config);
    QFETCH(QString, setup);
    QFETCH(QString, id);
    QFETCH(QString, sub);
    QFETCH(int, named_product);

    QVERIFY(configure(config));
    // Both preparations use the right ids and product, whatever the row names, so that only the
    // calls under test can fail.
    if (setup == QLatin1String("reset"))
        QVERIFY(to_bootloader());
    if (setup == QLatin1String("finish"))
        QCOMPARE(api.finish(boot_id, u"", dc::product_code), 0);
    const int mode = sim.mode();
    const QByteArray rom = sim.rom();
    const QByteArray block(dc::rom_block_size, '\x5A');

    // The arguments other than those of the row are valid: a full block at 0 and the check value
    // that belongs to the ROM. A refusal therefore comes from the ids, the product or the mouse's
    // state.
    QCOMPARE(api.erase(u16(id), u16(sub), quint32(named_product)), dc_sim::rc_refused);
    QCOMPARE(api.born(u16(id), u16(sub), quint32(named_product), block.constData(), 2000, 0), dc_sim::rc_refused);
    QCOMPARE(api.check(u16(id), u16(sub), quint32(named_product), quint32(rom.size()), crc_of(rom)),
             dc_sim::rc_refused);
    // Last, because an accepted finish would take the mouse out of its bootloader and make the
    // other calls fail for the wrong reason.
    QCOMPARE(api.finish(u16(id), u16(sub), quint32(named_product)), dc_sim::rc_refused);

    QCOMPARE(sim.rom(), rom);
    QCOMPARE(sim.mode(), mode);
}

void test_sim::born_rom_bounds_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("accepted");
    // ROM of 4096 bytes.
    QTest::newRow("full block at 0") << 2000 << 0 << true;
    // 2096 + 2000 = 4096, the very end of the ROM. One byte further, at 2097, the whole block is
    // refused and not cut short.
    QTest::newRow("full block ending at the end") << 2000 << 2096 << true;
    QTest::newRow("last byte") << 1 << 4095 << true;
    // A block without bytes may start right at the end, at 4096, but not beyond it.
    QTest::newRow("nothing at the end") << 0 << 4096 << true;
    QTest::newRow("one byte past the end") << 2000 << 2097 << false;
    QTest::newRow("starts at the end") << 1 << 4096 << false;
    QTest::newRow("nothing past the end") << 0 << 4097 << false;
    QTest::newRow("block too long") << 2001 << 0 << false;
    QTest::newRow("negative length") << -1 << 0 << false;
    QTest::newRow("negative offset") << 1 << -1 << false;
    // INT_MAX - 100 + 2000 doesn't fit an int. A bounds check that added the two as ints could
    // wrap to a negative sum and let the block pass.
    QTest::newRow("offset + length overflows") << 2000 << INT_MAX - 100 << false;
}

void test_sim::born_rom_bounds()
{
    QFETCH(int, length);
    QFETCH(int, offset);
    QFETCH(bool, accepted);

    QVERIFY(configure(QStringLiteral("mode=boot;rom_size=4096")));
    // Erasing sets each byte to 0xFF, which gives the comparison below a known background.
    QCOMPARE(api.erase(boot_id, u"", product), 0);
    QCOMPARE(sim.rom(), QByteArray(4096, '\xFF'));

    // Non-zero past `length` too: only the first `length` bytes may land.
    QByteArray block(dc::rom_block_size + 8, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i % 251);
    const int rc = api.born(boot_id, u"", product, block.constData(), length, offset);
    QCOMPARE(rc == 0, accepted);

    // For an accepted block exactly `length` bytes change at `offset`; for a refused one the ROM
    // stays fully erased.
    QByteArray expected(4096, '\xFF');
    if (accepted)
        expected.replace(offset, length, block.left(length));
    QCOMPARE(sim.rom(), expected);
}

void test_sim::check_rom_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("crc_length"); // -1: a wrong value
    QTest::addColumn<bool>("accepted");
    QTest::newRow("whole ROM") << 4096 << 4096 << true;
    QTest::newRow("prefix") << 1000 << 1000 << true;
    QTest::newRow("nothing") << 0 << 0 << true;
    QTest::newRow("wrong value") << 4096 << -1 << false;
    // The ROM's own value, but for another length: the check has to cover just the first 1000
    // bytes and so must refuse it.
    QTest::newRow("value of another length") << 1000 << 4096 << false;
    // The value fits the 4096 bytes there are, so the length alone is the reason to refuse.
    QTest::newRow("longer than the ROM") << 4097 << 4096 << false;
}

void test_sim::check_rom()
{
    QFETCH(int, length);
    QFETCH(int, crc_length);
    QFETCH(bool, accepted);

    QVERIFY(configure(QStringLiteral("mode=boot;rom_size=4096")));
    const QByteArray rom = vyrn_image::pseudo_random_rom(4096, 7);
    QCOMPARE(flash(rom), 0);
    // Flipping one bit of the right value makes sure that it is wrong. For a length of 0 the value
    // is that of an empty array.
    const quint32 value = crc_length < 0 ? crc_of(rom) ^ 0x80u : crc_of(rom.left(crc_length));
    QCOMPARE(api.check(boot_id, u"", product, quint32(length), value) == 0, accepted);
    // Neither an accepted nor a refused check may change the ROM.
    QCOMPARE(sim.rom(), rom);
}

void test_sim::restart_timing_data()
{
    QTest::addColumn<int>("delay");
    QTest::newRow("at once") << 0;
    QTest::newRow("after a delay") << lasting_delay_ms;
}

void test_sim::restart_timing()
{
    QFETCH(int, delay);
    QVERIFY(configure(QStringLiteral("boot_delay_ms=0;rom_size=4096;restart_delay_ms=%1").arg(delay)));
    // Must come before the reset, since a mouse in its bootloader refuses identity writes. The
    // value is kept to show that the identity survives the update.
    const QByteArray identity = write_identity();
    QVERIFY(!identity.isEmpty());
    QVERIFY(to_bootloader());
    const QByteArray rom = vyrn_image::pseudo_random_rom(4096, 3);
    QCOMPARE(flash(rom), 0);
    QCOMPARE(api.finish(boot_id, u"", product), 0);

    QByteArray list(dc::device_list_size, '\0');
    // True when the call succeeds and lists exactly one mouse. It reads the list anew each time,
    // so it can be asked before and after the restart.
    const auto listed = [&] {
        return api.devices(filter_for(1, 0xFFA0), list.data(), list.size()) == 0
               && qFromLittleEndian<quint16>(list.constData()) == 1;
    };
    // While it restarts, the mouse must answer neither as a normal device nor as a bootloader.
    // These checks have to be done within the 400 ms of the delay; with a delay of 0 there is no
    // such state to see.
    if (delay > 0) {
        QCOMPARE(sim.mode(), int(dc_sim::mode_restarting));
        QVERIFY(!listed());
        QVERIFY(ask_identity().isEmpty());
        QVERIFY(!to_bootloader());
        QVERIFY(api.exist(boot_id) != 0);
        QCOMPARE(api.erase(boot_id, u"", product), dc_sim::rc_refused);
        std::this_thread::sleep_for(std::chrono::milliseconds(past_the_delay_ms));
    }
    // No call ends the restart: the mode has to turn normal by the passing of time alone.
    QCOMPARE(sim.mode(), int(dc_sim::mode_normal));
    QVERIFY(listed());
    QCOMPARE(ask_identity(), identity);
    QCOMPARE(sim.rom(), rom);
}

// --- identity --------------------------------------------------------------

void test_sim::identity_write_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("length");
    // Where the field starts in the record. Each follows the one before: 0, then 0 + 40 = 40, then
    // 40 + 17 = 57.
    QTest::addColumn<int>("offset"); // -1: refused
    QTest::addColumn<bool>("null_data");
    QTest::newRow("identity") << 1 << 40 << 0 << false;
    QTest::newRow("version") << 2 << 17 << 40 << false;
    QTest::newRow("third field") << 3 << 14 << 57 << false;
    QTest::newRow("identity, version length") << 1 << 17 << -1 << false;
    QTest::newRow("version, identity length") << 2 << 40 << -1 << false;
    QTest::newRow("third field, one short") << 3 << 13 << -1 << false;
    // No field is optional or may be shorter than its full length, so an empty one is refused too.
    QTest::newRow("version, empty") << 2 << 0 << -1 << false;
    QTest::newRow("field 0") << 0 << 40 << -1 << false;
    QTest::newRow("field 4") << 4 << 14 << -1 << false;
    // The length is right for the field, so the null pointer is the only thing wrong.
    QTest::newRow("no data") << 2 << 17 << -1 << true;
}

void test_sim::identity_write()
{
    QFETCH(int, field);
    QFETCH(int, length);
    QFETCH(int, offset);
    QFETCH(bool, null_data);

    QVERIFY(configure(QString()));
    // Gives all three fields known contents first, so that a write landing in a neighbouring field
    // would show.
    const QByteArray before = write_identity();
    QVERIFY(!before.isEmpty());
    QByteArray data(length, '\0');
    for (int i = 0; i < length; ++i)
        data[i] = char('A' + i % 26);
    const int rc = api.id_write(mouse_id.c_str(), mouse_sub_id.c_str(), product, field,
                                null_data ? nullptr : data.constData(), length);
    QByteArray expected = before;
    if (offset >= 0) {
        QCOMPARE(rc, 0);
        expected.replace(offset, length, data);
    } else {
        QCOMPARE(rc, dc_sim::rc_refused);
    }
    // Checked both in the mouse's memory and through dcAsk. After a refused write, both must still
    // give the old record.
    QCOMPARE(sim.identity(), expected);
    QCOMPARE(ask_identity(), expected);
}

void test_sim::ask_size_bound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    // 73 is the whole record. A smaller buffer gets its beginning and a larger one, here 200
    // bytes, gets 73 and no more.
    for (int size : {0, 1, 40, 72, 73, 200})
        QTest::addRow("size %d", size) << size << true;
    QTest::newRow("negative size") << -1 << false;
}

void test_sim::ask_size_bound()
{
    QFETCH(int, size);
    QFETCH(bool, accepted);
    QVERIFY(configure(QString()));
    const QByteArray record = write_identity();
    QVERIFY(!record.isEmpty());

    QByteArray buffer(256, '\xAB');
    const int rc = api.ask(mouse_id.c_str(), mouse_sub_id.c_str(), product, buffer.data(), size);
    QCOMPARE(rc == 0, accepted);
    // For size 40 this is 40 and for size 200 it is 73. Everything from there to the end of the
    // 256 bytes must still hold the pattern.
    const int written = accepted ? qMin(size, dc::device_identity_size) : 0;
    QCOMPARE(buffer.left(written), record.left(written));
    QCOMPARE(buffer.mid(written), QByteArray(buffer.size() - written, '\xAB'));
}

void test_sim::corruption_data()
{
    QTest::addColumn<QString>("corrupt");
    QTest::newRow("none") << "none";
    QTest::newRow("identity") << "identity";
    QTest::newRow("version") << "version";
    QTest::newRow("case") << "case";
    QTest::newRow("version17") << "version17";
    QTest::newRow("short_identity") << "short_identity";
}

void test_sim::corruption()
{
    QFETCH(QString, corrupt);
    QVERIFY(configure(QStringLiteral("corrupt=") + corrupt));
    // The writes succeed in each row, because the corruption is applied to what dcAsk returns and
    // not to what is stored.
    const QByteArray stored = write_identity();
    QVERIFY(!stored.isEmpty());
    const QByteArray got = ask_identity();
    // Also catches a refused call, for which ask_identity() returns an empty array, before the
    // loop below compares byte by byte.
    QCOMPARE(got.size(), dc::device_identity_size);
    QCOMPARE(sim.identity(), stored); // the mouse keeps the real bytes

    QList<int> changed;
    for (int i = 0; i < got.size(); ++i) {
        if (got[i] != stored[i])
            changed << i;
    }
    // Whether all changed bytes lie in the range, with `to` left out: 0 to 40 is the identity and
    // 40 to 57 the version. It is true for an empty list, so rows that expect a change need a
    // check of their own.
    const auto within = [&](int from, int to) {
        for (int i : changed) {
            if (i < from || i >= to)
                return false;
        }
        return true;
    };
    if (corrupt == QLatin1String("none")) {
        QVERIFY(changed.isEmpty());
    } else if (corrupt == QLatin1String("identity")) {
        QCOMPARE(changed.size(), 1);
        QVERIFY(within(0, 40));
    } else if (corrupt == QLatin1String("version")) {
        QCOMPARE(changed.size(), 1);
        QVERIFY(within(40, 57));
    } else if (corrupt == QLatin1String("case")) {
        // Swaps upper and lower case, but only for the letters that are hexadecimal digits. In
        // ASCII the two cases differ in the bit 0x20: 'a' is 0x61 and 'A' is 0x41.
        QByteArray swapped = stored.left(40);
        for (char &c : swapped)
            if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                c ^= 0x20;
        QCOMPARE(got.left(40), swapped);
        QVERIFY(within(0, 40));
        QVERIFY(!changed.isEmpty());
    } else if (corrupt == QLatin1String("version17")) {
        // The version then fills its 17 bytes without a terminator, so a reader that looks for a
        // zero would run on into the third field. The 9 real characters stay in front.
        QVERIFY(!got.mid(40, 17).contains('\0'));
        QVERIFY(got.mid(40, 17).startsWith("V303_1.05"));
        QVERIFY(within(40, 57));
    } else if (corrupt == QLatin1String("short_identity")) {
        // A zero inside the 40 bytes makes the identity end early when it is read as text, but not
        // so early that it is empty.
        QVERIFY(got.left(40).contains('\0'));
        QVERIFY(!got.startsWith('\0'));
        QVERIFY(within(0, 40));
    } else {
        QFAIL("unknown row");
    }
}

// --- faults on demand ------------------------------------------------------

void test_sim::fault_injection_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("entry");
    // One call each: 'f' must fail as injected and change nothing, 'o' must succeed.
    QTest::addColumn<QString>("calls");

    QTest::newRow("erase always") << "mode=boot;fail=dcEraseRom"
                                  << "dcEraseRom"
                                  << "fff";
    // The count goes by calls to that function: the third fails, and the fourth succeeds again.
    QTest::newRow("third block") << "mode=boot;fail=dcBornRom@3"
                                 << "dcBornRom"
                                 << "oofo";
    QTest::newRow("check on the second call") << "mode=boot;fail=dcCheckRom@2"
                                              << "dcCheckRom"
                                              << "ofo";
    QTest::newRow("finish") << "mode=boot;fail=dcFinishUpdateRom@1"
                            << "dcFinishUpdateRom"
                            << "fo";
    QTest::newRow("presence test") << "mode=boot;fail=dcDeviceExist@2"
                                   << "dcDeviceExist"
                                   << "ofo";
    QTest::newRow("listing always") << "fail=dcDevices"
                                    << "dcDevices"
                                    << "ff";
    // One key can hold several faults, separated by commas.
    QTest::newRow("ask first and third") << "fail=dcAsk@1,dcAsk@3"
                                         << "dcAsk"
                                         << "fofo";
    QTest::newRow("identity write") << "fail=dcIDWrite@2"
                                    << "dcIDWrite"
                                    << "ofo";
    QTest::newRow("reset always") << "fail=dcReset"
                                  << "dcReset"
                                  << "fff";
    QTest::newRow("reset once") << "fail=dcReset@1"
                                << "dcReset"
                                << "fo";
    QTest::newRow("keys add up") << "mode=boot;fail=dcEraseRom;fail=dcBornRom@2"
                                 << "dcBornRom"
                                 << "ofo";
}

void test_sim::fault_injection()
{
    QFETCH(QString, config);
    QFETCH(QString, entry);
    QFETCH(QString, calls);
    QVERIFY(configure(config));

    const char16_t *id = mouse_id.c_str(), *sub = mouse_sub_id.c_str();
    for (int i = 0; i < calls.size(); ++i) {
        // Taken anew before each call, because a call that succeeds may change the state and only
        // a failed one is held to it.
        const int mode = sim.mode();
        const QByteArray rom = sim.rom(), identity = sim.identity();
        QByteArray out(dc::device_list_size, '\xAB');
        quint8 result = 0xEE;
        // Neither success nor the injected code, so a branch that didn't set it would fail both
        // checks.
        int rc = -1;
        if (entry == QLatin1String("dcEraseRom")) {
            rc = api.erase(boot_id, u"", product);
        } else if (entry == QLatin1String("dcBornRom")) {
            // Other contents for each call, so that a failed call which wrote its block all the
            // same would show in the ROM.
            const QByteArray block(dc::rom_block_size, char(0x10 + i));
            rc = api.born(boot_id, u"", product, block.constData(), 2000, 2000 * i);
        } else if (entry == QLatin1String("dcCheckRom")) {
            // A valid check of the present ROM: without the injected fault it would succeed, as
            // the rows' 'o' steps require.
            rc = api.check(boot_id, u"", product, quint32(rom.size()), crc_of(rom));
        } else if (entry == QLatin1String("dcFinishUpdateRom")) {
            rc = api.finish(boot_id, u"", product);
        } else if (entry == QLatin1String("dcDeviceExist")) {
            rc = api.exist(boot_id);
        } else if (entry == QLatin1String("dcDevices")) {
            rc = api.devices(filter_for(1, 0xFFA0), out.data(), out.size());
        } else if (entry == QLatin1String("dcAsk")) {
            rc = api.ask(id, sub, product, out.data(), dc::device_identity_size);
        } else if (entry == QLatin1String("dcIDWrite")) {
            const QByteArray data(40, char('a' + i));
            rc = api.id_write(id, sub, product, 1, data.constData(), 40);
        } else if (entry == QLatin1String("dcReset")) {
            // A reset that succeeds puts the mouse into its bootloader, so a further one would be
            // refused. The rows therefore have no second 'o'.
            rc = api.reset(id, sub, product, dc::reset_mode{{1, 0}}, &result, 0);
        } else {
            QFAIL("unknown entry");
        }

        const QString where = QStringLiteral("call %1").arg(i + 1);
        QVERIFY2(sim.log().last().startsWith(entry + QLatin1Char('(')), qPrintable(where));
        if (calls.at(i) == QLatin1Char('o')) {
            QVERIFY2(rc == 0, qPrintable(where));
            continue;
        }
        // The exact code matters: it tells the injected fault from rc_refused, which an ordinary
        // wrong call would give.
        QVERIFY2(rc == dc_sim::rc_injected, qPrintable(where));
        QVERIFY2(sim.log().last().endsWith(QStringLiteral(") = %1").arg(dc_sim::rc_injected)), qPrintable(where));
        QVERIFY2(sim.mode() == mode, qPrintable(where));
        QVERIFY2(sim.rom() == rom, qPrintable(where));
        QVERIFY2(sim.identity() == identity, qPrintable(where));
        // A failed call may not touch its output either, neither the buffer nor the result byte.
        QVERIFY2(out == QByteArray(out.size(), '\xAB'), qPrintable(where));
        QVERIFY2(result == 0xEE, qPrintable(where));
    }
}

// --- state file ------------------------------------------------------------

void test_sim::state_file_reload_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("progress"); // how far the first run got before it was killed
    QTest::addColumn<int>("mode_after");

    QTest::newRow("identity written") << ""
                                      << "identity" << int(dc_sim::mode_normal);
    // The later run doesn't repeat boot=never, so there the bootloader is present. Only the mode
    // comes from the file, not the behaviour configured for the first run.
    QTest::newRow("waiting for the bootloader") << "boot=never"
                                                << "reset" << int(dc_sim::mode_boot);
    QTest::newRow("half flashed") << "boot_delay_ms=0"
                                  << "flash" << int(dc_sim::mode_boot);
    // The delay of a minute can't have passed, yet the later run finds a normal mouse: a restart
    // that was under way counts as done after loading.
    QTest::newRow("restarting") << "boot_delay_ms=0;restart_delay_ms=60000"
                                << "finish" << int(dc_sim::mode_normal);
}

void test_sim::state_file_reload()
{
    QFETCH(QString, config);
    QFETCH(QString, progress);
    QFETCH(int, mode_after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString state = QStringLiteral("state=%1;rom_size=4096").arg(dir.filePath(QStringLiteral("mouse.state")));
    // The file must exist right after the configuration, before any call has changed the mouse.
    QVERIFY(configure(state + QLatin1Char(';') + config));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("mouse.state"))));

    QVERIFY(!write_identity().isEmpty());
    // Each step includes the ones before: "flash" also resets, and "finish" also resets and
    // writes.
    if (progress != QLatin1String("identity")) {
        QVERIFY(to_bootloader());
        if (progress != QLatin1String("reset")) {
            QCOMPARE(api.erase(boot_id, u"", product), 0);
            const QByteArray block(dc::rom_block_size, '\x42');
            // Only bytes 500 to 1499 are written after the erase, so the saved ROM must hold both
            // written and erased parts.
            QCOMPARE(api.born(boot_id, u"", product, block.constData(), 1000, 500), 0);
        }
        if (progress == QLatin1String("finish"))
            QCOMPARE(api.finish(boot_id, u"", product), 0);
    }
    const QByteArray rom = sim.rom();
    const QByteArray identity = sim.identity();

    // A later run: the defaults, then the same file.
    QVERIFY(configure(QStringLiteral("rom_size=4096")));
    QVERIFY(sim.identity() != identity);
    QVERIFY(configure(state));
    QCOMPARE(sim.mode(), mode_after);
    QCOMPARE(sim.rom(), rom);
    QCOMPARE(sim.identity(), identity);
    if (mode_after == dc_sim::mode_boot)
        QCOMPARE(api.exist(boot_id), 0);
    else
        QCOMPARE(ask_identity(), identity);
    // No other file may be left beside the state file, such as the temporary one it is saved
    // through.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("mouse.state")});
}

void test_sim::state_file_rejected_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("accepted_with"); // a config that takes the same file, if any
    // Two hexadecimal digits for each byte: 146 for the record of 73 bytes and, below, 8192 for a
    // ROM of 4096.
    const QByteArray identity = "identity=" + QByteArray(146, '0') + "\n";
    const QByteArray rom4096 = "rom=" + QByteArray(8192, 'f') + "\n";
    QTest::newRow("not a state file") << QByteArray("hello\n") << "rom_size=4096"
                                      << "";
    QTest::newRow("no mode") << QByteArray("vyrn-sim-state 1\n" + identity + rom4096) << "rom_size=4096"
                             << "";
    QTest::newRow("bad hex") << QByteArray("vyrn-sim-state 1\nmode=boot\n" + identity + "rom=zz\n") << "rom_size=4096"
                             << "";
    // The file is valid in itself, which loading it with the matching size proves. Only the size
    // in the configuration makes it unusable.
    QTest::newRow("ROM size differs") << QByteArray("vyrn-sim-state 1\nmode=boot\n" + identity + rom4096)
                                      << "rom_size=8192"
                                      << "rom_size=4096";
}

void test_sim::state_file_rejected()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, config);
    QFETCH(QString, accepted_with);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("mouse.state")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    if (!accepted_with.isEmpty()) {
        QVERIFY(configure(accepted_with + QStringLiteral(";state=") + file.fileName()));
        QCOMPARE(sim.mode(), int(dc_sim::mode_boot));
    }
    // After the accepted load above the mouse is in its bootloader, so the normal mode checked
    // next shows that the failure went back to the defaults.
    QVERIFY(!sim.configure(config + QStringLiteral(";state=") + file.fileName()));
    QCOMPARE(sim.mode(), int(dc_sim::mode_normal));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content); // left for a person to look at
}

namespace {
// The process's resident memory in KiB, as the kernel counts it.
long resident_kib()
{
    // The line reads like "VmRSS:   12345 kB": cutting six characters, trimming and taking the
    // first word gives 12345. Without the file or the line the result is -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
} // namespace

void test_sim::state_file_never_blocks_data()
{
    QTest::addColumn<QString>("put"); // what takes the state file's place while the program runs

    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a FIFO, removed again") << "fifo, removed";
    QTest::newRow("a 2 GB file") << "large";
    QTest::newRow("a FIFO under the temporary name") << "fifo at tmp";
}

// Whatever stands where the state file was, the program's calls go on: the
// file is opened without blocking, read only when it can be a state, and
// never while a call waits for the library's lock.
void test_sim::state_file_never_blocks()
{
    QFETCH(QString, put);
    // How long the calls may take before they count as stuck.
    constexpr int answer_ms = 2000;
    // Far below the 2 GB of the large file, so reading that file into memory would exceed it,
    // while ordinary allocations stay under it.
    constexpr long most_growth_kib = 100 * 1024;
    constexpr qint64 large = qint64(2) << 30;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString state = dir.filePath(QStringLiteral("mouse.state"));
    const QString other = dir.filePath(QStringLiteral("other"));
    QVERIFY(configure(QStringLiteral("rom_size=4096;state=") + state));
    const long resident_before = resident_kib();

    // Here the state file itself stays in place and the FIFO sits where the next save wants to
    // create its temporary file. So there is no need to wait for the library to notice it.
    if (put.startsWith(QLatin1String("fifo at tmp"))) {
        QCOMPARE(::mkfifo(QFile::encodeName(state + QStringLiteral(".tmp")).constData(), 0600), 0);
    } else {
        if (put == QLatin1String("large")) {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(large));
        } else {
            // Made under another name and then renamed, so the library meets it complete. Opening
            // a FIFO in the ordinary way waits for the other end, which nobody opens here.
            QCOMPARE(::mkfifo(QFile::encodeName(other).constData(), 0600), 0);
        }
        QVERIFY(QFile::remove(state));
        QVERIFY(QFile::rename(other, state));
        // The library looks every 100 ms.
        QThread::msleep(300);
        // Removed only after the library has had time to find it: a thread already waiting in an
        // open would not be freed by this.
        if (put == QLatin1String("fifo, removed"))
            QVERIFY(QFile::remove(state));
        QThread::msleep(300);
    }

    // On a thread of its own, so that a call stuck behind the lock fails the
    // test instead of hanging it.
    auto answered = std::make_shared<std::promise<int>>();
    std::future<int> answer = answered->get_future();
    const entry_points calls = api;
    const std::u16string id = mouse_id;
    const std::u16string sub_id = mouse_sub_id;
    std::thread([answered, calls, id, sub_id] {
        QByteArray list(dc::device_list_size, '\0');
        calls.devices(filter_for(1, 0xFFA0), list.data(), list.size());
        // A write saves the state: through the temporary name.
        const QByteArray identity(dc::identity_field_length, 'K');
        answered->set_value(
            calls.id_write(id.c_str(), sub_id.c_str(), product, 1, identity.constData(), identity.size()));
    }).detach();
    // On a timeout this leaves the function, so get() below is reached only when the value is
    // there and can't block.
    QCOMPARE(answer.wait_for(std::chrono::milliseconds(answer_ms)), std::future_status::ready);
    // The write has to be accepted as well, whatever stands in the place of the state file or its
    // temporary name.
    QCOMPARE(answer.get(), 0);
    QVERIFY2(resident_kib() - resident_before < most_growth_kib,
             qPrintable(QStringLiteral("%1 KiB more").arg(resident_kib() - resident_before)));
    // Lets go of the state path before `dir` deletes its folder at the end of the function.
    QVERIFY(configure(QString()));
}

// --- callbacks -------------------------------------------------------------

void test_sim::device_events_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<bool>("arrives");

    QTest::newRow("into the bootloader") << "boot_delay_ms=5" << false << true;
    // Here no time brings the bootloader; it appears at the first presence test, which the test
    // makes itself once the removal has been seen.
    QTest::newRow("bootloader by count") << "boot_after_tests=1" << false << true;
    QTest::newRow("bootloader never comes") << "boot=never;boot_delay_ms=0" << false << false;
    QTest::newRow("restart after an update") << "mode=boot;restart_delay_ms=5" << true << true;
}

void test_sim::device_events()
{
    QFETCH(QString, config);
    QFETCH(bool, finish);
    QFETCH(bool, arrives);

    QVERIFY(configure(config));
    // The library must keep the address, not the caller's variable.
    dc::event_callback callback = &record_event;
    QCOMPARE(api.on_event(&callback), 0);
    callback = &stray_event;

    if (finish)
        QCOMPARE(api.finish(boot_id, u"", product), 0);
    else
        QVERIFY(to_bootloader());
    // The removal has to come first and without any further call.
    QVERIFY(poll_until([] { return !recorder.codes_now().empty(); }));
    if (arrives) {
        // Its result doesn't matter. The call is there for the row where the bootloader waits for
        // a test; in the others the arrival comes with time.
        api.exist(boot_id);
        QVERIFY(poll_until([] { return recorder.codes_now().size() >= 2; }));
    } else {
        // Time for an arrival that must not come, before the codes are compared.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }

    std::vector<quint32> expected{dc_sim::event_removed};
    if (arrives)
        expected.push_back(dc_sim::event_arrived);
    QCOMPARE(recorder.codes_now(), expected);
    // The codes use the upper 16 bits, so a receiver that kept only the lower half would see other
    // values.
    for (quint32 code : expected)
        QVERIFY((code >> 16) != 0);
    // Taken only after codes_now() above, which locks the same mutex and would deadlock if this
    // thread already held it.
    std::lock_guard<std::mutex> lock(recorder.mutex);
    QCOMPARE(recorder.stray_calls, 0);
    for (const auto &thread : recorder.threads)
        QVERIFY(thread != std::this_thread::get_id());
}

void test_sim::event_registration()
{
    QVERIFY(configure(QString()));
    dc::event_callback callback = &record_event;
    QCOMPARE(api.on_event(&callback), 0);
    QVERIFY(sim.event(0xABCD1234));
    // Delivered before event() returned, on the library's thread.
    QCOMPARE(recorder.codes_now(), std::vector<quint32>{0xABCD1234});
    {
        // In a block of its own: event() below waits for the callback, and the callback needs this
        // lock on the library's thread. Holding it any longer would block both.
        std::lock_guard<std::mutex> lock(recorder.mutex);
        QVERIFY(recorder.threads.at(0) != std::this_thread::get_id());
    }

    // A null pointer is refused and changes nothing. To unregister, pass a pointer to a null
    // callback, as done with `none` below.
    QCOMPARE(api.on_event(nullptr), dc_sim::rc_refused);
    QVERIFY(sim.event(2)); // still registered

    // A new configuration resets the mouse but keeps the registration, or event(3) would have
    // nothing to call.
    QVERIFY(configure(QStringLiteral("fail=dcOnDeviceEvent")));
    dc::event_callback none = nullptr;
    QCOMPARE(api.on_event(&none), dc_sim::rc_injected);
    QVERIFY(sim.event(3)); // the failed call changed nothing

    QVERIFY(configure(QString()));
    QCOMPARE(api.on_event(&none), 0);
    // Now nothing is registered, so event() reports false and the code 4 must be missing from the
    // list.
    QVERIFY(!sim.event(4));
    QCOMPARE(recorder.codes_now(), (std::vector<quint32>{0xABCD1234, 2, 3}));
}

void test_sim::data_callback()
{
    QVERIFY(configure(QString()));
    dc::data_callback callback = &record_data;
    QCOMPARE(api.on_data(mouse_id.c_str(), mouse_sub_id.c_str(), product, &callback), 0);
    // The library must have taken the address during the call; from here on the variable is null.
    callback = nullptr;
    QVERIFY(poll_until([] { return recorder.data_count() > 0; }));
    // The report comes once for each registration. The extra wait gives a second one the time to
    // show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));

    std::lock_guard<std::mutex> lock(recorder.mutex);
    QCOMPARE(recorder.data.size(), size_t(1));
    QCOMPARE(recorder.data.at(0), QByteArray(reinterpret_cast<const char *>(dc_sim::data_report), 8));
    QCOMPARE(recorder.extras.at(0), quint32(8));
    QVERIFY(recorder.threads.at(0) != std::this_thread::get_id());
}

// dlclose runs the library's destructors: its thread must be gone before the
// code it runs is unmapped.
void test_sim::unload_stops_callback_thread()
{
#if !defined(Q_OS_LINUX)
    QSKIP("counts threads through /proc");
#else
    // Unloaded before counting, so that the baseline holds no thread left from the tests before.
    QVERIFY(sim.unload());
    QVERIFY(!is_mapped(sim_library::default_path()));
    const int before = thread_count();
    QVERIFY(sim.load());
    QVERIFY(resolve_api());
    dc::event_callback callback = &record_event;
    QCOMPARE(api.on_event(&callback), 0);
    // Returns after the callback has run on the library's thread, so that thread exists when it is
    // counted.
    QVERIFY(sim.event(7));
    QCOMPARE(thread_count(), before + 1);

    QVERIFY(sim.unload());
    QVERIFY(!is_mapped(sim_library::default_path()));
    QCOMPARE(thread_count(), before);
    QCOMPARE(recorder.codes_now(), std::vector<quint32>{7});

    // Later tests use the same library. The pointers in `api` became stale with the unload and
    // have to be fetched again.
    QVERIFY(sim.load());
    QVERIFY(resolve_api());
#endif
}

// --- image tool ------------------------------------------------------------

void test_sim::image_layout_data()
{
    QTest::addColumn<int>("rom_size");
    QTest::addColumn<int>("seed");
    QTest::addColumn<QString>("version");
    QTest::newRow("sample") << 65536 << 303 << "V303_1.05";
    QTest::newRow("one byte") << 1 << 0 << "1";
    // A version of 14 characters, which with its terminator fills the 15 units of the field. The
    // row in image_rejected_data() with one more is refused.
    QTest::newRow("largest ROM, longest version") << vyrn_image::rom_capacity << 9 << "V303_12.345678";
    // Characters outside ASCII and Latin-1 must be stored as whole 16-bit units, not reduced to a
    // byte.
    QTest::newRow("non-ASCII version") << 1000 << 4 << QStringLiteral("V\u00ff\u4e2d_2");
}

void test_sim::image_layout()
{
    QFETCH(int, rom_size);
    QFETCH(int, seed);
    QFETCH(QString, version);

    const QByteArray rom = vyrn_image::pseudo_random_rom(rom_size, quint32(seed));
    QCOMPARE(rom.size(), rom_size);
    QString error;
    const QByteArray image = vyrn_image::build_image(rom, version, &error);
    QVERIFY2(!image.isEmpty(), qPrintable(error));
    // From here on the layout is written out in numbers and not taken from vyrn_image, so a
    // changed constant there fails the test instead of moving the expectation along.
    QCOMPARE(image.size(), 67170);

    const char *bytes = image.constData();
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 0), quint32(4118));
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 4), quint32(0));
    QCOMPARE(image.mid(8, 256), QByteArray(256, '\0'));
    QCOMPARE(image.mid(264, rom_size), rom);
    // Zeros fill the gap up to the version: 283 bytes for a ROM of 65536. The largest ROM, 65819
    // bytes, ends exactly at 66083 and leaves none.
    QCOMPARE(image.mid(264 + rom_size, 66083 - 264 - rom_size), QByteArray(66083 - 264 - rom_size, '\0'));
    QString text;
    // Read unit by unit, as the field starts at an odd offset. It ends at a zero or after 15
    // units.
    for (int i = 0; i < 15; ++i) {
        const quint16 unit = qFromLittleEndian<quint16>(bytes + 66083 + 2 * i);
        if (unit == 0)
            break;
        text += QChar(unit);
    }
    QCOMPARE(text, version);
    // The rest of the field's 30 bytes must be zero: "V303_1.05" takes 18 and leaves 12.
    QCOMPARE(image.mid(66083 + 2 * version.size(), 30 - 2 * version.size()), QByteArray(30 - 2 * version.size(), '\0'));
    // The fields follow without gaps: 66083 + 30 = 66113 for the length in 8 bytes, 66121 for the
    // check value in 4, and zeros from 66125 to the end.
    QCOMPARE(qFromLittleEndian<qint64>(bytes + 66113), qint64(rom_size));
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 66121), crc_of(rom));
    QCOMPARE(image.mid(66125), QByteArray(67170 - 66125, '\0'));
}

void test_sim::image_rejected_data()
{
    QTest::addColumn<int>("rom_size");
    QTest::addColumn<QString>("version");
    QTest::newRow("empty ROM") << 0 << "V1";
    QTest::newRow("ROM too large") << vyrn_image::rom_capacity + 1 << "V1";
    QTest::newRow("empty version") << 100 << "";
    QTest::newRow("version too long") << 100 << "V303_12.3456789";
    // The zero would end the text early when it is read back, so "V1" would be all that remained.
    QTest::newRow("zero in version") << 100 << QString(QStringLiteral("V1") + QChar(0) + QStringLiteral("2"));
}

void test_sim::image_rejected()
{
    QFETCH(int, rom_size);
    QFETCH(QString, version);
    QString error;
    // A refusal shows in two ways, an empty image and a reason in `error`; callers that pass no
    // error text have only the first.
    QVERIFY(vyrn_image::build_image(QByteArray(rom_size, 'r'), version, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void test_sim::image_tool_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("rom"); // empty: the tool must fail and write nothing
    QTest::addColumn<QString>("version");

    const QByteArray rom_file = vyrn_image::pseudo_random_rom(777, 42);
    QTest::newRow("seeded ROM") << QStringList{"--rom-size", "1000", "--seed", "5", "--version", "V1"}
                                << vyrn_image::pseudo_random_rom(1000, 5) << "V1";
    QTest::newRow("defaults") << QStringList{} << vyrn_image::pseudo_random_rom(65536, 1) << "V303_1.05";
    // "@rom" stands for a path that isn't known yet: image_tool() creates the file in its own
    // temporary folder and puts the name in.
    QTest::newRow("ROM from a file") << QStringList{"--rom-file", "@rom"} << rom_file << "V303_1.05";
    QTest::newRow("version too long") << QStringList{"--version", "V303_12.3456789"} << QByteArray() << "";
    // One byte above the capacity of 65819.
    QTest::newRow("ROM too large") << QStringList{"--rom-size", "65820"} << QByteArray() << "";
    // The two options contradict each other, so the tool must refuse them together instead of
    // picking one.
    QTest::newRow("file and size") << QStringList{"--rom-file", "@rom", "--rom-size", "10"} << QByteArray() << "";
}

void test_sim::image_tool()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, rom);
    QFETCH(QString, version);

    QTemporaryDir dir;
    QFile rom_file(dir.filePath(QStringLiteral("rom.bin")));
    QVERIFY(rom_file.open(QIODevice::WriteOnly));
    // The same size and seed as in image_tool_data(), so the row's expected ROM matches this file.
    rom_file.write(vyrn_image::pseudo_random_rom(777, 42));
    rom_file.close();
    arguments.replaceInStrings(QStringLiteral("@rom"), rom_file.fileName());
    const QString output = dir.filePath(QStringLiteral("update.bin"));

    QProcess tool;
    // The tool is expected next to the test program. The row's options follow the output path.
    tool.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vyrn-image")),
               QStringList{QStringLiteral("-o"), output} + arguments);
    QVERIFY(tool.waitForFinished(30000));
    // A crash counts as a failure too, even if the exit code happens to be 0.
    const bool succeeded = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    QCOMPARE(succeeded, !rom.isEmpty());
    if (rom.isEmpty()) {
        QVERIFY(!QFile::exists(output));
        return;
    }
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The program's output must equal, byte for byte, what the builder makes of the same ROM and
    // version; image_layout() checks the builder itself.
    QCOMPARE(file.readAll(), vyrn_image::build_image(rom, version));
}

// The sample image in bin/ goes through a whole update of the simulated mouse.
void test_sim::sample_image_flashes()
{
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("update.bin")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray image = file.readAll();
    QCOMPARE(image.size(), vyrn_image::image_size);
    const qint64 length = qFromLittleEndian<qint64>(image.constData() + vyrn_image::rom_length_offset);
    // Length and check value are taken from the image and not computed here, so the mouse's own
    // check below also proves that the two fit the ROM stored beside them.
    const quint32 value = qFromLittleEndian<quint32>(image.constData() + vyrn_image::check_value_offset);
    QCOMPARE(length, qint64(65536));
    const QByteArray rom = image.mid(vyrn_image::rom_offset, int(length));

    QVERIFY(configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
    // The ROM must differ beforehand, or finding it equal at the end would prove nothing.
    QVERIFY(sim.rom() != rom);
    // The order of a real update: reset, find the bootloader, erase and write, check, finish. The
    // finish comes last because it ends the bootloader, which the other calls need.
    QVERIFY(to_bootloader());
    QCOMPARE(api.exist(boot_id), 0);
    QCOMPARE(flash(rom), 0);
    QCOMPARE(api.check(boot_id, u"", product, quint32(length), value), 0);
    QCOMPARE(api.finish(boot_id, u"", product), 0);
    QCOMPARE(sim.mode(), int(dc_sim::mode_normal));
    QCOMPARE(sim.rom(), rom);
}

QTEST_GUILESS_MAIN(test_sim)
#include "test_sim.moc"
