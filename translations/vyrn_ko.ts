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
        <source>status: report again on every change until stopped.</source>
        <translation>status: 중지될 때까지 변경될 때마다 다시 보고합니다.</translation>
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
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>VYRN 303 광학 게이밍 마우스의 펌웨어를 창 프로그램 vyrn-updater와 같은 엔진으로
업데이트합니다. 장치 라이브러리는 프로그램 자신의 폴더에서 가져옵니다. --image가 없으면
update.bin을 먼저 프로그램 옆에서 찾고, 그다음 ~/.local/share, /usr/local/share,
/usr/share의 vyrn-updater/update.bin을 찾습니다(XDG_DATA_HOME과 XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>출력을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>이미지 %1 거부됨: SHA-256이 예상한 %3이(가) 아니라 %2입니다</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>이미지 %1 거부됨: SHA-256을 확인하려고 읽을 수 없었습니다(%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>ROM 길이</translation>
    </message>
    <message>
        <source>version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>검사 값</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>판정</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>기록됩니다</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>거부됨: %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>state</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>나열됨</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>식별 정보</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>최신</translation>
    </message>
    <message>
        <source>read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>기록 내용</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>식별 정보 %1과(와) 새 GUID, 버전 %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait는 flash용입니다</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait에는 0부터 %1까지의 초를 지정합니다</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>도구의 다른 사본이 실행 중입니다(%1). 끝날 때까지 최대 %2초 기다립니다</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>도구를 한 번에 하나만 실행하게 하는 이름을 %1이(가) 차지하고 있습니다. 그 프로그램이 끝날 때까지 도구의 어떤 사본도 마우스를 다룰 수 없습니다(관리자가 끝낼 수 있습니다)</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>최신 상태: 마우스에 이미 %1 (%2)이(가) 있습니다. 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>마우스: %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%3의 %1 (%2), 이미 마우스에 있음</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>마우스 1개. 이 컴퓨터는 펌웨어를 알지 못합니다</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>마우스 1개, 이 이미지 보유: 펌웨어 %1 (%2), 여기서 씀</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>마우스 1개, 펌웨어 %1 (%2) 여기서 씀, 이 이미지 아님</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>이미 마우스에 있음. flash --if-needed는 아무것도 쓰지 않습니다</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>시뮬레이션</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>예: 시뮬레이션 라이브러리이며 실제 마우스가 아닙니다</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>스탬프</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2), 검사 값 %3, %4에 여기서 씀</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>이 컴퓨터는 알지 못함</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>예: 이 이미지를 보유하고 있습니다</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>이미지: %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>도구의 다른 사본이 실행 중입니다(%1). 마우스를 업데이트하고 있지는 않습니다</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>도구의 다른 사본이 마우스를 업데이트하는 중입니다(%1): %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>도구의 다른 사본이 마우스를 업데이트하는 중입니다(%1)</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>마우스(그 사본이 마지막으로 본 상태): %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>마우스: 그 사본이 아직 확인하지 않았습니다</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>이번 실행의 로그 %1 이(가) 불완전합니다: %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>종료 코드:</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>성공(info: 이미지가 기록될 수 있고 마우스 하나나 부트로더가 응답함)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>사용법 오류, 또는 업데이트가 확인되지 않음</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>마우스가 없거나 둘 이상(아무것도 바꾸지 않음)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>장치 라이브러리가 없거나 불완전함, 또는 이곳에서 도구가 동작할 수 없음 (내장 설정 없음, 또는 단일 사본 잠금을 만들 수 없음)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>업데이트 중 마우스가 실패함: 다시 실행해야 할 수 있음(info, --version, --help: 출력을 쓸 수 없음)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>마우스를 바꾸기 전에 Ctrl+C로 멈춤(131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>이번 실행에서 쓴 내용이 기록되지 않았습니다: %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>마우스 1개, 도구의 다른 사본이 쓰는 중입니다</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>마우스 1개, 이 컴퓨터에서의 마지막 업데이트가 끝나지 않아 담긴 내용을 알 수 없습니다</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>이미지(기록될지 여부 포함)와 마우스를 보여 줍니다: 나열된 수, 부트로더 응답
          여부, 마우스의 식별 정보와 버전.</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>이미지와 마우스를 한 보고로 알립니다(--json이면 JSON 객체 하나): 마우스 없음,
          일반 모드 1개, 부트로더 1개, 여러 개, 라이브러리 없음.
          --watch이면 Ctrl+C나 SIGTERM까지 바뀔 때마다 보고합니다(종료 코드 0).</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>창의 [업데이트] 버튼과 같은 전체 업데이트로, 부트로더에 남은 마우스의 복구도
          포함합니다. 표준 입력이 터미널이면 먼저 묻고, 터미널이 없으면 --yes가 필요합니다.</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json은 묻지 않습니다: flash --json에는 --yes가 필요합니다. 모든 JSON 객체에는
&quot;schema&quot;:%1이 있습니다.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>모든 명령은 창과 같은 한 사본 잠금을 잡아, 다른 사본이 쓰고 있는 마우스를 방해하지 않습니다.
같은 사용자의 다른 사본이 실행 중이면 info와 status는 마우스 대신 그 사본에 묻습니다(종료 코드 0).
flash는 어떤 사본이 실행 중인지 알리고 바로, 또는 --wait 뒤에 %1로 끝납니다.
VYRN_INSTANCE_NAME은 테스트 사본을 분리합니다(시뮬레이션 라이브러리에서만).
Ctrl+C, Ctrl+\, SIGTERM은 마우스를 처음 바꾸기 전이면 아무것도 바꾸지 않고 도구를
끝냅니다. 그 변경부터는 보류되며(한 번 알림) 업데이트는 끝까지 진행됩니다.</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash: 이 컴퓨터가 연결된 마우스에 이 이미지를 썼다고 기록에 있으면 아무것도 쓰지 않고 성공으로 끝냅니다.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>이미지의 SHA-256이 이 값(16진수 64자리)이 아니면 장치 호출 전에 거부합니다(종료 코드 %1).</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash: 다른 사본이 실행 중이면 끝날 때까지 최대 이 초만큼 기다린 뒤 포기합니다 (%1).</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>이미지 거부: 없음, 읽을 수 없음, 손상됨, 다른 제품용, 또는 SHA-256이 --sha256과 다름</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>도구의 다른 사본(창 또는 명령줄)이 실행 중이거나 다른 프로그램이 단일 사본 이름을 쓰고 있음</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>알 수 없는 옵션 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>records</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>사용하지 않음: %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info, status, flash 또는 report.</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report: 표준 출력 대신 이 파일에 씁니다.</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report: ID, 장치 인스턴스 경로, 홈 폴더를 가립니다.</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>명령 하나를 지정하세요: info, status, flash 또는 report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output과 --redact는 report에만 쓰입니다</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report는 JSON이 아니라 파일을 씁니다</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>지원팀에 보낼 파일 하나: 도구와 시스템, 장치 라이브러리
          (크기, SHA-256, 종류, 버전 정보, 내보내기), 이미지, 지금
          응답하는 마우스, 이 컴퓨터가 쓴 기록, 최근 실행 로그
          (vyrn-replay로 재생 가능). --redact는 ID, 장치 인스턴스
          경로, 홈 폴더를 형태를 유지한 채 가립니다. -o FILE은
          FILE에 씁니다.</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>보고서를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>보고서를 %1에 썼습니다(%2바이트)</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>보고서를 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1에는 값을 줄 수 없습니다</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>VYRN 303 광학 게이밍 마우스의 펌웨어를 창 프로그램 vyrn-updater와 같은 엔진으로
업데이트합니다. 장치 라이브러리는 프로그램 자신의 폴더에서 가져옵니다. --image가 없으면
update.bin을 먼저 프로그램 옆에서 찾고, 그다음 %LOCALAPPDATA%와 C:\ProgramData의
vyrn-updater\update.bin을 찾습니다.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>모든 명령은 창과 같은 한 사본 잠금을 잡아, 다른 사본이 쓰고 있는 마우스를 방해하지 않습니다.
같은 사용자의 다른 사본이 실행 중이면 info와 status는 마우스 대신 그 사본에 묻습니다(종료 코드 0).
flash는 어떤 사본이 실행 중인지 알리고 바로, 또는 --wait 뒤에 %1로 끝납니다.
VYRN_INSTANCE_NAME은 테스트 사본을 분리합니다(시뮬레이션 라이브러리에서만).
flash의 질문에서 Ctrl+C를 누르면 아무것도 바꾸지 않고 도구를 끝냅니다.
마우스를 처음 바꾼 뒤부터 Ctrl+C와 Ctrl+Break는 보류되며(한 번 알림) 업데이트는 끝까지 진행됩니다.</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>flash의 질문에서 Ctrl+C로 중지됨(마우스를 바꾸기 전)</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>질문을 기다리는 동안 마우스가 바뀌었습니다(현재: %1). 이 마우스는 확인되지 않았으므로 아무것도 바뀌지 않았습니다</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>메시지 언어: de, en, pt_BR, ... (C: 작성된 그대로).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>인수:</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>이미지가 너무 짧습니다: %1바이트, 최소 %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>이미지가 너무 깁니다: %1바이트, 최대 %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>다른 제품용 이미지입니다: 코드 %1, 이 마우스는 %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>이미지가 손상되었습니다: 예약 워드가 0이 아닌 0x%1</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>이미지의 ROM 길이 %1이(가) 범위 1..%2를 벗어납니다</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1. 파일 이름에 UTF-8이 아닌 바이트가 있어(%2로 표시) 이 도구가 그 이름으로 열 수 없습니다</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>업데이트 파일을 열 수 없습니다! %1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>업데이트 파일을 열 수 없습니다! %1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>%1을(를) 찾을 수 없습니다! 파일 없음: %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>%1에 장치 라이브러리가 없습니다: 제조사의 %2을(를) %3에 넣으세요</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>장치 라이브러리 %1을(를) 불러올 수 없습니다(%2): 제조사의 %3을(를) 그곳에 넣으세요</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>장치 라이브러리 %1이(가) 불완전합니다: %2 없음. 제조사의 %3을(를) 그곳에 넣으세요</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1은(는) %2비트 라이브러리이고 이 프로그램은 %3비트입니다: 제조사의 %3비트 %4을(를) 그곳에 넣으세요</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1은(는) %2용 라이브러리이고 이 프로그램은 %3용입니다: 제조사의 %3용 %4을(를) 그곳에 넣으세요</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1은(는) 장치 라이브러리가 아닙니다: 제조사의 %2을(를) 선택하세요</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>%1을(를) %2에 넣을 수 없습니다: %3</translation>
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
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>%1 파일을 사용할 수 없어 프로그램이 정상적으로 작동할 수 없습니다</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>%1 선택…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>%1 선택</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>update.bin을 프로그램 옆이나 ~/.local/share/vyrn-updater/에 두거나 다른 파일을 고르세요.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>파일 이름을 확인하거나 다른 파일을 고르세요.</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>파일 이름을 UTF-8 텍스트로 바꾸거나 다른 파일을 고르세요.</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>읽을 수 있는 이미지 파일을 고르세요.</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>VYRN 303용 update.bin을 고르세요.</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>장치 라이브러리 %1을(를) 프로그램 옆에 두고 도구를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>마우스를 연결하고 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>다른 마우스를 빼고 VYRN 303만 연결한 뒤 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>마우스를 뺐다가 다시 연결하고 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>마우스를 연결한 채로 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>작동하는 마우스를 분리한 뒤 다시 업데이트하여 다른 마우스를 복구하세요.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>다른 마우스를 분리하고 업데이트한 마우스만 연결한 채 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>마우스를 다시 연결하고 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>update.bin을 프로그램 옆이나 %LOCALAPPDATA%\vyrn-updater에 두거나 파일을 고르세요.</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>이 도구의 다른 사본이 실행 중입니다(%1).</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>한 번에 한 사본만 마우스를 다룹니다. 끝난 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>창 또는 명령줄</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>다른 사용자의 창</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>다른 사용자의 명령줄</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>명령줄</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>도구를 시작할 수 없습니다: 한 사본용 이름을 %1이(가) 차지하고 있습니다.</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>그 프로그램이 끝날 때까지 도구의 어떤 사본도 마우스를 다룰 수 없습니다. 관리자가 끝낼 수 있습니다.</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>계정 %1, 프로그램 %2, 프로세스 %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>계정 %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>이 도구처럼 응답하지 않는 프로그램: %1</translation>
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
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>업데이트가 끝날 때까지 마우스를 연결해 두십시오.</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>장치 라이브러리에 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 반환값 %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 나열된 마우스가 없고(%2) 부트로더도 응답하지 않았습니다(%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>충돌하는 장치가 있습니다. 충돌 장치를 빼고 업데이트를 누르세요! 마우스 %1개가 연결되어 있습니다. 업데이트 중에는 하나만 연결할 수 있습니다</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>부트로더 모드로 전환하지 못했습니다! %1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>ROM 지우기 실패... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>ROM 검사 실패! %1 (ROM 길이 %2, 검사 값 0x%3)</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>마우스를 바꾸기 전에 멈췄습니다. 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>장치 찾기 실패! %2초 동안 %1번 확인했지만 부트로더가 나타나지 않았습니다(%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>ROM 쓰기 실패... ROM 길이 %1이(가) 이미지에 맞지 않습니다</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>ROM 쓰기 실패... 블록 %1/%2, 오프셋 %3, 결과 %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>ROM 쓰기 실패... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>장치 라이브러리 없음</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>재시작 후 나열된 마우스 %1개(%2). 정확히 하나가 응답해야 합니다</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>새 식별 정보용 GUID를 만들 수 없습니다. 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>식별 정보 쓰기: %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>식별 정보 다시 읽기: %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>다시 읽은 식별 정보는 &quot;%1&quot;, 쓴 값은 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>다시 읽은 버전은 &quot;%1&quot;, 쓴 값은 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>충돌하는 장치가 있습니다. 충돌 장치를 분리한 후 업그레이드를 누르세요! 마우스 1대가 목록에 있고 부트로더도 응답합니다 (%1). 업데이트 중에는 하나만 연결할 수 있습니다</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>재시작 후 목록에 있는 것은 업데이트한 마우스(%2)가 아니라 다른 마우스(%1)입니다. 그 마우스에는 아무것도 쓰지 않았습니다</translation>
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
    <message>
        <source>Device library not found!</source>
        <translation>장치 라이브러리를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>장치 라이브러리를 사용할 수 없습니다!</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>%1을(를) 찾을 수 없습니다!</translation>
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
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>폴더를 열 프로그램을 찾을 수 없습니다. 로그 위치:</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>마우스에 쓰는 중입니다. 창은 업데이트가 끝난 뒤에만 닫힙니다.</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>마우스 연결됨. 내용을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>마우스 연결됨. 이 컴퓨터는 펌웨어를 모릅니다</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>마우스에 이미 이 파일이 있습니다 (펌웨어 %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>마우스: 펌웨어 %1(여기서 씀). 이 파일: %2 — UPDATE 누르기</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>스탬프: ID %1, 버전 %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>펌웨어 %1, 검사 값 0x%2, %3에 여기서 씀</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>이 컴퓨터는 펌웨어를 모릅니다: 다른 곳이나 다른 도구로, 또는 기록을 남기기 전에 쓰였습니다</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>시뮬레이션 마우스 라이브러리, 실제 마우스 아님</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>마우스: %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>그 밖에: %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (불완전: %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>읽을 수 있는 이미지 파일을 창에 끌어다 놓으세요.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>update.bin을 프로그램 옆에 두거나 이미지 파일을 창에 끌어다 놓으세요.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>파일 이름을 확인하거나 다른 이미지 파일을 창에 끌어다 놓으세요.</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>이제 마우스에 이 파일이 있습니다. [업데이트]를 누르면 같은 파일을 다시 씁니다.</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>이 컴퓨터가 모르는 펌웨어: 여기서의 마지막 업데이트가 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>기록: %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>지원팀용 보고서 저장…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>지원팀용 보고서 저장</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>보고서를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>종료 요청을 받았습니다. 마우스 업데이트가 끝나면 종료합니다.</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;소프트웨어 &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;업데이트&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>window_help</name>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</source>
        <translation>VYRN 303 옵티컬 게이밍 마우스의 펌웨어를 작은 창에서 업데이트합니다. 마우스를 연결하고 업데이트를 누르십시오. vyrn-update는 명령줄에서 같은 일을 합니다.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>이미지를 지정하지 않으면 update.bin을 프로그램 옆에서 찾고, 다음으로 ~/.local/share, /usr/local/share, /usr/share(XDG_DATA_HOME과 XDG_DATA_DIRS)의 vyrn-updater/update.bin을 찾습니다.</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>기록할 펌웨어 이미지.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>이미지를 지정하지 않으면 update.bin을 프로그램 옆에서 찾고, 다음으로 %LOCALAPPDATA%와 C:\ProgramData의 vyrn-updater\update.bin을 찾습니다.</translation>
    </message>
</context>
</TS>
