#include "inspection.h"

const char *mouse_state_name(mouse_state state)
{
    switch (state) {
    case mouse_state::absent:
        return "absent";
    case mouse_state::normal:
        return "normal";
    case mouse_state::bootloader:
        return "bootloader";
    case mouse_state::several:
        return "several";
    case mouse_state::library_missing:
        return "library_missing";
    }
    return "absent";
}

QString shown_read_problem(const mouse_report &report)
{
    return report.read_problem_in_language.isEmpty() ? report.read_problem : report.read_problem_in_language;
}

QString shown_problem(const image_report &report)
{
    return report.problem_in_language.isEmpty() ? report.problem : report.problem_in_language;
}
