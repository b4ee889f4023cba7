// The only place the updater talks to the mouse: loads the device-control
// library, resolves its entry points and wraps each device operation.
#pragma once

#include "dc_api.h"
#include "dc_call_record.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>

// Every library call with its arguments, result and duration; off unless
// QT_LOGGING_RULES turns it on ("vyrn.device.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lc_device)

// What one device operation came to, so that a failure can say which call
// failed and with what. `resolved` false: the entry point is missing; `ok`:
// the operation did what was asked (for a presence test: the device is there).
struct device_call {
    const char *name = "";
    bool resolved = false;
    std::int32_t result = 0;
    bool ok = false;
    explicit operator bool() const { return ok; }
};

// A record read from the library, with the call that read it (all zero when
// the call failed or the entry point is missing).
template <typename T> struct device_reply {
    T value;
    device_call call;
};

class devices_handler : public QObject {
    Q_OBJECT

public:
    // The library is always taken from the executable's folder: a bare file
    // name would let the platform search other folders for a planted copy.
    explicit devices_handler(QObject *parent = nullptr, const QString &library_path = default_library_path());
    ~devices_handler() override;

    static QString default_library_path();

    // False when the library could not be loaded; the front end reports it.
    bool is_bound() const { return bound; }
    QString load_error() const { return library.errorString(); }
    // Where the library was looked for.
    QString library_path() const { return path; }
    // The entry points an update calls that the loaded library lacks (all of
    // them when it did not load). The two callback registrations are not
    // among them: the tool works without them.
    QStringList missing_entry_points() const;
    // The entry points an update calls, in the order it first calls them.
    static QStringList called_entry_names();

    device_call device_exists(dc::text device_id);
    device_reply<dc::device_list> list_devices();
    device_call enter_bootloader(dc::text device_id, dc::text device_sub_id);
    device_call erase_rom(dc::text device_id);
    device_call write_rom_block(dc::text device_id, const dc::rom_block &block, int length, int offset);
    device_call check_rom(dc::text device_id, quint32 rom_length, quint32 check_value);
    device_call finish_update(dc::text device_id);
    // The identity's call when it failed, else the version's: the reserved
    // field's result is not part of the outcome.
    device_call write_identity(dc::text device_id, dc::text device_sub_id, const char *identity_text,
                               const char *version_text);
    device_reply<dc::device_identity> read_identity(dc::text device_id, dc::text device_sub_id);

    static bool DC_CALL on_device_event(std::uint32_t code);
    static bool DC_CALL on_device_data(void **data_ref, std::uint32_t extra);

    // Whether the loaded library is our simulation (it marks itself), so that
    // no outcome of it passes for a real mouse's. Never required of a library.
    bool is_simulated() const { return simulated; }

signals:
    // One line per library call: "dcBornRom(offset 2000, length 2000) = 0 in 0.12 ms".
    void call_logged(const QString &line);
    // The same call for the run's recording (dc_call_record.h):
    // "dcAsk(<id>, <sub id>, 4118, 73) = 0 -> <the 73 bytes in hex>".
    void call_recorded(const QString &line);
    // A device event from the library, on the thread the handler lives on;
    // only the low 16 bits of the code are kept.
    void device_event(quint16 code);

private:
    // A missing entry point is logged as such and not called.
    template <typename F, typename... Args>
    device_call call(F entry, const char *name, const QString &arguments, const std::vector<std::string> &recorded,
                     Args... args);
    // `recorded`: the arguments as the recording writes them; `reply`, called
    // after the call, what it returned ("" when it returns no record).
    template <typename F, typename R, typename... Args>
    device_call call_returning(F entry, const char *name, const QString &arguments,
                               const std::vector<std::string> &recorded, R reply, Args... args);
    device_call missing(const char *name);
    const void *entry_point(const char *name) const;

#define DC_ENTRY_MEMBER(name, type) dc::type name = nullptr;
    DC_ENTRY_POINTS(DC_ENTRY_MEMBER)
#undef DC_ENTRY_MEMBER
    QLibrary library;
    QString path;
    bool bound = false;
    bool simulated = false;

    template <typename F> void resolve(F &slot, const char *name);
};

// Reads the u16 device count at the head of a device list.
int device_count_of(const dc::device_list &list);
// The first device's texts inside the record, for handing back to the
// library; the record must outlive their use.
dc::text first_device_id(const dc::device_list &list);
dc::text first_device_sub_id(const dc::device_list &list);
// The same texts read out: they sit at odd offsets, so they are copied unit
// by unit rather than read as char16_t in place.
QString first_device_id_text(const dc::device_list &list);
QString first_device_sub_id_text(const dc::device_list &list);
