<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>Сообщите в Zelo Labs о внутренней ошибке «PW=-1»</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>Ошибка выделения памяти</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>Недостаточно памяти. Перезапустите средство воспроизведения ZV!</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>Назад на %n час</numerusform>
            <numerusform>Назад на %n часа</numerusform>
            <numerusform>Назад на %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>Вперёд на %n час</numerusform>
            <numerusform>Вперёд на %n часа</numerusform>
            <numerusform>Вперёд на %n часов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>Масштабируйте график активности колесом мыши</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>На NVR идёт локальное резервное копирование.   </translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>Резервное копирование уже выполняется в другом экземпляре ZeloViewer.   </translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>Недопустимый интервал времени резервного копирования.   </translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>Внутренняя ошибка идентификатора резервной копии.   </translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>Внутренняя ошибка имени файла.   </translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>Ошибка при отмене резервного копирования.   </translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>Ошибка копирования загруженного файла.   </translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>Сеть компьютера или NVR недоступны/не готовы.   </translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>Внутренняя ошибка.   </translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>NVR этих инцидентов больше недоступен, они не будут загружены:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>Не указан инцидент для загрузки резервной копии.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Ошибка резервного копирования</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>При запуске резервного копирования инцидента %1 произошла внутренняя ошибка. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Загрузка....   </translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>Недостаточно памяти при добавлении камеры: %1   </translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>Готово.   </translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>Ошибка сети.   </translation>
    </message>
    <message>
        <source>Cancelled.   </source>
        <translation>Отменено.   </translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <source>New Backup</source>
        <translation>Новая резервная копия</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>Оценочный размер резервной копии: инцидент не выбран</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>Папка резервной копии:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>Не выбраны инциденты для резервного копирования</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Создать копию</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>Оценочный размер резервной копии: %1 МБ</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>Готово к резервному копированию</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>Выберите новую папку для резервной копии</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>Ошибка резервного копирования!</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>Резервное копирование начато!</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>Ошибка пути резервной копии</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>Указанный путь &lt;b&gt;%1&lt;/b&gt; не существует. Выберите другой путь для загрузки резервной копии</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>Файл резервной копии уже существует</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>Следующие файлы резервных копий уже есть на диске: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Нажмите «Да», чтобы перезаписать их, &lt;br&gt; нажмите «Нет», чтобы пропустить</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>По оценке, в расположении &lt;b&gt;%1&lt;/b&gt; недостаточно свободного места для загрузки всех файлов камер&lt;br&gt;Нажмите «OK», чтобы загружать файлы камер, пока хватает места&lt;br&gt;Нажмите «Отмена», чтобы отменить это резервное копирование</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>Показ видео в Zelo Viewer приостановлен</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>Показ видео автоматически приостановлен для экономии энергии. Нажмите кнопку ниже, чтобы возобновить показ видео. Отключить эту функцию или изменить время бездействия можно в меню Правка-&gt;Параметры-&gt;Экран.</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>Возобновить видео</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>На камере сейчас включён DHCP.</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>Настоятельно рекомендуем задать статический IP-адрес.</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>У камеры сейчас статический IP-адрес.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Настоятельно рекомендуем сохранить статический IP-адрес.</translation>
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
        <translation>Инцидент</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>Отменить всё резервное копирование и все ожидающие загрузки</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>Для ускорения загрузки рекомендуется оставлять на заднем плане пустую раскладку или пустую ячейку.</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Загрузка резервных копий</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>Подготовка файлов к загрузке...   </translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>Перезапустить / повторить загрузку инцидента</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>Загрузка: </translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>Приостановить загрузку</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>Загружено: </translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Отменено: </translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Загрузка....   </translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Возобновить загрузку</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>Приостановлено.   </translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>Действительно отменить резервное копирование этого инцидента?</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Действительно отменить резервное копирование и все ожидающие загрузки?</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>Не удалось войти в NVR «%1». Измените имя пользователя и пароль NVR.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Требуется обновление ПО NVR</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>NVR «%1» поддерживает не все функции этой версии Zelo Viewer. Рекомендуем обновить ПО NVR.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>Рекомендуется обновить Zelo Viewer</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>Эта версия Zelo Viewer поддерживает не все функции NVR «%1». Рекомендуем обновить Zelo Viewer.</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>Не удалось настроить поток</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>Эта версия Zelo Viewer не поддерживает NVR «%1». Обновите ПО NVR.</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>Некоторые функции недоступны</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>Некоторые функции Zelo Viewer могут быть недоступны с NVR «%1».</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>Советуем обновить Zelo Viewer</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>Обновите Zelo Viewer для более удобной работы с NVR «%1».</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>Повторяющийся IP-адрес</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>Этот NVR уже входит в текущий сеанс.</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>Не удалось войти в NVR. Повторить попытку?</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>Неверные данные для входа</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>Имя пользователя и пароль не могут содержать пробелы или переводы строк.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Требуется обновление ПО NVR</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>NVR «%1» сейчас поддерживает только удалённый просмотр прямого эфира.
