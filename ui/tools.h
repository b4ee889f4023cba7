// The tool's only window: a frameless 500 x 250 panel with the UPDATE button
// and one status line.
#pragma once

#include "ui_tools.h"
#include "update_report.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "inspection.h"
#include "stop_policy.h"

class devices_handler;
class update_session;
class QMenu;
class QProgressBar;
class status_display;

class tools : public QWidget {
    Q_OBJECT

public:
    // image_path: where update.bin is read from; empty means beside the
    // executable. session: the engine's front door, made by the program's
    // entry so that its one-copy claim outlives the window; without one the
    // window makes its own.
    explicit tools(QWidget *parent = nullptr, const QString &image_path = QString(), update_session *session = nullptr);
    ~tools() override;

    devices_handler *device_handler() const { return handler; }
    update_session *session() const { return engine; }
    QString device_id_prefix() const { return deviceid; }
    QString firmware_version() const { return fversion; }

    // Makes another file the image to write: read and shown at once, sent
    // to the mouse only on UPDATE. Ignored while an update runs.
    void open_image(const QString &image_path);

    // A request to end the program (a logout's SIGTERM or SIGHUP, Ctrl+C in
    // the terminal that started it). At rest the program ends at once, with
    // the shell's code for the signal. During an update it ends after the
    // outcome: one asked before the first change of the mouse stops the
    // update there; from that change on the mouse is finished first, which
    // is said once in the log and under UPDATE.
    void end_requested(int signal_number);
    // What "Copy details" puts on the clipboard: the last failure's reason,
    // the image's version, the time and the log file.
    QString details_text() const;
    // The window's context menu, built afresh; the caller owns it.
    QMenu *make_context_menu();
    // Tests see which folder would be opened instead of a file manager, and
    // say whether a program took it.
    using open_folder_hook = std::function<bool(const QString &folder)>;
    static void set_open_folder_hook(open_folder_hook hook);
    // Tests name the report's file instead of a file dialog (empty: cancelled).
    using report_path_hook = std::function<QString(const QString &suggested)>;
    static void set_report_path_hook(report_path_hook hook);
    // Writes the report for support (masked: it is meant to be sent) into
    // `path`; the reason when it could not be written, else empty.
    QString save_support_report(const QString &path);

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
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void read_settings();
    void finish_setup();
    // True when the box put a library in place, or should be shown again.
    bool show_missing_library();
    bool choose_library();
    void set_status_colour(const QColor &colour);
    void show_failure();
    void show_success();
    void show_ended();
    // The status line and the line under UPDATE as `status` holds them.
    void show_status();
    void make_progress_bar();
    void show_progress(const update_progress &progress);
    void keep_outcome(const update_outcome &outcome);
    void show_outcome(const update_outcome &outcome);
    void show_mouse(const mouse_report &report);
    void set_accessible_texts();
    void open_log_folder();
    void save_report_for_support();
    void make_hint_line();
    // The line under the UPDATE button: what to do next after a failure, or
    // why the window stays open; empty hides it.
    void show_hint(const QString &text);
    void show_image_name();
    QString image_next_step() const;
    void keep_outcome_on_screen();
    void set_product_title();
    void centre_on_screen();

    Ui_toolsClass ui;
    devices_handler *handler = nullptr;
    QString deviceid;
    QString fversion;
    int border_width = 5;
    update_session *engine = nullptr;
    QProgressBar *progress_bar = nullptr;
    QLabel *hint_line = nullptr;
    update_progress last_progress;
    QString last_reason;
    QString last_version;
    QString last_finished;
    std::unique_ptr<status_display> status;
    bool icon_given = false;
    stop_policy end_policy;
    int end_asked = 0;
};
