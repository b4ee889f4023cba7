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
        <source>status: report again on every change until stopped.</source>
        <translation>status：每次變化時再次回報，直到停止。</translation>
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
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>更新 VYRN 303 光學電競滑鼠的韌體，與視窗程式 vyrn-updater 使用同一引擎。
裝置程式庫取自程式本身所在的資料夾。未指定 --image 時，先在程式旁尋找 update.bin，
再依序在 ~/.local/share、/usr/local/share 和 /usr/share 中尋找 vyrn-updater/update.bin
（XDG_DATA_HOME 和 XDG_DATA_DIRS）。</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>無法寫入輸出：%1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>映像 %1 被拒絕：其 SHA-256 為 %2，而非預期的 %3</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>映像 %1 被拒絕：無法讀取以檢查其 SHA-256（%2）</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>product</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>ROM 長度</translation>
    </message>
    <message>
        <source>version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>檢查值</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>結論</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>將被寫入</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>被拒絕：%1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>library</source>
        <translation>裝置程式庫</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>state</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>已列出</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>寫入內容</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>識別碼 %1 加一個新 GUID，版本 %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait 屬於 flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait 需要 0 到 %1 之間的秒數</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>工具的另一個副本正在執行（%1）；最多等待 %2 秒讓它結束</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>用於確保本工具只執行一個副本的名稱被 %1 佔用；在該程式結束之前，本工具的任何副本都無法操作滑鼠（管理員可以結束它）</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>已是最新：滑鼠中已是 %1 (%2)；未寫入任何內容</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>滑鼠：%1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%3 中的 %1 (%2)，滑鼠中已有</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>一隻滑鼠；本機不知道其韌體</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>一隻滑鼠，已含此映像：韌體 %1 (%2)，由本機寫入</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>一隻滑鼠，韌體 %1 (%2) 由本機寫入，不是此映像</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>滑鼠中已有；flash --if-needed 不會寫入</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>模擬</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>是：我們的模擬程式庫，不是真實滑鼠</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>韌體</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2)，校驗值 %3，本機於 %4 寫入</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>本機不知道</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>是：已含此映像</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>映像：%1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>本工具的另一個執行個體正在執行（%1）；它沒有在更新滑鼠</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>本工具的另一個執行個體正在更新滑鼠（%1）：%2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>本工具的另一個執行個體正在更新滑鼠（%1）</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>滑鼠（該執行個體最後一次看到時）：%1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>滑鼠：該執行個體尚未查看過</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>本次執行的記錄 %1 不完整：%2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>結束代碼：</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>成功（info：映像會被寫入，且有一隻滑鼠或一個開機載入程式回應）</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>用法錯誤，或更新未被確認</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>沒有滑鼠，或多於一隻（未做任何變更）</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>裝置程式庫缺少或不完整，或本工具無法在此運作（缺少內建設定，或無法建立單一執行個體鎖）</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>滑鼠在更新中失敗：可能需要再執行一次（info、--version、--help：無法寫出其輸出）</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>在變更滑鼠之前被 Ctrl+C 停止（131：Ctrl+\，143：SIGTERM，129：SIGHUP）</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>本次執行寫入的內容未被記錄：%1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>一個滑鼠，正由本工具的另一個副本寫入</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>一個滑鼠；它在本機上的上次更新未完成，因此不知道其中的韌體</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>顯示映像（以及是否會被寫入）和滑鼠：列出了幾隻、開機載入程式是否回應，
          以及滑鼠中的識別碼和版本。</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>以一份報告列出映像和滑鼠（使用 --json 時為一個 JSON 物件）：沒有滑鼠、
          一隻在一般模式、一隻在開機載入程式中、多隻，或沒有裝置程式庫。
          使用 --watch 時，每次變化都報告一次，直到 Ctrl+C 或 SIGTERM（結束代碼 0）。</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>完整的更新，與視窗中的「更新」按鈕相同，包括修復停留在開機載入程式中的滑鼠。
          標準輸入是終端機時會先詢問；沒有終端機時必須使用 --yes。</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json 從不詢問：flash --json 需要 --yes。每個 JSON 物件都帶有 &quot;schema&quot;:%1。</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>每個命令都會佔用與視窗相同的單一執行個體鎖，以免干擾另一個執行個體正在寫入的滑鼠。
