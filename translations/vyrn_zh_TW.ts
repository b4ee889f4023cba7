<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>缺少%1，程序无法正常使用</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>确 定</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>正在將滑鼠切換到開機載入程式</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>正在等待開機載入程式</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>正在抹除 ROM</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>正在寫入第 %1 塊（共 %2 塊）</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>正在校驗 ROM</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>正在重新啟動滑鼠</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>正在寫入裝置識別碼</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>更新成功。。。</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>更新失敗！</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>裝置未連接！</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>裝置重新啟動失敗...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>寫入韌體版本失敗...</translation>
    </message>
    <message>
        <source>Not find update.bin!</source>
        <translation>找不到 update.bin！</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>開啟更新檔案失敗！</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>正在更新。。。</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>正在尋找要更新的裝置...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>正在初始化裝置...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>正在寫入裝置...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>開始校驗 ROM...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>正在重新啟動裝置......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>更新完成！</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>請插入滑鼠</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>已插入 %1 隻滑鼠：請只保留一隻</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>滑鼠正在開機載入程式中等待：按「更新」進行修復</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>%1 中的裝置程式庫無法使用</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>請將廠商的裝置程式庫放入 %1</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say its version</source>
        <translation>滑鼠已連接；未回報其版本</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>滑鼠已連接，尚未寫入版本</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>滑鼠已連接，版本 %1：已是最新</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>滑鼠已連接，版本 %1：「更新」將寫入 %2</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>識別碼 %1，版本 %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>上次更新被中斷；「更新」將重新寫入韌體</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>關閉更新工具；更新進行中時無法關閉</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>將 update.bin 寫入滑鼠；此時只能連接這一隻滑鼠</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>更新的進度或結果</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>update.bin 中的版本</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>本工具更新的滑鼠</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>標誌</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>標題列</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>拖曳以移動視窗</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新進度</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>VYRN 303 韌體更新工具</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>狀態：%1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>映像版本：%1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>時間：%1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>尚未更新</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>記錄檔：%1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>複製詳細資訊</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>開啟記錄資料夾</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;軟體&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;更新&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
</context>
</TS>
