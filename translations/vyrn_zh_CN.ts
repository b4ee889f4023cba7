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
        <source>status: report again on every change until stopped.</source>
        <translation>status：每次变化时再次报告，直到停止。</translation>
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
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>更新 VYRN 303 光学游戏鼠标的固件，与窗口程序 vyrn-updater 使用同一引擎。
设备库取自程序自身所在的文件夹。未指定 --image 时，先在程序旁查找 update.bin，
再依次在 ~/.local/share、/usr/local/share 和 /usr/share 中查找 vyrn-updater/update.bin
（XDG_DATA_HOME 和 XDG_DATA_DIRS）。</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>无法写入输出：%1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>映像 %1 被拒绝：其 SHA-256 为 %2，而不是预期的 %3</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>映像 %1 被拒绝：无法读取以校验其 SHA-256（%2）</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>ROM 长度</translation>
    </message>
    <message>
        <source>version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>校验值</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>结论</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>将被写入</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>被拒绝：%1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>library</source>
        <translation>设备库</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>state</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>已列出</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>read</source>
        <translation>读取</translation>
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
        <translation>写入内容</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>标识 %1 加一个新 GUID，版本 %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait 属于 flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait 需要 0 到 %1 之间的秒数</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>工具的另一个副本正在运行（%1）；最多等待 %2 秒让它结束</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>用于保证本工具只运行一个副本的名称被 %1 占用；在该程序结束之前，本工具的任何副本都无法操作鼠标（管理员可以结束它）</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>已是最新：鼠标中已是 %1 (%2)；未写入任何内容</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>鼠标：%1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%3 中的 %1 (%2)，鼠标中已有</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>一个鼠标；本机不知道其固件</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>一个鼠标，已含此映像：固件 %1 (%2)，由本机写入</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>一个鼠标，固件 %1 (%2) 由本机写入，不是此映像</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>鼠标中已有；flash --if-needed 不会写入</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>是：我们的模拟库，不是真实鼠标</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2)，校验值 %3，本机于 %4 写入</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>本机不知道</translation>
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
        <translation>本工具的另一个副本正在运行（%1）；它没有在更新鼠标</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>本工具的另一个副本正在更新鼠标（%1）：%2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>本工具的另一个副本正在更新鼠标（%1）</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>鼠标（该副本最后一次看到时）：%1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>鼠标：该副本尚未查看过</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>本次运行的日志 %1 不完整：%2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>退出码：</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>成功（info：映像会被写入，且有一只鼠标或一个引导程序应答）</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>用法错误，或更新未被确认</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>没有鼠标，或多于一只（未做任何更改）</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>设备库缺失或不完整，或本工具无法在此工作（缺少内置设置，或无法建立单副本锁）</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>鼠标在更新中失败：可能需要再运行一次（info、--version、--help：无法写出其输出）</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>在更改鼠标之前被 Ctrl+C 停止（131：Ctrl+\，143：SIGTERM，129：SIGHUP）</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>本次运行写入的内容未被记录：%1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>一个鼠标，正由本工具的另一个副本写入</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>一个鼠标；它在本机上的上次更新未完成，因此不知道其中的固件</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>显示映像（以及是否会被写入）和鼠标：列出了几只、引导程序是否应答，
          以及鼠标中的标识和版本。</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>用一份报告给出映像和鼠标（使用 --json 时为一个 JSON 对象）：没有鼠标、
          一只处于正常模式、一只处于引导程序中、多只，或没有设备库。
          使用 --watch 时，每次变化都报告一次，直到 Ctrl+C 或 SIGTERM（退出码 0）。</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>完整的更新，与窗口中的“更新”按钮相同，包括修复停留在引导程序中的鼠标。
          标准输入是终端时会先询问；没有终端时必须使用 --yes。</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json 从不询问：flash --json 需要 --yes。每个 JSON 对象都带有 &quot;schema&quot;:%1。</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>每个命令都会占用与窗口相同的单副本锁，以免干扰另一个副本正在写入的鼠标。
