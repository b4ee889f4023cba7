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
