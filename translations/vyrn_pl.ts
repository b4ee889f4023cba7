<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>zamknięcie terminala</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>sygnał %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>zatrzymano przez %1 przed jakąkolwiek zmianą w myszy; nic nie zmieniono</translation>
    </message>
    <message>
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>zatrzymano przez %1 przed dotknięciem myszy; nic nie zmieniono</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>Aktualna: mysz ma już wersję %1; nic nie zapisano</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>Zapisać %1 (%2) z %3 w myszy? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>nie potwierdzono; nic nie zmieniono</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>trwa zapis myszy; przerwanie teraz mogłoby ją unieruchomić, więc aktualizacja trwa do końca</translation>
    </message>
    <message>
        <source>info, status or flash.</source>
        <translation>info, status lub flash.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Pokazuje wersję.</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash: zapisz bez pytania.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>Jeden obiekt JSON na wiersz na stdout, nic więcej.</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>Ślad każdego kroku i wywołania urządzenia na stderr.</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash: zapisuj dziennik także do tego pliku, oprócz zwykłego folderu.</translation>
    </message>
    <message>
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash: nic nie zapisuj, gdy mysz ma już identyfikator i wersję tego narzędzia.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>Odrzuć obraz, jeśli jego SHA-256 jest inny (64 cyfry szesnastkowe).</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: zgłaszaj każdą zmianę aż do zatrzymania.</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>Język komunikatów (de, pt_BR, …; C to angielski).</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (zobacz --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>nieznane polecenie „%1”: %2</translation>
    </message>
    <message>
        <source>name one command: info, status or flash</source>
        <translation>podaj jedno polecenie: info, status lub flash</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes, --log i --if-needed dotyczą flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch dotyczy status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>pusta nazwa pliku</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 wymaga 64 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>brak terminala do potwierdzenia: dodaj --yes, aby zapisać bez pytania; nic nie zmieniono</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>; nic nie zmieniono</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>nie można zapewnić, że działa tylko jedna kopia: %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>brak wbudowanych ustawień %1</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>pozostało %1 s</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>dziennik tego uruchomienia: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Przyczyna: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 odrzucony: %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%1 (%2) w %3, zostałby zapisany</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>brak podłączonej myszy</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>podłączono %1 myszy: odłącz wszystkie oprócz jednej</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>mysz czeka w programie rozruchowym: flash ją naprawi</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>jedna mysz; nie udało się odczytać wersji (%1)</translation>
    </message>
    <message>
        <source>one mouse, no version stamped yet</source>
        <translation>jedna mysz, brak zapisanej wersji</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>jedna mysz, wersja %1 (%2)</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>to już wersja zapisywana przez to narzędzie</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>to narzędzie zapisze %1</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>Mysz: %1
Obraz: %2
</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>Obraz używany zamiast update.bin znalezionego jak wyżej.</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>działa inna kopia narzędzia (%1); spróbuj ponownie, gdy się zakończy</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>Następny krok: %1</translation>
    </message>
</context>
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>Brak %1; program nie może działać poprawnie</translation>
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
        <translation>Przełączanie myszy do programu rozruchowego</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>Oczekiwanie na program rozruchowy</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>Kasowanie pamięci ROM</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>Zapisywanie bloku %1 z %2</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>Sprawdzanie pamięci ROM</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>Ponowne uruchamianie myszy</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>Zapisywanie identyfikatora</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1, pozostało %2 s</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Zatrzymano na etapie: %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>Aktualizacja zakończona powodzeniem.</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>Aktualizacja nie powiodła się!</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>Urządzenie nie jest podłączone!</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>Ponowne uruchomienie urządzenia nie powiodło się...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>Zapis wersji oprogramowania nie powiódł się...</translation>
    </message>
    <message>
        <source>Not find update.bin!</source>
        <translation>Nie znaleziono update.bin!</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>Nie można otworzyć pliku aktualizacji!</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>Wyszukiwanie urządzenia do aktualizacji...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>Inicjowanie urządzenia...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>Zapisywanie na urządzeniu...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>Sprawdzanie pamięci ROM...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>Ponowne uruchamianie urządzenia......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>Aktualizacja zakończona!</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>Podłącz mysz</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>Podłączono %1 myszy: odłącz wszystkie oprócz jednej</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>Mysz czeka w programie rozruchowym: WGRAJ ją naprawi</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>Biblioteki urządzenia w %1 nie można użyć</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>Umieść bibliotekę producenta w %1</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say its version</source>
        <translation>Mysz podłączona; nie podała swojej wersji</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>Mysz podłączona, brak zapisanej wersji</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>Mysz podłączona, %1: już aktualna</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>Mysz podłączona, %1: WGRAJ zapisze %2</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>Identyfikator %1, wersja %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>Aktualizacja została przerwana; WGRAJ zapisze oprogramowanie ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>Zamyka program; niedostępne podczas aktualizacji</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>Zapisuje update.bin w myszy, która musi być jedyną podłączoną</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>Przebieg lub wynik aktualizacji</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>Wersja w update.bin</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>Mysz aktualizowana przez to narzędzie</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Pasek tytułu</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Przeciągnij, aby przesunąć okno</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Postęp aktualizacji</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>Aktualizator oprogramowania VYRN 303</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Przyczyna: %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>Wersja obrazu: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>jeszcze bez aktualizacji</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>Plik dziennika: %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Kopiuj szczegóły</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Otwórz folder dzienników</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Następny krok</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;AKTUALIZACJA &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;OPROGRAMOWANIA&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>WGRAJ</translation>
    </message>
</context>
</TS>
