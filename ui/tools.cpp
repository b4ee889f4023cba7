#include "tools.h"

#include "devices_handler.h"
#include "identity_settings.h"
#include "library_check.h"
#include "modal.h"
#include "scaled_pixmap.h"
#include "update_log.h"
#include "update_report.h"
#include "update_session.h"
#include "window_chrome.h"
#include "wrapped_tooltips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cstring>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {
// Under the status line, inside the window's bottom edge.
constexpr int progress_bar_x = 10;
constexpr int progress_bar_y = 236;
constexpr int progress_bar_width = 480;
constexpr int progress_bar_height = 8;
// Fine enough that the bar visibly moves every tick of a long wait.
constexpr int progress_steps = 1000;
// Only the bar's own sheet changes, so the embedded style sheet stays as it is.
const QString failed_bar_style = QStringLiteral("QProgressBar::chunk { background: #ff0000; border-radius: 3px; }");
// The mouse's state at rest: quieter than the white of a running update.
const QColor at_rest_colour(0xb4, 0xbe, 0xc8);
// The status line's text must fit inside the window's margins.
constexpr int status_text_width = 480;

// The status line at rest, in a few words of our own, at most `width` wide:
// a long folder is shortened in its middle, the words around it never.
// "1.05" of "V303_1.05": the number people call the firmware by.
QString short_version(const QString &version_text)
{
    return image::version_label(version_text).mid(int(std::strlen("Ver")));
}

QString mouse_text(const mouse_report &report, const QString &file_version, const QFontMetrics &metrics, int width)
{
    const auto with_folder = [&](const QString &pattern) {
        const int room = width - metrics.horizontalAdvance(pattern.arg(QString()));
        return pattern.arg(metrics.elidedText(report.library.folder, Qt::ElideMiddle, qMax(0, room)));
    };
    switch (report.state) {
    case mouse_state::absent:
        return QCoreApplication::translate("tools", "Plug in the mouse");
    case mouse_state::several:
        return QCoreApplication::translate("tools", "%1 mice are plugged in: unplug all but one").arg(report.devices());
    case mouse_state::bootloader:
        return QCoreApplication::translate("tools",
                                           "The mouse is waiting in its bootloader: press UPDATE to repair it");
    case mouse_state::library_missing:
        return with_folder(report.library.file_found
                               ? QCoreApplication::translate("tools", "The device library in %1 cannot be used")
                               : QCoreApplication::translate("tools", "Put the vendor's device library into %1"));
    case mouse_state::normal:
        break;
    }
    if (!report.identity_read)
        return QCoreApplication::translate("tools", "Mouse connected; it did not say what it holds");
    if (!report.firmware.known)
        return QCoreApplication::translate("tools", "Mouse connected; its firmware is not known to this computer");
    const QString held = short_version(report.firmware.version);
    if (report.up_to_date)
        return QCoreApplication::translate("tools", "The mouse already holds this file (firmware %1)").arg(held);
    return QCoreApplication::translate("tools", "Mouse: firmware %1 (written here). This file: %2 — press UPDATE")
        .arg(held, file_version);
}

QString mouse_details(const mouse_report &report)
{
    switch (report.state) {
    case mouse_state::library_missing:
        return report.library.shown_problem();
    case mouse_state::normal:
        if (!report.identity_read)
            return shown_read_problem(report);
        return QCoreApplication::translate("tools", "Stamp: identity %1, version %2")
                   .arg(report.identity.isEmpty() ? QCoreApplication::translate("tools", "none") : report.identity,
                        report.version.isEmpty() ? QCoreApplication::translate("tools", "none") : report.version)
               + QLatin1Char('\n')
               + (report.firmware.known
                      ? QCoreApplication::translate("tools", "Firmware %1, check value 0x%2, written here on %3")
                            .arg(report.firmware.version)
                            .arg(report.firmware.check_value, 8, 16, QLatin1Char('0'))
                            .arg(report.firmware.written_at.toLocalTime().toString(Qt::ISODate))
                      : QCoreApplication::translate("tools",
                                                    "Firmware not known to this computer: it was written "
                                                    "elsewhere, by another tool, or before records were kept"));
    case mouse_state::bootloader:
        return QCoreApplication::translate("tools", "An update was interrupted; UPDATE writes the firmware again");
    default:
        return QString();
    }
}

