<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
