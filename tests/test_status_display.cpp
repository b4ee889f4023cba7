// The window's status line without the window: what each run of events
// leaves on the line (text, colour, tooltip and the hint under UPDATE), and
// how long an outcome stays before the mouse is shown again.
#include "status_display.h"

#include <QFont>
#include <QtTest>

namespace {
// Runs scripted events against a status_display and compares the view it is left with. A row of
// events_data() lists event names; apply() turns each into calls on the display, with made-up
// reports and outcomes from mouse() and outcome(), and events() compares text, colour, tooltip and
// hint after the last one only. library_folder() builds its own report to see where a long folder
// is shown whole and how it is shortened. Each row starts with a new display, so nothing carries
// over between rows.
const QColor white = Qt::white;
const QColor red = Qt::red;
const QColor green = Qt::green;
const QColor at_rest = status_display::at_rest_colour;

// Spelled out rather than asked of the display, so a changed wording fails here.
// test_translations.cpp measures the same sentence under the context "progress" and has to change
// with it.
const QString keep_plugged_in = QStringLiteral("Keep the mouse plugged in until the update has finished.");
const QString closing_refused = QStringLiteral("The mouse is being written: the window closes only after the update.");
// Expected after a success alone. outcome() gives a success no next step, so this hint has to come
// from the display itself.
const QString held_again = QStringLiteral("The mouse now holds this file. UPDATE writes the same file again.");
const QString not_known = QStringLiteral("Mouse connected; its firmware is not known to this computer");
// The identity and version must match what mouse() fills in for "one" and "simulated"; the row
// with "another one" spells out its own text because its identity differs.
const QString stamp_not_known = QStringLiteral(
    "Stamp: identity KTL-VRN-1, version KTL-VRN-V1.0.0.0\nFirmware not known to this computer: it was written "
    "elsewhere, by another tool, or before records were kept");
const QString image_problem = QStringLiteral("update.bin is 100 bytes, not 67170");
// Worded differently from the "the next step" of outcome(), so a row shows whether the hint came
// from image_loaded() or from a finished run.
const QString image_next_step = QStringLiteral("Choose another update.bin.");

// Builds the report for one kind of mouse. A kind that matches no branch falls through to an
// ordinary mouse like "one", so a misspelt kind is not noticed here, unlike a misspelt event in
// apply().
mouse_report mouse(const QString &kind)
{
    mouse_report report;
    // The untouched report has to mean that no mouse is there: the rows with "mouse none" expect
    // "Plug in the mouse" from these defaults.
    if (kind == QLatin1String("none"))
        return report;
    if (kind == QLatin1String("two")) {
        report.state = mouse_state::several;
        // The count appears in the expected text, "2 mice are plugged in".
        report.listed = 2;
        return report;
    }
    if (kind == QLatin1String("bootloader")) {
        report.state = mouse_state::bootloader;
        report.bootloader = true;
        return report;
    }
    if (kind == QLatin1String("no library")) {
        report.state = mouse_state::library_missing;
        // The folder is what the line or hint asks the user to fill; the problem below is what the
        // tooltip says. They are separate fields, so a row can tell which one was shown.
        report.library.folder = QStringLiteral("/opt/vyrn");
        report.library.problem = user_text::as_is(QStringLiteral("libdc.so is missing from /opt/vyrn"));
        return report;
    }
    // "one", "simulated", "another one": a mouse whose firmware this computer
    // did not write, told apart by its stamp.
    report.state = mouse_state::normal;
    report.listed = 1;
    report.identity_read = true;
    // Only the identity sets "another one" apart; state and version stay equal. The row where
    // another mouse replaces an outcome therefore rests on the identity being compared.
    report.identity = kind == QLatin1String("another one") ? QStringLiteral("KTL-VRN-2") : QStringLiteral("KTL-VRN-1");
    report.version = QStringLiteral("KTL-VRN-V1.0.0.0");
    report.simulated = kind == QLatin1String("simulated");
    return report;
}

// Builds the outcome of a run. Reason and next step are fixed words, so a row sees at once whether
// tooltip and hint were taken from the outcome.
update_outcome outcome(outcome_kind kind)
{
    update_outcome o;
    o.kind = kind;
    // no_device and device_failed share the last text, so rows cannot tell these two kinds apart
    // by the status line.
    o.status = user_text::as_is(kind == outcome_kind::success ? QStringLiteral("Update Success\u3002\u3002\u3002")
                                : kind == outcome_kind::image_refused ? QStringLiteral("Update Failed!")
                                                                      : QStringLiteral("Device is not connected!"));
    o.reason = user_text::as_is(QStringLiteral("the reason"));
    o.next_step = user_text::as_is(kind == outcome_kind::success ? QString() : QStringLiteral("the next step"));
    return o;
}

// Events by name: "update", "status TEXT", "device phase", "changing",
// "success", "no device", "image refused", "device failed", "mouse KIND",
// "mouse KIND while running", "start with bad image", "choose bad image",
// "choose good image", "close refused", "close refused over",
// "close refused over after the run".
void apply(status_display &line, const QString &event)
{
    // Everything after the first space: "status Not find update.bin!" gives "Not find
    // update.bin!", and an event of one word gives an empty string.
    const QString rest = event.section(QLatin1Char(' '), 1);
    if (event == QLatin1String("update")) {
        line.update_started();
    } else if (event.startsWith(QLatin1String("status "))) {
        line.status_text(user_text::as_is(rest));
    } else if (event == QLatin1String("device phase")) {
        line.device_phase_started();
    } else if (event == QLatin1String("changing")) {
        line.about_to_change_device();
    } else if (event == QLatin1String("success")) {
        // One event stands for two calls: finished() with the outcome, then succeeded(), or
        // failed() in the branch below. No row sees the view between them.
        line.finished(outcome(outcome_kind::success), QString());
        line.succeeded();
    } else if (event == QLatin1String("no device") || event == QLatin1String("device failed")
               || event == QLatin1String("image refused")) {
        const outcome_kind kind = event == QLatin1String("no device")       ? outcome_kind::no_device
                                  : event == QLatin1String("device failed") ? outcome_kind::device_failed
                                                                            : outcome_kind::image_refused;
        const update_outcome o = outcome(kind);
        // Only a refused image passes a problem. The empty string of the other kinds is what makes
        // the display forget an earlier refusal, as the row "refused image mended by a run"
        // expects.
        line.finished(o, kind == outcome_kind::image_refused ? image_problem : QString());
        line.failed();
    } else if (event.startsWith(QLatin1String("mouse "))) {
        // The suffix has 14 characters, so "none while running" (18) is chopped to "none" before
        // mouse() sees it.
        const bool running = rest.endsWith(QLatin1String(" while running"));
        // The returned bool is dropped here; library_folder() is where it is checked.
        line.mouse_seen(mouse(running ? rest.chopped(int(qstrlen(" while running"))) : rest), QStringLiteral("1.07"),
                        running);
    } else if (event == QLatin1String("start with bad image")) {
        // The last argument is false for the file found at start and true for one the user chose;
        // problem and next step are the same in both cases.
        line.image_loaded(false, image_problem, image_next_step, false);
    } else if (event == QLatin1String("choose bad image") || event == QLatin1String("choose good image")) {
        // A choice is announced before its result is loaded. After a good file the line must be
        // empty until the next look at the mouse.
        line.image_chosen();
        const bool ok = event == QLatin1String("choose good image");
        line.image_loaded(ok, ok ? QString() : image_problem, ok ? QString() : image_next_step, true);
    } else if (event == QLatin1String("close refused")) {
        line.close_refused();
    } else if (event == QLatin1String("close refused over")) {
        // The argument tells whether the run is still going. With true the hint returns to what
        // the run showed; with false the outcome's hint must stay.
        line.close_refused_over(true);
    } else if (event == QLatin1String("close refused over after the run")) {
        line.close_refused_over(false);
    } else {
        // QFAIL marks the row as failed and returns from apply() only, so events() still goes on
        // to its remaining events and comparisons.
        QFAIL(qPrintable(QStringLiteral("no such event: ") + event));
    }
}
} // namespace

