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
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>interrompido por %1 antes de tocar no mouse; nada foi alterado</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>Atualizado: o mouse já tem a versão %1; nada foi gravado</translation>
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
        <source>info, status or flash.</source>
        <translation>info, status ou flash.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Mostra a versão.</translation>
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
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash: não gravar nada se o mouse já tiver a identidade e a versão desta ferramenta.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>Recusar a imagem se o SHA-256 dela não for este (64 dígitos hexadecimais).</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: informar de novo a cada mudança até ser interrompido.</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>O idioma das mensagens (de, pt_BR, …; C para inglês).</translation>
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
        <source>name one command: info, status or flash</source>
        <translation>indique um comando: info, status ou flash</translation>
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
        <source>one mouse, no version stamped yet</source>
        <translation>um mouse, ainda sem versão gravada</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>um mouse, versão %1 (%2)</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>já é a versão que esta ferramenta grava</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>esta ferramenta grava %1</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>Mouse: %1
Imagem: %2
</translation>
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
        <source>Not find update.bin!</source>
        <translation>update.bin não encontrado!</translation>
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
        <source>Mouse connected; it did not say its version</source>
        <translation>Mouse conectado; ele não informou a versão</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>Mouse conectado, ainda sem versão gravada</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>Mouse conectado com %1: já está atualizado</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>Mouse conectado com %1: ATUALIZAR grava %2</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>Identidade %1, versão %2</translation>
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
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;ATUALIZAÇÃO &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;DE SOFTWARE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ATUALIZAR</translation>
    </message>
</context>
</TS>
