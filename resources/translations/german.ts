<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>Bitte wenden Sie sich wegen des internen Fehlers „PW=-1“ an Zelo Labs</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>Speicherzuweisung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>Nicht genügend Speicher. Bitte starten Sie die ZV-Wiedergabe neu!</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>%n Stunde zurück</numerusform>
            <numerusform>%n Stunden zurück</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>%n Stunde vor</numerusform>
            <numerusform>%n Stunden vor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>Mit dem Mausrad das Aktivitätsdiagramm zoomen</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>Auf dem NVR läuft ein lokales Backup.   </translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>In einer anderen Instanz von ZeloViewer läuft bereits ein Backup.   </translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>Ungültiger Backup-Zeitraum.   </translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>Interner Fehler bei der Backup-ID.   </translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>Interner Fehler beim Dateinamen.   </translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>Fehler beim Abbrechen des Backups.   </translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>Fehler beim Kopieren der heruntergeladenen Datei.   </translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>PC-Netzwerk oder NVR offline/nicht bereit.   </translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>Interner Fehler.   </translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>Der NVR dieser Ereignisse ist nicht mehr verfügbar, sie werden nicht heruntergeladen:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>Es wurde kein Ereignis für den Backup-Download angegeben.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Backup-Fehler</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>Beim Starten des Backups für das Ereignis %1 ist ein interner Fehler aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Wird heruntergeladen....   </translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>Nicht genügend Speicher beim Hinzufügen der Kamera: %1   </translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>Fertig.   </translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>Netzwerkfehler.   </translation>
    </message>
    <message>
        <source>Cancelled.   </source>
        <translation>Abgebrochen.   </translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <source>New Backup</source>
        <translation>Neues Backup</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>Geschätzte Backup-Größe: kein Ereignis ausgewählt</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>Backup-Speicherort:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>Kein Ereignis für das Backup ausgewählt</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>Geschätzte Backup-Größe: %1 MB</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>Bereit für das Backup</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>Neuen Backup-Pfad wählen</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>Backup fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>Backup gestartet!</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>Fehler im Backup-Pfad</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>Der angegebene Pfad &lt;b&gt;%1&lt;/b&gt; existiert nicht. Bitte wählen Sie einen anderen Pfad für den Backup-Download</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>Backup-Datei existiert bereits</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>Folgende Backup-Dateien sind bereits auf dem Datenträger vorhanden: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;„Ja“ überschreibt sie &lt;br&gt; „Nein“ überspringt sie</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>Am Speicherort &lt;b&gt;%1&lt;/b&gt; ist voraussichtlich nicht genügend Platz für alle Kameradateien frei&lt;br&gt;„OK“ lädt Kameradateien herunter, soweit der Platz reicht&lt;br&gt;„Abbrechen“ bricht diesen Backup-Auftrag ab</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>Zelo Viewer: Videoanzeige angehalten</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>Die Videoanzeige wurde automatisch angehalten, um Energie zu sparen. Klicken Sie auf die Schaltfläche unten, um sie fortzusetzen. Sie können diese Funktion unter Bearbeiten-&gt;Einstellungen-&gt;Anzeige abschalten oder die Leerlaufzeit ändern.</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>Video fortsetzen</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>Bei der Kamera ist derzeit DHCP aktiviert.</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>Wir empfehlen dringend, eine statische IP-Adresse festzulegen.</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>Die Kamera hat derzeit eine statische IP-Adresse.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Wir empfehlen dringend, die statische IP-Adresse beizubehalten.</translation>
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
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>Alle Backups und ausstehenden Downloads abbrechen</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>Für einen schnelleren Download empfiehlt es sich, im Hintergrund ein leeres Layout oder leere Kacheln zu lassen.</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Backup-Fortschritt</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>Download-Dateien werden erstellt...   </translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>Ereignis-Download neu laden / wiederholen</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>Download läuft: </translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>Download anhalten</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>Heruntergeladen: </translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Abgebrochen: </translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Wird heruntergeladen....   </translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Download fortsetzen</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>Angehalten.   </translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>Möchten Sie das Backup für dieses Ereignis wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Möchten Sie das Backup und alle ausstehenden Downloads wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>Die Anmeldung am NVR „%1“ ist fehlgeschlagen. Bitte prüfen Sie Benutzername und Passwort des NVR.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>NVR-Software-Update erforderlich</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>Der NVR „%1“ unterstützt nicht alle Funktionen dieser Version von Zelo Viewer. Wir empfehlen, die NVR-Software zu aktualisieren.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>Update für Zelo Viewer empfohlen</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>Diese Version von Zelo Viewer unterstützt nicht alle Funktionen des NVR „%1“. Wir empfehlen, Zelo Viewer zu aktualisieren.</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>Einrichtung des Streams fehlgeschlagen</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>Diese Version von Zelo Viewer unterstützt den NVR „%1“ nicht. Bitte aktualisieren Sie die NVR-Software.</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>Einige Funktionen nicht verfügbar</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>Einige Funktionen von Zelo Viewer sind mit dem NVR „%1“ möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>Update für Zelo Viewer ratsam</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>Bitte aktualisieren Sie Zelo Viewer für eine bessere Nutzung des NVR „%1“.</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>Doppelte IP-Adresse</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>Dieser NVR ist bereits Teil dieser Sitzung.</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>Die Anmeldung am NVR ist fehlgeschlagen. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>Ungültige Anmeldedaten</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>Benutzername und Passwort dürfen keine Leerzeichen oder Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>NVR-Software-Update erforderlich</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>Der NVR „%1“ unterstützt derzeit nur die Live-Ansicht aus der Ferne.
Die Wiedergabe wird nach einem Update der NVR-Software freigeschaltet
(lokal am NVR angemeldet: „Einstellungen-&gt;Software-Update“).</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>NVR kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>NVR: %1 ist für einen Backup-Download vorgemerkt. Bitte warten Sie oder brechen Sie das Backup ab, um ihn zu entfernen</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>NVR entfernen</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>Der NVR %1 kann im Moment nicht entfernt werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>Bitte wählen Sie einen NVR zum Entfernen aus.</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>NVR bearbeiten</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>Bitte wählen Sie einen NVR zum Bearbeiten aus.</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>Bitte wählen Sie jeweils nur einen NVR zum Bearbeiten aus.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>NVR-Einstellungen</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>Bitte wählen Sie zuerst einen NVR aus.</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>Bitte wählen Sie für diesen Vorgang nur einen NVR aus.</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>Der ausgewählte NVR ist derzeit offline. Bitte versuchen Sie es erneut, wenn er online ist.</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>Ein Fenster „%1“ für den NVR „%2“ ist geöffnet. Bitte schließen Sie es, bevor Sie „%3“ für den NVR „%4“ öffnen.</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>Beim Öffnen des Fensters „%1“ ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>Die Konfigurationsdatei ist beschädigt; NVRs und Layouts werden möglicherweise nicht vollständig geladen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>Möchten Sie den NVR %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>Zu viele NVRs</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>Diese Sitzung enthält bereits so viele NVRs, wie Zelo Viewer gleichzeitig verwenden kann (%1).</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>Die Konfiguration enthält mehr NVRs, als Zelo Viewer gleichzeitig verwenden kann (%1). Nur die ersten %1 wurden geladen.</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>Ereignisbeginn:</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>Ereignisende:</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>Die Kameras sind offline oder haben keine Backup-Berechtigung. Bitte prüfen Sie dies und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>Ereignisname:</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>Ereignisnamen automatisch erzeugen</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>Ausgewählte Kameras: 0</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>Ereignisdauer: 0 Sekunden</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>Ereigniseditor</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>Ausgewählte Kameras: %1</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>Ereignisdauer: negativ - Ende liegt vor dem Beginn</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>Fehler im Ereignisnamen</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Ein Ereignisname darf keines der folgenden Zeichen enthalten: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>Kamera %1 kann nicht Teil eines Backup-Ereignisses sein: Ihre Nummer übersteigt, was die Backup-Anfrage des NVR übertragen kann. Bitte wählen Sie sie ab.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3 %4</source>
        <translation>Ereignisdauer: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>Ereignisdauer: %1 %2 %3</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>Ereignisdauer: %1 %2</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>Ereignisdauer: %1</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No Incidents To Display</source>
        <translation>Keine Ereignisse vorhanden</translation>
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
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Ereignisse</translation>
    </message>