同一使用者的另一個執行個體執行時，info 和 status 會詢問該執行個體而不是滑鼠（結束代碼 0）；
flash 會說明是哪個執行個體在執行，並立即或在 --wait 之後以 %1 結束。
VYRN_INSTANCE_NAME 用於隔離測試執行個體（僅限模擬裝置程式庫）。
Ctrl+C、Ctrl+\ 和 SIGTERM 會在首次變更滑鼠之前結束本工具，不做任何變更；
從那次變更起它們會被延後（並提示一次），更新會進行到底。</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash：若本機的記錄顯示本機已將此映像寫入所插的滑鼠，則不寫入並以成功結束。</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>除非映像的 SHA-256 與此相同（64 位十六進位），否則在任何裝置呼叫之前拒絕（結束代碼 %1）。</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash：另一個副本正在執行時，最多等待這麼多秒讓它結束，然後放棄 (%1)。</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>映像被拒絕：缺少、無法讀取、已損壞、屬於其他產品，或 SHA-256 與 --sha256 不同</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>本工具的另一個執行個體（視窗或命令列）正在執行，或另一個程式佔用了單一執行個體名稱</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>records</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>未使用：%1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info、status、flash 或 report。</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report：寫入此檔案，而不是標準輸出。</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report：遮蓋身分識別、裝置執行個體路徑和主資料夾。</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>請指定一個命令：info、status、flash 或 report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output 和 --redact 只用於 report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report 寫出的是檔案，而不是 JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>產生一個供技術支援使用的檔案：工具與系統、裝置程式庫
          （大小、SHA-256、類型、版本資訊和匯出項）、映像檔、
          滑鼠目前的回應、本機寫入紀錄以及最近幾次執行的記錄檔，
          可用 vyrn-replay 重播。--redact 會遮蓋身分識別、裝置
          執行個體路徑和主資料夾，並保留其格式；-o 檔案 寫入該檔案。</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>無法寫出報告：%1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>報告已寫入 %1（%2 位元組）</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>無法將報告寫入 %1：%2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>更新 VYRN 303 光學電競滑鼠的韌體，與視窗程式 vyrn-updater 使用同一引擎。