Воспроизведение станет доступно после обновления ПО NVR
(выберите «Настройки-&gt;Обновление ПО», войдя в NVR локально).</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>Не удалось удалить NVR</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>NVR: %1 стоит в очереди загрузки резервных копий. Дождитесь окончания или отмените резервное копирование, чтобы удалить его</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Удалить NVR</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>Сейчас нельзя удалить NVR %1. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>Выберите NVR для удаления.</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Изменить NVR</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>Выберите NVR для изменения.</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>Для изменения выбирайте только один NVR за раз.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Настройки NVR</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>Выберите NVR перед выполнением этой операции.</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>Для этой операции выберите только один NVR.</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>Выбранный NVR сейчас не в сети. Повторите попытку, когда он будет в сети.</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>Открыто окно «%1» для NVR «%2». Закройте его, прежде чем открывать «%3» для NVR «%4».</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>Ошибка при открытии окна «%1».</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>Файл конфигурации повреждён, NVR и раскладки могут загрузиться неправильно.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>Действительно удалить NVR %1?</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>Слишком много NVR</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>В этом сеансе уже столько NVR, сколько Zelo Viewer может использовать одновременно (%1).</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>Конфигурация содержит больше NVR, чем Zelo Viewer может использовать одновременно (%1). Загружены только первые %1.</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>Начало инцидента:</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>Конец инцидента:</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>Камеры не в сети или не имеют разрешения на резервное копирование. Проверьте и повторите попытку позже.</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>Имя инцидента:</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>Создавать имя инцидента автоматически</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>Выбрано камер: 0</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>Длительность инцидента: 0 с</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>Редактор инцидентов</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>Выбрано камер: %1</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>Длительность инцидента: отрицательная - начало позже окончания</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>Ошибка имени инцидента</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Имя инцидента не может содержать следующие символы: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>Камера %1 не может входить в инцидент для резервного копирования: её номер больше, чем допускает запрос резервного копирования NVR. Снимите с неё отметку.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3 %4</source>
        <translation>Длительность инцидента: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>Длительность инцидента: %1 %2 %3</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>Длительность инцидента: %1 %2</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>Длительность инцидента: %1</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>No Incidents To Display</source>
        <translation>Нет инцидентов для показа</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>NVR: </source>
        <translation>NVR: </translation>
    </message>
    <message>
        <source>Start Time: </source>
        <translation>Начало: </translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>Окончание: </translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Инциденты</translation>
    </message>
