// Which Windows build a Wine test runs (VYRN_WINDOWS_BITS): the 64-bit twin
// runs everywhere, the 32-bit product only where the machine runs 32-bit code.
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

constexpr int windows_bits = VYRN_WINDOWS_BITS;
// A library of the other bitness, which the tree's programs cannot load.
constexpr int other_bits = windows_bits == 32 ? 64 : 32;

// Wine's start.exe says this when it could not start the program at all, so
// none of it ran. A loaded machine sees it now and then; a run that meets it
// is started again, up to wine_start_attempts times.
inline bool wine_start_failed(const QByteArray &output)
{
    return output.contains("ShellExecuteEx failed");
}
constexpr int wine_start_attempts = 3;

// Why this tree is not run here, for QSKIP; null when it is.
inline const char *wine_tree_not_run()
{
    if (windows_bits != 32)
        return nullptr;
    if (QFileInfo(QStringLiteral("/usr/lib/wine/wine")).isExecutable()
        && QProcess::execute(QStringLiteral("bash"), {QStringLiteral(VYRN_RUNS_32BIT_PROBE)}) == 0)
        return nullptr;
    return "this machine runs no 32-bit code (or has no wine32): the 32-bit build is not run under Wine here; "
           "the 64-bit build is";
}