</context>
<context>
    <name>EventViewerDialog</name>
    <message>
        <source>Incident Viewer</source>
        <translation>Ereignisliste</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>Vollbild + Sequenz</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>IP-Adresse fehlt</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>Bitte geben Sie eine gültige IP-Adresse ein.</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>Die IP-Adresse %1 ist ungültig.</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>%1 Kamera gefunden</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>%1 Kameras gefunden</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>Dynamische IP (DHCP)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statische IP</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>Suche fehlgeschlagen</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>Die Suche kann auf diesem Computer keine Antworten der Kameras empfangen: Ein anderes Programm belegt den Netzwerkport. Schließen Sie andere IP-Kamera-Programme und suchen Sie erneut.</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>Keine Kameras gefunden</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>Keine Kameras gefunden. Entweder sind keine Kameras mit dem Netzwerk verbunden, die Kameras sind nicht eingeschaltet, oder Broadcast-Pakete sind in diesem Netzwerk nicht zulässig.</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>Keine Kamera ausgewählt</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>Bitte wählen Sie eine Kamera zur Anzeige aus.</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>HD-Video der Kamera unter %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>Keine Verbindung zur Kamera</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>Die Verbindung zur Kamera konnte nicht hergestellt werden. Möglicherweise ist die IP-Adresse der Kamera nicht erreichbar. Ist sie erreichbar, versuchen Sie es erneut; spätere Versuche können gelingen.</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>Bitte wählen Sie eine Kamera zum Konfigurieren aus.</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>Die Kamera wird neu konfiguriert und in den Suchergebnissen deaktiviert. Um Video der Kamera zu sehen oder sie anders zu konfigurieren, suchen Sie die Kamera erneut; der Neustart dauert etwa 2 Minuten.</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>Neukonfiguration der Kamera fehlgeschlagen</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>Möglicherweise passen die eingestellten Parameter nicht zusammen, oder in diesem Netzwerk gibt es bereits ein Gerät mit derselben IP-Adresse.</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>DHCP - dynamische IP</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>Kamera wird neu konfiguriert</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>Warnung: Falsche oder widersprüchliche Netzwerkparameter</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>IP-Adresse, Subnetzmaske und Gateway passen nicht zusammen, oder die nicht lokale IP-Adresse ist falsch. Möchten Sie die Kamera wirklich neu konfigurieren?</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>Ungültige IP-Adresse, Subnetzmaske oder ungültiges Gateway. Die Kamera wird nicht konfiguriert.</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>Subnetzmaske: %1</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>MAC-Adresse: %1</translation>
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
        <translation>Keine Verbindung zur Kamera</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>Die Kamera ist in diesem Netzwerk nicht erreichbar oder antwortet nicht. Um Video anzuzeigen, muss die Kamera für das lokale Netzwerk konfiguriert sein.</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>IP-Kamera-Ansicht</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>Alle Kameras anzeigen</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>Nicht alle Kameras konnten angezeigt werden, da nicht genügend freie Kacheln vorhanden sind.</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Ausgewählte Kameras anzeigen</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>Eine oder mehrere der ausgewählten Kameras werden bereits in den rot markierten Kacheln angezeigt.</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Video tauschen</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>Bitte wählen Sie genau zwei Kacheln zum Tauschen aus.</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Video entfernen</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>Bitte wählen Sie die Kacheln aus, aus denen das Video entfernt werden soll</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>Das Video einiger ausgewählter Kacheln konnte jetzt nicht entfernt werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>Keine Kameras für die Sequenz ausgewählt oder anzeigbar. Die Optionen unter 
