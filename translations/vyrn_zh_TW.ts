<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>終端機關閉</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>訊號 %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>在對滑鼠做任何變更之前被 %1 停止；未做任何變更</translation>
    </message>
    <message>
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>在觸及滑鼠之前被 %1 停止；未做任何變更</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>已是最新：滑鼠已是版本 %1；未寫入任何內容</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>將 %3 中的 %1（%2）寫入滑鼠？[y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>未確認；未做任何變更</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>正在寫入滑鼠；此時停止可能導致滑鼠無法使用，因此更新將繼續到結束</translation>
    </message>
    <message>
        <source>info, status or flash.</source>
        <translation>info、status 或 flash。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>顯示版本。</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash：不詢問直接寫入。</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>在標準輸出上每行一個 JSON 物件，不輸出其他內容。</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>在標準錯誤上輸出每個步驟和裝置呼叫的追蹤。</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash：除一般記錄資料夾外，也寫入此檔案。</translation>
    </message>
    <message>
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash：若滑鼠已帶有本工具的識別碼和版本，則不寫入。</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>除非映像的 SHA-256 與此相同（64 位十六進位），否則拒絕。</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status：每次變化時再次回報，直到停止。</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>訊息的語言（de、pt_BR、…；C 為英語）。</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation>（參見 --help）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>未知的命令「%1」：%2</translation>
    </message>
    <message>
        <source>name one command: info, status or flash</source>
        <translation>請指定一個命令：info、status 或 flash</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes、--log 和 --if-needed 僅用於 flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch 僅用於 status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>檔名為空</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 需要 64 位十六進位數字</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>沒有可用於確認的終端機：加上 --yes 可不詢問直接寫入滑鼠；未做任何變更</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>；未做任何變更</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>無法確保只執行一個執行個體：%1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>缺少內建設定 %1</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>剩餘 %1 秒</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>本次執行的記錄：%1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 被拒絕：%2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%3 中的 %1（%2），可以寫入</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>未插入滑鼠</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>已插入 %1 隻滑鼠：請只保留一隻</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>一隻滑鼠在開機載入程式中等待：flash 可修復它</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>一隻滑鼠；無法讀取其版本（%1）</translation>
    </message>
    <message>
        <source>one mouse, no version stamped yet</source>
        <translation>一隻滑鼠，尚未寫入版本</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>一隻滑鼠，版本 %1（%2）</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>已是本工具寫入的版本</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>本工具將寫入 %1</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>滑鼠：%1
映像：%2
</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>代替按上述方式找到的 update.bin 使用的映像檔。</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>本工具的另一個執行個體正在執行（%1）；請在其結束後重試</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>下一步：%1</translation>
    </message>
</context>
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
    <message>
        <source>%1, %2 s left</source>
        <translation>%1，剩餘 %2 秒</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>停止於：%1</translation>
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
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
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