同一用户的另一个副本运行时，info 和 status 会询问该副本而不是鼠标（退出码 0）；
flash 会说明是哪个副本在运行，并立即或在 --wait 之后以 %1 退出。
VYRN_INSTANCE_NAME 用于隔离测试副本（仅限模拟设备库）。
Ctrl+C、Ctrl+\ 和 SIGTERM 会在首次更改鼠标之前结束本工具，不做任何更改；
从那次更改起它们会被推迟（并提示一次），更新会进行到底。</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash：若本机的记录表明本机已将此映像写入所插的鼠标，则不写入并以成功结束。</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>除非映像的 SHA-256 与此相同（64 位十六进制），否则在任何设备调用之前拒绝（退出码 %1）。</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash：另一个副本正在运行时，最多等待这么多秒让它结束，然后放弃 (%1)。</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>映像被拒绝：缺失、无法读取、已损坏、属于其他产品，或 SHA-256 与 --sha256 不同</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>本工具的另一个副本（窗口或命令行）正在运行，或另一个程序占用了单副本名称</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>records</source>
        <translation>记录</translation>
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
        <translation>report：写入此文件，而不是标准输出。</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report：遮盖身份标识、设备实例路径和主文件夹。</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>请指定一个命令：info、status、flash 或 report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output 和 --redact 只用于 report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report 写出的是文件，而不是 JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>生成一个供技术支持使用的文件：工具与系统、设备库
          （大小、SHA-256、类型、版本信息和导出项）、映像文件、
          鼠标当前的应答、本机写入记录以及最近几次运行的日志，
          可用 vyrn-replay 重放。--redact 会遮盖身份标识、设备
          实例路径和主文件夹，并保留其格式；-o 文件 写入该文件。</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>无法写出报告：%1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>报告已写入 %1（%2 字节）</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>无法将报告写入 %1：%2</translation>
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
        <translation>更新 VYRN 303 光学游戏鼠标的固件，与窗口程序 vyrn-updater 使用同一引擎。
