// Every way an update can end, in one table that the engine's, the window's
// and the command line's tests all run: each asserts what its part owes
// (the engine: calls and waits, kind, reason and progress; the window:
// texts, colours and buttons; the command line: exit codes and JSON).
#pragma once

#include "image_builder.h"
#include "sim_library.h"
#include "test_support.h"
#include "update_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <vector>

namespace update_outcomes {

// Waits cost nothing in these runs, and the simulated mouse answers at once.
using ::quick;
// The image's ROM: three blocks of 2000, 2000 and 1 bytes.
constexpr int rom_size = 4001;

enum class library_kind {
    simulated, // the simulated mouse beside the test
    missing,   // no file where the tool looks
    foreign,   // a library without the device entry points
};

struct update_case {
    const char *name;
    QString config; // for the simulated mouse, after `quick`
    QString image;  // "good", "missing", "short", "long", "other product", "ROM out of range"
    library_kind library;
    outcome_kind kind;
    QString status; // the status line at the end
    QString reason; // a piece of the reason (the command line: of its message)
    // Device calls after the library's callback registration, and the
    // update's waits (wait_entry) between them as they happened.
    QStringList trace;
    int exit_code; // the command line's
};

inline QString wait_entry(int ms)
{
    return QStringLiteral("wait %1").arg(ms);
}

// Records a run's trace: a wait goes in after the calls made before it. The
// simulated mouse answers at once, so only this order tells a stamp sent
// after the restart's wait from one sent to a mouse still restarting.
class trace_recorder {
public:
    explicit trace_recorder(sim_library &library) : sim(library), calls_seen(library.calls().size()) {}
    void wait(int ms)
    {
        catch_up();
        recorded << wait_entry(ms);
    }
    QStringList trace()
    {
        catch_up();
        return recorded;
    }

private:
    void catch_up()
    {
        const QStringList calls = sim.calls();
        recorded += calls.mid(calls_seen);
        calls_seen = calls.size();
    }

