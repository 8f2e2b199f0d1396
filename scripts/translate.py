#!/usr/bin/env python3
"""Fills the application's catalogues under resources/translations after
lupdate has brought their source texts up to date:
  italian.ts  the Italian texts of the table below (others stay unfinished
              and show in English);
  pseudo.ts   every text transformed mechanically (accented letters, kept
              place markers and tags, widened by a third), to find texts that
              miss translation and layouts that cannot grow.
Run: lupdate -no-obsolete -locations none src/gui -ts resources/translations/{italian,pseudo}.ts
     python3 scripts/translate.py"""
import html, re, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'translations')

ITALIAN = {
    'New Session': 'Nuova sessione', 'Open Session': 'Apri sessione', 'Save Session': 'Salva sessione',
    'Save Session As...': 'Salva sessione con nome...', 'Quit': 'Esci', 'Select All': 'Seleziona tutto',
    'Unselect All': 'Deseleziona tutto', 'Add NVR': 'Aggiungi NVR', 'Edit NVR': 'Modifica NVR',
    'Remove NVR': 'Rimuovi NVR', 'Preferences...': 'Preferenze...', 'NVR Settings': 'Impostazioni NVR',
    'Show Tool Bar': 'Mostra barra degli strumenti', 'Show Status Bar': 'Mostra barra di stato',
    'Show Devices': 'Mostra dispositivi', 'Show Selected': 'Mostra selezionate', 'Show All': 'Mostra tutte',
    'Sequence': 'Sequenza', 'Sequence All': 'Sequenza di tutte', 'Playback Tool': 'Riproduzione',
    'IP Camera Tool': 'Telecamere IP', 'Backup Download Progress': 'Avanzamento download backup',
    'About': 'Informazioni', 'File': 'File', ' Edit': ' Modifica', 'View': 'Visualizza', 'Tools': 'Strumenti',
    'Help': 'Aiuto', 'Zelo Viewer Tool Bar': 'Barra degli strumenti di Zelo Viewer', 'Welcome!': 'Benvenuto!',
    'Create a new session': 'Crea una nuova sessione', 'Open an existing session': 'Apri una sessione esistente',
    'Save the current session': 'Salva la sessione corrente',
    'Save the current session as a new session': 'Salva la sessione corrente come nuova sessione',
    'Exit the application': "Esci dall'applicazione", 'Select all tiles': 'Seleziona tutti i riquadri',
    'Unselect all tiles': 'Deseleziona tutti i riquadri', 'Add a NVR to the current session': 'Aggiungi un NVR alla sessione corrente',
    'Edit NVR information': 'Modifica le informazioni del NVR',
    'Remove a NVR from the current session': 'Rimuovi un NVR dalla sessione corrente',
    'Examine and set preferences': 'Esamina e imposta le preferenze', 'Open NVR settings window': 'Apri la finestra delle impostazioni NVR',
    'Show or hide the tool bar': 'Mostra o nascondi la barra degli strumenti',
    'Show or hide the status bar': 'Mostra o nascondi la barra di stato',
    'Show or hide the device information pane': 'Mostra o nascondi il riquadro dei dispositivi',
    'Show selected cameras in a layout': 'Mostra le telecamere selezionate in un layout',
    'Show all cameras in a new layout': 'Mostra tutte le telecamere in un nuovo layout',
    'Show a sequence of all selected cameras in fullscreen': 'Mostra in sequenza a schermo intero le telecamere selezionate',
    'Show a sequence of all cameras in fullscreen': 'Mostra in sequenza a schermo intero tutte le telecamere',
    'Show the Playback Controls': 'Mostra i controlli di riproduzione', 'Open IP Camera Viewer Tool': 'Apri il visualizzatore di telecamere IP',
    'Backup download progress window': 'Finestra di avanzamento del download dei backup', 'About Zelo Viewer...': 'Informazioni su Zelo Viewer...',
    'About Zelo Viewer': 'Informazioni su Zelo Viewer', 'Default': 'Predefinita', 'New session': 'Nuova sessione',
    'Please close the playback viewer before changing the session.': 'Chiudere il visualizzatore di riproduzione prima di cambiare sessione.',
    'Backup Download In Progress': 'Download del backup in corso',
    'Do you really want to Cancel backup and any pending download(s)?': 'Annullare davvero il backup e tutti i download in sospeso?',
    'The session settings have been modified.\nDo you want to save your changes?': 'Le impostazioni della sessione sono state modificate.\nSalvare le modifiche?',
    'Select Session File to Open': 'Seleziona il file di sessione da aprire', 'Session opened': 'Sessione aperta',
    'Error reading session data. The file is probably corrupted.': 'Errore nella lettura dei dati di sessione. Il file è probabilmente danneggiato.',
    'Session saved': 'Sessione salvata',
    'Error writing session data. Please check filesystem permissions.': 'Errore nella scrittura dei dati di sessione. Controllare i permessi del file system.',
    'Specify File to Save Session Information': 'Indica il file in cui salvare la sessione',
    'Configuration Version Not Supported': 'Versione della configurazione non supportata',
    'The format version of the configuration file is not supported by this version of Zelo Viewer.': 'La versione del formato del file di configurazione non è supportata da questa versione di Zelo Viewer.',
    'Session File Does Not Exist': 'Il file di sessione non esiste', "The session file '%1' does not exist": "Il file di sessione '%1' non esiste",
    'Session Password': 'Password della sessione',
    'Please enter the password that was used to save session %1': 'Inserire la password usata per salvare la sessione %1',
    'Error reading session data': 'Errore nella lettura dei dati di sessione',
    'There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?': 'Errore nella lettura dei dati di sessione. Il file è danneggiato o la password è errata. Riprovare?',
    'Session Data Files (*.zelo);;All Files(*)': 'File di sessione (*.zelo);;Tutti i file(*)',
    'You may provide a password or click Cancel to save without it': 'Inserire una password oppure fare clic su Annulla per salvare senza',
    'Password:': 'Password:', 'Re-type Password:': 'Ripeti la password:', 'Welcome': 'Benvenuto',
    'Welcome to Zelo Viewer': 'Benvenuto in Zelo Viewer', 'What would you like to do?': 'Che cosa si desidera fare?',
    'Start a new session': 'Inizia una nuova sessione', 'Open an existing session': 'Apri una sessione esistente',
    'Zelo Viewer Video Display Suspended': 'Visualizzazione video di Zelo Viewer sospesa', 'Resume Video': 'Riprendi video',
    'Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit->Preferences->Display.': 'La visualizzazione video è stata sospesa automaticamente per risparmiare energia. Fare clic sul pulsante qui sotto per riprenderla. È possibile disattivare questa funzione o cambiare il tempo di inattività da Modifica->Preferenze->Schermo.',
    'Configuration File Corruputed': 'File di configurazione danneggiato',
    'The configuration file is corrupted and all NVRs and layouts may not load properly.': 'Il file di configurazione è danneggiato: NVR e layout potrebbero non essere caricati correttamente.',
    'Devices': 'Dispositivi', 'Warning': 'Attenzione', 'Create New Layout': 'Crea nuovo layout', 'Select a Layout': 'Seleziona un layout',
    'Remove Layout': 'Rimuovi layout', 'Are you sure you want to remove the layout?': 'Rimuovere davvero il layout?',
    'Enter Tab Title': 'Titolo della scheda', 'Please enter title of tab:': 'Inserire il titolo della scheda:',
    'Change Tab Title': 'Cambia titolo della scheda', 'Show Camera Name': 'Mostra nome telecamera', 'Swap Video': 'Scambia video',
    'Remove Video': 'Rimuovi video', 'Play Audio': 'Riproduci audio', 'Stop Audio': 'Ferma audio', 'Actions': 'Azioni',
    'All Cameras': 'Tutte le telecamere', 'Show All Cameras': 'Mostra tutte le telecamere', 'Show Selected Cameras': 'Mostra telecamere selezionate',
    'There are no NVRs. Please add a NVR first.': 'Non ci sono NVR. Aggiungere prima un NVR.',
    'Fullscreen': 'Schermo intero', 'Instant Playback': 'Riproduzione immediata', 'Playback Viewer': 'Visualizzatore di riproduzione',
    'Add NVR - Enter Device Information': 'Aggiungi NVR - Dati del dispositivo', 'IP Address:': 'Indirizzo IP:',
    'Port Number:': 'Porta:', 'User Name:': 'Nome utente:', 'Device Name:': 'Nome dispositivo:',
    'Repeated IP Address': 'Indirizzo IP ripetuto', 'This NVR is already a part of this session.': 'Questo NVR fa già parte della sessione.',
    'Login failed': 'Accesso non riuscito', 'Login Failed': 'Accesso non riuscito',
    'Failed to login to NVR. Do you want to try again?': "Accesso all'NVR non riuscito. Riprovare?",
    'Please select a NVR to remove.': 'Selezionare un NVR da rimuovere.', 'Please select a NVR to edit.': 'Selezionare un NVR da modificare.',
    'Preferences': 'Preferenze', 'Layouts': 'Layout', 'Thumbnails': 'Miniature', 'Bandwidth': 'Larghezza di banda',
    'Sessions': 'Sessioni', 'Display': 'Schermo', 'Language': 'Lingua', 'Custom': 'Personalizzata', 'None': 'Nessuna',
    'Exiting Zelo Viewer': 'Chiusura di Zelo Viewer', 'Select Session File': 'Seleziona il file di sessione',
    'Language Preference': 'Lingua preferita', 'Please select a language': 'Selezionare una lingua',
    'Note that language change requires a restart of Zelo Viewer': 'Il cambio di lingua richiede il riavvio di Zelo Viewer',
    'Minutes': 'Minuti', 'Seconds': 'Secondi', 'Hours': 'Ore', 'Go': 'Vai', 'Go Live': 'Torna al live', 'Close': 'Chiudi',
    'Snapshot': 'Istantanea', 'Save': 'Salva', 'Cancel': 'Annulla', 'Change': 'Cambia', 'File Name:': 'Nome file:',
    'Loading....': 'Caricamento....', 'Loading...': 'Caricamento...', 'Zelo Viewer': 'Zelo Viewer',
    'Never disable video display': 'Non disattivare mai la visualizzazione video',
    'Disable video display if there is no user activity for': 'Disattiva la visualizzazione video dopo un periodo di inattività di',
    'Video Display Control': 'Controllo della visualizzazione video', 'Playback Controls': 'Controlli di riproduzione',
    ' CAMERA OFFLINE': ' TELECAMERA NON IN LINEA', ' CAMERA REMOVED': ' TELECAMERA RIMOSSA', ' ... connecting': ' ... connessione',
    ': connecting to NVR....': ": connessione all'NVR....", 'Layout Preferences': 'Preferenze dei layout',
}