// Between the UPDATE button and the status line: a smaller second line.
constexpr int hint_line_y = 197;
constexpr int hint_line_height = 15;
constexpr int hint_pixel_size = 11;
const QColor hint_colour(0xd8, 0xdc, 0xe4);
// How long the window says why it stays open.
constexpr int refused_close_hint_ms = 5000;
const QString product_title = QStringLiteral("VYRN 303 Firmware Updater");
// The button's own sheet, beside the embedded one: the disabled picture is the
// pressed one, so the text greys out; and a focus ring that lies over the
// picture's edge instead of moving the picture.
const QString update_button_style =
    QStringLiteral("QPushButton#pb_update:disabled { color: #5c6370; }"
                   "QPushButton#pb_update:focus { border: 2px solid #5cb3ff; border-radius: 6px;"
                   " background-origin: border; background-clip: border; }");

QtMessageHandler handler_before_form = nullptr;

// The form keeps two slots that have no button; only their warnings go.
void drop_buttonless_slot_warnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QString prefix = QStringLiteral("QMetaObject::connectSlotsByName: No matching signal for ");
    if (type == QtWarningMsg
        && (message == prefix + QLatin1String("on_pb_maxsize_clicked()")
            || message == prefix + QLatin1String("on_pb_minisize_clicked()")))
        return;
    if (handler_before_form)
        handler_before_form(type, context, message);
}

tools::open_folder_hook &folder_hook()
{
    static tools::open_folder_hook installed;
    return installed;
}
} // namespace