裝置程式庫取自程式本身所在的資料夾。未指定 --image 時，先在程式旁尋找 update.bin，
再依序在 %LOCALAPPDATA% 和 C:\ProgramData 中尋找 vyrn-updater\update.bin。</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>每個命令都會佔用與視窗相同的單一執行個體鎖，以免干擾另一個執行個體正在寫入的滑鼠。
同一使用者的另一個執行個體執行時，info 和 status 會詢問該執行個體而不是滑鼠（結束代碼 0）；
flash 會說明是哪個執行個體在執行，並立即或在 --wait 之後以 %1 結束。
VYRN_INSTANCE_NAME 用於隔離測試執行個體（僅限模擬裝置程式庫）。
在 flash 的提問處按 Ctrl+C 會結束本工具，不做任何變更；
從首次變更滑鼠起，Ctrl+C 和 Ctrl+Break 會被延後（並提示一次），更新會進行到底。</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>在 flash 的提問處被 Ctrl+C 停止，滑鼠尚未變更</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>提問期間滑鼠被換成了另一隻（現在：%1）；這隻未經確認，因此未做任何變更</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>顯示本說明。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>顯示版本。</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>訊息的語言：de、en、pt_BR、...（C：依原文）。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引數：</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>映像檔太短：%1 位元組，至少需要 %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>映像檔太長：%1 位元組，最多 %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>映像檔屬於其他產品：代碼 %1，本滑鼠需要 %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>映像檔已損壞：保留字為 0x%1，而非 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>映像檔的 ROM 長度 %1 超出範圍 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1；其檔名包含非 UTF-8 位元組（顯示為 %2），本工具無法以此名稱開啟它</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>開啟更新檔案失敗！%1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>開啟更新檔案失敗！%1 不是一般檔案</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>找不到 %1！以下位置沒有檔案：%2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>%1 沒有裝置程式庫：請將廠商的 %2 放入 %3</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>無法載入裝置程式庫 %1（%2）：請將廠商的 %3 放在該處</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>裝置程式庫 %1 不完整：缺少 %2；請將廠商的 %3 放在該處</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 是 %2 位元的程式庫，而本程式是 %3 位元的：請將廠商的 %3 位元 %4 放在該處</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 是用於 %2 的程式庫，而本程式用於 %3：請將廠商用於 %3 的 %4 放在該處</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 不是裝置程式庫：請選擇廠商的 %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>無法將 %1 放入 %2：%3</translation>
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
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>無法使用%1，程式無法正常使用</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>選擇%1…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>選擇%1</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>請將 update.bin 放在程式旁或 ~/.local/share/vyrn-updater/ 中，或選擇其他檔案。</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>請檢查檔名，或選擇其他檔案。</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>請將檔案重新命名為 UTF-8 文字名稱，或選擇其他檔案。</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>請選擇可讀取的映像檔。</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>請選擇為 VYRN 303 製作的 update.bin。</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>請將裝置程式庫 %1 放在程式旁，然後重新啟動本工具。</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>請插入滑鼠，然後再次更新。</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>請拔除其他滑鼠，只保留 VYRN 303，然後再次更新。</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>請拔除滑鼠，重新插入，然後再次更新。</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>請保持滑鼠連接，然後再次更新。</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>拔下正常運作的滑鼠，然後再次更新以修復另一隻。</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>拔下另一隻滑鼠，只保留已更新的那隻，然後再次更新。</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>重新插上滑鼠，然後再次更新。</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>請將 update.bin 放在程式旁或 %LOCALAPPDATA%\vyrn-updater 中，或選擇檔案。</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>本工具的另一個執行個體正在執行（%1）。</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>同一時間只能有一個執行個體操作滑鼠：請在其結束後重試。</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>視窗或命令列</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>另一位使用者的視窗</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>另一位使用者的命令列</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>命令列</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>本工具無法啟動：其單一副本名稱被 %1 佔用。</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>在該程式結束之前，本工具的任何副本都無法操作滑鼠。管理員可以結束它。</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>帳戶 %1，程式 %2，處理程序 %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>帳戶 %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>一個不以本工具方式回應的程式：%1</translation>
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
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>更新完成前請保持滑鼠連接。</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>裝置程式庫中缺少 %1</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 傳回 %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 未列出任何滑鼠（%2），也沒有開機載入程式回應（%3）</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>發現衝突的裝置，請拔除衝突的裝置後再按更新！已連接 %1 隻滑鼠；更新時只能連接一隻</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>切換到開機載入程式模式失敗！%1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>清除 ROM 失敗... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>ROM 檢查失敗！%1，ROM 長度 %2，檢查值 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>已在變更滑鼠之前停止；未寫入任何內容</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>尋找裝置失敗！%1 次偵測（共 %2 秒）後開機載入程式仍未出現（%3）</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>寫入 ROM 失敗... ROM 長度 %1 與映像檔不符</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>寫入 ROM 失敗... 第 %1 塊（共 %2 塊），位移 %3，結果 %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>寫入 ROM 失敗... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>沒有裝置程式庫</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>重新啟動後列出了 %1 隻滑鼠（%2）；必須恰好有一隻回應</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>無法為新識別碼建立 GUID；未寫入任何內容</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>寫入識別碼：%1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>讀回識別碼：%1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>讀回的識別碼為「%1」，寫入的是「%2」</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>讀回的版本為「%1」，寫入的是「%2」</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>發現衝突裝置，請拔下衝突裝置後點擊升級！列出了一隻滑鼠，同時還有開機載入程式回應（%1）；更新時只能連接一個裝置</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>重新啟動後列出的是另一隻滑鼠（%1），而不是已更新的那隻（%2）；未向其寫入任何內容</translation>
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
    <message>
        <source>Device library not found!</source>
        <translation>找不到裝置程式庫！</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>裝置程式庫無法使用！</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>找不到 %1！</translation>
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
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>找不到可開啟資料夾的程式。記錄位於：</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>正在寫入滑鼠：更新結束後才能關閉視窗。</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>滑鼠已連接；未能讀出其內容</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>滑鼠已連接；本機不知道其韌體</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>滑鼠中已是此檔案（韌體 %1）</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>滑鼠：韌體 %1（本機寫入）。此檔案：%2 — 請按 UPDATE</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>標記：識別碼 %1，版本 %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>韌體 %1，校驗值 0x%2，本機於 %3 寫入</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>本機不知道其韌體：它由別處、其他工具寫入，或寫入時尚未保存記錄</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>模擬滑鼠程式庫，不是真實滑鼠</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>滑鼠：%1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>另外：%1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1（不完整：%2）</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>請將可讀取的映像檔拖放到視窗上。</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>請將 update.bin 放在程式旁，或將映像檔拖放到視窗上。</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>請檢查檔名，或將其他映像檔拖放到視窗上。</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>滑鼠現在已是此檔案。按「更新」會再次寫入同一檔案。</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>本機不知道其韌體：在本機上的上次更新未完成</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>記錄：%1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>儲存供技術支援使用的報告…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>儲存供技術支援使用的報告</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>無法儲存報告：%1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>已要求結束：滑鼠更新完成後工具將結束。</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;軟體&lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;更新&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>window_help</name>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</source>
        <translation>在一個小視窗中更新 VYRN 303 光學電競滑鼠的韌體：插上滑鼠並按「更新」。vyrn-update 在命令列中做同樣的事。</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>未指定映像檔時，先在程式旁尋找 update.bin，再於 ~/.local/share、/usr/local/share 和 /usr/share（XDG_DATA_HOME 和 XDG_DATA_DIRS）中尋找 vyrn-updater/update.bin。</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>要寫入的韌體映像檔。</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>未指定映像檔時，先在程式旁尋找 update.bin，再於 %LOCALAPPDATA% 和 C:\ProgramData 中尋找 vyrn-updater\update.bin。</translation>
    </message>
</context>
</TS>
