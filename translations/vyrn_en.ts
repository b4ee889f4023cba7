<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source> (see --help)</source>
        <translation> (see --help)</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>a closed terminal</source>
        <translation>a closed terminal</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>stopped by %1 before any change to the mouse; nothing was changed</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>; nothing was changed</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>Write %1 (%2) from %3 into the mouse? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>not confirmed; nothing was changed</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>The image to use instead of the update.bin found as above.</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash: write without asking.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>One JSON object per line on stdout, nothing else there.</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>The trace of every step and device call on stderr.</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash: also log into this file, besides the usual log folder.</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: report again on every change until stopped.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>unknown command &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes, --log and --if-needed belong to flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch belongs to status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>an empty file name</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 takes 64 hex digits</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>another copy of the tool is running (%1); try again once it has ended</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>cannot make sure only one copy runs: %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>the built-in settings %1 are missing</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>the output could not be written: %1</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>%1 s left</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>the log of this run is %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>Next step: %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>image %1 refused: its SHA-256 is %2, not the expected %3</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>image %1 refused: it could not be read to check its SHA-256 (%2)</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 refused: %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%1 (%2) in %3, would be written</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>no mouse plugged in</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>%1 mice plugged in: unplug all but one</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>a mouse waiting in its bootloader: flash repairs it</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>one mouse; its version could not be read (%1)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>size</source>
        <translation>size</translation>
    </message>
    <message>
        <source>product</source>
        <translation>product</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>ROM length</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>check value</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>would be written</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>library</source>
        <translation>library</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problem</translation>
    </message>
    <message>
        <source>state</source>
        <translation>state</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>listed</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>identity</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>up to date</translation>
    </message>
    <message>
        <source>read</source>
        <translation>read</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>summary</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>stamps</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>identity %1 and a fresh GUID, version %2</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait belongs to flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait takes a number of seconds from 0 to %1</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>another copy of the tool is running (%1); waiting up to %2 s for it to end</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>Up to date: the mouse already holds %1 (%2); nothing was written</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Mouse: %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%1 (%2) in %3, already in the mouse</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>one mouse; its firmware is not known to this computer</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>one mouse, holding this image: firmware %1 (%2), written here</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>one mouse, firmware %1 (%2) written here, not this image</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>already in the mouse; flash --if-needed writes nothing</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulated</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>yes: our simulated library, not a real mouse</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>stamp</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2), check value %3, written here on %4</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>not known to this computer</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>yes: it holds this image</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Image: %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>Another copy of the tool is running (%1); it is not updating the mouse</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>Another copy of the tool is updating the mouse (%1): %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>Another copy of the tool is updating the mouse (%1)</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>Mouse, as that copy last saw it: %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>Mouse: that copy has not looked at it yet</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>the log of this run, %1, is incomplete: %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Exit codes:</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>success (info: the image would be written and one mouse or a bootloader answers)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>usage error, or the update was not confirmed</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>no mouse, or more than one (nothing was changed)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>what this run wrote is not recorded: %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>one mouse, being written by another copy of the tool</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>one mouse; its last update here did not finish, so what it holds is not known</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>another copy of the tool (window or command line) is running, or another program holds the one-copy name</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>records</source>
        <translation>records</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>not used: %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info, status, flash or report.</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report: write it into this file instead of standard output.</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report: mask identities, device instance paths and the home folder.</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>name one command: info, status, flash or report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output and --redact belong to report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report writes a file, not JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>the report could not be written: %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>report written to %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>the report could not be written to %1: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>The language of the messages: de, en, pt_BR, ... (C: as written).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>The image is too short: %1 bytes, at least %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>The image is too long: %1 bytes, at most %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>The image is for another product: code %1, this mouse takes %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>The image is damaged: its reserved word is 0x%1, not 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>The image&apos;s ROM length %1 is out of range 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>The update file could not be opened: %1: %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>The update file could not be opened: %1 is not a regular file</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>%1 not found: no file at %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>No device library at %1: put the vendor&apos;s %2 into %3</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 is not a device library: choose the vendor&apos;s %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>%1 cannot be put into %2: %3</translation>
    </message>
