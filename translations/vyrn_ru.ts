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
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>остановлено (%1) до обращения к мыши; ничего не изменено</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>Обновление не требуется: у мыши уже версия %1; ничего не записано</translation>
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
        <source>info, status or flash.</source>
        <translation>info, status или flash.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Показывает версию.</translation>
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
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash: ничего не записывать, если у мыши уже есть идентификатор и версия этой программы.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>Отклонить образ, если его SHA-256 не такой (64 шестнадцатеричные цифры).</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: сообщать о каждом изменении до остановки.</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>Язык сообщений (de, pt_BR, …; C — английский).</translation>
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
        <source>name one command: info, status or flash</source>
        <translation>укажите одну команду: info, status или flash</translation>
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
        <source>one mouse, no version stamped yet</source>
        <translation>одна мышь, версия ещё не записана</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>одна мышь, версия %1 (%2)</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>уже та версия, которую записывает программа</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>программа запишет %1</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>Мышь: %1
Образ: %2
</translation>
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
        <source>Not find update.bin!</source>
        <translation>Файл update.bin не найден!</translation>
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
        <source>Mouse connected; it did not say its version</source>
        <translation>Мышь подключена; версию она не сообщила</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>Мышь подключена, версия ещё не записана</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>Мышь подключена, %1: обновление не требуется</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>Мышь подключена, %1: ОБНОВИТЬ запишет %2</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>Идентификатор %1, версия %2</translation>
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
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;ОБНОВЛЕНИЕ &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;ПО&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
</context>
</TS>
