<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>Contattare Zelo Labs per l&apos;errore interno «PW=-1»</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>Errore di allocazione della memoria</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>Memoria esaurita. Riavviare lo strumento di riproduzione ZV!</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>Indietro di %n ora</numerusform>
            <numerusform>Indietro di %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>Avanti di %n ora</numerusform>
            <numerusform>Avanti di %n ore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>Usare la rotella del mouse per ingrandire il grafico dell&apos;attività</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>È in corso un backup locale dell&apos;NVR.   </translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>Un backup è già in corso in un&apos;altra istanza di Zelo Viewer.   </translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>L&apos;intervallo di tempo del backup non è valido.   </translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>Errore interno dell&apos;ID di backup.   </translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>Errore interno del nome file.   </translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>Errore durante l&apos;annullamento del backup.   </translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>Errore nella copia del file scaricato.   </translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>La rete del PC o l&apos;NVR non è in linea o non è pronto.   </translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>Errore interno.   </translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>L&apos;NVR di questi incidenti non è più disponibile, non vengono scaricati:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>Nessun incidente indicato per il download del backup.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Errore di backup</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>Si è verificato un errore interno all&apos;avvio del backup dell&apos;incidente %1. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Download in corso....   </translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>Memoria esaurita durante l&apos;aggiunta della telecamera: %1   </translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>Completato.   </translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>Errore di rete.   </translation>
    </message>
    <message>
        <source>Cancelled.   </source>
        <translation>Annullato.   </translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <source>New Backup</source>
        <translation>Nuovo backup</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>Dimensione stimata del backup: nessun incidente selezionato</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>Posizione del backup:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>Nessun incidente selezionato per il backup</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Esegui backup ora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>Dimensione stimata del backup: %1 MB</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>Pronto per il backup</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>Seleziona la nuova cartella di backup</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>Backup non riuscito!</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>Backup avviato!</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>Errore nel percorso di backup</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>Il percorso indicato: &lt;b&gt;%1&lt;/b&gt; non esiste. Selezionare un altro percorso per il download del backup</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>Il file di backup esiste già</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>I seguenti file di backup esistono già sul disco: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Premere «Sì» per sovrascriverli &lt;br&gt; Premere «No» per ignorarli</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>La posizione &lt;b&gt;%1&lt;/b&gt; non ha spazio libero stimato sufficiente per scaricare tutti i file delle telecamere&lt;br&gt;Premere «OK» per scaricare i file delle telecamere fino all&apos;esaurimento dello spazio&lt;br&gt;Premere «Annulla» per annullare questo backup</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>Visualizzazione video di Zelo Viewer sospesa</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>La visualizzazione video è stata sospesa automaticamente per risparmiare energia. Fare clic sul pulsante qui sotto per riprenderla. È possibile disattivare questa funzione o cambiare il tempo di inattività da Modifica-&gt;Preferenze-&gt;Schermo.</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>Riprendi video</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>La telecamera ha attualmente il DHCP attivato.</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>Si consiglia vivamente di impostare un indirizzo IP statico.</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>La telecamera ha attualmente un indirizzo IP statico.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Si consiglia vivamente di mantenere un indirizzo IP statico.</translation>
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
        <source>Backup Download Progress</source>
        <translation>Avanzamento download backup</translation>
    </message>
    <message>
        <source>Incident</source>
        <translation>Incidente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>Annulla tutti i backup e i download in sospeso</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>Si consiglia di lasciare in secondo piano un layout vuoto o un riquadro vuoto per velocizzare il download.</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>Generazione dei file da scaricare...   </translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>Ricarica / riprova il download dell&apos;incidente</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>Download in corso: </translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>Sospendi download</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>Scaricato: </translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Annullato: </translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Download in corso....   </translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Riprendi download</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>In pausa.   </translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>Annullare davvero il backup di questo incidente?</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Annullare davvero il backup e tutti i download in sospeso?</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>Accesso all&apos;NVR «%1» non riuscito. Modificare il nome utente e la password dell&apos;NVR.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Aggiornamento del software NVR necessario</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>L&apos;NVR «%1» non supporta tutte le funzioni disponibili in questa versione di Zelo Viewer. Si consiglia di aggiornare il software dell&apos;NVR.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>Aggiornamento di Zelo Viewer consigliato</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>Questa versione di Zelo Viewer non supporta tutte le funzioni dell&apos;NVR «%1». Si consiglia di aggiornare Zelo Viewer.</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>Impostazione del flusso non riuscita</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>Questa versione di Zelo Viewer non supporta l&apos;NVR «%1». Aggiornare il software dell&apos;NVR.</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>Alcune funzioni non disponibili</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>Alcune funzioni di Zelo Viewer potrebbero non essere disponibili con l&apos;NVR «%1».</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>Aggiornamento di Zelo Viewer consigliato</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>Aggiornare Zelo Viewer per un uso migliore con l&apos;NVR «%1».</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>Indirizzo IP ripetuto</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>Questo NVR fa già parte della sessione.</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>Accesso all&apos;NVR non riuscito. Riprovare?</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>Dati di accesso non validi</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>Il nome utente e la password non possono contenere spazi o interruzioni di riga.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Aggiornamento del software NVR necessario</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>L&apos;NVR «%1» supporta attualmente solo la visione live remota.
