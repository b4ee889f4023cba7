#include "tools.h"

#include "devices_handler.h"
#include "firmware_updater.h"
#include "modal.h"
#include "window_chrome.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QWindow>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

tools::tools(QWidget *parent, const QString &image_path)
    : QWidget(parent),
      update(new firmware_updater(this, image_path.isEmpty() ? firmware_updater::default_image_path() : image_path))
{
    ui.setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    read_settings();
    finish_setup();
}

tools::~tools() = default;

void tools::read_settings()
{
    QSettings settings(QStringLiteral(":/conf/conf.ini"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(QStringLiteral("info"));
    deviceid = settings.value(QStringLiteral("deviceid")).toString();
    fversion = settings.value(QStringLiteral("fversion")).toString();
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

    ui.logoLabel->setPixmap(QPixmap(QStringLiteral(":/image/logo")));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(width(), height());

    update->set_handler(handler);
    update->set_identity_settings(deviceid, fversion);
    connect(update, &firmware_updater::status_text_changed, ui.lb_progress, &QLabel::setText);
    connect(update, &firmware_updater::version_label_changed, this, [this](const QString &label) {
        ui.lb_fversion->setAlignment(Qt::AlignCenter);
        ui.lb_fversion->setText(label);
    });
    connect(update, &firmware_updater::device_phase_started, this, [this] {
        ui.pb_close->setEnabled(false);
        ui.pb_update->setEnabled(false);
    });
    connect(update, &firmware_updater::update_failed, this, &tools::show_failure);
    connect(update, &firmware_updater::update_succeeded, this, &tools::show_success);
    update->load_update_image();
}

void tools::show_missing_library()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QStringLiteral("错误"));
    box.setText(QStringLiteral("缺少libdc.dll，程序无法正常使用"));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确 定"));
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
    ui.lb_progress->setText(text);
    set_status_colour(Qt::red);
    ui.pb_update->setEnabled(true);
    ui.pb_update->setText(QStringLiteral("UPDATE"));
    ui.pb_close->setEnabled(true);
}

void tools::show_success()
{
    ui.lb_progress->setText(QStringLiteral("Update Success\u3002\u3002\u3002"));
    set_status_colour(Qt::green);
    ui.pb_update->setEnabled(true);
    ui.pb_update->setText(QStringLiteral("UPDATE"));
    ui.pb_close->setEnabled(true);
}

void tools::on_pb_update_clicked()
{
    set_status_colour(Qt::white);
    update->run_update();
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
    if (update->is_running())
        event->ignore();
    else
        event->accept();
}

bool tools::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(eventType)
    const MSG *msg = static_cast<const MSG *>(message);
    if (msg->message != WM_NCHITTEST)
        return false;
    const HWND hwnd = reinterpret_cast<HWND>(winId());
    const int x = short(LOWORD(msg->lParam)) - geometry().x();
    const int y = short(HIWORD(msg->lParam)) - geometry().y();
    const bool on_frame = childAt(x, y) == ui.frame_t;
    const chrome::hit_code code =
        chrome::hit_test(QPoint(x, y), size(), border_width, on_frame, IsZoomed(hwnd) || isMaximized());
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
