<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>Skontaktuj się z Zelo Labs w sprawie błędu wewnętrznego „PW=-1”</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>Błąd przydziału pamięci</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>Brak pamięci. Uruchom ponownie narzędzie odtwarzania ZV!</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>Wstecz o %n godzinę</numerusform>
            <numerusform>Wstecz o %n godziny</numerusform>
            <numerusform>Wstecz o %n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>Naprzód o %n godzinę</numerusform>
            <numerusform>Naprzód o %n godziny</numerusform>
            <numerusform>Naprzód o %n godzin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>Użyj kółka myszy, aby powiększyć wykres aktywności</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>Na rejestratorze trwa lokalne tworzenie kopii zapasowej.   </translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>Kopia zapasowa jest już tworzona w innej aplikacji ZeloViewer.   </translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>Nieprawidłowy przedział czasu kopii zapasowej.   </translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>Wewnętrzny błąd identyfikatora kopii zapasowej.   </translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>Wewnętrzny błąd nazwy pliku.   </translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>Wystąpił błąd podczas anulowania kopii zapasowej.   </translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>Błąd kopiowania pobranego pliku.   </translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>Sieć komputera lub rejestrator jest offline/niegotowy.   </translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>Błąd wewnętrzny.   </translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>Rejestrator tych zdarzeń nie jest już dostępny, nie zostaną one pobrane:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>Nie podano żadnego zdarzenia do pobrania kopii zapasowej.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Błąd kopii zapasowej</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>Wystąpił błąd wewnętrzny podczas uruchamiania kopii zapasowej zdarzenia %1. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Pobieranie....   </translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>Brak pamięci podczas dodawania kamery: %1   </translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>Gotowe.   </translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>Błąd sieci.   </translation>
    </message>
    <message>
        <source>Cancelled.   </source>
        <translation>Anulowano.   </translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <source>New Backup</source>
        <translation>Nowa kopia zapasowa</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>Szacowany rozmiar kopii: nie wybrano zdarzenia</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>Lokalizacja kopii zapasowej:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>Nie wybrano zdarzeń do kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Utwórz kopię</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>Szacowany rozmiar kopii: %1 MB</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>Gotowe do utworzenia kopii</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>Wybierz nową ścieżkę kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>Kopia zapasowa nie powiodła się!</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>Rozpoczęto tworzenie kopii zapasowej!</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>Błąd ścieżki kopii zapasowej</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>Podana ścieżka &lt;b&gt;%1&lt;/b&gt; nie istnieje. Wybierz inną ścieżkę do pobrania kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>Plik kopii zapasowej już istnieje</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>Następujące pliki kopii zapasowej już istnieją na dysku: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Kliknij „Tak”, aby je zastąpić &lt;br&gt; Kliknij „Nie”, aby je pominąć</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Za mało miejsca na dysku</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>W lokalizacji &lt;b&gt;%1&lt;/b&gt; jest prawdopodobnie za mało wolnego miejsca na pobranie wszystkich plików kamer&lt;br&gt;Kliknij „OK”, aby pobierać pliki kamer, dopóki starczy miejsca&lt;br&gt;Kliknij „Anuluj”, aby anulować to zadanie kopii zapasowej</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>Zelo Viewer: wyświetlanie wideo wstrzymane</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>Wyświetlanie wideo zostało automatycznie wstrzymane w celu oszczędzania energii. Kliknij przycisk poniżej, aby je wznowić. Możesz wyłączyć tę funkcję lub zmienić czas bezczynności w menu Edycja-&gt;Preferencje-&gt;Wyświetlanie.</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>Wznów wideo</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>Kamera ma obecnie włączony DHCP.</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>Zdecydowanie zalecamy ustawienie statycznego adresu IP.</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>Kamera ma obecnie statyczny adres IP.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Zdecydowanie zalecamy zachowanie statycznego adresu IP.</translation>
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
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>Anuluj wszystkie kopie zapasowe i oczekujące pobierania</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>Aby przyspieszyć pobieranie, zaleca się pozostawienie w tle pustego układu lub pustego kafelka.</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Postęp pobierania kopii</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>Generowanie plików do pobrania...   </translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>Wczytaj ponownie / ponów pobieranie zdarzenia</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>Pobieranie: </translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>Wstrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Anuluj pobieranie</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>Pobrano: </translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Anulowano: </translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Pobieranie....   </translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Wznów pobieranie</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>Wstrzymano.   </translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>Czy na pewno anulować kopię zapasową tego zdarzenia?</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Czy na pewno anulować kopię zapasową i wszystkie oczekujące pobierania?</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>Logowanie do rejestratora „%1” nie powiodło się. Popraw nazwę użytkownika i hasło rejestratora.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Wymagana aktualizacja oprogramowania rejestratora</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>Rejestrator „%1” nie obsługuje wszystkich funkcji dostępnych w tej wersji Zelo Viewer. Zalecamy aktualizację oprogramowania rejestratora.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>Zalecana aktualizacja Zelo Viewer</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>Ta wersja Zelo Viewer nie obsługuje wszystkich funkcji rejestratora „%1”. Zalecamy aktualizację Zelo Viewer.</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>Nie udało się skonfigurować strumienia</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>Ta wersja Zelo Viewer nie obsługuje rejestratora „%1”. Zaktualizuj oprogramowanie rejestratora.</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>Niektóre funkcje niedostępne</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>Niektóre funkcje Zelo Viewer mogą być niedostępne z rejestratorem „%1”.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>Wskazana aktualizacja Zelo Viewer</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>Zaktualizuj Zelo Viewer, aby lepiej współpracował z rejestratorem „%1”.</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>Powtórzony adres IP</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>Ten rejestrator jest już częścią tej sesji.</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>Nie udało się zalogować do rejestratora. Czy spróbować ponownie?</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>Nieprawidłowe dane logowania</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>Nazwa użytkownika i hasło nie mogą zawierać spacji ani podziałów wiersza.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Wymagana aktualizacja oprogramowania rejestratora</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>Rejestrator „%1” obsługuje obecnie tylko zdalny podgląd na żywo.
Odtwarzanie zostanie włączone po aktualizacji oprogramowania rejestratora
(użyj „Ustawienia-&gt;Aktualizacja oprogramowania” po lokalnym zalogowaniu do rejestratora).</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>Nie można usunąć rejestratora</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>Rejestrator %1 jest na liście pobierania kopii zapasowych. Poczekaj lub anuluj kopię zapasową, aby go usunąć</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Usuń rejestrator</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>Rejestratora %1 nie można w tej chwili usunąć. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>Wybierz rejestrator do usunięcia.</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Edytuj rejestrator</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>Wybierz rejestrator do edycji.</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>Wybierz do edycji tylko jeden rejestrator naraz.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Ustawienia rejestratora</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>Najpierw wybierz rejestrator.</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>Wybierz tylko jeden rejestrator dla tej operacji.</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>Wybrany rejestrator jest obecnie offline. Spróbuj ponownie, gdy będzie online.</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>Okno „%1” dla rejestratora „%2” jest otwarte. Zamknij je przed otwarciem okna „%3” dla rejestratora „%4”.</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>Wystąpił błąd podczas otwierania okna „%1”.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>Plik konfiguracji jest uszkodzony; rejestratory i układy mogą nie zostać poprawnie wczytane.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>Czy na pewno chcesz usunąć rejestrator %1?</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>Zbyt wiele rejestratorów</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>Ta sesja zawiera już tyle rejestratorów, ile Zelo Viewer może używać jednocześnie (%1).</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>Konfiguracja zawiera więcej rejestratorów, niż Zelo Viewer może używać jednocześnie (%1). Wczytano tylko pierwsze %1.</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>Początek zdarzenia:</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>Koniec zdarzenia:</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>Kamery są offline lub nie mają uprawnień do kopii zapasowej. Sprawdź to i spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>Nazwa zdarzenia:</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>Automatycznie generuj nazwę zdarzenia</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>Wybrane kamery: 0</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>Czas trwania zdarzenia: 0 s</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>Edytor zdarzeń</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>Wybrane kamery: %1</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>Czas trwania zdarzenia: ujemny - koniec przed początkiem</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>Błąd nazwy zdarzenia</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Nazwa zdarzenia nie może zawierać żadnego z następujących znaków: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>Kamera %1 nie może należeć do zdarzenia kopii zapasowej: jej numer wykracza poza zakres żądania kopii zapasowej rejestratora. Odznacz ją.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3 %4</source>
        <translation>Czas trwania zdarzenia: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>Czas trwania zdarzenia: %1 %2 %3</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>Czas trwania zdarzenia: %1 %2</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>Czas trwania zdarzenia: %1</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>No Incidents To Display</source>
        <translation>Brak zdarzeń do wyświetlenia</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>NVR: </source>
        <translation>Rejestrator: </translation>
    </message>
    <message>
        <source>Start Time: </source>
        <translation>Początek: </translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>Koniec: </translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Zdarzenia</translation>
    </message>
