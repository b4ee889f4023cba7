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
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>vor dem ersten Zugriff auf die Maus durch %1 beendet; nichts wurde geändert</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>Aktuell: die Maus hat bereits Version %1; nichts wurde geschrieben</translation>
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
        <source>info, status or flash.</source>
        <translation>info, status oder flash.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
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
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash: nichts schreiben, wenn die Maus Kennung und Version dieses Programms schon hat.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>Die Datei ablehnen, wenn ihr SHA-256 nicht dieser ist (64 Hex-Ziffern).</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: bei jeder Änderung erneut berichten, bis zum Abbruch.</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>Die Sprache der Meldungen (de, pt_BR, …; C für Englisch).</translation>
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
        <source>name one command: info, status or flash</source>
        <translation>einen Befehl angeben: info, status oder flash</translation>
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
        <source>one mouse, no version stamped yet</source>
        <translation>eine Maus, noch keine Version eingetragen</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>eine Maus, Version %1 (%2)</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>bereits die Version, die dieses Programm schreibt</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>dieses Programm schreibt %1</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>Maus: %1
Datei: %2
</translation>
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
        <source>Not find update.bin!</source>
        <translation>update.bin nicht gefunden!</translation>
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
        <source>Mouse connected; it did not say its version</source>
        <translation>Maus angeschlossen; sie nannte keine Version</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>Maus angeschlossen, noch keine Version eingetragen</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>Maus mit %1 angeschlossen: bereits aktuell</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>Maus mit %1 angeschlossen: UPDATE schreibt %2</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>Kennung %1, Version %2</translation>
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
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE-&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;AKTUALISIERUNG&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
</context>
</TS>