La riproduzione sarà abilitata dopo l&apos;aggiornamento del software dell&apos;NVR
(usare «Impostazioni-&gt;Aggiornamento software» con accesso locale all&apos;NVR).</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>Impossibile rimuovere l&apos;NVR</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>NVR: %1 è in elenco per il download del backup. Attendere o annullare il backup per rimuoverlo</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Rimuovi NVR</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>Al momento l&apos;NVR %1 non può essere rimosso. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>Selezionare un NVR da rimuovere.</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Modifica NVR</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>Selezionare un NVR da modificare.</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>Selezionare un solo NVR alla volta da modificare.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Impostazioni NVR</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>Selezionare un NVR prima di eseguire questa operazione.</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>Selezionare un solo NVR per questa operazione.</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>L&apos;NVR selezionato non è in linea. Riprovare quando sarà in linea.</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>È aperta una finestra %1 per l&apos;NVR «%2». Chiuderla prima di aprire %3 per l&apos;NVR «%4».</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>Errore nell&apos;apertura della finestra %1.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>Il file di configurazione è danneggiato: NVR e layout potrebbero non essere caricati correttamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>Rimuovere davvero l&apos;NVR %1?</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>Troppi NVR</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>Questa sessione contiene già tutti gli NVR che Zelo Viewer può usare contemporaneamente (%1).</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>La configurazione contiene più NVR di quanti Zelo Viewer possa usarne contemporaneamente (%1). Sono stati caricati solo i primi %1.</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>Ora di inizio dell&apos;incidente:</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>Ora di fine dell&apos;incidente:</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>Le telecamere non sono in linea o non hanno il permesso di backup. Verificare e riprovare più tardi.</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>Nome dell&apos;incidente:</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>Genera automaticamente il nome dell&apos;incidente</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>Telecamere selezionate: 0</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>Durata dell&apos;incidente: 0 secondi</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>Editor degli incidenti</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>Telecamere selezionate: %1</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>Durata dell&apos;incidente: negativa - l&apos;ora di inizio è successiva all&apos;ora di fine</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>Errore nel nome dell&apos;incidente</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Il nome di un incidente non può contenere nessuno dei seguenti caratteri: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>La telecamera %1 non può far parte di un incidente di backup: il suo numero supera quanto può contenere la richiesta di backup dell&apos;NVR. Deselezionarla.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3 %4</source>
        <translation>Durata dell&apos;incidente: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>Durata dell&apos;incidente: %1 %2 %3</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>Durata dell&apos;incidente: %1 %2</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>Durata dell&apos;incidente: %1</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>No Incidents To Display</source>
        <translation>Nessun incidente da visualizzare</translation>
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
        <translation>Ora di inizio: </translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>Ora di fine: </translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Incidenti</translation>
    </message>
