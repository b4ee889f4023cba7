// vyrn-replay: runs the engine against a run's recording (its log file) with
// the simulated library answering each call as recorded, and says whether the
// replay made the same calls and came to the same outcome.
#include "replay_run.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int exit_same = 0;
constexpr int exit_differs = 1;
constexpr int exit_usage = 64;
constexpr int exit_cannot_replay = 65; // EX_DATAERR: no recording, another image, no simulated library

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

QJsonObject as_json(const replay_result &result)
{
    QJsonObject json;
    json.insert(QStringLiteral("same"), result.same());
    if (!result.problem.isEmpty()) {
        json.insert(QStringLiteral("problem"), result.problem);
        return json;
    }
    json.insert(QStringLiteral("same_calls"), result.same_calls);
    json.insert(QStringLiteral("same_outcome"), result.same_outcome);
    json.insert(QStringLiteral("outcome"), result.outcome);
    json.insert(QStringLiteral("replayed_outcome"), result.replayed_outcome);
    json.insert(QStringLiteral("calls"), result.calls);
    json.insert(QStringLiteral("replayed_calls"), result.replayed_calls);
    json.insert(QStringLiteral("seconds"), double(result.elapsed_ms) / 1000.0);
    if (result.difference_index > 0)
        json.insert(QStringLiteral("difference"), QJsonObject{{QStringLiteral("step"), result.difference_index},
                                                              {QStringLiteral("recorded"), result.expected},
                                                              {QStringLiteral("replayed"), result.got}});
    if (!result.library_said.isEmpty())
        json.insert(QStringLiteral("library"), result.library_said);
    return json;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vyrn-replay"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VYRN_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the update against a run's log, with the simulated library beside this program\n"
                       "answering every device call as the log recorded it, and prints \"same calls, same "
                       "outcome\"\nor the first difference. Exit codes: 0 the same, 1 a difference, 64 usage "
                       "error,\n65 the log cannot be replayed."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("LOG"), QStringLiteral("a run's log file"));
    const QCommandLineOption json_option(QStringLiteral("json"), QStringLiteral("one JSON object on stdout"));
    const QCommandLineOption speed_option(QStringLiteral("speed"),
                                          QStringLiteral("how many times faster the waits run (default 100)"),
                                          QStringLiteral("N"), QStringLiteral("100"));
    const QCommandLineOption image_option(
        QStringLiteral("image"),
        QStringLiteral("the update.bin the log was made with (default: the one beside this "
                       "program)"),
        QStringLiteral("FILE"));
    const QCommandLineOption library_option(QStringLiteral("library"),
                                            QStringLiteral("the simulated library (default: the one beside this "
                                                           "program)"),
                                            QStringLiteral("FILE"));
    parser.addOptions({json_option, speed_option, image_option, library_option});
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QStringLiteral("vyrn-replay: %1").arg(parser.errorText()));
        return exit_usage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText());
        return exit_same;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QStringLiteral("vyrn-replay %1").arg(QCoreApplication::applicationVersion()));
        return exit_same;
    }
    bool speed_ok = false;
    replay_options options;
    options.speed = parser.value(speed_option).toInt(&speed_ok);
    if (parser.positionalArguments().size() != 1 || !speed_ok || options.speed < 1) {
        print(stderr, QStringLiteral("vyrn-replay: give one LOG file and a speed of 1 or more\n") + parser.helpText());
        return exit_usage;
    }
    options.image_path = parser.value(image_option);
    options.library_path = parser.value(library_option);

    const replay_result result = replay_recording(parser.positionalArguments().first(), options);
    if (parser.isSet(json_option)) {
        print(stdout, QString::fromUtf8(QJsonDocument(as_json(result)).toJson(QJsonDocument::Compact)));
    } else if (!result.problem.isEmpty()) {
        print(stderr, QStringLiteral("vyrn-replay: %1").arg(result.problem));
    } else if (result.same()) {
        print(stdout, QStringLiteral("same calls, same outcome"));
        print(stdout, QStringLiteral("%1 calls, outcome %2, replayed in %3 s")
                          .arg(result.calls)
                          .arg(result.outcome)
                          .arg(double(result.elapsed_ms) / 1000.0, 0, 'f', 2));
    } else {
        if (result.difference_index > 0)
            print(stdout, QStringLiteral("first difference at step %1: the recording has \"%2\", the replay \"%3\"")
                              .arg(result.difference_index)
                              .arg(result.expected, result.got));
        if (!result.library_said.isEmpty())
            print(stdout, QStringLiteral("the library: %1").arg(result.library_said));
        // A log without its outcome is one whose run was killed, or whose disk was full.
        print(stdout, QStringLiteral("outcome: recorded %1, replayed %2")
                          .arg(result.outcome.isEmpty()
                                   ? QStringLiteral("none (the log ends before its outcome: a killed run?)")
                                   : result.outcome,
                               result.replayed_outcome.isEmpty() ? QStringLiteral("none") : result.replayed_outcome));
    }
    if (!result.problem.isEmpty())
        return exit_cannot_replay;
    return result.same() ? exit_same : exit_differs;
}
