// The commands that only look: `info` (everything known about the image and
// the mouse, once) and `status` (image and mouse in a line or a JSON object;
// with --watch again on every change until a stop request, or until nobody
// reads its output any more).
#pragma once

#include <QString>

class cli_output;
struct copy_report;
class reader_watch;
class stop_signals;
class update_session;
struct mouse_report;

// The mouse in a few words for people: what is plugged in and what it holds.
QString mouse_line(const mouse_report &mouse);

// Ends with the code a flash would end with before touching the mouse.
int run_info(update_session &session, cli_output &output);
// Ends with 0 once reported (--watch: once stopped by Ctrl+C or SIGTERM, or
// once its reader is gone, as a filter does).
int run_status(update_session &session, cli_output &output, bool watch, stop_signals *stops,
               reader_watch *out_reader = nullptr);
// While another copy of the same account runs: what it said of itself
// (`holder` names it), with the image as this copy reads it; no device call.
// `info` gives its JSON event, `status` its own. Ends with 0.
int report_other_copy(update_session &session, cli_output &output, bool info, const QString &holder,
                      const copy_report &report);
