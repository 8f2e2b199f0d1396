<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>Erro interno</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>Contacte a Zelo Labs sobre o erro interno «PW=-1»</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>Falha na atribuição de memória</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>Memória esgotada. Reinicie a ferramenta de reprodução do ZV!</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>Recuar %n hora</numerusform>
            <numerusform>Recuar %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>Avançar %n hora</numerusform>
            <numerusform>Avançar %n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>Utilize a roda do rato para ampliar o gráfico de atividade</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>Está em curso uma cópia de segurança local no NVR.   </translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>Já está em curso uma cópia de segurança noutra aplicação ZeloViewer.   </translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>O intervalo de tempo da cópia de segurança é inválido.   </translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>Erro interno no ID da cópia de segurança.   </translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>Erro interno no nome do ficheiro.   </translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>Ocorreu um erro ao cancelar a cópia de segurança.   </translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>Erro ao copiar o ficheiro transferido.   </translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>A rede do PC ou o NVR está sem ligação ou não está pronto.   </translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>Erro interno.   </translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>Memória esgotada</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>O NVR destes incidentes já não está disponível; não serão transferidos:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>Não foi indicado nenhum incidente para a transferência da cópia de segurança.</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>Erro da cópia de segurança</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>Ocorreu um erro interno ao iniciar a cópia de segurança do incidente %1. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>A transferir....   </translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>Memória esgotada ao adicionar a câmara: %1   </translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>Concluído.   </translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>Erro de rede.   </translation>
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
        <translation>Nova cópia de segurança</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>Tamanho estimado da cópia de segurança: nenhum incidente selecionado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>Localização da cópia de segurança:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>Nenhum incidente selecionado para a cópia de segurança</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Copiar agora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>Tamanho estimado da cópia de segurança: %1 MB</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>Pronto para a cópia de segurança</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>Selecionar novo caminho da cópia de segurança</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>Falha na cópia de segurança!</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>Cópia de segurança iniciada!</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>Erro no caminho da cópia de segurança</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>O caminho indicado &lt;b&gt;%1&lt;/b&gt; não existe. Selecione outro caminho para transferir a cópia de segurança</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>O ficheiro de cópia de segurança já existe</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>Os seguintes ficheiros de cópia de segurança já existem no disco: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Prima «Sim» para os substituir &lt;br&gt; Prima «Não» para os ignorar</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>A localização &lt;b&gt;%1&lt;/b&gt; não tem espaço livre estimado suficiente para transferir todos os ficheiros das câmaras&lt;br&gt;Prima «OK» para transferir ficheiros das câmaras até esgotar o espaço disponível&lt;br&gt;Prima «Cancelar» para cancelar esta cópia de segurança</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>Apresentação de vídeo do Zelo Viewer suspensa</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>A apresentação de vídeo foi suspensa automaticamente para poupar energia. Clique no botão abaixo para a retomar. Pode desativar esta funcionalidade ou alterar o tempo de inatividade em Editar-&gt;Preferências-&gt;Ecrã.</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>Retomar vídeo</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>A câmara tem atualmente o DHCP ativado.</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>Recomendamos vivamente que configure um endereço IP estático.</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>A câmara tem atualmente um endereço IP estático.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Recomendamos vivamente que mantenha um endereço IP estático.</translation>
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
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>Cancelar todas as cópias de segurança e transferências pendentes</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>Recomenda-se manter um esquema em branco ou um quadro vazio em segundo plano para melhorar a velocidade de transferência.</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Progresso da transferência de cópias de segurança</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>A gerar os ficheiros a transferir...   </translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>Recarregar / repetir a transferência do incidente</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>A transferir: </translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>Pausar transferência</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancelar transferência</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>Transferido: </translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>Cancelado: </translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>A transferir....   </translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>Retomar transferência</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>Em pausa.   </translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>Pretende mesmo cancelar a cópia de segurança deste incidente?</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Pretende mesmo cancelar a cópia de segurança e as transferências pendentes?</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>Falha na autenticação no NVR «%1». Edite o nome de utilizador e a palavra-passe do NVR.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>É necessário atualizar o software do NVR</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>O NVR «%1» não suporta todas as funcionalidades desta versão do Zelo Viewer. Recomendamos que atualize o software do NVR.</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>Recomenda-se atualizar o Zelo Viewer</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>Esta versão do Zelo Viewer não suporta todas as funcionalidades do NVR «%1». Recomendamos que atualize o Zelo Viewer.</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>Falha na configuração do fluxo</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>Esta versão do Zelo Viewer não suporta o NVR «%1». Atualize o software do NVR.</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>Algumas funcionalidades não estão disponíveis</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>Algumas funcionalidades do Zelo Viewer podem não estar disponíveis com o NVR «%1».</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>Aconselha-se atualizar o Zelo Viewer</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>Atualize o Zelo Viewer para uma melhor experiência com o NVR «%1».</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>Endereço IP repetido</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>Este NVR já faz parte desta sessão.</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>Falha na autenticação no NVR. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>Dados de autenticação inválidos</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>O nome de utilizador e a palavra-passe não podem conter espaços nem quebras de linha.</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>É necessário atualizar o software do NVR</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>Atualmente, o NVR «%1» só suporta a visualização em direto remota.
A reprodução será ativada depois de atualizar o software do NVR
(utilize «Definições-&gt;Atualização de software» com sessão iniciada localmente no NVR).</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>Não é possível remover o NVR</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>NVR: %1 tem uma transferência de cópia de segurança pendente. Aguarde ou cancele a cópia de segurança para o remover</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Remover NVR</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>De momento, não é possível remover o NVR %1. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>Selecione um NVR para remover.</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Editar NVR</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>Selecione um NVR para editar.</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>Selecione apenas um NVR de cada vez para editar.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir definições</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Definições do NVR</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>Selecione um NVR antes de efetuar esta operação.</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>Selecione apenas um NVR para esta operação.</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>O NVR selecionado está sem ligação. Tente novamente quando estiver ligado.</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>Está aberta uma janela de %1 para o NVR «%2». Feche-a antes de abrir %3 para o NVR «%4».</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>Ocorreu um erro ao abrir a janela de %1.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>O ficheiro de configuração está danificado e os NVR e os esquemas podem não ser carregados corretamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>Tem a certeza de que pretende remover o NVR %1?</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>Demasiados NVR</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>Esta sessão já contém tantos NVR quantos o Zelo Viewer consegue utilizar em simultâneo (%1).</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>A configuração contém mais NVR do que o Zelo Viewer consegue utilizar em simultâneo (%1). Só foram carregados os primeiros %1.</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>Início do incidente:</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>Fim do incidente:</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>As câmaras estão sem ligação ou não têm permissão de cópia de segurança. Verifique e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>Nome do incidente:</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>Gerar o nome do incidente automaticamente</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>Câmaras selecionadas: 0</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>Duração do incidente: 0 segundos</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>Editor de incidentes</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>Câmaras selecionadas: %1</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>Duração do incidente: negativa - hora de início posterior à hora de fim</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>Erro no nome do incidente</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>O nome de um incidente não pode conter nenhum dos seguintes carateres: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>A câmara %1 não pode fazer parte de um incidente de cópia de segurança: o seu número excede o que o pedido de cópia de segurança do NVR suporta. Desmarque-a.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>Duração do incidente: %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>Duração do incidente: %1 %2 %3</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>Duração do incidente: %1 %2</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>Duração do incidente: %1</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Nenhum incidente para apresentar</translation>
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
        <translation>Hora de início: </translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>Hora de fim: </translation>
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
        <translation>Visualizador de incidentes</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>Ecrã inteiro + Sequência</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>Endereço IP em falta</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>Introduza um endereço IP válido.</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>Endereço IP inválido</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>O endereço IP %1 não é válido.</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>%1 câmara encontrada</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>%1 câmaras encontradas</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>IP dinâmico (DHCP)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP estático</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>Falha na pesquisa</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>A pesquisa não consegue receber as respostas das câmaras neste computador: outro programa ocupa a porta de rede. Feche as outras ferramentas de câmaras IP e pesquise novamente.</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>Nenhuma câmara encontrada</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>Nenhuma câmara encontrada. Não há câmaras ligadas à rede, as câmaras não estão ligadas à corrente ou esta rede não permite pacotes de difusão.</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>Nenhuma câmara selecionada</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>Selecione uma câmara para apresentar.</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>Vídeo HD da câmara em %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>Não foi possível ligar à câmara</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>Não foi possível estabelecer a ligação à câmara. O endereço IP da câmara pode estar inacessível. Se o endereço IP da câmara estiver acessível, tente novamente para ver se as tentativas seguintes são bem-sucedidas.</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>Selecione uma câmara para configurar.</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>A câmara está a ser reconfigurada e ficará desativada nos resultados da pesquisa. Se pretender ver o vídeo da câmara ou configurá-la de outra forma, pesquise-a novamente após cerca de 2 minutos, o tempo do reinício.</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>Falha na reconfiguração da câmara</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>Os parâmetros definidos podem não ser coerentes ou já existe nesta rede um dispositivo com o mesmo endereço IP.</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>DHCP - IP dinâmico</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>Câmara em reconfiguração</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>Aviso: parâmetros de rede incorretos ou incoerentes</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>O endereço IP, a máscara de sub-rede e o gateway não são coerentes, ou o endereço IP não local está incorreto. Tem a certeza de que pretende reconfigurar a câmara?</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>Endereço IP, máscara de sub-rede ou gateway inválidos. A câmara não será configurada.</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>Máscara de sub-rede: %1</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>Endereço MAC: %1</translation>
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
        <translation>Não foi possível ligar à câmara</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>A câmara está inacessível nesta rede ou não responde. Para ver o vídeo, a câmara tem de estar configurada para a rede local.</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>Visualizador de câmaras IP</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>Mostrar todas as câmaras</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>Não foi possível mostrar todas as câmaras porque não há quadros vazios suficientes.</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Mostrar câmaras selecionadas</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>Uma ou mais das câmaras selecionadas já estão a ser apresentadas nos quadros realçados a vermelho.</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Trocar vídeo</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>Selecione apenas os dois quadros a trocar.</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Remover vídeo</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>Selecione os quadros dos quais pretende remover o vídeo</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>Não foi possível remover agora o vídeo de alguns quadros selecionados. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>Não há câmaras selecionadas ou que possam ser apresentadas em sequência. Consulte as opções em 
