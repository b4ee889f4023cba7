// What the window's status line and the small line under UPDATE say, event by
// event, without widgets: the window tells it what happened and renders what
// it holds. It also keeps an outcome on screen until the mouse changes.
#pragma once

#include "inspection.h"
#include "update_report.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>

struct status_view {
    QString text;
    QColor colour;
    QString tooltip;
    // The line under the UPDATE button: what to do next, or why the window
    // stays open; empty hides it.
    QString hint;
    // What the hint shortened (the whole folder); empty when nothing was.
    QString hint_tooltip;
};

class status_display {
public:
    // The colours of the status text.
    static const QColor running_colour; // an update runs, or none has yet
    static const QColor failed_colour;
    static const QColor succeeded_colour;
    static const QColor at_rest_colour; // the mouse as seen between updates

    // The fonts of the two lines measure what fits; `width` is the window's.
    status_display(const QFont &status_font, const QFont &hint_font, int width);

    const status_view &view() const { return shown; }
    // Between the first call that changes the mouse and the run's outcome.
    bool changing_mouse() const { return changing; }

    // UPDATE was pressed.
    void update_started();
    // The engine's status text.
    void status_text(const user_text &text);
    void device_phase_started();
    void about_to_change_device();
    // The run ended; `image_problem` is why the image was refused, if it was,
    // and `next_step` the window's own hint, if it words one (else the
    // outcome's). Then exactly one of failed() and succeeded().
    void finished(const update_outcome &outcome, const QString &image_problem, const QString &next_step = QString());
    // Both show the outcome's own status text, in the user's language.
    void failed();
    void succeeded();
    // A look at the mouse between updates (`running`: one has begun since);
    // `file_version` names the image's firmware ("1.05"). True when the
    // status line now shows the mouse, so the last run's bar goes.
    bool mouse_seen(const mouse_report &report, const QString &file_version, bool running);
    // Another image file is chosen; then image_loaded().
    void image_chosen();
    // The image was loaded (at start or once chosen); `problem` and
    // `next_step` say why it cannot be written, which is shown at once in the
    // failure colour. A chosen image's problem stays until the mouse changes;
    // at start the first look at the mouse joins it with the other problems.
    void image_loaded(bool ok, const QString &problem, const QString &next_step, bool chosen);
    // Closing was refused while the mouse is written; and that hint's time is over.
    void close_refused();
    // The program was asked to end while the mouse is written: it ends after the update.
    void end_held_off();
    void close_refused_over(bool running);

private:
    void keep_until_mouse_changes();

    QFontMetrics status_metrics;
    QFontMetrics hint_metrics;
    int width;
    status_view shown;
    bool changing = false;
    // An outcome or an image problem stays until the next update, or until
    // the mouse differs from the first look after it.
    bool keeping = false;
    // The last outcome's status text, as shown.
    QString ended_text;
    bool seen_since_kept = false;
    mouse_report seen_after_kept;
    // The image as last loaded, for the problems shown at rest.
    bool image_ok = true;
    QString image_problem;
    QString image_details;
    QString image_next_step;
};

// "1.05" of "V303_1.05": the number people call the firmware by.
QString short_version(const QString &version_text);

// The mouse's stamp and firmware for people, lines apart; empty when there
// is nothing to say.
QString mouse_details(const mouse_report &report);
