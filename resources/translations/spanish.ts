<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>Póngase en contacto con Zelo Labs por el error interno «PW=-1»</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>Error de asignación de memoria</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>Memoria agotada. ¡Reinicie la herramienta de reproducción de ZV!</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>Retroceder %n hora</numerusform>
            <numerusform>Retroceder %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>Avanzar %n hora</numerusform>
            <numerusform>Avanzar %n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>Use la rueda del ratón para ampliar el gráfico de actividad</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>Hay una copia de seguridad local en curso en el NVR.   </translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>Ya hay una copia de seguridad en curso en otra aplicación ZeloViewer.   </translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>El intervalo de tiempo de la copia de seguridad no es válido.   </translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>Error interno de ID de copia de seguridad.   </translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>Error interno de nombre de archivo.   </translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>Se produjo un error al cancelar la copia de seguridad.   </translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>Error al copiar el archivo descargado.   </translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>La red del PC o el NVR está sin conexión o no está listo.   </translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>Error interno.   </translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Memoria agotada</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>El NVR de estos incidentes ya no está disponible; no se descargarán:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>No se ha indicado ningún incidente para la descarga de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Error de copia de seguridad</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>Se ha producido un error interno al iniciar la copia de seguridad del incidente %1. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Descargando....   </translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>Memoria agotada al añadir la cámara: %1   </translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>Terminado.   </translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>Error de red.   </translation>
    </message>
    <message>
        <source>Cancelled.   </source>
        <translation>Cancelado.   </translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <source>New Backup</source>
        <translation>Nueva copia de seguridad</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>Tamaño estimado de la copia de seguridad: ningún incidente seleccionado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>Ubicación de la copia de seguridad:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>No hay ningún incidente seleccionado para la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Copiar ahora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>Tamaño estimado de la copia de seguridad: %1 MB</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>Listo para la copia de seguridad</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>Seleccionar nueva ruta de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>¡Error en la copia de seguridad!</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>¡Copia de seguridad iniciada!</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>Error en la ruta de la copia de seguridad</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>La ruta indicada &lt;b&gt;%1&lt;/b&gt; no existe. Seleccione otra ruta para descargar la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>El archivo de copia de seguridad ya existe</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>Los siguientes archivos de copia de seguridad ya existen en el disco: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Pulse «Sí» para sobrescribirlos &lt;br&gt; Pulse «No» para omitirlos</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>La ubicación &lt;b&gt;%1&lt;/b&gt; no tiene espacio libre estimado suficiente para descargar todos los archivos de las cámaras&lt;br&gt;Pulse «Aceptar» para descargar archivos de las cámaras hasta agotar el espacio disponible&lt;br&gt;Pulse «Cancelar» para cancelar esta copia de seguridad</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>Visualización de vídeo de Zelo Viewer suspendida</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>La visualización de vídeo se ha suspendido automáticamente para ahorrar energía. Haga clic en el botón de abajo para reanudarla. Puede desactivar esta función o cambiar el tiempo de inactividad en Editar-&gt;Preferencias-&gt;Pantalla.</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>Reanudar vídeo</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>La cámara tiene actualmente DHCP activado.</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>Le recomendamos encarecidamente configurar una dirección IP estática.</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>La cámara tiene actualmente una dirección IP estática.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Le recomendamos encarecidamente mantener una dirección IP estática.</translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DownloadProgressWidget</name>
    <message>
        <source>Incident</source>
        <translation>Incidente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>Cancelar todas las copias de seguridad y descargas pendientes</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>Se recomienda dejar un diseño en blanco o un recuadro vacío en segundo plano para mejorar la velocidad de descarga.</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Progreso de descarga de copias de seguridad</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>Generando archivos para descargar...   </translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>Recargar / reintentar la descarga del incidente</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>Descargando: </translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>Pausar descarga</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancelar descarga</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>Descargado: </translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Cancelado: </translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Descargando....   </translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Reanudar descarga</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>En pausa.   </translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>¿Seguro que desea cancelar la copia de seguridad de este incidente?</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>¿Seguro que desea cancelar la copia de seguridad y las descargas pendientes?</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>Error de acceso</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>No se ha podido acceder al NVR «%1». Modifique el usuario y la contraseña del NVR.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Es necesario actualizar el software del NVR</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>El NVR «%1» no admite todas las funciones de esta versión de Zelo Viewer. Le recomendamos actualizar el software del NVR.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>Se recomienda actualizar Zelo Viewer</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>Esta versión de Zelo Viewer no admite todas las funciones del NVR «%1». Le recomendamos actualizar Zelo Viewer.</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>Error al configurar el flujo</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>Esta versión de Zelo Viewer no admite el NVR «%1». Actualice el software del NVR.</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>Algunas funciones no están disponibles</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>Es posible que algunas funciones de Zelo Viewer no estén disponibles con el NVR «%1».</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>Se aconseja actualizar Zelo Viewer</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>Actualice Zelo Viewer para una mejor experiencia con el NVR «%1».</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>Dirección IP repetida</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>Este NVR ya forma parte de esta sesión.</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Error de acceso</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>No se ha podido acceder al NVR. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>Datos de acceso no válidos</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>El nombre de usuario y la contraseña no pueden contener espacios ni saltos de línea.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Es necesario actualizar el software del NVR</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>Actualmente el NVR «%1» solo admite la vista en directo remota.
