<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>端末の終了</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>シグナル %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>マウスを変更する前に %1 で停止しました。何も変更していません</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>%3 の %1 (%2) をマウスに書き込みますか? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>確認されませんでした。何も変更していません</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>マウスに書き込み中です。今止めるとマウスが使えなくなる恐れがあるため、更新は最後まで続けます</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash: 確認せずに書き込みます。</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>標準出力に 1 行 1 個の JSON オブジェクトだけを出力します。</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>すべての手順とデバイス呼び出しのトレースを標準エラーに出力します。</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash: 通常のログ フォルダーに加えてこのファイルにも記録します。</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: 停止するまで変化のたびに報告します。</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (--help を参照)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>不明なコマンド「%1」: %2</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes、--log、--if-needed は flash 用です</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch は status 用です</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>ファイル名が空です</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 には 16 進 64 桁が必要です</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>確認できる端末がありません: 確認なしで書き込むには --yes を付けてください。何も変更していません</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>。何も変更していません</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>コピーが 1 つだけであることを確認できません: %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>組み込み設定 %1 がありません</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>残り %1 秒</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>この実行のログ: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 は拒否されました: %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%3 の %1 (%2)、書き込み可能</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>マウスが接続されていません</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>マウスが %1 台接続されています: 1 台だけ残して外してください</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>ブートローダーで待機中のマウス: flash で修復します</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>マウス 1 台。バージョンを読み取れませんでした (%1)</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>上記の方法で見つかる update.bin の代わりに使うイメージ。</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>このツールの別のコピーが実行中です (%1)。終了してからやり直してください</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>次の手順: %1</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>VYRN 303 オプティカル ゲーミング マウスのファームウェアを、ウィンドウ版 vyrn-updater と
同じエンジンで更新します。デバイス ライブラリはプログラム自身のフォルダーから読み込みます。
--image がなければ、update.bin をまずプログラムの横で探し、次に ~/.local/share、
/usr/local/share、/usr/share の vyrn-updater/update.bin を探します
(XDG_DATA_HOME と XDG_DATA_DIRS)。</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>出力を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>イメージ %1 を拒否しました: SHA-256 が %2 で、期待した %3 ではありません</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>イメージ %1 を拒否しました: SHA-256 を確かめるために読み取れませんでした (%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>ROM 長</translation>
    </message>
    <message>
        <source>version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>チェック値</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>書き込まれます</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>拒否: %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>state</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>一覧の数</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>識別情報</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>書き込む内容</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>識別情報 %1 と新しい GUID、バージョン %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait は flash 用です</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait には 0 から %1 までの秒数を指定します</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>ツールの別のコピーが実行中です（%1）。終了を最大 %2 秒待ちます</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>ツールを一度に一つだけ動かすための名前が %1 に使われています。そのプログラムが終わるまで、ツールのどのコピーもマウスを操作できません（管理者が終了させられます）</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>最新です: マウスは既に %1 (%2) を保持しています。何も書き込みませんでした</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>マウス: %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%3 の %1 (%2)、マウスに書き込み済み</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>マウス 1 台。このコンピューターはそのファームウェアを知りません</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>マウス 1 台、このイメージを保持: ファームウェア %1 (%2)、ここで書き込み</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>マウス 1 台、ファームウェア %1 (%2) をここで書き込み、このイメージではありません</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>マウスに書き込み済み。flash --if-needed は何も書き込みません</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>シミュレーション</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>はい: 当ツールのシミュレーションライブラリで、実際のマウスではありません</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2)、チェック値 %3、%4 にここで書き込み</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>このコンピューターでは不明</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>はい: このイメージを保持しています</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>イメージ: %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>ツールの別のコピーが実行中です（%1）。マウスは更新していません</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>ツールの別のコピーがマウスを更新中です（%1）: %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>ツールの別のコピーがマウスを更新中です（%1）</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>マウス（そのコピーが最後に見たとき）: %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>マウス: そのコピーはまだ確認していません</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>この実行のログ %1 は不完全です: %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>終了コード:</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>成功 (info: イメージは書き込まれ、マウス 1 台かブートローダーが応答する)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>使い方の誤り、または更新が確認されなかった</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>マウスがない、または 2 台以上 (何も変更していない)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>デバイス ライブラリがないか不完全、またはここでは動作できない (組み込み設定がない、または単一コピーのロックを作れない)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>更新中にマウスが失敗した: もう一度の実行が必要かもしれない (info、--version、--help: 出力を書き込めなかった)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>マウスの変更前に Ctrl+C で停止 (131: Ctrl+\、143: SIGTERM、129: SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>この実行で書き込んだ内容は記録されていません: %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>マウス 1 台。ツールの別のコピーが書き込み中です</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>マウス 1 台。このコンピューターでの前回の更新が完了していないため、中身は不明です</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>イメージ (と書き込まれるかどうか) とマウスを表示します: 一覧にある台数、
          ブートローダーが応答するか、マウスの識別情報とバージョン。</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>イメージとマウスを 1 つの報告で示します (--json では JSON オブジェクト 1 つ):
          マウスなし、通常モードで 1 台、ブートローダーで 1 台、複数台、ライブラリなし。
          --watch では、Ctrl+C か SIGTERM まで変化のたびに報告します (終了コード 0)。</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>ウィンドウの「更新」ボタンと同じ更新全体。ブートローダーに残ったマウスの
          修復も含みます。標準入力が端末なら先に確認し、端末がなければ --yes が必要です。</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json は確認しません: flash --json には --yes が必要です。どの JSON オブジェクトにも
&quot;schema&quot;:%1 が付きます。</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>どのコマンドもウィンドウと同じ一コピー用のロックを取り、別のコピーが書き込み中のマウスを乱しません。
同じユーザーの別のコピーが動いている間、info と status はマウスではなくそのコピーに尋ねます（終了コード 0）。
flash は動いているコピーを示し、すぐに、または --wait の後に %1 で終了します。
VYRN_INSTANCE_NAME はテスト用のコピーを分けます（シミュレーションのライブラリのときだけ）。
Ctrl+C、Ctrl+\、SIGTERM は、マウスを最初に変更する前なら何も変えずにツールを終了します。
その変更以降は保留され (一度だけ通知)、更新は最後まで続きます。</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash: 接続中のマウスにこのコンピューターがこのイメージを書き込んだと記録にあれば、何も書き込まずに成功で終わります。</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>イメージの SHA-256 がこれ (16 進 64 桁) でなければ、デバイス呼び出しの前に拒否します (終了コード %1)。</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash: 別のコピーが実行中のとき、終了するまで最大この秒数待ち、それでも終わらなければ諦めます (%1)。</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>イメージを拒否: ない、読めない、壊れている、別の製品用、または SHA-256 が --sha256 と違う</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>ツールの別のコピー (ウィンドウかコマンド ライン) が実行中、または別のプログラムが単一コピーの名前を使っている</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>records</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>使用しません: %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info、status、flash、report のいずれか。</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report: 標準出力の代わりにこのファイルに書き込みます。</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report: ID、デバイスのインスタンスパス、ホームフォルダーを隠します。</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>コマンドを 1 つ指定してください: info、status、flash、report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output と --redact は report 用です</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report はファイルを書き出します。JSON ではありません</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>サポート用のファイルを 1 つ作ります: ツールとシステム、
          デバイスライブラリ（サイズ、SHA-256、種類、バージョン情報、
          エクスポート）、イメージ、現在のマウスの応答、このコン
          ピューターが書き込んだ記録、最近の実行のログ（vyrn-replay
          で再生可能）。--redact は ID、デバイスのインスタンスパス、
          ホームフォルダーを形を保ったまま隠します。-o FILE で FILE
          に書き込みます。</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>レポートを書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>レポートを %1 に書き込みました（%2 バイト）</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>レポートを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>VYRN 303 オプティカル ゲーミング マウスのファームウェアを、ウィンドウ版 vyrn-updater と
同じエンジンで更新します。デバイス ライブラリはプログラム自身のフォルダーから読み込みます。
--image がなければ、update.bin をまずプログラムの横で探し、次に %LOCALAPPDATA% と
C:\ProgramData の vyrn-updater\update.bin を探します。</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>どのコマンドもウィンドウと同じ一コピー用のロックを取り、別のコピーが書き込み中のマウスを乱しません。
同じユーザーの別のコピーが動いている間、info と status はマウスではなくそのコピーに尋ねます（終了コード 0）。
flash は動いているコピーを示し、すぐに、または --wait の後に %1 で終了します。
VYRN_INSTANCE_NAME はテスト用のコピーを分けます（シミュレーションのライブラリのときだけ）。
flash の確認で Ctrl+C を押すと、何も変えずにツールを終了します。
マウスを最初に変更して以降、Ctrl+C と Ctrl+Break は保留され (一度だけ通知)、更新は最後まで続きます。</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>flash の確認で Ctrl+C により停止 (マウスの変更前)</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>確認を待つ間にマウスが取り替えられました (現在: %1)。このマウスは確認されていないため、何も変更していません</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>メッセージの言語: de、en、pt_BR、... (C: 書かれたとおり)。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>イメージが短すぎます: %1 バイト (最低 %2)</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>イメージが長すぎます: %1 バイト (最大 %2)</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>別の製品用のイメージです: コード %1 (このマウスは %2)</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>イメージが壊れています: 予約ワードが 0 ではなく 0x%1</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>イメージの ROM 長 %1 が範囲 1..%2 の外です</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1。ファイル名に UTF-8 でないバイトが含まれている (%2 と表示) ため、このツールはその名前で開けません</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>更新ファイルを開けませんでした！%1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>更新ファイルを開けませんでした！%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>%1 が見つかりません！ファイルがありません: %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>%1 にデバイス ライブラリがありません: メーカーの %2 を %3 に置いてください</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>デバイス ライブラリ %1 を読み込めませんでした (%2): メーカーの %3 をそこに置いてください</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>デバイス ライブラリ %1 は不完全です: %2 がありません。メーカーの %3 をそこに置いてください</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 は %2 ビットのライブラリですが、このプログラムは %3 ビットです: メーカーの %3 ビット版 %4 をそこに置いてください</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 は %2 用のライブラリですが、このプログラムは %3 用です: メーカーの %3 用 %4 をそこに置いてください</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 はデバイス ライブラリではありません: メーカーの %2 を選択してください</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>%1 を %2 に置けません: %3</translation>
    </message>
</context>
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>%1 が見つからないため、プログラムは正常に動作できません</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>%1 を使用できないため、プログラムは正常に動作できません</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>%1 を選択…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>%1 を選択</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>update.bin をプログラムの横か ~/.local/share/vyrn-updater/ に置くか、別のファイルを選択。</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>ファイル名を確認するか、別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>ファイル名を UTF-8 の名前に変えるか、別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>読み取れるイメージ ファイルを選んでください。</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>VYRN 303 用の update.bin を選んでください。</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>デバイス ライブラリ %1 をプログラムの横に置き、ツールを起動し直してください。</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>マウスを接続して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>ほかのマウスを外し、VYRN 303 だけを接続して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>マウスを外して接続し直し、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>マウスを接続したまま、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>動作しているマウスを外し、もう一度更新してもう一方を修復してください。</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>もう一方のマウスを外し、更新したマウスだけを接続したまま、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>マウスを接続し直して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>update.bin をプログラムの横か %LOCALAPPDATA%\vyrn-updater に置くか、ファイルを選択。</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>このツールの別のコピーが実行中です (%1)。</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>マウスを操作できるのは一度に 1 つのコピーだけです。終了してからやり直してください。</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>ウィンドウまたはコマンド ライン</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>別のユーザーのウィンドウ</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>別のユーザーのコマンド ライン</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>コマンド ライン</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>ツールを起動できません: 一つだけ動かすための名前が %1 に使われています。</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>そのプログラムが終わるまで、ツールのどのコピーもマウスを操作できません。管理者が終了させられます。</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>アカウント %1、プログラム %2、プロセス %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>アカウント %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>このツールとして応答しないプログラム: %1</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>マウスをブートローダーに切り替えています</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>ブートローダーを待っています</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>ROM を消去しています</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>ブロック %1/%2 を書き込んでいます</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>ROM を検証しています</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>マウスを再起動しています</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>識別情報を書き込んでいます</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1、残り %2 秒</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>停止した段階: %1</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>更新が終わるまでマウスを接続したままにしてください。</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>デバイス ライブラリに %1 がありません</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 の戻り値 %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 マウスが一覧になく (%2)、ブートローダーも応答しませんでした (%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>競合するデバイスが見つかりました。競合するデバイスを外してから更新してください！マウスが %1 台接続されています。更新中は 1 台だけにしてください</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>ブートローダー モードに切り替えられませんでした！%1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>ROM の消去に失敗しました... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>ROM の検証に失敗しました！%1 (ROM 長 %2、チェック値 0x%3)</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>マウスを変更する前に停止しました。何も書き込まれていません</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>デバイスが見つかりませんでした！%2 秒間に %1 回確認してもブートローダーが現れませんでした (%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>ROM の書き込みに失敗しました... ROM 長 %1 がイメージに収まりません</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>ROM の書き込みに失敗しました... ブロック %1/%2、オフセット %3、結果 %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>ROM の書き込みに失敗しました... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>デバイス ライブラリがありません</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>再起動後に一覧にあったマウスは %1 台 (%2)。応答するのはちょうど 1 台でなければなりません</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>新しい識別情報の GUID を作成できませんでした。何も書き込まれていません</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>識別情報の書き込み: %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>識別情報の読み戻し: %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>読み戻した識別情報は「%1」、書き込んだのは「%2」</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>読み戻したバージョンは「%1」、書き込んだのは「%2」</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>競合するデバイスが見つかりました。競合するデバイスを外してから更新してください。マウスが 1 台一覧にあり、ブートローダーも応答しています (%1)。更新中に接続できるのは 1 台だけです</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>再起動後に一覧にあるのは別のマウス (%1) で、更新したマウス (%2) ではありません。そのマウスには何も書き込んでいません</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>更新に成功しました。</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>更新に失敗しました！</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>デバイスが接続されていません！</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>デバイスの再起動に失敗しました...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>ファームウェアバージョンの書き込みに失敗しました...</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>更新ファイルを開けませんでした！</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>更新中。。。</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>更新するデバイスを検索しています...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>デバイスを初期化しています...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>デバイスに書き込んでいます...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>ROM の検証を開始しています...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>デバイスを再起動しています......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>更新が完了しました！</translation>
    </message>
    <message>
        <source>Device library not found!</source>
        <translation>デバイス ライブラリが見つかりません！</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>デバイス ライブラリを使用できません！</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>%1 が見つかりません！</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>マウスを接続してください</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>マウスが %1 台接続されています: 1 台だけ残して外してください</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>マウスはブートローダーで待機中です: 「更新」で修復します</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>%1 のデバイス ライブラリは使用できません</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>メーカーのデバイス ライブラリを %1 に置いてください</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>更新が中断されました。「更新」でファームウェアを書き直します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>更新ツールを閉じます（更新中は閉じられません）</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>update.bin をマウスに書き込みます。接続するマウスは 1 台だけにしてください</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>更新の進み具合または結果</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>update.bin のバージョン</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>このツールが更新するマウス</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>タイトル バー</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>ドラッグしてウィンドウを移動</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新の進行状況</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>VYRN 303 ファームウェア アップデーター</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状態: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>イメージのバージョン: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>日時: %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>まだ更新していません</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>ログ ファイル: %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>詳細をコピー</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>ログ フォルダーを開く</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>次の手順</translation>
    </message>
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>フォルダーを開くプログラムが見つかりません。ログの場所:</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>マウスに書き込み中です。ウィンドウは更新の後でしか閉じられません。</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>マウス接続済み。内容を読み取れませんでした</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>マウス接続済み。ファームウェアは不明です</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>マウスは既にこのファイルを保持 (ファームウェア %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>マウス: %1 (ここで書き込み)。このファイル: %2 — UPDATE を押す</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>スタンプ: ID %1、バージョン %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>ファームウェア %1、チェック値 0x%2、%3 にここで書き込み</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>このコンピューターはファームウェアを知りません: 別の場所や別のツールで、または記録を残す前に書き込まれました</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>シミュレーションのマウスライブラリです。実際のマウスではありません</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>マウス: %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>ほかに: %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (不完全: %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>読み取れるイメージ ファイルをウィンドウにドロップしてください。</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>update.bin をプログラムの横に置くか、イメージ ファイルをウィンドウにドロップしてください。</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>ファイル名を確認するか、別のイメージ ファイルをウィンドウにドロップしてください。</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>マウスは今このファイルです。「更新」を押すと同じファイルをもう一度書き込みます。</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>このコンピューターはファームウェアを知りません: ここでの前回の更新が完了していません</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>記録: %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>サポート用のレポートを保存…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>サポート用のレポートを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>レポートを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>終了が要求されました。マウスの更新が終わると終了します。</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;ソフトウェア&lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;アップデート&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>VYRN 303 オプティカルゲーミングマウスのファームウェアを小さなウィンドウで更新します。マウスを接続して「更新」を押してください。vyrn-update はコマンドラインから同じことを行います。</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>イメージを指定しないと、update.bin をプログラムの隣で探し、次に ~/.local/share、/usr/local/share、/usr/share (XDG_DATA_HOME と XDG_DATA_DIRS) の vyrn-updater/update.bin を探します。</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>書き込むファームウェアのイメージ。</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>イメージを指定しないと、update.bin をプログラムの隣で探し、次に %LOCALAPPDATA% と C:\ProgramData の vyrn-updater\update.bin を探します。</translation>
    </message>
</context>
</TS>