</context>
<context>
    <name>EventViewerDialog</name>
    <message>
        <source>Incident Viewer</source>
        <translation>Elenco degli incidenti</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>Schermo intero + sequenza</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>Indirizzo IP mancante</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>Inserire un indirizzo IP valido.</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>L&apos;indirizzo IP %1 non è valido.</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>%1 telecamera trovata</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>%1 telecamere trovate</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>IP dinamico (DHCP)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP statico</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>Ricerca non riuscita</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>La ricerca non può ricevere le risposte delle telecamere su questo computer: un altro programma occupa la porta di rete. Chiudere gli altri strumenti per telecamere IP e ripetere la ricerca.</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>Nessuna telecamera trovata</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>Nessuna telecamera trovata. Nessuna telecamera è collegata alla rete, le telecamere non sono accese oppure i pacchetti broadcast non sono consentiti su questa rete.</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>Nessuna telecamera selezionata</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>Selezionare una telecamera da visualizzare.</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>Video HD della telecamera a %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>Impossibile collegarsi alla telecamera</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>Impossibile stabilire la connessione con la telecamera. L&apos;indirizzo IP della telecamera potrebbe non essere raggiungibile. Se l&apos;indirizzo IP è raggiungibile, riprovare per vedere se i tentativi successivi riescono.</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>Selezionare una telecamera da configurare.</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>La telecamera è in fase di riconfigurazione e sarà disattivata nei risultati della ricerca. Per vederne il video o configurarla diversamente, cercare di nuovo la telecamera dopo circa 2 minuti per il riavvio.</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>Riconfigurazione della telecamera non riuscita</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>I parametri impostati potrebbero non essere coerenti, oppure su questa rete esiste già un dispositivo con lo stesso indirizzo IP.</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>DHCP - IP dinamico</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>Telecamera in riconfigurazione</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>Attenzione: parametri di rete errati o incoerenti</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>Indirizzo IP, subnet mask e gateway incoerenti oppure indirizzo IP non locale errato. Riconfigurare davvero la telecamera?</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>Indirizzo IP, subnet mask o gateway non validi. La telecamera non sarà configurata.</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>Maschera di sottorete: %1</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>Indirizzo MAC: %1</translation>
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
        <translation>Impossibile collegarsi alla telecamera</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>La telecamera non è raggiungibile su questa rete oppure non risponde. Per vedere il video, la telecamera deve essere configurata per la rete locale.</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>Visualizzatore di telecamere IP</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>Mostra tutte le telecamere</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>Non è stato possibile mostrare tutte le telecamere perché non ci sono abbastanza riquadri vuoti.</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Mostra telecamere selezionate</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>Una o più telecamere selezionate sono già visualizzate nei riquadri evidenziati in rosso.</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Scambia video</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>Selezionare solo i due riquadri da scambiare.</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Rimuovi video</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>Selezionare i riquadri da cui rimuovere il video</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>Non è stato possibile rimuovere ora il video da alcuni riquadri selezionati. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>Nessuna telecamera selezionata o visualizzabile in sequenza. Vedere le opzioni in 