</context>
<context>
    <name>EventViewerDialog</name>
    <message>
        <source>Incident Viewer</source>
        <translation>Przegląd zdarzeń</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>Pełny ekran + sekwencja</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>Brak adresu IP</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>Podaj prawidłowy adres IP.</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Nieprawidłowy adres IP</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>Adres IP %1 jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>Znaleziono kamer: %1</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>Znaleziono kamer: %1</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>Dynamiczny IP (DHCP)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statyczny IP</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>Wyszukiwanie nie powiodło się</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>Wyszukiwanie nie może odbierać odpowiedzi kamer na tym komputerze: inny program zajmuje port sieciowy. Zamknij inne narzędzia do kamer IP i wyszukaj ponownie.</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>Nie znaleziono kamer</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>Nie znaleziono kamer. Żadna kamera nie jest podłączona do sieci, kamery nie są włączone albo pakiety rozgłoszeniowe (broadcast) są w tej sieci niedozwolone.</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>Nie wybrano kamery</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>Wybierz kamerę do wyświetlenia.</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>Wideo HD z kamery pod adresem %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>Nie można połączyć się z kamerą</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>Nie udało się nawiązać połączenia z kamerą. Adres IP kamery może być nieosiągalny. Jeśli adres IP kamery jest osiągalny, spróbuj ponownie – kolejne próby mogą się powieść.</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>Wybierz kamerę do skonfigurowania.</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>Kamera jest ponownie konfigurowana i zostanie wyłączona w wynikach wyszukiwania. Aby zobaczyć wideo z kamery lub skonfigurować ją inaczej, wyszukaj ją ponownie po około 2 minutach potrzebnych na ponowne uruchomienie.</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>Ponowna konfiguracja kamery nie powiodła się</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>Przyczyną mogą być niespójne parametry albo w tej sieci istnieje już urządzenie o tym samym adresie IP.</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>DHCP - dynamiczny IP</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>Trwa ponowna konfiguracja kamery</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>Ostrzeżenie: nieprawidłowe lub niespójne parametry sieci</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>Niespójny zestaw adresu IP, maski podsieci i bramy albo nieprawidłowy, nielokalny adres IP. Czy na pewno chcesz ponownie skonfigurować kamerę?</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>Nieprawidłowy adres IP, maska podsieci lub brama. Kamera nie zostanie skonfigurowana.</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>Maska podsieci: %1</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>Brama: %1</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>Adres MAC: %1</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Oprogramowanie układowe: %1</translation>
    </message>