设备库取自程序自身所在的文件夹。未指定 --image 时，先在程序旁查找 update.bin，
再依次在 %LOCALAPPDATA% 和 C:\ProgramData 中查找 vyrn-updater\update.bin。</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>每个命令都会占用与窗口相同的单副本锁，以免干扰另一个副本正在写入的鼠标。
同一用户的另一个副本运行时，info 和 status 会询问该副本而不是鼠标（退出码 0）；
flash 会说明是哪个副本在运行，并立即或在 --wait 之后以 %1 退出。
VYRN_INSTANCE_NAME 用于隔离测试副本（仅限模拟设备库）。
在 flash 的提问处按 Ctrl+C 会结束本工具，不做任何更改；
从首次更改鼠标起，Ctrl+C 和 Ctrl+Break 会被推迟（并提示一次），更新会进行到底。</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>在 flash 的提问处被 Ctrl+C 停止，鼠标尚未更改</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>提问期间鼠标被换成了另一只（现在：%1）；这只未经确认，因此未做任何更改</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>显示本帮助。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>消息的语言：de、en、pt_BR、...（C：按原文）。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>映像文件太短：%1 字节，至少需要 %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>映像文件太长：%1 字节，最多 %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>映像文件属于其他产品：代码 %1，本鼠标需要 %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>映像文件已损坏：保留字为 0x%1，而不是 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>映像文件的 ROM 长度 %1 超出范围 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1；其文件名包含非 UTF-8 字节（显示为 %2），本工具无法按此名称打开它</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>打开更新文件失败！%1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>打开更新文件失败！%1 不是普通文件</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>未找到 %1！以下位置没有文件：%2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>%1 处没有设备库：请将厂商的 %2 放入 %3</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>无法加载设备库 %1（%2）：请将厂商的 %3 放在该处</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>设备库 %1 不完整：缺少 %2；请将厂商的 %3 放在该处</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 是 %2 位的库，而本程序是 %3 位的：请将厂商的 %3 位 %4 放在该处</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 是用于 %2 的库，而本程序用于 %3：请将厂商用于 %3 的 %4 放在该处</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 不是设备库：请选择厂商的 %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>无法将 %1 放入 %2：%3</translation>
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
        <translation>无法使用%1，程序无法正常使用</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>选择%1…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>选择%1</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>请将 update.bin 放在程序旁或 ~/.local/share/vyrn-updater/ 中，或选择其他文件。</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>请检查文件名，或选择其他文件。</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>请将文件重命名为 UTF-8 文本名称，或选择其他文件。</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>请选择一个可读取的映像文件。</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>请选择为 VYRN 303 制作的 update.bin。</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>请将设备库 %1 放在程序旁，然后重新启动本工具。</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>请插入鼠标，然后再次更新。</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>请拔下其他鼠标，只保留 VYRN 303，然后再次更新。</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>请拔下鼠标，重新插入，然后再次更新。</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>请保持鼠标连接，然后再次更新。</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>拔下正常工作的鼠标，然后再次更新以修复另一只。</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>拔下另一只鼠标，只保留已更新的那只，然后再次更新。</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>重新插上鼠标，然后再次更新。</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>请将 update.bin 放在程序旁或 %LOCALAPPDATA%\vyrn-updater 中，或选择文件。</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>本工具的另一个副本正在运行（%1）。</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>同一时间只能有一个副本操作鼠标：请在其结束后重试。</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>窗口或命令行</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>另一个用户的窗口</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>另一个用户的命令行</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>本工具无法启动：其单副本名称被 %1 占用。</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>在该程序结束之前，本工具的任何副本都无法操作鼠标。管理员可以结束它。</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>账户 %1，程序 %2，进程 %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>账户 %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>一个不以本工具方式应答的程序：%1</translation>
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
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>更新完成前请保持鼠标连接。</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>设备库中缺少 %1</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 返回 %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 未列出任何鼠标（%2），也没有引导程序应答（%3）</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>发现冲突设备，请拔下冲突的设备后再点击更新！已连接 %1 只鼠标；更新时只能连接一只</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>切换到引导程序模式失败！%1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>擦除 ROM 失败... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>ROM 校验失败！%1，ROM 长度 %2，校验值 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>已在更改鼠标之前停止；未写入任何内容</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>查找设备失败！%1 次检测（共 %2 秒）后引导程序仍未出现（%3）</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>写入 ROM 失败... ROM 长度 %1 与映像文件不符</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>写入 ROM 失败... 第 %1 块（共 %2 块），偏移 %3，结果 %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>写入 ROM 失败... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>没有设备库</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>重启后列出了 %1 只鼠标（%2）；必须恰好有一只应答</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>无法为新标识创建 GUID；未写入任何内容</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>写入标识：%1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>回读标识：%1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>回读的标识为“%1”，写入的是“%2”</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>回读的版本为“%1”，写入的是“%2”</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>发现冲突设备，请拔下冲突设备后点击升级！列出了一只鼠标，同时还有引导程序应答（%1）；更新时只能连接一个设备</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>重启后列出的是另一只鼠标（%1），而不是已更新的那只（%2）；未向其写入任何内容</translation>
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
    <message>
        <source>Device library not found!</source>
        <translation>未找到设备库！</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>设备库无法使用！</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>未找到 %1！</translation>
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
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>未找到可打开文件夹的程序。日志位于：</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>正在写入鼠标：更新结束后才能关闭窗口。</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>鼠标已连接；未能读出其内容</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>鼠标已连接；本机不知道其固件</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>鼠标中已是此文件（固件 %1）</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>鼠标：固件 %1（本机写入）。此文件：%2 — 请按 UPDATE</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>标记：标识 %1，版本 %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>固件 %1，校验值 0x%2，本机于 %3 写入</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>本机不知道其固件：它由别处、其他工具写入，或写入时尚未保存记录</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>模拟鼠标库，不是真实鼠标</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>鼠标：%1</translation>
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
        <translation>请将可读取的映像文件拖放到窗口上。</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>请将 update.bin 放在程序旁，或将映像文件拖放到窗口上。</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>请检查文件名，或将其他映像文件拖放到窗口上。</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>鼠标现在已是此文件。按“更新”会再次写入同一文件。</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>本机不知道其固件：在本机上的上次更新未完成</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>记录：%1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>保存供技术支持使用的报告…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>保存供技术支持使用的报告</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>无法保存报告：%1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>已请求退出：鼠标更新完成后工具将退出。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;软件&lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;更新&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>在一个小窗口中更新 VYRN 303 光学游戏鼠标的固件：插上鼠标并按“更新”。vyrn-update 在命令行中做同样的事。</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>未指定映像时，先在程序旁查找 update.bin，再在 ~/.local/share、/usr/local/share 和 /usr/share（XDG_DATA_HOME 和 XDG_DATA_DIRS）中查找 vyrn-updater/update.bin。</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>要写入的固件映像。</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>未指定映像时，先在程序旁查找 update.bin，再在 %LOCALAPPDATA% 和 C:\ProgramData 中查找 vyrn-updater\update.bin。</translation>
    </message>
</context>
</TS>