tools::tools(QWidget *parent, const QString &image_path, update_session *session)
    : QWidget(parent), engine(session ? session : new update_session(this))
{
    if (!image_path.isEmpty())
        engine->set_image_path(image_path);
    handler_before_form = qInstallMessageHandler(drop_buttonless_slot_warnings);
    ui.setupUi(this);
    qInstallMessageHandler(handler_before_form);
    setWindowFlags(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    read_settings();
    finish_setup();
}

tools::~tools() = default;

void tools::read_settings()
{
    engine->read_settings();
    deviceid = engine->settings().deviceid;
    fversion = engine->settings().fversion;
}

void tools::finish_setup()
{
    QFont font(QStringLiteral("arial"));
    // Under an application style sheet a child's own font no longer inherits
    // the window's weight, so the bold is spelled out.
    font.setBold(true);
    QPalette white_text;
    white_text.setColor(QPalette::All, QPalette::WindowText, Qt::white);

    resize(500, 250);
    ui.updateSoftText->setGeometry(0, 55, 500, 23);
    font.setPixelSize(17);
    ui.vyrnText->setFont(font);
    font.setPixelSize(12);
    ui.lb_progress->setFont(font);
    ui.lb_progress->setPalette(white_text);
    ui.vyrnText->setPalette(white_text);
    ui.vyrnText->setTextFormat(Qt::PlainText);
    ui.vyrnText->setText(QStringLiteral("VYRN 303 Optical Gaming Mouse"));
    ui.vyrnText->setGeometry(0, 85, 500, 40);
    ui.lb_fversion->setGeometry(0, 120, 500, 31);
    ui.lb_progress->setGeometry(0, 210, 500, 21);
    ui.pb_update->setGeometry((500 - ui.pb_update->x()) / 2, 160, ui.pb_update->width(), ui.pb_update->height());
    ui.updateSoftText->setAlignment(Qt::AlignCenter);
    ui.vyrnText->setAlignment(Qt::AlignCenter);
    ui.lb_fversion->setAlignment(Qt::AlignCenter);
    ui.lb_progress->setAlignment(Qt::AlignCenter);

    handler = new devices_handler(this);
    if (!handler->is_bound())
        show_missing_library();

    ui.logoLabel->setPixmap(load_scaled_pixmap(QStringLiteral(":/image/logo")));
    ui.logoLabel->installEventFilter(new label_picture_painter(ui.logoLabel));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(width(), height());

    engine->set_handler(handler);
    connect(engine, &update_session::status_text_changed, ui.lb_progress,
            [this](const QString &text) { ui.lb_progress->setText(shown_status(text)); });
    connect(engine, &update_session::version_label_changed, this, [this](const QString &label) {
        ui.lb_fversion->setAlignment(Qt::AlignCenter);
        ui.lb_fversion->setText(label);
        ui.lb_fversion->setToolTip(QString());
    });
    connect(engine, &update_session::device_phase_started, this, [this] {
        show_hint(QString());
        ui.pb_close->setEnabled(false);
        ui.pb_update->setEnabled(false);
        progress_bar->setStyleSheet(QString());
        progress_bar->setValue(0);
        progress_bar->show();
    });
    // From the first call that changes the mouse, an unplugged one may be left unusable.
    connect(engine, &update_session::about_to_change_device, this, [this] {
        changing_mouse = true;
        show_hint(keep_plugged_in_text());
    });
    connect(engine, &update_session::progress_changed, this, &tools::show_progress);
    connect(engine, &update_session::finished, this, &tools::show_outcome);
    connect(engine, &update_session::mouse_inspected, this, &tools::show_mouse);
    make_progress_bar();
    make_hint_line();
    auto *tooltips = new wrapped_tooltips(this);
    ui.lb_progress->installEventFilter(tooltips);
    progress_bar->installEventFilter(tooltips);
    set_accessible_texts();
    setAcceptDrops(true);
    ui.pb_update->setStyleSheet(update_button_style);
    ui.pb_update->setFocus();
    set_product_title();
    // A missing image is said by the loader; the mouse's first look joins
    // it with the other problems (show_mouse).
    note_image(engine->load_update_image());
}

void tools::note_image(bool ok)
{
    image_ok = ok;
    if (ok)
        return;
    // The loader's own status text ("Not find update.bin!") where it gave one.
    image_problem = ui.lb_progress->text().isEmpty() ? engine->shown_image_problem() : ui.lb_progress->text();
    image_details = engine->shown_image_problem();
}

void tools::set_product_title()
{
    // The form's own title stays; what taskbars and window switchers show is
    // the native window's, made here after the last change of window flags.
    // The icon follows the first paint (paintEvent).
    create();
    if (QWindow *native = windowHandle())
        native->setTitle(product_title);
}

void tools::make_hint_line()
{
    hint_line = new QLabel(this);
    hint_line->setObjectName(QStringLiteral("lb_next_step"));
    hint_line->setGeometry(0, hint_line_y, width(), hint_line_height);
    hint_line->setAlignment(Qt::AlignCenter);
    hint_line->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("arial"));
    font.setPixelSize(hint_pixel_size);
    hint_line->setFont(font);
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::WindowText, hint_colour);
    hint_line->setPalette(palette);
    hint_line->hide();
}

void tools::show_hint(const QString &text)
{
    hint_line->setText(text);
    hint_line->setAccessibleDescription(text);
    hint_line->setVisible(!text.isEmpty());
}

// A chosen file that cannot be used is named where its version would be, so
// no version of an earlier image stays on screen.
void tools::show_image_name()
{
    const QString name = QFileInfo(engine->image_path()).fileName();
    ui.lb_fversion->setText(
        ui.lb_fversion->fontMetrics().elidedText(name, Qt::ElideMiddle, ui.lb_fversion->width() - 20));
    ui.lb_fversion->setToolTip(engine->image_path());
}

void tools::make_progress_bar()
{
    progress_bar = new QProgressBar(this);
    progress_bar->setObjectName(QStringLiteral("progressBar"));
    progress_bar->setGeometry(progress_bar_x, progress_bar_y, progress_bar_width, progress_bar_height);
    progress_bar->setRange(0, progress_steps);
    progress_bar->setTextVisible(false);
    progress_bar->hide();
}

void tools::set_accessible_texts()
{
    const auto name = [](QWidget *w, const QString &text, const QString &description) {
        w->setAccessibleName(text);
        w->setAccessibleDescription(description);
    };
    name(ui.pb_close, tr("Close"), tr("Closes the updater; not while an update runs"));
    name(ui.pb_update, tr("Update"), tr("Writes update.bin into the mouse, which must be the only one plugged in"));
    name(ui.lb_progress, tr("Status"), tr("How the update goes or how it ended"));
    name(ui.lb_fversion, tr("Firmware version"), tr("The version in update.bin"));
    name(ui.vyrnText, tr("Product"), tr("The mouse this tool updates"));
    name(ui.updateSoftText, tr("Caption"), QString());
    name(ui.logoLabel, tr("Logo"), QString());
    name(ui.frame_t, tr("Title bar"), tr("Drag to move the window"));
    name(progress_bar, tr("Update progress"), QString());
    name(hint_line, tr("Next step"), QString());
}

