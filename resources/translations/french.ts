<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>Veuillez contacter Zelo Labs au sujet de l&apos;erreur interne «&#xa0;PW=-1&#xa0;»</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>Échec de l&apos;allocation mémoire</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>Mémoire insuffisante. Veuillez redémarrer l&apos;outil de lecture ZV&#xa0;!</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>Reculer de %n heure</numerusform>
            <numerusform>Reculer de %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>Avancer de %n heure</numerusform>
            <numerusform>Avancer de %n heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>Utilisez la molette de la souris pour zoomer sur le graphique d&apos;activité</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>Une sauvegarde locale du NVR est en cours.   </translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>Une sauvegarde est déjà en cours dans une autre instance de Zelo Viewer.   </translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>L&apos;intervalle de temps de la sauvegarde n&apos;est pas valide.   </translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>Erreur interne d&apos;identifiant de sauvegarde.   </translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>Erreur interne de nom de fichier.   </translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>Erreur lors de l&apos;annulation de la sauvegarde.   </translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>Erreur lors de la copie du fichier téléchargé.   </translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>Le réseau du PC ou le NVR est hors ligne ou n&apos;est pas prêt.   </translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>Erreur interne.   </translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>Le NVR de ces incidents n&apos;est plus disponible, ils ne sont pas téléchargés&#xa0;:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>Aucun incident n&apos;a été indiqué pour le téléchargement de la sauvegarde.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Erreur de sauvegarde</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>Une erreur interne s&apos;est produite au démarrage de la sauvegarde de l&apos;incident %1. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Téléchargement....   </translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>Mémoire insuffisante lors de l&apos;ajout de la caméra&#xa0;: %1   </translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>Terminé.   </translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>Erreur réseau.   </translation>
    </message>
    <message>
        <source>Cancelled.   </source>
        <translation>Annulé.   </translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <source>New Backup</source>
        <translation>Nouvelle sauvegarde</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>Taille estimée de la sauvegarde&#xa0;: aucun incident sélectionné</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>Emplacement de la sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>Aucun incident n&apos;est sélectionné pour la sauvegarde</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>Taille estimée de la sauvegarde&#xa0;: %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>Prêt pour la sauvegarde</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>Choisir le nouveau dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>Échec de la sauvegarde&#xa0;!</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>Sauvegarde démarrée&#xa0;!</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>Erreur de chemin de sauvegarde</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>Le chemin indiqué&#xa0;: &lt;b&gt;%1&lt;/b&gt; n&apos;existe pas. Veuillez choisir un autre chemin pour le téléchargement de la sauvegarde</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>Le fichier de sauvegarde existe déjà</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>Les fichiers de sauvegarde suivants existent déjà sur le disque&#xa0;: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Cliquez sur «&#xa0;Oui&#xa0;» pour les écraser &lt;br&gt; Cliquez sur «&#xa0;Non&#xa0;» pour les ignorer</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>L&apos;emplacement &lt;b&gt;%1&lt;/b&gt; ne dispose pas de l&apos;espace disque libre estimé pour télécharger tous les fichiers des caméras&lt;br&gt;Cliquez sur «&#xa0;OK&#xa0;» pour télécharger les fichiers des caméras dans la limite de l&apos;espace disponible&lt;br&gt;Cliquez sur «&#xa0;Annuler&#xa0;» pour annuler cette sauvegarde</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>Affichage vidéo de Zelo Viewer suspendu</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>L&apos;affichage vidéo a été suspendu automatiquement pour économiser l&apos;énergie. Cliquez sur le bouton ci-dessous pour le reprendre. Vous pouvez désactiver cette fonction ou modifier le délai d&apos;inactivité dans Édition-&gt;Préférences-&gt;Affichage.</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>Reprendre la vidéo</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>Le DHCP est actuellement activé sur la caméra.</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>Nous recommandons vivement de définir une adresse IP statique.</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>La caméra a actuellement une adresse IP statique.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Nous recommandons vivement de conserver une adresse IP statique.</translation>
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
        <translation>Incident</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>Annuler toutes les sauvegardes et les téléchargements en attente</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>Il est recommandé de laisser une disposition vide ou une cellule vide en arrière-plan pour accélérer le téléchargement.</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Progression des sauvegardes</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>Génération des fichiers à télécharger...   </translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>Recharger / relancer le téléchargement de l&apos;incident</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>Téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>Suspendre le téléchargement</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>Téléchargé&#xa0;: </translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Annulé&#xa0;: </translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>Téléchargement....   </translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Reprendre le téléchargement</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>En pause.   </translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>Voulez-vous vraiment annuler la sauvegarde de cet incident&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Voulez-vous vraiment annuler la sauvegarde et les téléchargements en attente&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>La connexion au NVR «&#xa0;%1&#xa0;» a échoué. Veuillez modifier le nom d&apos;utilisateur et le mot de passe du NVR.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Mise à jour du logiciel du NVR requise</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>Le NVR «&#xa0;%1&#xa0;» ne prend pas en charge toutes les fonctions de cette version de Zelo Viewer. Nous vous recommandons de mettre à jour le logiciel du NVR.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>Mise à jour de Zelo Viewer recommandée</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>Cette version de Zelo Viewer ne prend pas en charge toutes les fonctions du NVR «&#xa0;%1&#xa0;». Nous vous recommandons de mettre à jour Zelo Viewer.</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>Échec de la configuration du flux</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>Cette version de Zelo Viewer ne prend pas en charge le NVR «&#xa0;%1&#xa0;». Veuillez mettre à jour le logiciel du NVR.</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>Certaines fonctions ne sont pas disponibles</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>Certaines fonctions de Zelo Viewer peuvent ne pas être disponibles avec le NVR «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>Mise à jour de Zelo Viewer conseillée</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>Veuillez mettre à jour Zelo Viewer pour une meilleure utilisation du NVR «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>Adresse IP en double</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>Ce NVR fait déjà partie de cette session.</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>Impossible de se connecter au NVR. Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>Informations d&apos;identification non valides</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>Le nom d&apos;utilisateur et le mot de passe ne peuvent contenir ni espaces ni sauts de ligne.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>Mise à jour du logiciel du NVR requise</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>Le NVR «&#xa0;%1&#xa0;» ne prend actuellement en charge que la visualisation en direct à distance.