</context>
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>The device library %1 is missing: the program cannot work without it.</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>The device library %1 cannot be used: the program cannot work without it.</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>Choose %1...</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>Choose %1</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>Check the file&apos;s name, or choose another file.</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>Rename the file so that its name is UTF-8 text, or choose another file.</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>Choose a readable image file.</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>Choose an update.bin made for the VYRN 303.</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>Put the device library %1 beside the program, then start the tool again.</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>Plug the mouse in and update again.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>Unplug the mouse, plug it in again and update again.</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>Keep the mouse plugged in and update again.</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>Unplug the working mouse, then update again to repair the other one.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>Unplug the other mouse, keep only the updated one plugged in and update again.</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>Plug the mouse back in and update again.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>Another copy of the tool is running (%1).</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>One copy at a time works on the mouse: try again once it has ended.</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>a window or the command line</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>another user&apos;s window</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>another user&apos;s command line</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>the window</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>the command line</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>The tool cannot start: its one-copy name is held by %1.</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>account %1, program %2, process %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>account %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>a program that does not answer as this tool: %1</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>Switching the mouse to its bootloader</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>Waiting for the bootloader</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>Erasing the ROM</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>Writing block %1 of %2</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>Checking the ROM</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>Restarting the mouse</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>Stamping the identity</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1, %2 s left</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Stopped at %1</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>Keep the mouse plugged in until the update has finished.</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>%1 is missing from the device library</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 returned %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 No mouse was listed (%2) and no bootloader answered (%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>More than one mouse is plugged in: %1 mice are connected, and only one may be while updating</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>The mouse could not be switched to its bootloader: %1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>Erasing the ROM failed: %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>The ROM check failed: %1 for ROM length %2, check value 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>Stopped before the mouse was changed; nothing was written</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>The bootloader was not found: it did not appear after %1 presence tests over %2 s (%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>Writing the ROM failed: ROM length %1 does not fit the image</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>Writing the ROM failed: block %1 of %2, offset %3, result %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>Writing the ROM failed: %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>no device library</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>%1 mice listed after the restart (%2); exactly one must answer</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>no GUID could be created for a fresh identity; nothing was written</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>writing the identity: %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>reading the identity back: %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>the version read back as &quot;%1&quot;, written &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>A mouse and a bootloader are both plugged in: one mouse is listed and a bootloader answers too (%1), and only one may be connected while updating</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>Update successful.</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>Update failed.</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>The mouse is not connected.</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>The mouse could not be restarted.</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>Writing the firmware version failed.</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>The update file could not be opened.</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>Looking for the mouse...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>Preparing the mouse...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>Writing to the mouse...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>Checking the ROM...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>Restarting the mouse...</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>Update complete.</translation>
    </message>
    <message>
        <source>Device library not found!</source>
        <translation>The device library was not found.</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>The device library cannot be used.</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>%1 not found.</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>Plug in the mouse</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>%1 mice are plugged in: unplug all but one</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>The mouse is waiting in its bootloader: press UPDATE to repair it</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>The device library in %1 cannot be used</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>Put the vendor&apos;s device library into %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>An update was interrupted; UPDATE writes the firmware again</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>Closes the updater; not while an update runs</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>Writes update.bin into the mouse, which must be the only one plugged in</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>How the update goes or how it ended</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>The version in update.bin</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>The mouse this tool updates</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Drag to move the window</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Update progress</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>VYRN 303 firmware updater</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>Image version: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>no update yet</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>Log file: %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copy details</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Open log folder</translation>
    </message>
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>No program to open folders was found. The logs are in:</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>The mouse is being written: the window closes only after the update.</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>Mouse connected; it did not say what it holds</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>Mouse connected; its firmware is not known to this computer</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>The mouse already holds this file (firmware %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>Mouse: firmware %1 (written here). This file: %2 - press UPDATE</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>Stamp: identity %1, version %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>Firmware %1, check value 0x%2, written here on %3</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>Simulated mouse library, not a real mouse</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Mouse: %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>Also: %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (incomplete: %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>Drop a readable image file on the window.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>Put update.bin beside the program, or drop an image file on the window.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>Check the file&apos;s name, or drop another image file on the window.</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>The mouse now holds this file. UPDATE writes the same file again.</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>Firmware not known to this computer: the last update here did not finish</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>Save a report for support...</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>Save a report for support</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>The report could not be saved: %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>Asked to end: the tool ends once the mouse is updated.</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>tools</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;Optical Gaming Mouse&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
</context>
<context>
    <name>window_help</name>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</source>
        <translation>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>The firmware image to write.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</translation>
    </message>
</context>
</TS>
