#include "firmware_updater.h"

#include "delay.h"
#include "devices_handler.h"
#include "identity_stamp.h"
#include "rom_transfer.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

#include <cstdio>
#include <cstring>

#if defined(Q_OS_WIN)
#include <objbase.h>
#endif

namespace {
const QString failed_text = QStringLiteral("Update Failed!");
}

firmware_updater::firmware_updater(QObject *parent, const QString &image_path)
    : QObject(parent), path(image_path), wait(&delay_ms)
{
}

QString firmware_updater::default_image_path()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin");
}

void firmware_updater::set_identity_settings(const QString &id_prefix, const QString &version)
{
    deviceid = id_prefix;
    fversion = version;
}

bool firmware_updater::load_update_image()
{
    if (!QFile::exists(path)) {
        emit status_text_changed(QStringLiteral("Not find update.bin!"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit status_text_changed(QStringLiteral("Open updateFile failed!"));
        return false;
    }
    const qint64 file_size = file.size();
    // Never more than the area holds; a longer file is refused below.
    const QByteArray bytes = file.read(image::size);
    image_area.fill(0);
    std::memcpy(image_area.data(), bytes.constData(), std::size_t(bytes.size()));

    emit version_label_changed(image::version_label(image::version_text(image_area)));
    return image::is_writable(image_area, qMax<qint64>(file_size, bytes.size()));
}

void firmware_updater::run_update()
{
    if (running)
        return;
    if (!load_update_image()) {
        emit update_failed(failed_text);
        return;
    }

    running = true;
    emit device_phase_started();
    QString failure_text;
    const bool ok = run_device_phase(failure_text);
    running = false;
    if (ok)
        emit update_succeeded();
    else
        emit update_failed(failure_text);
}

bool firmware_updater::run_device_phase(QString &failure_text)
{
    failure_text = failed_text;
    emit status_text_changed(QStringLiteral("Updating\u3002\u3002\u3002"));
    emit status_text_changed(QStringLiteral("Find update device..."));

    // Held until the end: the bootloader switch is handed addresses inside it.
    const dc::device_list list = handler ? handler->list_devices() : dc::device_list{};
    count = device_count_of(list);

    if (count == 0) {
        // A mouse left in its bootloader by an interrupted update cannot be
        // listed; it can only be recovered by writing it again.
        if (!handler || !handler->device_exists(boot_id)) {
            failure_text = QStringLiteral("Device is not connected!");
            return false;
        }
    } else if (count != 1) {
        return false;
    } else {
        if (!handler->enter_bootloader(first_device_id(list), first_device_sub_id(list)))
            return false;
        if (!wait_for_bootloader())
            return false;
    }

    emit status_text_changed(QStringLiteral("Initializing the device..."));
    if (!handler->erase_rom(boot_id))
        return false;
    wait(1000);

    emit status_text_changed(QStringLiteral("Writing to the device..."));
    if (!write_rom_blocks(handler))
        return false;

    emit status_text_changed(QStringLiteral("Start checking Rom..."));
    if (!handler->check_rom(boot_id, quint32(image::rom_length(image_area)), image::check_value(image_area)))
        return false;
    wait(100);

    emit status_text_changed(QStringLiteral("Restarting the device......"));
    if (!handler->finish_update(boot_id)) {
        failure_text = QStringLiteral("Reboot the device fails...");
        return false;
    }
    wait(14000);

    if (!stamp_identity()) {
        failure_text = QStringLiteral("Write FWVer Failed...");
        return false;
    }
    emit status_text_changed(QStringLiteral("Update Complete!"));
    return true;
}

bool firmware_updater::wait_for_bootloader()
{
    wait(1000);
    if (!handler->device_exists(boot_id)) {
        wait(2000);
        wait(2000);
    }
    if (handler->device_exists(boot_id))
        return true;
    wait(5000);
    return handler->device_exists(boot_id);
}

bool firmware_updater::write_rom_blocks(devices_handler *device)
{
    const qint64 length = image::rom_length(image_area);
    const int blocks = rom_transfer::block_count(length);
    if (blocks < 0 || !device)
        return false;

    dc::rom_block block;
    for (int i = 0; i < blocks; ++i) {
        std::memset(block.bytes, 0, sizeof block.bytes);
        const int n = rom_transfer::block_length(length, i);
        const int offset = i * rom_transfer::block_size;
        std::memcpy(block.bytes, image_area.data() + image::rom_offset + offset, std::size_t(n));
        // A refused block leaves a hole in the ROM: stop before writing past it.
        if (!device->write_rom_block(boot_id, block, n, offset))
            return false;
        wait(20);
    }
    return true;
}

bool firmware_updater::stamp_identity()
{
    if (!handler)
        return false;
    const dc::device_list list = handler->list_devices();
    if (device_count_of(list) != 1)
        return false;

    const QString identity = deviceid + make_guid_text();
    const QByteArray identity_utf8 = identity.toUtf8();
    const QByteArray version_utf8 = fversion.toUtf8();
    const dc::text id = first_device_id(list);
    const dc::text sub_id = first_device_sub_id(list);
    if (!handler->write_identity(id, sub_id, identity_utf8.constData(), version_utf8.constData()))
        return false;

    const dc::device_identity read_back = handler->read_identity(id, sub_id);
    return identity_stamp::read_back_matches(read_back, identity, fversion);
}

QString firmware_updater::make_guid_text()
{
#if defined(Q_OS_WIN)
    GUID guid;
    if (CoCreateGuid(&guid) != S_OK) {
        std::fputs("create guid error\n", stderr);
        return QString();
    }
    return identity_stamp::format_guid_text(guid.Data1, guid.Data2, guid.Data3, guid.Data4);
#else
    const QUuid uuid = QUuid::createUuid();
    return identity_stamp::format_guid_text(uuid.data1, uuid.data2, uuid.data3, uuid.data4);
#endif
}