La reproducción se habilitará tras actualizar el software del NVR
(use «Configuración-&gt;Actualización de software» accediendo localmente al NVR).</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>No se puede quitar el NVR</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>NVR: %1 tiene una descarga de copia de seguridad pendiente. Espere o cancele la copia de seguridad para quitarlo</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Quitar NVR</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>El NVR %1 no se puede quitar en este momento. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>Seleccione un NVR para quitarlo.</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Editar NVR</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>Seleccione un NVR para editarlo.</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>Seleccione un solo NVR cada vez para editarlo.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Configuración del NVR</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>Seleccione un NVR antes de realizar esta operación.</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>Seleccione un solo NVR para esta operación.</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>El NVR seleccionado está sin conexión. Inténtelo de nuevo cuando esté conectado.</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>Hay una ventana de %1 abierta para el NVR «%2». Ciérrela antes de abrir %3 para el NVR «%4».</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>Se ha producido un error al abrir la ventana de %1.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>El archivo de configuración está dañado y es posible que los NVR y los diseños no se carguen correctamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>¿Seguro que desea quitar el NVR %1?</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>Demasiados NVR</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>Esta sesión ya contiene tantos NVR como Zelo Viewer puede usar a la vez (%1).</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>La configuración contiene más NVR de los que Zelo Viewer puede usar a la vez (%1). Solo se cargaron los primeros %1.</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>Inicio del incidente:</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>Fin del incidente:</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>Las cámaras están sin conexión o no tienen permiso de copia de seguridad. Compruébelo e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>Nombre del incidente:</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>Generar el nombre del incidente automáticamente</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>Cámaras seleccionadas: 0</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>Duración del incidente: 0 segundos</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>Editor de incidentes</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>Cámaras seleccionadas: %1</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>Duración del incidente: negativa - la hora de inicio es posterior a la de fin</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>Error en el nombre del incidente</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>El nombre de un incidente no puede contener ninguno de los siguientes caracteres: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>La cámara %1 no puede formar parte de un incidente de copia de seguridad: su número supera el que admite la petición de copia de seguridad del NVR. Desmárquela.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3 %4</source>
        <translation>Duración del incidente: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>Duración del incidente: %1 %2 %3</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>Duración del incidente: %1 %2</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>Duración del incidente: %1</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>No Incidents To Display</source>
        <translation>No hay incidentes que mostrar</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>NVR: </source>
        <translation>NVR: </translation>
    </message>
    <message>
        <source>Start Time: </source>
        <translation>Hora de inicio: </translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>Hora de fin: </translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Incidentes</translation>
    </message>
