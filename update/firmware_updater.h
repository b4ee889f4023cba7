// The firmware update behind the UPDATE button, free of widgets: front ends
// and tests drive it and learn through signals what to show.
#pragma once

#include "devices_handler.h"
#include "firmware_image.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class firmware_updater : public QObject {
    Q_OBJECT

public:
    using wait_function = std::function<void(int milliseconds)>;

    explicit firmware_updater(QObject *parent = nullptr, const QString &image_path = default_image_path());

    static QString default_image_path();

    void set_handler(devices_handler *handler) { this->handler = handler; }
    void set_identity_settings(const QString &deviceid, const QString &fversion);
    // Every pause of the update goes through this; tests record instead of waiting.
    void set_wait(wait_function wait) { this->wait = std::move(wait); }

    bool load_update_image();
    // The whole update; ends with update_failed or update_succeeded once the
    // device phase has started, or with update_failed before it.
    void run_update();
    bool write_rom_blocks(devices_handler *handler);
    bool stamp_identity();
    static QString make_guid_text();

    bool is_running() const { return running; }
    int device_count() const { return count; }
    const image::area &update_image() const { return image_area; }
    const char16_t *boot_device_id() const { return boot_id; }

signals:
    void status_text_changed(const QString &text);
    void version_label_changed(const QString &label);
    // From here until the outcome the user must not start or close anything.
    void device_phase_started();
    void update_failed(const QString &text);
    void update_succeeded();

private:
    bool run_device_phase(QString &failure_text);
    bool wait_for_bootloader();

    QPointer<devices_handler> handler;
    QString path;
    QString deviceid;
    QString fversion;
    wait_function wait;
    image::area image_area{};
    int count = 0;
    const char16_t *boot_id = dc::boot_device_id;
    bool running = false;
};
