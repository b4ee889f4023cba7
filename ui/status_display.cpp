#include "status_display.h"

#include "firmware_image.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

const QColor status_display::running_colour = Qt::white;
const QColor status_display::failed_colour = Qt::red;
const QColor status_display::succeeded_colour = Qt::green;
// Quieter than the white of a running update.
const QColor status_display::at_rest_colour(0xb4, 0xbe, 0xc8);

namespace {
// `pattern` with the folder for %1, at most `width` wide: a long folder is
// shortened in its middle, the words around it never.
QString fit_folder(const QString &pattern, const QString &folder, const QFontMetrics &metrics, int width,
                   bool *shortened = nullptr)
{
    const QString whole = pattern.arg(folder);
    const bool fits = metrics.horizontalAdvance(whole) <= width;
    if (shortened)
        *shortened = !fits;
    if (fits)
        return whole;
    const int room = width - metrics.horizontalAdvance(pattern.arg(QString()));
    return pattern.arg(metrics.elidedText(folder, Qt::ElideMiddle, qMax(0, room)));
}

// The library's words at rest, with %1 for its folder.
QString library_pattern(const mouse_report &report)
{
    return report.library.file_found ? QCoreApplication::translate("tools", "The device library in %1 cannot be used")
                                     : QCoreApplication::translate("tools", "Put the vendor's device library into %1");
}

// The mouse at rest, in a few words of our own.
QString mouse_text(const mouse_report &report, const QString &file_version)
{
    switch (report.state) {
    case mouse_state::absent:
        return QCoreApplication::translate("tools", "Plug in the mouse");
    case mouse_state::several:
        return QCoreApplication::translate("tools", "%1 mice are plugged in: unplug all but one").arg(report.devices());
    case mouse_state::bootloader:
        return QCoreApplication::translate("tools",
                                           "The mouse is waiting in its bootloader: press UPDATE to repair it");
    case mouse_state::library_missing:
        return library_pattern(report).arg(report.library.folder);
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
} // namespace

// Cuts three characters off the label without checking them, so it relies on version_label()
// starting its result with "Ver": "Ver1.2" would give "1.2".
QString short_version(const QString &version_text)
{
    return image::version_label(version_text).mid(int(std::strlen("Ver")));
}

QString mouse_details(const mouse_report &report)
{
    switch (report.state) {
    case mouse_state::library_missing:
        return report.library.problem.shown();
    case mouse_state::normal:
        if (!report.identity_read)
            return report.read_problem.shown();
        return QCoreApplication::translate("tools", "Stamp: identity %1, version %2")
                   .arg(report.identity.isEmpty() ? QCoreApplication::translate("tools", "none") : report.identity,
                        report.version.isEmpty() ? QCoreApplication::translate("tools", "none") : report.version)
               + QLatin1Char('\n')
               + (report.firmware.unfinished
                      ? QCoreApplication::translate("tools", "Firmware not known to this computer: the last update "
                                                             "here did not finish")
                  : report.firmware.known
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

// The fonts serve only for measuring, so they must be those the two lines are drawn with;
// otherwise texts are shortened at the wrong length.
status_display::status_display(const QFont &status_font, const QFont &hint_font, int text_width)
    : status_metrics(status_font), hint_metrics(hint_font), width(text_width)
{
    shown.colour = running_colour;
}

void status_display::update_started()
{
    shown.colour = running_colour;
    shown.hint.clear();
}

void status_display::status_text(const user_text &text)
{
    shown.text = text.shown();
}

void status_display::device_phase_started()
{
    shown.hint.clear();
}

// The flag outlasts the hint: close_refused() may overwrite the hint, and close_refused_over()
// puts it back by the flag. finished() resets it.
void status_display::about_to_change_device()
{
    // From here an unplugged mouse may be left unusable.
    changing = true;
    shown.hint = keep_plugged_in_text();
}

void status_display::finished(const update_outcome &outcome, const QString &refused_image_problem,
                              const QString &next_step)
{
    changing = false;
    ended_text = outcome.status.shown();
    if (outcome.kind == outcome_kind::image_refused) {
        image_ok = false;
        image_problem = outcome.status.shown();
        image_details = refused_image_problem;
        image_next_step = next_step.isEmpty() ? outcome.next_step.shown() : next_step;
    } else if (outcome.kind != outcome_kind::library_missing) {
        image_ok = true;
    }
    shown.tooltip = outcome.reason.shown();
    shown.hint = next_step.isEmpty() ? outcome.next_step.shown() : next_step;
    keep_until_mouse_changes();
}

void status_display::failed()
{
    shown.text = ended_text;
    shown.colour = failed_colour;
}

void status_display::succeeded()
{
    shown.text = ended_text;
    shown.colour = succeeded_colour;
    // UPDATE stays what it is, a write; pressed again it would write the same
    // file for the whole update's length, so that is said before it is pressed.
    shown.hint =
        QCoreApplication::translate("tools", "The mouse now holds this file. UPDATE writes the same file again.");
}

bool status_display::mouse_seen(const mouse_report &report, const QString &file_version, bool running)
{
    if (running)
        return false;
    if (keeping) {
        if (!seen_since_kept) {
            seen_after_kept = report;
            seen_since_kept = true;
            return false;
        }
        if (report.same_mouse(seen_after_kept))
            return false;
        keeping = false;
    }
    // Every problem at once, in the order to mend them: the library, the
    // image, the mouse, each with its details (every place looked at for
    // update.bin) in the tooltip. A refused image keeps the status line, as
    // the loader left it; the others are named on the small line under UPDATE,
    // where otherwise a simulated library is said. The library's folder is
    // shown whole wherever it fits, and whole in the tooltip where it does not.
    const bool no_library = report.state == mouse_state::library_missing;
    const QString folder = report.library.folder;
    QStringList details;
    if (no_library)
        details << mouse_details(report);
    if (!image_ok)
        details << image_details;
    if (!no_library)
        details << mouse_details(report);
    details.removeAll(QString());
    // An image that cannot be written stops every update: said in the
    // failure colour, with what to do about it unless the library comes first.
    shown.colour = image_ok ? at_rest_colour : failed_colour;
    shown.tooltip = details.join(QLatin1Char('\n'));
    shown.hint_tooltip.clear();
    QString also;
    if (no_library && image_ok) {
        bool shortened = false;
        shown.text = fit_folder(library_pattern(report), folder, status_metrics, width, &shortened);
        if (shortened) {
            also = fit_folder(QStringLiteral("%1"), folder, hint_metrics, width);
            shown.hint_tooltip = folder;
        }
    } else {
        shown.text = status_metrics.elidedText(image_ok ? mouse_text(report, file_version) : image_problem,
                                               Qt::ElideMiddle, width);
        if (no_library) {
            // "Also: " around the library's words, folder and all.
            const QString pattern = QCoreApplication::translate("tools", "Also: %1").arg(library_pattern(report));
            also = fit_folder(pattern, folder, hint_metrics, width);
            shown.hint_tooltip = folder;
        } else if (!image_ok) {
            also = hint_metrics.elidedText(image_next_step, Qt::ElideMiddle, width);
        }
    }
    if (also.isEmpty() && report.simulated)
        also = QCoreApplication::translate("tools", "Simulated mouse library, not a real mouse");
    shown.hint = also;
    return true;
}

// The text is cleared because image_loaded() takes whatever it finds there for the loader's
// message; an old status would be recorded as the new file's problem. Ending `keeping` lets the
// next mouse report rebuild the display.
void status_display::image_chosen()
{
    shown.colour = running_colour;
    shown.text.clear();
    shown.tooltip.clear();
    keeping = false;
    shown.hint.clear();
}

void status_display::image_loaded(bool ok, const QString &problem, const QString &next_step, bool chosen)
{
    image_ok = ok;
    if (ok)
        return;
    // The loader's own status text ("Not find update.bin!") where it gave one.
    image_problem = shown.text.isEmpty() ? problem : shown.text;
    image_details = problem;
    image_next_step = next_step;
    // The loader says "missing" and "unopenable" itself; a damaged file is
    // said here, in the failure colour.
    if (shown.text.isEmpty())
        shown.text = status_metrics.elidedText(problem, Qt::ElideMiddle, width);
    shown.tooltip = problem;
    shown.colour = failed_colour;
    shown.hint = next_step;
    if (chosen)
        keep_until_mouse_changes();
}

void status_display::close_refused()
{
    shown.hint =
        QCoreApplication::translate("tools", "The mouse is being written: the window closes only after the update.");
}

void status_display::end_held_off()
{
    shown.hint = QCoreApplication::translate("tools", "Asked to end: the tool ends once the mouse is updated.");
}

void status_display::close_refused_over(bool running)
{
    // After the update has ended, the hint may already hold the next step from finished(), so it
    // is left alone.
    if (running)
        shown.hint = changing ? keep_plugged_in_text() : QString();
}

// Does not compare with the mouse seen before: the next report, whatever it says, becomes the one
// to compare with.
void status_display::keep_until_mouse_changes()
{
    keeping = true;
    seen_since_kept = false;
}