Modifica-&gt;Preferenze-&gt;Sequenza per abilitare la sequenza di tutte le telecamere</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>Attendere il ripristino della connessione all&apos;NVR prima di avviare la sequenza.</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>Inserire video nei riquadri prima di usare la sequenza.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Sequenza: 1 di 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Sequenza: %1 di %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>TUTTE LE TELECAMERE SONO NON IN LINEA</translation>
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
        <translation>Riproduci tutte le telecamere</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>File di sessione (*.zelo);;Tutti i file(*)</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nuova sessione</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Apri sessione</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Salva sessione</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Aggiungi NVR</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Modifica NVR</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Rimuovi NVR</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>Barra degli strumenti di Zelo Viewer</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. Tutti i diritti riservati.&lt;/p&gt;&lt;p&gt;Questo programma è fornito così com&apos;è, senza garanzie di alcun tipo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>Informazioni su Zelo Viewer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nuova sessione</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>Chiudere il visualizzatore di riproduzione prima di cambiare sessione.</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>Download del backup in corso</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Annullare davvero il backup e tutti i download in sospeso?</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>Le impostazioni della sessione sono state modificate.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>Seleziona il file di sessione da aprire</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>Sessione aperta</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>Errore nella lettura dei dati di sessione. Il file è probabilmente danneggiato.</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Sessione salvata</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>Errore nella scrittura dei dati di sessione. Controllare i permessi del file system.</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>Indica il file in cui salvare la sessione</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>Versione della configurazione non supportata</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>La versione del formato del file di configurazione non è supportata da questa versione di Zelo Viewer.</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>Il file di sessione non esiste</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>Il file di sessione «%1» non esiste</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Password della sessione</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>Inserire la password usata per salvare la sessione %1</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>Errore nella lettura dei dati di sessione</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>Errore nella lettura dei dati di sessione. Il file è danneggiato o la password è errata. Riprovare?</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>Crea una nuova sessione</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Apri una sessione esistente</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>Salva la sessione corrente</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>Salva sessione con nome...</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>Salva la sessione corrente come nuova sessione</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>Seleziona tutti i riquadri</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>Deseleziona tutti i riquadri</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>Aggiungi un NVR alla sessione corrente</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>Modifica le informazioni dell&apos;NVR</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>Rimuovi un NVR dalla sessione corrente</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>Esamina e imposta le preferenze</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Impostazioni NVR</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>Apri la finestra delle impostazioni dell&apos;NVR</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>Mostra barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>Mostra o nascondi la barra degli strumenti</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>Mostra barra di stato</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostra o nascondi la barra di stato</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>Mostra dispositivi</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>Mostra o nascondi il riquadro dei dispositivi</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Mostra selezionate</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>Mostra le telecamere selezionate in un layout</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutte</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>Mostra tutte le telecamere in un nuovo layout</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>Mostra in sequenza a schermo intero le telecamere selezionate</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>Sequenza di tutte</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>Mostra in sequenza a schermo intero tutte le telecamere</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>Mostra i controlli di riproduzione</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>Telecamere IP</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>Apri il visualizzatore di telecamere IP</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Avanzamento download backup</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>Finestra di avanzamento del download dei backup</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>Informazioni su Zelo Viewer...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>Impostazioni NVR</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>Selezionate</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>Mostra tutte</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>Sequenza (tutte)</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>Telecamere IP</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>Non è stato possibile leggere completamente il file di configurazione; è stato caricato tutto ciò che era leggibile. Il file originale è stato conservato come %1.</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>Non è stato possibile leggere né mettere da parte il file di configurazione %1. Resta invariato e le modifiche non vengono salvate in esso.</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>File di configurazione danneggiato</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>Configurazione non salvata</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>Non è stato possibile salvare la configurazione in %1. Uscire comunque? Le modifiche dall’ultimo salvataggio andranno perse.</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>Non è stato possibile salvare le modifiche alla configurazione in %1. Vengono conservate e salvate di nuovo alla prossima modifica e alla chiusura di Zelo Viewer.</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>Il file di configurazione %1 non esiste, ma una copia di un file precedente che non è stato possibile leggere completamente è stata conservata come %2. Ripristinare la configurazione da quella copia?</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>Ripristina configurazione</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>Il file delle preferenze %1 non era un file normale e non è stato possibile leggerlo. È stato spostato in %2 e vengono usate le preferenze predefinite.</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>Preferenze non lette</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>Non è possibile scrivere nella cartella %1, dove si trova il file di configurazione: consentire la scrittura in quella cartella oppure rendere il file di configurazione un file normale.</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>Il file di configurazione %1 è un collegamento simbolico che non porta mai a un file (un ciclo di collegamenti). La configurazione non può essere letta né salvata finché il collegamento non viene riparato.</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>Configurazione non letta</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>Non è stato possibile ripristinare la configurazione in %1 (%2). La copia %3 resta com’è.</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>Configurazione non ripristinata</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>Seleziona un layout</translation>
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
        <translation>Indietro di un fotogramma</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>Riavvolgi video</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Metti in pausa il video</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>Avanti veloce</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>Avanti di un fotogramma</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>Impostare data e ora e fare clic su Vai per passare a una data precisa</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>Impostare qui l&apos;ora e fare clic su Vai per passare a un&apos;ora precisa</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>Riproduci il video dall&apos;ora selezionata</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>Modalità di riproduzione asincrona</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>Modalità di riproduzione attuale</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Incidenti</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>Crea o modifica incidenti per il backup</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>Backup dei video</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>Usare «1x1» per le istantanee</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>Brandeggio e zoom</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>Password della sessione</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>Inserire una password oppure fare clic su Annulla per salvare senza</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>Ripeti la password:</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>Aggiornare il software dell&apos;NVR con «Impostazioni-&gt;Aggiorna software» sull&apos;NVR.</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>Il riquadro non supporta la riproduzione</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>L&apos;NVR di questo riquadro non supporta la riproduzione remota con Zelo Viewer.</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>Nessun riquadro selezionato per la riproduzione</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>Selezionare uno o più riquadri da riprodurre.</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>I riquadri selezionati non supportano la riproduzione</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>I riquadri che non supportano la riproduzione vengono deselezionati automaticamente.</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>Riquadri senza supporto alla riproduzione</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>Per non vedere più questo messaggio, impostare in Modifica-&gt;Preferenze-&gt;Riproduzione la riproduzione dei soli riquadri selezionati e selezionare solo i riquadri degli NVR che supportano la riproduzione remota.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>Questo layout contiene %n riquadro di un NVR che non supporta la riproduzione remota con Zelo Viewer. Questo riquadro continuerà a mostrare il video live.</numerusform>
            <numerusform>Questo layout contiene %n riquadri di NVR che non supportano la riproduzione remota con Zelo Viewer. Questi riquadri continueranno a mostrare il video live.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>La selezione contiene %n riquadro di un NVR che non supporta la riproduzione remota con Zelo Viewer.</numerusform>
            <numerusform>La selezione contiene %n riquadri di NVR che non supportano la riproduzione remota con Zelo Viewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>Generazione dei dati di attività in corso</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>Attendere il completamento della generazione dei dati per eseguire questa operazione.</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>Riproduzione di tutte in corso</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>Attendere il completamento della riproduzione di tutte le telecamere per eseguire questa operazione.</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>Cambio di layout</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>Alcune telecamere sono in riproduzione. Cambiare davvero layout?</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>Nessuna telecamera</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>Non ci sono telecamere da riprodurre. Aggiungere telecamere all&apos;NVR prima di eseguire questa operazione.</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>Tutte le telecamere sono già in riproduzione</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>Il layout attuale mostra già tutte le telecamere riproducibili.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Troppe telecamere</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>Ci sono troppe telecamere da riprodurre.</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>Riquadro occupato</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>Sostituire il riquadro occupato con la nuova telecamera?</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>Nessun riquadro disponibile</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>Non ci sono riquadri vuoti per visualizzare le telecamere selezionate.</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>Riquadri disponibili insufficienti</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>Telecamera duplicata</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>La telecamera «%1» è già visualizzata.</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>Errore di avvio della riproduzione</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>Errore %1 durante l&apos;avvio della riproduzione della telecamera nel riquadro %2</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>Impossibile sostituire la telecamera</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>Uscire dallo schermo intero e poi sostituire la telecamera</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>Impossibile rimuovere la telecamera</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>Uscire dallo schermo intero e poi rimuovere la telecamera</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>Errore video dell&apos;istantanea</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>L&apos;immagine video per l&apos;istantanea non è disponibile: è in caricamento o al momento non disponibile. Riprovare più tardi</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Memoria esaurita!</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>Impossibile eseguire l&apos;operazione perché la memoria di sistema è esaurita. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>Nuovo incidente</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>L&apos;NVR non è in linea o potrebbe non supportare il backup. Verificare e riprovare più tardi.</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>Incidente duplicato</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>Questo incidente esiste già e non viene aggiunto all&apos;elenco degli incidenti.</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>Nome dell&apos;incidente duplicato</translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>Questo nome di incidente esiste già, sceglierne un altro.</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>Modifica incidente</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>Nessun file video delle telecamere per il backup</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>Incidente di backup: %1 &lt;br&gt; Nessun file video delle telecamere è disponibile per l&apos;intervallo di tempo indicato. L&apos;incidente non viene aggiunto all&apos;elenco di backup.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Telecamera %1</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>Mancano alcuni file video delle telecamere per il backup</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>Incidente di backup: %1 &lt;br&gt; I file video delle seguenti telecamere non sono disponibili per l&apos;intervallo di tempo indicato:%2</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>Non ci sono abbastanza riquadri vuoti per visualizzare le telecamere selezionate. %n telecamera non sarà visualizzata.</numerusform>
            <numerusform>Non ci sono abbastanza riquadri vuoti per visualizzare le telecamere selezionate. %n telecamere non saranno visualizzate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackTool</name>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
