<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>[Îñtéŕñàl Éŕŕöŕ~~~~]</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>[Pléàšé çöñtàçt Zélö Làbš àböüt Îñtéŕñàl Éŕŕöŕ 'PW=-1'~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>[Mémöŕÿ Àllöçàtîöñ Fàîlüŕé~~~~~~~~]</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>[Öüt öf mémöŕÿ. Pléàšé ŕéštàŕt ZV plàÿbàçk tööl!~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>[Àçtîöñš~~]</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>[Bàçk %ñ höüŕš~~~~]</numerusform>
            <numerusform>[Bàçk %ñ höüŕš~~~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>[Föŕwàŕd %ñ höüŕš~~~~~]</numerusform>
            <numerusform>[Föŕwàŕd %ñ höüŕš~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>[Üšé möüšé šçŕöll whéél tö zööm àçtîvîtÿ gŕàph~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>[Löçàl ÑVŔ bàçküp îš îñ pŕögŕéšš.   ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>[Bàçküp îš àlŕéàdÿ îñ pŕögŕéšš öñ àñöthéŕ ZélöVîéwéŕ àpplîçàtîöñ.   ~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>[Bàçküp tîmé îñtéŕvàl îš Îñvàlîd.   ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>[Îñtéŕñàl bàçküp ÎD éŕŕöŕ.   ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>[Îñtéŕñàl fîlé ñàmé éŕŕöŕ.   ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>[Çöpÿîñg döwñlöàdéd fîlé éŕŕöŕ.   ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>[PÇ Ñétwöŕk öŕ ÑVŔ îš öfflîñé/ñöt ŕéàdÿ.   ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>[Îñtéŕñàl éŕŕöŕ.   ~~~~~~]</translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>[Öüt öf Mémöŕÿ~~~~]</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>[Thé ÑVŔ öf théšé îñçîdéñtš îš ñö löñgéŕ àvàîlàblé, théÿ àŕé ñöt döwñlöàdéd:&lt;br&gt;%1~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>[Ñö îñçîdéñt wàš gîvéñ föŕ bàçküp döwñlöàd.~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>[Bàçküp Éŕŕöŕ~~~~]</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>[Döwñlöàdîñg....   ~~~~~~]</translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>[Öüt öf mémöŕÿ éŕŕöŕ whîlé àddîñg çàméŕà: %1   ~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>[Döñé.   ~~]</translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>[Ñétwöŕk éŕŕöŕ.   ~~~~~]</translation>
    </message>
    <message>
        <source>Cancelled.   </source>
        <translation>[Çàñçélléd.   ~~~~]</translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>[Éŕŕöŕ öççüŕŕéd whîlé çàñçéllîñg bàçküp.   ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>[Àñ îñtéŕñàl éŕŕöŕ öççüŕŕéd whîlé štàŕtîñg bàçküp îñçîdéñt %1. Pléàšé tŕÿ àgàîñ làtéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <source>New Backup</source>
        <translation>[Ñéw Bàçküp~~~]</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>[Éštîmàtéd Bàçküp Šîzé: Ñö îñçîdéñt šéléçtéd~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>[Ŕéfŕéšh~~]</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>[Bàçküp Löçàtîöñ:~~~~~]</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>[Çhàñgé~~]</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>[Bàçküp Ñöw~~~]</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>[Qüît~]</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>[Éštîmàtéd Bàçküp Šîzé: %1 MB~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>[Ŕéàdÿ föŕ bàçküp~~~~~]</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>[Šéléçt Ñéw Bàçküp Pàth~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>[Bàçküp fàîléd!~~~~]</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>[Bàçküp štàŕtéd!~~~~~]</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>[Bàçküp Pàth Éŕŕöŕ~~~~~]</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>[Bàçküp fîlé àlŕéàdÿ éxîštš~~~~~~~~]</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>[Îñšüffîçîéñt Dîšk Špàçé~~~~~~~]</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>[Ñö îñçîdéñtš àŕé šéléçtéd föŕ bàçküp~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>[Thé špéçîfîéd pàth: &lt;b&gt;%1&lt;/b&gt; döéšñ't éxîšt. Pléàšé šéléçt à dîfféŕéñt pàth föŕ bàçküp döwñlöàd~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>[Thé föllöwîñg bàçküp fîléš àlŕéàdÿ éxîšt öñ thé dîšk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Pŕéšš 'Ÿéš' tö övéŕwŕîté &lt;br&gt; Pŕéšš 'Ñö' tö îgñöŕé~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>[Thé löçàtîöñ &lt;b&gt;%1&lt;/b&gt; döéšñ't hàvé šüffîçîéñt éštîmàtéd fŕéé dîšk špàçé tö döwñlöàd àll çàméŕà fîléš&lt;br&gt;Pŕéšš 'ÖK' tö çöñtîñüé döwñlöàdîñg çàméŕà fîléš üp tö thé špàçé àvàîlàblé&lt;br&gt;Pŕéšš 'Çàñçél' tö çàñçél thîš bàçküp jöb~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>[Zélö Vîéwéŕ Vîdéö Dîšplàÿ Šüšpéñdéd~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>[Vîdéö dîšplàÿ hàš bééñ àütömàtîçàllÿ šüšpéñdéd tö šàvé éñéŕgÿ. Çlîçk thé büttöñ bélöw tö ŕéšümé vîdéö dîšplàÿ. Ÿöü çàñ dîšàblé thîš féàtüŕé öŕ çhàñgé thé îdlé tîmé bÿ üšîñg Édît-&gt;Pŕéféŕéñçéš-&gt;Dîšplàÿ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>[Ŕéšümé Vîdéö~~~~]</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>[Thé çàméŕà çüŕŕéñtlÿ hàš DHÇP éñàbléd.~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>[Wé štŕöñglÿ ŕéçömméñd šéttîñg à štàtîç ÎP àddŕéšš.~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>[Thé çàméŕà çüŕŕéñtlÿ hàš à štàtîç ÎP àddŕéšš.~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>[Wé štŕöñglÿ ŕéçömméñd kéépîñg à štàtîç ÎP àddŕéšš.~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>%1</source>
        <translation>[%1~]</translation>
    </message>
</context>
<context>
    <name>DownloadProgressWidget</name>
    <message>
        <source>Backup Download Progress</source>
        <translation>[Bàçküp Döwñlöàd Pŕögŕéšš~~~~~~~~]</translation>
    </message>
    <message>
        <source>Incident</source>
        <translation>[Îñçîdéñt~~]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>[Štàtüš~~]</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>[Pŕögŕéšš~~]</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>[Çàñçél àll bàçküp àñd àñÿ péñdîñg döwñlöàd(š)~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>[Ñöté:~]</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>[Ît îš ŕéçömméñdéd tö kéép blàñk làÿöüt öŕ émptÿ tîlé îñ thé bàçkgŕöüñd tö împŕövé thé döwñlöàdîñg špééd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>[Géñéŕàtîñg fîléš tö döwñlöàd...   ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>[Ŕélöàd / Ŕé-tŕÿ îñçîdéñt döwñlöàd~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>[Pàüšé döwñlöàd~~~~]</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>[Çàñçél döwñlöàd~~~~~]</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>[Döwñlöàdîñg....   ~~~~~~]</translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>[Ŕéšümé döwñlöàd~~~~~]</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>[Pàüšéd.   ~~~]</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>[Dö ÿöü ŕéàllÿ wàñt tö Çàñçél bàçküp föŕ thîš Îñçîdéñt?~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>[Dö ÿöü ŕéàllÿ wàñt tö Çàñçél bàçküp àñd àñÿ péñdîñg döwñlöàd(š)?~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>[Döwñlöàdîñg: ~~~~]</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>[Döwñlöàdéd: ~~~~]</translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>[Çàñçélléd: ~~~]</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>[Lögîñ Fàîléd~~~~]</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>[Lögîñ tö ÑVŔ '%1' fàîléd. Pléàšé édît ÑVŔ üšéŕ àççöüñt àñd pàššwöŕd îñföŕmàtîöñ.~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>[ÑVŔ Šöftwàŕé Üpgŕàdé Ŕéqüîŕéd~~~~~~~~~]</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>[ÑVŔ '%1' çàññöt šüppöŕt àll féàtüŕéš àvàîlàblé öñ thîš véŕšîöñ öf Zélö Vîéwéŕ. Wé ŕéçömméñd ÿöü tö üpdàté thé ÑVŔ šöftwàŕé.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>[Zélö Vîéwéŕ Üpgŕàdé Ŕéçömméñdéd~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>[Thîš véŕšîöñ öf Zélö Vîéwéŕ çàññöt šüppöŕt àll féàtüŕéš öf ÑVŔ '%1'. Wé ŕéçömméñd ÿöü üpdàté Zélö Vîéwéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>[Štŕéàm šétüp fàîléd~~~~~~]</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>[Thîš véŕšîöñ öf Zélö Vîéwéŕ çàññöt šüppöŕt ÑVŔ '%1'. Pléàšé üpdàté thé ÑVŔ šöftwàŕé.~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>[Šömé Féàtüŕéš Ñöt Àvàîlàblé~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>[Šömé féàtüŕéš öf Zélö Vîéwéŕ màÿ ñöt bé àvàîlàblé wîth ÑVŔ '%1'.~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>[Zélö Vîéwéŕ Üpgŕàdé Àdvîšéd~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>[Pléàšé üpgŕàdé Zélö Vîéwéŕ föŕ à béttéŕ éxpéŕîéñçé wîth ÑVŔ '%1'.~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>[Ŕépéàtéd ÎP Àddŕéšš~~~~~~]</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>[Thîš ÑVŔ îš àlŕéàdÿ à pàŕt öf thîš šéššîöñ.~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>[Lögîñ fàîléd~~~~]</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>[Fàîléd tö lögîñ tö ÑVŔ. Dö ÿöü wàñt tö tŕÿ àgàîñ?~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>[Îñvàlîd Lögîñ Îñföŕmàtîöñ~~~~~~~~]</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>[Thé üšéŕ ñàmé àñd thé pàššwöŕd çàññöt çöñtàîñ blàñkš öŕ lîñé bŕéàkš.~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>[ÑVŔ Šöftwàŕé Üpgŕàdé Ŕéqüîŕéd~~~~~~~~~]</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>[ÑVŔ '%1' çüŕŕéñtlÿ šüppöŕtš ŕémöté lîvé vîéwîñg öñlÿ.
Plàÿbàçk wîll bé éñàbléd àftéŕ üpdàtîñg thé ÑVŔ'š šöftwàŕé
(üšé 'Šéttîñgš-&gt;Šöftwàŕé Üpgŕàdé' whéñ löçàllÿ löggéd îñtö thé ÑVŔ).~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>[Üñàblé tö ŕémövé ÑVŔ~~~~~~]</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>[ÑVŔ: %1 îš lîštéd föŕ bàçküp döwñlöàd. Pléàšé wàît öŕ çàñçél bàçküp tö ŕémövé~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>[Ŕémövé ÑVŔ~~~]</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>[ÑVŔ %1 çàññöt bé ŕémövéd àt thé möméñt. Pléàšé tŕÿ àgàîñ làtéŕ.~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>[Pléàšé šéléçt à ÑVŔ tö ŕémövé.~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>[Édît ÑVŔ~~]</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>[Pléàšé šéléçt à ÑVŔ tö édît.~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>[Pléàšé šéléçt öñé ÑVŔ tö édît àt öñé tîmé.~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>[Öpéñ Šéttîñgš~~~~]</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>[ÑVŔ Šéttîñgš~~~~]</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>[Pléàšé šéléçt à ÑVŔ béföŕé àttémptîñg thîš öpéŕàtîöñ.~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>[Pléàšé šéléçt öñlÿ öñé ÑVŔ föŕ thîš öpéŕàtîöñ.~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>[Thé ÑVŔ ÿöü šéléçtéd îš çüŕŕéñtlÿ öfflîñé. Pléàšé tŕÿ àgàîñ whéñ ît îš öñlîñé.~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>[À %1 wîñdöw föŕ ÑVŔ '%2' îš öpéñ. Pléàšé çlöšé ît béföŕé öpéñîñg %3 föŕ ÑVŔ '%4'.~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>[Théŕé wàš àñ éŕŕöŕ îñ öpéñîñg thé %1 wîñdöw.~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>[Dévîçéš~~]</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>[Wàŕñîñg~~]</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>[Thé çöñfîgüŕàtîöñ fîlé îš çöŕŕüptéd àñd àll ÑVŔš àñd làÿöütš màÿ ñöt löàd pŕöpéŕlÿ.~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>[Àŕé ÿöü šüŕé ÿöü wàñt tö ŕémövé ÑVŔ %1?~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>[Töö Màñÿ ÑVŔš~~~~]</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>[Thîš šéššîöñ àlŕéàdÿ höldš àš màñÿ ÑVŔš àš Zélö Vîéwéŕ çàñ üšé àt öñçé (%1).~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>[Thé çöñfîgüŕàtîöñ höldš möŕé ÑVŔš thàñ Zélö Vîéwéŕ çàñ üšé àt öñçé (%1). Öñlÿ thé fîŕšt %1 wéŕé löàdéd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>[Îñçîdéñt Štàŕt Tîmé:~~~~~~]</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>[Îñçîdéñt Éñd Tîmé:~~~~~~]</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>[Îñçîdéñt Ñàmé:~~~~]</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>[Géñéŕàté Îñçîdéñt Ñàmé Àütömàtîçàllÿ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>[Çàméŕàš Šéléçtéd: 0~~~~~~]</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>[Îñçîdéñt düŕàtîöñ: 0 šéçöñdš~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>[Îñçîdéñt Édîtöŕ~~~~~]</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>[Çàméŕàš Šéléçtéd: %1~~~~~~]</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>[Îñçîdéñt Ñàmé éŕŕöŕ~~~~~~]</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>[Çàméŕà %1 çàññöt bé pàŕt öf à bàçküp îñçîdéñt: îtš ñümbéŕ îš béÿöñd whàt thé ÑVŔ'š bàçküp ŕéqüéšt çàñ çàŕŕÿ. Pléàšé üñçhéçk ît.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>[%ñ dàÿš~~]</numerusform>
            <numerusform>[%ñ dàÿš~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>[%ñ höüŕš~~]</numerusform>
            <numerusform>[%ñ höüŕš~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>[%ñ mîñütéš~~~]</numerusform>
            <numerusform>[%ñ mîñütéš~~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>[%ñ šéçöñdš~~~]</numerusform>
            <numerusform>[%ñ šéçöñdš~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3 %4</source>
        <translation>[Îñçîdéñt Düŕàtîöñ: %1 %2 %3 %4~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>[Îñçîdéñt Düŕàtîöñ: %1 %2 %3~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>[Îñçîdéñt Düŕàtîöñ: %1 %2~~~~~~~~]</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>[Îñçîdéñt Düŕàtîöñ: %1~~~~~~~]</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>[Çàméŕàš àŕé öfflîñé öŕ döñ't hàvé bàçküp péŕmîššîöñ. Pléàšé çhéçk àñd tŕÿ àgàîñ làtéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>[Îñçîdéñt Düŕàtîöñ: ñégàtîvé - štàŕt tîmé làtéŕ thàñ éñd tîmé~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>[Àñ îñçîdéñt ñàmé çàññöt çöñtàîñ àñÿ öf thé föllöwîñg çhàŕàçtéŕš: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>[Qüît~]</translation>
    </message>
    <message>
        <source>New</source>
        <translation>[Ñéw~]</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>[Édît~]</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>[Délété~~]</translation>
    </message>
    <message>
        <source>No Incidents To Display</source>
        <translation>[Ñö Îñçîdéñtš Tö Dîšplàÿ~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>[%1 MB~]</translation>
    </message>
    <message>
        <source>NVR: </source>
        <translation>[ÑVŔ: ~]</translation>
    </message>
    <message>
        <source>Start Time: </source>
        <translation>[Štàŕt Tîmé: ~~~~]</translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>[Éñd Tîmé: ~~~]</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>[Îñçîdéñtš~~~]</translation>
    </message>
</context>
<context>
    <name>EventViewerDialog</name>
    <message>
        <source>Incident Viewer</source>
        <translation>[Îñçîdéñt Vîéwéŕ~~~~~]</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>[Füllšçŕééñ + Šéqüéñçé~~~~~~~]</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>[Dîšmîšš~~]</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>[Šéàŕçh Ŕéšültš~~~~]</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>[Mîššîñg ÎP Àddŕéšš~~~~~~]</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>[Pléàšé pŕövîdé à vàlîd ÎP àddŕéšš.~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>[Îñvàlîd ÎP Àddŕéšš~~~~~~]</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>[Thé ÎP Àddŕéšš %1 îš ñöt vàlîd.~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>[%1 Çàméŕà Föüñd~~~~~]</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>[%1 Çàméŕàš Föüñd~~~~~]</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>[Dÿñàmîç ÎP (DHÇP)~~~~~]</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>[Štàtîç ÎP~~~]</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>[Šéàŕçh Fàîléd~~~~]</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>[Thé šéàŕçh çöüld ñöt lîštéñ föŕ çàméŕà àñšwéŕš öñ thîš çömpütéŕ: àñöthéŕ pŕögŕàm höldš îtš ñétwöŕk pöŕt. Çlöšé öthéŕ ÎP çàméŕà töölš àñd šéàŕçh àgàîñ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>[Ñö Çàméŕàš Föüñd~~~~~]</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>[Ñö çàméŕàš föüñd. Éîthéŕ ñö çàméŕàš àŕé çöññéçtéd tö thé ñétwöŕk, thé çàméŕàš àŕé ñöt pöwéŕéd üp, öŕ bŕöàdçàšt pàçkétš àŕé ñöt àllöwéd öñ thîš ñétwöŕk.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>[Ñö Çàméŕà Šéléçtéd~~~~~~]</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>[Pléàšé šéléçt à çàméŕà tö dîšplàÿ.~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>[HD Vîdéö föŕ çàméŕà àt %1~~~~~~~~]</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>[Çöüld Ñöt Çöññéçt tö Çàméŕà~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>[Pléàšé šéléçt à çàméŕà tö çöñfîgüŕé.~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>[Thé çàméŕà îš béîñg ŕéçöñfîgüŕéd àñd ît wîll bé dîšàbléd îñ thé šéàŕçh ŕéšültš. Îf ÿöü wàñt tö šéé vîdéö fŕöm thé çàméŕà öŕ çöñfîgüŕé ît dîfféŕéñtlÿ, pléàšé šéàŕçh föŕ thé çàméŕà àgàîñ, àllöwîñg àböüt 2 mîñütéš föŕ ŕébööt.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>[Çàméŕà Ŕéçöñfîgüŕàtîöñ Fàîléd~~~~~~~~~]</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>[Thîš çöüld bé béçàüšé thé pàŕàmétéŕš ÿöü šét àŕé ñöt çöñšîštéñt, öŕ à dévîçé wîth thé šàmé ÎP àddŕéšš àlŕéàdÿ éxîštš öñ thîš ñétwöŕk.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>[DHÇP - dÿñàmîç ÎP~~~~~]</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>[Çàméŕà Béîñg Ŕéçöñfîgüŕéd~~~~~~~~]</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>[Wàŕñîñg: Îñçöŕŕéçt öŕ Îñçöñšîštéñt Ñétwöŕk Pàŕàmétéŕš~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>[Îñçöñšîštéñt šét öf ÎP àddŕéšš, šübñét màšk àñd gàtéwàÿ pàŕàmétéŕš öŕ àñ îñçöŕŕéçt ñöñ-löçàl ÎP àddŕéšš. Àŕé ÿöü šüŕé ÿöü wàñt tö ŕéçöñfîgüŕé thé çàméŕà?~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>[Îñvàlîd ÎP àddŕéšš, šübñét màšk öŕ gàtéwàÿ. Thé çàméŕà wîll ñöt bé çöñfîgüŕéd.~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>[Šübñét Màšk: %1~~~~~]</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>[Gàtéwàÿ: %1~~~]</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>[MÀÇ: %1~~]</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>[Fîŕmwàŕé: %1~~~~]</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>[Fàîléd tö éštàblîšh çàméŕà çöññéçtîöñ. Thé çàméŕà mîght hàvé àñ üñŕéàçhàblé ÎP àddŕéšš. Îf thé çàméŕà hàš à ŕéàçhàblé ÎP àddŕéšš, tŕÿ àgàîñ tö šéé îf šübšéqüéñt àttémptš àŕé šüççéššfül.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>IPCTileWidget</name>
    <message>
        <source>Could Not Connect To Camera</source>
        <translation>[Çöüld Ñöt Çöññéçt Tö Çàméŕà~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>[Thé çàméŕà îš éîthéŕ üñŕéàçhàblé îñ thîš ñétwöŕk öŕ ñöt ŕéšpöñdîñg. Tö vîéw vîdéö, çàméŕà müšt bé çöñfîgüŕéd föŕ thé löçàl ñétwöŕk.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>[ÎP Çàméŕà Vîéwéŕ~~~~~]</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>[Dîšmîšš~~]</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>[Šhöw Àll Çàméŕàš~~~~~]</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>[Àll çàméŕàš çöüld ñöt bé šhöwñ àš théŕé àŕé ñöt éñöügh émptÿ tîléš àvàîlàblé.~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>[Šhöw Šéléçtéd Çàméŕàš~~~~~~~]</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>[Öñé öŕ möŕé öf thé šéléçtéd çàméŕàš àŕé àlŕéàdÿ béîñg dîšplàÿéd îñ thé tîléš hîghlîghtéd îñ ŕéd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>[Šwàp Vîdéö~~~]</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>[Pléàšé šéléçt öñlÿ twö tîléš tö šwàp bétwééñ.~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>[Ŕémövé Vîdéö~~~~]</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>[Pléàšé šéléçt tîléš tö ŕémövé vîdéö fŕöm~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>[Vîdéö fŕöm šömé šéléçtéd tîléš çöüld ñöt bé ŕémövéd ñöw. Pléàšé tŕÿ àgàîñ làtéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>[Füllšçŕééñ~~~]</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>[Ñö çàméŕàš šéléçtéd öŕ çàñ bé dîšplàÿéd föŕ Šéqüéñçé. Pléàšé šéé öptîöñš üñdéŕ 
Édît-&gt;Pŕéféŕéñçéš-&gt;Šéqüéñçé tö éñàblé Šéqüéñçé föŕ àll çàméŕàš~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>[Pléàšé wàît föŕ çöññéçtîöñ tö ÑVŔ tö ŕéšümé béföŕé àttémptîñg Šéqüéñçé.~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>[Pléàšé püt vîdéö öñ tîléš béföŕé üšîñg Šéqüéñçé.~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>[Šéqüéñçé~~]</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>[Šéqüéñçé: 1 öf 1~~~~~]</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>[Šéqüéñçé: %1 öf %2~~~~~~]</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>[ÀLL ÇÀMÉŔÀŠ ÀŔÉ ÖFFLÎÑÉ~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>LayoutSelector</name>
    <message>
        <source>1x1</source>
        <translation>[1x1~]</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>[2x2~]</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>[3x3~]</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>[4x4~]</translation>
    </message>
    <message>
        <source>5x5</source>
        <translation>[5x5~]</translation>
    </message>
    <message>
        <source>6x6</source>
        <translation>[6x6~]</translation>
    </message>
    <message>
        <source>Playback all cameras</source>
        <translation>[Plàÿbàçk àll çàméŕàš~~~~~~]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>[Šéššîöñ Dàtà Fîléš (*.zélö);;Àll Fîléš(*)~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>[Ñéw Šéššîöñ~~~]</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>[Öpéñ Šéššîöñ~~~~]</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>[Šàvé Šéššîöñ~~~~]</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>[Àdd ÑVŔ~~]</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>[Édît ÑVŔ~~]</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>[Ŕémövé ÑVŔ~~~]</translation>
    </message>
    <message>
        <source>File</source>
        <translation>[Fîlé~]</translation>
    </message>
    <message>
        <source>View</source>
        <translation>[Vîéw~]</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>[Töölš~]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>[Hélp~]</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>[Zélö Vîéwéŕ Tööl Bàŕ~~~~~~]</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>[Wélçömé!~~]</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>[&lt;H2&gt;Zélö Vîéwéŕ %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Çöpÿŕîght &amp;copy; Zélö Làbš. Àll ŕîghtš ŕéšéŕvéd.&lt;/p&gt;&lt;p&gt;Thîš pŕögŕàm îš pŕövîdéd àš îš, wîthöüt wàŕŕàñtÿ öf àñÿ kîñd.&lt;/p&gt;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>[Àböüt Zélö Vîéwéŕ~~~~~]</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>[Défàült~~]</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>[Ñéw šéššîöñ~~~]</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>[Zélö Vîéwéŕ~~~]</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>[Pléàšé çlöšé thé plàÿbàçk vîéwéŕ béföŕé çhàñgîñg thé šéššîöñ.~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>[Bàçküp Döwñlöàd Îñ Pŕögŕéšš~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>[Dö ÿöü ŕéàllÿ wàñt tö Çàñçél bàçküp àñd àñÿ péñdîñg döwñlöàd(š)?~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>[Thé šéššîöñ šéttîñgš hàvé bééñ mödîfîéd.
Dö ÿöü wàñt tö šàvé ÿöüŕ çhàñgéš?~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>[Šéléçt Šéššîöñ Fîlé tö Öpéñ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>[Šéššîöñ öpéñéd~~~~]</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>[Éŕŕöŕ ŕéàdîñg šéššîöñ dàtà. Thé fîlé îš pŕöbàblÿ çöŕŕüptéd.~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>[Šéššîöñ šàvéd~~~~]</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>[Éŕŕöŕ wŕîtîñg šéššîöñ dàtà. Pléàšé çhéçk fîléšÿštém péŕmîššîöñš.~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>[Špéçîfÿ Fîlé tö Šàvé Šéššîöñ Îñföŕmàtîöñ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>[Çöñfîgüŕàtîöñ Véŕšîöñ Ñöt Šüppöŕtéd~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>[Thé föŕmàt véŕšîöñ öf thé çöñfîgüŕàtîöñ fîlé îš ñöt šüppöŕtéd bÿ thîš véŕšîöñ öf Zélö Vîéwéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>[Šéššîöñ Fîlé Döéš Ñöt Éxîšt~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>[Thé šéššîöñ fîlé '%1' döéš ñöt éxîšt~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>[Šéššîöñ Pàššwöŕd~~~~~]</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>[Pléàšé éñtéŕ thé pàššwöŕd thàt wàš üšéd tö šàvé šéššîöñ %1~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>[Éŕŕöŕ ŕéàdîñg šéššîöñ dàtà~~~~~~~~]</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>[Théŕé wàš àñ éŕŕöŕ ŕéàdîñg thé šéššîöñ dàtà. Éîthéŕ thé fîlé îš çöŕŕüptéd öŕ thé pàššwöŕd îš wŕöñg. Dö ÿöü wàñt tö tŕÿ àgàîñ?~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>[Çŕéàté à ñéw šéššîöñ~~~~~~]</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>[Öpéñ àñ éxîštîñg šéššîöñ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>[Šàvé thé çüŕŕéñt šéššîöñ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>[Šàvé Šéššîöñ Àš...~~~~~~]</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>[Šàvé thé çüŕŕéñt šéššîöñ àš à ñéw šéššîöñ~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>[Qüît~]</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>[Éxît thé àpplîçàtîöñ~~~~~~]</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>[Šéléçt Àll~~~]</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>[Šéléçt àll tîléš~~~~~]</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>[Üñšéléçt Àll~~~~]</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>[Üñšéléçt àll tîléš~~~~~~]</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>[Àdd à ÑVŔ tö thé çüŕŕéñt šéššîöñ~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>[Édît ÑVŔ îñföŕmàtîöñ~~~~~~]</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>[Ŕémövé à ÑVŔ fŕöm thé çüŕŕéñt šéššîöñ~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>[Pŕéféŕéñçéš...~~~~]</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>[Éxàmîñé àñd šét pŕéféŕéñçéš~~~~~~~~~]</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>[ÑVŔ Šéttîñgš~~~~]</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>[Öpéñ ÑVŔ šéttîñgš wîñdöw~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>[Šhöw Tööl Bàŕ~~~~]</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>[Šhöw öŕ hîdé thé tööl bàŕ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>[Šhöw Štàtüš Bàŕ~~~~~]</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>[Šhöw öŕ hîdé thé štàtüš bàŕ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>[Šhöw Dévîçéš~~~~]</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>[Šhöw öŕ hîdé thé dévîçé îñföŕmàtîöñ pàñé~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>[Šhöw Šéléçtéd~~~~]</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>[Šhöw šéléçtéd çàméŕàš îñ à làÿöüt~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>[Šhöw Àll~~]</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>[Šhöw àll çàméŕàš îñ à ñéw làÿöüt~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>[Šéqüéñçé~~]</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>[Šhöw à šéqüéñçé öf àll šéléçtéd çàméŕàš îñ füllšçŕééñ~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>[Šéqüéñçé Àll~~~~]</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>[Šhöw à šéqüéñçé öf àll çàméŕàš îñ füllšçŕééñ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>[Plàÿbàçk Tööl~~~~]</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>[Šhöw thé Plàÿbàçk Çöñtŕölš~~~~~~~~]</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>[ÎP Çàméŕà Tööl~~~~]</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>[Öpéñ ÎP Çàméŕà Vîéwéŕ Tööl~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>[Bàçküp Döwñlöàd Pŕögŕéšš~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>[Bàçküp döwñlöàd pŕögŕéšš wîñdöw~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>About</source>
        <translation>[Àböüt~]</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>[Àböüt Zélö Vîéwéŕ...~~~~~~]</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>[Édît~]</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>[Àdd ÑVŔ~~]</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>[Ŕémövé ÑVŔ~~~]</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>[ÑVŔ Šéttîñgš~~~~]</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>[Šhöw Šéléçtéd~~~~]</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>[Šhöw Àll~~]</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>[Šéqüéñçé~~]</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>[Šéqüéñçé Àll~~~~]</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>[Plàÿbàçk Tööl~~~~]</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>[ÎP Çàméŕà Tööl~~~~]</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>[Thé çöñfîgüŕàtîöñ fîlé çöüld ñöt bé ŕéàd çömplétélÿ; whàt çöüld bé ŕéàd wàš löàdéd. Thé öŕîgîñàl fîlé wàš képt àš %1.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>[Thé çöñfîgüŕàtîöñ fîlé %1 çöüld ñöt bé ŕéàd àñd çöüld ñöt bé šét àšîdé. Ît îš léft üñçhàñgéd, àñd çhàñgéš àŕé ñöt šàvéd tö ît.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>[Çöñfîgüŕàtîöñ Fîlé Çöŕŕüptéd~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>[Döwñlöàdš~~~]</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>[Çöñfîgüŕàtîöñ Ñöt Šàvéd~~~~~~~]</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>[Thé çöñfîgüŕàtîöñ çöüld ñöt bé šàvéd tö %1. Qüît àñÿwàÿ? Thé çhàñgéš šîñçé thé làšt šàvé wîll bé löšt.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>[Çhàñgéš tö thé çöñfîgüŕàtîöñ çöüld ñöt bé šàvéd tö %1. Théÿ àŕé képt àñd šàvéd àgàîñ àt thé ñéxt çhàñgé àñd whéñ Zélö Vîéwéŕ éñdš.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>[Théŕé îš ñö çöñfîgüŕàtîöñ fîlé %1, büt à çöpÿ öf àñ éàŕlîéŕ öñé thàt çöüld ñöt bé ŕéàd çömplétélÿ wàš képt àš %2. Ŕéštöŕé thé çöñfîgüŕàtîöñ fŕöm thàt çöpÿ?~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>[Ŕéštöŕé Çöñfîgüŕàtîöñ~~~~~~~]</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>[Thé pŕéféŕéñçéš fîlé %1 wàš ñöt à ŕégülàŕ fîlé àñd çöüld ñöt bé ŕéàd. Ît wàš mövéd tö %2, àñd thé défàült pŕéféŕéñçéš àŕé üšéd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>[Pŕéféŕéñçéš Ñöt Ŕéàd~~~~~~]</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>[Thé földéŕ %1, whéŕé thé çöñfîgüŕàtîöñ fîlé îš, çàññöt bé wŕîttéñ: àllöw wŕîtîñg théŕé, öŕ màké thé çöñfîgüŕàtîöñ fîlé à ŕégülàŕ fîlé.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>[Thé çöñfîgüŕàtîöñ fîlé %1 îš à šÿmbölîç lîñk thàt ñévéŕ éñdš îñ à fîlé (à lööp öf lîñkš). Thé çöñfîgüŕàtîöñ çàññöt bé ŕéàd öŕ šàvéd üñtîl thé lîñk îš méñdéd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>[Çöñfîgüŕàtîöñ Ñöt Ŕéàd~~~~~~~]</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>[Thé çöñfîgüŕàtîöñ çöüld ñöt bé ŕéštöŕéd tö %1 (%2). Thé çöpÿ %3 îš léft àš ît îš.~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>[Çöñfîgüŕàtîöñ Ñöt Ŕéštöŕéd~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>[Šéléçt à Làÿöüt~~~~~]</translation>
    </message>
    <message>
        <source>1x1</source>
        <translation>[1x1~]</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>[2x2~]</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>[3x3~]</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>[4x4~]</translation>
    </message>
    <message>
        <source>5x5</source>
        <translation>[5x5~]</translation>
    </message>
    <message>
        <source>6x6</source>
        <translation>[6x6~]</translation>
    </message>
</context>
<context>
    <name>PBToolbar</name>
    <message>
        <source>Single-step rewind</source>
        <translation>[Šîñglé-štép ŕéwîñd~~~~~~]</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>[Ŕéwîñd vîdéö~~~~]</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>[Plàÿ vîdéö~~~]</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>[Pàüšé vîdéö~~~]</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>[Fàšt-föŕwàŕd vîdéö~~~~~~]</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>[Šîñglé-štép fàšt-föŕwàŕd~~~~~~~~]</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>[Šét dàté àñd tîmé àñd çlîçk Gö tö jümp tö à špéçîfîç dàté~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>[Šét tîmé héŕé àñd çlîçk Gö tö jümp tö à špéçîfîç tîmé~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>[Gö~]</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>[Plàÿ vîdéö fŕöm tîmé šéléçtéd~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>[Àšÿñçhŕöñöüš Plàÿbàçk Mödé~~~~~~~~]</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>[Çüŕŕéñt plàÿbàçk mödé~~~~~~~]</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>[Îñçîdéñtš~~~]</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>[Çŕéàté öŕ édît îñçîdéñtš föŕ bàçküp~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>[Bàçküp vîdéö~~~~]</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>[Üšé '1x1' föŕ Šñàpšhötš~~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>[Šñàpšhöt~~]</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>[Pàñ-Tîlt-Zööm~~~~]</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>[Šéššîöñ Pàššwöŕd~~~~~]</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>[Ÿöü màÿ pŕövîdé à pàššwöŕd öŕ çlîçk Çàñçél tö šàvé wîthöüt ît~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>[Pàššwöŕd:~~~]</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>[Ŕé-tÿpé Pàššwöŕd:~~~~~]</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>[Pléàšé üpgŕàdé thé šöftwàŕé öf thé ÑVŔ üšîñg 'Šéttîñgš-&gt;Üpdàté Šöftwàŕé' öñ thé ÑVŔ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>[Tîlé Döéš Ñöt Šüppöŕt Plàÿbàçk~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>[Thé ÑVŔ îñ thîš tîlé döéš ñöt šüppöŕt ŕémöté plàÿbàçk üšîñg Zélö Vîéwéŕ.~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>[Ñö Tîléš Šéléçtéd föŕ Plàÿbàçk~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>[Pléàšé šéléçt öñé öŕ möŕé tîléš whîçh ñééd tö dö plàÿbàçk.~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>[Šéléçtéd Tîléš Dö Ñöt Šüppöŕt Plàÿbàçk~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>[Thé tîléš thàt dö ñöt šüppöŕt plàÿbàçk àŕé béîñg àütömàtîçàllÿ üñšéléçtéd föŕ ÿöü.~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>[Tîléš Dö Ñöt Šüppöŕt Plàÿbàçk~~~~~~~~~]</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>[Tö ñöt šéé thîš méššàgé àgàîñ, çhàñgé Édît-&gt;Pŕéféŕéñçéš-&gt;Plàÿbàçk tö plàÿ šéléçtéd tîléš öñlÿ àñd théñ öñlÿ šéléçt thé tîléš fŕöm ÑVŔš thàt šüppöŕt ŕémöté plàÿbàçk.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>[Théŕé àŕé %ñ tîléš îñ thîš làÿöüt fŕöm ÑVŔš thàt dö ñöt šüppöŕt ŕémöté plàÿbàçk üšîñg Zélö Vîéwéŕ. Théšé tîléš wîll çöñtîñüé tö dîšplàÿ lîvé vîdéö.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Théŕé àŕé %ñ tîléš îñ thîš làÿöüt fŕöm ÑVŔš thàt dö ñöt šüppöŕt ŕémöté plàÿbàçk üšîñg Zélö Vîéwéŕ. Théšé tîléš wîll çöñtîñüé tö dîšplàÿ lîvé vîdéö.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>[Théŕé àŕé %ñ tîlé(š) îñ ÿöüŕ šéléçtîöñ fŕöm ÑVŔš thàt dö ñöt šüppöŕt ŕémöté plàÿbàçk üšîñg Zélö Vîéwéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Théŕé àŕé %ñ tîlé(š) îñ ÿöüŕ šéléçtîöñ fŕöm ÑVŔš thàt dö ñöt šüppöŕt ŕémöté plàÿbàçk üšîñg Zélö Vîéwéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>[Àçtîvîtÿ Dàtà Géñéŕàtîöñ Îñ Pŕögŕéšš~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>[Pléàšé wàît üñtîl dàtà géñéŕàtîöñ îš çömplété tö péŕföŕm thîš öpéŕàtîöñ.~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>[Plàÿbàçk Àll Îñ Pŕögŕéšš~~~~~~~~]</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>[Pléàšé wàît üñtîl Plàÿbàçk Àll tö gét çömplété tö péŕföŕm thîš öpéŕàtîöñ.~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>[Làÿöüt Çhàñgé~~~~]</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>[Ÿöü hàvé çàméŕàš îñ plàÿbàçk. Àŕé ÿöü šüŕé ÿöü wàñt tö çhàñgé làÿöüt?~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>[Ñö Çàméŕàš~~~]</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>[Théŕé àŕé ñö çàméŕàš föŕ plàÿbàçk. Pléàšé àdd çàméŕàš tö thé ÑVŔ béföŕé àttémptîñg thîš öpéŕàtîöñ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>[Àll Çàméŕàš Àlŕéàdÿ Îñ Plàÿbàçk~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>[Thé çüŕŕéñt làÿöüt îš àlŕéàdÿ dîšplàÿîñg àll çàméŕàš thàt çàñ bé plàÿéd bàçk.~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>[Töö Màñÿ Çàméŕàš~~~~~]</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>[Théŕé àŕé töö màñÿ çàméŕàš tö plàÿbàçk.~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>[Tîlé Öççüpîéd~~~~]</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>[Ŕéplàçé öççüpîéd tîlé wîth ñéw çàméŕà?~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>[Ñö Tîléš Àvàîlàblé~~~~~~]</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>[Théŕé àŕé ñö émptÿ tîléš àvàîlàblé tö dîšplàÿ šéléçtéd çàméŕàš.~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>[Ñöt Éñöügh Tîléš Àvàîlàblé~~~~~~~~]</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>[Düplîçàté Çàméŕà~~~~~]</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>[Çàméŕà '%1' îš àlŕéàdÿ dîšplàÿéd.~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>[Éŕŕöŕ Štàŕtîñg Plàÿbàçk~~~~~~~]</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>[Éŕŕöŕ %1 whîlé štàŕtîñg plàÿbàçk öf çàméŕà öñ tîlé %2~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>[Çàññöt Ŕéplàçé Çàméŕà~~~~~~~]</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>[Pléàšé éxît füllšçŕééñ àñd théñ ŕéplàçé çàméŕà~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>[Çàññöt Ŕémövé Çàméŕà~~~~~~]</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>[Pléàšé éxît füllšçŕééñ àñd théñ ŕémövé çàméŕà~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>[Šñàpšhöt Vîdéö Éŕŕöŕ~~~~~~]</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>[Vîdéö îmàgé föŕ šñàpšhöt îš ñöt àvàîlàblé, éîthéŕ ît îš géttîñg löàdéd öŕ üñàvàîlàblé àt thîš möméñt, pléàšé tŕÿ àgàîñ làtéŕ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>[Öüt öf Mémöŕÿ!~~~~]</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>[Thé öpéŕàtîöñ çöüld ñöt bé péŕföŕméd béçàüšé thé šÿštém îš öüt öf mémöŕÿ. Pléàšé tŕÿ àgàîñ làtéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>[Ñéw Îñçîdéñt~~~~]</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>[ÑVŔ îš öfflîñé öŕ màÿ ñöt hàvé šüppöŕt föŕ bàçküp féàtüŕé. Pléàšé çhéçk àñd tŕÿ àgàîñ làtéŕ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>[Düplîçàté Îñçîdéñt~~~~~~]</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>[Thîš îñçîdéñt àlŕéàdÿ éxîštš, ñöt àddîñg tö lîšt öf îñçîdéñtš.~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>[Düplîçàté Îñçîdéñt Ñàmé~~~~~~~]</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>[Édît Îñçîdéñt~~~~]</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>[Ñö çàméŕà vîdéö fîléš föŕ bàçküp~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>[Föŕ bàçküp îñçîdéñt: %1 &lt;br&gt; Àll Çàméŕà vîdéö fîléš àŕé ñöt àvàîlàblé föŕ à gîvéñ tîmé îñtéŕvàl. Ñöt àddîñg thîš îñçîdéñt tö thé bàçküp îñçîdéñt lîšt.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>[Çàméŕà %1~~~]</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>[Mîššîñg šömé çàméŕà vîdéö fîléš föŕ bàçküp~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>[Föŕ bàçküp îñçîdéñt: %1 &lt;br&gt; Föllöwîñg çàméŕà vîdéö fîléš àŕé ñöt àvàîlàblé föŕ à gîvéñ tîmé îñtéŕvàl:%2~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>[Théŕé àŕé ñöt éñöügh émptÿ tîléš àvàîlàblé tö dîšplàÿ šéléçtéd çàméŕàš. %ñ çàméŕàš wîll ñöt bé dîšplàÿéd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
            <numerusform>[Théŕé àŕé ñöt éñöügh émptÿ tîléš àvàîlàblé tö dîšplàÿ šéléçtéd çàméŕàš. %ñ çàméŕàš wîll ñöt bé dîšplàÿéd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>[Thîš îñçîdéñt ñàmé àlŕéàdÿ éxîštš, šéléçt à dîfféŕéñt îñçîdéñt ñàmé.~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>PlaybackTool</name>
    <message>
        <source>Seconds</source>
        <translation>[Šéçöñdš~~]</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>[Mîñütéš~~]</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>[Höüŕš~]</translation>
    </message>
</context>
<context>
    <name>PlaybackWidget</name>
    <message>
        <source>Playback Viewer</source>
        <translation>[Plàÿbàçk Vîéwéŕ~~~~~]</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>[Pŕéféŕéñçéš~~~]</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>[Làÿöütš~~]</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>[Šéqüéñçé~~]</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>[Thümbñàîlš~~~]</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>[Bàñdwîdth~~~]</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>[Šéššîöñš~~]</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>[Dîšplàÿ~~]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>[Làñgüàgé~~]</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>[Pŕéféŕéñçéš Ñöt Šàvéd~~~~~~~]</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>[Thé pŕéféŕéñçéš çöüld ñöt bé šàvéd tö %1. Thé çhàñgéš àpplÿ öñlÿ üñtîl Zélö Vîéwéŕ éñdš.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>[Éxîtîñg Zélö Vîéwéŕ~~~~~~]</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>[Éxîtîñg Zélö Vîéwéŕ föŕ bàñdwîdth çhàñgéš tö tàké éfféçt. Pléàšé ŕéštàŕt Zélö Vîéwéŕ màñüàllÿ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>[Éxîtîñg Zélö Vîéwéŕ föŕ làñgüàgé šéttîñgš tö tàké éfféçt. Pléàšé ŕéštàŕt Zélö Vîéwéŕ màñüàllÿ.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Zelo Viewer</source>
        <translation>[Zélö Vîéwéŕ~~~]</translation>
    </message>
</context>
<context>
    <name>SessionsPage</name>
    <message>
        <source>Default</source>
        <translation>[Défàült~~]</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>[Çüštöm~~]</translation>
    </message>
    <message>
        <source>None</source>
        <translation>[Ñöñé~]</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>[Šéléçt Šéššîöñ Fîlé~~~~~~]</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>[Šéššîöñ Dàtà Fîléš (*.zélö);;Àll Fîléš(*)~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>[&lt;html&gt;&lt;body&gt;&lt;h3&gt;Löàdîñg...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>[&lt;html&gt;&lt;body&gt;&lt;h1&gt;Ñétwöŕk çöññéçtîöñ wîth ÑVŔ hàš fàîléd&lt;/h1&gt;&lt;h3&gt;Màké šüŕé ÿöüŕ ÑVŔ öŕ Ñétwöŕk çöññéçtîöñ îš öñlîñé&lt;br&gt;Çlöšé thîš wîñdöw àñd ŕé-làüñçh föŕ ŕétŕÿ&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Zelo Labs NVR</source>
        <translation>[Zélö Làbš ÑVŔ~~~~]</translation>
    </message>
    <message>
        <source>Zelo Labs NVR -</source>
        <translation>[Zélö Làbš ÑVŔ -~~~~~]</translation>
    </message>
    <message>
        <source>Unable to Reach HTTP Port</source>
        <translation>[Üñàblé tö Ŕéàçh HTTP Pöŕt~~~~~~~~]</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>[WÀŔÑÎÑG: Üñàblé tö ŕéàçh ÑVŔ '%1' àt pöŕt '%2'.

Pléàšé çhàñgé thé ÑVŔ'š HTTP pöŕt tö bé 80 
öŕ çhàñgé thé ŕöütéŕ tö föŕwàŕd pöŕt '%3' tö thé ÑVŔ.
(Pöŕt çöñfîgüŕàtîöñ îš îñ Šéttîñgš-&gt;Ñétwöŕk-&gt;WÀÑ Àççéšš...)
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>[ÉŔŔÖŔ: Üñàblé tö ŕéàçh ÑVŔ '%1' àt pöŕt '%2'.

Pléàšé véŕîfÿ thàt thé ÑVŔ'š HTTP pöŕt wàš föŕwàŕdéd.
(Pöŕt çöñfîgüŕàtîöñ îš îñ Šéttîñgš-&gt;Ñétwöŕk-&gt;WÀÑ Àççéšš...)
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>[Döwñlöàd Îñ Pŕögŕéšš~~~~~~]</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>[Öñé öf thé bàçküp fîléš àŕé géttîñg döwñlöàdéd, pléàšé wàît tîll ît gétš çömplété~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>[Döwñlöàd Màñàgéŕ Éŕŕöŕ~~~~~~~]</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>[Öñlÿ fîléš öfféŕéd bÿ thé ÑVŔ çàñ bé döwñlöàdéd héŕé.~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>[Šéléçt à fîlé ñàmé tö Döwñlöàd~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>[Thé fîlé %1 çöüld ñöt bé wŕîttéñ: %2~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>[Fàîléd tö döwñlöàd šéléçtéd bàçküp vîdéö düé tö ñétwöŕk éŕŕöŕ. Pléàšé tŕÿ àgàîñ...~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>[Šñàpšhöt~~]</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>[Löàdîñg .....~~~~]</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>[Šàvé Šñàpšhöt Tö:~~~~~]</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>[Dîŕéçtöŕÿ Löçàtîöñ:~~~~~~]</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>[Çhàñgé~~]</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>[Fîlé Ñàmé:~~~]</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>[Šàvé~]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çàñçél~~]</translation>
    </message>
    <message>
        <source>Select New Save Path</source>
        <translation>[Šéléçt Ñéw Šàvé Pàth~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>[Šñàpšhöt Fîlé Ñàmé éŕŕöŕ~~~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>[Šñàpšhöt fîlé ñàmé çàññöt çöñtàîñ àñÿ öf thé föllöwîñg çhàŕàçtéŕš: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>[Šñàpšhöt Éŕŕöŕ~~~~]</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>[Vîdéö îmàgé föŕ šñàpšhöt îš ñöt àvàîlàblé, éîthéŕ ît îš géttîñg löàdéd öŕ üñàvàîlàblé àt thîš möméñt, pléàšé tŕÿ àgàîñ làtéŕ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>[Šñàpšhöt Fàîléd~~~~~]</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>[Fàîléd tö šàvé šñàpšhöt îmàgé: &lt;b&gt;%1&lt;/b&gt;, Pléàšé tŕÿ àgàîñ làtéŕ bÿ çhàñgîñg fîlé ñàmé öŕ löçàtîöñ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>[Šñàpšhöt îmàgé àlŕéàdÿ éxîštš~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>[Šñàpšhöt Šàvéd~~~~]</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>[Šñàpšhöt îmàgé šàvéd šüççéššfüllÿ &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; ~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>[Thé fîlé &lt;b&gt;'%1'&lt;/b&gt; àlŕéàdÿ éxîštš. &lt;br&gt;Çlîçk 'Ÿéš' tö övéŕwŕîté ît öŕ 'Ñö' tö çàñçél~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>[Üpdàté thümbñàîlš évéŕÿ mîñüté~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>[Ñévéŕ üpdàté thümbñàîlš~~~~~~~]</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>[Üpdàté thümbñàîlš évéŕÿ %ñ mîñütéš~~~~~~~~~~~]</numerusform>
            <numerusform>[Üpdàté thümbñàîlš évéŕÿ %ñ mîñütéš~~~~~~~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>[Àçtîöñš~~]</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>[Plàÿ Àüdîö~~~]</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>[Plàÿ Àüdîö föŕ thîš çàméŕà~~~~~~~~]</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>[Štöp Àüdîö~~~]</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>[Štöp Àüdîö föŕ thîš çàméŕà~~~~~~~~]</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>[PTZ~]</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>[Éñàblé PTZ föŕ thîš çàméŕà~~~~~~~~]</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>[É-PTZ~]</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>[Éñàblé É-PTZ föŕ thîš çàméŕà~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>[Šhöw PTZ Çöñtŕölš~~~~~]</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>[Šhöw ÉPTZ Çöñtŕölš~~~~~~]</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>[Éñàblé ÉPTZ föŕ thîš çàméŕà~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>[Šéléçt Àll~~~]</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>[Šéléçt àll tîléš îñ thé làÿöüt~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>[Üñšéléçt Àll~~~~]</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>[Üñšéléçt àll tîléš îñ thé làÿöüt~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>[Šwàp Vîdéö~~~]</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>[Šwàp vîdéö bétwééñ twö šéléçtéd tîléš~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>[Ŕémövé Vîdéö~~~~]</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>[Ŕémövé vîdéö fŕöm šéléçtéd tîléš~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation>[ ÇÀMÉŔÀ ŔÉMÖVÉD~~~~~]</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation>[ ... çöññéçtîñg~~~~~]</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation>[ (LÎVÉ)~~]</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation>[ (ŠTÖP)~~]</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation>[ (PLÀŸ)~~]</translation>
    </message>
    <message>
        <source> (1/2)</source>
        <translation>[ (1/2)~~]</translation>
    </message>
    <message>
        <source> (1/4)</source>
        <translation>[ (1/4)~~]</translation>
    </message>
    <message>
        <source> (1/8)</source>
        <translation>[ (1/8)~~]</translation>
    </message>
    <message>
        <source> (1/16)</source>
        <translation>[ (1/16)~~]</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation>[ (%1)~]</translation>
    </message>
    <message>
        <source> CAMERA OFFLINE</source>
        <translation>[ ÇÀMÉŔÀ ÖFFLÎÑÉ~~~~~]</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>[: çöññéçtîñg tö ÑVŔ....~~~~~~~]</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation>[ ŠÉTÜP FÀÎLÉD~~~~]</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>[Štŕéàm îñtéŕŕüptéd.... àttémptîñg tö ŕépàîŕ~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation>[ PLÀŸBÀÇK ÉŔŔÖŔ~~~~~]</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>[Plàÿbàçk Péŕmîššîöñ Déñîéd~~~~~~~~]</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>[Ÿöü dö ñöt hàvé péŕmîššîöñ tö plàÿbàçk vîdéö fŕöm thîš çàméŕà.~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>[Plàÿbàçk Lîmît Ŕéàçhéd~~~~~~~]</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>[ÑVŔ '%1' hàš ŕéàçhéd thé lîmît öf thé ñümbéŕ öf plàÿbàçk štŕéàmš ît çàñ šüppöŕt. Çàññöt plàÿbàçk vîdéö föŕ '%2'.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>[Plàÿbàçk Éŕŕöŕ.~~~~~]</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>[Ñö àüdîö öütpüt dévîçé: thé vîdéö göéš öñ wîthöüt šöüñd.~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>[Àüdîö~]</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>[Ñö àüdîö öütpüt dévîçé îš àvàîlàblé. Thé vîdéö göéš öñ wîthöüt šöüñd.~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>[Pŕéšét Ñümbéŕ Ŕéqüîŕéd~~~~~~~]</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>[Pléàšé Éñtéŕ Pŕéšét Ñümbéŕ:~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>[Çàññöt šhöw štöŕéd vîdéö föŕ '%1' béçàüšé àñ éŕŕöŕ öççüŕŕéd düŕîñg plàÿbàçk.~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>[Šéqüéñçé îñtéŕvàl (%ñ šéçöñdš)~~~~~~~~~~]</numerusform>
            <numerusform>[Šéqüéñçé îñtéŕvàl (%ñ šéçöñdš)~~~~~~~~~~]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>[Plàÿbàçk thîš çàméŕà 1 mîñüté àgö~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>[Plàÿbàçk thîš çàméŕà 5 mîñütéš àgö~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>[Plàÿbàçk thîš çàméŕà 10 mîñütéš àgö~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>[Plàÿbàçk thîš çàméŕà 15 mîñütéš àgö~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>[Plàÿbàçk thîš çàméŕà 20 mîñütéš àgö~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>[Plàÿbàçk thîš çàméŕà 25 mîñütéš àgö~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>[Plàÿbàçk thîš çàméŕà 30 mîñütéš àgö~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>[Çhàñgé Tàb Tîtlé~~~~~]</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>[Çhàñgé thé tîtlé öf thîš tàb~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>[Šhöw Çàméŕà Ñàmé~~~~~]</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>[Šhöw öŕ hîdé çàméŕà ñàmé îñ thîš tàb~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>[Çŕéàté Ñéw Làÿöüt~~~~~]</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>[Ŕémövé Làÿöüt~~~~]</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>[Àŕé ÿöü šüŕé ÿöü wàñt tö ŕémövé thé làÿöüt?~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>[Éñtéŕ Tàb Tîtlé~~~~~]</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>[Pléàšé éñtéŕ tîtlé öf tàb:~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>[Šhöw Šéléçtéd Çàméŕàš~~~~~~~]</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>[Ñö çàméŕàš šéléçtéd. Pléàšé àdd à ÑVŔ öŕ šéléçt çàméŕàš fŕöm àñ éxîštîñg ÑVŔ.~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>[Šhöw Àll Çàméŕàš~~~~~]</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>[Théŕé àŕé ñö ÑVŔš. Pléàšé àdd à ÑVŔ fîŕšt.~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>[Töö Màñÿ Çàméŕàš~~~~~]</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>[Thé ñümbéŕ öf çàméŕàš éxçééd thé tötàl ñümbéŕ öf çàméŕàš thàt çàñ bé dîšplàÿéd àt öñé tîmé. Öñlÿ à šübšét öf çàméŕàš wîll bé dîšplàÿéd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>[Àll Çàméŕàš~~~]</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>[Šéqüéñçé~~]</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>[Pléàšé öpéñ à làÿöüt àñd pöpülàté ît wîth vîdéö béföŕé üšîñg Šéqüéñçé.~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>[Théŕé àŕé ñö çàméŕàš tö Šéqüéñçé.~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>[Šéqüéñçé: 1 öf 1~~~~~]</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>[Šéqüéñçé: %1 öf %2~~~~~~]</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>[ÀLL ÇÀMÉŔÀŠ ÀŔÉ ÖFFLÎÑÉ~~~~~~~]</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>[Îñštàñt Plàÿbàçk~~~~~]</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>[Théŕé àŕé ñöt éñöügh émptÿ tîléš tö dîšplàÿ àll šéléçtéd çàméŕàš. Dö ÿöü wàñt tö öpéñ à ñéw làÿöüt? Îf ñöt, öñlÿ à šübšét öf çàméŕàš wîll bé dîšplàÿéd.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>[Àdd ÑVŔ - Éñtéŕ Dévîçé Îñföŕmàtîöñ~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>[ÎP Àddŕéšš:~~~]</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>[Pöŕt Ñümbéŕ:~~~~]</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>[Üšéŕ Ñàmé:~~~]</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>[Pàššwöŕd:~~~]</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>[Léàvé émptÿ tö üšé thé ÑVŔ'š défàült pàššwöŕd.~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>[Émptÿ: ÑVŔ'š défàült pàššwöŕd~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>[Dévîçé Ñàmé:~~~~]</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>[Éñtéŕ ñàmé öf dévîçé ~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>[Thé çàméŕà çüŕŕéñtlÿ hàš à štàtîç ÎP àddŕéšš.~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>[Wé štŕöñglÿ ŕéçömméñd kéépîñg à štàtîç ÎP àddŕéšš.~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>[Ñéw Ñétwöŕk Šéttîñgš:~~~~~~~]</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>[DHÇP~]</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>[Štàtîç ÎP~~~]</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>[ÎP Àddŕéšš:~~~]</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>[Šübñét Màšk:~~~~]</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>[Gàtéwàÿ:~~]</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>[ÎP Çàméŕà Ñétwöŕk Šéttîñgš~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>[Vîdéö Dîšplàÿ Çöñtŕöl~~~~~~~]</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>[Ñévéŕ dîšàblé vîdéö dîšplàÿ~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>[Dîšàblé vîdéö dîšplàÿ îf théŕé îš ñö üšéŕ àçtîvîtÿ föŕ~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>30</source>
        <translation>[30~]</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>[Mîñütéš~~]</translation>
    </message>
</context>
<context>
    <name>ipcForm</name>
    <message>
        <source>Search For All IP Cameras</source>
        <translation>[Šéàŕçh Föŕ Àll ÎP Çàméŕàš~~~~~~~~]</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>[ÖŔ~]</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>[Šéàŕçh Föŕ à Pàŕtîçülàŕ ÎP Çàméŕà~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>[ÎP Àddŕéšš:~~~]</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>[Štöp Šéàŕçh~~~]</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>[Çöñfîgüŕé~~~]</translation>
    </message>
    <message>
        <source>Display Video</source>
        <translation>[Dîšplàÿ Vîdéö~~~~]</translation>
    </message>
</context>
<context>
    <name>languagePageForm</name>
    <message>
        <source>Language Preference</source>
        <translation>[Làñgüàgé Pŕéféŕéñçé~~~~~~]</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>[Pléàšé šéléçt à làñgüàgé~~~~~~~~]</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>[Ñöté thàt làñgüàgé çhàñgé ŕéqüîŕéš à ŕéštàŕt öf Zélö Vîéwéŕ~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>[Làÿöüt Pŕéféŕéñçéš~~~~~~]</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>[Šhöw çàméŕà ñàméš whéñ öpéñîñg à làÿöüt~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>[Öpéñ ñéw làÿöüt îf šéléçtéd çàméŕàš dö ñöt fît îñ çüŕŕéñt~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>[Dö ñöt wàŕñ mé whéñ délétîñg à ñöñ-émptÿ làÿöüt~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>[Löàdîñg....~~~]</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>[Föŕm~]</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>[Plàÿbàçk Çöñtŕölš~~~~~]</translation>
    </message>
    <message>
        <source>--</source>
        <translation>[--~]</translation>
    </message>
    <message>
        <source>0 mins</source>
        <translation>[0 mîñš~~]</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>[Šéçöñdš~~]</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>[Gö~]</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>[Gö Lîvé~~]</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>[Šéléçt Plàÿbàçk Štàŕt Tîmé~~~~~~~~]</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>[Gö Tö Tîmé Šéléçtéd~~~~~~]</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>[Föŕm~]</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>[PTZ Çöñtŕölš~~~~]</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>[Ñéàŕ~]</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>[Föçüš~]</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>[Fàŕ~]</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>[Öüt~]</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>[Zööm~]</translation>
    </message>
    <message>
        <source>In</source>
        <translation>[Îñ~]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Çlöšé~]</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>[Îŕîš~]</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>[Öpéñ~]</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>[Döñé~]</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>[Šéššîöñš~~]</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>[Éñàblé šéššîöñ màñàgéméñt~~~~~~~~]</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>[Štàŕtüp šéššîöñ:~~~~~]</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>[Šéššîöñ Fîlé:~~~~]</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>[Bŕöwšé~~]</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>[Wàŕñ mé îf šéššîöñ îš ñöt šàvéd öñ éxît~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>[Àlwàÿš šàvé šéššîöñ öñ éxît~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>[Dö ñöt wàŕñ mé îf šéššîöñ îš ñöt šàvéd öñ éxît~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>[Thümbñàîl Pŕéféŕéñçéš~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>[Šéqüéñçé Pŕéféŕéñçéš~~~~~~]</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>[Çÿçlé thŕöügh öñlÿ šéléçtéd çàméŕàš îñ à làÿöüt~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>[Çÿçlé thŕöügh àll çàméŕàš îñ à làÿöüt~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>[Šéqüéñçé îñtéŕvàl (10 šéçöñdš)~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>[Bàñdwîdth Pŕéféŕéñçéš~~~~~~~]</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>[Thîš çömpütéŕ îš öñ à VPÑ, öŕ à šlöw öŕ çöñgéštéd LÀÑ~~~~~~~~~~~~~~~~~]</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>[Wélçömé~~]</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>[Wélçömé tö Zélö Vîéwéŕ~~~~~~~]</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>[Whàt wöüld ÿöü lîké tö dö?~~~~~~~~]</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>[Štàŕt à ñéw šéššîöñ~~~~~~]</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>[Öpéñ àñ éxîštîñg šéššîöñ~~~~~~~~]</translation>
    </message>
</context>
</TS>