// Qt Test calls the private slots in order and runs a test once for each row of the slot with the
// same name and the ending _data. The class keeps no state of its own.
class test_status_display : public QObject {
    Q_OBJECT

private slots:
    void events_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("hint");

        // A new display is white and empty; the at_rest colour comes only with the first look at a
        // mouse.
        QTest::newRow("nothing yet") << QStringList{} << "" << white << ""
                                     << "";
        QTest::newRow("at rest, no mouse") << QStringList{"mouse none"} << "Plug in the mouse" << at_rest << ""
                                           << "";
        QTest::newRow("at rest, two mice")
            << QStringList{"mouse two"} << "2 mice are plugged in: unplug all but one" << at_rest << ""
            << "";
        QTest::newRow("at rest, one mouse")
            << QStringList{"mouse one"} << not_known << at_rest << stamp_not_known << "";
        QTest::newRow("at rest, a simulated mouse") << QStringList{"mouse simulated"} << not_known << at_rest
                                                    << stamp_not_known << "Simulated mouse library, not a real mouse";
        QTest::newRow("at rest, in its bootloader")
            << QStringList{"mouse bootloader"} << "The mouse is waiting in its bootloader: press UPDATE to repair it"
            << at_rest << "An update was interrupted; UPDATE writes the firmware again"
            << "";
        // Every problem at once: the library first, the mouse's words on the hint.
        QTest::newRow("at rest, no library")
            << QStringList{"mouse no library"} << "Put the vendor's device library into /opt/vyrn" << at_rest
            << "libdc.so is missing from /opt/vyrn"
            << "";
        // An image that cannot be written is said at once, in the failure
        // colour, with what to do; the library, if missing, comes first.
        QTest::newRow("a bad image at start")
            << QStringList{"start with bad image"} << image_problem << red << image_problem << image_next_step;
        // The image came first and keeps the line, while the missing library takes over the hint
        // from image_next_step. In the tooltip the library still stands before the image.
        QTest::newRow("no library and a bad image")
            << QStringList{"start with bad image", "mouse no library"} << image_problem << red
            << "libdc.so is missing from /opt/vyrn\n" + image_problem
            << "Also: Put the vendor's device library into /opt/vyrn";
        // Together with the row above this fixes the tooltip's order: library, then image, then
        // the mouse's stamp.
        QTest::newRow("a bad image at start, then the mouse")
            << QStringList{"start with bad image", "mouse one"} << image_problem << red
            << image_problem + "\n" + stamp_not_known << image_next_step;
        // The loader's own words stay where it gave them.
        QTest::newRow("a missing image at start, said by the loader")
            << QStringList{"status Not find update.bin!", "start with bad image", "mouse none"}
            << "Not find update.bin!" << red << image_problem << image_next_step;