</context>
<context>
    <name>IPCTileWidget</name>
    <message>
        <source>Could Not Connect To Camera</source>
        <translation>Nie można połączyć się z kamerą</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>Kamera jest nieosiągalna w tej sieci lub nie odpowiada. Aby wyświetlić wideo, kamera musi być skonfigurowana dla sieci lokalnej.</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>Podgląd kamer IP</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>Pokaż wszystkie kamery</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>Nie można było wyświetlić wszystkich kamer, ponieważ brakuje wolnych kafelków.</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Pokaż wybrane kamery</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>Co najmniej jedna z wybranych kamer jest już wyświetlana w kafelkach wyróżnionych na czerwono.</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Zamień wideo</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>Wybierz dokładnie dwa kafelki do zamiany.</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Usuń wideo</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>Wybierz kafelki, z których ma zostać usunięte wideo</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>Nie można teraz usunąć wideo z niektórych wybranych kafelków. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>Nie wybrano kamer do sekwencji lub żadnej nie można wyświetlić. Zobacz opcje w 
Edycja-&gt;Preferencje-&gt;Sekwencja, aby włączyć sekwencję dla wszystkich kamer</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>Przed uruchomieniem sekwencji poczekaj na wznowienie połączenia z rejestratorem.</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>Przed użyciem sekwencji umieść wideo w kafelkach.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Sekwencja: 1 z 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Sekwencja: %1 z %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>WSZYSTKIE KAMERY SĄ OFFLINE</translation>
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
        <translation>Odtwórz wszystkie kamery</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Pliki danych sesji (*.zelo);;Wszystkie pliki(*)</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nowa sesja</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>Utwórz nową sesję</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Otwórz sesję</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Otwórz istniejącą sesję</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Zapisz sesję</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>Zapisz bieżącą sesję</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>Zapisz sesję jako...</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>Zapisz bieżącą sesję jako nową sesję</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>Zaznacz wszystkie kafelki</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>Odznacz wszystkie kafelki</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Dodaj rejestrator</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>Dodaj rejestrator do bieżącej sesji</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Edytuj rejestrator</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>Edytuj dane rejestratora</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Usuń rejestrator</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>Usuń rejestrator z bieżącej sesji</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje...</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>Przeglądaj i ustawiaj preferencje</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Ustawienia rejestratora</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>Otwórz okno ustawień rejestratora</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>Pokaż pasek narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>Pokaż lub ukryj pasek narzędzi</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>Pokaż pasek stanu</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Pokaż lub ukryj pasek stanu</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>Pokaż urządzenia</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>Pokaż lub ukryj panel urządzeń</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Pokaż wybrane</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>Pokaż wybrane kamery w układzie</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>Pokaż wszystkie kamery w nowym układzie</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>Pokaż sekwencję wszystkich wybranych kamer na pełnym ekranie</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>Sekwencja wszystkich</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>Pokaż sekwencję wszystkich kamer na pełnym ekranie</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>Pokaż sterowanie odtwarzaniem</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>Kamery IP</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>Otwórz podgląd kamer IP</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Postęp pobierania kopii</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>Okno postępu pobierania kopii zapasowych</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>O programie Zelo Viewer...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>Pasek narzędzi Zelo Viewer</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Witamy!</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. Wszelkie prawa zastrzeżone.&lt;/p&gt;&lt;p&gt;Ten program jest dostarczany w stanie „takim, jaki jest”, bez jakichkolwiek gwarancji.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>O programie Zelo Viewer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nowa sesja</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>Przed zmianą sesji zamknij okno odtwarzania.</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>Trwa pobieranie kopii zapasowej</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Czy na pewno anulować kopię zapasową i wszystkie oczekujące pobierania?</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>Ustawienia sesji zostały zmienione.
Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>Wybierz plik sesji do otwarcia</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>Otwarto sesję</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>Błąd odczytu danych sesji. Plik jest prawdopodobnie uszkodzony.</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Zapisano sesję</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>Błąd zapisu danych sesji. Sprawdź uprawnienia systemu plików.</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>Wskaż plik do zapisania sesji</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>Nieobsługiwana wersja konfiguracji</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>Wersja formatu pliku konfiguracji nie jest obsługiwana przez tę wersję Zelo Viewer.</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>Plik sesji nie istnieje</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>Plik sesji „%1” nie istnieje</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Hasło sesji</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>Wprowadź hasło, którego użyto do zapisania sesji %1</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>Błąd odczytu danych sesji</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>Wystąpił błąd podczas odczytu danych sesji. Plik jest uszkodzony lub hasło jest nieprawidłowe. Czy chcesz spróbować ponownie?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>Ustawienia rejestratora</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>Wybrane</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>Sekwencja wszystkich</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>Kamery IP</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>Nie udało się odczytać całego pliku konfiguracji; wczytano wszystko, co dało się odczytać. Oryginalny plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>Nie udało się odczytać ani odłożyć pliku konfiguracji %1. Pozostaje bez zmian, a zmiany nie są w nim zapisywane.</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>Uszkodzony plik konfiguracji</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>Konfiguracja nie została zapisana</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>Nie udało się zapisać konfiguracji w %1. Zakończyć mimo to? Zmiany od ostatniego zapisu zostaną utracone.</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>Nie udało się zapisać zmian konfiguracji w %1. Zostają zachowane i zostaną zapisane ponownie przy następnej zmianie oraz przy zamykaniu Zelo Viewer.</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>Brak pliku konfiguracji %1, ale kopię wcześniejszego pliku, którego nie udało się odczytać w całości, zachowano jako %2. Przywrócić konfigurację z tej kopii?</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>Przywróć konfigurację</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>Plik preferencji %1 nie był zwykłym plikiem i nie udało się go odczytać. Przeniesiono go do %2; używane są preferencje domyślne.</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>Nie odczytano preferencji</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>Nie można zapisywać w folderze %1, w którym znajduje się plik konfiguracji: zezwól na zapis w tym folderze albo zamień plik konfiguracji na zwykły plik.</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>Plik konfiguracji %1 jest dowiązaniem symbolicznym, które nigdy nie prowadzi do pliku (pętla dowiązań). Konfiguracji nie można odczytać ani zapisać, dopóki dowiązanie nie zostanie naprawione.</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>Nie odczytano konfiguracji</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>Nie udało się przywrócić konfiguracji do %1 (%2). Kopia %3 pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>Nie przywrócono konfiguracji</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>Wybierz układ</translation>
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
        <translation>Krok wstecz</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>Przewiń wideo do tyłu</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Odtwórz wideo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Wstrzymaj wideo</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>Przewiń wideo do przodu</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>Krok naprzód</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>Ustaw datę i godzinę, a następnie kliknij „Przejdź”, aby przejść do wybranej daty</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>Ustaw tutaj godzinę, a następnie kliknij „Przejdź”, aby przejść do wybranej godziny</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>Odtwórz wideo od wybranej godziny</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>Tryb odtwarzania asynchronicznego</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>Bieżący tryb odtwarzania</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>Utwórz lub edytuj zdarzenia do kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>Kopia zapasowa wideo</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>Do zrzutów obrazu użyj „1x1”</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Zrzut obrazu</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>Obrót-Pochylenie-Zoom</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>Hasło sesji</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>Podaj hasło lub kliknij Anuluj, aby zapisać bez hasła</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>Powtórz hasło:</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>Zaktualizuj oprogramowanie rejestratora za pomocą „Ustawienia-&gt;Aktualizuj oprogramowanie” na rejestratorze.</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>Kafelek nie obsługuje odtwarzania</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>Rejestrator w tym kafelku nie obsługuje zdalnego odtwarzania za pomocą Zelo Viewer.</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>Nie wybrano kafelków do odtwarzania</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>Wybierz co najmniej jeden kafelek do odtwarzania.</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>Wybrane kafelki nie obsługują odtwarzania</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>Kafelki, które nie obsługują odtwarzania, zostaną automatycznie odznaczone.</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>Kafelki nie obsługują odtwarzania</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>Aby nie widzieć więcej tego komunikatu, ustaw w Edycja-&gt;Preferencje-&gt;Odtwarzanie odtwarzanie tylko wybranych kafelków i wybieraj tylko kafelki z rejestratorów obsługujących zdalne odtwarzanie.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>W tym układzie jest %n kafelek z rejestratora, który nie obsługuje zdalnego odtwarzania za pomocą Zelo Viewer. Ten kafelek nadal będzie wyświetlać obraz na żywo.</numerusform>
            <numerusform>W tym układzie są %n kafelki z rejestratorów, które nie obsługują zdalnego odtwarzania za pomocą Zelo Viewer. Te kafelki nadal będą wyświetlać obraz na żywo.</numerusform>
            <numerusform>W tym układzie jest %n kafelków z rejestratorów, które nie obsługują zdalnego odtwarzania za pomocą Zelo Viewer. Te kafelki nadal będą wyświetlać obraz na żywo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>Wybrano %n kafelek z rejestratora, który nie obsługuje zdalnego odtwarzania za pomocą Zelo Viewer.</numerusform>
            <numerusform>Wybrano %n kafelki z rejestratorów, które nie obsługują zdalnego odtwarzania za pomocą Zelo Viewer.</numerusform>
            <numerusform>Wybrano %n kafelków z rejestratorów, które nie obsługują zdalnego odtwarzania za pomocą Zelo Viewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>Trwa generowanie danych aktywności</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>Poczekaj na zakończenie generowania danych, aby wykonać tę operację.</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>Trwa odtwarzanie wszystkich</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>Poczekaj na zakończenie uruchamiania odtwarzania wszystkich kamer, aby wykonać tę operację.</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>Zmiana układu</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>Niektóre kamery są odtwarzane. Czy na pewno chcesz zmienić układ?</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>Brak kamer</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>Brak kamer do odtwarzania. Przed wykonaniem tej operacji dodaj kamery do rejestratora.</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>Wszystkie kamery są już odtwarzane</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>Bieżący układ wyświetla już wszystkie kamery, które można odtworzyć.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Zbyt wiele kamer</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>Zbyt wiele kamer do odtwarzania.</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>Kafelek zajęty</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>Zastąpić zajęty kafelek nową kamerą?</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>Brak dostępnych kafelków</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>Brak wolnych kafelków do wyświetlenia wybranych kamer.</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>Za mało dostępnych kafelków</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>Zduplikowana kamera</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>Kamera „%1” jest już wyświetlana.</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>Błąd uruchamiania odtwarzania</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>Błąd %1 podczas uruchamiania odtwarzania kamery w kafelku %2</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>Nie można zastąpić kamery</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>Opuść tryb pełnoekranowy, a następnie zastąp kamerę</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>Nie można usunąć kamery</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>Opuść tryb pełnoekranowy, a następnie usuń kamerę</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>Błąd obrazu do zrzutu</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>Obraz wideo do zrzutu jest niedostępny – jest właśnie wczytywany lub w tej chwili niedostępny. Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Brak pamięci!</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>Nie można wykonać operacji, ponieważ w systemie brakuje pamięci. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>Nowe zdarzenie</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>Rejestrator jest offline lub może nie obsługiwać kopii zapasowych. Sprawdź to i spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>Zduplikowane zdarzenie</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>To zdarzenie już istnieje i nie zostanie dodane do listy zdarzeń.</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>Zduplikowana nazwa zdarzenia</translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>Zdarzenie o tej nazwie już istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>Edytuj zdarzenie</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>Brak plików wideo kamer do kopii zapasowej</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>Zdarzenie kopii zapasowej %1: &lt;br&gt; W podanym przedziale czasu nie ma plików wideo żadnej kamery. Zdarzenie nie zostanie dodane do listy kopii zapasowych.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>Brak niektórych plików wideo kamer do kopii zapasowej</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>Zdarzenie kopii zapasowej %1: &lt;br&gt; W podanym przedziale czasu niedostępne są pliki wideo następujących kamer:%2</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>Za mało wolnych kafelków do wyświetlenia wybranych kamer. %n kamera nie zostanie wyświetlona.</numerusform>
            <numerusform>Za mało wolnych kafelków do wyświetlenia wybranych kamer. %n kamery nie zostaną wyświetlone.</numerusform>
            <numerusform>Za mało wolnych kafelków do wyświetlenia wybranych kamer. %n kamer nie zostanie wyświetlonych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackTool</name>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