Bearbeiten-&gt;Einstellungen-&gt;Sequenz aktivieren die Sequenz für alle Kameras</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>Bitte warten Sie, bis die Verbindung zum NVR wiederhergestellt ist, bevor Sie die Sequenz starten.</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>Bitte belegen Sie zuerst Kacheln mit Video, bevor Sie die Sequenz verwenden.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Sequenz: 1 von 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Sequenz: %1 von %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>ALLE KAMERAS SIND OFFLINE</translation>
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
        <translation>Alle Kameras wiedergeben</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Sitzungsdateien (*.zelo);;Alle Dateien(*)</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>Neue Sitzung anlegen</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Vorhandene Sitzung öffnen</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>Aktuelle Sitzung speichern</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>Sitzung speichern unter...</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>Aktuelle Sitzung als neue Sitzung speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>Alle Kacheln auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>Auswahl aller Kacheln aufheben</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR hinzufügen</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>NVR zur aktuellen Sitzung hinzufügen</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>NVR bearbeiten</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>NVR-Angaben bearbeiten</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>NVR entfernen</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>NVR aus der aktuellen Sitzung entfernen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>Einstellungen anzeigen und ändern</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>NVR-Einstellungen</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>Fenster mit den NVR-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>Geräte anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>Gerätebereich ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Auswahl zeigen</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>Ausgewählte Kameras in einem Layout anzeigen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>Alle Kameras in einem neuen Layout anzeigen</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>Ausgewählte Kameras nacheinander im Vollbild zeigen</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>Sequenz (alle)</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>Alle Kameras nacheinander im Vollbild zeigen</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>Wiedergabesteuerung anzeigen</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>IP-Kameras</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>IP-Kamera-Ansicht öffnen</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Backup-Fortschritt</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>Fenster mit dem Fortschritt der Backup-Downloads</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>Über Zelo Viewer...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>Werkzeugleiste von Zelo Viewer</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;Dieses Programm wird ohne Mängelgewähr und ohne jegliche Garantie bereitgestellt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>Über Zelo Viewer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>Bitte schließen Sie die Wiedergabe-Ansicht, bevor Sie die Sitzung wechseln.</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>Backup-Download läuft</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Möchten Sie das Backup und alle ausstehenden Downloads wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>Die Sitzungseinstellungen wurden geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>Zu öffnende Sitzungsdatei wählen</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>Sitzung geöffnet</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>Fehler beim Lesen der Sitzungsdaten. Die Datei ist vermutlich beschädigt.</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Sitzung gespeichert</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>Fehler beim Schreiben der Sitzungsdaten. Bitte prüfen Sie die Dateiberechtigungen.</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>Datei zum Speichern der Sitzung angeben</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>Konfigurationsversion nicht unterstützt</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>Die Formatversion der Konfigurationsdatei wird von dieser Version von Zelo Viewer nicht unterstützt.</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>Sitzungsdatei existiert nicht</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>Die Sitzungsdatei „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Sitzungspasswort</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>Bitte geben Sie das Passwort ein, mit dem die Sitzung %1 gespeichert wurde</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>Fehler beim Lesen der Sitzungsdaten</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>Beim Lesen der Sitzungsdaten ist ein Fehler aufgetreten. Entweder ist die Datei beschädigt oder das Passwort ist falsch. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>NVR-Einstellungen</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>Sequenz (alle)</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>IP-Kameras</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>Die Konfigurationsdatei konnte nicht vollständig gelesen werden; alles Lesbare wurde geladen. Die ursprüngliche Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>Die Konfigurationsdatei %1 konnte weder gelesen noch beiseitegelegt werden. Sie bleibt unverändert, und Änderungen werden nicht in ihr gespeichert.</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>Konfigurationsdatei beschädigt</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>Konfiguration nicht gespeichert</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>Die Konfiguration konnte nicht in %1 gespeichert werden. Trotzdem beenden? Die Änderungen seit dem letzten Speichern gehen verloren.</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>Änderungen an der Konfiguration konnten nicht in %1 gespeichert werden. Sie bleiben erhalten und werden bei der nächsten Änderung und beim Beenden von Zelo Viewer erneut gespeichert.</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>Es gibt keine Konfigurationsdatei %1, aber eine Kopie einer früheren, die nicht vollständig gelesen werden konnte, wurde als %2 aufbewahrt. Die Konfiguration aus dieser Kopie wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>Konfiguration wiederherstellen</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>Die Einstellungsdatei %1 war keine reguläre Datei und konnte nicht gelesen werden. Sie wurde nach %2 verschoben, und die Standardeinstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>Einstellungen nicht gelesen</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>In den Ordner %1, in dem die Konfigurationsdatei liegt, kann nicht geschrieben werden: Erlauben Sie dort das Schreiben oder machen Sie die Konfigurationsdatei zu einer gewöhnlichen Datei.</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>Die Konfigurationsdatei %1 ist ein symbolischer Link, der nie bei einer Datei endet (eine Schleife von Links). Die Konfiguration kann erst gelesen oder gespeichert werden, wenn der Link repariert ist.</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>Konfiguration nicht gelesen</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>Die Konfiguration konnte nicht nach %1 wiederhergestellt werden (%2). Die Kopie %3 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>Konfiguration nicht wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>Layout wählen</translation>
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
        <translation>Einzelschritt zurück</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>Video zurückspulen</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Video anhalten</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>Video vorspulen</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>Einzelschritt vor</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>Datum und Uhrzeit einstellen und auf „Springen“ klicken, um zu einem bestimmten Datum zu springen</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>Uhrzeit hier einstellen und auf „Springen“ klicken, um zu einer bestimmten Zeit zu springen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>Video ab der gewählten Zeit abspielen</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>Asynchrone Wiedergabe</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>Aktueller Wiedergabemodus</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>Ereignisse für Backups anlegen oder bearbeiten</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>Video sichern</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>Für Schnappschüsse „1x1“ verwenden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>Schwenken-Neigen-Zoomen</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>Sitzungspasswort</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>Passwort eingeben – Abbrechen speichert ohne Passwort</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>Bitte aktualisieren Sie die Software des NVR am NVR über „Einstellungen-&gt;Software aktualisieren“.</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>Kachel unterstützt keine Wiedergabe</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>Der NVR dieser Kachel unterstützt keine Fernwiedergabe mit Zelo Viewer.</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>Keine Kacheln für die Wiedergabe ausgewählt</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>Bitte wählen Sie eine oder mehrere Kacheln für die Wiedergabe aus.</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>Ausgewählte Kacheln unterstützen keine Wiedergabe</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>Die Kacheln ohne Wiedergabeunterstützung werden automatisch abgewählt.</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>Kacheln unterstützen keine Wiedergabe</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>Um diese Meldung nicht mehr zu sehen, stellen Sie unter Bearbeiten-&gt;Einstellungen-&gt;Wiedergabe die Wiedergabe nur ausgewählter Kacheln ein und wählen Sie nur Kacheln von NVRs mit Fernwiedergabe aus.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>Dieses Layout enthält %n Kachel eines NVR, der keine Fernwiedergabe mit Zelo Viewer unterstützt. Diese Kachel zeigt weiterhin Live-Video.</numerusform>
            <numerusform>Dieses Layout enthält %n Kacheln von NVRs, die keine Fernwiedergabe mit Zelo Viewer unterstützen. Diese Kacheln zeigen weiterhin Live-Video.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>Ihre Auswahl enthält %n Kachel eines NVR, der keine Fernwiedergabe mit Zelo Viewer unterstützt.</numerusform>
            <numerusform>Ihre Auswahl enthält %n Kacheln von NVRs, die keine Fernwiedergabe mit Zelo Viewer unterstützen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>Aktivitätsdaten werden erzeugt</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>Bitte warten Sie, bis die Daten erzeugt sind, bevor Sie diesen Vorgang ausführen.</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>Wiedergabe aller Kameras läuft</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>Bitte warten Sie, bis die Wiedergabe aller Kameras abgeschlossen ist, bevor Sie diesen Vorgang ausführen.</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>Layoutwechsel</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>Es werden Kameras wiedergegeben. Möchten Sie das Layout wirklich wechseln?</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>Keine Kameras</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>Es gibt keine Kameras zur Wiedergabe. Bitte fügen Sie dem NVR zuerst Kameras hinzu.</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>Alle Kameras bereits in Wiedergabe</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>Das aktuelle Layout zeigt bereits alle Kameras, die wiedergegeben werden können.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Zu viele Kameras</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>Es gibt zu viele Kameras für die Wiedergabe.</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>Kachel belegt</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>Belegte Kachel durch die neue Kamera ersetzen?</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>Keine Kacheln verfügbar</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>Es sind keine freien Kacheln für die ausgewählten Kameras vorhanden.</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>Nicht genügend Kacheln verfügbar</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>Kamera doppelt</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>Kamera „%1“ wird bereits angezeigt.</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>Fehler beim Starten der Wiedergabe</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>Fehler %1 beim Starten der Wiedergabe der Kamera in Kachel %2</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>Kamera kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>Bitte verlassen Sie das Vollbild und ersetzen Sie dann die Kamera</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>Kamera kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>Bitte verlassen Sie das Vollbild und entfernen Sie dann die Kamera</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>Videofehler beim Schnappschuss</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>Kein Videobild für den Schnappschuss verfügbar: Es wird gerade geladen oder ist im Moment nicht verfügbar. Bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>Der Vorgang konnte nicht ausgeführt werden, da nicht genügend Speicher verfügbar ist. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>Neues Ereignis</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>Der NVR ist offline oder unterstützt möglicherweise keine Backups. Bitte prüfen Sie dies und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>Ereignis doppelt</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>Dieses Ereignis existiert bereits und wird der Ereignisliste nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>Ereignisname doppelt</translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>Dieser Ereignisname existiert bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>Ereignis bearbeiten</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>Keine Kameravideodateien für das Backup</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>Backup-Ereignis %1: &lt;br&gt; Für den angegebenen Zeitraum sind keine Videodateien der Kameras verfügbar. Das Ereignis wird der Backup-Liste nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>Einige Kameravideodateien für das Backup fehlen</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>Backup-Ereignis %1: &lt;br&gt; Folgende Kameravideodateien sind für den angegebenen Zeitraum nicht verfügbar:%2</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>Es sind nicht genügend freie Kacheln für die ausgewählten Kameras vorhanden. %n Kamera wird nicht angezeigt.</numerusform>
            <numerusform>Es sind nicht genügend freie Kacheln für die ausgewählten Kameras vorhanden. %n Kameras werden nicht angezeigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackTool</name>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>PlaybackWidget</name>
    <message>
        <source>Playback Viewer</source>
        <translation>Wiedergabe-Ansicht</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Layouts</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Vorschaubilder</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden. Die Änderungen gelten nur, bis Zelo Viewer beendet wird.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>Zelo Viewer wird beendet</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer wird beendet, damit die Bandbreitenänderungen wirksam werden. Bitte starten Sie Zelo Viewer manuell neu.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer wird beendet, damit die Spracheinstellungen wirksam werden. Bitte starten Sie Zelo Viewer manuell neu.</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>Sitzungsdatei wählen</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Sitzungsdateien (*.zelo);;Alle Dateien(*)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Wird geladen...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Netzwerkverbindung zum NVR fehlgeschlagen&lt;/h1&gt;&lt;h3&gt;Stellen Sie sicher, dass der NVR bzw. die Netzwerkverbindung online ist&lt;br&gt;Schließen Sie dieses Fenster und öffnen Sie es erneut, um es noch einmal zu versuchen&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>HTTP-Port nicht erreichbar</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>WARNUNG: NVR „%1“ ist an Port „%2“ nicht erreichbar.

