#include "gl_probe.h"
#include "language.h"
#include "scaled_pixmap.h"
#include "tools.h"
#include "update_session.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {
Q_LOGGING_CATEGORY(lc_window, "vyrn.window", QtWarningMsg)

// A second window must not vanish without a word: the running window comes
// to the front, and anything else is said.
int give_way(const update_session &session)
{
    const running_copy copy = session.ask_running_copy(true);
    if (copy.brought_to_front)
        return 0;
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("VYRN 303 Firmware Updater"));
    if (copy.is_foreign()) {
        box.setIcon(QMessageBox::Warning);
        box.setText(QCoreApplication::translate("one_copy", "The tool cannot start: its one-copy name is held by %1.")
                        .arg(running_copy_text(copy)));
        box.setInformativeText(QCoreApplication::translate(
            "one_copy",
            "No copy of the tool can work on the mouse until that program ends. An administrator can end it."));
    } else {
        box.setText(QCoreApplication::translate("one_copy", "Another copy of the tool is running (%1).")
                        .arg(running_copy_text(copy)));
        box.setInformativeText(QCoreApplication::translate(
            "one_copy", "One copy at a time works on the mouse: try again once it has ended."));
    }
    box.exec();
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    const bool gl_probe_skipped = skip_gl_probe();
    // Scaled screens: Qt sizes the window in its own units and takes the @2x pictures.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    language::install(application, language::take_option(arguments));
    // Taskbars match the window to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.vyrn.FirmwareUpdater"));
#if !defined(Q_OS_WIN)
    // Labels without a family of their own take the one the others name, so
    // the window looks alike whatever the desktop's default font is.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    QApplication::setFont(font);
#endif

    QFile style_sheet(QStringLiteral(":/qss/qcef"));
    style_sheet.open(QIODevice::ReadOnly);
    application.setStyleSheet(QString::fromUtf8(style_sheet.readAll().constData()));
    style_sheet.close();

    // Outlives the window, so the claim ends only after the device library is unloaded.
    update_session session;
    QString why;
    switch (session.claim_instance(instance_role::window, &why)) {
    case instance_claim::claimed:
        break;
    case instance_claim::other_copy_running:
        return give_way(session);
    case instance_claim::failed:
        std::fprintf(stderr, "vyrn-updater: cannot make sure only one copy runs: %s\n", qPrintable(why));
        return 1;
    }

    tools window(nullptr, QString(), &session);
    QPalette palette;
    const QPixmap background = load_scaled_pixmap(QStringLiteral(":/image/bg"));
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    window.setPalette(palette);
    // An image opened with the tool (a file manager, the desktop entry's %f);
    // QApplication has taken its own options out already, and --lang is gone too.
    if (arguments.size() > 1)
        window.open_image(arguments.at(1));
    QObject::connect(&session, &update_session::bring_to_front_requested, &window, [&window] {
        qCDebug(lc_window) << "another copy started: coming to the front";
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    // Support (and the tests) can tell when the window is up and answers other copies.
    QTimer::singleShot(0, &window, [] { qCDebug(lc_window) << "window up"; });
    if (gl_probe_skipped)
        restore_gl_probe();
    return application.exec();
}
