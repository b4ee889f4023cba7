#include "devices_handler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include <cstring>

namespace {
const char16_t empty_text[1] = {0};
}

devices_handler::devices_handler(QObject *parent, const QString &library_path)
    : QObject(parent)
{
    library.setFileName(library_path);
    if (!library.load())
        return;
    bound = true;

    resolve(dcDeviceExist, "dcDeviceExist");
    resolve(dcDevices, "dcDevices");
    resolve(dcOnDeviceEvent, "dcOnDeviceEvent");
    resolve(dconDeviceData, "dconDeviceData");
    resolve(dcAsk, "dcAsk");
    resolve(dcReset, "dcReset");
    resolve(dcNotify, "dcNotify");
    resolve(dcRead, "dcRead");
    resolve(dcWrite, "dcWrite");
    resolve(dcReadProp, "dcReadProp");
    resolve(dcWriteProp, "dcWriteProp");
    resolve(dcScriptOut, "dcScriptOut");
    resolve(dcIDWrite, "dcIDWrite");
    resolve(dcRebootRom, "dcRebootRom");
    resolve(dcFinishUpdateRom, "dcFinishUpdateRom");
    resolve(dcCheckRom, "dcCheckRom");
    resolve(dcBornRom, "dcBornRom");
    resolve(dcEraseRom, "dcEraseRom");

    if (dcOnDeviceEvent) {
        // The library keeps the callback's address, not this variable's.
        dc::event_callback callback = &devices_handler::on_device_event;
        dcOnDeviceEvent(&callback);
    }
}

devices_handler::~devices_handler()
{
    library.unload();
}

QString devices_handler::default_library_path()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(dc::library_file_name);
}

template <typename F> void devices_handler::resolve(F &slot, const char *name)
{
    slot = reinterpret_cast<F>(library.resolve(name));
}

bool devices_handler::device_exists(dc::text device_id)
{
    if (!dcDeviceExist)
        return false;
    return dcDeviceExist(device_id) == 0;
}

dc::device_list devices_handler::list_devices()
{
    dc::device_list list;
    std::memset(&list, 0, sizeof list);
    if (!dcDevices)
        return list;

    dc::device_filter filter;
    std::memset(&filter, 0, sizeof filter);
    filter.entries[0] = {1, 0xFFA0};
    filter.entries[1] = {1, 0xFFAA};
    dcDevices(filter, &list, dc::device_list_size);

    if (device_count_of(list) != 0 && dconDeviceData) {
        dc::data_callback callback = &devices_handler::on_device_data;
        dconDeviceData(first_device_id(list), first_device_sub_id(list), dc::product_code, &callback);
    }
    return list;
}

bool devices_handler::enter_bootloader(dc::text device_id, dc::text device_sub_id)
{
    if (!dcReset)
        return false;
    const dc::reset_mode mode = {{1, 0}};
    std::uint8_t result = 0;
    // The reset's own status is not trustworthy: the device drops off the bus
    // while answering, so the presence tests that follow decide.
    dcReset(device_id, device_sub_id, dc::product_code, mode, &result, 0);
    return true;
}

bool devices_handler::erase_rom(dc::text device_id)
{
    if (!dcEraseRom)
        return false;
    return dcEraseRom(device_id, empty_text, dc::product_code) == 0;
}

bool devices_handler::write_rom_block(dc::text device_id, const dc::rom_block &block, int length, int offset)
{
    if (!dcBornRom)
        return false;
    dc::rom_block copy = block;
    return dcBornRom(device_id, empty_text, dc::product_code, copy.bytes, length, offset) == 0;
}

bool devices_handler::check_rom(dc::text device_id, quint32 rom_length, quint32 check_value)
{
    if (!dcCheckRom)
        return false;
    return dcCheckRom(device_id, empty_text, dc::product_code, rom_length, check_value) == 0;
}

bool devices_handler::finish_update(dc::text device_id)
{
    if (!dcFinishUpdateRom)
        return false;
    return dcFinishUpdateRom(device_id, empty_text, dc::product_code) == 0;
}

bool devices_handler::write_identity(dc::text device_id, dc::text device_sub_id, const char *identity_text,
                                     const char *version_text)
{
    if (!dcIDWrite)
        return false;

    char buffer[255];
    const auto fill = [&buffer](const char *text, std::size_t limit) {
        std::memset(buffer, 0, sizeof buffer);
        if (text)
            std::memcpy(buffer, text, qMin(std::strlen(text), limit));
    };

    fill(identity_text, dc::identity_field_length);
    if (dcIDWrite(device_id, device_sub_id, dc::product_code, 1, buffer, dc::identity_field_length) != 0)
        return false;

    fill(version_text, dc::version_field_length);
    const bool version_ok =
        dcIDWrite(device_id, device_sub_id, dc::product_code, 2, buffer, dc::version_field_length) == 0;

    const char reserved[dc::reserved_field_length] = {};
    dcIDWrite(device_id, device_sub_id, dc::product_code, 3, reserved, dc::reserved_field_length);
    return version_ok;
}

dc::device_identity devices_handler::read_identity(dc::text device_id, dc::text device_sub_id)
{
    dc::device_identity identity;
    std::memset(&identity, 0, sizeof identity);
    if (dcAsk)
        dcAsk(device_id, device_sub_id, dc::product_code, &identity, dc::device_identity_size);
    return identity;
}

bool DC_CALL devices_handler::on_device_event(std::uint32_t code)
{
    qDebug().noquote() << "OnDeviceEvent" << static_cast<quint16>(code & 0xFFFFu);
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
    return list.bytes[0] | (list.bytes[1] << 8);
}

dc::text first_device_id(const dc::device_list &list)
{
    return reinterpret_cast<dc::text>(list.bytes + dc::device_list_id_offset);
}

dc::text first_device_sub_id(const dc::device_list &list)
{
    return reinterpret_cast<dc::text>(list.bytes + dc::device_list_sub_id_offset);
}