Bitte stellen Sie den HTTP-Port des NVR auf 80 
oder leiten Sie am Router den Port „%3“ an den NVR weiter.
(Die Port-Konfiguration finden Sie unter Einstellungen-&gt;Netzwerk-&gt;WAN-Zugriff...)
</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>FEHLER: NVR „%1“ ist an Port „%2“ nicht erreichbar.

Bitte prüfen Sie, ob der HTTP-Port des NVR weitergeleitet wird.
(Die Port-Konfiguration finden Sie unter Einstellungen-&gt;Netzwerk-&gt;WAN-Zugriff...)
</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>Download läuft</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>Eine Backup-Datei wird gerade heruntergeladen, bitte warten Sie, bis der Download abgeschlossen ist</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>Fehler im Download-Manager</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>Hier können nur Dateien heruntergeladen werden, die der NVR anbietet.</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>Dateinamen für den Download wählen</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>Das ausgewählte Backup-Video konnte wegen eines Netzwerkfehlers nicht heruntergeladen werden. Bitte versuchen Sie es erneut...</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>Wird geladen .....</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>Schnappschuss speichern unter:</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select New Save Path</source>
        <translation>Neuen Speicherort wählen</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>Fehler im Dateinamen des Schnappschusses</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Der Dateiname des Schnappschusses darf keines der folgenden Zeichen enthalten: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>Schnappschuss-Fehler</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>Kein Videobild für den Schnappschuss verfügbar: Es wird gerade geladen oder ist im Moment nicht verfügbar. Bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>Schnappschuss fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>Das Schnappschussbild &lt;b&gt;%1&lt;/b&gt; konnte nicht gespeichert werden. Bitte versuchen Sie es später mit einem anderen Dateinamen oder Speicherort erneut</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>Schnappschussbild existiert bereits</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>&lt;b&gt;„%1“&lt;/b&gt;: Die Datei existiert bereits. &lt;br&gt;Klicken Sie auf „Ja“, um sie zu überschreiben, oder auf „Nein“, um abzubrechen</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>Schnappschuss gespeichert</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>Schnappschussbild erfolgreich gespeichert &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>Vorschaubilder jede Minute aktualisieren</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>Vorschaubilder nie aktualisieren</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>Vorschaubilder jede %n Minute aktualisieren</numerusform>
            <numerusform>Vorschaubilder alle %n Minuten aktualisieren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Audio abspielen</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>Audio dieser Kamera abspielen</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Audio stoppen</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>Audio dieser Kamera stoppen</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>PTZ für diese Kamera aktivieren</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>E-PTZ</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>E-PTZ für diese Kamera aktivieren</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>PTZ-Steuerung anzeigen</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>EPTZ-Steuerung anzeigen</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>EPTZ für diese Kamera aktivieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>Alle Kacheln des Layouts auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>Auswahl aller Kacheln des Layouts aufheben</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Video tauschen</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>Video zwischen zwei ausgewählten Kacheln tauschen</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Video entfernen</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>Video aus den ausgewählten Kacheln entfernen</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation> KAMERA ENTFERNT</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation> ... Verbindungsaufbau</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation> (LIVEBILD)</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation> (GESTOPPT)</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation> (WIEDERGABE)</translation>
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
        <translation> KAMERA OFFLINE</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>: Verbindung zum NVR....</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation> EINRICHTUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>Stream unterbrochen.... Wiederherstellung läuft</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation> WIEDERGABEFEHLER</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>Keine Berechtigung zur Wiedergabe</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>Sie sind nicht berechtigt, Video dieser Kamera wiederzugeben.</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>Wiedergabelimit erreicht</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>Der NVR „%1“ hat die maximale Anzahl an Wiedergabe-Streams erreicht. Video für „%2“ kann nicht wiedergegeben werden.</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>Wiedergabefehler.</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>Aufgezeichnetes Video für „%1“ kann nicht angezeigt werden, da bei der Wiedergabe ein Fehler aufgetreten ist.</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>Kein Audioausgabegerät: Das Video läuft ohne Ton weiter.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>Kein Audioausgabegerät verfügbar. Das Video läuft ohne Ton weiter.</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>Preset-Nummer erforderlich</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>Bitte Preset-Nummer eingeben:</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>Sequenzintervall (%n Sekunde)</numerusform>
            <numerusform>Sequenzintervall (%n Sekunden)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>Letzte Minute wiedergeben</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>Letzte 5 Minuten wiedergeben</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>Letzte 10 Minuten wiedergeben</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>Letzte 15 Minuten wiedergeben</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>Letzte 20 Minuten wiedergeben</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>Letzte 25 Minuten wiedergeben</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>Letzte 30 Minuten wiedergeben</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>Tab-Titel ändern</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>Titel dieses Tabs ändern</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>Kameranamen anzeigen</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>Kameranamen in diesem Tab ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>Neues Layout erstellen</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>Layout entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>Möchten Sie das Layout wirklich entfernen?</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>Tab-Titel eingeben</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>Bitte geben Sie den Titel des Tabs ein:</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Ausgewählte Kameras anzeigen</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>Keine Kameras ausgewählt. Bitte fügen Sie einen NVR hinzu oder wählen Sie Kameras eines vorhandenen NVR aus.</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>Es gibt nicht genügend freie Kacheln für alle ausgewählten Kameras. Möchten Sie ein neues Layout öffnen? Andernfalls wird nur ein Teil der Kameras angezeigt.</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>Alle Kameras anzeigen</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>Es sind keine NVRs vorhanden. Bitte fügen Sie zuerst einen NVR hinzu.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Zu viele Kameras</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>Es gibt mehr Kameras, als gleichzeitig angezeigt werden können. Nur ein Teil der Kameras wird angezeigt.</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Alle Kameras</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>Bitte öffnen Sie ein Layout und belegen Sie es mit Video, bevor Sie die Sequenz verwenden.</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>Es gibt keine Kameras für die Sequenz.</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Sequenz: 1 von 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Sequenz: %1 von %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>ALLE KAMERAS SIND OFFLINE</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Sofortwiedergabe</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>NVR hinzufügen - Geräteangaben</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>Leer lassen, um das Standardpasswort des NVR zu verwenden.</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>Leer: Standardpasswort des NVR</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>Gerätenamen eingeben </translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>Die Kamera hat derzeit eine statische IP-Adresse.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Wir empfehlen dringend, die statische IP-Adresse beizubehalten.</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>Neue Netzwerkeinstellungen:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statische IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>Netzwerkeinstellungen der IP-Kamera</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>Steuerung der Videoanzeige</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>Videoanzeige nie abschalten</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>Videoanzeige abschalten bei Inaktivität von</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>ipcForm</name>
    <message>
        <source>Search For All IP Cameras</source>
        <translation>Alle IP-Kameras suchen</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>Bestimmte IP-Kamera suchen</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Display Video</source>
        <translation>Video anzeigen</translation>
    </message>
