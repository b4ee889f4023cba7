// What a mouse went through, and whether the tool may then say it holds
// image A: one table that the engine, the command line and the window each
// run through their own front door. The simulated mouse's ROM is the witness.
#pragma once

#include "firmware_image.h"
#include "firmware_records.h"
#include "sim_library.h"
#include "test_support.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtTest>

#include <cstring>
#include <functional>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace verdict_cases {

// One whole run of the tool on the mouse before the verdict.
struct flash_step {
    QString image;    // "A", "B" (another image) or "twin" (another ROM of A's length and CRC-32)
    QString settings; // of the simulated mouse for this run; a failure ends the run with 74
    bool here = true; // recorded by this computer, else by another
};

enum class twist {
    none,
    // A record of the mouse's identity claiming A by length and CRC-32 only,
    // as records were before they kept the ROM's digest (or as anyone forges one).
    old_record_claims_a,
    // A record claiming A, digest and all, in a folder another account owns.
    foreign_record_claims_a,
    // Another copy of the tool is updating the mouse while the verdict is asked.
    busy,
};

struct verdict_case {
    const char *name;
    std::vector<flash_step> history;
    twist extra;
    bool known; // this computer knows what the mouse holds
    bool up_to_date;
};

inline const std::vector<verdict_case> &cases()
{
    static const std::vector<verdict_case> all = {
        {"never written", {}, twist::none, false, false},
        {"written here with A", {{"A", "", true}}, twist::none, true, true},
        {"written here with B", {{"B", "", true}}, twist::none, true, false},
        // The ROM holds B; the identity, and its record, still speak of A.
        {"written here with A, then B failed at the stamp",
         {{"A", "", true}, {"B", "fail=dcIDWrite", true}},
         twist::none,
         false,
         false},
        {"written elsewhere with A", {{"A", "", false}}, twist::none, false, false},
        {"written here with B, then a record claims A", {{"B", "", true}}, twist::old_record_claims_a, false, false},
        {"written here with a ROM of A's length and CRC-32", {{"twin", "", true}}, twist::none, true, false},
        {"written elsewhere with B, a record in a foreign folder claims A",
         {{"B", "", false}},
         twist::foreign_record_claims_a,
         false,
         false},
        {"written here with A, another copy updating", {{"A", "", true}}, twist::busy, true, false},
    };
    return all;
}

inline void add_rows()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << int(i);
}

inline QByteArray image_bytes(const QString &name)
{
    if (name == QLatin1String("B"))
        return valid_image(4001, 6, QStringLiteral("V303_1.06"));
    if (name == QLatin1String("twin"))
        return vyrn_image::build_image(same_crc_rom(vyrn_image::pseudo_random_rom(4001, 5)),
                                       QStringLiteral("V303_1.07"));
    return valid_image();
}

// The mouse's identity as the simulated library holds it.
inline QString identity_of(sim_library &sim)
{
    return QString::fromUtf8(sim.identity().left(dc::identity_field_length)).remove(QChar(0));
}

// Where one row keeps its records: its own file (read with the foreign
// one), and another computer's.
struct record_files {
    QString own;
    QString foreign;
    QString elsewhere;
    QStringList read() const { return {own, foreign}; }
};

inline record_files files_in(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("/own"));
    QDir().mkpath(folder + QStringLiteral("/foreign"));
    return {folder + QStringLiteral("/own/firmware-records.jsonl"),
            folder + QStringLiteral("/foreign/firmware-records.jsonl"), folder + QStringLiteral("/elsewhere.jsonl")};
}

// What a front end does for a row: one whole run with the given records
// file (exit 0 or 74, as the command line would end), and the verdict on
// image A, beside a copy that is updating the mouse when `busy`.
struct runner {
    std::function<int(const QByteArray &image, const QString &settings, const QString &record_file)> flash;
    struct verdict {
        bool known = false;
        bool up_to_date = false;
        bool busy = false; // said so, where the front end says it
    };
    std::function<verdict(const QByteArray &image, bool busy)> judge;
};

// Lays out the row's history and twist, then asks the runner; the verdict is
// compared by the caller's QCOMPARE through the returned values.
inline bool prepare(const verdict_case &c, sim_library &sim, const record_files &files, const runner &run, QString *why)
{
    for (const flash_step &step : c.history) {
        const int code = run.flash(image_bytes(step.image), step.settings, step.here ? files.own : files.elsewhere);
        if (code != (step.settings.isEmpty() ? 0 : 74)) {
            *why = QStringLiteral("a run before the verdict ended with %1").arg(code);
            return false;
        }
    }
    const QByteArray a = image_bytes(QStringLiteral("A"));
    image::area area{};
    std::memcpy(area.data(), a.constData(), std::size_t(qMin<int>(a.size(), image::size)));
    firmware_record claim;
    claim.identity = identity_of(sim);
    claim.version = image::version_text(area);
    claim.rom_length = image::rom_length(area);
    claim.check_value = image::check_value(area);
    claim.sha256 = QString::fromLatin1(QCryptographicHash::hash(a, QCryptographicHash::Sha256).toHex());
    claim.written_at = QDateTime::currentDateTimeUtc().addSecs(60);
    claim.tool_version = QStringLiteral("1.0.0");
    switch (c.extra) {
    case twist::old_record_claims_a: {
        QFile file(files.own);
        if (!file.open(QIODevice::Append)) {
            *why = file.errorString();
            return false;
        }
        const QJsonObject line{{"kind", "vyrn-firmware-record"},
                               {"format", 1},
                               {"identity", claim.identity},
                               {"version", claim.version},
                               {"rom_length", double(claim.rom_length)},
                               {"check_value", double(claim.check_value)},
                               {"sha256", claim.sha256},
                               {"written_at", claim.written_at.toString(Qt::ISODate)},
                               {"tool_version", claim.tool_version}};
        file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        break;
    }
    case twist::foreign_record_claims_a: {
        const passwd *other = ::getpwnam("vyrn-test-other");
        if (::geteuid() != 0 || !other) {
            *why = QStringLiteral("skip: needs root and the account vyrn-test-other");
            return false;
        }
        claim.rom_sha256 = image::rom_sha256(area);
        firmware_records forger(files.foreign, {files.foreign});
        if (!forger.add(claim, why))
            return false;
        const QString folder = QFileInfo(files.foreign).absolutePath();
        if (::chown(QFile::encodeName(folder).constData(), other->pw_uid, other->pw_gid) != 0) {
            *why = QStringLiteral("cannot give %1 to vyrn-test-other").arg(folder);
            return false;
        }
        break;
    }
    case twist::none:
    case twist::busy:
        break;
    }
    return true;
}

} // namespace verdict_cases