</context>
<context>
    <name>EventViewerDialog</name>
    <message>
        <source>Incident Viewer</source>
        <translation>Visor de incidentes</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>Pantalla completa + Secuencia</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>Falta la dirección IP</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>Introduzca una dirección IP válida.</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>La dirección IP %1 no es válida.</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>%1 cámara encontrada</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>%1 cámaras encontradas</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>IP dinámica (DHCP)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>Error en la búsqueda</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>La búsqueda no puede recibir las respuestas de las cámaras en este equipo: otro programa ocupa su puerto de red. Cierre las demás herramientas de cámaras IP y vuelva a buscar.</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>No se han encontrado cámaras</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>No se han encontrado cámaras. No hay cámaras conectadas a la red, las cámaras no están encendidas o esta red no permite paquetes de difusión.</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>Ninguna cámara seleccionada</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>Seleccione una cámara para mostrarla.</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>Vídeo HD de la cámara en %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>No se puede conectar con la cámara</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>No se ha podido establecer la conexión con la cámara. Es posible que su dirección IP no sea accesible. Si la dirección IP de la cámara es accesible, vuelva a intentarlo para ver si los siguientes intentos tienen éxito.</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>Seleccione una cámara para configurarla.</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>La cámara se está reconfigurando y aparecerá desactivada en los resultados de la búsqueda. Si desea ver su vídeo o configurarla de otro modo, vuelva a buscarla tras unos 2 minutos, el tiempo que tarda en reiniciarse.</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>Error al reconfigurar la cámara</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>Es posible que los parámetros indicados no sean coherentes o que ya exista en esta red un dispositivo con la misma dirección IP.</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>DHCP - IP dinámica</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>Cámara en reconfiguración</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>Advertencia: parámetros de red incorrectos o incoherentes</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>La dirección IP, la máscara de subred y la puerta de enlace no son coherentes, o la dirección IP no local es incorrecta. ¿Seguro que desea reconfigurar la cámara?</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>Dirección IP, máscara de subred o puerta de enlace no válidas. La cámara no se configurará.</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>Máscara de subred: %1</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>Puerta de enlace: %1</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>Dirección MAC: %1</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
</context>
<context>
    <name>IPCTileWidget</name>
    <message>
        <source>Could Not Connect To Camera</source>
        <translation>No se puede conectar con la cámara</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>La cámara no es accesible en esta red o no responde. Para ver su vídeo, la cámara debe estar configurada para la red local.</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>Visor de cámaras IP</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>Mostrar todas las cámaras</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>No se han podido mostrar todas las cámaras porque no hay suficientes recuadros vacíos.</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Mostrar cámaras seleccionadas</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>Una o varias de las cámaras seleccionadas ya se muestran en los recuadros resaltados en rojo.</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Intercambiar vídeo</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>Seleccione solo los dos recuadros que desea intercambiar.</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Quitar vídeo</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>Seleccione los recuadros de los que desea quitar el vídeo</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>Ahora no se ha podido quitar el vídeo de algunos recuadros seleccionados. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>No hay cámaras seleccionadas o que se puedan mostrar en secuencia. Consulte las opciones en 
Editar-&gt;Preferencias-&gt;Secuencia para activar la secuencia de todas las cámaras</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>Espere a que se restablezca la conexión con el NVR antes de iniciar la secuencia.</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>Ponga vídeo en los recuadros antes de usar la secuencia.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Secuencia: 1 de 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Secuencia: %1 de %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>TODAS LAS CÁMARAS ESTÁN SIN CONEXIÓN</translation>
    </message>
