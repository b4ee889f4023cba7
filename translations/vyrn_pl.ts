<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Mysz czeka w programie rozruchowym: AKTUALIZUJ ją naprawi</translation>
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
        <translation>Mysz podłączona, %1: AKTUALIZUJ zapisze %2</translation>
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
        <translation>Aktualizacja została przerwana; AKTUALIZUJ zapisze oprogramowanie ponownie</translation>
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
        <translation>AKTUALIZUJ</translation>
    </message>
</context>
</TS>
