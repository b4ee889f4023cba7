#include "devices_handler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QList>

#include <cstring>
#include <utility>

Q_LOGGING_CATEGORY(lc_device, "vyrn.device", QtWarningMsg)

// An entry point and the name the library exports it under, for call().
#define DC_ENTRY(name) name, #name

namespace {
// The sub id for the erase, block, check and finish calls: a pointer to a terminator, not a null
// pointer.
const char16_t empty_text[1] = {0};

// The mouse answers on two vendor HID collections; the listing asks for both.
constexpr std::uint16_t vendor_usage = 1;
constexpr std::uint16_t command_usage_page = 0xFFA0;
constexpr std::uint16_t report_usage_page = 0xFFAA;

// Mode bytes of dcReset that restart the mouse into its bootloader.
constexpr dc::reset_mode to_bootloader = {{1, 0}};

// Field numbers of dcIDWrite.
constexpr std::int32_t identity_field = 1;
constexpr std::int32_t version_field = 2;
constexpr std::int32_t reserved_field = 3;

// Reads a zero-terminated UTF-16 text of at most max_units units byte by
// byte: texts of the device list start at odd offsets.
QString unaligned_text(const void *at, std::size_t max_units)
{
    QString text;
    const auto *bytes = static_cast<const unsigned char *>(at);
    for (std::size_t i = 0; i < max_units; ++i) {
        char16_t unit;
        std::memcpy(&unit, bytes + 2 * i, sizeof unit);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// The longest device text a log line shows; the library's own are far shorter.
constexpr std::size_t max_logged_text_units = 512;

// The bootloader's calls: its id, the empty sub id, the product.
std::vector<std::string> bootloader_arguments(dc::text device_id)
{
    return {dc_record::text(device_id), dc_record::text(empty_text), dc_record::number(dc::product_code)};
}

QString plain_text(dc::text text)
{
    return text ? unaligned_text(text, max_logged_text_units) : QString();
}

QString list_text(const dc::device_list &list, int offset)
{
    return unaligned_text(list.bytes + offset, std::size_t(dc::device_list_size - offset) / 2);
}

// Events reach the handlers through this object on the GUI thread. It is never
// destroyed: the library's thread may still post to it while the program ends.
QObject *event_relay()
{
    // The object belongs to the thread that first gets here, and queued events are delivered on
    // that thread.
    static QObject *const relay = new QObject;
    return relay;
}

// The live handlers; touched on the relay's thread only.
QList<devices_handler *> &live_handlers()
{
    static QList<devices_handler *> handlers;
    return handlers;
}
} // namespace

devices_handler::devices_handler(QObject *parent, const QString &library_path) : QObject(parent)
{
    // Made here, on the GUI thread, before the library can call back.
    event_relay();
    live_handlers().append(this);
    path = library_path;
    library.setFileName(library_path);
    if (!library.load())
        return;
    bound = true;

#define DC_RESOLVE(name, type) resolve(name, #name);
    DC_ENTRY_POINTS(DC_RESOLVE)
#undef DC_RESOLVE
    dc::fn_simulated_marker marker = nullptr;
    resolve(marker, dc::simulated_marker_name);
    simulated = marker && marker() == 1;

    if (dcOnDeviceEvent) {
        // The library keeps the callback's address, not this variable's.
        dc::event_callback callback = &devices_handler::on_device_event;
        dcOnDeviceEvent(&callback);
    }
}

devices_handler::~devices_handler()
{
    // An event still in the queue then no longer finds this handler.
    live_handlers().removeAll(this);
    library.unload();
}

QString devices_handler::default_library_path()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(dc::library_file_name);
}

QStringList devices_handler::called_entry_names()
{
    return {QStringLiteral("dcDevices"),         QStringLiteral("dcDeviceExist"), QStringLiteral("dcReset"),
            QStringLiteral("dcEraseRom"),        QStringLiteral("dcBornRom"),     QStringLiteral("dcCheckRom"),
            QStringLiteral("dcFinishUpdateRom"), QStringLiteral("dcIDWrite"),     QStringLiteral("dcAsk")};
}

QStringList devices_handler::missing_entry_points() const
{
    QStringList missing;
    for (const QString &name : called_entry_names()) {
        if (!entry_point(name.toLatin1().constData()))
            missing << name;
    }
    return missing;
}

const void *devices_handler::entry_point(const char *name) const
{
#define DC_ENTRY_BY_NAME(entry, type)                                                                                  \
    if (std::strcmp(name, #entry) == 0)                                                                                \
        return reinterpret_cast<const void *>(entry);
    DC_ENTRY_POINTS(DC_ENTRY_BY_NAME)
#undef DC_ENTRY_BY_NAME
    return nullptr;
}

template <typename F> void devices_handler::resolve(F &slot, const char *name)
{
    slot = reinterpret_cast<F>(library.resolve(name));
}

template <typename F, typename R, typename... Args>
device_call devices_handler::call_returning(F entry, const char *name, const QString &arguments,
                                            const std::vector<std::string> &recorded, R reply, Args... args)
{
    if (!entry)
        return missing(name);
    QElapsedTimer timer;
    timer.start();
    const std::int32_t result = entry(args...);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const QString line =
        QStringLiteral("%1(%2) = %3 in %4 ms").arg(QLatin1String(name), arguments).arg(result).arg(ms, 0, 'f', 2);
    qCDebug(lc_device).noquote() << line;
    emit call_logged(line);
    std::string record = dc_record::call(name, recorded) + " = " + std::to_string(result);
    const std::string returned = reply();
    if (!returned.empty())
        record += " -> " + returned;
    emit call_recorded(QString::fromStdString(record));
    return {name, true, result, result == 0};
}

template <typename F, typename... Args>
device_call devices_handler::call(F entry, const char *name, const QString &arguments,
                                  const std::vector<std::string> &recorded, Args... args)
{
    return call_returning(
        entry, name, arguments, recorded, [] { return std::string(); }, args...);
}

// Logs the gap like a call and returns a failed record. Its status is 0 although nothing ran, so
// success must be read from `ok`, not from the status.
device_call devices_handler::missing(const char *name)
{
    const QString line = QStringLiteral("%1 is missing from the device library").arg(QLatin1String(name));
    qCDebug(lc_device).noquote() << line;
    emit call_logged(line);
    return {name, false, 0, false};
}

device_call devices_handler::device_exists(dc::text device_id)
{
    return call(DC_ENTRY(dcDeviceExist), plain_text(device_id), {dc_record::text(device_id)}, device_id);
}

device_reply<dc::device_list> devices_handler::list_devices()
{
    device_reply<dc::device_list> reply;
    dc::device_list &list = reply.value;
    std::memset(&list, 0, sizeof list);
    dc::device_filter filter;
    std::memset(&filter, 0, sizeof filter);
    filter.entries[0] = {vendor_usage, command_usage_page};
    filter.entries[1] = {vendor_usage, report_usage_page};
    reply.call = call_returning(
        DC_ENTRY(dcDevices), QStringLiteral("room for %1 bytes").arg(dc::device_list_size),
        {dc_record::filter(filter), dc_record::number(dc::device_list_size)},
        [&list] { return dc_record::listing(list); }, filter, static_cast<void *>(&list),
        std::int32_t(dc::device_list_size));
    const int listed = device_count_of(list);
    if (listed != 0)
        emit call_logged(QStringLiteral("listed %1: %2").arg(listed).arg(first_device_id_text(list)));

    if (listed != 0 && dconDeviceData) {
        dc::data_callback callback = &devices_handler::on_device_data;
        // The listing is what a caller asks about, not the registration.
        call(DC_ENTRY(dconDeviceData), first_device_id_text(list),
             {dc_record::text(first_device_id(list)), dc_record::text(first_device_sub_id(list)),
              dc_record::number(dc::product_code)},
             first_device_id(list), first_device_sub_id(list), dc::product_code, &callback);
    }
    return reply;
}

device_call devices_handler::enter_bootloader(dc::text device_id, dc::text device_sub_id)
{
    std::uint8_t result = 0;
    // The reset's own status is not trustworthy: the device drops off the bus
    // while answering, so the presence tests that follow decide.
    device_call reset =
        call(DC_ENTRY(dcReset), plain_text(device_id),
             {dc_record::text(device_id), dc_record::text(device_sub_id), dc_record::number(dc::product_code),
              dc_record::number(to_bootloader.bytes[0]) + ' ' + dc_record::number(to_bootloader.bytes[1]),
              dc_record::number(0)},
             device_id, device_sub_id, dc::product_code, to_bootloader, &result, std::int32_t(0));
    reset.ok = reset.resolved;
    return reset;
}

device_call devices_handler::erase_rom(dc::text device_id)
{
    return call(DC_ENTRY(dcEraseRom), plain_text(device_id), bootloader_arguments(device_id), device_id, empty_text,
                dc::product_code);
}

device_call devices_handler::write_rom_block(dc::text device_id, const dc::rom_block &block, int length, int offset)
{
    dc::rom_block copy = block;
    std::vector<std::string> recorded = bootloader_arguments(device_id);
    recorded.insert(recorded.end(),
                    {dc_record::block(copy.bytes), dc_record::number(length), dc_record::number(offset)});
    return call(DC_ENTRY(dcBornRom), QStringLiteral("offset %1, length %2").arg(offset).arg(length), recorded,
                device_id, empty_text, dc::product_code, static_cast<const void *>(copy.bytes), std::int32_t(length),
                std::int32_t(offset));
}

device_call devices_handler::check_rom(dc::text device_id, quint32 rom_length, quint32 check_value)
{
    std::vector<std::string> recorded = bootloader_arguments(device_id);
    recorded.insert(recorded.end(), {dc_record::number(rom_length), dc_record::number(check_value)});
    return call(DC_ENTRY(dcCheckRom),
                QStringLiteral("length %1, check value 0x%2").arg(rom_length).arg(check_value, 8, 16, QLatin1Char('0')),
                recorded, device_id, empty_text, dc::product_code, rom_length, check_value);
}

device_call devices_handler::finish_update(dc::text device_id)
{
    return call(DC_ENTRY(dcFinishUpdateRom), plain_text(device_id), bootloader_arguments(device_id), device_id,
                empty_text, dc::product_code);
}

device_call devices_handler::write_identity(dc::text device_id, dc::text device_sub_id, const char *identity_text,
                                            const char *version_text)
{

    char buffer[255];
    const auto fill = [&buffer](const char *text, std::size_t limit) {
        std::memset(buffer, 0, sizeof buffer);
        if (text)
            std::memcpy(buffer, text, qMin(std::strlen(text), limit));
    };
    const auto write_field = [&](std::int32_t field, const void *data, std::int32_t length) {
        return call(DC_ENTRY(dcIDWrite), QStringLiteral("field %1, %2 bytes").arg(field).arg(length),
                    {dc_record::text(device_id), dc_record::text(device_sub_id), dc_record::number(dc::product_code),
                     dc_record::number(field), dc_record::hex(data, std::size_t(length)), dc_record::number(length)},
                    device_id, device_sub_id, dc::product_code, field, data, length);
    };

    fill(identity_text, dc::identity_field_length);
    const device_call identity_call = write_field(identity_field, buffer, dc::identity_field_length);
    if (!identity_call)
        return identity_call;

    fill(version_text, dc::version_field_length);
    const device_call version_call = write_field(version_field, buffer, dc::version_field_length);

    const char reserved[dc::reserved_field_length] = {};
    write_field(reserved_field, reserved, dc::reserved_field_length);
    return version_call;
}

device_reply<dc::device_identity> devices_handler::read_identity(dc::text device_id, dc::text device_sub_id)
{
    device_reply<dc::device_identity> reply;
    std::memset(&reply.value, 0, sizeof reply.value);
    dc::device_identity &record = reply.value;
    reply.call = call_returning(
        DC_ENTRY(dcAsk), QStringLiteral("room for %1 bytes").arg(dc::device_identity_size),
        {dc_record::text(device_id), dc_record::text(device_sub_id), dc_record::number(dc::product_code),
         dc_record::number(dc::device_identity_size)},
        [&record] { return dc_record::hex(&record, sizeof record); }, device_id, device_sub_id, dc::product_code,
        static_cast<void *>(&record), std::int32_t(dc::device_identity_size));
    return reply;
}

bool DC_CALL devices_handler::on_device_event(std::uint32_t code)
{
    // Only the low 16 bits are passed on: 0x00012345 becomes 0x2345. The lambda captures this
    // number by value, so it needs nothing from the library once the callback has returned.
    const quint16 low = static_cast<quint16>(code & 0xFFFFu);
    qCDebug(lc_device).noquote() << "OnDeviceEvent" << low;
    // The library's thread: hand the event over and touch nothing else.
    QMetaObject::invokeMethod(
        event_relay(),
        [low] {
            // A receiver may delete a handler; only those still alive hear it.
            const QList<devices_handler *> handlers = live_handlers();
            // Walks a copy, because a receiver may change the live list during the loop. A handler
            // made meanwhile does not hear this event.
            for (devices_handler *handler : handlers) {
                if (live_handlers().contains(handler))
                    emit handler->device_event(low);
            }
        },
        Qt::QueuedConnection);
    return true;
}

bool DC_CALL devices_handler::on_device_data(void **data_ref, std::uint32_t extra)
{
    Q_UNUSED(extra)
    if (data_ref && *data_ref) {
        unsigned char data[8];
        std::memcpy(data, *data_ref, sizeof data);
        Q_UNUSED(data)
    }
    return true;
}

int device_count_of(const dc::device_list &list)
{
    // Low byte first: the bytes 0x02, 0x01 give 0x0102, which is 258.
    return list.bytes[0] | (list.bytes[1] << 8);
}

dc::text first_device_id(const dc::device_list &list)
{
    // Points into the list and copies nothing, so the list must outlive the returned id. Check
    // device_count_of() first, as the listing code does.
    return reinterpret_cast<dc::text>(list.bytes + dc::device_list_id_offset);
}

dc::text first_device_sub_id(const dc::device_list &list)
{
    // Also a pointer into the list, valid only as long as the list is.
    return reinterpret_cast<dc::text>(list.bytes + dc::device_list_sub_id_offset);
}

QString first_device_id_text(const dc::device_list &list)
{
    return list_text(list, dc::device_list_id_offset);
}

QString first_device_sub_id_text(const dc::device_list &list)
{
    return list_text(list, dc::device_list_sub_id_offset);
}
