<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Back %1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward %1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadProgressWidget</name>
    <message>
        <source>Backup Download Progress</source>
        <translation>Avanzamento download backup</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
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
        <translation>Accesso all'NVR non riuscito. Riprovare?</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Rimuovi NVR</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>Selezionare un NVR da rimuovere.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Impostazioni NVR</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation type="unfinished"></translation>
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
        <source>Configuration File Corruputed</source>
        <translation>File di configurazione danneggiato</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>Il file di configurazione è danneggiato: NVR e layout potrebbero non essere caricati correttamente.</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Riproduci audio</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Ferma audio</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Mostra telecamere selezionate</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Scambia video</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Rimuovi video</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutSelector</name>
    <message>
        <source>1x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5x5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6x6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback all cameras</source>
        <translation type="unfinished"></translation>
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
        <source> Edit</source>
        <translation> Modifica</translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Il file di sessione '%1' non esiste</translation>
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
        <translation>Esci dall'applicazione</translation>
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
        <translation>Modifica le informazioni del NVR</translation>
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
        <translation>Apri la finestra delle impostazioni NVR</translation>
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
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>Seleziona un layout</translation>
    </message>
    <message>
        <source>1x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5x5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6x6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PBToolbar</name>
    <message>
        <source>Single-step rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>E-PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Riproduci audio</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Scambia video</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Rimuovi video</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Ferma audio</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are not enough empty tiles available to display selected cameras. %1 cameras will not be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>Chiusura di Zelo Viewer</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Labs NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelo Labs NVR -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Reach HTTP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please re-try again...</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&apos;%1&apos;&lt;/b&gt; file is already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update thumbnails every %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (1/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (1/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (1/8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (1/16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CAMERA OFFLINE</source>
        <translation> TELECAMERA NON IN LINEA</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>: connessione all'NVR....</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occured during playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message>
        <source>Sequence interval (%1 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Riproduci audio</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>Cambia titolo della scheda</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>Mostra nome telecamera</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Scambia video</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Rimuovi video</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration File Corruputed</source>
        <translation>File di configurazione danneggiato</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>Il file di configurazione è danneggiato: NVR e layout potrebbero non essere caricati correttamente.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Ferma audio</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controlli di riproduzione</translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 mins</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation type="unfinished"></translation>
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