</context>
<context>
    <name>PlaybackWidget</name>
    <message>
        <source>Playback Viewer</source>
        <translation>Okno odtwarzania</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Układy</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Przepustowość</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Nie zapisano preferencji</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>Nie można zapisać preferencji w %1. Zmiany obowiązują tylko do zamknięcia programu Zelo Viewer.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>Zamykanie Zelo Viewer</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer zostanie zamknięty, aby zmiany przepustowości zaczęły obowiązywać. Uruchom Zelo Viewer ponownie ręcznie.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer zostanie zamknięty, aby zmiana języka zaczęła obowiązywać. Uruchom Zelo Viewer ponownie ręcznie.</translation>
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
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>Wybierz plik sesji</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Pliki danych sesji (*.zelo);;Wszystkie pliki(*)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Wczytywanie...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Połączenie sieciowe z rejestratorem nie powiodło się&lt;/h1&gt;&lt;h3&gt;Upewnij się, że rejestrator i połączenie sieciowe są online&lt;br&gt;Zamknij to okno i otwórz je ponownie, aby ponowić próbę&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Port HTTP nieosiągalny</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>OSTRZEŻENIE: Rejestrator „%1” jest nieosiągalny na porcie „%2”.

Zmień port HTTP rejestratora na 80 
lub skonfiguruj router, aby przekierowywał port „%3” do rejestratora.
(Konfiguracja portów: Ustawienia-&gt;Sieć-&gt;Dostęp WAN...)
</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>BŁĄD: Rejestrator „%1” jest nieosiągalny na porcie „%2”.

