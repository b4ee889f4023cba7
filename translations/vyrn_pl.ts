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
        <source>status: report again on every change until stopped.</source>
        <translation>status: zgłaszaj każdą zmianę aż do zatrzymania.</translation>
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
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Aktualizuje oprogramowanie układowe VYRN 303 Optical Gaming Mouse tym samym mechanizmem co
okno vyrn-updater. Biblioteka urządzenia jest brana z folderu programu. Bez --image plik
update.bin jest szukany obok programu, a potem jako vyrn-updater/update.bin w
~/.local/share, /usr/local/share i /usr/share (XDG_DATA_HOME i XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>nie udało się zapisać wyjścia: %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>obraz %1 odrzucony: jego SHA-256 to %2, a nie oczekiwany %3</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>obraz %1 odrzucony: nie udało się go odczytać, by sprawdzić SHA-256 (%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>size</source>
        <translation>rozmiar</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produkt</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>długość ROM</translation>
    </message>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>wartość kontrolna</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>werdykt</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>zostałby zapisany</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>odrzucony: %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>library</source>
        <translation>biblioteka</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problem</translation>
    </message>
    <message>
        <source>state</source>
        <translation>stan</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>wykryte</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>identyfikator</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>aktualna</translation>
    </message>
    <message>
        <source>read</source>
        <translation>odczyt</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>podsumowanie</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>zapisuje</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>identyfikator %1 z nowym GUID, wersja %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait należy do flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait przyjmuje liczbę sekund od 0 do %1</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>działa inna kopia narzędzia (%1); czekam do %2 s na jej koniec</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>nazwę, która ogranicza narzędzie do jednej kopii, zajmuje %1; żadna kopia narzędzia nie może pracować z myszą, dopóki ten program się nie zakończy (administrator może go zakończyć)</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>Aktualne: mysz ma już %1 (%2); nic nie zapisano</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Mysz: %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%1 (%2) w %3, już jest w myszy</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>jedna mysz; ten komputer nie zna jej oprogramowania</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>jedna mysz z tym obrazem: oprogramowanie %1 (%2), zapisane tutaj</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>jedna mysz, oprogramowanie %1 (%2) zapisane tutaj, nie ten obraz</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>już jest w myszy; flash --if-needed nic nie zapisze</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>symulacja</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>tak: nasza symulowana biblioteka, nie prawdziwa mysz</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>znacznik</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>oprogramowanie</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2), wartość kontrolna %3, zapisane tutaj %4</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>nieznane temu komputerowi</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>tak: ma ten obraz</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Obraz: %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>Działa inna kopia narzędzia (%1); nie aktualizuje myszy</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>Inna kopia narzędzia aktualizuje mysz (%1): %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>Inna kopia narzędzia aktualizuje mysz (%1)</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>Mysz, jak ta kopia ją ostatnio widziała: %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>Mysz: ta kopia jeszcze jej nie sprawdziła</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>dziennik tego przebiegu, %1, jest niekompletny: %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Kody wyjścia:</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>sukces (info: obraz zostałby zapisany i odpowiada jedna mysz lub program rozruchowy)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>błąd użycia albo aktualizacja nie została potwierdzona</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>brak myszy albo więcej niż jedna (nic nie zmieniono)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>brak biblioteki urządzenia lub jest niekompletna, albo narzędzie nie może tu działać (brak wbudowanych ustawień albo nie udało się utworzyć blokady jednej kopii)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>mysz zawiodła podczas aktualizacji: może wymagać kolejnego uruchomienia (info, --version, --help: nie udało się zapisać ich wyjścia)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>zatrzymano przez Ctrl+C przed zmianą myszy (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>to, co zapisało to uruchomienie, nie zostało odnotowane: %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>jedna mysz, właśnie zapisywana przez inną kopię narzędzia</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>jedna mysz; jej ostatnia aktualizacja tutaj nie dobiegła końca, więc nie wiadomo, co zawiera</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>Pokazuje obraz (i czy zostałby zapisany) oraz mysz: ile jest wykrytych, czy
          odpowiada program rozruchowy, jaki ma identyfikator i wersję.</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>Obraz i mysz w jednym raporcie (z --json jeden obiekt JSON): brak myszy, jedna
          w trybie zwykłym, jedna w programie rozruchowym, kilka lub brak biblioteki.
          Z --watch raport przy każdej zmianie aż do Ctrl+C lub SIGTERM (kod 0).</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>Cała aktualizacja, tak jak wykonuje ją przycisk WGRAJ w oknie, łącznie z
          naprawą myszy pozostawionej w programie rozruchowym. Najpierw pyta, gdy
          standardowe wejście jest terminalem; bez terminala wymagane jest --yes.</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json nigdy nie pyta: flash --json wymaga --yes. Każdy obiekt JSON ma &quot;schema&quot;:%1.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>Każde polecenie bierze tę samą blokadę jednej kopii co okno, żeby nic nie przeszkadzało myszy,
którą zapisuje inna kopia. Gdy działa inna kopia tego samego użytkownika, info i status pytają ją
zamiast myszy (kod 0); flash mówi, która kopia działa, i kończy się kodem %1 od razu albo po --wait.
VYRN_INSTANCE_NAME rozdziela kopie testowe (tylko z symulowaną biblioteką).
Ctrl+C, Ctrl+\ i SIGTERM kończą narzędzie przed pierwszą zmianą myszy, bez żadnych zmian;
od tej zmiany są wstrzymywane (co zostaje raz powiedziane), a aktualizacja trwa do końca.</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash: nic nie zapisuj i zakończ sukcesem, gdy ten komputer zapisał ten obraz w podłączonej myszy (według jego zapisów).</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>Odrzuć obraz przed każdym wywołaniem urządzenia, jeśli jego SHA-256 jest inny (64 cyfry szesnastkowe): kod %1.</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash: gdy działa inna kopia, czekać na jej koniec najwyżej tyle sekund, potem zrezygnować (%1).</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>obraz odrzucony: brak, nieczytelny, uszkodzony, dla innego produktu lub z innym SHA-256 niż --sha256</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>działa inna kopia narzędzia (okno lub wiersz poleceń) albo inny program zajął nazwę jedynej kopii</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>records</source>
        <translation>rejestr</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>nieużywany: %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info, status, flash lub report.</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report: zapisz do tego pliku zamiast na standardowe wyjście.</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report: maskuj identyfikatory, ścieżki instancji urządzeń i folder domowy.</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>podaj jedno polecenie: info, status, flash lub report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output i --redact dotyczą report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report zapisuje plik, nie JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>Jeden plik dla pomocy technicznej: narzędzie i system, biblioteka
          urządzenia (rozmiar, SHA-256, rodzaj, dane wersji i eksporty), plik,
          mysz tak, jak odpowiada teraz, zapisy tego, co zapisał ten komputer,
          oraz dzienniki ostatnich uruchomień, które odtwarza vyrn-replay.
          --redact maskuje identyfikatory, ścieżki instancji urządzeń i folder
          domowy, zachowując ich kształt; -o PLIK zapisuje do PLIKU.</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>nie udało się zapisać raportu: %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>raport zapisano do %1 (%2 bajtów)</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>nie udało się zapisać raportu do %1: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Aktualizuje oprogramowanie układowe VYRN 303 Optical Gaming Mouse tym samym mechanizmem co
okno vyrn-updater. Biblioteka urządzenia jest brana z folderu programu. Bez --image plik
update.bin jest szukany obok programu, a potem jako vyrn-updater\update.bin w
%LOCALAPPDATA% i C:\ProgramData.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>Każde polecenie bierze tę samą blokadę jednej kopii co okno, żeby nic nie przeszkadzało myszy,
którą zapisuje inna kopia. Gdy działa inna kopia tego samego użytkownika, info i status pytają ją
zamiast myszy (kod 0); flash mówi, która kopia działa, i kończy się kodem %1 od razu albo po --wait.
VYRN_INSTANCE_NAME rozdziela kopie testowe (tylko z symulowaną biblioteką).
Ctrl+C przy pytaniu flash kończy narzędzie bez żadnych zmian; od pierwszej zmiany myszy
Ctrl+C i Ctrl+Break są wstrzymywane (co zostaje raz powiedziane), a aktualizacja trwa do końca.</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>zatrzymano klawiszami Ctrl+C przy pytaniu flash, zanim mysz została zmieniona</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>mysz została wymieniona, gdy pytanie czekało (teraz: %1); ta nie została potwierdzona, więc nic nie zmieniono</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Pokazuje wersję.</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>Język komunikatów: de, en, pt_BR, ... (C: tak, jak zapisano).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>Obraz za krótki: %1 bajtów, co najmniej %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>Obraz za długi: %1 bajtów, najwyżej %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>Obraz dla innego produktu: kod %1, ta mysz ma %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>Obraz uszkodzony: słowo zarezerwowane to 0x%1, nie 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>Długość ROM obrazu %1 poza zakresem 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1; nazwa zawiera bajty spoza UTF-8 (pokazane jako %2), a narzędzie nie może otworzyć pliku pod tą nazwą</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>Nie można otworzyć pliku aktualizacji! %1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>Nie można otworzyć pliku aktualizacji! %1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>Nie znaleziono %1! Brak pliku: %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>Brak biblioteki urządzenia %1: umieść %2 producenta w %3</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>Nie udało się wczytać biblioteki urządzenia %1 (%2): umieść tam %3 producenta</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>Biblioteka urządzenia %1 jest niekompletna: brak %2; umieść tam %3 producenta</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 to biblioteka %2-bitowa, a ten program jest %3-bitowy: umieść tam %3-bitowy %4 producenta</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 to biblioteka dla %2, a ten program jest dla %3: umieść tam %4 producenta dla %3</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 nie jest biblioteką urządzenia: wybierz %2 producenta</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>Nie można umieścić %1 w %2: %3</translation>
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
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>Nie można użyć %1; program nie może działać poprawnie</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>Wybierz %1…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>Wybierz %1</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>Umieść update.bin obok programu lub w ~/.local/share/vyrn-updater/ albo wybierz inny plik.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>Sprawdź nazwę pliku albo wybierz inny plik.</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>Zmień nazwę pliku na tekst UTF-8 albo wybierz inny plik.</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>Wybierz czytelny plik obrazu.</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>Wybierz update.bin przeznaczony dla VYRN 303.</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>Umieść bibliotekę %1 obok programu i uruchom narzędzie ponownie.</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>Podłącz mysz i zaktualizuj ponownie.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>Odłącz drugą mysz, zostaw tylko VYRN 303 i zaktualizuj ponownie.</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>Odłącz mysz, podłącz ją ponownie i zaktualizuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>Nie odłączaj myszy i zaktualizuj ponownie.</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>Odłącz działającą mysz i zaktualizuj ponownie, aby naprawić drugą.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>Odłącz drugą mysz, zostaw podłączoną tylko zaktualizowaną i zaktualizuj ponownie.</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>Podłącz mysz ponownie i zaktualizuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>Umieść update.bin obok programu lub w %LOCALAPPDATA%\vyrn-updater albo wybierz plik.</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>Działa inna kopia narzędzia (%1).</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>Z myszą pracuje naraz tylko jedna kopia: spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>okno lub wiersz poleceń</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>okno innego użytkownika</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>wiersz poleceń innego użytkownika</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>okno</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>wiersz poleceń</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>Narzędzie nie może się uruchomić: jego nazwę pojedynczej kopii zajmuje %1.</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>Żadna kopia narzędzia nie może pracować z myszą, dopóki ten program się nie zakończy. Administrator może go zakończyć.</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>konto %1, program %2, proces %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>konto %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>program, który nie odpowiada jak to narzędzie: %1</translation>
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
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>Nie odłączaj myszy, dopóki aktualizacja się nie zakończy.</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>w bibliotece urządzenia brak %1</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 zwróciła %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 Nie wykryto żadnej myszy (%2) i żaden program rozruchowy nie odpowiedział (%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>Wykryto kolidujące urządzenie: odłącz je i zaktualizuj ponownie! Podłączonych myszy: %1; podczas aktualizacji może być tylko jedna</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>Nie udało się przełączyć w tryb programu rozruchowego! %1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>Nie udało się wyczyścić ROM... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>Błąd sprawdzania ROM! %1 dla długości ROM %2, wartość kontrolna 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>Zatrzymano przed zmianą myszy; nic nie zapisano</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>Nie znaleziono urządzenia! Program rozruchowy nie pojawił się po %1 sprawdzeniach w ciągu %2 s (%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>Nie udało się zapisać ROM... długość ROM %1 nie mieści się w obrazie</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>Nie udało się zapisać ROM... blok %1 z %2, przesunięcie %3, wynik %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>Nie udało się zapisać ROM... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>brak biblioteki urządzenia</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>Myszy wykrytych po ponownym uruchomieniu: %1 (%2); musi odpowiedzieć dokładnie jedna</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>nie udało się utworzyć GUID dla nowego identyfikatora; nic nie zapisano</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>zapis identyfikatora: %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>odczyt zwrotny identyfikatora: %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>identyfikator odczytany jako „%1”, zapisany „%2”</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>wersja odczytana jako „%1”, zapisana „%2”</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>Wykryto urządzenie powodujące konflikt, odłącz je i zaktualizuj ponownie! Na liście jest jedna mysz i odpowiada też program rozruchowy (%1); podczas aktualizacji może być podłączone tylko jedno urządzenie</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>po ponownym uruchomieniu na liście jest inna mysz (%1), nie zaktualizowana (%2); nic do niej nie zapisano</translation>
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
    <message>
        <source>Device library not found!</source>
        <translation>Nie znaleziono biblioteki urządzenia!</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>Nie można użyć biblioteki urządzenia!</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>Nie znaleziono %1!</translation>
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
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>Nie znaleziono programu do otwierania folderów. Dzienniki są w:</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>Trwa zapis myszy: okno zamknie się dopiero po aktualizacji.</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>Mysz podłączona; nie podała, co zawiera</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>Mysz podłączona; oprogramowanie nieznane tutaj</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>Mysz ma już ten plik (oprogramowanie %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>Mysz: %1 (zapisane tu). Ten plik: %2 — naciśnij UPDATE</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>Znacznik: identyfikator %1, wersja %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>Oprogramowanie %1, wartość kontrolna 0x%2, zapisane tutaj %3</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>Oprogramowanie nieznane temu komputerowi: zapisane gdzie indziej, innym narzędziem lub przed prowadzeniem zapisów</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>Symulowana biblioteka myszy, nie prawdziwa mysz</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Mysz: %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>Ponadto: %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (niekompletny: %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>Przeciągnij czytelny plik obrazu na okno.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>Umieść update.bin obok programu albo przeciągnij plik obrazu na okno.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>Sprawdź nazwę pliku albo przeciągnij inny plik obrazu na okno.</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>Mysz ma teraz ten plik. WGRAJ zapisze ten sam plik ponownie.</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>Oprogramowanie nieznane temu komputerowi: ostatnia aktualizacja tutaj nie dobiegła końca</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Rejestr: %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>Zapisz raport dla pomocy technicznej…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>Zapisz raport dla pomocy technicznej</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Nie udało się zapisać raportu: %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>Poproszono o zamknięcie: narzędzie zamknie się po zaktualizowaniu myszy.</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;AKTUALIZACJA &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;OPROGRAMOWANIA&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>WGRAJ</translation>
    </message>
</context>
<context>
    <name>window_help</name>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</source>
        <translation>Aktualizuje oprogramowanie układowe myszy VYRN 303 Optical Gaming Mouse w małym oknie: podłącz mysz i naciśnij WGRAJ. vyrn-update robi to samo z wiersza poleceń.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Bez obrazu update.bin jest szukany obok programu, potem jako vyrn-updater/update.bin w ~/.local/share, /usr/local/share i /usr/share (XDG_DATA_HOME i XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>Obraz oprogramowania do zapisania.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Bez obrazu update.bin jest szukany obok programu, potem jako vyrn-updater\update.bin w %LOCALAPPDATA% i C:\ProgramData.</translation>
    </message>
</context>
</TS>
