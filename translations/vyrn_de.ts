<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>ein geschlossenes Terminal</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>vor der ersten Änderung an der Maus durch %1 beendet; nichts wurde geändert</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>%1 (%2) aus %3 in die Maus schreiben? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>nicht bestätigt; nichts wurde geändert</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>die Maus wird gerade beschrieben; ein Abbruch könnte sie unbrauchbar machen, daher läuft das Update bis zum Ende</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash: ohne Nachfrage schreiben.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>Ein JSON-Objekt pro Zeile auf stdout, sonst nichts.</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>Die Spur jedes Schritts und Geräteaufrufs auf stderr.</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash: zusätzlich zum üblichen Protokollordner auch in diese Datei protokollieren.</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: bei jeder Änderung erneut berichten, bis zum Abbruch.</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (siehe --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>unbekannter Befehl „%1“: %2</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes, --log und --if-needed gehören zu flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch gehört zu status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>ein leerer Dateiname</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 braucht 64 Hex-Ziffern</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>kein Terminal zum Bestätigen: --yes angeben, um ohne Nachfrage zu schreiben; nichts wurde geändert</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>; nichts wurde geändert</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>kann nicht sicherstellen, dass nur eine Instanz läuft: %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>die eingebauten Einstellungen %1 fehlen</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>noch %1 s</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>das Protokoll dieses Laufs ist %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%1 (%2) in %3, würde geschrieben</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>keine Maus angeschlossen</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>%1 Mäuse angeschlossen: alle bis auf eine abziehen</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>eine Maus wartet im Bootloader: flash repariert sie</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>eine Maus; ihre Version war nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>Die Datei, die statt des wie oben gefundenen update.bin verwendet wird.</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>eine andere Instanz des Programms läuft (%1); nach deren Ende erneut versuchen</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>Nächster Schritt: %1</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Aktualisiert die Firmware der VYRN 303 Optical Gaming Mouse, mit derselben Technik wie das
Fenster vyrn-updater. Die Gerätebibliothek kommt aus dem Ordner des Programms. Ohne --image
wird update.bin neben dem Programm gesucht, dann als vyrn-updater/update.bin in
~/.local/share, /usr/local/share und /usr/share (XDG_DATA_HOME und XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>die Ausgabe ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>Datei %1 abgelehnt: ihre SHA-256 ist %2, nicht die erwartete %3</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>Datei %1 abgelehnt: sie ließ sich zur Prüfung ihrer SHA-256 nicht lesen (%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>ROM-Länge</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>Prüfwert</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>würde geschrieben</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>state</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>gelistet</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>schreibt</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>Kennung %1 mit neuer GUID, Version %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait gehört zu flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait erwartet eine Zahl von Sekunden zwischen 0 und %1</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>eine andere Instanz des Programms läuft (%1); warte bis zu %2 s auf ihr Ende</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>der Name, der das Programm auf eine Instanz beschränkt, ist von %1 belegt; keine Instanz des Programms kann mit der Maus arbeiten, bis dieses Programm endet (ein Administrator kann es beenden)</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>Aktuell: Die Maus enthält bereits %1 (%2); nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Maus: %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%1 (%2) in %3, schon in der Maus</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>eine Maus; ihre Firmware ist diesem Computer nicht bekannt</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>eine Maus mit diesem Image: Firmware %1 (%2), hier geschrieben</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>eine Maus, Firmware %1 (%2) hier geschrieben, nicht dieses Image</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>schon in der Maus; flash --if-needed schreibt nichts</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simuliert</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>ja: unsere simulierte Bibliothek, keine echte Maus</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2), Prüfwert %3, hier geschrieben am %4</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>diesem Computer nicht bekannt</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>ja: sie enthält dieses Image</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>Eine andere Instanz des Programms läuft (%1); sie aktualisiert die Maus nicht</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>Eine andere Instanz des Programms aktualisiert die Maus (%1): %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>Eine andere Instanz des Programms aktualisiert die Maus (%1)</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>Maus, wie diese Instanz sie zuletzt sah: %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>Maus: diese Instanz hat sie noch nicht angesehen</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>das Protokoll dieses Laufs, %1, ist unvollständig: %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Exit-Codes:</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>Erfolg (info: die Datei würde geschrieben, und eine Maus oder ein Bootloader antwortet)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>Bedienfehler, oder das Update wurde nicht bestätigt</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>keine Maus oder mehr als eine (nichts wurde geändert)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>die Gerätebibliothek fehlt oder ist unvollständig, oder das Programm kann hier nicht arbeiten (eingebaute Einstellungen fehlen, oder die Instanzsperre ging nicht)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>die Maus scheiterte während des Updates: sie braucht evtl. einen weiteren Lauf (info, --version, --help: ihre Ausgabe ließ sich nicht schreiben)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>durch Ctrl+C beendet, bevor die Maus geändert wurde (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>was dieser Lauf geschrieben hat, ist nicht vermerkt: %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>eine Maus, die gerade von einer anderen Kopie des Programms beschrieben wird</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>eine Maus; ihr letztes Update hier wurde nicht beendet, daher ist unbekannt, was sie enthält</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>Zeigt die Datei (und ob sie geschrieben würde) und die Maus: wie viele gelistet
          sind, ob ein Bootloader antwortet und welche Kennung und Version sie trägt.</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>Datei und Maus in einem Bericht (ein JSON-Objekt mit --json): keine Maus,
          eine im normalen Modus, eine im Bootloader, mehrere oder keine Bibliothek.
          Mit --watch ein Bericht bei jeder Änderung bis Ctrl+C oder SIGTERM (Exit 0).</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>Das ganze Update, wie die Schaltfläche UPDATE des Fensters es ausführt,
          einschließlich der Reparatur einer im Bootloader gebliebenen Maus. Fragt zuerst,
          wenn die Standardeingabe ein Terminal ist; ohne Terminal ist --yes nötig.</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json fragt nie: flash --json braucht --yes. Jedes JSON-Objekt trägt &quot;schema&quot;:%1.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>Jeder Befehl nimmt dieselbe Sperre für nur eine Instanz wie das Fenster, damit nichts eine
Maus stört, die eine andere Instanz beschreibt. Läuft eine andere Instanz desselben Benutzers,
fragen info und status sie statt der Maus (Exit 0); flash sagt, welche läuft, und endet mit %1,
sofort oder nach --wait. VYRN_INSTANCE_NAME trennt Test-Instanzen (nur mit der simulierten Bibliothek).
Ctrl+C, Ctrl+\ und SIGTERM beenden das Programm vor der ersten Änderung an der Maus, ohne
Änderung; ab dieser Änderung werden sie zurückgehalten (und das einmal gesagt), und das
Update läuft bis zum Ende.</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash: nichts schreiben und mit Erfolg enden, wenn dieser Rechner diese Datei in die angeschlossene Maus geschrieben hat (laut seinen Aufzeichnungen).</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>Die Datei vor jedem Geräteaufruf ablehnen, wenn ihr SHA-256 nicht dieser ist (64 Hex-Ziffern): Exit %1.</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash: läuft eine andere Instanz, bis zu so viele Sekunden auf ihr Ende warten, dann aufgeben (%1).</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>Datei abgelehnt: fehlt, unlesbar, beschädigt, für ein anderes Produkt oder ein anderer SHA-256 als --sha256</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>eine andere Instanz des Programms (Fenster oder Befehlszeile) läuft, oder ein anderes Programm hält den Namen der Sperre</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>nicht verwendet: %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info, status, flash oder report.</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report: in diese Datei statt auf die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report: Kennungen, Instanzpfade von Geräten und den Home-Ordner verdecken.</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>einen Befehl angeben: info, status, flash oder report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output und --redact gehören zu report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report schreibt eine Datei, kein JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>Eine Datei für den Support: Werkzeug und System, die Gerätebibliothek
          (Größe, SHA-256, Art, Versionsangaben und Exporte), die Datei, die Maus,
          wie sie jetzt antwortet, die Aufzeichnungen dessen, was dieser Computer
          geschrieben hat, und die Protokolle der letzten Läufe, die vyrn-replay
          nachspielt. --redact verdeckt Kennungen, Instanzpfade von Geräten und
          den Home-Ordner in ihrer Form; -o DATEI schreibt in DATEI.</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>Bericht nach %1 geschrieben (%2 Bytes)</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>der Bericht konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Aktualisiert die Firmware der VYRN 303 Optical Gaming Mouse, mit derselben Technik wie das
Fenster vyrn-updater. Die Gerätebibliothek kommt aus dem Ordner des Programms. Ohne --image
wird update.bin neben dem Programm gesucht, dann als vyrn-updater\update.bin in
%LOCALAPPDATA% und C:\ProgramData.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>Jeder Befehl nimmt dieselbe Sperre für nur eine Instanz wie das Fenster, damit nichts eine
Maus stört, die eine andere Instanz beschreibt. Läuft eine andere Instanz desselben Benutzers,
fragen info und status sie statt der Maus (Exit 0); flash sagt, welche läuft, und endet mit %1,
sofort oder nach --wait. VYRN_INSTANCE_NAME trennt Test-Instanzen (nur mit der simulierten Bibliothek).
Ctrl+C bei der Frage von flash beendet das Programm ohne Änderung; ab der ersten Änderung
an der Maus werden Ctrl+C und Ctrl+Break zurückgehalten (und das einmal gesagt), und das
Update läuft bis zum Ende.</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>bei der Frage von flash mit Ctrl+C beendet, bevor die Maus geändert wurde</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>die Maus wurde ausgetauscht, während die Frage wartete (jetzt: %1); diese wurde nicht bestätigt, also wurde nichts geändert</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>Die Sprache der Meldungen: de, en, pt_BR, ... (C: wie geschrieben).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>Datei zu kurz: %1 Bytes, mindestens %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>Datei zu lang: %1 Bytes, höchstens %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>Datei für ein anderes Produkt: Code %1, diese Maus: %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>Datei beschädigt: reserviertes Wort ist 0x%1, nicht 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>ROM-Länge %1 der Datei liegt außerhalb von 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1; der Name enthält Bytes, die kein UTF-8 sind (als %2 gezeigt), und dieses Programm kann die Datei unter diesem Namen nicht öffnen</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>Update-Datei kann nicht geöffnet werden! %1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>Update-Datei kann nicht geöffnet werden! %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>%1 nicht gefunden! Keine Datei unter %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>Keine Gerätebibliothek unter %1: die %2 des Herstellers nach %3 legen</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>Die Gerätebibliothek %1 ließ sich nicht laden (%2): die %3 des Herstellers dorthin legen</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>Die Gerätebibliothek %1 ist unvollständig: ihr fehlt %2; die %3 des Herstellers dorthin legen</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 ist eine %2-Bit-Bibliothek; dieses Programm ist %3-Bit: die %3-Bit-%4 des Herstellers dorthin legen</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 ist eine Bibliothek für %2; dieses Programm ist für %3: die %4 des Herstellers für %3 dorthin legen</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 ist keine Gerätebibliothek: die %2 des Herstellers auswählen</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>%1 kann nicht nach %2 gelegt werden: %3</translation>
    </message>
</context>
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>%1 fehlt; das Programm kann nicht richtig arbeiten</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>%1 ist nicht verwendbar; das Programm kann nicht richtig arbeiten</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>%1 auswählen…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>%1 auswählen</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>update.bin zum Programm oder in ~/.local/share/vyrn-updater/ legen oder andere Datei wählen.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>Dateinamen prüfen oder eine andere Datei wählen.</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>Datei in einen UTF-8-Namen umbenennen oder eine andere Datei wählen.</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>Eine lesbare Datei wählen.</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>Ein update.bin für die VYRN 303 wählen.</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>Gerätebibliothek %1 neben das Programm legen und das Programm neu starten.</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>Maus anschließen und erneut aktualisieren.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>Andere Maus abziehen, nur die VYRN 303 angeschlossen lassen, erneut aktualisieren.</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>Maus abziehen, wieder anschließen und erneut aktualisieren.</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>Maus angeschlossen lassen und erneut aktualisieren.</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>Funktionierende Maus abziehen und erneut aktualisieren, um die andere zu reparieren.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>Ziehen Sie die andere Maus ab, nur die aktualisierte bleibt, und aktualisieren Sie erneut.</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>Schließen Sie die Maus wieder an und aktualisieren Sie erneut.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>update.bin zum Programm oder in %LOCALAPPDATA%\vyrn-updater legen oder Datei wählen.</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>Eine andere Instanz des Programms läuft (%1).</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>Es arbeitet immer nur eine Instanz mit der Maus: nach deren Ende erneut versuchen.</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>ein Fenster oder die Befehlszeile</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>das Fenster eines anderen Benutzers</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>die Befehlszeile eines anderen Benutzers</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>das Fenster</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>die Befehlszeile</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>Das Programm kann nicht starten: sein Name für die eine Instanz ist von %1 belegt.</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>Keine Instanz des Programms kann mit der Maus arbeiten, bis dieses Programm endet. Ein Administrator kann es beenden.</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>Konto %1, Programm %2, Prozess %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>ein Programm, das nicht wie dieses Programm antwortet: %1</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>Maus wird in den Bootloader geschaltet</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>Warten auf den Bootloader</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>ROM wird gelöscht</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>Block %1 von %2 wird geschrieben</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>ROM wird geprüft</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>Maus wird neu gestartet</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>Kennung wird geschrieben</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1, noch %2 s</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Angehalten bei: %1</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>Lassen Sie die Maus angeschlossen, bis das Update beendet ist.</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>%1 fehlt in der Gerätebibliothek</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 gab %2 zurück</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 Keine Maus gelistet (%2) und kein Bootloader hat geantwortet (%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>Konkurrierendes Gerät gefunden, dieses abziehen und erneut aktualisieren! %1 Mäuse sind angeschlossen; beim Update darf es nur eine sein</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>Umschalten in den Bootloader fehlgeschlagen! %1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>Löschen des ROM fehlgeschlagen... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>ROM-Prüfung fehlgeschlagen! %1 bei ROM-Länge %2, Prüfwert 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>Vor der ersten Änderung an der Maus angehalten; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>Gerätesuche fehlgeschlagen! Der Bootloader erschien nach %1 Prüfungen in %2 s nicht (%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>Schreiben des ROM fehlgeschlagen... ROM-Länge %1 passt nicht zur Datei</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>Schreiben des ROM fehlgeschlagen... Block %1 von %2, Offset %3, Ergebnis %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>Schreiben des ROM fehlgeschlagen... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>keine Gerätebibliothek</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>%1 Mäuse nach dem Neustart gelistet (%2); genau eine muss antworten</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>für eine neue Kennung ließ sich keine GUID erzeugen; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>Schreiben der Kennung: %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>Zurücklesen der Kennung: %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>die Kennung las sich als „%1“ zurück, geschrieben war „%2“</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>die Version las sich als „%1“ zurück, geschrieben war „%2“</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>Konkurrierendes Gerät gefunden, dieses abziehen und erneut aktualisieren! Eine Maus ist gelistet und ein Bootloader antwortet ebenfalls (%1); beim Update darf nur eines angeschlossen sein</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>nach dem Neustart ist eine andere Maus gelistet (%1), nicht die aktualisierte (%2); in sie wurde nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>Update erfolgreich.</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>Update fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>Gerät ist nicht angeschlossen!</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>Neustart des Geräts fehlgeschlagen...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>Schreiben der Firmware-Version fehlgeschlagen...</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>Update-Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>Aktualisierung läuft...</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>Gerät für das Update wird gesucht...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>Gerät wird initialisiert...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>Schreiben auf das Gerät...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>ROM-Prüfung beginnt...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>Gerät wird neu gestartet......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>Update abgeschlossen!</translation>
    </message>
    <message>
        <source>Device library not found!</source>
        <translation>Gerätebibliothek nicht gefunden!</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>Gerätebibliothek nicht verwendbar!</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>%1 nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>Maus anschließen</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>%1 Mäuse angeschlossen: alle bis auf eine abziehen</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>Maus wartet im Bootloader: UPDATE repariert sie</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>Die Gerätebibliothek in %1 ist nicht verwendbar</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>Die Gerätebibliothek des Herstellers nach %1 legen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>Ein Update wurde unterbrochen; UPDATE schreibt die Firmware erneut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>Schließt das Programm; nicht während eines Updates</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>Schreibt update.bin in die Maus; nur diese eine Maus darf angeschlossen sein</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>Wie das Update läuft oder wie es endete</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>Die Version in update.bin</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>Die Maus, die dieses Programm aktualisiert</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Ziehen, um das Fenster zu verschieben</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Update-Fortschritt</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>VYRN 303 Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>Version der Datei: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>noch kein Update</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>Protokolldatei: %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>Kein Programm zum Öffnen von Ordnern gefunden. Die Protokolle liegen in:</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>Die Maus wird beschrieben: das Fenster schließt erst nach dem Update.</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>Maus verbunden; sie sagt nicht, was sie enthält</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>Maus verbunden; Firmware hier nicht bekannt</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>Die Maus hat diese Datei schon (Firmware %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>Maus: Firmware %1 (hier). Diese Datei: %2 — UPDATE drücken</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>Stempel: Kennung %1, Version %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>Firmware %1, Prüfwert 0x%2, hier geschrieben am %3</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>Firmware diesem Computer nicht bekannt: anderswo, mit einem anderen Werkzeug oder vor den Aufzeichnungen geschrieben</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>Simulierte Maus-Bibliothek, keine echte Maus</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Maus: %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>Außerdem: %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (unvollständig: %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>Eine lesbare Datei auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>update.bin zum Programm legen oder eine Datei auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>Dateinamen prüfen oder eine andere Datei auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>Die Maus hat jetzt diese Datei. UPDATE schreibt dieselbe Datei erneut.</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>Firmware diesem Computer nicht bekannt: das letzte Update hier wurde nicht beendet</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Aufzeichnungen: %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>Bericht für den Support speichern…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>Bericht für den Support speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Der Bericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>Beenden angefordert: Das Programm endet, sobald die Maus aktualisiert ist.</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE-&lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;AKTUALISIERUNG&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Aktualisiert die Firmware der VYRN 303 Optical Gaming Mouse in einem kleinen Fenster: Maus anschließen und UPDATE drücken. vyrn-update tut dasselbe auf der Befehlszeile.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Ohne Datei wird update.bin neben dem Programm gesucht, dann als vyrn-updater/update.bin in ~/.local/share, /usr/local/share und /usr/share (XDG_DATA_HOME und XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>Die Firmware-Datei, die geschrieben wird.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Ohne Datei wird update.bin neben dem Programm gesucht, dann als vyrn-updater\update.bin in %LOCALAPPDATA% und C:\ProgramData.</translation>
    </message>
</context>
</TS>