void tools::show_progress(const update_progress &progress)
{
    last_progress = progress;
    progress_bar->setValue(int(progress.fraction * progress_steps));
    const QString text = progress_text(progress);
    progress_bar->setToolTip(text);
    progress_bar->setAccessibleDescription(text);
}

void tools::show_outcome(const update_outcome &outcome)
{
    // The outcome is kept before the presentation so that the final
    // presentation stays the last thing the update does.
    changing_mouse = false;
    if (outcome.kind == outcome_kind::image_refused) {
        image_ok = false;
        image_problem = shown_status(outcome.status_text);
        image_details = engine->shown_image_problem();
    } else if (outcome.kind != outcome_kind::library_missing) {
        image_ok = true;
    }
    keep_outcome(outcome);
    // Only a run that reached the mouse leaves its bar.
    if (!outcome.succeeded() && outcome.kind != outcome_kind::device_failed)
        progress_bar->hide();
    if (outcome.succeeded())
        show_success();
    else
        show_failure(outcome.status_text);
    keep_status = true;
    seen_after_status = false;
}

void tools::show_mouse(const mouse_report &report)
{
    if (engine->is_running())
        return;
    if (keep_status) {
        if (!seen_after_status) {
            mouse_after_status = report;
            seen_after_status = true;
            return;
        }
        if (report.same_mouse(mouse_after_status))
            return;
        keep_status = false;
    }
    // The last run's bar went with its outcome.
    progress_bar->hide();
    // Every problem at once, in the order to mend them: the library, the
    // image, the mouse, each with its details (every place looked at for
    // update.bin) in the tooltip. A refused image keeps the status line, as
    // the loader left it; the others are named on the small line under UPDATE,
    // where otherwise a simulated library is said.
    const QFontMetrics metrics(ui.lb_progress->font());
    const QString file_version = short_version(image::version_text(engine->update_image()));
    const bool no_library = report.state == mouse_state::library_missing;
    QStringList others;
    QStringList details;
    if (no_library) {
        others << mouse_text(report, file_version, metrics, status_text_width);
        details << mouse_details(report);
    }
    if (!image_ok)
        details << image_details;
    if (!no_library) {
        others << mouse_text(report, file_version, metrics, status_text_width);
        details << mouse_details(report);
    }
    details.removeAll(QString());
    const QString first = image_ok ? others.takeFirst() : image_problem;
    set_status_colour(at_rest_colour);
    ui.lb_progress->setText(metrics.elidedText(first, Qt::ElideMiddle, status_text_width));
    ui.lb_progress->setToolTip(details.join(QLatin1Char('\n')));
    const QString also = !others.isEmpty()  ? tr("Also: %1").arg(others.join(QStringLiteral("; ")))
                         : report.simulated ? tr("Simulated mouse library, not a real mouse")
                                            : QString();
    show_hint(hint_line->fontMetrics().elidedText(also, Qt::ElideMiddle, width() - 2 * progress_bar_x));
}

void tools::keep_outcome(const update_outcome &outcome)
{
    last_reason = shown_reason(outcome);
    last_version = image::version_text(engine->update_image());
    last_finished = QDateTime::currentDateTime().toString(Qt::ISODate);
    ui.lb_progress->setToolTip(last_reason);
    if (!outcome.succeeded() && progress_bar->isVisible())
        progress_bar->setStyleSheet(failed_bar_style);
    // The bar stays on screen; it no longer promises seconds left.
    const QString ended = ended_progress_text(last_progress);
    progress_bar->setToolTip(ended);
    progress_bar->setAccessibleDescription(ended);
    show_hint(shown_next_step(outcome));
    if (outcome.kind == outcome_kind::image_refused && engine->image_path() != update_session::default_image_path())
        show_image_name();
}

