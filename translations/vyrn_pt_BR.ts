<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>o fechamento do terminal</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>o sinal %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>interrompido por %1 antes de qualquer alteração no mouse; nada foi alterado</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>Gravar %1 (%2) de %3 no mouse? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>não confirmado; nada foi alterado</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>o mouse está sendo gravado; parar agora poderia deixá-lo inutilizável, então a atualização segue até o fim</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash: gravar sem perguntar.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>Um objeto JSON por linha no stdout, nada mais.</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>O rastro de cada etapa e chamada ao dispositivo no stderr.</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash: registrar também neste arquivo, além da pasta habitual.</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: informar de novo a cada mudança até ser interrompido.</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (veja --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>comando desconhecido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes, --log e --if-needed são de flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch é de status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>um nome de arquivo vazio</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 precisa de 64 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>não há terminal para confirmar: adicione --yes para gravar sem perguntar; nada foi alterado</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>; nada foi alterado</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>não é possível garantir que só uma cópia rode: %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>as configurações embutidas %1 estão ausentes</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>faltam %1 s</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>o log desta execução é %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 recusado: %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%1 (%2) em %3, seria gravado</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>nenhum mouse conectado</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>%1 mouses conectados: desconecte todos menos um</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>um mouse aguarda no bootloader: flash o repara</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>um mouse; não foi possível ler a versão (%1)</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>A imagem a usar no lugar do update.bin encontrado como acima.</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>outra cópia da ferramenta está em execução (%1); tente de novo quando ela terminar</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>Próximo passo: %1</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Atualiza o firmware do VYRN 303 Optical Gaming Mouse, com o mesmo motor da janela
vyrn-updater. A biblioteca do dispositivo vem da pasta do próprio programa. Sem --image,
update.bin é procurado junto ao programa e depois como vyrn-updater/update.bin em
~/.local/share, /usr/local/share e /usr/share (XDG_DATA_HOME e XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>não foi possível escrever a saída: %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>imagem %1 recusada: o SHA-256 dela é %2, não o esperado %3</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>imagem %1 recusada: não foi possível lê-la para verificar o SHA-256 (%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>size</source>
        <translation>tamanho</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produto</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>tamanho da ROM</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versão</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>valor de verificação</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>veredito</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>seria gravada</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>recusada: %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>library</source>
        <translation>biblioteca</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problema</translation>
    </message>
    <message>
        <source>state</source>
        <translation>estado</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>listados</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>identidade</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>atualizado</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leitura</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>resumo</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Ferramenta</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>grava</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>identidade %1 e um GUID novo, versão %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait pertence a flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait espera um número de segundos de 0 a %1</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>outra cópia da ferramenta está em execução (%1); aguardando até %2 s que ela termine</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>o nome que limita a ferramenta a uma cópia por vez está ocupado por %1; nenhuma cópia da ferramenta pode trabalhar no mouse até esse programa terminar (um administrador pode encerrá-lo)</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>Atualizado: o mouse já contém %1 (%2); nada foi gravado</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Mouse: %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%1 (%2) em %3, já está no mouse</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>um mouse; este computador não conhece o firmware dele</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>um mouse com esta imagem: firmware %1 (%2), gravado aqui</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>um mouse, firmware %1 (%2) gravado aqui, não esta imagem</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>já está no mouse; flash --if-needed não grava nada</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulado</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>sim: nossa biblioteca simulada, não um mouse real</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>carimbo</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2), valor de verificação %3, gravado aqui em %4</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>desconhecido para este computador</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>sim: contém esta imagem</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Imagem: %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>Outra cópia da ferramenta está em execução (%1); ela não está atualizando o mouse</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>Outra cópia da ferramenta está atualizando o mouse (%1): %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>Outra cópia da ferramenta está atualizando o mouse (%1)</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>Mouse, como essa cópia o viu por último: %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>Mouse: essa cópia ainda não olhou para ele</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>o registro desta execução, %1, está incompleto: %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Códigos de saída:</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>sucesso (info: a imagem seria gravada e um mouse ou um bootloader responde)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>erro de uso, ou a atualização não foi confirmada</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>nenhum mouse, ou mais de um (nada foi alterado)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>a biblioteca do dispositivo falta ou está incompleta, ou a ferramenta não pode funcionar aqui (faltam as configurações embutidas, ou a trava não pôde ser criada)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>o mouse falhou durante a atualização: pode precisar de outra execução (info, --version, --help: a saída deles não pôde ser escrita)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>interrompido por Ctrl+C antes de o mouse ser alterado (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>o que esta execução gravou não foi registrado: %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>um mouse, sendo gravado por outra cópia da ferramenta</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>um mouse; sua última atualização aqui não terminou, então não se sabe o que ele contém</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>Mostra a imagem (e se ela seria gravada) e o mouse: quantos estão listados,
          se um bootloader responde, e a identidade e a versão que ele tem.</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>A imagem e o mouse num só relatório (um objeto JSON com --json): nenhum
          mouse, um em modo normal, um no bootloader, vários ou nenhuma biblioteca.
          Com --watch, um relatório a cada mudança até Ctrl+C ou SIGTERM (saída 0).</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>A atualização completa, como o botão ATUALIZAR da janela a executa, incluindo
          a recuperação de um mouse deixado no bootloader. Pergunta antes quando a
          entrada padrão é um terminal; sem terminal, --yes é obrigatório.</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json nunca pergunta: flash --json exige --yes. Todo objeto JSON tem &quot;schema&quot;:%1.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>Cada comando toma a mesma trava de cópia única que a janela, para que nada atrapalhe um mouse
que outra cópia está gravando. Enquanto outra cópia do mesmo usuário estiver rodando, info e status
perguntam a ela em vez de ao mouse (código 0); flash diz qual cópia está rodando e termina com %1,
na hora ou após --wait. VYRN_INSTANCE_NAME separa cópias de teste (só com a biblioteca simulada).
Ctrl+C, Ctrl+\ e SIGTERM encerram a ferramenta antes da primeira alteração no mouse, sem
nada alterado; a partir dessa alteração eles são adiados (e isso é dito uma vez) e a
atualização vai até o fim.</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash: não gravar nada e terminar com sucesso se este computador gravou esta imagem no mouse conectado (segundo seus registros).</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>Recusar a imagem antes de qualquer chamada ao dispositivo se o SHA-256 dela não for este (64 dígitos hexadecimais): saída %1.</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash: se outra cópia estiver em execução, esperar até estes segundos que ela termine antes de desistir (%1).</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>imagem recusada: ausente, ilegível, danificada, de outro produto ou com outro SHA-256 que --sha256</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>outra cópia da ferramenta (janela ou linha de comando) está em execução, ou outro programa detém o nome de cópia única</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 exige um valor</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>não usados: %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info, status, flash ou report.</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report: gravar neste arquivo em vez da saída padrão.</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report: ocultar identidades, caminhos de instância de dispositivos e a pasta pessoal.</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>indique um comando: info, status, flash ou report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output e --redact são de report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report grava um arquivo, não JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>Um arquivo para o suporte: a ferramenta e o sistema, a biblioteca do
          dispositivo (tamanho, SHA-256, tipo, dados de versão e exportações), o
          arquivo, o mouse como responde agora, os registros do que este
          computador gravou e os logs das últimas execuções, que o vyrn-replay
          reproduz. --redact oculta identidades, caminhos de instância de
          dispositivos e a pasta pessoal mantendo sua forma; -o ARQUIVO grava
          em ARQUIVO.</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>não foi possível gravar o relatório: %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>relatório gravado em %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>não foi possível gravar o relatório em %1: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Atualiza o firmware do VYRN 303 Optical Gaming Mouse, com o mesmo motor da janela
vyrn-updater. A biblioteca do dispositivo vem da pasta do próprio programa. Sem --image,
update.bin é procurado junto ao programa e depois como vyrn-updater\update.bin em
%LOCALAPPDATA% e C:\ProgramData.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>Cada comando toma a mesma trava de cópia única que a janela, para que nada atrapalhe um mouse
que outra cópia está gravando. Enquanto outra cópia do mesmo usuário estiver rodando, info e status
perguntam a ela em vez de ao mouse (código 0); flash diz qual cópia está rodando e termina com %1,
na hora ou após --wait. VYRN_INSTANCE_NAME separa cópias de teste (só com a biblioteca simulada).
Ctrl+C na pergunta do flash encerra a ferramenta sem nada alterado; a partir da primeira
alteração no mouse, Ctrl+C e Ctrl+Break são adiados (e isso é dito uma vez) e a
atualização vai até o fim.</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>interrompido por Ctrl+C na pergunta do flash, antes de o mouse ser alterado</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>o mouse foi trocado enquanto a pergunta esperava (agora: %1); esse não foi confirmado, então nada foi alterado</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>O idioma das mensagens: de, en, pt_BR, ... (C: como escritas).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The image is too short: %1 bytes, at least %2</source>
        <translation>Imagem curta demais: %1 bytes, no mínimo %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>Imagem longa demais: %1 bytes, no máximo %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>Imagem de outro produto: código %1, este mouse usa %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>Imagem danificada: a palavra reservada é 0x%1, não 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>Tamanho de ROM %1 da imagem fora de 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1; o nome contém bytes que não são UTF-8 (mostrados como %2) e esta ferramenta não consegue abri-lo por esse nome</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>Falha ao abrir o arquivo de atualização! %1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>Falha ao abrir o arquivo de atualização! %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>%1 não encontrado! Nenhum arquivo em %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>Nenhuma biblioteca do dispositivo em %1: coloque o %2 do fabricante em %3</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>Não foi possível carregar a biblioteca do dispositivo %1 (%2): coloque lá o %3 do fabricante</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>A biblioteca do dispositivo %1 está incompleta: falta %2; coloque lá o %3 do fabricante</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 é uma biblioteca de %2 bits; este programa é de %3 bits: coloque lá o %4 de %3 bits do fabricante</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 é uma biblioteca para %2; este programa é para %3: coloque lá o %4 do fabricante para %3</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 não é uma biblioteca do dispositivo: escolha o %2 do fabricante</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>Não é possível colocar %1 em %2: %3</translation>
    </message>
</context>
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>%1 não foi encontrado; o programa não pode funcionar corretamente</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>%1 não pode ser usado; o programa não pode funcionar corretamente</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>Escolher %1…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>Escolher %1</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>Ponha update.bin junto ao programa ou em ~/.local/share/vyrn-updater/, ou escolha outro.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>Verifique o nome do arquivo ou escolha outro.</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>Renomeie o arquivo com um nome em UTF-8 ou escolha outro.</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>Escolha um arquivo de imagem legível.</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>Escolha um update.bin feito para o VYRN 303.</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>Coloque a biblioteca %1 junto ao programa e inicie a ferramenta de novo.</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>Conecte o mouse e atualize de novo.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>Desconecte o outro mouse, deixe só o VYRN 303 e atualize de novo.</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>Desconecte o mouse, conecte-o de novo e atualize outra vez.</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>Mantenha o mouse conectado e atualize de novo.</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>Desconecte o mouse que funciona e atualize de novo para reparar o outro.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>Desconecte o outro mouse, deixe conectado apenas o atualizado e atualize novamente.</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>Conecte o mouse novamente e atualize outra vez.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>Ponha update.bin junto ao programa ou em %LOCALAPPDATA%\vyrn-updater, ou escolha.</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>Outra cópia da ferramenta está em execução (%1).</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>Só uma cópia por vez trabalha no mouse: tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>uma janela ou a linha de comando</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>a janela de outro usuário</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>a linha de comando de outro usuário</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>a janela</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>a linha de comando</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>A ferramenta não pode iniciar: seu nome de cópia única está ocupado por %1.</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>Nenhuma cópia da ferramenta pode trabalhar no mouse até esse programa terminar. Um administrador pode encerrá-lo.</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>conta %1, programa %2, processo %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>conta %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>um programa que não responde como esta ferramenta: %1</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>Colocando o mouse no modo bootloader</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>Aguardando o bootloader</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>Apagando a ROM</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>Gravando o bloco %1 de %2</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>Verificando a ROM</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>Reiniciando o mouse</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>Gravando a identidade</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1, faltam %2 s</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Parado em: %1</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>Mantenha o mouse conectado até a atualização terminar.</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>%1 não existe na biblioteca do dispositivo</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 retornou %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 Nenhum mouse foi listado (%2) e nenhum bootloader respondeu (%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>Dispositivo em conflito encontrado: desconecte-o e atualize de novo! %1 mouses estão conectados; durante a atualização só pode haver um</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>Falha ao mudar para o modo bootloader! %1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>Falha ao apagar a ROM... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>Falha na verificação da ROM! %1 para o tamanho de ROM %2, valor de verificação 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>Interrompido antes de alterar o mouse; nada foi gravado</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>Falha ao encontrar dispositivos! O bootloader não apareceu após %1 testes de presença em %2 s (%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>Falha ao gravar a ROM... o tamanho de ROM %1 não cabe na imagem</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>Falha ao gravar a ROM... bloco %1 de %2, deslocamento %3, resultado %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>Falha ao gravar a ROM... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>nenhuma biblioteca do dispositivo</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>%1 mouses listados após o reinício (%2); exatamente um deve responder</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>não foi possível criar um GUID para uma identidade nova; nada foi gravado</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>ao gravar a identidade: %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>ao reler a identidade: %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>a identidade foi relida como &quot;%1&quot;, gravada &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>a versão foi relida como &quot;%1&quot;, gravada &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>Dispositivo conflitante encontrado, desconecte-o e atualize de novo! Um mouse está listado e um bootloader também responde (%1); apenas um pode estar conectado durante a atualização</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>outro mouse está listado após a reinicialização (%1), não o atualizado (%2); nada foi gravado nele</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>Atualização concluída com sucesso.</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>Falha na atualização!</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>O dispositivo não está conectado!</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>Falha ao reiniciar o dispositivo...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>Falha ao gravar a versão do firmware...</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>Falha ao abrir o arquivo de atualização!</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>Procurando o dispositivo a atualizar...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>Inicializando o dispositivo...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>Gravando no dispositivo...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>Verificando a ROM...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>Reiniciando o dispositivo......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>Atualização concluída!</translation>
    </message>
    <message>
        <source>Device library not found!</source>
        <translation>Biblioteca do dispositivo não encontrada!</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>A biblioteca do dispositivo não pode ser usada!</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>%1 não encontrado!</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>Conecte o mouse</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>%1 mouses conectados: desconecte todos menos um</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>Mouse aguardando no bootloader: ATUALIZAR o repara</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>A biblioteca do dispositivo em %1 não pode ser usada</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>Coloque a biblioteca do fabricante em %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>Uma atualização foi interrompida; ATUALIZAR grava o firmware novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>Fecha o atualizador; não durante uma atualização</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>Grava update.bin no mouse, que deve ser o único conectado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>Andamento ou resultado da atualização</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>A versão em update.bin</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>O mouse que esta ferramenta atualiza</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>Drag to move the window</source>
        <translation>Arraste para mover a janela</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progresso da atualização</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>Atualizador de firmware VYRN 303</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>Versão da imagem: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Horário: %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>nenhuma atualização ainda</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>Arquivo de log: %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copiar detalhes</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Abrir a pasta de logs</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Próximo passo</translation>
    </message>
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>Nenhum programa para abrir pastas foi encontrado. Os logs estão em:</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>O mouse está sendo gravado: a janela só fecha depois da atualização.</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>Mouse conectado; não disse o que contém</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>Mouse conectado; firmware desconhecido aqui</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>O mouse já tem este arquivo (firmware %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>Mouse: firmware %1 (daqui). Arquivo: %2 — pressione UPDATE</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>Carimbo: identidade %1, versão %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>Firmware %1, valor de verificação 0x%2, gravado aqui em %3</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>Firmware desconhecido para este computador: gravado em outro lugar, por outra ferramenta ou antes dos registros</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>Biblioteca de mouse simulada, não um mouse real</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Mouse: %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>Também: %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (incompleto: %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>Arraste um arquivo de imagem legível para a janela.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>Ponha update.bin junto ao programa, ou arraste uma imagem para a janela.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>Verifique o nome do arquivo, ou arraste outro para a janela.</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>O mouse agora tem este arquivo. ATUALIZAR grava o mesmo arquivo de novo.</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>Firmware desconhecido para este computador: a última atualização aqui não terminou</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Registros: %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>Salvar um relatório para o suporte…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>Salvar um relatório para o suporte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Não foi possível salvar o relatório: %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>Pedido para encerrar: a ferramenta fecha assim que o mouse for atualizado.</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;ATUALIZAÇÃO &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;DE SOFTWARE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ATUALIZAR</translation>
    </message>
</context>
<context>
    <name>window_help</name>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</source>
        <translation>Atualiza o firmware do VYRN 303 Optical Gaming Mouse numa janela pequena: conecte o mouse e pressione ATUALIZAR. O vyrn-update faz o mesmo pela linha de comando.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Sem imagem, o update.bin é procurado ao lado do programa e depois como vyrn-updater/update.bin em ~/.local/share, /usr/local/share e /usr/share (XDG_DATA_HOME e XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>A imagem de firmware a gravar.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Sem imagem, o update.bin é procurado ao lado do programa e depois como vyrn-updater\update.bin em %LOCALAPPDATA% e C:\ProgramData.</translation>
    </message>
</context>
</TS>
