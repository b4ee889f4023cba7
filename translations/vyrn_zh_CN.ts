<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
