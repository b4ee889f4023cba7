// Reads the command line's --json output: every line must be one JSON
// object with an "event" and "schema":2, and the progress in it must never go down.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

// The JSON form's version the command line speaks.
constexpr int json_schema_version = 2;

// The constructor does all the checking and stops at the first fault, so events holds only what
// came before it, plus the offending event itself when progress went down. Look at problem before
// relying on events.
struct json_lines {
    QList<QJsonObject> events;
    QString problem; // empty when the output is well-formed

    explicit json_lines(const QByteArray &stdout_bytes)
    {
        // Empty output passes with no events, while a missing last line break skips the loop and
        // leaves events empty.
        if (!stdout_bytes.isEmpty() && !stdout_bytes.endsWith('\n'))
            problem = QStringLiteral("the output does not end with a line break");
        double fraction = 0.0;
        const QList<QByteArray> lines = stdout_bytes.split('\n');
        // split() leaves an empty piece after the last line break: two lines give three pieces,
        // and the third is not parsed. An empty line in between does fail.
        for (int i = 0; i + 1 < lines.size() && problem.isEmpty(); ++i) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(lines[i], &error);
            if (!document.isObject() || !document.object().contains(QStringLiteral("event"))
                || document.object().value(QStringLiteral("schema")) != QJsonValue(json_schema_version)) {
                // The raw line goes in last, so a percent sign and digit inside it are not taken
                // for a placeholder.
                problem = QStringLiteral("line %1 is no JSON event of schema %2: %3")
                              .arg(i + 1)
                              .arg(json_schema_version)
                              .arg(QString::fromUtf8(lines[i]));
                break;
            }
            const QJsonObject object = document.object();
            if (object.value(QStringLiteral("event")).toString() == QStringLiteral("progress")) {
                const double next = object.value(QStringLiteral("fraction")).toDouble();
                // An equal value passes: 0.4 then 0.4 is fine, 0.4 then 0.3 is not. A missing
                // fraction reads as 0, so it counts as a step back after anything higher.
                if (next < fraction)
                    problem =
                        QStringLiteral("progress went down at line %1: %2 after %3").arg(i + 1).arg(next).arg(fraction);
                fraction = next;
            }
            events << object;
        }
        if (problem.isEmpty())
            capture(stdout_bytes);
    }

    // For test_json_schema, which checks every line against the schema in docs/.
    static void capture(const QByteArray &lines)
    {
        const QString folder = qEnvironmentVariable("VYRN_JSON_CAPTURE");
        if (folder.isEmpty() || lines.isEmpty() || !QDir().mkpath(folder))
            return;
        // The process id keeps test programs that run side by side apart, and appending keeps the
        // earlier outputs of the same process.
        QFile file(QDir(folder).filePath(QStringLiteral("%1-%2.jsonl")
                                             .arg(QCoreApplication::applicationName())
                                             .arg(QCoreApplication::applicationPid())));
        if (file.open(QIODevice::Append))
            file.write(lines);
    }

    QList<QJsonObject> of(const QString &event) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &object : events) {
            if (object.value(QStringLiteral("event")).toString() == event)
                found << object;
        }
        return found;
    }

    QJsonObject last() const { return events.isEmpty() ? QJsonObject() : events.last(); }
};