Editar-&gt;Preferências-&gt;Sequência para ativar a sequência de todas as câmaras</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>Aguarde que a ligação ao NVR seja restabelecida antes de iniciar a sequência.</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>Coloque vídeo nos quadros antes de utilizar a sequência.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Sequência: 1 de 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Sequência: %1 de %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>TODAS AS CÂMARAS ESTÃO SEM LIGAÇÃO</translation>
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
        <translation>Reproduzir todas as câmaras</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Ficheiros de sessão (*.zelo);;Todos os ficheiros(*)</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nova sessão</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>Criar uma nova sessão</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Abrir sessão</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Abrir uma sessão existente</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Guardar sessão</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>Guardar a sessão atual</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>Guardar sessão como...</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>Guardar a sessão atual como uma nova sessão</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Sair da aplicação</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>Selecionar todos os quadros</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>Desmarcar todos os quadros</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>Adicionar NVR</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>Adicionar um NVR à sessão atual</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>Editar NVR</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>Editar os dados do NVR</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>Remover NVR</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>Remover um NVR da sessão atual</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>Consultar e definir as preferências</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>Definições do NVR</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>Abrir a janela de definições do NVR</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>Mostrar barra de ferramentas</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>Mostrar ou ocultar a barra de ferramentas</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>Mostrar barra de estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar ou ocultar a barra de estado</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>Mostrar dispositivos</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>Mostrar ou ocultar o painel de dispositivos</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>Mostrar selecionadas</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>Mostrar as câmaras selecionadas num esquema</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>Mostrar todas as câmaras num novo esquema</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>Mostrar em sequência, em ecrã inteiro, as câmaras selecionadas</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>Sequência de todas</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>Mostrar em sequência, em ecrã inteiro, todas as câmaras</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>Mostrar os controlos de reprodução</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>Câmaras IP</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>Abrir o visualizador de câmaras IP</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>Progresso da transferência de cópias de segurança</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>Janela de progresso da transferência de cópias de segurança</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>Acerca do Zelo Viewer...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>Barra de ferramentas do Zelo Viewer</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. Todos os direitos reservados.&lt;/p&gt;&lt;p&gt;Este programa é fornecido tal como está, sem qualquer tipo de garantia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>Acerca do Zelo Viewer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinida</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nova sessão</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>Feche o visualizador de reprodução antes de mudar de sessão.</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>Transferência de cópia de segurança em curso</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>Pretende mesmo cancelar a cópia de segurança e as transferências pendentes?</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>As definições da sessão foram alteradas.
Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>Selecionar o ficheiro de sessão a abrir</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>Sessão aberta</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>Erro ao ler os dados da sessão. O ficheiro está provavelmente danificado.</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Sessão guardada</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>Erro ao escrever os dados da sessão. Verifique as permissões do sistema de ficheiros.</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>Indicar o ficheiro onde guardar a sessão</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>Versão de configuração não suportada</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>A versão do formato do ficheiro de configuração não é suportada por esta versão do Zelo Viewer.</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>O ficheiro de sessão não existe</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>O ficheiro de sessão «%1» não existe</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Palavra-passe da sessão</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>Introduza a palavra-passe utilizada para guardar a sessão %1</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>Erro ao ler os dados da sessão</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>Ocorreu um erro ao ler os dados da sessão. O ficheiro está danificado ou a palavra-passe está incorreta. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>Definições NVR</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>Selecionadas</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>Ver todas</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>Sequência (todas)</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>Câmaras IP</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>Não foi possível ler o ficheiro de configuração por completo; foi carregado tudo o que era legível. O ficheiro original foi guardado como %1.</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>Não foi possível ler nem pôr de parte o ficheiro de configuração %1. Fica inalterado e as alterações não são guardadas nele.</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>Ficheiro de configuração danificado</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>Configuração não guardada</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>Não foi possível guardar a configuração em %1. Sair mesmo assim? As alterações desde a última gravação serão perdidas.</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>Não foi possível guardar as alterações da configuração em %1. Ficam guardadas em memória e serão gravadas de novo na próxima alteração e ao fechar o Zelo Viewer.</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>Não existe o ficheiro de configuração %1, mas foi guardada como %2 uma cópia de um anterior que não foi possível ler por completo. Restaurar a configuração a partir dessa cópia?</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>Restaurar configuração</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>O ficheiro de preferências %1 não era um ficheiro normal e não foi possível lê-lo. Foi movido para %2 e são usadas as preferências predefinidas.</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>Preferências não lidas</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>Não é possível escrever na pasta %1, onde está o ficheiro de configuração: permita a escrita nessa pasta ou torne o ficheiro de configuração um ficheiro normal.</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>O ficheiro de configuração %1 é uma ligação simbólica que nunca termina num ficheiro (um ciclo de ligações). A configuração não pode ser lida nem guardada até a ligação ser corrigida.</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>Configuração não lida</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>Não foi possível restaurar a configuração para %1 (%2). A cópia %3 fica como está.</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>Configuração não restaurada</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>Selecione um esquema</translation>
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
        <translation>Recuar um passo</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>Rebobinar vídeo</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>Pausar vídeo</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>Avanço rápido</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>Avançar um passo</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>Defina a data e a hora e clique em Ir para saltar para uma data específica</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>Defina aqui a hora e clique em Ir para saltar para uma hora específica</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>Reproduzir o vídeo a partir da hora selecionada</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>Modo de reprodução assíncrona</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>Modo de reprodução atual</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>Incidentes</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>Criar ou editar incidentes para cópia de segurança</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>Cópia de segurança de vídeo</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>Utilize «1x1» para instantâneos</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantâneo</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>Rotação-Inclinação-Zoom</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>Palavra-passe da sessão</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>Pode indicar uma palavra-passe ou clicar em Cancelar para guardar sem ela</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>Repita a palavra-passe:</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>Atualize o software do NVR com «Definições-&gt;Atualizar software» no próprio NVR.</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>O quadro não suporta reprodução</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>O NVR deste quadro não suporta a reprodução remota com o Zelo Viewer.</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>Nenhum quadro selecionado para reprodução</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>Selecione um ou mais quadros a reproduzir.</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>Os quadros selecionados não suportam reprodução</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>Os quadros que não suportam reprodução vão ser desmarcados automaticamente.</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>Há quadros que não suportam reprodução</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>Para não voltar a ver esta mensagem, altere Editar-&gt;Preferências-&gt;Reprodução para reproduzir apenas os quadros selecionados e selecione apenas quadros de NVR que suportem a reprodução remota.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>Este esquema contém %n quadro de um NVR que não suporta a reprodução remota com o Zelo Viewer. Este quadro continuará a apresentar vídeo em direto.</numerusform>
            <numerusform>Este esquema contém %n quadros de NVR que não suportam a reprodução remota com o Zelo Viewer. Estes quadros continuarão a apresentar vídeo em direto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>A sua seleção contém %n quadro de um NVR que não suporta a reprodução remota com o Zelo Viewer.</numerusform>
            <numerusform>A sua seleção contém %n quadros de NVR que não suportam a reprodução remota com o Zelo Viewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>Geração de dados de atividade em curso</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>Aguarde que a geração de dados termine para efetuar esta operação.</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>Reprodução de todas as câmaras em curso</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>Aguarde que a reprodução de todas as câmaras termine para efetuar esta operação.</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>Mudança de esquema</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>Há câmaras em reprodução. Tem a certeza de que pretende mudar de esquema?</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>Sem câmaras</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>Não há câmaras para reproduzir. Adicione câmaras ao NVR antes de efetuar esta operação.</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>Todas as câmaras já estão em reprodução</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>O esquema atual já apresenta todas as câmaras que podem ser reproduzidas.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Demasiadas câmaras</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>Há demasiadas câmaras para reproduzir.</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>Quadro ocupado</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>Substituir o quadro ocupado pela nova câmara?</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>Nenhum quadro disponível</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>Não há quadros vazios para apresentar as câmaras selecionadas.</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>Quadros disponíveis insuficientes</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>Câmara duplicada</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>A câmara «%1» já está a ser apresentada.</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>Erro ao iniciar a reprodução</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>Erro %1 ao iniciar a reprodução da câmara no quadro %2</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>Não é possível substituir a câmara</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>Saia do ecrã inteiro e depois substitua a câmara</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>Não é possível remover a câmara</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>Saia do ecrã inteiro e depois remova a câmara</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>Erro de vídeo do instantâneo</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>A imagem de vídeo para o instantâneo não está disponível: está a ser carregada ou não está disponível de momento. Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>Memória esgotada!</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>Não foi possível efetuar a operação porque o sistema ficou sem memória. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>Novo incidente</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>O NVR está sem ligação ou pode não suportar a cópia de segurança. Verifique e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>Incidente duplicado</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>Este incidente já existe; não é adicionado à lista de incidentes.</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>Nome de incidente duplicado</translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>Este nome de incidente já existe; escolha outro nome.</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>Editar incidente</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>Nenhum ficheiro de vídeo das câmaras para a cópia de segurança</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>Incidente de cópia de segurança: %1 &lt;br&gt; Não há ficheiros de vídeo de nenhuma câmara para o intervalo indicado. O incidente não é adicionado à lista de incidentes de cópia de segurança.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Câmara %1</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>Faltam alguns ficheiros de vídeo das câmaras para a cópia de segurança</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>Incidente de cópia de segurança: %1 &lt;br&gt; Os ficheiros de vídeo das seguintes câmaras não estão disponíveis para o intervalo indicado:%2</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>Não há quadros vazios suficientes para apresentar as câmaras selecionadas. %n câmara não será apresentada.</numerusform>
            <numerusform>Não há quadros vazios suficientes para apresentar as câmaras selecionadas. %n câmaras não serão apresentadas.</numerusform>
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
        <translation>Visualizador de reprodução</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Esquemas</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>Preferências não guardadas</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>Não foi possível guardar as preferências em %1. As alterações aplicam-se apenas até o Zelo Viewer ser fechado.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>A sair do Zelo Viewer</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>O Zelo Viewer vai sair para que as alterações de largura de banda tenham efeito. Reinicie o Zelo Viewer manualmente.</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>O Zelo Viewer vai sair para que a alteração de idioma tenha efeito. Reinicie o Zelo Viewer manualmente.</translation>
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
        <translation>Predefinida</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>Selecionar ficheiro de sessão</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>Ficheiros de sessão (*.zelo);;Todos os ficheiros(*)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h3&gt;A carregar...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Falha na ligação de rede ao NVR&lt;/h1&gt;&lt;h3&gt;Verifique se o NVR ou a ligação de rede estão disponíveis&lt;br&gt;Feche esta janela e abra-a novamente para tentar de novo&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Não é possível aceder à porta HTTP</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>AVISO: não é possível aceder ao NVR «%1» na porta «%2».

