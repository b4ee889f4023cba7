#include "tools.h"

#include "devices_handler.h"
#include "identity_settings.h"
#include "library_check.h"
#include "modal.h"
#include "scaled_pixmap.h"
#include "status_display.h"
#include "support_report.h"
#include "update_log.h"
#include "update_report.h"
#include "update_session.h"
#include "window_chrome.h"
#include "window_fonts.h"
#include "wrapped_tooltips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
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
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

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
// The status line's text must fit inside the window's margins.
constexpr int status_text_width = 480;

// Between the UPDATE button and the status line: a smaller second line.
constexpr int hint_line_y = 197;
constexpr int hint_line_height = 15;
constexpr int hint_pixel_size = 11;
const QColor hint_colour(0xd8, 0xdc, 0xe4);
// How long the window says why it stays open.
constexpr int refused_close_hint_ms = 5000;
// A program ended by a signal ends with this plus its number, as shells say it.
constexpr int signal_code_base = 128;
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

tools::report_path_hook &report_hook()
{
    static tools::report_path_hook installed;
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
    // Whatever face the form names, the built-in one (Arial's metrics) draws
    // it, in pixels: a point grows with the screen's font setting, the window
    // and its pictures do not.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->testAttribute(Qt::WA_SetFont))
            child->setFont(window_fonts::built_in(window_fonts::in_pixels(child->font())));
    }
    QFont font = window_fonts::built_in(QFont(QStringLiteral("arial")));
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
    // A library put in place from the box is loaded at once: no restart.
    while (!handler->is_bound() && show_missing_library()) {
        delete handler;
        handler = new devices_handler(this);
    }

    ui.logoLabel->setPixmap(load_scaled_pixmap(QStringLiteral(":/image/logo")));
    ui.logoLabel->installEventFilter(new label_picture_painter(ui.logoLabel));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(width(), height());

    make_progress_bar();
    make_hint_line();
    status = std::make_unique<status_display>(ui.lb_progress->font(), hint_line->font(), status_text_width);

    engine->set_handler(handler);
    connect(engine, &update_session::status_text_changed, ui.lb_progress, [this](const user_text &text) {
        status->status_text(text);
        ui.lb_progress->setText(status->view().text);
    });
    connect(engine, &update_session::version_label_changed, this, [this](const QString &label) {
        ui.lb_fversion->setAlignment(Qt::AlignCenter);
        ui.lb_fversion->setText(label);
        ui.lb_fversion->setToolTip(QString());
    });
    connect(engine, &update_session::device_phase_started, this, [this] {
        status->device_phase_started();
        show_hint(status->view().hint);
        ui.pb_close->setEnabled(false);
        ui.pb_update->setEnabled(false);
        progress_bar->setStyleSheet(QString());
        progress_bar->setValue(0);
        progress_bar->show();
    });
    // From the first call that changes the mouse, an unplugged one may be left unusable.
    connect(engine, &update_session::about_to_change_device, this, [this] {
        if (end_policy.before_change() == stop_policy::step::stop) {
            engine->stop_before_change();
            return;
        }
        status->about_to_change_device();
        show_hint(status->view().hint);
    });
    connect(engine, &update_session::progress_changed, this, &tools::show_progress);
    connect(engine, &update_session::finished, this, &tools::show_outcome);
    connect(engine, &update_session::mouse_inspected, this, &tools::show_mouse);
    auto *tooltips = new wrapped_tooltips(this);
    ui.lb_progress->installEventFilter(tooltips);
    progress_bar->installEventFilter(tooltips);
    hint_line->installEventFilter(tooltips);
    set_accessible_texts();
    setAcceptDrops(true);
    ui.pb_update->setStyleSheet(update_button_style);
    ui.pb_update->setFocus();
    set_product_title();
    centre_on_screen();
    // A missing image is said by the loader; the mouse's first look joins
    // it with the other problems (show_mouse).
    const bool image_ok = engine->load_update_image();
    status->image_loaded(image_ok, engine->image().refusal.shown(), image_next_step(), false);
    if (!image_ok)
        show_status();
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

// Where the pointer is, else the main screen; a window left to the platform
// starts in a corner on Windows.
void tools::centre_on_screen()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(screen->availableGeometry().center());
    move(placed.topLeft());
}