QString tools::details_text() const
{
    QStringList lines;
    lines << tr("VYRN 303 firmware updater") << tr("Status: %1").arg(ui.lb_progress->text())
          << tr("Reason: %1").arg(last_reason.isEmpty() ? tr("none") : last_reason)
          << tr("Image version: %1").arg(last_version.isEmpty() ? ui.lb_fversion->text() : last_version)
          << tr("Time: %1").arg(last_finished.isEmpty() ? tr("no update yet") : last_finished)
          << tr("Mouse: %1")
                 .arg(mouse_details(engine->last_mouse_report()).replace(QLatin1Char('\n'), QStringLiteral("; ")))
          << tr("Log file: %1")
                 .arg(engine->last_log_file().isEmpty() ? tr("none")
                      : engine->last_outcome().log_cut.isEmpty()
                          ? engine->last_log_file()
                          : tr("%1 (incomplete: %2)").arg(engine->last_log_file(), engine->last_outcome().log_cut));
    return lines.join(QLatin1Char('\n'));
}

QMenu *tools::make_context_menu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Copy details"), this, [this] { QGuiApplication::clipboard()->setText(details_text()); });
    menu->addAction(tr("Open log folder"), this, &tools::open_log_folder);
    return menu;
}

void tools::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = make_context_menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void tools::set_open_folder_hook(open_folder_hook hook)
{
    folder_hook() = std::move(hook);
}