</context>
<context>
    <name>PlaybackWidget</name>
    <message>
        <source>Playback Viewer</source>
        <translation>Visualizzatore di riproduzione</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Larghezza di banda</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferenze non salvate</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>Impossibile salvare le preferenze in %1. Le modifiche valgono solo fino alla chiusura di Zelo Viewer.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>Chiusura di Zelo Viewer</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Chiusura di Zelo Viewer per applicare le modifiche della larghezza di banda. Riavviare Zelo Viewer manualmente.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Chiusura di Zelo Viewer per applicare le impostazioni della lingua. Riavviare Zelo Viewer manualmente.</translation>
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
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>Seleziona il file di sessione</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>File di sessione (*.zelo);;Tutti i file(*)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Caricamento...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Connessione di rete con l&apos;NVR non riuscita&lt;/h1&gt;&lt;h3&gt;Verificare che l&apos;NVR o la connessione di rete siano in linea&lt;br&gt;Chiudere questa finestra e riaprirla per riprovare&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Porta HTTP non raggiungibile</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>ATTENZIONE: impossibile raggiungere l&apos;NVR «%1» sulla porta «%2».

Impostare a 80 la porta HTTP dell&apos;NVR 
oppure configurare il router per inoltrare la porta «%3» all&apos;NVR.
(La configurazione delle porte è in Impostazioni-&gt;Rete-&gt;Accesso WAN...)
</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>ERRORE: impossibile raggiungere l&apos;NVR «%1» sulla porta «%2».

