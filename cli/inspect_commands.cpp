#include "inspect_commands.h"

#include "cli_output.h"
#include "exit_codes.h"
#include "stop_signals.h"
#include "update_session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QString hex_word(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

QString row(const QString &label, const QString &value)
{
    // Wide enough for the longest label.
    constexpr int label_width = 13;
    return QStringLiteral("  %1%2\n").arg(label.leftJustified(label_width), value);
}

QJsonObject image_json(const image_report &image)
{
    QJsonObject json{{QStringLiteral("path"), image.path},
                     {QStringLiteral("writable"), image.writable},
                     {QStringLiteral("problem"), image.problem}};
    if (image.is_file)
        json.insert(QStringLiteral("size"), double(image.size));
    if (image.product)
        json.insert(QStringLiteral("product"), double(*image.product));
    if (image.rom_length)
        json.insert(QStringLiteral("rom_length"), double(*image.rom_length));
    if (image.version) {
        json.insert(QStringLiteral("version"), *image.version);
        json.insert(QStringLiteral("version_label"), image::version_label(*image.version));
    }
    if (image.check_value)
        json.insert(QStringLiteral("check_value"), hex_word(*image.check_value));
    return json;
}

QJsonObject mouse_json(const mouse_report &mouse)
{
    QJsonObject json{{QStringLiteral("state"), QLatin1String(mouse_state_name(mouse.state))},
                     {QStringLiteral("library"), mouse.library.path},
                     {QStringLiteral("library_loaded"), mouse.library.loaded}};
    if (mouse.state == mouse_state::library_missing) {
        json.insert(QStringLiteral("library_error"), mouse.library.problem);
        if (!mouse.library.missing_entry_points.isEmpty())
            json.insert(QStringLiteral("missing_entry_points"),
                        QJsonArray::fromStringList(mouse.library.missing_entry_points));
        return json;
    }
    json.insert(QStringLiteral("listed"), mouse.listed);
    json.insert(QStringLiteral("bootloader"), mouse.state == mouse_state::bootloader);
    json.insert(QStringLiteral("up_to_date"), mouse.up_to_date);
    if (mouse.state == mouse_state::normal) {
        if (mouse.identity_read) {
            json.insert(QStringLiteral("identity"), mouse.identity);
            json.insert(QStringLiteral("version"), mouse.version);
        } else {
            json.insert(QStringLiteral("identity_error"), mouse.read_problem);
        }
    }
    return json;
}

// "V303_1.05 (Ver1.05) in /path/update.bin, would be written"
QString image_line(const image_report &image)
{
    if (!image.writable)
        return QCoreApplication::translate("cli", "%1 refused: %2").arg(image.path, image.problem);
    const QString version = image.version.value_or(QString());
    return QCoreApplication::translate("cli", "%1 (%2) in %3, would be written").arg(version, image::version_label(version), image.path);
}

QString mouse_line(const mouse_report &mouse)
{
    switch (mouse.state) {
    case mouse_state::absent:
        return QCoreApplication::translate("cli", "no mouse plugged in");
    case mouse_state::several:
        return QCoreApplication::translate("cli", "%1 mice plugged in: unplug all but one").arg(mouse.listed);
    case mouse_state::bootloader:
        return QCoreApplication::translate("cli", "a mouse waiting in its bootloader: flash repairs it");
    case mouse_state::library_missing:
        return mouse.library.problem;
    case mouse_state::normal:
        break;
    }
    if (!mouse.identity_read)
        return QCoreApplication::translate("cli", "one mouse; its version could not be read (%1)").arg(mouse.read_problem);
    if (mouse.version.isEmpty())
        return QCoreApplication::translate("cli", "one mouse, no version stamped yet");
    return QCoreApplication::translate("cli", "one mouse, version %1 (%2)")
        .arg(mouse.version, mouse.current ? QCoreApplication::translate("cli", "already the version this tool stamps")
                                          : QCoreApplication::translate("cli", "this tool stamps %1").arg(mouse.tool_version));
}

void report_status(cli_output &output, const image_report &image, const mouse_report &mouse)
{
    output.report("status",
                  {{QStringLiteral("mouse"), mouse_json(mouse)}, {QStringLiteral("image"), image_json(image)}},
                  QCoreApplication::translate("cli", "Mouse: %1\nImage: %2\n").arg(mouse_line(mouse), image_line(image)));
}

