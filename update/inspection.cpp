/*
 * Turns a mouse state into its fixed word for machine-readable output; a value outside the enum
 * reads as absent.
 */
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
