// One whole update on the simulated mouse with every real wait, measured:
// wall time, CPU time, and the overhead over the waits the update must make.
// A benchmark, not a test: run it through scripts/bench.sh.
#include "delay.h"
#include "devices_handler.h"
#include "image_builder.h"
#include "sim_library.h"
#include "test_support.h"
#include "update_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    sim_library sim;
    if (!dir.isValid() || !sim.load() || !sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0"))) {
        std::fprintf(stderr, "set-up failed\n");
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("update.bin"));
    {
        QFile file(path);
        const QByteArray image =
            vyrn_image::build_image(vyrn_image::pseudo_random_rom(65536, 3), QStringLiteral("V303_1.05"));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
            return 1;
    }

    devices_handler handler;
    const loaded_image image = image_source::load(path);
    run_setup setup;
    setup.handler = &handler;
    setup.image = &image;
    setup.deviceid = QStringLiteral("KTL-VRN-");
    setup.fversion = QStringLiteral("KTL-VRN-V1.0.0.0");
    // As the tool runs it: waits that tick the progress, a log file of the run.
    setup.log_folder = dir.filePath(QStringLiteral("logs"));
    qint64 mandated_ms = 0;
    setup.wait = [&mandated_ms](int ms, const update_wait::tick_function &tick) {
        mandated_ms += ms;
        delay_ms(ms, update_wait::tick_interval_ms, tick);
    };
    int progress_reports = 0;
    // (time since the start, estimated ms left) once the bootloader is there.
    std::vector<std::pair<qint64, double>> estimates;
    QElapsedTimer wall;
    run_events events;
    events.progress_changed = [&progress_reports, &estimates, &wall](const update_progress &p) {
        ++progress_reports;
        if (p.phase != update_phase::switching_to_bootloader && p.phase != update_phase::waiting_for_bootloader
            && p.phase != update_phase::finished)
            estimates.emplace_back(wall.elapsed(), p.seconds_left * 1000.0);
    };

    const double cpu_start = cpu_seconds();
    wall.start();
    const bool ok = update_run(setup, events).run().succeeded();
    const double wall_s = double(wall.nsecsElapsed()) / 1e9;
    const double cpu_s = cpu_seconds() - cpu_start;
    const double mandated_s = double(mandated_ms) / 1000.0;

    std::printf("outcome:        %s\n", ok ? "success" : "FAILED");
    const qint64 end_ms = qint64(wall_s * 1000.0);
    double worst_error = 0.0;
    for (const auto &[at_ms, left_ms] : estimates) {
        const double real_ms = double(end_ms - at_ms);
        if (real_ms >= 1000.0)
            worst_error = std::max(worst_error, std::abs(left_ms - real_ms) / real_ms);
    }
    std::printf("progress:       %d reports; seconds left off by %.1f %% at worst (more than 1 s to go)\n",
                progress_reports, 100.0 * worst_error);
    std::printf("wall time:      %.3f s\n", wall_s);
    std::printf("CPU time:       %.3f s\n", cpu_s);
    std::printf("CPU / wall:     %.2f %%   (target <= 2 %%)\n", 100.0 * cpu_s / wall_s);
    std::printf("mandated waits: %.3f s\n", mandated_s);
    std::printf("overhead:       %.3f s = %.2f %% over the waits   (target <= 3 %%)\n", wall_s - mandated_s,
                100.0 * (wall_s - mandated_s) / mandated_s);
    return ok ? 0 : 1;
}