bool same_image(const image_report &a, const image_report &b)
{
    return a.writable == b.writable && a.problem == b.problem && a.size == b.size && a.version == b.version
           && a.check_value == b.check_value;
}

} // namespace

int run_info(update_session &session, cli_output &output)
{
    const image_report image = session.inspect_image();
    const mouse_report mouse = session.inspect_mouse();

    QString text = QStringLiteral("Image        %1\n").arg(image.path);
    if (image.is_file)
        text += row(QStringLiteral("size"), QStringLiteral("%1 bytes").arg(image.size));
    if (image.product)
        text += row(QStringLiteral("product"), QString::number(*image.product));
    if (image.rom_length)
        text += row(QStringLiteral("ROM length"), QStringLiteral("%1 bytes").arg(*image.rom_length));
    if (image.version)
        text += row(QStringLiteral("version"),
                    QStringLiteral("%1 (%2)").arg(*image.version, image::version_label(*image.version)));
    if (image.check_value)
        text += row(QStringLiteral("check value"), hex_word(*image.check_value));
    text += row(QStringLiteral("verdict"),
                image.writable ? QStringLiteral("would be written") : QStringLiteral("refused: %1").arg(image.problem));

    text += QStringLiteral("Mouse\n") + row(QStringLiteral("library"), mouse.library.path);
    int code = image.writable ? exit_code::success : exit_code::image_refused;
    if (mouse.state == mouse_state::library_missing) {
        text += row(QStringLiteral("problem"), mouse.library.problem);
        code = exit_code::cannot_work;
    } else {
        text += row(QStringLiteral("state"), QLatin1String(mouse_state_name(mouse.state)))
                + row(QStringLiteral("listed"), QString::number(mouse.listed));
        if (mouse.state == mouse_state::normal) {
            const QString none = QStringLiteral("(none)");
            if (mouse.identity_read)
                text += row(QStringLiteral("identity"), mouse.identity.isEmpty() ? none : mouse.identity)
                        + row(QStringLiteral("version"), mouse.version.isEmpty() ? none : mouse.version);
            if (mouse.up_to_date)
                text += row(QStringLiteral("up to date"), QStringLiteral("yes: it carries this tool's stamp"));
            if (!mouse.identity_read)
                text += row(QStringLiteral("read"), mouse.read_problem);
        }
        text += row(QStringLiteral("summary"), mouse_line(mouse));
        if (code == exit_code::success && mouse.state != mouse_state::normal && mouse.state != mouse_state::bootloader)
            code = exit_code::no_single_mouse;
    }

    const identity_settings &settings = session.settings();
    const QJsonObject tool_json{{QStringLiteral("identity_prefix"), settings.deviceid},
                                {QStringLiteral("version"), settings.fversion}};
    text += QStringLiteral("Tool\n")
            + row(QStringLiteral("stamps"),
                  QStringLiteral("identity %1 and a fresh GUID, version %2").arg(settings.deviceid, settings.fversion));
    output.info({{QStringLiteral("image"), image_json(image)},
                 {QStringLiteral("mouse"), mouse_json(mouse)},
                 {QStringLiteral("tool"), tool_json},
                 {QStringLiteral("exit_code"), code}},
                text);
    return code;
}

int run_status(update_session &session, cli_output &output, bool watch, stop_signals *stops)
{
    image_report image = session.inspect_image();
    if (!watch) {
        report_status(output, image, session.inspect_mouse());
        return exit_code::success;
    }

    // The watch makes the first inspection itself, at once.
    bool reported = false;
    mouse_report shown;
    QEventLoop loop;
    QObject::connect(&session, &update_session::mouse_inspected, &loop, [&](const mouse_report &mouse) {
        const image_report now = session.inspect_image();
        if (reported && mouse.same_mouse(shown) && same_image(now, image))
            return;
        reported = true;
        shown = mouse;
        image = now;
        report_status(output, image, mouse);
    });
    if (stops) {
        if (stops->take_pending())
            return exit_code::success;
        QObject::connect(stops, &stop_signals::arrived, &loop, [&loop] { loop.quit(); });
    }
    session.watch_presence(true);
    loop.exec();
    session.watch_presence(false);
    return exit_code::success;
}