Verificare che la porta HTTP dell&apos;NVR sia stata inoltrata.
(La configurazione delle porte è in Impostazioni-&gt;Rete-&gt;Accesso WAN...)
</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>È in corso il download di un file di backup, attendere il completamento</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>Errore del gestore dei download</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>Qui si possono scaricare solo i file offerti dall&apos;NVR.</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>Seleziona il nome del file da scaricare</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>Download del video di backup selezionato non riuscito per un errore di rete. Riprovare...</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>Caricamento .....</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>Salva istantanea in:</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select New Save Path</source>
        <translation>Seleziona un nuovo percorso di salvataggio</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>Errore nel nome del file dell&apos;istantanea</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Il nome del file dell&apos;istantanea non può contenere nessuno dei seguenti caratteri: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>Errore dell&apos;istantanea</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>L&apos;immagine video per l&apos;istantanea non è disponibile: è in caricamento o al momento non disponibile. Riprovare più tardi</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>Istantanea non riuscita</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>Impossibile salvare l&apos;istantanea: &lt;b&gt;%1&lt;/b&gt;. Riprovare cambiando il nome o la posizione del file</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>L&apos;istantanea esiste già</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>Il file &lt;b&gt;«%1»&lt;/b&gt; esiste già. &lt;br&gt;Fare clic su «Sì» per sovrascriverlo o su «No» per annullare</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>Istantanea salvata</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>Istantanea salvata correttamente &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>Aggiorna le miniature ogni minuto</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>Non aggiornare mai le miniature</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>Aggiorna le miniature ogni %n minuto</numerusform>
            <numerusform>Aggiorna le miniature ogni %n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Riproduci audio</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>Riproduci l&apos;audio di questa telecamera</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Ferma audio</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>Ferma l&apos;audio di questa telecamera</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>Abilita PTZ per questa telecamera</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>E-PTZ</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>Abilita E-PTZ per questa telecamera</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>Mostra controlli PTZ</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>Mostra controlli EPTZ</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>Abilita EPTZ per questa telecamera</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>Seleziona tutti i riquadri del layout</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>Deseleziona tutti i riquadri del layout</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Scambia video</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>Scambia il video tra due riquadri selezionati</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Rimuovi video</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>Rimuovi il video dai riquadri selezionati</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation> TELECAMERA RIMOSSA</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation> ... connessione</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation> (IN DIRETTA)</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation> (FERMO)</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation> (RIPRODUZIONE)</translation>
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
        <translation> TELECAMERA NON IN LINEA</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>: connessione all&apos;NVR....</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation> IMPOSTAZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>Flusso interrotto.... tentativo di ripristino</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation> ERRORE DI RIPRODUZIONE</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>Permesso di riproduzione negato</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>Non si dispone del permesso di riprodurre il video di questa telecamera.</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>Limite di riproduzione raggiunto</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>L&apos;NVR «%1» ha raggiunto il numero massimo di flussi di riproduzione supportati. Impossibile riprodurre il video di «%2».</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>Errore di riproduzione.</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>Impossibile mostrare il video registrato di «%1» per un errore durante la riproduzione.</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>Nessun dispositivo di uscita audio: il video prosegue senza audio.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>Nessun dispositivo di uscita audio disponibile. Il video prosegue senza audio.</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>Numero di preset richiesto</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>Inserire il numero di preset:</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>Intervallo della sequenza (%n secondo)</numerusform>
            <numerusform>Intervallo della sequenza (%n secondi)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>Riproduci questa telecamera da 1 minuto fa</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>Riproduci questa telecamera da 5 minuti fa</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>Riproduci questa telecamera da 10 minuti fa</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>Riproduci questa telecamera da 15 minuti fa</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>Riproduci questa telecamera da 20 minuti fa</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>Riproduci questa telecamera da 25 minuti fa</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>Riproduci questa telecamera da 30 minuti fa</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>Cambia titolo della scheda</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>Cambia il titolo di questa scheda</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>Mostra nome telecamera</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>Mostra o nascondi i nomi delle telecamere in questa scheda</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>Crea nuovo layout</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>Rimuovi layout</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>Rimuovere davvero il layout?</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>Titolo della scheda</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>Inserire il titolo della scheda:</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Mostra telecamere selezionate</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>Nessuna telecamera selezionata. Aggiungere un NVR o selezionare telecamere da un NVR esistente.</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>Non ci sono abbastanza riquadri vuoti per tutte le telecamere selezionate. Aprire un nuovo layout? Altrimenti sarà visualizzata solo una parte delle telecamere.</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>Mostra tutte le telecamere</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>Non ci sono NVR. Aggiungere prima un NVR.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Troppe telecamere</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>Il numero di telecamere supera il massimo visualizzabile contemporaneamente. Sarà visualizzata solo una parte delle telecamere.</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Tutte le telecamere</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>Aprire un layout e inserirvi dei video prima di usare la sequenza.</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>Non ci sono telecamere per la sequenza.</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Sequenza: 1 di 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Sequenza: %1 di %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>TUTTE LE TELECAMERE SONO NON IN LINEA</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Riproduzione immediata</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>Aggiungi NVR - Dati del dispositivo</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>Lasciare vuoto per usare la password predefinita dell&apos;NVR.</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>Vuoto: password predefinita dell&apos;NVR</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>Inserire il nome del dispositivo </translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>La telecamera ha attualmente un indirizzo IP statico.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Si consiglia vivamente di mantenere un indirizzo IP statico.</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>Nuove impostazioni di rete:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP statico</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>Impostazioni di rete della telecamera IP</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>Controllo della visualizzazione video</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>Non disattivare mai la visualizzazione video</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>Disattiva la visualizzazione video dopo un periodo di inattività di</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