void tools::make_hint_line()
{
    hint_line = new QLabel(this);
    hint_line->setObjectName(QStringLiteral("lb_next_step"));
    hint_line->setGeometry(0, hint_line_y, width(), hint_line_height);
    hint_line->setAlignment(Qt::AlignCenter);
    hint_line->setTextFormat(Qt::PlainText);
    QFont font = window_fonts::built_in(QFont(QStringLiteral("arial")));
    font.setPixelSize(hint_pixel_size);
    hint_line->setFont(font);
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::WindowText, hint_colour);
    hint_line->setPalette(palette);
    hint_line->hide();
}

void tools::show_status()
{
    const status_view &view = status->view();
    ui.lb_progress->setText(view.text);
    set_status_colour(view.colour);
    ui.lb_progress->setToolTip(view.tooltip);
    show_hint(view.hint);
    hint_line->setToolTip(view.hint_tooltip);
}

void tools::show_hint(const QString &text)
{
    hint_line->setText(text);
    hint_line->setToolTip(QString());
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

// The window's own next step for an image it could not read: it has no file
// dialog, but takes a file dropped on it.
QString tools::image_next_step() const
{
    const loaded_image &image = engine->image();
    if (image.was_read())
        return image.next_step.shown();
    if (QFileInfo::exists(image.path))
        return tr("Drop a readable image file on the window.");
    return image.path == update_session::default_image_path()
               ? tr("Put update.bin beside the program, or drop an image file on the window.")
               : tr("Check the file's name, or drop another image file on the window.");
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

void tools::end_requested(int signal_number)
{
    if (!engine->is_running()) {
        QCoreApplication::exit(signal_code_base + signal_number);
        return;
    }
    if (end_asked == 0)
        end_asked = signal_number;
    if (!end_policy.arrived(signal_number))
        return;
    engine->note_in_log(QStringLiteral("asked to end (signal %1) while the mouse is being written: the update goes "
                                       "on to its end, then the tool ends")
                            .arg(signal_number));
    status->end_held_off();
    show_hint(status->view().hint);
}

void tools::show_outcome(const update_outcome &outcome)
{
    // The outcome is kept before the presentation so that the final
    // presentation stays the last thing the update does.
    status->finished(outcome, engine->image().refusal.shown(),
                     outcome.kind == outcome_kind::image_refused ? image_next_step() : QString());
    keep_outcome(outcome);
    // Only a run that reached the mouse leaves its bar.
    if (!outcome.succeeded() && outcome.kind != outcome_kind::device_failed)
        progress_bar->hide();
    if (outcome.succeeded())
        show_success();
    else
        show_failure();
    // Asked to end during the run: once the update has returned.
    if (end_asked != 0)
        QTimer::singleShot(0, this, [this] { QCoreApplication::exit(signal_code_base + end_asked); });
    end_policy = stop_policy();
}

void tools::show_mouse(const mouse_report &report)
{
    const QString file_version = short_version(image::version_text(engine->image().area));
    if (!status->mouse_seen(report, file_version, engine->is_running()))
        return;
    // The last run's bar went with its outcome.
    progress_bar->hide();
    show_status();
}

void tools::keep_outcome(const update_outcome &outcome)
{
    last_reason = outcome.reason.shown();
    last_version = image::version_text(engine->image().area);
    last_finished = QDateTime::currentDateTime().toString(Qt::ISODate);
    if (!outcome.succeeded() && progress_bar->isVisible())
        progress_bar->setStyleSheet(failed_bar_style);
    // The bar stays on screen; it no longer promises seconds left.
    const QString ended = ended_progress_text(last_progress);
    progress_bar->setToolTip(ended);
    progress_bar->setAccessibleDescription(ended);
    if (outcome.kind == outcome_kind::image_refused && engine->image_path() != update_session::default_image_path())
        show_image_name();
}

QString tools::details_text() const
{
    QStringList lines;
    lines << tr("VYRN 303 firmware updater") << tr("Status: %1").arg(status->view().text)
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
    // Why --if-needed will write this mouse again though it may hold this file.
    for (const QString &problem :
         {engine->last_outcome().record_problem, engine->last_mouse_report().firmware.records_problem}) {
        if (!problem.isEmpty())
            lines << tr("Records: %1").arg(problem);
    }
    return lines.join(QLatin1Char('\n'));
}

QMenu *tools::make_context_menu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Copy details"), this, [this] { QGuiApplication::clipboard()->setText(details_text()); });
    menu->addAction(tr("Open log folder"), this, &tools::open_log_folder);
    // A file dialog is modal: while an update runs its waits would stop behind it.
    menu->addAction(tr("Save a report for support…"), this, &tools::save_report_for_support)
        ->setEnabled(!engine->is_running());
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

void tools::set_report_path_hook(report_path_hook hook)
{
    report_hook() = std::move(hook);
}

QString tools::save_support_report(const QString &path)
{
    support_report_options options;
    options.redact = true;
    const QByteArray report = make_support_report(*engine, options);
    QString why;
    return write_report_file(path, report, &why) ? QString() : why;
}

void tools::save_report_for_support()
{
    if (engine->is_running())
        return;
    const QString suggested =
        QDir::home().filePath(QStringLiteral("vyrn-report-%1.txt")
                                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    const QString path = report_hook() ? report_hook()(suggested)
                                       : QFileDialog::getSaveFileName(this, tr("Save a report for support"), suggested,
                                                                      tr("Text files (*.txt)"));
    if (path.isEmpty())
        return;
    const QString problem = save_support_report(path);
    if (problem.isEmpty())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, product_title,
                                tr("The report could not be saved: %1").arg(problem), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("report_box"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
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
    status->image_chosen();
    show_status();
    const bool image_ok = engine->load_update_image();
    status->image_loaded(image_ok, engine->image().refusal.shown(), image_next_step(), true);
    if (!image_ok) {
        show_status();
        show_image_name();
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

bool tools::show_missing_library()
{
    // Written in Chinese first; other languages, English among them, get it
    // from their translation.
    const QString name = QLatin1String(dc::library_file_name);
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QCoreApplication::translate("missing_library", "错误"));
    // A library that is there but cannot be used (another bitness, say) is
    // not missing: the box says what is wrong with it.
    const library_check check = check_library(handler, handler->library_path());
    if (check.file_found) {
        box.setText(QCoreApplication::translate("missing_library", "无法使用%1，程序无法正常使用").arg(name));
        box.setInformativeText(check.problem.shown());
    } else {
        box.setText(QCoreApplication::translate("missing_library", "缺少%1，程序无法正常使用").arg(name));
    }
    box.setStandardButtons(QMessageBox::Open | QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("missing_library", "确 定"));
    box.button(QMessageBox::Open)->setText(QCoreApplication::translate("missing_library", "选择%1…").arg(name));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (modal::exec(box) != QMessageBox::Open)
        return false;
    return choose_library();
}

// The vendor's library, wherever it came with, copied into the program's
// folder; a file that cannot be used is said and nothing is copied.
bool tools::choose_library()
{
    const QString name = QLatin1String(dc::library_file_name);
    const QString chosen =
        modal::choose_file(nullptr, QCoreApplication::translate("missing_library", "选择%1").arg(name),
                           QDir::homePath(), QStringLiteral("%1 (%1)").arg(name));
    if (chosen.isEmpty())
        return true; // the box again: still nothing to work with
    const user_text problem = install_library(chosen, handler->library_path());
    if (problem.isEmpty())
        return true;
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QCoreApplication::translate("missing_library", "错误"));
    box.setText(problem.shown());
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("missing_library", "确 定"));
    modal::exec(box);
    return true;
}

void tools::set_status_colour(const QColor &colour)
{
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    ui.lb_progress->setPalette(palette);
}

void tools::show_failure()
{
    status->failed();
    show_ended();
}

void tools::show_success()
{
    status->succeeded();
    show_ended();
}

// The end of an update: its text and colour, then the buttons again.
void tools::show_ended()
{
    show_status();
    ui.pb_update->setEnabled(true);
    ui.pb_update->setText(QCoreApplication::translate("toolsClass", "UPDATE"));
    ui.pb_close->setEnabled(true);
    ui.pb_update->setFocus();
}

void tools::on_pb_update_clicked()
{
    status->update_started();
    set_status_colour(status->view().colour);
    progress_bar->hide();
    show_hint(status->view().hint);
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
    status->close_refused();
    show_hint(status->view().hint);
    QTimer::singleShot(refused_close_hint_ms, this, [this] {
        status->close_refused_over(engine->is_running());
        show_hint(status->view().hint);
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