</context>
<context>
    <name>LayoutSelector</name>
    <message>
        <source>1x1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>5x5</source>
        <translation>5x5</translation>
    </message>
    <message>
        <source>6x6</source>
        <translation>6x6</translation>
    </message>
    <message>
        <source>Playback all cameras</source>
        <translation>Reproducir todas las cámaras</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Archivos de sesión (*.zelo);;Todos los archivos(*)</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>Crear una sesión nueva</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Abrir sesión</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Abrir una sesión existente</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Guardar sesión</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>Guardar la sesión actual</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>Guardar sesión como...</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>Guardar la sesión actual como una sesión nueva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>Seleccionar todos los recuadros</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>Deseleccionar todos los recuadros</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Añadir NVR</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>Añadir un NVR a la sesión actual</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Editar NVR</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>Editar los datos del NVR</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Quitar NVR</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>Quitar un NVR de la sesión actual</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>Consultar y configurar las preferencias</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Configuración del NVR</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>Abrir la ventana de configuración del NVR</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>Mostrar barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>Mostrar barra de estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>Mostrar dispositivos</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>Mostrar u ocultar el panel de dispositivos</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Mostrar seleccionadas</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>Mostrar las cámaras seleccionadas en un diseño</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>Mostrar todas las cámaras en un diseño nuevo</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>Mostrar en secuencia a pantalla completa las cámaras seleccionadas</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>Secuencia de todas</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>Mostrar en secuencia a pantalla completa todas las cámaras</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>Mostrar los controles de reproducción</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>Cámaras IP</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>Abrir el visor de cámaras IP</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Progreso de descarga de copias de seguridad</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>Ventana de progreso de descarga de copias de seguridad</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>Acerca de Zelo Viewer...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>Barra de herramientas de Zelo Viewer</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. Todos los derechos reservados.&lt;/p&gt;&lt;p&gt;Este programa se proporciona tal cual, sin garantía de ningún tipo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>Acerca de Zelo Viewer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>Cierre el visor de reproducción antes de cambiar de sesión.</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>Descarga de copia de seguridad en curso</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>¿Seguro que desea cancelar la copia de seguridad y las descargas pendientes?</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>La configuración de la sesión se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>Seleccionar el archivo de sesión que se abrirá</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>Sesión abierta</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>Error al leer los datos de la sesión. Es probable que el archivo esté dañado.</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Sesión guardada</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>Error al escribir los datos de la sesión. Compruebe los permisos del sistema de archivos.</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>Indicar el archivo donde se guardará la sesión</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>Versión de configuración no admitida</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>Esta versión de Zelo Viewer no admite la versión de formato del archivo de configuración.</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>El archivo de sesión no existe</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>El archivo de sesión «%1» no existe</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Contraseña de la sesión</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>Introduzca la contraseña que se usó para guardar la sesión %1</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>Error al leer los datos de la sesión</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>Se ha producido un error al leer los datos de la sesión. El archivo está dañado o la contraseña es incorrecta. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>Configuración NVR</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>Seleccionadas</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>Ver todas</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>Secuencia (todas)</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>Cámaras IP</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>No se pudo leer el archivo de configuración por completo; se cargó todo lo que se pudo leer. El archivo original se conservó como %1.</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>No se pudo leer ni apartar el archivo de configuración %1. Se deja sin cambios y las modificaciones no se guardan en él.</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>Archivo de configuración dañado</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>Configuración no guardada</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>No se pudo guardar la configuración en %1. ¿Salir de todos modos? Se perderán los cambios desde el último guardado.</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>No se pudieron guardar los cambios de la configuración en %1. Se conservan y se guardarán de nuevo con el próximo cambio y al cerrar Zelo Viewer.</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>No existe el archivo de configuración %1, pero se conservó como %2 una copia de uno anterior que no se pudo leer por completo. ¿Restaurar la configuración desde esa copia?</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>Restaurar configuración</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>El archivo de preferencias %1 no era un archivo normal y no se pudo leer. Se movió a %2 y se usan las preferencias predeterminadas.</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>Preferencias no leídas</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>No se puede escribir en la carpeta %1, donde está el archivo de configuración: permita la escritura en esa carpeta o convierta el archivo de configuración en un archivo normal.</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>El archivo de configuración %1 es un enlace simbólico que nunca termina en un archivo (un bucle de enlaces). La configuración no se puede leer ni guardar hasta que se repare el enlace.</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>Configuración no leída</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>No se pudo restaurar la configuración en %1 (%2). La copia %3 se deja como está.</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>Configuración no restaurada</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>Seleccione un diseño</translation>
    </message>
    <message>
        <source>1x1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>5x5</source>
        <translation>5x5</translation>
    </message>
    <message>
        <source>6x6</source>
        <translation>6x6</translation>
    </message>