</context>
<context>
    <name>EventViewerDialog</name>
    <message>
        <source>Incident Viewer</source>
        <translation>Список инцидентов</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>Полный экран + карусель</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>Не указан IP-адрес</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>Укажите правильный IP-адрес.</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Недопустимый IP-адрес</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>IP-адрес %1 недопустим.</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>Найдено камер: %1</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>Найдено камер: %1</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>Динамический IP (DHCP)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Статический IP</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>Ошибка поиска</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>Поиск не может принимать ответы камер на этом компьютере: сетевой порт занят другой программой. Закройте другие программы для IP-камер и повторите поиск.</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>Камеры не найдены</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>Камеры не найдены. Либо к сети не подключены камеры, либо камеры не включены, либо в этой сети запрещены широковещательные пакеты.</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>Камера не выбрана</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>Выберите камеру для показа.</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>HD-видео камеры %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>Не удалось подключиться к камере</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>Не удалось установить соединение с камерой. Возможно, IP-адрес камеры недоступен. Если IP-адрес доступен, повторите попытку: следующие попытки могут оказаться успешными.</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>Выберите камеру для настройки.</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>Камера перенастраивается и будет отключена в результатах поиска. Чтобы увидеть видео с камеры или настроить её иначе, снова выполните поиск камеры, выждав около 2 минут на перезагрузку.</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>Не удалось перенастроить камеру</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>Возможно, заданные параметры несогласованы или в этой сети уже есть устройство с таким же IP-адресом.</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>DHCP - динамический IP</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>Камера перенастраивается</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>Внимание: неверные или несогласованные сетевые параметры</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>IP-адрес, маска подсети и шлюз несогласованы, или указан неверный нелокальный IP-адрес. Действительно перенастроить камеру?</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>Недопустимый IP-адрес, маска подсети или шлюз. Камера не будет настроена.</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>Маска подсети: %1</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>Шлюз: %1</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>MAC-адрес: %1</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Прошивка: %1</translation>
    </message>
</context>
<context>
    <name>IPCTileWidget</name>
    <message>
        <source>Could Not Connect To Camera</source>
        <translation>Не удалось подключиться к камере</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>Камера недоступна в этой сети или не отвечает. Чтобы увидеть видео, камеру нужно настроить для локальной сети.</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>Просмотр IP-камер</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>Показать все камеры</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>Не удалось показать все камеры: недостаточно свободных ячеек.</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Показать выбранные камеры</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>Одна или несколько выбранных камер уже показаны в ячейках, выделенных красным.</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Поменять видео</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>Выберите ровно две ячейки для обмена.</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Убрать видео</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>Выберите ячейки, из которых нужно убрать видео</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>Сейчас не удалось убрать видео из некоторых выбранных ячеек. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>Нет выбранных камер или камер, доступных для карусели. Чтобы включить карусель для всех камер, см. параметры в 
