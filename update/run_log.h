// The lines a run leaves for support: a file per run in the log folder, and
// one more file with the same lines when asked for (the command line's --log);
// the update's own lines also go to the "vyrn.update" logging category.
#pragma once

#include "update_steps.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class update_log;
struct loaded_image;

class run_log : public update_steps_observer {
public:
    run_log();
    ~run_log() override;

    // A new run: the clock starts, the files of the last run are let go.
    // An empty folder keeps no file there, an empty extra file none either.
    void start(const QString &folder, const QString &extra_file);
    // The run's file in the folder; empty when none could be kept.
    QString file_path() const { return path; }
    // What runs this and where: program, time, system, device library, and
    // why the log folder is not the one the environment names.
    void header(const QString &library);
    void image_facts(const loaded_image &image);
    // A line the device binding logged about a call.
    void device_line(const QString &line);
    // The recording a replay runs on (docs/recording.md): each device call as
    // the binding recorded it, each library event, each wait, the outcome.
    void recorded_call(const QString &line);
    // A call of the front end's look at the mouse before the run.
    void recorded_look(const QString &line);
    void device_event(quint16 code);
    void recorded_outcome(const QString &outcome_name);
    // After the last line: the files are complete. Returns why the folder's
    // file stops short of the run's end; empty when it is whole or none was kept.
    QString finish();

    void note(const QString &text) override;
    void wait_starts(int milliseconds) override;

private:
    void add(const char *category, const QString &text);

    QString folder;
    QString path;
    std::unique_ptr<update_log> log;
    std::unique_ptr<update_log> extra_log;
    QElapsedTimer since_click;
};
