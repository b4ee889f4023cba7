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
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>マウスに触れる前に %1 で停止しました。何も変更していません</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>最新です: マウスはすでにバージョン %1 です。何も書き込んでいません</translation>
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
        <source>info, status or flash.</source>
        <translation>info、status、flash のいずれか。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>バージョンを表示します。</translation>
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
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash: マウスにこのツールの識別情報とバージョンがすでにあれば何も書き込みません。</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>イメージの SHA-256 がこれ (16 進 64 桁) でなければ拒否します。</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: 停止するまで変化のたびに報告します。</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>メッセージの言語 (de、pt_BR、…。C は英語)。</translation>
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
        <source>name one command: info, status or flash</source>
        <translation>コマンドを 1 つ指定してください: info、status、flash</translation>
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
        <source>one mouse, no version stamped yet</source>
        <translation>マウス 1 台、バージョンはまだ書き込まれていません</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>マウス 1 台、バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>すでにこのツールが書き込むバージョンです</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>このツールは %1 を書き込みます</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>マウス: %1
イメージ: %2
</translation>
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
        <source>Not find update.bin!</source>
        <translation>update.bin が見つかりません！</translation>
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
        <source>Mouse connected; it did not say its version</source>
        <translation>マウス接続済み。バージョンは不明です</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>マウス接続済み。バージョンはまだ書き込まれていません</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>マウス接続済み (%1): 最新です</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>マウス接続済み (%1): 「更新」で %2 にします</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>識別情報 %1、バージョン %2</translation>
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
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;ソフトウェア&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;アップデート&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
</context>
</TS>