Altere a porta HTTP do NVR para 80 
ou configure o router para reencaminhar a porta «%3» para o NVR.
(A configuração das portas está em Definições-&gt;Rede-&gt;Acesso WAN...)
</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>ERRO: não é possível aceder ao NVR «%1» na porta «%2».

Verifique se a porta HTTP do NVR foi reencaminhada.
(A configuração das portas está em Definições-&gt;Rede-&gt;Acesso WAN...)
</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>Transferência em curso</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>Está a ser transferido um dos ficheiros de cópia de segurança; aguarde até terminar</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>Erro do gestor de transferências</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>Aqui só é possível transferir ficheiros disponibilizados pelo NVR.</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>Selecionar o nome do ficheiro a transferir</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Não foi possível escrever o ficheiro %1: %2</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>Não foi possível transferir o vídeo de cópia de segurança selecionado devido a um erro de rede. Tente novamente...</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>A carregar .....</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>Guardar instantâneo em:</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do ficheiro:</translation>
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
        <translation>Selecionar novo caminho para guardar</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>Erro no nome do ficheiro do instantâneo</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>O nome do ficheiro do instantâneo não pode conter nenhum dos seguintes carateres: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>Erro do instantâneo</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>A imagem de vídeo para o instantâneo não está disponível: está a ser carregada ou não está disponível de momento. Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>Falha ao guardar o instantâneo</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>Não foi possível guardar o instantâneo: &lt;b&gt;%1&lt;/b&gt;. Tente novamente mais tarde, alterando o nome ou a localização do ficheiro</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>O instantâneo já existe</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>O ficheiro &lt;b&gt;«%1»&lt;/b&gt; já existe. &lt;br&gt;Clique em «Sim» para o substituir ou em «Não» para cancelar</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>Instantâneo guardado</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>Instantâneo guardado com êxito &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>Atualizar as miniaturas a cada minuto</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>Nunca atualizar as miniaturas</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>Atualizar as miniaturas a cada %n minuto</numerusform>
            <numerusform>Atualizar as miniaturas a cada %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>Reproduzir áudio</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>Reproduzir o áudio desta câmara</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>Parar áudio</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>Parar o áudio desta câmara</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>Ativar PTZ para esta câmara</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>E-PTZ</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>Ativar E-PTZ para esta câmara</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>Mostrar controlos PTZ</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>Mostrar controlos EPTZ</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>Ativar EPTZ para esta câmara</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>Selecionar todos os quadros do esquema</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>Desmarcar todos os quadros do esquema</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>Trocar vídeo</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>Trocar o vídeo entre dois quadros selecionados</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>Remover vídeo</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>Remover o vídeo dos quadros selecionados</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation> CÂMARA REMOVIDA</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation> ... a ligar</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation> (EM DIRETO)</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation> (PARADO)</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation> (REPRODUÇÃO)</translation>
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
        <translation> CÂMARA SEM LIGAÇÃO</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>: a ligar ao NVR....</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation> FALHA NA CONFIGURAÇÃO</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>Fluxo interrompido.... a tentar restabelecer</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation> ERRO DE REPRODUÇÃO</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>Permissão de reprodução negada</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>Não tem permissão para reproduzir vídeo desta câmara.</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>Limite de reprodução atingido</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>O NVR «%1» atingiu o número máximo de fluxos de reprodução que suporta. Não é possível reproduzir o vídeo de «%2».</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>Erro de reprodução.</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>Não é possível mostrar o vídeo gravado de «%1» porque ocorreu um erro durante a reprodução.</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>Nenhum dispositivo de saída de áudio: o vídeo continua sem som.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>Não há nenhum dispositivo de saída de áudio disponível. O vídeo continua sem som.</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>Número de preset necessário</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>Introduza o número de preset:</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>Intervalo da sequência (%n segundo)</numerusform>
            <numerusform>Intervalo da sequência (%n segundos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>Reproduzir esta câmara desde há 1 minuto</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>Reproduzir esta câmara desde há 5 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>Reproduzir esta câmara desde há 10 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>Reproduzir esta câmara desde há 15 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>Reproduzir esta câmara desde há 20 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>Reproduzir esta câmara desde há 25 minutos</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>Reproduzir esta câmara desde há 30 minutos</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>Alterar título do separador</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>Alterar o título deste separador</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>Mostrar nome da câmara</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>Mostrar ou ocultar o nome das câmaras neste separador</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>Criar novo esquema</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>Eliminar esquema</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>Tem a certeza de que pretende eliminar o esquema?</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>Título do separador</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>Introduza o título do separador:</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>Mostrar câmaras selecionadas</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>Nenhuma câmara selecionada. Adicione um NVR ou selecione câmaras de um NVR existente.</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>Não há quadros vazios suficientes para apresentar todas as câmaras selecionadas. Pretende abrir um novo esquema? Caso contrário, só será apresentada uma parte das câmaras.</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>Mostrar todas as câmaras</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>Não há nenhum NVR. Adicione primeiro um NVR.</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>Demasiadas câmaras</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>O número de câmaras excede o máximo que pode ser apresentado de uma vez. Só será apresentada uma parte das câmaras.</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Todas as câmaras</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>Abra um esquema e preencha-o com vídeo antes de utilizar a sequência.</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>Não há câmaras para a sequência.</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>Sequência: 1 de 1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>Sequência: %1 de %2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>TODAS AS CÂMARAS ESTÃO SEM LIGAÇÃO</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>Reprodução instantânea</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>Adicionar NVR - Dados do dispositivo</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>Deixe em branco para utilizar a palavra-passe predefinida do NVR.</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>Vazio: palavra-passe predefinida do NVR</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>Introduza o nome do dispositivo </translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>A câmara tem atualmente um endereço IP estático.</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>Recomendamos vivamente que mantenha um endereço IP estático.</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>Novas definições de rede:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP estático</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Máscara de sub-rede:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>Definições de rede da câmara IP</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>Controlo da apresentação de vídeo</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>Nunca desativar a apresentação de vídeo</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>Desativar o vídeo após uma inatividade de</translation>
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
        <translation>Pesquisar todas as câmaras IP</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>Pesquisar uma câmara IP específica</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>Parar pesquisa</translation>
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
        <translation>Preferência de idioma</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Selecione um idioma</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>Tenha em atenção que a alteração de idioma exige reiniciar o Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>Preferências de esquema</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>Mostrar os nomes das câmaras ao abrir um esquema</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>Abrir um novo esquema se as câmaras não couberem no atual</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>Não avisar ao eliminar um esquema que não esteja vazio</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>A carregar....</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controlos de reprodução</translation>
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
        <translation>Direto</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>Selecionar a hora de início da reprodução</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>Ir para a hora selecionada</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>Controlos PTZ</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Perto</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>Longe</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Íris</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>Ativar a gestão de sessões</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>Sessão de arranque:</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>Ficheiro de sessão:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>Avisar-me ao sair se a sessão não estiver guardada</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>Guardar sempre a sessão ao sair</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>Não me avisar ao sair se a sessão não estiver guardada</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>Preferências de miniaturas</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>Preferências da sequência</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>Percorrer apenas as câmaras selecionadas de um esquema</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>Percorrer todas as câmaras de um esquema</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>Intervalo da sequência (10 segundos)</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>Preferências de largura de banda</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>Este computador está numa VPN ou numa LAN lenta ou congestionada</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>Bem-vindo ao Zelo Viewer</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>O que pretende fazer?</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>Iniciar uma nova sessão</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>Abrir uma sessão existente</translation>
    </message>
</context>
</TS>