        // The common start of the rows about a run. It ends with "changing", the event that brings
        // up the hint to keep the mouse plugged in; the "status" event supplies the text.
        const QStringList run{"update", "status Find update device...", "device phase", "changing"};
        QTest::newRow("running") << run << "Find update device..." << white << "" << keep_plugged_in;
        // The same expectations as the row above: a look that arrives during a run must change
        // nothing.
        QTest::newRow("running: the mouse is not shown") << run + QStringList{"mouse none while running"}
                                                         << "Find update device..." << white << "" << keep_plugged_in;
        QTest::newRow("running: closing refused")
            << run + QStringList{"close refused"} << "Find update device..." << white << "" << closing_refused;
        QTest::newRow("running: closing refused, its time over")
            << run + QStringList{"close refused", "close refused over"} << "Find update device..." << white << ""
            << keep_plugged_in;
        // Without "changing" there is no earlier hint to go back to, so the hint ends empty
        // instead of asking to keep the mouse plugged in.
        QTest::newRow("before any change: closing refused, its time over")
            << QStringList{"update", "close refused", "close refused over"} << "" << white << ""
            << "";
        // The timer for the refusal may run out after the failure; it must not wipe the outcome's
        // next step.
        QTest::newRow("the run ended before closing's time was over")
            << run + QStringList{"close refused", "device failed", "close refused over after the run"}
            << "Device is not connected!" << red << "the reason"
            << "the next step";

