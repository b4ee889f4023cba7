// One whole update on the simulated mouse with every real wait, measured:
// wall time, CPU time, and the overhead over the waits the update must make.
// A benchmark, not a test: run it through scripts/bench.sh.
#include "devices_handler.h"
#include "firmware_updater.h"
#include "image_builder.h"
#include "sim_library.h"
#include "delay.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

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
    firmware_updater updater(nullptr, path);
    updater.set_handler(&handler);
    updater.set_identity_settings(QStringLiteral("KTL-VRN-"), QStringLiteral("KTL-VRN-V1.0.0.0"));
    qint64 mandated_ms = 0;
    updater.set_wait([&mandated_ms](int ms) {
        mandated_ms += ms;
        delay_ms(ms);
    });
    bool ok = false;
    QObject::connect(&updater, &firmware_updater::update_succeeded, [&ok] { ok = true; });

    QElapsedTimer wall;
    const double cpu_start = cpu_seconds();
    wall.start();
    updater.run_update();
    const double wall_s = double(wall.nsecsElapsed()) / 1e9;
    const double cpu_s = cpu_seconds() - cpu_start;
    const double mandated_s = double(mandated_ms) / 1000.0;

    std::printf("outcome:        %s\n", ok ? "success" : "FAILED");
    std::printf("wall time:      %.3f s\n", wall_s);
    std::printf("CPU time:       %.3f s\n", cpu_s);
    std::printf("CPU / wall:     %.2f %%   (target <= 2 %%)\n", 100.0 * cpu_s / wall_s);
    std::printf("mandated waits: %.3f s\n", mandated_s);
    std::printf("overhead:       %.3f s = %.2f %% over the waits   (target <= 3 %%)\n", wall_s - mandated_s,
                100.0 * (wall_s - mandated_s) / mandated_s);
    return ok ? 0 : 1;
}
