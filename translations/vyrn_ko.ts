<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>%1 파일이 없어 프로그램이 정상적으로 작동할 수 없습니다</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;소프트웨어 &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;업데이트&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>업데이트</translation>
    </message>
</context>
</TS>
