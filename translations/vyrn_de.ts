<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
