<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>터미널 닫힘</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>시그널 %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>마우스를 변경하기 전에 %1(으)로 중지됨. 아무것도 바뀌지 않았습니다</translation>
    </message>
    <message>
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>마우스를 건드리기 전에 %1(으)로 중지됨. 아무것도 바뀌지 않았습니다</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>최신 상태: 마우스에 이미 버전 %1이(가) 있습니다. 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>%3의 %1(%2)을(를) 마우스에 쓸까요? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>확인되지 않음. 아무것도 바뀌지 않았습니다</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>마우스에 쓰는 중입니다. 지금 멈추면 마우스를 쓸 수 없게 될 수 있으므로 업데이트를 끝까지 진행합니다</translation>
    </message>
    <message>
        <source>info, status or flash.</source>
        <translation>info, status 또는 flash.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash: 묻지 않고 씁니다.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>표준 출력에 한 줄에 JSON 객체 하나씩만 출력합니다.</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>모든 단계와 장치 호출의 추적을 표준 오류에 출력합니다.</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash: 일반 로그 폴더 외에 이 파일에도 기록합니다.</translation>
    </message>
    <message>
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash: 마우스에 이미 이 도구의 식별 정보와 버전이 있으면 아무것도 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>이미지의 SHA-256이 이 값(16진수 64자리)이 아니면 거부합니다.</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: 중지될 때까지 변경될 때마다 다시 보고합니다.</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>메시지 언어(de, pt_BR, …; C는 영어).</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (--help 참조)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>알 수 없는 명령 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>name one command: info, status or flash</source>
        <translation>명령 하나를 지정하세요: info, status 또는 flash</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes, --log, --if-needed는 flash에만 씁니다</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch는 status에만 씁니다</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>파일 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256에는 16진수 64자리가 필요합니다</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>확인할 터미널이 없습니다: 묻지 않고 쓰려면 --yes를 붙이세요. 아무것도 바뀌지 않았습니다</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>. 아무것도 바뀌지 않았습니다</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>사본이 하나만 실행되도록 할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>내장 설정 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>%1초 남음</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>이번 실행의 로그: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>원인: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 거부됨: %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%3의 %1(%2), 쓸 수 있음</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>연결된 마우스 없음</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>마우스 %1개 연결됨: 하나만 남기고 분리하세요</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>부트로더에서 대기 중인 마우스: flash로 복구합니다</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>마우스 1개. 버전을 읽을 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>one mouse, no version stamped yet</source>
        <translation>마우스 1개, 아직 기록된 버전 없음</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>마우스 1개, 버전 %1(%2)</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>이미 이 도구가 기록하는 버전입니다</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>이 도구는 %1을(를) 기록합니다</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>마우스: %1
이미지: %2
</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>위와 같이 찾은 update.bin 대신 사용할 이미지.</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>이 도구의 다른 사본이 실행 중입니다(%1). 끝난 뒤 다시 시도하세요</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>다음 단계: %1</translation>
    </message>
</context>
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
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>마우스를 부트로더로 전환하는 중</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>부트로더 대기 중</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>ROM 지우는 중</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>블록 %1/%2 쓰는 중</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>ROM 검사 중</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>마우스 다시 시작 중</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>식별 정보 기록 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1, %2초 남음</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>중지된 단계: %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>업데이트 성공.</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>업데이트 실패!</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>장치가 연결되어 있지 않습니다!</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>장치 재시작 실패...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>펌웨어 버전 쓰기 실패...</translation>
    </message>
    <message>
        <source>Not find update.bin!</source>
        <translation>update.bin을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>업데이트 파일을 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>업데이트 중...</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>업데이트할 장치를 찾는 중...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>장치 초기화 중...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>장치에 쓰는 중...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>ROM 검사 시작...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>장치를 다시 시작하는 중......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>업데이트 완료!</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>마우스를 연결하세요</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>마우스 %1개가 연결되어 있습니다: 하나만 남기고 분리하세요</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>마우스가 부트로더에서 대기 중: [업데이트]로 복구하세요</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>%1의 장치 라이브러리를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>제조사의 장치 라이브러리를 %1에 넣으세요</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say its version</source>
        <translation>마우스 연결됨. 버전을 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>마우스 연결됨, 아직 기록된 버전 없음</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>마우스 연결됨(%1): 이미 최신입니다</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>마우스 연결됨(%1): [업데이트]로 %2 기록</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>식별 정보 %1, 버전 %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>업데이트가 중단되었습니다. [업데이트]로 펌웨어를 다시 씁니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>업데이트 도구를 닫습니다. 업데이트 중에는 닫을 수 없습니다</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>update.bin을 마우스에 씁니다. 마우스는 한 대만 연결되어 있어야 합니다</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>업데이트 진행 상황 또는 결과</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>update.bin의 버전</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>이 도구가 업데이트하는 마우스</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>제목 표시줄</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>끌어서 창 이동</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>업데이트 진행률</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>VYRN 303 펌웨어 업데이트 도구</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>상태: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>원인: %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>이미지 버전: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>시간: %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>아직 업데이트하지 않음</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>로그 파일: %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>세부 정보 복사</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>로그 폴더 열기</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>다음 단계</translation>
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