    sim_library &sim;
    int calls_seen;
    QStringList recorded;
};

inline QByteArray image_bytes(const QString &variant)
{
    const QByteArray good = valid_image(rom_size);
    QByteArray bytes = good;
    if (variant == QLatin1String("missing"))
        return QByteArray();
    if (variant == QLatin1String("short"))
        return good.left(100);
    if (variant == QLatin1String("long"))
        return good + QByteArray(10, 'x');
    if (variant == QLatin1String("other product"))
        bytes[0] = 0x17;
    else if (variant == QLatin1String("ROM out of range"))
        bytes[66115] = 1; // 4001 + 65536
    return bytes;
}

inline const std::vector<update_case> &cases()
{
    static const std::vector<update_case> all = [] {
        const QStringList listed = {"dcDevices", "dconDeviceData"};
        const QString tested = QStringLiteral("dcDeviceExist");
        // One mouse listed: no bootloader may answer beside it before the switch.
        const QStringList alone = listed + QStringList{tested};
        // The bootloader's presence tests after the switch: it answers the
        // first (and the confirming second), the second after two pauses, the
        // third after one more, or never.
        const QStringList switched = alone + QStringList{"dcReset", wait_entry(1000), tested, tested};
        const QStringList second =
            alone + QStringList{"dcReset", wait_entry(1000), tested, wait_entry(2000), wait_entry(2000), tested};
        const QStringList third = second + QStringList{wait_entry(5000), tested};
        const QStringList erased = {"dcEraseRom", wait_entry(1000)};
        const QStringList blocks = {"dcBornRom",    wait_entry(20), "dcBornRom",
                                    wait_entry(20), "dcBornRom",    wait_entry(20)};
        const QStringList checked = {"dcCheckRom", wait_entry(100)};
        const QStringList written = erased + blocks + checked + QStringList{"dcFinishUpdateRom", wait_entry(14000)};
        const QStringList stamp = listed + QStringList{"dcIDWrite", "dcIDWrite", "dcIDWrite", "dcAsk"};
        const QStringList flashed = switched + written;
        const QString failed = QStringLiteral("Update Failed!");
        const QString not_connected = QStringLiteral("Device is not connected!");
        const QString stamp_failed = QStringLiteral("Write FWVer Failed...");
        const auto sim = library_kind::simulated;
        using k = outcome_kind;

        return std::vector<update_case>{
            {"success", "", "good", sim, k::success, success_text, "", flashed + stamp, 0},
            {"bootloader at the second test", "boot_after_tests=2", "good", sim, k::success, success_text, "",
             second + written + stamp, 0},
            {"bootloader at the third test", "boot_after_tests=3", "good", sim, k::success, success_text, "",
             third + written + stamp, 0},
            {"recovery from the bootloader", "mode=boot", "good", sim, k::success, success_text, "",
             QStringList{"dcDevices", tested} + written + stamp, 0},
            {"no mouse", "mice=0", "good", sim, k::no_device, not_connected,
             "Device is not connected! No mouse was listed (dcDevices returned 0) and no bootloader answered "
             "(dcDeviceExist returned 1)",
             QStringList{"dcDevices", tested}, 69},
            {"two mice", "mice=2", "good", sim, k::several_devices, failed,
             "Found conflicting device, unplug the device conflict Click Upgrade! 2 mice are connected", listed, 69},
            {"missing image", "", "missing", sim, k::image_refused, failed, "Not find update.bin! No file at", {}, 65},
            {"short image",
             "",
             "short",
             sim,
             k::image_refused,
             failed,
             "The image is too short: 100 bytes, at least 66125",
             {},
             65},
            {"long image",
             "",
             "long",
             sim,
             k::image_refused,
             failed,
             "The image is too long: 67180 bytes, at most 67170",
             {},
             65},
            {"other product",
             "",
             "other product",
             sim,
             k::image_refused,
             failed,
             "The image is for another product: code 4119, this mouse takes 4118",
             {},
             65},
            {"ROM length out of range",
             "",
             "ROM out of range",
             sim,
             k::image_refused,
             failed,
             "The image's ROM length 69537 is out of range 1..65819",
             {},
             65},
            {"bootloader never", "boot=never", "good", sim, k::device_failed, failed,
             "Found Devices Failed! The bootloader did not appear after 3 presence tests over 10 s "
             "(dcDeviceExist returned 1)",
             third, 74},
            // The switch's own result is not trusted: the presence tests decide.
            {"switch refused", "fail=dcReset", "good", sim, k::device_failed, failed,
             "Found Devices Failed! The bootloader did not appear", third, 74},
            {"erase refused", "fail=dcEraseRom", "good", sim, k::device_failed, failed,
             "Clean the Rom failed... dcEraseRom returned 99", switched + QStringList{"dcEraseRom"}, 74},
            {"second block refused", "fail=dcBornRom@2", "good", sim, k::device_failed, failed,
             "Failed to write Rom... block 2 of 3, offset 2000, result 99",
             switched + erased + QStringList{"dcBornRom", wait_entry(20), "dcBornRom"}, 74},
            {"check refused", "fail=dcCheckRom", "good", sim, k::device_failed, failed,
             "Check Rom failure! dcCheckRom returned 99 for ROM length 4001, check value 0x",
             switched + erased + blocks + QStringList{"dcCheckRom"}, 74},
            {"restart refused", "fail=dcFinishUpdateRom", "good", sim, k::device_failed, "Reboot the device fails...",
             "Reboot the device fails... dcFinishUpdateRom returned 99",
             switched + erased + blocks + checked + QStringList{"dcFinishUpdateRom"}, 74},
            {"identity write refused", "fail=dcIDWrite", "good", sim, k::device_failed, stamp_failed,
             "Write FWVer Failed... writing the identity: dcIDWrite returned 99",
             flashed + listed + QStringList{"dcIDWrite"}, 74},
            {"identity read refused", "fail=dcAsk", "good", sim, k::device_failed, stamp_failed,
             "Write FWVer Failed... reading the identity back: dcAsk returned 99", flashed + stamp, 74},
            {"identity read back changed", "corrupt=identity", "good", sim, k::device_failed, stamp_failed,
             "Write FWVer Failed... the identity read back as", flashed + stamp, 74},
            {"no mouse after the restart", "restart_delay_ms=600000", "good", sim, k::device_failed, stamp_failed,
             "Write FWVer Failed... 0 mice listed after the restart", flashed + QStringList{"dcDevices"}, 74},
            // Nothing is called on a library that could not finish the job.
            {"no device library",
             "",
             "good",
             library_kind::missing,
             k::library_missing,
             "Device library not found!",
             "No device library at ",
             {},
             70},
            {"incomplete device library",
             "",
             "good",
             library_kind::foreign,
             k::library_missing,
             "Device library cannot be used!",
             "is incomplete: it lacks dcDevices, dcDeviceExist, dcReset",
             {},
             70},
        };
    }();
    return all;
}

// Adds one row per case (its index in column "case"), leaving out those a
// test cannot set up.
template <typename Keep> void add_rows(Keep keep)
{
    QTest::addColumn<int>("index");
    const std::vector<update_case> &all = cases();
    for (int i = 0; i < int(all.size()); ++i) {
        if (keep(all[std::size_t(i)]))
            QTest::newRow(all[std::size_t(i)].name) << i;
    }
}

inline void add_rows()
{
    add_rows([](const update_case &) { return true; });
}

} // namespace update_outcomes