Правка-&gt;Параметры-&gt;Карусель</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>Дождитесь восстановления соединения с NVR, прежде чем запускать карусель.</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>Прежде чем запускать карусель, выведите видео в ячейки.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Карусель</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Карусель: 1 из 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Карусель: %1 из %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>ВСЕ КАМЕРЫ НЕ В СЕТИ</translation>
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
        <translation>Воспроизвести все камеры</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Файлы сеансов (*.zelo);;Все файлы(*)</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Новый сеанс</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>Создать новый сеанс</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Открыть сеанс</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Открыть существующий сеанс</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Сохранить сеанс</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>Сохранить текущий сеанс</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>Сохранить сеанс как...</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>Сохранить текущий сеанс как новый</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Выйти из приложения</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>Выбрать все ячейки</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>Снять выбор со всех ячеек</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Добавить NVR</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>Добавить NVR в текущий сеанс</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Изменить NVR</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>Изменить данные NVR</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Удалить NVR</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>Удалить NVR из текущего сеанса</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>Просмотр и изменение параметров</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Настройки NVR</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>Открыть окно настроек NVR</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>Показать или скрыть панель инструментов</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Показать или скрыть строку состояния</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>Панель устройств</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>Показать или скрыть панель устройств</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Показать выбранные</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>Показать выбранные камеры в раскладке</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>Показать все камеры в новой раскладке</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Карусель</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>Карусель выбранных камер в полноэкранном режиме</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>Карусель всех</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>Карусель всех камер в полноэкранном режиме</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>Показать элементы управления воспроизведением</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>IP-камеры</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>Открыть средство просмотра IP-камер</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Загрузка резервных копий</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>Окно загрузки резервных копий</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>О программе Zelo Viewer...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>Панель инструментов Zelo Viewer</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. Все права защищены.&lt;/p&gt;&lt;p&gt;Эта программа предоставляется «как есть», без каких-либо гарантий.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>О программе Zelo Viewer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Новый сеанс</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>Закройте окно воспроизведения, прежде чем менять сеанс.</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>Идёт загрузка резервных копий</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Действительно отменить резервное копирование и все ожидающие загрузки?</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>Настройки сеанса изменены.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>Выберите файл сеанса</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>Сеанс открыт</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>Ошибка чтения данных сеанса. Вероятно, файл повреждён.</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Сеанс сохранён</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>Ошибка записи данных сеанса. Проверьте права доступа в файловой системе.</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>Укажите файл для сохранения сеанса</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>Версия конфигурации не поддерживается</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>Эта версия Zelo Viewer не поддерживает версию формата файла конфигурации.</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>Файл сеанса не существует</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>Файл сеанса «%1» не существует</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Пароль сеанса</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>Введите пароль, с которым был сохранён сеанс %1</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>Ошибка чтения данных сеанса</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>Ошибка при чтении данных сеанса. Файл повреждён или пароль неверен. Повторить попытку?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>Настройки NVR</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>Выбранные</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>Все камеры</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>Карусель</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>Карусель всех</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>Архив</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>IP-камеры</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>Файл конфигурации не удалось прочитать полностью; загружено всё, что удалось прочитать. Исходный файл сохранён как %1.</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>Файл конфигурации %1 не удалось ни прочитать, ни отложить. Он оставлен без изменений, и изменения в него не сохраняются.</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>Файл конфигурации повреждён</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>Конфигурация не сохранена</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>Не удалось сохранить конфигурацию в %1. Всё равно выйти? Изменения с момента последнего сохранения будут потеряны.</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>Не удалось сохранить изменения конфигурации в %1. Они сохранены в памяти и будут записаны снова при следующем изменении и при выходе из Zelo Viewer.</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>Файла конфигурации %1 нет, но копия прежнего файла, который не удалось прочитать полностью, сохранена как %2. Восстановить конфигурацию из этой копии?</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>Восстановить конфигурацию</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>Файл параметров %1 не был обычным файлом, и его не удалось прочитать. Он перемещён в %2; используются параметры по умолчанию.</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>Параметры не прочитаны</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>В папку %1, где находится файл конфигурации, нельзя записывать: разрешите запись в эту папку или сделайте файл конфигурации обычным файлом.</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>Файл конфигурации %1 — символическая ссылка, которая никогда не приводит к файлу (цикл ссылок). Конфигурацию нельзя прочитать или сохранить, пока ссылка не исправлена.</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>Конфигурация не прочитана</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>Не удалось восстановить конфигурацию в %1 (%2). Копия %3 оставлена как есть.</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>Конфигурация не восстановлена</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>Выберите раскладку</translation>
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
        <translation>Шаг назад</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>Перемотка назад</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>Перемотка вперёд</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>Шаг вперёд</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>Задайте дату и время и нажмите «Перейти», чтобы перейти к нужной дате</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>Задайте время и нажмите «Перейти», чтобы перейти к нужному времени</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>Воспроизвести с выбранного времени</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>Асинхронный режим воспроизведения</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>Текущий режим воспроизведения</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Инциденты</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>Создание и изменение инцидентов для резервного копирования</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>Резервное копирование видео</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>Для снимков используйте раскладку «1x1»</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>Поворот-наклон-зум</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>Пароль сеанса</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>Введите пароль или нажмите «Отмена», чтобы сохранить без него</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>Повтор пароля:</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>Обновите ПО NVR через меню «Настройки-&gt;Обновление ПО» на самом NVR.</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>Ячейка не поддерживает воспроизведение</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>NVR в этой ячейке не поддерживает удалённое воспроизведение через Zelo Viewer.</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>Не выбраны ячейки для воспроизведения</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>Выберите одну или несколько ячеек для воспроизведения.</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>Выбранные ячейки не поддерживают воспроизведение</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>Ячейки без поддержки воспроизведения автоматически исключаются из выбора.</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>Ячейки не поддерживают воспроизведение</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>Чтобы больше не видеть это сообщение, в меню Правка-&gt;Параметры-&gt;Воспроизведение включите воспроизведение только выбранных ячеек и выбирайте только ячейки с NVR, поддерживающих удалённое воспроизведение.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>В этой раскладке %n ячейка с NVR без поддержки удалённого воспроизведения через Zelo Viewer. С таких NVR по-прежнему будет показываться прямой эфир.</numerusform>
            <numerusform>В этой раскладке %n ячейки с NVR, которые не поддерживают удалённое воспроизведение через Zelo Viewer. В них по-прежнему будет показываться прямой эфир.</numerusform>
            <numerusform>В этой раскладке %n ячеек с NVR, которые не поддерживают удалённое воспроизведение через Zelo Viewer. В них по-прежнему будет показываться прямой эфир.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>Выбрана %n ячейка с NVR без поддержки удалённого воспроизведения через Zelo Viewer.</numerusform>
            <numerusform>Выбраны %n ячейки с NVR, которые не поддерживают удалённое воспроизведение через Zelo Viewer.</numerusform>
            <numerusform>Выбрано %n ячеек с NVR, которые не поддерживают удалённое воспроизведение через Zelo Viewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>Идёт построение данных активности</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>Чтобы выполнить эту операцию, дождитесь окончания построения данных.</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>Идёт запуск воспроизведения всех камер</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>Чтобы выполнить эту операцию, дождитесь окончания запуска воспроизведения всех камер.</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>Смена раскладки</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>Некоторые камеры воспроизводятся. Действительно сменить раскладку?</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>Нет камер</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>Нет камер для воспроизведения. Добавьте камеры в NVR, прежде чем выполнять эту операцию.</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>Все камеры уже воспроизводятся</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>Текущая раскладка уже показывает все камеры, доступные для воспроизведения.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Слишком много камер</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>Слишком много камер для воспроизведения.</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>Ячейка занята</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>Заменить камеру в занятой ячейке новой?</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>Нет свободных ячеек</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>Нет свободных ячеек для показа выбранных камер.</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>Недостаточно свободных ячеек</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>Повтор камеры</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>Камера «%1» уже показана.</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>Ошибка запуска воспроизведения</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>Ошибка %1 при запуске воспроизведения камеры в ячейке %2</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>Не удаётся заменить камеру</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>Выйдите из полноэкранного режима, затем замените камеру</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>Не удаётся убрать камеру</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>Выйдите из полноэкранного режима, затем уберите камеру</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>Ошибка видео для снимка</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>Изображение для снимка недоступно: оно ещё загружается или сейчас недоступно. Повторите попытку позже</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>Не удалось выполнить операцию: в системе недостаточно памяти. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>Новый инцидент</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>NVR не в сети или, возможно, не поддерживает резервное копирование. Проверьте и повторите попытку позже.</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>Повтор инцидента</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>Такой инцидент уже существует и не будет добавлен в список инцидентов.</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>Повтор имени инцидента</translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>Инцидент с таким именем уже существует, выберите другое имя.</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>Изменить инцидент</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>Нет видеофайлов камер для резервного копирования</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>Инцидент для резервного копирования: %1 &lt;br&gt; За заданный интервал времени нет видеофайлов ни одной камеры. Инцидент не будет добавлен в список резервного копирования.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Камера %1</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>Для резервного копирования недостаёт некоторых видеофайлов камер</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>Инцидент для резервного копирования: %1 &lt;br&gt; За заданный интервал времени нет видеофайлов следующих камер:%2</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>Недостаточно свободных ячеек для показа выбранных камер. Не будет показана %n камера.</numerusform>
            <numerusform>Недостаточно свободных ячеек для показа выбранных камер. Не будут показаны %n камеры.</numerusform>
            <numerusform>Недостаточно свободных ячеек для показа выбранных камер. Не будет показано %n камер.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackTool</name>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
