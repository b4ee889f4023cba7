// The tool's only window: a frameless 500 x 250 panel with the UPDATE button
// and one status line.
#pragma once

#include "ui_tools.h"

#include <QString>
#include <QWidget>

class devices_handler;
class firmware_updater;

class tools : public QWidget {
    Q_OBJECT

public:
    // image_path: where update.bin is read from; empty means beside the executable.
    explicit tools(QWidget *parent = nullptr, const QString &image_path = QString());
    ~tools() override;

    devices_handler *device_handler() const { return handler; }
    firmware_updater *updater() const { return update; }
    QString device_id_prefix() const { return deviceid; }
    QString firmware_version() const { return fversion; }

protected slots:
    void on_pb_close_clicked();
    void on_pb_maxsize_clicked();
    void on_pb_minisize_clicked();
    void on_pb_update_clicked();
    void on_valueChanged(int value);

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void read_settings();
    void finish_setup();
    void show_missing_library();
    void set_status_colour(const QColor &colour);
    void show_failure(const QString &text);
    void show_success();

    Ui_toolsClass ui;
    devices_handler *handler = nullptr;
    QString deviceid;
    QString fversion;
    int border_width = 5;
    firmware_updater *update = nullptr;
};