</context>
<context>
    <name>ipcForm</name>
    <message>
        <source>Search For All IP Cameras</source>
        <translation>Cerca tutte le telecamere IP</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OPPURE</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>Cerca una telecamera IP specifica</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Ferma ricerca</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Display Video</source>
        <translation>Mostra video</translation>
    </message>
</context>
<context>
    <name>languagePageForm</name>
    <message>
        <source>Language Preference</source>
        <translation>Lingua preferita</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Selezionare una lingua</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>Il cambio di lingua richiede il riavvio di Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>Preferenze dei layout</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>Mostra i nomi delle telecamere all&apos;apertura di un layout</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>Apri un nuovo layout se la selezione non entra</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>Non avvisare all&apos;eliminazione di un layout non vuoto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>Caricamento....</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controlli di riproduzione</translation>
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
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Torna al live</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>Seleziona l&apos;ora di inizio della riproduzione</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>Vai all&apos;ora selezionata</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>Controlli PTZ</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Vicino</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Lontano</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>Abilita la gestione delle sessioni</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>Sessione di avvio:</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>File di sessione:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>Avvisami all&apos;uscita se la sessione non è salvata</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>Salva sempre la sessione all&apos;uscita</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>Non avvisarmi all&apos;uscita se la sessione non è salvata</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>Preferenze delle miniature</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>Preferenze della sequenza</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>Alterna solo le telecamere selezionate in un layout</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>Alterna tutte le telecamere in un layout</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>Intervallo della sequenza (10 secondi)</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>Preferenze della larghezza di banda</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>Questo computer è su una VPN o su una LAN lenta o congestionata</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>Benvenuto in Zelo Viewer</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Che cosa si desidera fare?</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Inizia una nuova sessione</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Apri una sessione esistente</translation>
    </message>
</context>
</TS>