Sprawdź, czy port HTTP rejestratora jest przekierowany.
(Konfiguracja portów: Ustawienia-&gt;Sieć-&gt;Dostęp WAN...)
</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>Trwa pobieranie</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>Trwa pobieranie jednego z plików kopii zapasowej, poczekaj na jego zakończenie</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>Błąd menedżera pobierania</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>Tutaj można pobierać tylko pliki udostępniane przez rejestrator.</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>Wybierz nazwę pliku do pobrania</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>Nie udało się pobrać wybranego wideo kopii zapasowej z powodu błędu sieci. Spróbuj ponownie...</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Zrzut obrazu</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>Wczytywanie .....</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>Zapisz zrzut obrazu w:</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select New Save Path</source>
        <translation>Wybierz nową ścieżkę zapisu</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>Błąd nazwy pliku zrzutu obrazu</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Nazwa pliku zrzutu obrazu nie może zawierać żadnego z następujących znaków: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>Błąd zrzutu obrazu</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>Obraz wideo do zrzutu jest niedostępny – jest właśnie wczytywany lub w tej chwili niedostępny. Spróbuj ponownie później</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>Zrzut obrazu nie powiódł się</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>Nie udało się zapisać zrzutu obrazu &lt;b&gt;%1&lt;/b&gt;. Spróbuj ponownie później, zmieniając nazwę pliku lub lokalizację</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>Zrzut obrazu już istnieje</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>&lt;b&gt;„%1”&lt;/b&gt;: plik już istnieje. &lt;br&gt;Kliknij „Tak”, aby go zastąpić, lub „Nie”, aby anulować</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>Zapisano zrzut obrazu</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>Zrzut obrazu został zapisany &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>Aktualizuj miniatury co minutę</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>Nigdy nie aktualizuj miniatur</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>Aktualizuj miniatury co %n minutę</numerusform>
            <numerusform>Aktualizuj miniatury co %n minuty</numerusform>
            <numerusform>Aktualizuj miniatury co %n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Odtwórz dźwięk</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>Odtwórz dźwięk z tej kamery</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Zatrzymaj dźwięk</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>Zatrzymaj dźwięk z tej kamery</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>Włącz PTZ dla tej kamery</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>E-PTZ</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>Włącz E-PTZ dla tej kamery</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>Pokaż sterowanie PTZ</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>Pokaż sterowanie EPTZ</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>Włącz EPTZ dla tej kamery</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>Zaznacz wszystkie kafelki w układzie</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>Odznacz wszystkie kafelki w układzie</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Zamień wideo</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>Zamień wideo między dwoma wybranymi kafelkami</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Usuń wideo</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>Usuń wideo z wybranych kafelków</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation> KAMERA USUNIĘTA</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation> ... łączenie</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation> (NA ŻYWO)</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation> (ZATRZYMANO)</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation> (ODTWARZANIE)</translation>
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
        <translation>: łączenie z rejestratorem....</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation> BŁĄD KONFIGURACJI</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>Strumień przerwany.... próba naprawy</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation> BŁĄD ODTWARZANIA</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>Brak uprawnień do odtwarzania</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>Nie masz uprawnień do odtwarzania wideo z tej kamery.</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>Osiągnięto limit odtwarzania</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>Rejestrator „%1” osiągnął maksymalną liczbę obsługiwanych strumieni odtwarzania. Nie można odtworzyć wideo dla „%2”.</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>Błąd odtwarzania.</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>Nie można wyświetlić nagranego wideo dla „%1”, ponieważ podczas odtwarzania wystąpił błąd.</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>Brak urządzenia wyjściowego audio: wideo jest odtwarzane bez dźwięku.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>Brak dostępnego urządzenia wyjściowego audio. Wideo jest odtwarzane bez dźwięku.</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>Wymagany numer presetu</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>Podaj numer presetu:</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>Interwał sekwencji (%n sekunda)</numerusform>
            <numerusform>Interwał sekwencji (%n sekundy)</numerusform>
            <numerusform>Interwał sekwencji (%n sekund)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>Odtwórz ostatnią minutę</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>Odtwórz ostatnie 5 minut</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>Odtwórz ostatnie 10 minut</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>Odtwórz ostatnie 15 minut</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>Odtwórz ostatnie 20 minut</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>Odtwórz ostatnie 25 minut</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>Odtwórz ostatnie 30 minut</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>Zmień tytuł karty</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>Zmień tytuł tej karty</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>Pokaż nazwę kamery</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>Pokaż lub ukryj nazwy kamer na tej karcie</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>Utwórz nowy układ</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>Usuń układ</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>Czy na pewno chcesz usunąć układ?</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>Podaj tytuł karty</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>Podaj tytuł karty:</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Pokaż wybrane kamery</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>Nie wybrano kamer. Dodaj rejestrator lub wybierz kamery z istniejącego rejestratora.</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>Za mało wolnych kafelków, aby wyświetlić wszystkie wybrane kamery. Czy otworzyć nowy układ? Jeśli nie, zostanie wyświetlona tylko część kamer.</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>Pokaż wszystkie kamery</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>Brak rejestratorów. Najpierw dodaj rejestrator.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Zbyt wiele kamer</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>Liczba kamer przekracza liczbę kamer, które można wyświetlić jednocześnie. Zostanie wyświetlona tylko część kamer.</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Wszystkie kamery</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>Przed użyciem sekwencji otwórz układ i umieść w nim wideo.</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>Brak kamer do sekwencji.</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Sekwencja: 1 z 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Sekwencja: %1 z %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>WSZYSTKIE KAMERY SĄ OFFLINE</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Natychmiastowe odtwarzanie</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>Dodaj rejestrator – dane urządzenia</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numer portu:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>Pozostaw puste, aby użyć domyślnego hasła rejestratora.</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>Puste: domyślne hasło rejestratora</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nazwa urządzenia:</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>Podaj nazwę urządzenia </translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>Kamera ma obecnie statyczny adres IP.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Zdecydowanie zalecamy zachowanie statycznego adresu IP.</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>Nowe ustawienia sieci:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statyczny IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsieci:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Brama:</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>Ustawienia sieci kamery IP</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>Sterowanie wyświetlaniem wideo</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>Nigdy nie wyłączaj wyświetlania wideo</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>Wyłącz wyświetlanie wideo po braku aktywności użytkownika przez</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minut</translation>
    </message>