</context>
<context>
    <name>languagePageForm</name>
    <message>
        <source>Language Preference</source>
        <translation>Spracheinstellung</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Bitte wählen Sie eine Sprache</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>Hinweis: Ein Sprachwechsel erfordert einen Neustart von Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>Layout-Einstellungen</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>Kameranamen beim Öffnen eines Layouts anzeigen</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>Neues Layout, wenn die Auswahl nicht ins aktuelle passt</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>Beim Löschen eines nicht leeren Layouts nicht warnen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>Wird geladen....</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Wiedergabesteuerung</translation>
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
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>Startzeit der Wiedergabe</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>Zur gewählten Zeit</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>PTZ-Steuerung</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Nah</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Weit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>Sitzungsverwaltung aktivieren</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>Sitzung beim Start:</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>Sitzungsdatei:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>Beim Beenden warnen, wenn die Sitzung nicht gespeichert ist</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>Sitzung beim Beenden immer speichern</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>Beim Beenden nicht warnen, wenn die Sitzung nicht gespeichert ist</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>Vorschaubild-Einstellungen</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>Sequenz-Einstellungen</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>Nur ausgewählte Kameras eines Layouts durchlaufen</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>Alle Kameras eines Layouts durchlaufen</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>Sequenzintervall (10 Sekunden)</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>Bandbreiten-Einstellungen</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>Verbindung über VPN oder langsames/überlastetes LAN</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>Willkommen bei Zelo Viewer</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Neue Sitzung starten</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Vorhandene Sitzung öffnen</translation>
    </message>
</context>
</TS>
