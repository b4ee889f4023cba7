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
        <source>stopped by %1 before the mouse was touched; nothing was changed</source>
        <translation>detenido por %1 antes de tocar el ratón; no se cambió nada</translation>
    </message>
    <message>
        <source>Up to date: the mouse already carries version %1; nothing was written</source>
        <translation>Actualizado: el ratón ya tiene la versión %1; no se grabó nada</translation>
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
        <source>info, status or flash.</source>
        <translation>info, status o flash.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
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
        <source>flash: write nothing when the mouse already carries this tool&apos;s identity and version.</source>
        <translation>flash: no grabar nada si el ratón ya tiene la identidad y la versión de esta herramienta.</translation>
    </message>
    <message>
        <source>Refuse the image unless its SHA-256 is this (64 hex digits).</source>
        <translation>Rechazar la imagen si su SHA-256 no es este (64 dígitos hexadecimales).</translation>
    </message>
    <message>
        <source>status: report again on every change until stopped.</source>
        <translation>status: informar de nuevo en cada cambio hasta detenerse.</translation>
    </message>
    <message>
        <source>The language of the messages (de, pt_BR, …; C for English).</source>
        <translation>El idioma de los mensajes (de, pt_BR, …; C para inglés).</translation>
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
        <source>name one command: info, status or flash</source>
        <translation>indique un comando: info, status o flash</translation>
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
        <source>one mouse, no version stamped yet</source>
        <translation>un ratón, aún sin versión grabada</translation>
    </message>
    <message>
        <source>one mouse, version %1 (%2)</source>
        <translation>un ratón, versión %1 (%2)</translation>
    </message>
    <message>
        <source>already the version this tool stamps</source>
        <translation>ya es la versión que graba esta herramienta</translation>
    </message>
    <message>
        <source>this tool stamps %1</source>
        <translation>esta herramienta graba %1</translation>
    </message>
    <message>
        <source>Mouse: %1
Image: %2
</source>
        <translation>Ratón: %1
Imagen: %2
</translation>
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
        <source>Not find update.bin!</source>
        <translation>¡No se encuentra update.bin!</translation>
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
        <source>Mouse connected; it did not say its version</source>
        <translation>Ratón conectado; no indicó su versión</translation>
    </message>
    <message>
        <source>Mouse connected, no version stamped yet</source>
        <translation>Ratón conectado, aún sin versión grabada</translation>
    </message>
    <message>
        <source>Mouse connected with %1: already up to date</source>
        <translation>Ratón conectado con %1: ya está actualizado</translation>
    </message>
    <message>
        <source>Mouse connected with %1: UPDATE stamps %2</source>
        <translation>Ratón conectado con %1: INSTALAR graba %2</translation>
    </message>
    <message>
        <source>Identity %1, version %2</source>
        <translation>Identidad %1, versión %2</translation>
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
</context>
<context>
    <name>toolsClass</name>
    <message>
        <source>tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; color:#ffffff;&quot;&gt;VYRN 303 &lt;/span&gt;&lt;span style=&quot; font-size:12pt; font-weight:400; color:#ffffff;&quot;&gt;オプティカルゲーミングマウス&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;SOFTWARE &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;UPDATE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#ffffff;&quot;&gt;ACTUALIZACIÓN &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:400; color:#ffffff;&quot;&gt;DE SOFTWARE&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>INSTALAR</translation>
    </message>
</context>
</TS>