void tools::open_log_folder()
{
    const QString folder = update_log::default_folder();
    // It may not exist before the first update; make it, so there is
    // something to open.
    QDir().mkpath(folder);
    const bool opened = folder_hook() ? folder_hook()(folder) : QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    if (opened)
        return;
    // Not modal: an update may be running, and its waits must go on.
    auto *box = new QMessageBox(QMessageBox::Information, product_title,
                                tr("No program to open folders was found. The logs are in:"), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("log_folder_box"));
    box->setInformativeText(QDir::toNativeSeparators(folder));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void tools::open_image(const QString &image_path)
{
    if (engine->is_running())
        return;
    engine->set_image_path(image_path);
    set_status_colour(Qt::white);
    ui.lb_progress->clear();
    ui.lb_progress->setToolTip(QString());
    keep_status = false;
    show_hint(QString());
    note_image(engine->load_update_image());
    if (!image_ok) {
        // The loader says "missing" and "unopenable" itself; a damaged file
        // is said here, in the failure colour.
        if (ui.lb_progress->text().isEmpty())
            ui.lb_progress->setText(engine->shown_image_problem());
        ui.lb_progress->setToolTip(engine->shown_image_problem());
        set_status_colour(Qt::red);
        keep_status = true;
        seen_after_status = false;
        show_image_name();
        show_hint(engine->shown_image_next_step());
    } else {
        // The status line is free again: the last thing seen of the mouse.
        if (engine->inspections_made() > 0)
            show_mouse(engine->last_mouse_report());
    }
}

namespace {
// The one local file a drag carries, or nothing.
QString dragged_file(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return QString();
    return mime->urls().first().toLocalFile();
}
} // namespace

void tools::dragEnterEvent(QDragEnterEvent *event)
{
    if (!engine->is_running() && !dragged_file(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void tools::dropEvent(QDropEvent *event)
{
    const QString file = dragged_file(event->mimeData());
    if (engine->is_running() || file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    open_image(file);
}

void tools::keyPressEvent(QKeyEvent *event)
{
    // The close button is disabled during an update, and so is this.
    if (event->key() == Qt::Key_Escape && ui.pb_close->isEnabled() && !engine->is_running()) {
        ui.pb_close->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && engine->is_running()) {
        keep_outcome_on_screen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void tools::show_missing_library()
{
    // Written in Chinese first; other languages, English among them, get it
    // from their translation.
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QCoreApplication::translate("missing_library", "错误"));
    box.setText(QCoreApplication::translate("missing_library", "缺少%1，程序无法正常使用")
                    .arg(QLatin1String(dc::library_file_name)));
    // A library that is there but cannot be used (another bitness, say) is
    // not missing: the box says what is wrong with it.
    const library_check check = check_library(handler, handler->library_path());
    if (check.file_found)
        box.setInformativeText(check.shown_problem());
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("missing_library", "确 定"));
    modal::exec(box);
}

void tools::set_status_colour(const QColor &colour)
{
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    ui.lb_progress->setPalette(palette);
}

void tools::show_failure(const QString &text)
{
    ui.lb_progress->setText(shown_status(text));
    set_status_colour(Qt::red);
    ui.pb_update->setEnabled(true);
    ui.pb_update->setText(QCoreApplication::translate("toolsClass", "UPDATE"));
    ui.pb_close->setEnabled(true);
    ui.pb_update->setFocus();
}

void tools::show_success()
{
    ui.lb_progress->setText(QCoreApplication::translate("status", "Update Success。。。"));
    set_status_colour(Qt::green);
    ui.pb_update->setEnabled(true);
    ui.pb_update->setText(QCoreApplication::translate("toolsClass", "UPDATE"));
    ui.pb_close->setEnabled(true);
    ui.pb_update->setFocus();
}

void tools::on_pb_update_clicked()
{
    set_status_colour(Qt::white);
    progress_bar->hide();
    show_hint(QString());
    engine->start_update();
}

void tools::on_pb_close_clicked()
{
    QCoreApplication::quit();
    if (handler) {
        delete handler;
        handler = nullptr;
    }
}

void tools::on_pb_maxsize_clicked()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void tools::on_pb_minisize_clicked()
{
    showMinimized();
}

void tools::on_valueChanged(int value)
{
    Q_UNUSED(value)
}

void tools::closeEvent(QCloseEvent *event)
{
    // Closing mid-flash would hide the window while the mouse is half written.
    if (engine->is_running()) {
        event->ignore();
        keep_outcome_on_screen();
    } else {
        event->accept();
    }
}

// Says why the window stays open while the mouse is written; the status line
// keeps the update's own text.
void tools::keep_outcome_on_screen()
{
    show_hint(tr("The mouse is being written: the window closes only after the update."));
    QTimer::singleShot(refused_close_hint_ms, this, [this] {
        if (engine->is_running())
            show_hint(changing_mouse ? keep_plugged_in_text() : QString());
    });
}

// The icon is a large picture sent whole to the display: it comes right after
// the first paint rather than before it.
void tools::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (icon_given)
        return;
    icon_given = true;
    QTimer::singleShot(0, this, [this] {
        // From a pixmap: a name without an extension would have QIcon load the
        // MIME database to guess one.
        setWindowIcon(QIcon(load_scaled_pixmap(QStringLiteral(":/image/desk_icon"))));
    });
}

void tools::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    engine->watch_presence(true);
}

void tools::hideEvent(QHideEvent *event)
{
    engine->watch_presence(false);
    QWidget::hideEvent(event);
}

bool tools::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(eventType)
    const MSG *msg = static_cast<const MSG *>(message);
    if (msg->message != WM_NCHITTEST)
        return false;
    const HWND hwnd = reinterpret_cast<HWND>(winId());
    // The message's point is in the screen's physical pixels; the widgets
    // measure in Qt's scaled units. The frameless window's client area is
    // all of it, so its client point is the window point.
    POINT point{short(LOWORD(msg->lParam)), short(HIWORD(msg->lParam))};
    if (!ScreenToClient(hwnd, &point))
        return false;
    const QPoint at = chrome::from_physical(QPoint(point.x, point.y), devicePixelRatioF());
    const bool on_frame = childAt(at) == ui.frame_t;
    const chrome::hit_code code = chrome::hit_test(at, size(), border_width, on_frame, IsZoomed(hwnd) || isMaximized());
    if (code == chrome::not_answered)
        return false;
    *result = code;
    return true;
#else
    return QWidget::nativeEvent(eventType, message, result);
#endif
}

void tools::mousePressEvent(QMouseEvent *event)
{
#if !defined(Q_OS_WIN)
    // Without a native hit test the window system moves the window for us.
    const bool on_frame = childAt(event->pos()) == ui.frame_t;
    if (event->button() == Qt::LeftButton && on_frame && windowHandle()) {
        windowHandle()->startSystemMove();
        event->accept();
        return;
    }
#endif
    QWidget::mousePressEvent(event);
}