</context>
<context>
    <name>PlaybackWidget</name>
    <message>
        <source>Playback Viewer</source>
        <translation>Окно воспроизведения</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Раскладки</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Карусель</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Полоса пропускания</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Параметры не сохранены</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>Не удалось сохранить параметры в %1. Изменения действуют только до закрытия Zelo Viewer.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>Завершение Zelo Viewer</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer завершает работу, чтобы применить изменения полосы пропускания. Перезапустите Zelo Viewer вручную.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer завершает работу, чтобы применить настройки языка. Перезапустите Zelo Viewer вручную.</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>Выберите файл сеанса</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Файлы сеансов (*.zelo);;Все файлы(*)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Загрузка...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Сбой сетевого подключения к NVR&lt;/h1&gt;&lt;h3&gt;Убедитесь, что NVR и сетевое подключение доступны&lt;br&gt;Закройте это окно и откройте его снова, чтобы повторить попытку&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>HTTP-порт недоступен</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>ВНИМАНИЕ: NVR «%1» недоступен через порт «%2».

Измените HTTP-порт NVR на 80 
или настройте на маршрутизаторе переадресацию порта «%3» на NVR.
(Порты настраиваются в меню Настройки-&gt;Сеть-&gt;Доступ WAN...)
</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>ОШИБКА: NVR «%1» недоступен через порт «%2».

