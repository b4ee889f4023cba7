<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>a closed terminal</source>
        <translation>el cierre del terminal</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>la señal %1</translation>
    </message>
    <message>
        <source>stopped by %1 before any change to the mouse; nothing was changed</source>
        <translation>detenido por %1 antes de cualquier cambio en el ratón; no se cambió nada</translation>
    </message>
    <message>
        <source>Write %1 (%2) from %3 into the mouse? [y/N] </source>
        <translation>¿Grabar %1 (%2) de %3 en el ratón? [y/N] </translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>no confirmado; no se cambió nada</translation>
    </message>
    <message>
        <source>the mouse is being written; stopping now could leave it unusable, so the update goes on to its end</source>
        <translation>se está grabando el ratón; detenerse ahora podría dejarlo inservible, así que la actualización sigue hasta el final</translation>
    </message>
    <message>
        <source>flash: write without asking.</source>
        <translation>flash: grabar sin preguntar.</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout, nothing else there.</source>
        <translation>Un objeto JSON por línea en stdout, nada más.</translation>
    </message>
    <message>
        <source>The trace of every step and device call on stderr.</source>
        <translation>La traza de cada paso y llamada al dispositivo en stderr.</translation>
    </message>
    <message>
        <source>flash: also log into this file, besides the usual log folder.</source>
        <translation>flash: registrar también en este archivo, además de la carpeta habitual.</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: informar de nuevo en cada cambio hasta detenerse.</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (consulte --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;: %2</source>
        <translation>comando desconocido «%1»: %2</translation>
    </message>
    <message>
        <source>--yes, --log and --if-needed belong to flash</source>
        <translation>--yes, --log y --if-needed son de flash</translation>
    </message>
    <message>
        <source>--watch belongs to status</source>
        <translation>--watch es de status</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>un nombre de archivo vacío</translation>
    </message>
    <message>
        <source>--sha256 takes 64 hex digits</source>
        <translation>--sha256 necesita 64 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>no terminal to confirm on: add --yes to write the mouse without asking; nothing was changed</source>
        <translation>no hay terminal para confirmar: añada --yes para grabar sin preguntar; no se cambió nada</translation>
    </message>
    <message>
        <source>; nothing was changed</source>
        <translation>; no se cambió nada</translation>
    </message>
    <message>
        <source>cannot make sure only one copy runs: %1</source>
        <translation>no se puede asegurar que solo corra una copia: %1</translation>
    </message>
    <message>
        <source>the built-in settings %1 are missing</source>
        <translation>faltan los ajustes integrados %1</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <translation>quedan %1 s</translation>
    </message>
    <message>
        <source>the log of this run is %1</source>
        <translation>el registro de esta ejecución es %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 rechazado: %2</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, would be written</source>
        <translation>%1 (%2) en %3, se grabaría</translation>
    </message>
    <message>
        <source>no mouse plugged in</source>
        <translation>ningún ratón conectado</translation>
    </message>
    <message>
        <source>%1 mice plugged in: unplug all but one</source>
        <translation>%1 ratones conectados: desconecte todos menos uno</translation>
    </message>
    <message>
        <source>a mouse waiting in its bootloader: flash repairs it</source>
        <translation>un ratón espera en su cargador de arranque: flash lo repara</translation>
    </message>
    <message>
        <source>one mouse; its version could not be read (%1)</source>
        <translation>un ratón; no se pudo leer su versión (%1)</translation>
    </message>
    <message>
        <source>The image to use instead of the update.bin found as above.</source>
        <translation>La imagen que usar en lugar del update.bin encontrado como arriba.</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); try again once it has ended</source>
        <translation>otra copia de la herramienta está en marcha (%1); vuelva a intentarlo cuando termine</translation>
    </message>
    <message>
        <source>Next step: %1</source>
        <translation>Siguiente paso: %1</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater/update.bin in
