#include "exit_status.h"
#include "gl_probe.h"
#include "help_text.h"
#include "language.h"
#include "scaled_pixmap.h"
#include "stop_signals.h"
#include "tools.h"
#include "update_session.h"
#include "window_fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {
Q_LOGGING_CATEGORY(lc_window, "vyrn.window", QtWarningMsg)

// A second window must not vanish without a word: the running window comes
// to the front, and anything else is said.
int give_way(const update_session &session)
{
    const running_copy copy = session.ask_running_copy(instance_question::bring_to_front);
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

const char *const help_description[] = {
    QT_TRANSLATE_NOOP("window_help",
                      "Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug "
                      "the mouse in and press UPDATE. vyrn-update does the same from the command line."),
#if defined(Q_OS_WIN)
    QT_TRANSLATE_NOOP("window_help", "Without an image, update.bin is looked for beside the program, then as "
                                     "vyrn-updater\\update.bin in %LOCALAPPDATA% and C:\\ProgramData."),
#else
    QT_TRANSLATE_NOOP("window_help",
                      "Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin "
                      "in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS)."),
#endif
};

// The window's few options; the language is installed before, so that the
// texts come translated.
struct window_options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("help", "Shows this help.")};
    QCommandLineOption version{QStringLiteral("version"), QCoreApplication::translate("help", "Shows the version.")};
    QCommandLineOption lang{
        QLatin1String(language::option_name),
        QCoreApplication::translate("help", "The language of the messages: de, en, pt_BR, ... (C: as written)."),
        QStringLiteral("code")};
    QString image_description = QCoreApplication::translate("window_help", "The firmware image to write.");
    QCommandLineParser parser;

    window_options()
    {
        parser.addOptions({help, version, lang});
        parser.addPositionalArgument(QStringLiteral("image"), image_description, QStringLiteral("[image]"));
    }

    QList<QCommandLineOption> all() const { return {help, version, lang}; }

    QString help_text() const
    {
        QStringList paragraphs;
        for (const char *paragraph : help_description)
            paragraphs << QCoreApplication::translate("window_help", paragraph);
        return help_text::layout(QStringLiteral("vyrn-updater [options] [image]"), paragraphs, {help, version, lang},
                                 {{QStringLiteral("image"), image_description}});
    }
};

// Without a desktop session (a virtual display, a remote shell) Qt says on
// every start that XDG_RUNTIME_DIR is not set and takes a folder of its own;
// there is nothing for the user to do about it.
QtMessageHandler handler_before = nullptr;

void drop_runtime_dir_notice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    handler_before(type, context, message);
}

// --help and --version answer on the terminal before anything needs a
// display, and open no window.
bool asks_to_be_told(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        for (const char *option : {"-h", "--help", "--version"}) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
    }
    return false;
}

int tell(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    language::install(application, language::option_value(arguments));
    window_options options;
    options.parser.parse(arguments);
    const QString text = options.parser.isSet(options.help)
                             ? options.help_text()
                             : QStringLiteral("vyrn-updater %1\n").arg(QLatin1String(VYRN_VERSION));
    const QByteArray bytes = text.toUtf8();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
                         && std::fflush(stdout) == 0;
    return written ? 0 : exit_status::io_error;
}
// The exit code when the window may not run, for a claim that was not made.
std::optional<int> unclaimed(instance_claim claim, update_session &session, const QString &why)
{
    switch (claim) {
    case instance_claim::claimed:
        break;
    case instance_claim::other_copy_running:
        return give_way(session);
    case instance_claim::failed:
        std::fprintf(stderr, "vyrn-updater: cannot make sure only one copy runs: %s\n", qPrintable(why));
        return 1;
    }
    return std::nullopt;
}
} // namespace

int main(int argc, char *argv[])
{
    if (asks_to_be_told(argc, argv))
        return tell(argc, argv);
    handler_before = qInstallMessageHandler(drop_runtime_dir_notice);
    const bool gl_probe_skipped = skip_gl_probe();
    use_screen_scale();
    QApplication application(argc, argv);
    language::install(application, language::option_value(QCoreApplication::arguments()));
    // QApplication has taken its own options (-platform, -style, ...) out already.
    window_options options;
    if (!options.parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "vyrn-updater: %s\n",
                     qUtf8Printable(help_text::parse_error(options.parser, QCoreApplication::arguments(), options.all())
                                    + QCoreApplication::translate("cli", " (see --help)")));
        return exit_status::usage;
    }
    // Taskbars match the window to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.vyrn.FirmwareUpdater"));
    // The window's own typeface, the same on every system whatever the
    // desktop's fonts are.
    if (!window_fonts::install())
        qCWarning(lc_window) << "the built-in typeface could not be registered: texts fall back to the system's";

    QFile style_sheet(QStringLiteral(":/qss/qcef"));
    style_sheet.open(QIODevice::ReadOnly);
    application.setStyleSheet(QString::fromUtf8(style_sheet.readAll().constData()));
    style_sheet.close();

    // Outlives the window, so the claim ends only after the device library is unloaded.
    update_session session;
    QString why;
    if (const std::optional<int> code = unclaimed(session.claim_instance(instance_role::window, &why), session, why))
        return *code;

    tools window(nullptr, QString(), &session);
    // The library the window loaded, not the file read before the claim,
    // says whether it may keep apart by VYRN_INSTANCE_NAME.
    if (const std::optional<int> code = unclaimed(session.confirm_claim(&why), session, why))
        return *code;
#if defined(Q_OS_UNIX)
    // A logout sends SIGHUP and SIGTERM: mid-update they would leave the
    // mouse half written in its bootloader.
    stop_signals stops;
    QObject::connect(&stops, &stop_signals::arrived, &window, &tools::end_requested);
#endif
    QPalette palette;
    const QPixmap background = load_scaled_pixmap(QStringLiteral(":/image/bg"));
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    window.setPalette(palette);
    // An image opened with the tool (a file manager, the desktop entry's %f).
    const QStringList images = options.parser.positionalArguments();
    if (!images.isEmpty())
        window.open_image(images.first());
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