        QTest::newRow("success") << run + QStringList{"status Update Complete!", "success"}
                                 << "Update Success\u3002\u3002\u3002" << green << "the reason" << held_again;
        QTest::newRow("success kept through the same mouse")
            << run + QStringList{"status Update Complete!", "success", "mouse one", "mouse one"}
            << "Update Success\u3002\u3002\u3002" << green << "the reason" << held_again;
        QTest::newRow("failure") << run + QStringList{"device failed"} << "Device is not connected!" << red
                                 << "the reason"
                                 << "the next step";
        // The outcome stays through the first look after it and every look
        // that finds the same mouse; a different mouse replaces it.
        QTest::newRow("outcome kept: first look")
            << QStringList{"update", "no device", "mouse one"} << "Device is not connected!" << red << "the reason"
            << "the next step";
        QTest::newRow("outcome kept: the same mouse again")
            << QStringList{"update", "no device", "mouse one", "mouse one"} << "Device is not connected!" << red
            << "the reason"
            << "the next step";
        QTest::newRow("outcome replaced: another mouse")
            << QStringList{"update", "no device", "mouse one", "mouse another one"} << not_known << at_rest
            << "Stamp: identity KTL-VRN-2, version KTL-VRN-V1.0.0.0\nFirmware not known to this computer: it was "
               "written elsewhere, by another tool, or before records were kept"
            << "";
        // The first look after the outcome, "mouse one", only becomes the mouse to compare with;
        // "mouse none" then differs from it and replaces the outcome.
        QTest::newRow("outcome replaced: the mouse unplugged")
            << QStringList{"success", "mouse one", "mouse none"} << "Plug in the mouse" << at_rest << ""
            << "";
        // A refused image is remembered for the looks at rest; a run that
        // loaded a good one forgets it.
        QTest::newRow("refused image, then the mouse changes")
            << QStringList{"update", "image refused", "mouse one", "mouse none"} << "Update Failed!" << red
            << image_problem << "the next step";
        // The second run ends without an image problem, so when the mouse changes the line shows
        // the mouse and not the old refusal.
        QTest::newRow("refused image mended by a run")
            << QStringList{"image refused", "no device", "mouse one", "mouse none"} << "Plug in the mouse" << at_rest
            << ""
            << "";
        // Text and tooltip stay until the run says something new; colour and hint are reset at
        // once.
        QTest::newRow("a new run starts white and keeps the text")
            << QStringList{"device failed", "update"} << "Device is not connected!" << white << "the reason"
            << "";

