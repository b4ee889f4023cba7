// What a request to stop (Ctrl+C, SIGTERM, a closed terminal, Ctrl+\) does
// to a program that may update the mouse, whenever it comes. Until the first
// change of the mouse it ends the program at its next check, with nothing
// changed, and the first request's signal gives the exit code: while the
// command line waits for another copy, looks at the mouse, asks its
// question, and in the update's first steps. From that change to the end of
// the update every request is held off, so that the mouse is finished, and
// that is said once.
//
// It must hear every request from the program's start to its end: one that
// only a single step listened for would be lost to the next.
#pragma once

class stop_policy {
public:
    enum class step {
        stop,            // stop before the change
        keep_plugged_in, // the first change: ask people to keep the mouse plugged in
        go_on,
    };
    // A request arrived (its signal number). True: say now that it is held off.
    bool arrived(int signal_number);
    // The first request that came before the first change, or 0. When not
    // 0, the command ends with it at its next check.
    int stop_signal() const { return asked; }
    // The mouse is about to be changed: stop instead, or go on holding
    // every later request off.
    step before_change();
    bool holding() const { return changing; }

private:
    bool changing = false;
    bool warned = false;
    int asked = 0;
};