Убедитесь, что HTTP-порт NVR переадресован.
(Порты настраиваются в меню Настройки-&gt;Сеть-&gt;Доступ WAN...)
</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>Идёт загрузка</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>Идёт загрузка одного из файлов резервных копий, дождитесь её завершения</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>Ошибка диспетчера загрузок</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>Здесь можно загружать только файлы, предлагаемые NVR.</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>Выберите имя файла для загрузки</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>Не удалось загрузить выбранное видео резервной копии из-за ошибки сети. Повторите попытку...</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>Загрузка .....</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>Сохранить снимок в:</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select New Save Path</source>
        <translation>Выберите новый путь для сохранения</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>Ошибка имени файла снимка</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Имя файла снимка не может содержать следующие символы: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>Ошибка снимка</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>Изображение для снимка недоступно: оно ещё загружается или сейчас недоступно. Повторите попытку позже</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>Не удалось сделать снимок</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>Не удалось сохранить снимок: &lt;b&gt;%1&lt;/b&gt;. Повторите попытку, изменив имя файла или расположение</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>Снимок уже существует</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>Файл &lt;b&gt;«%1»&lt;/b&gt; уже существует. &lt;br&gt;Нажмите «Да», чтобы перезаписать его, или «Нет», чтобы отменить</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>Снимок сохранён</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>Снимок успешно сохранён &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>Обновлять миниатюры каждую минуту</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>Не обновлять миниатюры</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>Обновлять миниатюры каждую %n минуту</numerusform>
            <numerusform>Обновлять миниатюры каждые %n минуты</numerusform>
            <numerusform>Обновлять миниатюры каждые %n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>Включить звук этой камеры</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>Выключить звук этой камеры</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>Включить PTZ для этой камеры</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>E-PTZ</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>Включить E-PTZ для этой камеры</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>Показать управление PTZ</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>Показать управление EPTZ</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>Включить EPTZ для этой камеры</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>Выбрать все ячейки раскладки</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>Снять выбор со всех ячеек раскладки</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Поменять видео</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>Поменять местами видео двух выбранных ячеек</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Убрать видео</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>Убрать видео из выбранных ячеек</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation> КАМЕРА УДАЛЕНА</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation> ... подключение</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation> (ПРЯМОЙ ЭФИР)</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation> (СТОП)</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation> (ВОСПР.)</translation>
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
        <translation> КАМЕРА НЕ В СЕТИ</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>: подключение к NVR....</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation> ОШИБКА НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>Поток прерван.... попытка восстановления</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation> ОШИБКА ВОСПРОИЗВЕДЕНИЯ</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>Нет прав на воспроизведение</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>У вас нет прав на воспроизведение видео с этой камеры.</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>Достигнут предел воспроизведения</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>NVR «%1» достиг предельного числа потоков воспроизведения. Не удаётся воспроизвести видео для «%2».</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>Ошибка воспроизведения.</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>Не удаётся показать записанное видео для «%1»: при воспроизведении произошла ошибка.</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>Нет устройства вывода звука: видео продолжается без звука.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>Нет доступного устройства вывода звука. Видео продолжается без звука.</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>Требуется номер предустановки</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>Введите номер предустановки:</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>Интервал карусели (%n секунда)</numerusform>
            <numerusform>Интервал карусели (%n секунды)</numerusform>
            <numerusform>Интервал карусели (%n секунд)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>Воспроизвести с 1 мин назад</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>Воспроизвести с 5 мин назад</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>Воспроизвести с 10 мин назад</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>Воспроизвести с 15 мин назад</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>Воспроизвести с 20 мин назад</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>Воспроизвести с 25 мин назад</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>Воспроизвести с 30 мин назад</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>Изменить заголовок вкладки</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>Изменить заголовок этой вкладки</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>Показывать имя камеры</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>Показать или скрыть имена камер на этой вкладке</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>Создать раскладку</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>Удалить раскладку</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>Действительно удалить раскладку?</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>Заголовок вкладки</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>Введите заголовок вкладки:</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Показать выбранные камеры</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>Камеры не выбраны. Добавьте NVR или выберите камеры существующего NVR.</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>Недостаточно свободных ячеек для показа всех выбранных камер. Открыть новую раскладку? Если нет, будет показана только часть камер.</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>Показать все камеры</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>Нет ни одного NVR. Сначала добавьте NVR.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Слишком много камер</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>Число камер превышает количество, которое можно показать одновременно. Будет показана только часть камер.</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Все камеры</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Карусель</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>Прежде чем запускать карусель, откройте раскладку и выведите в неё видео.</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>Нет камер для карусели.</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Карусель: 1 из 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Карусель: %1 из %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>ВСЕ КАМЕРЫ НЕ В СЕТИ</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Мгновенное воспроизведение</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>Добавить NVR - данные устройства</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>Оставьте пустым, чтобы использовать пароль NVR по умолчанию.</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>Пусто: пароль NVR по умолчанию</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>Введите имя устройства </translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>У камеры сейчас статический IP-адрес.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Настоятельно рекомендуем сохранить статический IP-адрес.</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>Новые сетевые настройки:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Статический IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Шлюз:</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>Сетевые настройки IP-камеры</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>Управление показом видео</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>Никогда не отключать показ видео</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>Отключать видео при бездействии в течение</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