PSEUDO = dict(zip('aceinorsuyACEINORSUY', 'àçéîñöŕšüÿÀÇÉÎÑÖŔŠÜŸ'))

def pseudo(text):
    out, i = [], 0
    # Place markers (%1), tags and entities stay as they are.
    for m in re.finditer(r'%L?\d+|<[^>]*>|&\w+;|%%', text):
        out.append(''.join(PSEUDO.get(c, c) for c in text[i:m.start()]))
        out.append(m.group(0))
        i = m.end()
    out.append(''.join(PSEUDO.get(c, c) for c in text[i:]))
    body = ''.join(out)
    pad = '~' * max(1, len(text) // 3)
    return '[' + body + pad + ']'

def fill(name, translate):
    path = os.path.join(ROOT, name)
    s = open(path, encoding='utf-8').read()
    def one(m):
        source = html.unescape(m.group(2))
        t = translate(source)
        if t is None:
            return m.group(0)
        return m.group(1) + '<translation>' + html.escape(t, quote=False).replace('"', '&quot;') + '</translation>'
    s = re.sub(r'(<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?)<translation[^>]*>.*?</translation>', one, s, flags=re.S)
    open(path, 'w', encoding='utf-8').write(s)

fill('italian.ts', lambda t: ITALIAN.get(t))
fill('pseudo.ts', pseudo)
