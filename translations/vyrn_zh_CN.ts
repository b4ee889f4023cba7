<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>终端关闭</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>在对鼠标做任何更改之前被 %1 停止；未做任何更改</translation>
    </message>
    <message>
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>在触及鼠标之前被 %1 停止；未做任何更改</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>已是最新：鼠标已是版本 %1；未写入任何内容</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>将 %3 中的 %1（%2）写入鼠标？[y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>未确认；未做任何更改</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>正在写入鼠标；此时停止可能导致鼠标无法使用，因此更新将继续到结束</translation>
    </message>
    <message>
        <source>info, status or flash.</source>
        <translation>info、status 或 flash。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash：不询问直接写入。</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>在标准输出上每行一个 JSON 对象，不输出其他内容。</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>在标准错误上输出每个步骤和设备调用的跟踪。</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash：除常规日志文件夹外，也写入此文件。</translation>
    </message>
    <message>
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash：若鼠标已带有本工具的标识和版本，则不写入。</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>除非映像的 SHA-256 与此相同（64 位十六进制），否则拒绝。</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status：每次变化时再次报告，直到停止。</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>消息的语言（de、pt_BR、…；C 为英语）。</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation>（参见 --help）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>未知命令“%1”：%2</translation>
    </message>
    <message>
        <source>name one command: info, status or flash</source>
        <translation>请指定一个命令：info、status 或 flash</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes、--log 和 --if-needed 仅用于 flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch 仅用于 status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 需要 64 位十六进制数字</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>没有可用于确认的终端：加上 --yes 可不询问直接写入鼠标；未做任何更改</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>；未做任何更改</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>无法确保只运行一个副本：%1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>缺少内置设置 %1</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>剩余 %1 秒</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>本次运行的日志：%1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 被拒绝：%2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%3 中的 %1（%2），可以写入</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>未插入鼠标</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>已插入 %1 只鼠标：请只保留一只</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>一只鼠标在引导程序中等待：flash 可修复它</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>一只鼠标；无法读取其版本（%1）</translation>
    </message>
    <message>
        <source>one mouse, no version stamped yet</source>
        <translation>一只鼠标，尚未写入版本</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>一只鼠标，版本 %1（%2）</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>已是本工具写入的版本</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>本工具将写入 %1</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>鼠标：%1
映像：%2
</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>代替按上述方式找到的 update.bin 使用的映像文件。</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>本工具的另一个副本正在运行（%1）；请在其结束后重试</translation>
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
        <translation>正在将鼠标切换到引导程序</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>正在等待引导程序</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>正在擦除 ROM</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>正在写入第 %1 块（共 %2 块）</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>正在校验 ROM</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>正在重启鼠标</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>正在写入设备标识</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1，剩余 %2 秒</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>停止于：%1</translation>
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
        <translation>更新失败！</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>设备未连接！</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>设备重启失败...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>写入固件版本失败...</translation>
    </message>
    <message>
        <source>Not find update.bin!</source>
        <translation>未找到 update.bin！</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>打开更新文件失败！</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>正在更新。。。</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>正在查找待更新设备...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>正在初始化设备...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>正在写入设备...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>开始校验 ROM...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>正在重启设备......</translation>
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
        <translation>请插入鼠标</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>已插入 %1 只鼠标：请只保留一只</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>鼠标正在引导程序中等待：按“更新”进行修复</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>%1 中的设备库无法使用</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>请将厂商的设备库放入 %1</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say its version</source>
        <translation>鼠标已连接；未报告其版本</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>鼠标已连接，尚未写入版本</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>鼠标已连接，版本 %1：已是最新</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>鼠标已连接，版本 %1：“更新”将写入 %2</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>标识 %1，版本 %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>上次更新被中断；“更新”将重新写入固件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>关闭更新工具；更新进行中时不可关闭</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>将 update.bin 写入鼠标；此时只能连接这一只鼠标</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>更新的进展或结果</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>update.bin 中的版本</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>本工具更新的鼠标</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>标题栏</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>拖动以移动窗口</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新进度</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>VYRN 303 固件更新工具</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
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
        <translation>时间：%1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>尚未更新</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>日志文件：%1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>复制详细信息</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>打开日志文件夹</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;软件&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;更新&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
</context>
</TS>