</context>
<context>
    <name>ipcForm</name>
    <message>
        <source>Search For All IP Cameras</source>
        <translation>Найти все IP-камеры</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>Найти определённую IP-камеру</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Остановить поиск</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Display Video</source>
        <translation>Показать видео</translation>
    </message>
</context>
<context>
    <name>languagePageForm</name>
    <message>
        <source>Language Preference</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>Смена языка требует перезапуска Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>Параметры раскладок</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>Показывать имена камер при открытии раскладки</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>Открывать новую раскладку, если камеры не помещаются</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>Не предупреждать при удалении непустой раскладки</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>Загрузка....</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Управление воспроизведением</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>0 mins</source>
        <translation>0 мин</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>Время начала воспроизведения</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>К выбранному времени</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>Управление PTZ</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Ближе</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>Включить управление сеансами</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>Сеанс при запуске:</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>Файл сеанса:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>Предупреждать при выходе, если сеанс не сохранён</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>Всегда сохранять сеанс при выходе</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>Не предупреждать при выходе, если сеанс не сохранён</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>Параметры миниатюр</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>Параметры карусели</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>Перебирать только выбранные камеры раскладки</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>Перебирать все камеры раскладки</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>Интервал карусели (10 с)</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>Параметры полосы пропускания</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>Компьютер в VPN или в медленной/перегруженной ЛВС</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>Добро пожаловать в Zelo Viewer</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Начать новый сеанс</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Открыть существующий сеанс</translation>
    </message>
</context>
</TS>