</context>
<context>
    <name>ipcForm</name>
    <message>
        <source>Search For All IP Cameras</source>
        <translation>Szukaj wszystkich kamer IP</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>LUB</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>Szukaj określonej kamery IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Zatrzymaj wyszukiwanie</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Display Video</source>
        <translation>Pokaż wideo</translation>
    </message>
</context>
<context>
    <name>languagePageForm</name>
    <message>
        <source>Language Preference</source>
        <translation>Preferencje językowe</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>Zmiana języka wymaga ponownego uruchomienia Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>Preferencje układów</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>Pokazuj nazwy kamer przy otwieraniu układu</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>Nowy układ, gdy wybrane kamery się nie mieszczą</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>Nie ostrzegaj przy usuwaniu niepustego układu</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>Wczytywanie....</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Sterowanie odtwarzaniem</translation>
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
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>Wybierz czas rozpoczęcia odtwarzania</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>Przejdź do wybranego czasu</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>Sterowanie PTZ</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Blisko</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Daleko</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Oddal</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Zbliż</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>Włącz zarządzanie sesjami</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>Sesja startowa:</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>Plik sesji:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>Ostrzegaj przy wyjściu, jeśli sesja nie jest zapisana</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>Zawsze zapisuj sesję przy wyjściu</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>Nie ostrzegaj przy wyjściu, jeśli sesja nie jest zapisana</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>Preferencje miniatur</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>Preferencje sekwencji</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>Przełączaj tylko wybrane kamery w układzie</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>Przełączaj wszystkie kamery w układzie</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>Interwał sekwencji (10 s)</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>Preferencje przepustowości</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>Połączenie przez VPN lub wolną/przeciążoną sieć LAN</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>Witamy w Zelo Viewer</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Rozpocznij nową sesję</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Otwórz istniejącą sesję</translation>
    </message>
</context>
</TS>