La lecture sera activée après la mise à jour du logiciel du NVR
(utilisez «&#xa0;Paramètres-&gt;Mise à jour du logiciel&#xa0;» en session locale sur le NVR).</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>Impossible de supprimer le NVR</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>NVR&#xa0;: %1 figure dans la liste des téléchargements de sauvegarde. Veuillez patienter ou annuler la sauvegarde pour le supprimer</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Supprimer le NVR</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>Le NVR %1 ne peut pas être supprimé pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>Veuillez sélectionner un NVR à supprimer.</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Modifier le NVR</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>Veuillez sélectionner un NVR à modifier.</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>Veuillez sélectionner un seul NVR à la fois pour le modifier.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Paramètres du NVR</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>Veuillez sélectionner un NVR avant cette opération.</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>Veuillez sélectionner un seul NVR pour cette opération.</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>Le NVR sélectionné est actuellement hors ligne. Veuillez réessayer lorsqu&apos;il sera en ligne.</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>Une fenêtre %1 est ouverte pour le NVR «&#xa0;%2&#xa0;». Veuillez la fermer avant d&apos;ouvrir %3 pour le NVR «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>Erreur lors de l&apos;ouverture de la fenêtre %1.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>Le fichier de configuration est endommagé&#xa0;: les NVR et les dispositions risquent de ne pas se charger correctement.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>Voulez-vous vraiment supprimer le NVR %1&#xa0;?</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>Trop de NVR</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>Cette session contient déjà autant de NVR que Zelo Viewer peut en utiliser à la fois (%1).</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>La configuration contient plus de NVR que Zelo Viewer ne peut en utiliser à la fois (%1). Seuls les %1 premiers ont été chargés.</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>Début de l&apos;incident&#xa0;:</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>Fin de l&apos;incident&#xa0;:</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>Les caméras sont hors ligne ou n&apos;ont pas l&apos;autorisation de sauvegarde. Veuillez vérifier et réessayer plus tard.</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>Nom de l&apos;incident&#xa0;:</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>Générer automatiquement le nom de l&apos;incident</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>Caméras sélectionnées&#xa0;: 0</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>Durée de l&apos;incident&#xa0;: 0 seconde</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>Éditeur d&apos;incidents</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>Caméras sélectionnées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>Durée de l&apos;incident&#xa0;: négative - l&apos;heure de début est postérieure à l&apos;heure de fin</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>Erreur de nom d&apos;incident</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Un nom d&apos;incident ne peut contenir aucun des caractères suivants&#xa0;: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>La caméra %1 ne peut pas faire partie d&apos;un incident de sauvegarde&#xa0;: son numéro dépasse ce que la demande de sauvegarde du NVR peut transmettre. Veuillez la décocher.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3 %4</source>
        <translation>Durée de l&apos;incident&#xa0;: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>Durée de l&apos;incident&#xa0;: %1 %2 %3</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>Durée de l&apos;incident&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>Durée de l&apos;incident&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>No Incidents To Display</source>
        <translation>Aucun incident à afficher</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>NVR: </source>
        <translation>NVR&#xa0;: </translation>
    </message>
    <message>
        <source>Start Time: </source>
        <translation>Début&#xa0;: </translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>Fin&#xa0;: </translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Incidents</translation>
    </message>
</context>
<context>
    <name>EventViewerDialog</name>
    <message>
        <source>Incident Viewer</source>
        <translation>Liste des incidents</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>Plein écran + séquence</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>Adresse IP manquante</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>Veuillez indiquer une adresse IP valide.</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>L&apos;adresse IP %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>%1 caméra trouvée</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>%1 caméras trouvées</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>IP dynamique (DHCP)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP statique</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>Échec de la recherche</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>La recherche ne peut pas recevoir les réponses des caméras sur cet ordinateur&#xa0;: un autre programme occupe son port réseau. Fermez les autres outils de caméras IP et relancez la recherche.</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>Aucune caméra trouvée. Soit aucune caméra n&apos;est connectée au réseau, soit les caméras ne sont pas sous tension, soit les paquets de diffusion ne sont pas autorisés sur ce réseau.</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>Aucune caméra sélectionnée</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>Veuillez sélectionner une caméra à afficher.</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>Vidéo HD de la caméra à %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>Connexion à la caméra impossible</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>Impossible d&apos;établir la connexion avec la caméra. L&apos;adresse IP de la caméra est peut-être injoignable. Si elle est joignable, réessayez pour voir si les tentatives suivantes aboutissent.</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>Veuillez sélectionner une caméra à configurer.</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>La caméra est en cours de reconfiguration et sera désactivée dans les résultats de la recherche. Pour voir sa vidéo ou la configurer autrement, recherchez-la de nouveau après environ 2 minutes de redémarrage.</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>Échec de la reconfiguration de la caméra</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>Les paramètres définis sont peut-être incohérents, ou un appareil ayant la même adresse IP existe déjà sur ce réseau.</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>DHCP - IP dynamique</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>Caméra en cours de reconfiguration</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>Avertissement&#xa0;: paramètres réseau incorrects ou incohérents</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>Adresse IP, masque de sous-réseau et passerelle incohérents, ou adresse IP non locale incorrecte. Voulez-vous vraiment reconfigurer la caméra&#xa0;?</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>Adresse IP, masque de sous-réseau ou passerelle non valide. La caméra ne sera pas configurée.</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>Masque de sous-réseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>Passerelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>Adresse MAC&#xa0;: %1</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Micrologiciel&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>IPCTileWidget</name>
    <message>
        <source>Could Not Connect To Camera</source>
        <translation>Connexion à la caméra impossible</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>La caméra est injoignable sur ce réseau ou ne répond pas. Pour afficher la vidéo, la caméra doit être configurée pour le réseau local.</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>Visionneuse de caméras IP</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>Afficher toutes les caméras</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>Impossible d&apos;afficher toutes les caméras&#xa0;: il n&apos;y a pas assez de cellules vides.</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Afficher les caméras sélectionnées</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>Une ou plusieurs des caméras sélectionnées sont déjà affichées dans les cellules surlignées en rouge.</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Permuter la vidéo</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>Veuillez sélectionner uniquement les deux cellules à permuter.</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Retirer la vidéo</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>Veuillez sélectionner les cellules dont retirer la vidéo</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>La vidéo de certaines cellules sélectionnées n&apos;a pas pu être retirée. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>Aucune caméra sélectionnée ou affichable pour la séquence. Voir les options sous 
Édition-&gt;Préférences-&gt;Séquence pour activer la séquence de toutes les caméras</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>Veuillez attendre le rétablissement de la connexion au NVR avant de lancer la séquence.</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>Veuillez placer de la vidéo dans les cellules avant d&apos;utiliser la séquence.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Séquence&#xa0;: 1 sur 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Séquence&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>TOUTES LES CAMÉRAS SONT HORS LIGNE</translation>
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
        <translation>Lire toutes les caméras</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Fichiers de session (*.zelo);;Tous les fichiers(*)</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>Créer une nouvelle session</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Ouvrir une session</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Ouvrir une session existante</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Enregistrer la session</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>Enregistrer la session en cours</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>Enregistrer la session sous...</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>Enregistrer la session en cours comme nouvelle session</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>Sélectionner toutes les cellules</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>Désélectionner toutes les cellules</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Ajouter un NVR</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>Ajouter un NVR à la session en cours</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Modifier le NVR</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>Modifier les informations du NVR</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Supprimer le NVR</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>Supprimer un NVR de la session en cours</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>Consulter et définir les préférences</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Paramètres du NVR</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>Ouvrir la fenêtre des paramètres du NVR</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>Afficher la barre d&apos;état</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>Afficher les appareils</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>Afficher ou masquer le volet des appareils</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>Afficher les caméras sélectionnées dans une disposition</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>Afficher toutes les caméras dans une nouvelle disposition</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>Afficher en plein écran une séquence des caméras sélectionnées</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>Séquence complète</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>Afficher en plein écran une séquence de toutes les caméras</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>Outil de lecture</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>Afficher les commandes de lecture</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>Outil caméras IP</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>Ouvrir l&apos;outil de visionnage des caméras IP</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Progression des sauvegardes</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>Fenêtre de progression du téléchargement des sauvegardes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>À propos de Zelo Viewer...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>Barre d&apos;outils de Zelo Viewer</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. Tous droits réservés.&lt;/p&gt;&lt;p&gt;Ce programme est fourni tel quel, sans garantie d&apos;aucune sorte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>À propos de Zelo Viewer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>Veuillez fermer la visionneuse de lecture avant de changer de session.</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>Téléchargement de sauvegarde en cours</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Voulez-vous vraiment annuler la sauvegarde et les téléchargements en attente&#xa0;?</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>Les paramètres de la session ont été modifiés.
Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>Choisir le fichier de session à ouvrir</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>Session ouverte</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>Erreur de lecture des données de session. Le fichier est probablement endommagé.</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Session enregistrée</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>Erreur d&apos;écriture des données de session. Veuillez vérifier les droits d&apos;accès au système de fichiers.</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>Choisir le fichier où enregistrer la session</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>Version de configuration non prise en charge</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>La version du format du fichier de configuration n&apos;est pas prise en charge par cette version de Zelo Viewer.</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>Le fichier de session n&apos;existe pas</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>Le fichier de session «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Mot de passe de la session</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>Veuillez saisir le mot de passe utilisé pour enregistrer la session %1</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>Erreur de lecture des données de session</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>Erreur lors de la lecture des données de session. Le fichier est endommagé ou le mot de passe est incorrect. Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>Ajouter NVR</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>Supprimer NVR</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>Paramètres NVR</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>Tout en séquence</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>Caméras IP</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>Le fichier de configuration n’a pas pu être lu entièrement&#xa0;; tout ce qui était lisible a été chargé. Le fichier d’origine a été conservé sous %1.</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>Le fichier de configuration %1 n’a pas pu être lu ni mis de côté. Il reste inchangé et les modifications n’y sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>Fichier de configuration endommagé</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>Configuration non enregistrée</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>La configuration n’a pas pu être enregistrée dans %1. Quitter quand même ? Les modifications depuis le dernier enregistrement seront perdues.</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>Les modifications de la configuration n’ont pas pu être enregistrées dans %1. Elles sont conservées et seront enregistrées à nouveau à la prochaine modification et à la fermeture de Zelo Viewer.</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>Il n’y a pas de fichier de configuration %1, mais une copie d’un fichier antérieur qui n’a pas pu être lu entièrement a été conservée sous %2. Restaurer la configuration à partir de cette copie&#xa0;?</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>Restaurer la configuration</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>Le fichier de préférences %1 n’était pas un fichier ordinaire et n’a pas pu être lu. Il a été déplacé vers %2 et les préférences par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>Préférences non lues</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>Le dossier %1, où se trouve le fichier de configuration, n’est pas accessible en écriture&#xa0;: autorisez l’écriture dans ce dossier ou faites du fichier de configuration un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>Le fichier de configuration %1 est un lien symbolique qui n’aboutit jamais à un fichier (une boucle de liens). La configuration ne peut être ni lue ni enregistrée tant que le lien n’est pas réparé.</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>Configuration non lue</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>La configuration n’a pas pu être restaurée dans %1 (%2). La copie %3 est laissée telle quelle.</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>Configuration non restaurée</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>Choisir une disposition</translation>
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
        <translation>Reculer d&apos;une image</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Mettre la vidéo en pause</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>Avancer d&apos;une image</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>Réglez la date et l&apos;heure puis cliquez sur Aller pour accéder à une date précise</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>Réglez l&apos;heure ici puis cliquez sur Aller pour accéder à une heure précise</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>Lire la vidéo à partir de l&apos;heure choisie</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>Mode de lecture asynchrone</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>Mode de lecture actuel</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>Créer ou modifier des incidents à sauvegarder</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>Sauvegarder la vidéo</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>Utilisez «&#xa0;1x1&#xa0;» pour les instantanés</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>Panoramique-Inclinaison-Zoom</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>Mot de passe de la session</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>Vous pouvez indiquer un mot de passe ou cliquer sur Annuler pour enregistrer sans mot de passe</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>Veuillez mettre à jour le logiciel du NVR avec «&#xa0;Paramètres-&gt;Mise à jour du logiciel&#xa0;» sur le NVR.</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>Cellule sans prise en charge de la lecture</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>Le NVR de cette cellule ne prend pas en charge la lecture à distance avec Zelo Viewer.</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>Aucune cellule sélectionnée pour la lecture</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>Veuillez sélectionner une ou plusieurs cellules à lire.</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>Cellules sélectionnées sans prise en charge de la lecture</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>Les cellules ne prenant pas en charge la lecture sont automatiquement désélectionnées.</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>Cellules sans prise en charge de la lecture</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>Pour ne plus voir ce message, réglez Édition-&gt;Préférences-&gt;Lecture pour ne lire que les cellules sélectionnées, puis sélectionnez uniquement les cellules de NVR qui prennent en charge la lecture à distance.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>Cette disposition contient %n cellule d&apos;un NVR qui ne prend pas en charge la lecture à distance avec Zelo Viewer. Cette cellule continuera à afficher la vidéo en direct.</numerusform>
            <numerusform>Cette disposition contient %n cellules de NVR qui ne prennent pas en charge la lecture à distance avec Zelo Viewer. Ces cellules continueront à afficher la vidéo en direct.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>Votre sélection contient %n cellule d&apos;un NVR qui ne prend pas en charge la lecture à distance avec Zelo Viewer.</numerusform>
            <numerusform>Votre sélection contient %n cellules de NVR qui ne prennent pas en charge la lecture à distance avec Zelo Viewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>Génération des données d&apos;activité en cours</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>Veuillez attendre la fin de la génération des données pour effectuer cette opération.</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>Lecture de toutes les caméras en cours</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>Veuillez attendre la fin de la lecture de toutes les caméras pour effectuer cette opération.</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>Changement de disposition</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>Des caméras sont en cours de lecture. Voulez-vous vraiment changer de disposition&#xa0;?</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>Aucune caméra</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>Aucune caméra à lire. Veuillez ajouter des caméras au NVR avant d&apos;effectuer cette opération.</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>Toutes les caméras sont déjà en lecture</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>La disposition actuelle affiche déjà toutes les caméras pouvant être lues.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Trop de caméras</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>Il y a trop de caméras à lire.</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>Cellule occupée</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>Remplacer la cellule occupée par la nouvelle caméra&#xa0;?</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>Aucune cellule disponible</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>Aucune cellule vide n&apos;est disponible pour afficher les caméras sélectionnées.</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>Pas assez de cellules disponibles</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>Caméra en double</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>La caméra «&#xa0;%1&#xa0;» est déjà affichée.</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>Erreur au démarrage de la lecture</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>Erreur %1 au démarrage de la lecture de la caméra dans la cellule %2</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>Impossible de remplacer la caméra</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>Veuillez quitter le plein écran, puis remplacer la caméra</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>Impossible de retirer la caméra</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>Veuillez quitter le plein écran, puis retirer la caméra</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>Erreur vidéo de l&apos;instantané</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>L&apos;image vidéo de l&apos;instantané n&apos;est pas disponible&#xa0;: elle est en cours de chargement ou indisponible pour le moment. Veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Mémoire insuffisante&#xa0;!</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>L&apos;opération n&apos;a pas pu être effectuée car la mémoire du système est insuffisante. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>Nouvel incident</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>Le NVR est hors ligne ou ne prend peut-être pas en charge la sauvegarde. Veuillez vérifier et réessayer plus tard.</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>Incident en double</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>Cet incident existe déjà&#xa0;; il n&apos;est pas ajouté à la liste des incidents.</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>Nom d&apos;incident en double</translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>Ce nom d&apos;incident existe déjà, choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>Modifier l&apos;incident</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>Aucun fichier vidéo de caméra à sauvegarder</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>Incident à sauvegarder&#xa0;: %1 &lt;br&gt; Aucun fichier vidéo de caméra n&apos;est disponible pour cet intervalle de temps. L&apos;incident n&apos;est pas ajouté à la liste des incidents à sauvegarder.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Caméra %1</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>Certains fichiers vidéo de caméra manquent pour la sauvegarde</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>Incident à sauvegarder&#xa0;: %1 &lt;br&gt; Les fichiers vidéo des caméras suivantes ne sont pas disponibles pour cet intervalle de temps&#xa0;:%2</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>Il n&apos;y a pas assez de cellules vides pour afficher les caméras sélectionnées. %n caméra ne sera pas affichée.</numerusform>
            <numerusform>Il n&apos;y a pas assez de cellules vides pour afficher les caméras sélectionnées. %n caméras ne seront pas affichées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackTool</name>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
</context>
<context>
    <name>PlaybackWidget</name>
    <message>
        <source>Playback Viewer</source>
        <translation>Visionneuse de lecture</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Préférences non enregistrées</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>Les préférences n&apos;ont pas pu être enregistrées dans %1. Les modifications ne s&apos;appliquent que jusqu&apos;à la fermeture de Zelo Viewer.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>Fermeture de Zelo Viewer</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer va se fermer pour appliquer les changements de bande passante. Veuillez redémarrer Zelo Viewer manuellement.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer va se fermer pour appliquer le changement de langue. Veuillez redémarrer Zelo Viewer manuellement.</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>Choisir le fichier de session</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Fichiers de session (*.zelo);;Tous les fichiers(*)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Chargement...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;La connexion réseau avec le NVR a échoué&lt;/h1&gt;&lt;h3&gt;Vérifiez que le NVR et la connexion réseau sont en ligne&lt;br&gt;Fermez cette fenêtre et relancez-la pour réessayer&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zelo Labs NVR</source>
        <translation>NVR Zelo Labs</translation>
    </message>
    <message>
        <source>Zelo Labs NVR -</source>
        <translation>NVR Zelo Labs -</translation>
    </message>
    <message>
        <source>Unable to Reach HTTP Port</source>
        <translation>Port HTTP injoignable</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>AVERTISSEMENT&#xa0;: impossible de joindre le NVR «&#xa0;%1&#xa0;» sur le port «&#xa0;%2&#xa0;».

Veuillez régler le port HTTP du NVR sur 80 
ou configurer le routeur pour rediriger le port «&#xa0;%3&#xa0;» vers le NVR.
(La configuration des ports se trouve dans Paramètres-&gt;Réseau-&gt;Accès WAN...)
</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>ERREUR&#xa0;: impossible de joindre le NVR «&#xa0;%1&#xa0;» sur le port «&#xa0;%2&#xa0;».

Veuillez vérifier que le port HTTP du NVR a bien été redirigé.
(La configuration des ports se trouve dans Paramètres-&gt;Réseau-&gt;Accès WAN...)
</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>Un fichier de sauvegarde est en cours de téléchargement, veuillez attendre la fin de l&apos;opération</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>Erreur du gestionnaire de téléchargements</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>Seuls les fichiers proposés par le NVR peuvent être téléchargés ici.</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>Choisir le nom du fichier à télécharger</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>Échec du téléchargement de la vidéo de sauvegarde sélectionnée en raison d&apos;une erreur réseau. Veuillez réessayer...</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>Chargement .....</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>Enregistrer l&apos;instantané dans&#xa0;:</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select New Save Path</source>
        <translation>Choisir un nouveau chemin d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>Erreur de nom de fichier de l&apos;instantané</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Le nom de fichier de l&apos;instantané ne peut contenir aucun des caractères suivants&#xa0;: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>Erreur d&apos;instantané</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>L&apos;image vidéo de l&apos;instantané n&apos;est pas disponible&#xa0;: elle est en cours de chargement ou indisponible pour le moment. Veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>Échec de l&apos;instantané</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>Impossible d&apos;enregistrer l&apos;instantané&#xa0;: &lt;b&gt;%1&lt;/b&gt;. Veuillez réessayer en changeant le nom ou l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>L&apos;instantané existe déjà</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>Le fichier &lt;b&gt;«&#xa0;%1&#xa0;»&lt;/b&gt; existe déjà. &lt;br&gt;Cliquez sur «&#xa0;Oui&#xa0;» pour l&apos;écraser ou sur «&#xa0;Non&#xa0;» pour annuler</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>Instantané enregistré</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>Instantané enregistré avec succès &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>Mettre à jour les miniatures toutes les minutes</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>Ne jamais mettre à jour les miniatures</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>Mettre à jour les miniatures toutes les %n minute</numerusform>
            <numerusform>Mettre à jour les miniatures toutes les %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Lire l&apos;audio</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>Lire l&apos;audio de cette caméra</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Arrêter l&apos;audio</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>Arrêter l&apos;audio de cette caméra</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>Activer le PTZ pour cette caméra</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>E-PTZ</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>Activer l&apos;E-PTZ pour cette caméra</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>Afficher les commandes PTZ</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>Afficher les commandes EPTZ</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>Activer l&apos;EPTZ pour cette caméra</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>Sélectionner toutes les cellules de la disposition</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>Désélectionner toutes les cellules de la disposition</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Permuter la vidéo</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>Permuter la vidéo entre deux cellules sélectionnées</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Retirer la vidéo</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>Retirer la vidéo des cellules sélectionnées</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation> CAMÉRA RETIRÉE</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation> ... connexion</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation> (DIRECT)</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation> (ARRÊT)</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation> (LECTURE)</translation>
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
        <translation> CAMÉRA HORS LIGNE</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>: connexion au NVR....</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation> ÉCHEC DE LA CONFIGURATION</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>Flux interrompu.... tentative de rétablissement</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation> ERREUR DE LECTURE</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>Autorisation de lecture refusée</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de lire la vidéo de cette caméra.</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>Limite de lecture atteinte</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>Le NVR «&#xa0;%1&#xa0;» a atteint le nombre maximal de flux de lecture pris en charge. Impossible de lire la vidéo de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>Erreur de lecture.</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>Impossible d&apos;afficher la vidéo enregistrée de «&#xa0;%1&#xa0;»&#xa0;: une erreur s&apos;est produite pendant la lecture.</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>Aucun périphérique de sortie audio&#xa0;: la vidéo continue sans son.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>Aucun périphérique de sortie audio n&apos;est disponible. La vidéo continue sans son.</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>Numéro de préréglage requis</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>Veuillez saisir le numéro de préréglage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>Intervalle de séquence (%n seconde)</numerusform>
            <numerusform>Intervalle de séquence (%n secondes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>Revoir la dernière minute de cette caméra</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>Revoir les 5 dernières minutes de cette caméra</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>Revoir les 10 dernières minutes de cette caméra</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>Revoir les 15 dernières minutes de cette caméra</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>Revoir les 20 dernières minutes de cette caméra</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>Revoir les 25 dernières minutes de cette caméra</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>Revoir les 30 dernières minutes de cette caméra</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>Modifier le titre de l&apos;onglet</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>Modifier le titre de cet onglet</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>Afficher le nom des caméras</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>Afficher ou masquer le nom des caméras dans cet onglet</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>Nouvelle disposition</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>Supprimer la disposition</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>Voulez-vous vraiment supprimer la disposition&#xa0;?</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>Titre de l&apos;onglet</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>Veuillez saisir le titre de l&apos;onglet&#xa0;:</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Afficher les caméras sélectionnées</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>Aucune caméra sélectionnée. Veuillez ajouter un NVR ou sélectionner des caméras d&apos;un NVR existant.</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>Il n&apos;y a pas assez de cellules vides pour afficher toutes les caméras sélectionnées. Voulez-vous ouvrir une nouvelle disposition&#xa0;? Sinon, seule une partie des caméras sera affichée.</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>Afficher toutes les caméras</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>Il n&apos;y a aucun NVR. Veuillez d&apos;abord ajouter un NVR.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Trop de caméras</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>Le nombre de caméras dépasse le nombre maximal de caméras affichables simultanément. Seule une partie des caméras sera affichée.</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Toutes les caméras</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>Veuillez ouvrir une disposition et y placer de la vidéo avant d&apos;utiliser la séquence.</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>Il n&apos;y a aucune caméra pour la séquence.</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Séquence&#xa0;: 1 sur 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Séquence&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>TOUTES LES CAMÉRAS SONT HORS LIGNE</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Relecture instantanée</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>Ajouter un NVR - Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>Laisser vide pour utiliser le mot de passe par défaut du NVR.</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>Vide&#xa0;: mot de passe par défaut du NVR</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>Saisir le nom de l&apos;appareil </translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>La caméra a actuellement une adresse IP statique.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Nous recommandons vivement de conserver une adresse IP statique.</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>Nouveaux paramètres réseau&#xa0;:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP statique</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Passerelle&#xa0;:</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>Paramètres réseau de la caméra IP</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>Contrôle de l&apos;affichage vidéo</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>Ne jamais désactiver l&apos;affichage vidéo</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>Désactiver l&apos;affichage vidéo après une inactivité de</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>ipcForm</name>
    <message>
        <source>Search For All IP Cameras</source>
        <translation>Rechercher toutes les caméras IP</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>Rechercher une caméra IP précise</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP&#xa0;:</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Display Video</source>
        <translation>Afficher la vidéo</translation>
    </message>
</context>
<context>
    <name>languagePageForm</name>
    <message>
        <source>Language Preference</source>
        <translation>Langue préférée</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Veuillez choisir une langue</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>Le changement de langue nécessite un redémarrage de Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>Préférences des dispositions</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>Afficher le nom des caméras à l&apos;ouverture d&apos;une disposition</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>Ouvrir une disposition si la sélection ne tient pas</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>Ne pas m&apos;avertir lors de la suppression d&apos;une disposition non vide</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>Chargement....</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Commandes de lecture</translation>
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
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>Choisir l&apos;heure de début de la lecture</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>Aller à l&apos;heure choisie</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>Commandes PTZ</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Près</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Loin</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>Activer la gestion des sessions</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>Session au démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>Fichier de session&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>M&apos;avertir si la session n&apos;est pas enregistrée en quittant</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>Toujours enregistrer la session en quittant</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>Ne pas m&apos;avertir si la session n&apos;est pas enregistrée en quittant</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>Préférences des miniatures</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>Préférences de séquence</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>Faire défiler uniquement les caméras sélectionnées d&apos;une disposition</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>Faire défiler toutes les caméras d&apos;une disposition</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>Intervalle de séquence (10 secondes)</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>Préférences de bande passante</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>Cet ordinateur est sur un VPN ou un réseau local lent ou encombré</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>Bienvenue dans Zelo Viewer</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que souhaitez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Démarrer une nouvelle session</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Ouvrir une session existante</translation>
    </message>
</context>
</TS>