</context>
<context>
    <name>PBToolbar</name>
    <message>
        <source>Single-step rewind</source>
        <translation>Retroceder un paso</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>Rebobinar vídeo</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pausar vídeo</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>Avanzar un paso</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>Ajuste la fecha y la hora y haga clic en Ir para saltar a una fecha concreta</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>Ajuste aquí la hora y haga clic en Ir para saltar a una hora concreta</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>Reproducir el vídeo desde la hora seleccionada</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>Modo de reproducción asíncrona</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>Modo de reproducción actual</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Incidentes</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>Crear o editar incidentes para la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>Copia de seguridad de vídeo</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>Use «1x1» para las instantáneas</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>Giro-Inclinación-Zoom</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>Contraseña de la sesión</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>Puede indicar una contraseña o hacer clic en Cancelar para guardar sin ella</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>Repita la contraseña:</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>Actualice el software del NVR con «Configuración-&gt;Actualizar software» en el propio NVR.</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>El recuadro no admite reproducción</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>El NVR de este recuadro no admite la reproducción remota con Zelo Viewer.</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>No hay recuadros seleccionados para reproducir</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>Seleccione uno o varios recuadros para reproducirlos.</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>Los recuadros seleccionados no admiten reproducción</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>Los recuadros que no admiten reproducción se deseleccionarán automáticamente.</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>Hay recuadros que no admiten reproducción</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>Para no volver a ver este mensaje, cambie Editar-&gt;Preferencias-&gt;Reproducción para reproducir solo los recuadros seleccionados y seleccione únicamente recuadros de NVR que admitan la reproducción remota.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>Este diseño contiene %n recuadro de un NVR que no admite la reproducción remota con Zelo Viewer. Este recuadro seguirá mostrando vídeo en directo.</numerusform>
            <numerusform>Este diseño contiene %n recuadros de NVR que no admiten la reproducción remota con Zelo Viewer. Estos recuadros seguirán mostrando vídeo en directo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>Su selección contiene %n recuadro de un NVR que no admite la reproducción remota con Zelo Viewer.</numerusform>
            <numerusform>Su selección contiene %n recuadros de NVR que no admiten la reproducción remota con Zelo Viewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>Generación de datos de actividad en curso</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>Espere a que termine la generación de datos para realizar esta operación.</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>Reproducción de todas las cámaras en curso</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>Espere a que termine la reproducción de todas las cámaras para realizar esta operación.</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>Cambio de diseño</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>Hay cámaras en reproducción. ¿Seguro que desea cambiar de diseño?</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>No hay cámaras</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>No hay cámaras para reproducir. Añada cámaras al NVR antes de realizar esta operación.</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>Todas las cámaras ya están en reproducción</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>El diseño actual ya muestra todas las cámaras que se pueden reproducir.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Demasiadas cámaras</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>Hay demasiadas cámaras para reproducir.</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>Recuadro ocupado</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>¿Desea sustituir el recuadro ocupado por la nueva cámara?</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>No hay recuadros disponibles</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>No hay recuadros vacíos para mostrar las cámaras seleccionadas.</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>No hay suficientes recuadros disponibles</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>Cámara duplicada</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>La cámara «%1» ya se está mostrando.</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>Error al iniciar la reproducción</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>Error %1 al iniciar la reproducción de la cámara en el recuadro %2</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>No se puede sustituir la cámara</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>Salga de la pantalla completa y luego sustituya la cámara</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>No se puede quitar la cámara</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>Salga de la pantalla completa y luego quite la cámara</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>Error de vídeo de la instantánea</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>La imagen de vídeo para la instantánea no está disponible: se está cargando o no está disponible en este momento. Inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>¡Memoria agotada!</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>No se ha podido realizar la operación porque el sistema se ha quedado sin memoria. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>Nuevo incidente</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>El NVR está sin conexión o es posible que no admita la copia de seguridad. Compruébelo e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>Incidente duplicado</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>Este incidente ya existe; no se añade a la lista de incidentes.</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>Nombre de incidente duplicado</translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>Este nombre de incidente ya existe; elija otro nombre.</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>Editar incidente</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>No hay archivos de vídeo de las cámaras para la copia de seguridad</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>Incidente de copia de seguridad: %1 &lt;br&gt; No hay archivos de vídeo de ninguna cámara para el intervalo indicado. El incidente no se añade a la lista de incidentes de copia de seguridad.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>Faltan algunos archivos de vídeo de las cámaras para la copia de seguridad</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>Incidente de copia de seguridad: %1 &lt;br&gt; Los archivos de vídeo de las siguientes cámaras no están disponibles para el intervalo indicado:%2</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>No hay suficientes recuadros vacíos para mostrar las cámaras seleccionadas. No se mostrará %n cámara.</numerusform>
            <numerusform>No hay suficientes recuadros vacíos para mostrar las cámaras seleccionadas. No se mostrarán %n cámaras.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackTool</name>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
</context>
<context>
    <name>PlaybackWidget</name>
    <message>
        <source>Playback Viewer</source>
        <translation>Visor de reproducción</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Diseños</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferencias no guardadas</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>No se pudieron guardar las preferencias en %1. Los cambios se aplican solo hasta que se cierre Zelo Viewer.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>Cerrando Zelo Viewer</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer se cerrará para que se apliquen los cambios de ancho de banda. Vuelva a iniciar Zelo Viewer manualmente.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer se cerrará para que se aplique el cambio de idioma. Vuelva a iniciar Zelo Viewer manualmente.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>Seleccionar archivo de sesión</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Archivos de sesión (*.zelo);;Todos los archivos(*)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Cargando...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Ha fallado la conexión de red con el NVR&lt;/h1&gt;&lt;h3&gt;Compruebe que el NVR o la conexión de red estén disponibles&lt;br&gt;Cierre esta ventana y vuelva a abrirla para reintentarlo&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zelo Labs NVR</source>
        <translation>Zelo Labs NVR</translation>
    </message>
    <message>
        <source>Zelo Labs NVR -</source>
        <translation>Zelo Labs NVR -</translation>
    </message>
    <message>
        <source>Unable to Reach HTTP Port</source>
        <translation>No se puede acceder al puerto HTTP</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>ADVERTENCIA: no se puede acceder al NVR «%1» en el puerto «%2».