~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Actualiza el firmware del VYRN 303 Optical Gaming Mouse con el mismo motor que la ventana
vyrn-updater. La biblioteca del dispositivo se toma de la carpeta del propio programa. Sin
--image, update.bin se busca junto al programa y luego como vyrn-updater/update.bin en
~/.local/share, /usr/local/share y /usr/share (XDG_DATA_HOME y XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>no se pudo escribir la salida: %1</translation>
    </message>
    <message>
        <source>image %1 refused: its SHA-256 is %2, not the expected %3</source>
        <translation>imagen %1 rechazada: su SHA-256 es %2, no el esperado %3</translation>
    </message>
    <message>
        <source>image %1 refused: it could not be read to check its SHA-256 (%2)</source>
        <translation>imagen %1 rechazada: no se pudo leer para comprobar su SHA-256 (%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>size</source>
        <translation>tamaño</translation>
    </message>
    <message>
        <source>product</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>ROM length</source>
        <translation>longitud ROM</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>check value</source>
        <translation>valor de control</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>veredicto</translation>
    </message>
    <message>
        <source>would be written</source>
        <translation>se grabaría</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>rechazada: %1</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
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
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>identidad</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>al día</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lectura</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>resumen</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>graba</translation>
    </message>
    <message>
        <source>identity %1 and a fresh GUID, version %2</source>
        <translation>identidad %1 y un GUID nuevo, versión %2</translation>
    </message>
    <message>
        <source>--wait belongs to flash</source>
        <translation>--wait pertenece a flash</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to %1</source>
        <translation>--wait espera un número de segundos de 0 a %1</translation>
    </message>
    <message>
        <source>another copy of the tool is running (%1); waiting up to %2 s for it to end</source>
        <translation>otra copia de la herramienta está en marcha (%1); esperando hasta %2 s a que termine</translation>
    </message>
    <message>
        <source>the name that keeps the tool to one copy at a time is held by %1; no copy of the tool can work on the mouse until that program ends (an administrator can end it)</source>
        <translation>el nombre que limita la herramienta a una sola copia lo tiene %1; ninguna copia de la herramienta puede trabajar con el ratón hasta que ese programa termine (un administrador puede terminarlo)</translation>
    </message>
    <message>
        <source>Up to date: the mouse already holds %1 (%2); nothing was written</source>
        <translation>Actualizado: el ratón ya contiene %1 (%2); no se escribió nada</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Ratón: %1</translation>
    </message>
    <message>
        <source>%1 (%2) in %3, already in the mouse</source>
        <translation>%1 (%2) en %3, ya está en el ratón</translation>
    </message>
    <message>
        <source>one mouse; its firmware is not known to this computer</source>
        <translation>un ratón; este equipo no conoce su firmware</translation>
    </message>
    <message>
        <source>one mouse, holding this image: firmware %1 (%2), written here</source>
        <translation>un ratón con esta imagen: firmware %1 (%2), escrito aquí</translation>
    </message>
    <message>
        <source>one mouse, firmware %1 (%2) written here, not this image</source>
        <translation>un ratón, firmware %1 (%2) escrito aquí, no esta imagen</translation>
    </message>
    <message>
        <source>already in the mouse; flash --if-needed writes nothing</source>
        <translation>ya está en el ratón; flash --if-needed no escribe nada</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulado</translation>
    </message>
    <message>
        <source>yes: our simulated library, not a real mouse</source>
        <translation>sí: nuestra biblioteca simulada, no un ratón real</translation>
    </message>
    <message>
        <source>stamp</source>
        <translation>sello</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>firmware</translation>
    </message>
    <message>
        <source>%1 (%2), check value %3, written here on %4</source>
        <translation>%1 (%2), valor de comprobación %3, escrito aquí el %4</translation>
    </message>
    <message>
        <source>not known to this computer</source>
        <translation>desconocido para este equipo</translation>
    </message>
    <message>
        <source>yes: it holds this image</source>
        <translation>sí: contiene esta imagen</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>Another copy of the tool is running (%1); it is not updating the mouse</source>
        <translation>Otra copia de la herramienta está en marcha (%1); no está actualizando el ratón</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1): %2</source>
        <translation>Otra copia de la herramienta está actualizando el ratón (%1): %2</translation>
    </message>
    <message>
        <source>Another copy of the tool is updating the mouse (%1)</source>
        <translation>Otra copia de la herramienta está actualizando el ratón (%1)</translation>
    </message>
    <message>
        <source>Mouse, as that copy last saw it: %1</source>
        <translation>Ratón, tal como esa copia lo vio por última vez: %1</translation>
    </message>
    <message>
        <source>Mouse: that copy has not looked at it yet</source>
        <translation>Ratón: esa copia aún no lo ha mirado</translation>
    </message>
    <message>
        <source>the log of this run, %1, is incomplete: %2</source>
        <translation>el registro de esta ejecución, %1, está incompleto: %2</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Códigos de salida:</translation>
    </message>
    <message>
        <source>success (info: the image would be written and one mouse or a bootloader answers)</source>
        <translation>éxito (info: la imagen se grabaría y responde un ratón o un cargador de arranque)</translation>
    </message>
    <message>
        <source>usage error, or the update was not confirmed</source>
        <translation>error de uso, o la actualización no se confirmó</translation>
    </message>
    <message>
        <source>no mouse, or more than one (nothing was changed)</source>
        <translation>ningún ratón, o más de uno (no se cambió nada)</translation>
    </message>
    <message>
        <source>the device library is missing or incomplete, or the tool cannot work here (built-in settings missing, or the one-copy guard could not be made)</source>
        <translation>la biblioteca del dispositivo falta o está incompleta, o la herramienta no puede funcionar aquí (faltan los ajustes integrados, o no se pudo crear el bloqueo)</translation>
    </message>
    <message>
        <source>the mouse failed during the update: it may need another run (info, --version, --help: their output could not be written)</source>
        <translation>el ratón falló durante la actualización: puede necesitar otra ejecución (info, --version, --help: no se pudo escribir su salida)</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C before the mouse was changed (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</source>
        <translation>detenido con Ctrl+C antes de cambiar el ratón (131: Ctrl+\, 143: SIGTERM, 129: SIGHUP)</translation>
    </message>
    <message>
        <source>what this run wrote is not recorded: %1</source>
        <translation>lo que escribió esta ejecución no quedó registrado: %1</translation>
    </message>
    <message>
        <source>one mouse, being written by another copy of the tool</source>
        <translation>un ratón, que otra copia de la herramienta está escribiendo</translation>
    </message>
    <message>
        <source>one mouse; its last update here did not finish, so what it holds is not known</source>
        <translation>un ratón; su última actualización aquí no terminó, así que no se sabe qué contiene</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Shows the image (and whether it would be written) and the mouse: how many are
          listed, whether a bootloader answers, and the identity and version it holds.</source>
        <translation>Muestra la imagen (y si se grabaría) y el ratón: cuántos hay listados, si
          responde un cargador de arranque, y la identidad y la versión que tiene.</translation>
    </message>
    <message>
        <source>The image and the mouse in one report (a JSON object with --json): no
          mouse, one in normal mode, one in its bootloader, several, or no library.
          With --watch, a report on every change until Ctrl+C or SIGTERM (exit 0).</source>
        <translation>La imagen y el ratón en un solo informe (un objeto JSON con --json): ningún
          ratón, uno en modo normal, uno en su cargador de arranque, varios o ninguna
          biblioteca. Con --watch, un informe en cada cambio hasta Ctrl+C o SIGTERM (0).</translation>
    </message>
    <message>
        <source>The whole update, as the window&apos;s UPDATE button runs it, including the
          recovery of a mouse left in its bootloader. Asks first when standard input is
          a terminal; without a terminal --yes is required.</source>
        <translation>La actualización completa, como la ejecuta el botón INSTALAR de la ventana,
          incluida la recuperación de un ratón que quedó en su cargador de arranque.
          Pregunta antes si la entrada estándar es un terminal; sin terminal hace falta
          --yes.</translation>
    </message>
    <message>
        <source>--json never asks: flash --json needs --yes. Every JSON object carries &quot;schema&quot;:%1.</source>
        <translation>--json nunca pregunta: flash --json necesita --yes. Cada objeto JSON lleva &quot;schema&quot;:%1.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C, Ctrl+\ and SIGTERM end the tool before the first change of the mouse, with
nothing changed; from that change on they are held off (and said so once) and the
update goes on to its end.</source>
        <translation>Cada orden toma el mismo bloqueo de copia única que la ventana, para que nada moleste a un ratón
que otra copia está escribiendo. Mientras corre otra copia del mismo usuario, info y status le
preguntan a ella en lugar de al ratón (código 0); flash dice qué copia corre y termina con %1, en
el acto o tras --wait. VYRN_INSTANCE_NAME separa las copias de prueba (solo con la biblioteca simulada).
Ctrl+C, Ctrl+\ y SIGTERM terminan la herramienta antes del primer cambio en el ratón, sin
cambiar nada; desde ese cambio se retienen (y se avisa una vez) y la actualización sigue
hasta el final.</translation>
    </message>
    <message>
        <source>flash: write nothing when this computer wrote this image into the plugged-in mouse (its records say so), and end with success.</source>
        <translation>flash: no grabar nada y terminar con éxito si este equipo grabó esta imagen en el ratón conectado (según sus registros).</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits): exit %1 before any device call.</source>
        <translation>Rechazar la imagen antes de cualquier llamada al dispositivo si su SHA-256 no es este (64 dígitos hexadecimales): salida %1.</translation>
    </message>
    <message>
        <source>flash: while another copy runs, wait up to this many seconds for it to end before giving up (%1).</source>
        <translation>flash: si otra copia está en marcha, esperar hasta estos segundos a que termine antes de desistir (%1).</translation>
    </message>
    <message>
        <source>image refused: missing, unreadable, damaged, for another product, or another SHA-256 than --sha256</source>
        <translation>imagen rechazada: falta, ilegible, dañada, de otro producto o con otro SHA-256 que --sha256</translation>
    </message>
    <message>
        <source>another copy of the tool (window or command line) is running, or another program holds the one-copy name</source>
        <translation>otra copia de la herramienta (ventana o línea de comandos) está en marcha, u otro programa tiene el nombre de copia única</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>no se usan: %1</translation>
    </message>
    <message>
        <source>info, status, flash or report.</source>
        <translation>info, status, flash o report.</translation>
    </message>
    <message>
        <source>report: write it into this file instead of standard output.</source>
        <translation>report: escribirlo en este archivo en lugar de la salida estándar.</translation>
    </message>
    <message>
        <source>report: mask identities, device instance paths and the home folder.</source>
        <translation>report: ocultar identidades, rutas de instancia de dispositivos y la carpeta personal.</translation>
    </message>
    <message>
        <source>name one command: info, status, flash or report</source>
        <translation>indique un comando: info, status, flash o report</translation>
    </message>
    <message>
        <source>--output and --redact belong to report</source>
        <translation>--output y --redact son de report</translation>
    </message>
    <message>
        <source>report writes a file, not JSON</source>
        <translation>report escribe un archivo, no JSON</translation>
    </message>
    <message>
        <source>One file for support: the tool and the system, the device library
          (its size, SHA-256, kind, version record and exports), the image, the
          mouse as it answers now, the records of what this computer wrote and
          the last runs&apos; logs, which vyrn-replay replays. --redact masks
          identities, device instance paths and the home folder, keeping their
          shape; -o FILE writes it into FILE.</source>
        <translation>Un archivo para soporte: la herramienta y el sistema, la biblioteca
          del dispositivo (tamaño, SHA-256, tipo, datos de versión y exportaciones),
          el archivo, el ratón tal como responde ahora, los registros de lo que
          este equipo escribió y los registros de las últimas ejecuciones, que
          vyrn-replay reproduce. --redact oculta identidades, rutas de instancia
          de dispositivos y la carpeta personal conservando su forma; -o ARCHIVO
          lo escribe en ARCHIVO.</translation>
    </message>
    <message>
        <source>the report could not be written: %1</source>
        <translation>no se pudo escribir el informe: %1</translation>
    </message>
    <message>
        <source>report written to %1 (%2 bytes)</source>
        <translation>informe escrito en %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>the report could not be written to %1: %2</source>
        <translation>no se pudo escribir el informe en %1: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse, on the same engine as the window
vyrn-updater. The device library is taken from the program&apos;s own folder. Without --image,
update.bin is looked for beside the program, then as vyrn-updater\update.bin in
%LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Actualiza el firmware del VYRN 303 Optical Gaming Mouse con el mismo motor que la ventana
vyrn-updater. La biblioteca del dispositivo se toma de la carpeta del propio programa. Sin
--image, update.bin se busca junto al programa y luego como vyrn-updater\update.bin en
%LOCALAPPDATA% y C:\ProgramData.</translation>
    </message>
    <message>
        <source>Every command takes the one-copy guard the window takes too, so that nothing disturbs a
mouse another copy is writing. While another copy of the same user runs, info and status
ask it instead of the mouse (exit 0); flash says which copy runs and ends with %1, at
once or after --wait. VYRN_INSTANCE_NAME keeps test copies apart (simulated library only).
Ctrl+C at flash&apos;s question ends the tool with nothing changed; from the first change of
the mouse on, Ctrl+C and Ctrl+Break are held off (and said so once) and the update goes
on to its end.</source>
        <translation>Cada orden toma el mismo bloqueo de copia única que la ventana, para que nada moleste a un ratón
que otra copia está escribiendo. Mientras corre otra copia del mismo usuario, info y status le
preguntan a ella en lugar de al ratón (código 0); flash dice qué copia corre y termina con %1, en
el acto o tras --wait. VYRN_INSTANCE_NAME separa las copias de prueba (solo con la biblioteca simulada).
Ctrl+C en la pregunta de flash termina la herramienta sin cambiar nada; desde el primer
cambio en el ratón, Ctrl+C y Ctrl+Pausa se retienen (y se avisa una vez) y la actualización
sigue hasta el final.</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C at flash&apos;s question, before the mouse was changed</source>
        <translation>detenido con Ctrl+C en la pregunta de flash, antes de cambiar el ratón</translation>
    </message>
    <message>
        <source>the mouse was replaced while the question waited (now: %1); that one was not confirmed, so nothing was changed</source>
        <translation>el ratón se cambió por otro mientras la pregunta esperaba (ahora: %1); ese no se confirmó, así que no se cambió nada</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>The language of the messages: de, en, pt_BR, ... (C: as written).</source>
        <translation>El idioma de los mensajes: de, en, pt_BR, ... (C: tal como están escritos).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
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
        <translation>Imagen demasiado corta: %1 bytes, mínimo %2</translation>
    </message>
    <message>
        <source>The image is too long: %1 bytes, at most %2</source>
        <translation>Imagen demasiado larga: %1 bytes, máximo %2</translation>
    </message>
    <message>
        <source>The image is for another product: code %1, this mouse takes %2</source>
        <translation>Imagen de otro producto: código %1, este ratón usa %2</translation>
    </message>
    <message>
        <source>The image is damaged: its reserved word is 0x%1, not 0</source>
        <translation>Imagen dañada: su palabra reservada es 0x%1, no 0</translation>
    </message>
    <message>
        <source>The image&apos;s ROM length %1 is out of range 1..%2</source>
        <translation>Longitud de ROM %1 de la imagen fuera de 1..%2</translation>
    </message>
    <message>
        <source>%1; its name holds bytes that are not UTF-8 (shown as %2), and this tool cannot open it by that name</source>
        <translation>%1; su nombre contiene bytes que no son UTF-8 (mostrados como %2) y esta herramienta no puede abrirlo con ese nombre</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 %2</source>
        <translation>¡No se pudo abrir el archivo de actualización! %1 %2</translation>
    </message>
    <message>
        <source>Open updateFile failed! %1 is not a regular file</source>
        <translation>¡No se pudo abrir el archivo de actualización! %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>Not find %1! No file at %2</source>
        <translation>¡No se encuentra %1! No hay ningún archivo en %2</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>No device library at %1: put the vendor&apos;s %2 into %3</source>
        <translation>No hay biblioteca del dispositivo en %1: ponga el %2 del fabricante en %3</translation>
    </message>
    <message>
        <source>The device library %1 could not be loaded (%2): put the vendor&apos;s %3 there</source>
        <translation>No se pudo cargar la biblioteca del dispositivo %1 (%2): ponga allí el %3 del fabricante</translation>
    </message>
    <message>
        <source>The device library %1 is incomplete: it lacks %2; put the vendor&apos;s %3 there</source>
        <translation>La biblioteca del dispositivo %1 está incompleta: le falta %2; ponga allí el %3 del fabricante</translation>
    </message>
    <message>
        <source>%1 is a %2-bit library; this program is %3-bit: put the vendor&apos;s %3-bit %4 there</source>
        <translation>%1 es una biblioteca de %2 bits; este programa es de %3 bits: ponga allí el %4 de %3 bits del fabricante</translation>
    </message>
    <message>
        <source>%1 is a library for %2; this program is for %3: put the vendor&apos;s %4 for %3 there</source>
        <translation>%1 es una biblioteca para %2; este programa es para %3: ponga allí el %4 del fabricante para %3</translation>
    </message>
    <message>
        <source>%1 is not a device library: choose the vendor&apos;s %2</source>
        <translation>%1 no es una biblioteca del dispositivo: elija el %2 del fabricante</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be put into %2: %3</source>
        <translation>No se puede poner %1 en %2: %3</translation>
    </message>
</context>
<context>
    <name>missing_library</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>缺少%1，程序无法正常使用</source>
        <translation>Falta %1; el programa no puede funcionar correctamente</translation>
    </message>
    <message>
        <source>确 定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>无法使用%1，程序无法正常使用</source>
        <translation>%1 no se puede usar; el programa no puede funcionar correctamente</translation>
    </message>
    <message>
        <source>选择%1…</source>
        <translation>Elegir %1…</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>Elegir %1</translation>
    </message>
</context>
<context>
    <name>next_step</name>
    <message>
        <source>Put update.bin beside the program or in ~/.local/share/vyrn-updater/, or choose another file.</source>
        <translation>Ponga update.bin junto al programa o en ~/.local/share/vyrn-updater/, o elija otro archivo.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or choose another file.</source>
        <translation>Compruebe el nombre del archivo o elija otro.</translation>
    </message>
    <message>
        <source>Rename the file so that its name is UTF-8 text, or choose another file.</source>
        <translation>Cambie el nombre del archivo a texto UTF-8 o elija otro.</translation>
    </message>
    <message>
        <source>Choose a readable image file.</source>
        <translation>Elija un archivo de imagen legible.</translation>
    </message>
    <message>
        <source>Choose an update.bin made for the VYRN 303.</source>
        <translation>Elija un update.bin hecho para el VYRN 303.</translation>
    </message>
    <message>
        <source>Put the device library %1 beside the program, then start the tool again.</source>
        <translation>Ponga la biblioteca %1 junto al programa y vuelva a iniciar la herramienta.</translation>
    </message>
    <message>
        <source>Plug the mouse in and update again.</source>
        <translation>Conecte el ratón y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the VYRN 303 plugged in and update again.</source>
        <translation>Desconecte el otro ratón, deje solo el VYRN 303 y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>Unplug the mouse, plug it in again and update again.</source>
        <translation>Desconecte el ratón, vuelva a conectarlo y actualice de nuevo.</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in and update again.</source>
        <translation>Mantenga el ratón conectado y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>Unplug the working mouse, then update again to repair the other one.</source>
        <translation>Desconecte el ratón que funciona y actualice de nuevo para reparar el otro.</translation>
    </message>
    <message>
        <source>Unplug the other mouse, keep only the updated one plugged in and update again.</source>
        <translation>Desconecte el otro ratón, deje conectado solo el actualizado y actualice de nuevo.</translation>
    </message>
    <message>
        <source>Plug the mouse back in and update again.</source>
        <translation>Vuelva a conectar el ratón y actualice de nuevo.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program or in %LOCALAPPDATA%\vyrn-updater, or choose a file.</source>
        <translation>Ponga update.bin junto al programa o en %LOCALAPPDATA%\vyrn-updater, o elija uno.</translation>
    </message>
</context>
<context>
    <name>one_copy</name>
    <message>
        <source>Another copy of the tool is running (%1).</source>
        <translation>Otra copia de la herramienta está en marcha (%1).</translation>
    </message>
    <message>
        <source>One copy at a time works on the mouse: try again once it has ended.</source>
        <translation>Solo una copia a la vez trabaja con el ratón: vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>a window or the command line</source>
        <translation>una ventana o la línea de comandos</translation>
    </message>
    <message>
        <source>another user&apos;s window</source>
        <translation>la ventana de otro usuario</translation>
    </message>
    <message>
        <source>another user&apos;s command line</source>
        <translation>la línea de comandos de otro usuario</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>la ventana</translation>
    </message>
    <message>
        <source>the command line</source>
        <translation>la línea de comandos</translation>
    </message>
    <message>
        <source>The tool cannot start: its one-copy name is held by %1.</source>
        <translation>La herramienta no puede iniciarse: su nombre de copia única lo tiene %1.</translation>
    </message>
    <message>
        <source>No copy of the tool can work on the mouse until that program ends. An administrator can end it.</source>
        <translation>Ninguna copia de la herramienta puede trabajar con el ratón hasta que ese programa termine. Un administrador puede terminarlo.</translation>
    </message>
    <message>
        <source>account %1, program %2, process %3</source>
        <translation>cuenta %1, programa %2, proceso %3</translation>
    </message>
    <message>
        <source>account %1</source>
        <translation>cuenta %1</translation>
    </message>
    <message>
        <source>a program that does not answer as this tool: %1</source>
        <translation>un programa que no responde como esta herramienta: %1</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Switching the mouse to its bootloader</source>
        <translation>Cambiando el ratón a su cargador de arranque</translation>
    </message>
    <message>
        <source>Waiting for the bootloader</source>
        <translation>Esperando al cargador de arranque</translation>
    </message>
    <message>
        <source>Erasing the ROM</source>
        <translation>Borrando la ROM</translation>
    </message>
    <message>
        <source>Writing block %1 of %2</source>
        <translation>Escribiendo el bloque %1 de %2</translation>
    </message>
    <message>
        <source>Checking the ROM</source>
        <translation>Comprobando la ROM</translation>
    </message>
    <message>
        <source>Restarting the mouse</source>
        <translation>Reiniciando el ratón</translation>
    </message>
    <message>
        <source>Stamping the identity</source>
        <translation>Escribiendo la identidad</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>%1, %2 s left</source>
        <translation>%1, quedan %2 s</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Detenido en: %1</translation>
    </message>
    <message>
        <source>Keep the mouse plugged in until the update has finished.</source>
        <translation>Mantenga el ratón conectado hasta que termine la actualización.</translation>
    </message>
</context>
<context>
    <name>reason</name>
    <message>
        <source>%1 is missing from the device library</source>
        <translation>%1 falta en la biblioteca del dispositivo</translation>
    </message>
    <message>
        <source>%1 returned %2</source>
        <translation>%1 devolvió %2</translation>
    </message>
    <message>
        <source>%1 No mouse was listed (%2) and no bootloader answered (%3)</source>
        <translation>%1 No se listó ningún ratón (%2) y ningún cargador de arranque respondió (%3)</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! %1 mice are connected; only one may be while updating</source>
        <translation>Se encontró un dispositivo en conflicto: desconéctelo y vuelva a actualizar. Hay %1 ratones conectados; durante la actualización solo puede haber uno</translation>
    </message>
    <message>
        <source>Failed to switch to bootloader mode! %1</source>
        <translation>¡No se pudo pasar al modo cargador de arranque! %1</translation>
    </message>
    <message>
        <source>Clean the Rom failed... %1</source>
        <translation>Falló el borrado de la ROM... %1</translation>
    </message>
    <message>
        <source>Check Rom failure! %1 for ROM length %2, check value 0x%3</source>
        <translation>¡Falló la comprobación de la ROM! %1 para la longitud de ROM %2, valor de control 0x%3</translation>
    </message>
    <message>
        <source>Stopped before the mouse was changed; nothing was written</source>
        <translation>Detenido antes de cambiar el ratón; no se grabó nada</translation>
    </message>
    <message>
        <source>Found Devices Failed! The bootloader did not appear after %1 presence tests over %2 s (%3)</source>
        <translation>¡Falló la búsqueda de dispositivos! El cargador de arranque no apareció tras %1 pruebas de presencia en %2 s (%3)</translation>
    </message>
    <message>
        <source>Failed to write Rom... ROM length %1 does not fit the image</source>
        <translation>Falló la escritura de la ROM... la longitud de ROM %1 no cabe en la imagen</translation>
    </message>
    <message>
        <source>Failed to write Rom... block %1 of %2, offset %3, result %4</source>
        <translation>Falló la escritura de la ROM... bloque %1 de %2, desplazamiento %3, resultado %4</translation>
    </message>
    <message>
        <source>Failed to write Rom... %1</source>
        <translation>Falló la escritura de la ROM... %1</translation>
    </message>
    <message>
        <source>no device library</source>
        <translation>no hay biblioteca del dispositivo</translation>
    </message>
    <message>
        <source>%1 mice listed after the restart (%2); exactly one must answer</source>
        <translation>%1 ratones listados tras el reinicio (%2); debe responder exactamente uno</translation>
    </message>
    <message>
        <source>no GUID could be created for a fresh identity; nothing was written</source>
        <translation>no se pudo crear un GUID para una identidad nueva; no se grabó nada</translation>
    </message>
    <message>
        <source>writing the identity: %1</source>
        <translation>al grabar la identidad: %1</translation>
    </message>
    <message>
        <source>reading the identity back: %1</source>
        <translation>al releer la identidad: %1</translation>
    </message>
    <message>
        <source>the identity read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>la identidad se releyó como &quot;%1&quot;, se grabó &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the version read back as &quot;%1&quot;, written &quot;%2&quot;</source>
        <translation>la versión se releyó como &quot;%1&quot;, se grabó &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Found conflicting device, unplug the device conflict Click Upgrade! One mouse is listed and a bootloader answers too (%1); only one may be connected while updating</source>
        <translation>Se encontró un dispositivo en conflicto, desconéctelo y vuelva a actualizar. Hay un ratón en la lista y también responde un cargador de arranque (%1); solo uno puede estar conectado durante la actualización</translation>
    </message>
    <message>
        <source>another mouse is listed after the restart (%1), not the updated one (%2); nothing was written to it</source>
        <translation>tras el reinicio aparece otro ratón (%1), no el actualizado (%2); no se escribió nada en él</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>Update Success。。。</source>
        <translation>Actualización correcta.</translation>
    </message>
    <message>
        <source>Update Failed!</source>
        <translation>¡La actualización falló!</translation>
    </message>
    <message>
        <source>Device is not connected!</source>
        <translation>¡El dispositivo no está conectado!</translation>
    </message>
    <message>
        <source>Reboot the device fails...</source>
        <translation>Error al reiniciar el dispositivo...</translation>
    </message>
    <message>
        <source>Write FWVer Failed...</source>
        <translation>Error al escribir la versión del firmware...</translation>
    </message>
    <message>
        <source>Open updateFile failed!</source>
        <translation>¡No se pudo abrir el archivo de actualización!</translation>
    </message>
    <message>
        <source>Updating。。。</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Find update device...</source>
        <translation>Buscando el dispositivo que actualizar...</translation>
    </message>
    <message>
        <source>Initializing the device...</source>
        <translation>Inicializando el dispositivo...</translation>
    </message>
    <message>
        <source>Writing to the device...</source>
        <translation>Escribiendo en el dispositivo...</translation>
    </message>
    <message>
        <source>Start checking Rom...</source>
        <translation>Comprobando la ROM...</translation>
    </message>
    <message>
        <source>Restarting the device......</source>
        <translation>Reiniciando el dispositivo......</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>¡Actualización completada!</translation>
    </message>
    <message>
        <source>Device library not found!</source>
        <translation>¡No se encuentra la biblioteca del dispositivo!</translation>
    </message>
    <message>
        <source>Device library cannot be used!</source>
        <translation>¡La biblioteca del dispositivo no se puede usar!</translation>
    </message>
    <message>
        <source>Not find %1!</source>
        <translation>¡No se encuentra %1!</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Plug in the mouse</source>
        <translation>Conecte el ratón</translation>
    </message>
    <message>
        <source>%1 mice are plugged in: unplug all but one</source>
        <translation>Hay %1 ratones conectados: desconecte todos menos uno</translation>
    </message>
    <message>
        <source>The mouse is waiting in its bootloader: press UPDATE to repair it</source>
        <translation>Ratón en su cargador de arranque: INSTALAR lo repara</translation>
    </message>
    <message>
        <source>The device library in %1 cannot be used</source>
        <translation>La biblioteca del dispositivo en %1 no se puede usar</translation>
    </message>
    <message>
        <source>Put the vendor&apos;s device library into %1</source>
        <translation>Coloque la biblioteca del fabricante en %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>An update was interrupted; UPDATE writes the firmware again</source>
        <translation>Se interrumpió una actualización; INSTALAR vuelve a grabar el firmware</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the updater; not while an update runs</source>
        <translation>Cierra el actualizador; no mientras se actualiza</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Writes update.bin into the mouse, which must be the only one plugged in</source>
        <translation>Escribe update.bin en el ratón, que debe ser el único conectado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>How the update goes or how it ended</source>
        <translation>Cómo va la actualización o cómo terminó</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>The version in update.bin</source>
        <translation>La versión de update.bin</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>The mouse this tool updates</source>
        <translation>El ratón que actualiza esta herramienta</translation>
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
        <translation>Arrastre para mover la ventana</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progreso de la actualización</translation>
    </message>
    <message>
        <source>VYRN 303 firmware updater</source>
        <translation>Actualizador de firmware VYRN 303</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Image version: %1</source>
        <translation>Versión de la imagen: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Hora: %1</translation>
    </message>
    <message>
        <source>no update yet</source>
        <translation>aún sin actualizar</translation>
    </message>
    <message>
        <source>Log file: %1</source>
        <translation>Archivo de registro: %1</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Abrir la carpeta de registros</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Siguiente paso</translation>
    </message>
    <message>
        <source>No program to open folders was found. The logs are in:</source>
        <translation>No se encontró ningún programa para abrir carpetas. Los registros están en:</translation>
    </message>
    <message>
        <source>The mouse is being written: the window closes only after the update.</source>
        <translation>Se está grabando el ratón: la ventana se cierra solo tras la actualización.</translation>
    </message>
    <message>
        <source>Mouse connected; it did not say what it holds</source>
        <translation>Ratón conectado; no dijo qué contiene</translation>
    </message>
    <message>
        <source>Mouse connected; its firmware is not known to this computer</source>
        <translation>Ratón conectado; firmware desconocido aquí</translation>
    </message>
    <message>
        <source>The mouse already holds this file (firmware %1)</source>
        <translation>El ratón ya tiene este archivo (firmware %1)</translation>
    </message>
    <message>
        <source>Mouse: firmware %1 (written here). This file: %2 — press UPDATE</source>
        <translation>Ratón: firmware %1 (de aquí). Archivo: %2 — pulse UPDATE</translation>
    </message>
    <message>
        <source>Stamp: identity %1, version %2</source>
        <translation>Sello: identidad %1, versión %2</translation>
    </message>
    <message>
        <source>Firmware %1, check value 0x%2, written here on %3</source>
        <translation>Firmware %1, valor de comprobación 0x%2, escrito aquí el %3</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: it was written elsewhere, by another tool, or before records were kept</source>
        <translation>Firmware desconocido para este equipo: se escribió en otro lugar, con otra herramienta o antes de guardar registros</translation>
    </message>
    <message>
        <source>Simulated mouse library, not a real mouse</source>
        <translation>Biblioteca de ratón simulada, no un ratón real</translation>
    </message>
    <message>
        <source>Mouse: %1</source>
        <translation>Ratón: %1</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>Además: %1</translation>
    </message>
    <message>
        <source>%1 (incomplete: %2)</source>
        <translation>%1 (incompleto: %2)</translation>
    </message>
    <message>
        <source>Drop a readable image file on the window.</source>
        <translation>Arrastre un archivo de imagen legible a la ventana.</translation>
    </message>
    <message>
        <source>Put update.bin beside the program, or drop an image file on the window.</source>
        <translation>Ponga update.bin junto al programa, o arrastre una imagen a la ventana.</translation>
    </message>
    <message>
        <source>Check the file&apos;s name, or drop another image file on the window.</source>
        <translation>Compruebe el nombre del archivo, o arrastre otro a la ventana.</translation>
    </message>
    <message>
        <source>The mouse now holds this file. UPDATE writes the same file again.</source>
        <translation>El ratón ya tiene este archivo. INSTALAR vuelve a grabar el mismo archivo.</translation>
    </message>
    <message>
        <source>Firmware not known to this computer: the last update here did not finish</source>
        <translation>Firmware desconocido para este equipo: la última actualización aquí no terminó</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Registros: %1</translation>
    </message>
    <message>
        <source>Save a report for support…</source>
        <translation>Guardar un informe para soporte…</translation>
    </message>
    <message>
        <source>Save a report for support</source>
        <translation>Guardar un informe para soporte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>No se pudo guardar el informe: %1</translation>
    </message>
    <message>
        <source>Asked to end: the tool ends once the mouse is updated.</source>
        <translation>Se pidió cerrar: la herramienta se cerrará en cuanto se actualice el ratón.</translation>
    </message>
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:16px; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:19px; color:#ffffff;&quot;&gt;ACTUALIZACIÓN &lt;/span&gt;&lt;span style=&quot; font-size:19px; font-weight:400; color:#ffffff;&quot;&gt;DE SOFTWARE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>INSTALAR</translation>
    </message>
</context>
<context>
    <name>window_help</name>
    <message>
        <source>Updates the firmware of the VYRN 303 Optical Gaming Mouse in a small window: plug the mouse in and press UPDATE. vyrn-update does the same from the command line.</source>
        <translation>Actualiza el firmware del VYRN 303 Optical Gaming Mouse en una ventana pequeña: conecte el ratón y pulse INSTALAR. vyrn-update hace lo mismo desde la línea de órdenes.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater/update.bin in ~/.local/share, /usr/local/share and /usr/share (XDG_DATA_HOME and XDG_DATA_DIRS).</source>
        <translation>Sin imagen, update.bin se busca junto al programa y después como vyrn-updater/update.bin en ~/.local/share, /usr/local/share y /usr/share (XDG_DATA_HOME y XDG_DATA_DIRS).</translation>
    </message>
    <message>
        <source>The firmware image to write.</source>
        <translation>La imagen de firmware que escribir.</translation>
    </message>
    <message>
        <source>Without an image, update.bin is looked for beside the program, then as vyrn-updater\update.bin in %LOCALAPPDATA% and C:\ProgramData.</source>
        <translation>Sin imagen, update.bin se busca junto al programa y después como vyrn-updater\update.bin en %LOCALAPPDATA% y C:\ProgramData.</translation>
    </message>
</context>
</TS>