        QTest::newRow("a bad image chosen")
            << QStringList{"choose bad image"} << image_problem << red << image_problem << image_next_step;
        QTest::newRow("a bad image chosen: kept through the first look")
            << QStringList{"choose bad image", "mouse one"} << image_problem << red << image_problem << image_next_step;
        // Unlike other outcomes, a bad file outlives the change of mouse, because it still stands
        // in the way of an update.
        QTest::newRow("a bad image chosen, then the mouse changes")
            << QStringList{"choose bad image", "mouse one", "mouse none"} << image_problem << red << image_problem
            << image_next_step;
        QTest::newRow("a good image chosen clears an outcome")
            << QStringList{"device failed", "choose good image"} << "" << white << ""
            << "";
        QTest::newRow("a good image chosen: the next look shows the mouse")
            << QStringList{"device failed", "choose good image", "mouse none"} << "Plug in the mouse" << at_rest << ""
            << "";
    }

    void events()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, tooltip);
        QFETCH(QString, hint);
        QFont font(QStringLiteral("arial"));
        font.setPixelSize(12);
        // The rows expect their texts whole, so each has to fit 480 px in this font.
        status_display line(font, font, 480);
        for (const QString &event : events)
            apply(line, event);
        const status_view &view = line.view();
        // QCOMPARE leaves the function at the first difference, so a wrong text hides what the
        // other three fields hold.
        QCOMPARE(view.text, text);
        QCOMPARE(view.colour, colour);
        QCOMPARE(view.tooltip, tooltip);
        QCOMPARE(view.hint, hint);
    }

    void library_folder_data()
    {
        // The folder is "/home/someone/" (14 characters), this many x, and "/vyrn" (5): 10 gives
        // 29 characters, 40 gives 59 and 200 gives 219.
        QTest::addColumn<bool>("image_ok");
        QTest::addColumn<int>("folder_length"); // characters of the folder's middle part
        QTest::addColumn<QString>("line");      // "status" or "hint": where the folder is shown whole
        // Too long for the status line's bold face, short enough for the
        // hint's smaller one: it is shown whole there, not cut twice.
        QTest::newRow("status line, fits") << true << 10 << "status";
        QTest::newRow("status line, too long for it") << true << 40 << "hint";
        QTest::newRow("far too long for either") << true << 200 << "";
        // A bad image holds the status line, so the library can only be named on the hint, even
        // with a folder that is short.
        QTest::newRow("after a bad image, fits") << false << 20 << "hint";
        QTest::newRow("after a bad image, far too long") << false << 200 << "";
    }

    // Where the library belongs is shown whole wherever it fits; a folder too
    // long is shortened in its middle, its ends and the words around it stay,
    // and the whole folder is in the tooltip.
    void library_folder()
    {
        QFETCH(bool, image_ok);
        QFETCH(int, folder_length);
        QFETCH(QString, line);
        QFont status_font(QStringLiteral("arial"));
        status_font.setPixelSize(12);
        // Bold at 12 px runs wider than the hint's 11 px, which leaves room for a folder that fits
        // the hint but not the status line.
        status_font.setBold(true);
        QFont hint_font(QStringLiteral("arial"));
        hint_font.setPixelSize(11);
        constexpr int width = 480;
        status_display display(status_font, hint_font, width);
        if (!image_ok)
            apply(display, QStringLiteral("start with bad image"));
        // Only the folder is replaced below. The problem text still names /opt/vyrn, which no
        // check here reads.
        mouse_report report = mouse(QStringLiteral("no library"));
        const QString folder = QStringLiteral("/home/someone/") + QString(folder_length, QLatin1Char('x')) + "/vyrn";
        report.library.folder = folder;
        QVERIFY(display.mouse_seen(report, QStringLiteral("1.07"), false));
        const status_view &view = display.view();
        QVERIFY(QFontMetrics(status_font).horizontalAdvance(view.text) <= width);
        QVERIFY(QFontMetrics(hint_font).horizontalAdvance(view.hint) <= width);
        // The status line names the library unless a bad image has taken it. In the row "too long
        // for it" this is the shortened text, while the hint has the whole folder.
        const QString library_line = image_ok ? view.text : view.hint;
        QVERIFY2(library_line.contains(QStringLiteral("Put the vendor's device library into /home/someone/")),
                 qPrintable(library_line));
        QVERIFY2(library_line.endsWith(QStringLiteral("/vyrn")), qPrintable(library_line));
        // Shown whole on the status line, the folder needs no tooltip on the hint; in the other
        // rows the hint's tooltip must give it in full, even where the hint already does.
        if (line == QLatin1String("status"))
            QVERIFY2(view.text.endsWith(folder) && view.hint_tooltip.isEmpty(), qPrintable(view.text));
        else if (line == QLatin1String("hint"))
            QVERIFY2(view.hint.endsWith(folder), qPrintable(view.hint));
        else
            QVERIFY2(library_line.contains(QChar(0x2026)), qPrintable(library_line));
        if (line != QLatin1String("status"))
            QCOMPARE(view.hint_tooltip, folder);
    }
};

// QTEST_MAIN creates the application object that font measuring needs. The .moc is included
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(test_status_display)
#include "test_status_display.moc"