Cambie el puerto HTTP del NVR a 80 
o configure el router para redirigir el puerto «%3» al NVR.
(La configuración de puertos está en Configuración-&gt;Red-&gt;Acceso WAN...)
</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>ERROR: no se puede acceder al NVR «%1» en el puerto «%2».

Compruebe que el puerto HTTP del NVR se ha redirigido.
(La configuración de puertos está en Configuración-&gt;Red-&gt;Acceso WAN...)
</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>Descarga en curso</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>Se está descargando uno de los archivos de copia de seguridad; espere a que termine</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>Error del gestor de descargas</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>Aquí solo se pueden descargar archivos ofrecidos por el NVR.</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>Seleccionar el nombre del archivo para descargar</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se ha podido escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>No se ha podido descargar el vídeo de copia de seguridad seleccionado por un error de red. Vuelva a intentarlo...</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>Cargando .....</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>Guardar instantánea en:</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select New Save Path</source>
        <translation>Seleccionar nueva ruta de guardado</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>Error en el nombre de archivo de la instantánea</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>El nombre de archivo de la instantánea no puede contener ninguno de los siguientes caracteres: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>Error de instantánea</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>La imagen de vídeo para la instantánea no está disponible: se está cargando o no está disponible en este momento. Inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>Error al guardar la instantánea</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>No se ha podido guardar la instantánea: &lt;b&gt;%1&lt;/b&gt;. Inténtelo de nuevo más tarde cambiando el nombre o la ubicación del archivo</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>La instantánea ya existe</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>El archivo &lt;b&gt;«%1»&lt;/b&gt; ya existe. &lt;br&gt;Haga clic en «Sí» para sobrescribirlo o en «No» para cancelar</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>Instantánea guardada</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>Instantánea guardada correctamente &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>Actualizar las miniaturas cada minuto</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>No actualizar nunca las miniaturas</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>Actualizar las miniaturas cada %n minuto</numerusform>
            <numerusform>Actualizar las miniaturas cada %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Reproducir audio</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>Reproducir el audio de esta cámara</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Detener audio</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>Detener el audio de esta cámara</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>Activar PTZ para esta cámara</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>E-PTZ</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>Activar E-PTZ para esta cámara</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>Mostrar controles PTZ</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>Mostrar controles EPTZ</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>Activar EPTZ para esta cámara</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>Seleccionar todos los recuadros del diseño</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>Deseleccionar todos los recuadros del diseño</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Intercambiar vídeo</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>Intercambiar el vídeo entre dos recuadros seleccionados</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Quitar vídeo</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>Quitar el vídeo de los recuadros seleccionados</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation> CÁMARA ELIMINADA</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation> ... conectando</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation> (EN DIRECTO)</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation> (DETENIDO)</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation> (REPRODUCCIÓN)</translation>
    </message>
    <message>
        <source> (1/2)</source>
        <translation> (1/2)</translation>
    </message>
    <message>
        <source> (1/4)</source>
        <translation> (1/4)</translation>
    </message>
    <message>
        <source> (1/8)</source>
        <translation> (1/8)</translation>
    </message>
    <message>
        <source> (1/16)</source>
        <translation> (1/16)</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> CAMERA OFFLINE</source>
        <translation> CÁMARA SIN CONEXIÓN</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>: conectando con el NVR....</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation> ERROR DE CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>Flujo interrumpido.... intentando restablecerlo</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation> ERROR DE REPRODUCCIÓN</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>Permiso de reproducción denegado</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>No tiene permiso para reproducir vídeo de esta cámara.</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>Límite de reproducción alcanzado</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>El NVR «%1» ha alcanzado el número máximo de flujos de reproducción que admite. No se puede reproducir el vídeo de «%2».</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>Error de reproducción.</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>No se puede mostrar el vídeo grabado de «%1» porque se ha producido un error durante la reproducción.</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>No hay dispositivo de salida de audio: el vídeo continúa sin sonido.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>No hay ningún dispositivo de salida de audio disponible. El vídeo continúa sin sonido.</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>Se necesita el número de preset</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>Introduzca el número de preset:</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>Intervalo de secuencia (%n segundo)</numerusform>
            <numerusform>Intervalo de secuencia (%n segundos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>Reproducir esta cámara desde hace 1 minuto</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>Reproducir esta cámara desde hace 5 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>Reproducir esta cámara desde hace 10 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>Reproducir esta cámara desde hace 15 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>Reproducir esta cámara desde hace 20 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>Reproducir esta cámara desde hace 25 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>Reproducir esta cámara desde hace 30 minutos</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>Cambiar título de pestaña</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>Cambiar el título de esta pestaña</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>Mostrar nombre de cámara</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>Mostrar u ocultar el nombre de las cámaras en esta pestaña</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>Crear diseño nuevo</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>Eliminar diseño</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>¿Seguro que desea eliminar el diseño?</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>Título de la pestaña</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>Introduzca el título de la pestaña:</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Mostrar cámaras seleccionadas</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>No hay cámaras seleccionadas. Añada un NVR o seleccione cámaras de un NVR existente.</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>No hay suficientes recuadros vacíos para mostrar todas las cámaras seleccionadas. ¿Desea abrir un diseño nuevo? Si no, solo se mostrará una parte de las cámaras.</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>Mostrar todas las cámaras</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>No hay ningún NVR. Añada primero un NVR.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Demasiadas cámaras</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>El número de cámaras supera el máximo que se puede mostrar a la vez. Solo se mostrará una parte de las cámaras.</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>Abra un diseño y llénelo de vídeo antes de usar la secuencia.</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>No hay cámaras para la secuencia.</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Secuencia: 1 de 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Secuencia: %1 de %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>TODAS LAS CÁMARAS ESTÁN SIN CONEXIÓN</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Reproducción instantánea</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>Añadir NVR - Datos del dispositivo</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>Déjelo vacío para usar la contraseña predeterminada del NVR.</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>Vacío: contraseña predeterminada del NVR</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>Introduzca el nombre del dispositivo </translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>La cámara tiene actualmente una dirección IP estática.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Le recomendamos encarecidamente mantener una dirección IP estática.</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>Nueva configuración de red:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>Configuración de red de la cámara IP</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>Control de visualización de vídeo</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>No desactivar nunca la visualización de vídeo</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>Desactivar el vídeo tras una inactividad de</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
</context>
<context>
    <name>ipcForm</name>
    <message>
        <source>Search For All IP Cameras</source>
        <translation>Buscar todas las cámaras IP</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>Buscar una cámara IP concreta</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Detener búsqueda</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Display Video</source>
        <translation>Mostrar vídeo</translation>
    </message>
</context>
<context>
    <name>languagePageForm</name>
    <message>
        <source>Language Preference</source>
        <translation>Preferencia de idioma</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Seleccione un idioma</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>Tenga en cuenta que el cambio de idioma requiere reiniciar Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>Preferencias de diseño</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>Mostrar los nombres de las cámaras al abrir un diseño</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>Abrir un diseño nuevo si las cámaras no caben en el actual</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>No avisarme al eliminar un diseño que no está vacío</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>Cargando....</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controles de reproducción</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>0 mins</source>
        <translation>0 min</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>Seleccionar la hora de inicio de la reproducción</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>Ir a la hora seleccionada</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>Controles PTZ</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Lejos</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>Activar la gestión de sesiones</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>Sesión de inicio:</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>Archivo de sesión:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>Avisarme al salir si la sesión no está guardada</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>Guardar siempre la sesión al salir</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>No avisarme al salir si la sesión no está guardada</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>Preferencias de miniaturas</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>Preferencias de secuencia</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>Recorrer solo las cámaras seleccionadas de un diseño</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>Recorrer todas las cámaras de un diseño</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>Intervalo de secuencia (10 segundos)</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>Preferencias de ancho de banda</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>Este equipo está en una VPN o en una LAN lenta o congestionada</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>Bienvenido a Zelo Viewer</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Iniciar una sesión nueva</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Abrir una sesión existente</translation>
    </message>
</context>
</TS>
