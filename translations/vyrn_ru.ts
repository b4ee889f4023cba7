<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>закрытие терминала</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>сигнал %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>остановлено (%1) до какого-либо изменения мыши; ничего не изменено</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>Записать %1 (%2) из %3 в мышь? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>не подтверждено; ничего не изменено</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>идёт запись в мышь; остановка сейчас может сделать её непригодной, поэтому обновление продолжится до конца</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash: записать без вопроса.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>Один объект JSON на строку в stdout, больше ничего.</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>Трассировка каждого шага и вызова устройства в stderr.</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash: писать журнал ещё и в этот файл, помимо обычной папки.</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: сообщать о каждом изменении до остановки.</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (см. --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>неизвестная команда «%1»: %2</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes, --log и --if-needed относятся к flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch относится к status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>пустое имя файла</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 требует 64 шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>нет терминала для подтверждения: добавьте --yes, чтобы записать без вопроса; ничего не изменено</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>; ничего не изменено</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>невозможно гарантировать, что работает только одна копия: %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>встроенные настройки %1 отсутствуют</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>осталось %1 с</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>журнал этого запуска: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 отклонён: %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%1 (%2) в %3, будет записан</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>мышь не подключена</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>подключено мышей: %1; отключите все, кроме одной</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>мышь ждёт в загрузчике: flash восстановит её</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>одна мышь; версию прочитать не удалось (%1)</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>Образ вместо update.bin, найденного описанным выше способом.</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>работает другая копия программы (%1); повторите после её завершения</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>Следующий шаг: %1</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Обновляет прошивку VYRN 303 Optical Gaming Mouse тем же механизмом, что и окно
vyrn-updater. Библиотека устройства берётся из папки самой программы. Без --image
update.bin ищется рядом с программой, затем как vyrn-updater/update.bin в
~/.local/share, /usr/local/share и /usr/share (XDG_DATA_HOME и XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>не удалось записать вывод: %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>образ %1 отклонён: его SHA-256 равен %2, а ожидался %3</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>образ %1 отклонён: не удалось прочитать его для проверки SHA-256 (%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Образ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>size</source>
        <translation>размер</translation>
    </message>
    <message>
        <source>product</source>
        <translation>изделие</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>длина ROM</translation>
    </message>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>контрольное значение</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>вердикт</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>будет записан</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>отклонён: %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>library</source>
        <translation>библиотека</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>проблема</translation>
    </message>
    <message>
        <source>state</source>
        <translation>состояние</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>в списке</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>идентификатор</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>актуальна</translation>
    </message>
    <message>
        <source>read</source>
        <translation>чтение</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>итог</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>записывает</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>идентификатор %1 с новым GUID, версия %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait относится к flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait принимает число секунд от 0 до %1</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>работает другая копия программы (%1); ожидание её завершения до %2 с</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>имя, которое ограничивает программу одной копией, занято: %1; ни одна копия программы не может работать с мышью, пока эта программа не завершится (администратор может её завершить)</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>Актуально: в мыши уже %1 (%2); ничего не записано</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Мышь: %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%1 (%2) в %3, уже в мыши</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>одна мышь; её прошивка этому компьютеру неизвестна</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>одна мышь с этим образом: прошивка %1 (%2), записана здесь</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>одна мышь, прошивка %1 (%2) записана здесь, не этот образ</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>уже в мыши; flash --if-needed ничего не запишет</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>симуляция</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>да: наша имитация библиотеки, не настоящая мышь</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>отметка</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>прошивка</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2), контрольное значение %3, записана здесь %4</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>неизвестна этому компьютеру</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>да: в ней этот образ</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Образ: %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>Работает другая копия программы (%1); она не обновляет мышь</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>Другая копия программы обновляет мышь (%1): %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>Другая копия программы обновляет мышь (%1)</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>Мышь, какой её последний раз видела та копия: %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>Мышь: та копия её ещё не проверяла</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>журнал этого запуска, %1, неполон: %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Коды завершения:</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>успех (info: образ был бы записан, и отвечает одна мышь или загрузчик)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>ошибка использования, или обновление не подтверждено</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>мыши нет или их больше одной (ничего не изменено)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>библиотеки устройства нет или она неполная, или программа не может здесь работать (нет встроенных настроек, или не удалось создать блокировку единственной копии)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>мышь дала сбой во время обновления: может потребоваться ещё запуск (info, --version, --help: их вывод не удалось записать)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>остановлено Ctrl+C до изменения мыши (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>то, что записал этот запуск, не учтено: %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>одна мышь, её сейчас записывает другая копия программы</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>одна мышь; её последнее обновление здесь не завершилось, поэтому неизвестно, что в ней</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>Показывает образ (и будет ли он записан) и мышь: сколько их в списке,
          отвечает ли загрузчик, какие у мыши идентификатор и версия.</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>Образ и мышь в одном отчёте (с --json — один объект JSON): мыши нет, одна
          в обычном режиме, одна в загрузчике, несколько или нет библиотеки.
          С --watch — отчёт при каждом изменении до Ctrl+C или SIGTERM (код 0).</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>Всё обновление, как его выполняет кнопка ОБНОВИТЬ в окне, включая
          восстановление мыши, оставшейся в загрузчике. Сначала спрашивает, если
          стандартный ввод — терминал; без терминала нужен --yes.</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json никогда не спрашивает: flash --json требует --yes. В каждом объекте JSON есть
&quot;schema&quot;:%1.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>Каждая команда берёт ту же блокировку единственной копии, что и окно, чтобы ничто не мешало мыши,
которую записывает другая копия. Пока работает другая копия того же пользователя, info и status
спрашивают её, а не мышь (код 0); flash сообщает, какая копия работает, и завершается с кодом %1
сразу или после --wait. VYRN_INSTANCE_NAME разделяет тестовые копии (только с симулированной библиотекой).
Ctrl+C, Ctrl+\ и SIGTERM завершают программу до первого изменения мыши, ничего не меняя;
с этого изменения они откладываются (об этом сообщается один раз), и обновление идёт
до конца.</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash: ничего не записывать и завершиться успешно, если этот компьютер уже записал этот образ в подключённую мышь (по его записям).</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>Отклонить образ до любого вызова устройства, если его SHA-256 не такой (64 шестнадцатеричные цифры): код %1.</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash: если работает другая копия, ждать её завершения не дольше стольких секунд, затем отказаться (%1).</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>образ отклонён: нет, не читается, повреждён, для другого изделия или его SHA-256 не тот, что в --sha256</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>работает другая копия программы (окно или командная строка), или другая программа заняла имя единственной копии</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>records</source>
        <translation>записи</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>не используются: %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info, status, flash или report.</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report: записать в этот файл вместо стандартного вывода.</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report: скрыть идентификаторы, пути экземпляров устройств и домашнюю папку.</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>укажите одну команду: info, status, flash или report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output и --redact относятся к report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report записывает файл, а не JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>Один файл для поддержки: программа и система, библиотека устройства
          (размер, SHA-256, тип, сведения о версии и экспорты), файл, мышь, как
          она отвечает сейчас, записи о том, что записал этот компьютер, и
          журналы последних запусков, которые воспроизводит vyrn-replay.
          --redact скрывает идентификаторы, пути экземпляров устройств и
          домашнюю папку, сохраняя их форму; -o ФАЙЛ записывает в ФАЙЛ.</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>не удалось записать отчёт: %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>отчёт записан в %1 (%2 байт)</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>не удалось записать отчёт в %1: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Обновляет прошивку VYRN 303 Optical Gaming Mouse тем же механизмом, что и окно
vyrn-updater. Библиотека устройства берётся из папки самой программы. Без --image
update.bin ищется рядом с программой, затем как vyrn-updater\update.bin в
%LOCALAPPDATA% и C:\ProgramData.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>Каждая команда берёт ту же блокировку единственной копии, что и окно, чтобы ничто не мешало мыши,
которую записывает другая копия. Пока работает другая копия того же пользователя, info и status
спрашивают её, а не мышь (код 0); flash сообщает, какая копия работает, и завершается с кодом %1
сразу или после --wait. VYRN_INSTANCE_NAME разделяет тестовые копии (только с симулированной библиотекой).
Ctrl+C при вопросе flash завершает программу, ничего не меняя; с первого изменения мыши
Ctrl+C и Ctrl+Break откладываются (об этом сообщается один раз), и обновление идёт
до конца.</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>остановлено Ctrl+C при вопросе flash, до изменения мыши</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>пока вопрос ждал ответа, мышь заменили (сейчас: %1); эта мышь не подтверждена, поэтому ничего не изменено</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показывает версию.</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>Язык сообщений: de, en, pt_BR, ... (C — как написано в программе).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>Образ слишком короткий: %1 байт, нужно не меньше %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>Образ слишком длинный: %1 байт, не больше %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>Образ для другого изделия: код %1, этой мыши нужен %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>Образ повреждён: резервное слово 0x%1 вместо 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>Длина ROM образа %1 вне диапазона 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1; в имени есть байты не в UTF-8 (показаны как %2), и программа не может открыть файл под этим именем</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>Не удалось открыть файл обновления! %1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>Не удалось открыть файл обновления! %1 — не обычный файл</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>Файл %1 не найден! Нет файла: %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>Нет библиотеки устройства %1: поместите %2 производителя в %3</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>Не удалось загрузить библиотеку устройства %1 (%2): поместите туда %3 производителя</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>Библиотека устройства %1 неполная: в ней нет %2; поместите туда %3 производителя</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 — %2-битная библиотека, а эта программа %3-битная: поместите туда %3-битную %4 производителя</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 — библиотека для %2, а эта программа для %3: поместите туда %4 производителя для %3</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 — не библиотека устройства: выберите %2 производителя</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>Не удаётся поместить %1 в %2: %3</translation>
    </message>
</context>
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>Отсутствует %1; программа не может работать правильно</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>%1 нельзя использовать; программа не может работать правильно</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>Выбрать %1…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>Выбрать %1</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>Нужен update.bin у программы или в ~/.local/share/vyrn-updater/, либо другой файл.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>Проверьте имя файла или выберите другой файл.</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>Переименуйте файл, чтобы имя было в UTF-8, или выберите другой.</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>Выберите читаемый файл образа.</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>Выберите update.bin, созданный для VYRN 303.</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>Положите библиотеку %1 рядом с программой и запустите её снова.</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>Подключите мышь и обновите снова.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>Отключите другую мышь, оставьте только VYRN 303 и обновите снова.</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>Отключите мышь, подключите её снова и обновите ещё раз.</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>Не отключайте мышь и обновите снова.</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>Отключите рабочую мышь и обновите снова, чтобы восстановить другую.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>Отключите другую мышь, оставьте подключённой только обновлённую и обновите снова.</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>Подключите мышь снова и обновите ещё раз.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>Нужен update.bin у программы или в %LOCALAPPDATA%\vyrn-updater, либо другой файл.</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>Работает другая копия программы (%1).</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>С мышью работает только одна копия за раз: повторите после её завершения.</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>окно или командная строка</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>окно другого пользователя</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>командная строка другого пользователя</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>окно</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>командная строка</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>Программа не может запуститься: её имя единственной копии занято: %1.</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>Ни одна копия программы не может работать с мышью, пока эта программа не завершится. Администратор может её завершить.</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>учётная запись %1, программа %2, процесс %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>учётная запись %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>программа, которая не отвечает как эта программа: %1</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>Переключение мыши в загрузчик</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>Ожидание загрузчика</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>Стирание ПЗУ</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>Запись блока %1 из %2</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>Проверка ПЗУ</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>Перезапуск мыши</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>Запись идентификатора</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1, осталось %2 с</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Остановлено на этапе: %1</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>Не отключайте мышь, пока обновление не завершится.</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>в библиотеке устройства нет %1</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 вернула %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 Мышь не найдена в списке (%2), и загрузчик не ответил (%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>Обнаружено конфликтующее устройство: отключите его и повторите обновление! Подключено мышей: %1; при обновлении допустима только одна</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>Не удалось переключиться в режим загрузчика! %1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>Не удалось стереть ROM... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>Ошибка проверки ROM! %1 при длине ROM %2, контрольное значение 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>Остановлено до изменения мыши; ничего не записано</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>Устройство не найдено! Загрузчик не появился после %1 проверок за %2 с (%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>Не удалось записать ROM... длина ROM %1 не помещается в образ</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>Не удалось записать ROM... блок %1 из %2, смещение %3, результат %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>Не удалось записать ROM... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>нет библиотеки устройства</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>Мышей в списке после перезапуска: %1 (%2); должна ответить ровно одна</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>не удалось создать GUID для нового идентификатора; ничего не записано</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>запись идентификатора: %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>обратное чтение идентификатора: %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>идентификатор прочитан как «%1», записан «%2»</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>версия прочитана как «%1», записана «%2»</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>Обнаружено конфликтующее устройство, отключите его и обновите снова! В списке одна мышь, и также отвечает загрузчик (%1); во время обновления может быть подключено только одно устройство</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>после перезапуска в списке другая мышь (%1), а не обновлённая (%2); в неё ничего не записано</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>Обновление выполнено успешно.</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>Сбой обновления!</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>Устройство не подключено!</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>Не удалось перезапустить устройство...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>Не удалось записать версию прошивки...</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>Не удалось открыть файл обновления!</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>Поиск устройства для обновления...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>Инициализация устройства...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>Запись на устройство...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>Проверка ПЗУ...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>Перезапуск устройства......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>Обновление завершено!</translation>
    </message>
    <message>
        <source>Device library not found!</source>
        <translation>Библиотека устройства не найдена!</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>Библиотеку устройства нельзя использовать!</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>Файл %1 не найден!</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>Подключите мышь</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>Подключено мышей: %1; отключите все, кроме одной</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>Мышь ждёт в загрузчике: ОБНОВИТЬ восстановит её</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>Библиотеку устройства в %1 нельзя использовать</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>Поместите библиотеку производителя в %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>Обновление было прервано; ОБНОВИТЬ запишет прошивку заново</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>Закрывает программу; во время обновления недоступно</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>Записывает update.bin в мышь; подключена должна быть только она</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>Ход или итог обновления</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>Версия в update.bin</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Изделие</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>Мышь, которую обновляет программа</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Перетащите, чтобы переместить окно</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Ход обновления</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>Обновление прошивки VYRN 303</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Состояние: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>Версия образа: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>обновлений ещё не было</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>Файл журнала: %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Копировать сведения</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Следующий шаг</translation>
    </message>
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>Не найдена программа для открытия папок. Журналы находятся в:</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>Идёт запись в мышь: окно закроется только после обновления.</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>Мышь подключена; не сообщила, что в ней</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>Мышь подключена; прошивка здесь неизвестна</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>В мыши уже этот файл (прошивка %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>Мышь: прошивка %1 (отсюда). Файл: %2 — нажмите UPDATE</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>Отметка: идентификатор %1, версия %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>Прошивка %1, контрольное значение 0x%2, записана здесь %3</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>Прошивка неизвестна этому компьютеру: записана в другом месте, другой программой или до ведения записей</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>Имитация библиотеки мыши, не настоящая мышь</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Мышь: %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>Также: %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (неполный: %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>Перетащите в окно читаемый файл образа.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>Положите update.bin рядом с программой или перетащите образ в окно.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>Проверьте имя файла или перетащите в окно другой образ.</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>Теперь в мыши этот файл. ОБНОВИТЬ запишет тот же файл ещё раз.</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>Прошивка неизвестна этому компьютеру: последнее обновление здесь не завершилось</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Записи: %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>Сохранить отчёт для поддержки…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>Сохранить отчёт для поддержки</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Не удалось сохранить отчёт: %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>Запрошено завершение: программа закроется, как только мышь будет обновлена.</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;ОБНОВЛЕНИЕ &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;ПО&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
</context>
<context>
    <name>window_help</name>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</source>
        <translation>Обновляет прошивку мыши VYRN 303 Optical Gaming Mouse в небольшом окне: подключите мышь и нажмите ОБНОВИТЬ. vyrn-update делает то же из командной строки.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Без образа update.bin ищется рядом с программой, затем как vyrn-updater/update.bin в ~/.local/share, /usr/local/share и /usr/share (XDG_DATA_HOME и XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>Образ прошивки для записи.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Без образа update.bin ищется рядом с программой, затем как vyrn-updater\update.bin в %LOCALAPPDATA% и C:\ProgramData.</translation>
    </message>
</context>
</TS>
