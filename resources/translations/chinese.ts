<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActivityCore</name>
    <message>
        <source>Internal Error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>Please contact Zelo Labs about Internal Error &apos;PW=-1&apos;</source>
        <translation>请就内部错误“PW=-1”联系Zelo Labs</translation>
    </message>
    <message>
        <source>Memory Allocation Failure</source>
        <translation>内存分配失败</translation>
    </message>
    <message>
        <source>Out of memory. Please restart ZV playback tool!</source>
        <translation>内存不足。请重新启动ZV回放工具！</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>后退%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>前进%n小时</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActivitySA</name>
    <message>
        <source>Use mouse scroll wheel to zoom activity graph</source>
        <translation>使用鼠标滚轮缩放活动图</translation>
    </message>
</context>
<context>
    <name>BackupDownloadManager</name>
    <message>
        <source>Local NVR backup is in progress.   </source>
        <translation>NVR正在进行本地备份。   </translation>
    </message>
    <message>
        <source>Backup is already in progress on another ZeloViewer application.   </source>
        <translation>另一个ZeloViewer程序正在进行备份。   </translation>
    </message>
    <message>
        <source>Backup time interval is Invalid.   </source>
        <translation>备份时间段无效。   </translation>
    </message>
    <message>
        <source>Internal backup ID error.   </source>
        <translation>内部备份ID错误。   </translation>
    </message>
    <message>
        <source>Internal file name error.   </source>
        <translation>内部文件名错误。   </translation>
    </message>
    <message>
        <source>Error occurred while cancelling backup.   </source>
        <translation>取消备份时出错。   </translation>
    </message>
    <message>
        <source>Copying downloaded file error.   </source>
        <translation>复制已下载的文件时出错。   </translation>
    </message>
    <message>
        <source>PC Network or NVR is offline/not ready.   </source>
        <translation>电脑网络或NVR离线/未就绪。   </translation>
    </message>
    <message>
        <source>Internal error.   </source>
        <translation>内部错误。   </translation>
    </message>
    <message>
        <source>Out of Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>The NVR of these incidents is no longer available, they are not downloaded:&lt;br&gt;%1</source>
        <translation>这些事件所属的NVR已不可用，不会下载：&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>No incident was given for backup download.</source>
        <translation>未指定要备份下载的事件。</translation>
    </message>
    <message>
        <source>Backup Error</source>
        <translation>备份错误</translation>
    </message>
    <message>
        <source>An internal error occurred while starting backup incident %1. Please try again later.</source>
        <translation>启动事件%1的备份时发生内部错误。请稍后重试。</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>正在下载……   </translation>
    </message>
    <message>
        <source>Out of memory error while adding camera: %1   </source>
        <translation>添加摄像机时内存不足：%1   </translation>
    </message>
    <message>
        <source>Done.   </source>
        <translation>完成。   </translation>
    </message>
    <message>
        <source>Network error.   </source>
        <translation>网络错误。   </translation>
    </message>
    <message>
        <source>Cancelled.   </source>
        <translation>已取消。   </translation>
    </message>
</context>
<context>
    <name>BackupWidget</name>
    <message>
        <source>New Backup</source>
        <translation>新建备份</translation>
    </message>
    <message>
        <source>Estimated Backup Size: No incident selected</source>
        <translation>估计备份大小：未选择事件</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Backup Location:</source>
        <translation>备份位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>No incidents are selected for backup</source>
        <translation>未选择要备份的事件</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>立即备份</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Estimated Backup Size: %1 MB</source>
        <translation>估计备份大小：%1 MB</translation>
    </message>
    <message>
        <source>Ready for backup</source>
        <translation>已准备好备份</translation>
    </message>
    <message>
        <source>Select New Backup Path</source>
        <translation>选择新的备份路径</translation>
    </message>
    <message>
        <source>Backup failed!</source>
        <translation>备份失败！</translation>
    </message>
    <message>
        <source>Backup started!</source>
        <translation>备份已开始！</translation>
    </message>
    <message>
        <source>Backup Path Error</source>
        <translation>备份路径错误</translation>
    </message>
    <message>
        <source>The specified path: &lt;b&gt;%1&lt;/b&gt; doesn&apos;t exist. Please select a different path for backup download</source>
        <translation>指定的路径&lt;b&gt;%1&lt;/b&gt;不存在。请为备份下载选择其他路径</translation>
    </message>
    <message>
        <source>Backup file already exists</source>
        <translation>备份文件已存在</translation>
    </message>
    <message>
        <source>The following backup files already exist on the disk: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Press &apos;Yes&apos; to overwrite &lt;br&gt; Press &apos;No&apos; to ignore</source>
        <translation>磁盘上已存在以下备份文件：&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;按“是”覆盖 &lt;br&gt; 按“否”忽略</translation>
    </message>
    <message>
        <source>Insufficient Disk Space</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>The location &lt;b&gt;%1&lt;/b&gt; doesn&apos;t have sufficient estimated free disk space to download all camera files&lt;br&gt;Press &apos;OK&apos; to continue downloading camera files up to the space available&lt;br&gt;Press &apos;Cancel&apos; to cancel this backup job</source>
        <translation>估计位置&lt;b&gt;%1&lt;/b&gt;的可用磁盘空间不足以下载所有摄像机文件&lt;br&gt;按“确定”在可用空间范围内继续下载摄像机文件&lt;br&gt;按“取消”取消此备份任务</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Zelo Viewer Video Display Suspended</source>
        <translation>Zelo Viewer视频显示已暂停</translation>
    </message>
    <message>
        <source>Video display has been automatically suspended to save energy. Click the button below to resume video display. You can disable this feature or change the idle time by using Edit-&gt;Preferences-&gt;Display.</source>
        <translation>为节省能源，视频显示已自动暂停。单击下面的按钮可恢复视频显示。您可以在“编辑-&gt;首选项-&gt;显示”中禁用此功能或更改空闲时间。</translation>
    </message>
    <message>
        <source>Resume Video</source>
        <translation>恢复视频</translation>
    </message>
</context>
<context>
    <name>ConfigIPCDialog</name>
    <message>
        <source>The camera currently has DHCP enabled.</source>
        <translation>该摄像机当前已启用DHCP。</translation>
    </message>
    <message>
        <source>We strongly recommend setting a static IP address.</source>
        <translation>强烈建议设置静态IP地址。</translation>
    </message>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>该摄像机当前使用静态IP地址。</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>强烈建议保留静态IP地址。</translation>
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
        <translation>事件</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Cancel all backup and any pending download(s)</source>
        <translation>取消所有备份和待处理的下载</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>It is recommended to keep blank layout or empty tile in the background to improve the downloading speed.</source>
        <translation>建议在后台保留空白布局或空窗格，以提高下载速度。</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>备份下载进度</translation>
    </message>
    <message>
        <source>Generating files to download...   </source>
        <translation>正在生成要下载的文件……   </translation>
    </message>
    <message>
        <source>Reload / Re-try incident download</source>
        <translation>重新加载/重试事件下载</translation>
    </message>
    <message>
        <source>Downloading: </source>
        <translation>正在下载：</translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation>暂停下载</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Downloaded: </source>
        <translation>已下载：</translation>
    </message>
    <message>
        <source>Cancelled: </source>
        <translation>已取消：</translation>
    </message>
    <message>
        <source>Downloading....   </source>
        <translation>正在下载……   </translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Paused.   </source>
        <translation>已暂停。   </translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup for this Incident?</source>
        <translation>确定要取消此事件的备份吗？</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>确定要取消备份和所有待处理的下载吗？</translation>
    </message>
</context>
<context>
    <name>DvrProxy</name>
    <message>
        <source>Login Failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Login to NVR &apos;%1&apos; failed. Please edit NVR user account and password information.</source>
        <translation>登录NVR“%1”失败。请编辑NVR的用户账户和密码信息。</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>需要升级NVR软件</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; cannot support all features available on this version of Zelo Viewer. We recommend you to update the NVR software.</source>
        <translation>NVR“%1”无法支持此版本Zelo Viewer的全部功能。建议升级NVR软件。</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Recommended</source>
        <translation>建议升级Zelo Viewer</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support all features of NVR &apos;%1&apos;. We recommend you update Zelo Viewer.</source>
        <translation>此版本的Zelo Viewer无法支持NVR“%1”的全部功能。建议升级Zelo Viewer。</translation>
    </message>
    <message>
        <source>Stream setup failed</source>
        <translation>视频流建立失败</translation>
    </message>
    <message>
        <source>This version of Zelo Viewer cannot support NVR &apos;%1&apos;. Please update the NVR software.</source>
        <translation>此版本的Zelo Viewer不支持NVR“%1”。请升级NVR软件。</translation>
    </message>
    <message>
        <source>Some Features Not Available</source>
        <translation>部分功能不可用</translation>
    </message>
    <message>
        <source>Some features of Zelo Viewer may not be available with NVR &apos;%1&apos;.</source>
        <translation>使用NVR“%1”时，Zelo Viewer的部分功能可能不可用。</translation>
    </message>
    <message>
        <source>Zelo Viewer Upgrade Advised</source>
        <translation>建议升级Zelo Viewer</translation>
    </message>
    <message>
        <source>Please upgrade Zelo Viewer for a better experience with NVR &apos;%1&apos;.</source>
        <translation>请升级Zelo Viewer，以便更好地使用NVR“%1”。</translation>
    </message>
</context>
<context>
    <name>DvrTreeWidgetManager</name>
    <message>
        <source>Repeated IP Address</source>
        <translation>IP地址重复</translation>
    </message>
    <message>
        <source>This NVR is already a part of this session.</source>
        <translation>此NVR已在当前会话中。</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Failed to login to NVR. Do you want to try again?</source>
        <translation>登录NVR失败。是否重试？</translation>
    </message>
    <message>
        <source>Invalid Login Information</source>
        <translation>登录信息无效</translation>
    </message>
    <message>
        <source>The user name and the password cannot contain blanks or line breaks.</source>
        <translation>用户名和密码不能包含空格或换行符。</translation>
    </message>
    <message>
        <source>NVR Software Upgrade Required</source>
        <translation>需要升级NVR软件</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; currently supports remote live viewing only.
Playback will be enabled after updating the NVR&apos;s software
(use &apos;Settings-&gt;Software Upgrade&apos; when locally logged into the NVR).</source>
        <translation>NVR“%1”当前仅支持远程实时预览。
升级NVR软件后将启用回放
（在NVR本地登录后使用“设置-&gt;软件升级”）。</translation>
    </message>
    <message>
        <source>Unable to remove NVR</source>
        <translation>无法删除NVR</translation>
    </message>
    <message>
        <source>NVR: %1 is listed for backup download. Please wait or cancel backup to remove</source>
        <translation>NVR: %1已列入备份下载。请等待或取消备份后再删除</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>删除NVR</translation>
    </message>
    <message>
        <source>NVR %1 cannot be removed at the moment. Please try again later.</source>
        <translation>暂时无法删除NVR %1。请稍后重试。</translation>
    </message>
    <message>
        <source>Please select a NVR to remove.</source>
        <translation>请选择要删除的NVR。</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>编辑NVR</translation>
    </message>
    <message>
        <source>Please select a NVR to edit.</source>
        <translation>请选择要编辑的NVR。</translation>
    </message>
    <message>
        <source>Please select one NVR to edit at one time.</source>
        <translation>一次只能选择一个NVR进行编辑。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>NVR设置</translation>
    </message>
    <message>
        <source>Please select a NVR before attempting this operation.</source>
        <translation>请先选择NVR再执行此操作。</translation>
    </message>
    <message>
        <source>Please select only one NVR for this operation.</source>
        <translation>此操作只能选择一个NVR。</translation>
    </message>
    <message>
        <source>The NVR you selected is currently offline. Please try again when it is online.</source>
        <translation>所选NVR当前离线。请在其上线后重试。</translation>
    </message>
    <message>
        <source>A %1 window for NVR &apos;%2&apos; is open. Please close it before opening %3 for NVR &apos;%4&apos;.</source>
        <translation>NVR“%2”的%1窗口已打开。请先将其关闭，再为NVR“%4”打开%3。</translation>
    </message>
    <message>
        <source>There was an error in opening the %1 window.</source>
        <translation>打开%1窗口时出错。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The configuration file is corrupted and all NVRs and layouts may not load properly.</source>
        <translation>配置文件已损坏，NVR和布局可能无法正确加载。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove NVR %1?</source>
        <translation>确定要删除NVR %1吗？</translation>
    </message>
    <message>
        <source>Too Many NVRs</source>
        <translation>NVR过多</translation>
    </message>
    <message>
        <source>This session already holds as many NVRs as Zelo Viewer can use at once (%1).</source>
        <translation>此会话中的NVR数量已达到Zelo Viewer可同时使用的上限（%1）。</translation>
    </message>
    <message>
        <source>The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were loaded.</source>
        <translation>配置中的NVR数量超过了Zelo Viewer可同时使用的数量（%1）。仅加载了前%1个。</translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message>
        <source>Incident Start Time:</source>
        <translation>事件开始时间：</translation>
    </message>
    <message>
        <source>Incident End Time:</source>
        <translation>事件结束时间：</translation>
    </message>
    <message>
        <source>Cameras are offline or don&apos;t have backup permission. Please check and try again later.</source>
        <translation>摄像机离线或没有备份权限。请检查后稍后重试。</translation>
    </message>
    <message>
        <source>Incident Name:</source>
        <translation>事件名称：</translation>
    </message>
    <message>
        <source>Generate Incident Name Automatically</source>
        <translation>自动生成事件名称</translation>
    </message>
    <message>
        <source>Cameras Selected: 0</source>
        <translation>已选摄像机：0</translation>
    </message>
    <message>
        <source>Incident duration: 0 seconds</source>
        <translation>事件时长：0秒</translation>
    </message>
    <message>
        <source>Incident Editor</source>
        <translation>事件编辑器</translation>
    </message>
    <message>
        <source>Cameras Selected: %1</source>
        <translation>已选摄像机：%1</translation>
    </message>
    <message>
        <source>Incident Duration: negative - start time later than end time</source>
        <translation>事件时长：负值（开始时间晚于结束时间）</translation>
    </message>
    <message>
        <source>Incident Name error</source>
        <translation>事件名称错误</translation>
    </message>
    <message>
        <source>An incident name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>事件名称不能包含以下任何字符：&lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Camera %1 cannot be part of a backup incident: its number is beyond what the NVR&apos;s backup request can carry. Please uncheck it.</source>
        <translation>摄像机%1不能加入备份事件：其编号超出了NVR备份请求所能容纳的范围。请取消勾选该摄像机。</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3 %4</source>
        <translation>事件时长：%1%2%3%4</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2 %3</source>
        <translation>事件时长：%1%2%3</translation>
    </message>
    <message>
        <source>Incident Duration: %1 %2</source>
        <translation>事件时长：%1%2</translation>
    </message>
    <message>
        <source>Incident Duration: %1</source>
        <translation>事件时长：%1</translation>
    </message>
</context>
<context>
    <name>EventViewer</name>
    <message>
        <source>Quit</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No Incidents To Display</source>
        <translation>没有可显示的事件</translation>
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
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time: </source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>EventViewerDialog</name>
    <message>
        <source>Incident Viewer</source>
        <translation>事件列表</translation>
    </message>
</context>
<context>
    <name>FullscreenWidget</name>
    <message>
        <source>Fullscreen + Sequence</source>
        <translation>全屏 + 轮巡</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>IPCPanel</name>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Missing IP Address</source>
        <translation>缺少IP地址</translation>
    </message>
    <message>
        <source>Please provide a valid IP address.</source>
        <translation>请提供有效的IP地址。</translation>
    </message>
    <message>
        <source>Invalid IP Address</source>
        <translation>IP地址无效</translation>
    </message>
    <message>
        <source>The IP Address %1 is not valid.</source>
        <translation>IP地址%1无效。</translation>
    </message>
    <message>
        <source>%1 Camera Found</source>
        <translation>找到%1台摄像机</translation>
    </message>
    <message>
        <source>%1 Cameras Found</source>
        <translation>找到%1台摄像机</translation>
    </message>
    <message>
        <source>Dynamic IP (DHCP)</source>
        <translation>动态IP (DHCP)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>静态IP</translation>
    </message>
    <message>
        <source>Search Failed</source>
        <translation>搜索失败</translation>
    </message>
    <message>
        <source>The search could not listen for camera answers on this computer: another program holds its network port. Close other IP camera tools and search again.</source>
        <translation>搜索无法在本机接收摄像机的应答：网络端口已被其他程序占用。请关闭其他IP摄像机工具后重新搜索。</translation>
    </message>
    <message>
        <source>No Cameras Found</source>
        <translation>未找到摄像机</translation>
    </message>
    <message>
        <source>No cameras found. Either no cameras are connected to the network, the cameras are not powered up, or broadcast packets are not allowed on this network.</source>
        <translation>未找到摄像机。可能网络上没有连接摄像机、摄像机未通电，或此网络不允许广播数据包。</translation>
    </message>
    <message>
        <source>No Camera Selected</source>
        <translation>未选择摄像机</translation>
    </message>
    <message>
        <source>Please select a camera to display.</source>
        <translation>请选择要显示的摄像机。</translation>
    </message>
    <message>
        <source>HD Video for camera at %1</source>
        <translation>摄像机%1的高清视频</translation>
    </message>
    <message>
        <source>Could Not Connect to Camera</source>
        <translation>无法连接摄像机</translation>
    </message>
    <message>
        <source>Failed to establish camera connection. The camera might have an unreachable IP address. If the camera has a reachable IP address, try again to see if subsequent attempts are successful.</source>
        <translation>无法建立摄像机连接。摄像机的IP地址可能无法访问。如果IP地址可以访问，请重试，看后续尝试能否成功。</translation>
    </message>
    <message>
        <source>Please select a camera to configure.</source>
        <translation>请选择要配置的摄像机。</translation>
    </message>
    <message>
        <source>The camera is being reconfigured and it will be disabled in the search results. If you want to see video from the camera or configure it differently, please search for the camera again, allowing about 2 minutes for reboot.</source>
        <translation>摄像机正在重新配置，将在搜索结果中被禁用。如需查看该摄像机的视频或重新配置，请等待约2分钟让其重启，然后再次搜索该摄像机。</translation>
    </message>
    <message>
        <source>Camera Reconfiguration Failed</source>
        <translation>摄像机重新配置失败</translation>
    </message>
    <message>
        <source>This could be because the parameters you set are not consistent, or a device with the same IP address already exists on this network.</source>
        <translation>可能是设置的参数不一致，或此网络上已存在相同IP地址的设备。</translation>
    </message>
    <message>
        <source>DHCP - dynamic IP</source>
        <translation>DHCP - 动态IP</translation>
    </message>
    <message>
        <source>Camera Being Reconfigured</source>
        <translation>摄像机正在重新配置</translation>
    </message>
    <message>
        <source>Warning: Incorrect or Inconsistent Network Parameters</source>
        <translation>警告：网络参数错误或不一致</translation>
    </message>
    <message>
        <source>Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP address. Are you sure you want to reconfigure the camera?</source>
        <translation>IP地址、子网掩码和网关参数不一致，或非本地IP地址不正确。确定要重新配置摄像机吗？</translation>
    </message>
    <message>
        <source>Invalid IP address, subnet mask or gateway. The camera will not be configured.</source>
        <translation>IP地址、子网掩码或网关无效。将不会配置摄像机。</translation>
    </message>
    <message>
        <source>Subnet Mask: %1</source>
        <translation>子网掩码：%1</translation>
    </message>
    <message>
        <source>Gateway: %1</source>
        <translation>网关：%1</translation>
    </message>
    <message>
        <source>MAC: %1</source>
        <translation>MAC地址：%1</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>固件：%1</translation>
    </message>
</context>
<context>
    <name>IPCTileWidget</name>
    <message>
        <source>Could Not Connect To Camera</source>
        <translation>无法连接摄像机</translation>
    </message>
    <message>
        <source>The camera is either unreachable in this network or not responding. To view video, camera must be configured for the local network.</source>
        <translation>摄像机在此网络中无法访问或没有响应。要查看视频，必须为本地网络配置该摄像机。</translation>
    </message>
</context>
<context>
    <name>IPCWindow</name>
    <message>
        <source>IP Camera Viewer</source>
        <translation>IP摄像机查看器</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Show All Cameras</source>
        <translation>显示所有摄像机</translation>
    </message>
    <message>
        <source>All cameras could not be shown as there are not enough empty tiles available.</source>
        <translation>空闲窗格不足，无法显示所有摄像机。</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>显示所选摄像机</translation>
    </message>
    <message>
        <source>One or more of the selected cameras are already being displayed in the tiles highlighted in red.</source>
        <translation>一个或多个所选摄像机已显示在红色突出显示的窗格中。</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>交换视频</translation>
    </message>
    <message>
        <source>Please select only two tiles to swap between.</source>
        <translation>请只选择两个要交换的窗格。</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>移除视频</translation>
    </message>
    <message>
        <source>Please select tiles to remove video from</source>
        <translation>请选择要移除视频的窗格</translation>
    </message>
    <message>
        <source>Video from some selected tiles could not be removed now. Please try again later.</source>
        <translation>暂时无法移除部分所选窗格中的视频。请稍后重试。</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>No cameras selected or can be displayed for Sequence. Please see options under 
Edit-&gt;Preferences-&gt;Sequence to enable Sequence for all cameras</source>
        <translation>没有已选择或可用于轮巡的摄像机。请查看 
编辑-&gt;首选项-&gt;轮巡 中的选项，为所有摄像机启用轮巡</translation>
    </message>
    <message>
        <source>Please wait for connection to NVR to resume before attempting Sequence.</source>
        <translation>请等待与NVR的连接恢复后再启动轮巡。</translation>
    </message>
    <message>
        <source>Please put video on tiles before using Sequence.</source>
        <translation>使用轮巡前，请先在窗格中放置视频。</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>轮巡：1/1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>轮巡：%1/%2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>所有摄像机均离线</translation>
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
        <translation>回放所有摄像机</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>会话数据文件 (*.zelo);;所有文件(*)</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>新建会话</translation>
    </message>
    <message>
        <source>Create a new session</source>
        <translation>创建新会话</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>打开会话</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>打开现有会话</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>保存会话</translation>
    </message>
    <message>
        <source>Save the current session</source>
        <translation>保存当前会话</translation>
    </message>
    <message>
        <source>Save Session As...</source>
        <translation>会话另存为...</translation>
    </message>
    <message>
        <source>Save the current session as a new session</source>
        <translation>将当前会话另存为新会话</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select all tiles</source>
        <translation>选择所有窗格</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Unselect all tiles</source>
        <translation>取消选择所有窗格</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>添加NVR</translation>
    </message>
    <message>
        <source>Add a NVR to the current session</source>
        <translation>向当前会话添加NVR</translation>
    </message>
    <message>
        <source>Edit NVR</source>
        <translation>编辑NVR</translation>
    </message>
    <message>
        <source>Edit NVR information</source>
        <translation>编辑NVR信息</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <translation>删除NVR</translation>
    </message>
    <message>
        <source>Remove a NVR from the current session</source>
        <translation>从当前会话中删除NVR</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>Examine and set preferences</source>
        <translation>查看和设置首选项</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <translation>NVR设置</translation>
    </message>
    <message>
        <source>Open NVR settings window</source>
        <translation>打开NVR设置窗口</translation>
    </message>
    <message>
        <source>Show Tool Bar</source>
        <translation>显示工具栏</translation>
    </message>
    <message>
        <source>Show or hide the tool bar</source>
        <translation>显示或隐藏工具栏</translation>
    </message>
    <message>
        <source>Show Status Bar</source>
        <translation>显示状态栏</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>显示或隐藏状态栏</translation>
    </message>
    <message>
        <source>Show Devices</source>
        <translation>显示设备</translation>
    </message>
    <message>
        <source>Show or hide the device information pane</source>
        <translation>显示或隐藏设备信息窗格</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <translation>显示所选</translation>
    </message>
    <message>
        <source>Show selected cameras in a layout</source>
        <translation>在布局中显示所选摄像机</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Show all cameras in a new layout</source>
        <translation>在新布局中显示所有摄像机</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Show a sequence of all selected cameras in fullscreen</source>
        <translation>全屏轮巡所有选中的摄像机</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <translation>全部轮巡</translation>
    </message>
    <message>
        <source>Show a sequence of all cameras in fullscreen</source>
        <translation>全屏轮巡所有摄像机</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Show the Playback Controls</source>
        <translation>显示回放控制</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <translation>IP摄像机</translation>
    </message>
    <message>
        <source>Open IP Camera Viewer Tool</source>
        <translation>打开IP摄像机查看工具</translation>
    </message>
    <message>
        <source>Backup Download Progress</source>
        <translation>备份下载进度</translation>
    </message>
    <message>
        <source>Backup download progress window</source>
        <translation>备份下载进度窗口</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Zelo Viewer...</source>
        <translation>关于Zelo Viewer...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Zelo Viewer Tool Bar</source>
        <translation>Zelo Viewer工具栏</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>欢迎！</translation>
    </message>
    <message>
        <source>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. All rights reserved.&lt;/p&gt;&lt;p&gt;This program is provided as is, without warranty of any kind.&lt;/p&gt;</source>
        <translation>&lt;H2&gt;Zelo Viewer %1.%2.%3 &lt;/H2&gt;&lt;p&gt;Copyright &amp;copy; Zelo Labs. 保留所有权利。&lt;/p&gt;&lt;p&gt;本程序按“原样”提供，不附带任何形式的担保。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Zelo Viewer</source>
        <translation>关于Zelo Viewer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新会话</translation>
    </message>
    <message>
        <source>Zelo Viewer</source>
        <translation>Zelo Viewer</translation>
    </message>
    <message>
        <source>Please close the playback viewer before changing the session.</source>
        <translation>更改会话前，请先关闭回放查看器。</translation>
    </message>
    <message>
        <source>Backup Download In Progress</source>
        <translation>正在进行备份下载</translation>
    </message>
    <message>
        <source>Do you really want to Cancel backup and any pending download(s)?</source>
        <translation>确定要取消备份和所有待处理的下载吗？</translation>
    </message>
    <message>
        <source>The session settings have been modified.
Do you want to save your changes?</source>
        <translation>会话设置已修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Select Session File to Open</source>
        <translation>选择要打开的会话文件</translation>
    </message>
    <message>
        <source>Session opened</source>
        <translation>会话已打开</translation>
    </message>
    <message>
        <source>Error reading session data. The file is probably corrupted.</source>
        <translation>读取会话数据出错。文件可能已损坏。</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>会话已保存</translation>
    </message>
    <message>
        <source>Error writing session data. Please check filesystem permissions.</source>
        <translation>写入会话数据出错。请检查文件系统权限。</translation>
    </message>
    <message>
        <source>Specify File to Save Session Information</source>
        <translation>指定保存会话信息的文件</translation>
    </message>
    <message>
        <source>Configuration Version Not Supported</source>
        <translation>不支持的配置版本</translation>
    </message>
    <message>
        <source>The format version of the configuration file is not supported by this version of Zelo Viewer.</source>
        <translation>此版本的Zelo Viewer不支持该配置文件的格式版本。</translation>
    </message>
    <message>
        <source>Session File Does Not Exist</source>
        <translation>会话文件不存在</translation>
    </message>
    <message>
        <source>The session file &apos;%1&apos; does not exist</source>
        <translation>会话文件“%1”不存在</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>会话密码</translation>
    </message>
    <message>
        <source>Please enter the password that was used to save session %1</source>
        <translation>请输入保存会话%1时使用的密码</translation>
    </message>
    <message>
        <source>Error reading session data</source>
        <translation>读取会话数据出错</translation>
    </message>
    <message>
        <source>There was an error reading the session data. Either the file is corrupted or the password is wrong. Do you want to try again?</source>
        <translation>读取会话数据时出错。文件已损坏或密码错误。是否重试？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <comment>tool bar</comment>
        <translation>添加NVR</translation>
    </message>
    <message>
        <source>Remove NVR</source>
        <comment>tool bar</comment>
        <translation>删除NVR</translation>
    </message>
    <message>
        <source>NVR Settings</source>
        <comment>tool bar</comment>
        <translation>NVR设置</translation>
    </message>
    <message>
        <source>Show Selected</source>
        <comment>tool bar</comment>
        <translation>显示所选</translation>
    </message>
    <message>
        <source>Show All</source>
        <comment>tool bar</comment>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>tool bar</comment>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Sequence All</source>
        <comment>tool bar</comment>
        <translation>全部轮巡</translation>
    </message>
    <message>
        <source>Playback Tool</source>
        <comment>tool bar</comment>
        <translation>回放</translation>
    </message>
    <message>
        <source>IP Camera Tool</source>
        <comment>tool bar</comment>
        <translation>IP摄像机</translation>
    </message>
    <message>
        <source>The configuration file could not be read completely; what could be read was loaded. The original file was kept as %1.</source>
        <translation>无法完整读取配置文件；已加载所有可读取的内容。原始文件已保存为%1。</translation>
    </message>
    <message>
        <source>The configuration file %1 could not be read and could not be set aside. It is left unchanged, and changes are not saved to it.</source>
        <translation>无法读取配置文件%1，也无法将其移到一旁。该文件保持不变，更改不会保存到其中。</translation>
    </message>
    <message>
        <source>Configuration File Corrupted</source>
        <translation>配置文件已损坏</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>tool bar</comment>
        <translation>下载</translation>
    </message>
    <message>
        <source>Configuration Not Saved</source>
        <translation>配置未保存</translation>
    </message>
    <message>
        <source>The configuration could not be saved to %1. Quit anyway? The changes since the last save will be lost.</source>
        <translation>无法将配置保存到 %1。仍要退出吗？自上次保存以来的更改将丢失。</translation>
    </message>
    <message>
        <source>Changes to the configuration could not be saved to %1. They are kept and saved again at the next change and when Zelo Viewer ends.</source>
        <translation>无法将配置的更改保存到 %1。更改会保留，并在下次更改时以及 Zelo Viewer 退出时再次保存。</translation>
    </message>
    <message>
        <source>There is no configuration file %1, but a copy of an earlier one that could not be read completely was kept as %2. Restore the configuration from that copy?</source>
        <translation>配置文件%1不存在，但一个无法完整读取的早期配置文件的副本已保存为%2。要从该副本恢复配置吗？</translation>
    </message>
    <message>
        <source>Restore Configuration</source>
        <translation>恢复配置</translation>
    </message>
    <message>
        <source>The preferences file %1 was not a regular file and could not be read. It was moved to %2, and the default preferences are used.</source>
        <translation>首选项文件%1不是普通文件，无法读取。它已被移动到%2，现使用默认首选项。</translation>
    </message>
    <message>
        <source>Preferences Not Read</source>
        <translation>未读取首选项</translation>
    </message>
    <message>
        <source>The folder %1, where the configuration file is, cannot be written: allow writing there, or make the configuration file a regular file.</source>
        <translation>配置文件所在的文件夹 %1 无法写入：请允许在该处写入，或将配置文件改为普通文件。</translation>
    </message>
    <message>
        <source>The configuration file %1 is a symbolic link that never ends in a file (a loop of links). The configuration cannot be read or saved until the link is mended.</source>
        <translation>配置文件 %1 是一个永远不指向文件的符号链接（链接循环）。在修复该链接之前，无法读取或保存配置。</translation>
    </message>
    <message>
        <source>Configuration Not Read</source>
        <translation>未读取配置</translation>
    </message>
    <message>
        <source>The configuration could not be restored to %1 (%2). The copy %3 is left as it is.</source>
        <translation>无法将配置恢复到 %1（%2）。副本 %3 保持原样。</translation>
    </message>
    <message>
        <source>Configuration Not Restored</source>
        <translation>未恢复配置</translation>
    </message>
</context>
<context>
    <name>NewTab</name>
    <message>
        <source>Select a Layout</source>
        <translation>选择布局</translation>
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
        <translation>单帧后退</translation>
    </message>
    <message>
        <source>Rewind video</source>
        <translation>快退</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Pause video</source>
        <translation>暂停视频</translation>
    </message>
    <message>
        <source>Fast-forward video</source>
        <translation>快进</translation>
    </message>
    <message>
        <source>Single-step fast-forward</source>
        <translation>单帧前进</translation>
    </message>
    <message>
        <source>Set date and time and click Go to jump to a specific date</source>
        <translation>设置日期和时间，然后单击“转到”跳转到指定日期</translation>
    </message>
    <message>
        <source>Set time here and click Go to jump to a specific time</source>
        <translation>在此设置时间，然后单击“转到”跳转到指定时间</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Play video from time selected</source>
        <translation>从所选时间播放视频</translation>
    </message>
    <message>
        <source>Asynchronous Playback Mode</source>
        <translation>异步回放模式</translation>
    </message>
    <message>
        <source>Current playback mode</source>
        <translation>当前回放模式</translation>
    </message>
    <message>
        <source>Incidents</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Create or edit incidents for backup</source>
        <translation>创建或编辑要备份的事件</translation>
    </message>
    <message>
        <source>Backup video</source>
        <translation>备份视频</translation>
    </message>
    <message>
        <source>Use &apos;1x1&apos; for Snapshots</source>
        <translation>抓图请使用“1x1”布局</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
</context>
<context>
    <name>PTZDialog</name>
    <message>
        <source>Pan-Tilt-Zoom</source>
        <translation>云台控制</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Session Password</source>
        <translation>会话密码</translation>
    </message>
    <message>
        <source>You may provide a password or click Cancel to save without it</source>
        <translation>您可以设置密码，或单击“取消”不设密码保存</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Re-type Password:</source>
        <translation>确认密码：</translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message>
        <source>Please upgrade the software of the NVR using &apos;Settings-&gt;Update Software&apos; on the NVR.</source>
        <translation>请在NVR上使用“设置-&gt;软件升级”升级NVR软件。</translation>
    </message>
    <message>
        <source>Tile Does Not Support Playback</source>
        <translation>窗格不支持回放</translation>
    </message>
    <message>
        <source>The NVR in this tile does not support remote playback using Zelo Viewer.</source>
        <translation>此窗格的NVR不支持通过Zelo Viewer进行远程回放。</translation>
    </message>
    <message>
        <source>No Tiles Selected for Playback</source>
        <translation>未选择要回放的窗格</translation>
    </message>
    <message>
        <source>Please select one or more tiles which need to do playback.</source>
        <translation>请选择一个或多个要回放的窗格。</translation>
    </message>
    <message>
        <source>Selected Tiles Do Not Support Playback</source>
        <translation>所选窗格不支持回放</translation>
    </message>
    <message>
        <source>The tiles that do not support playback are being automatically unselected for you.</source>
        <translation>不支持回放的窗格将自动取消选择。</translation>
    </message>
    <message>
        <source>Tiles Do Not Support Playback</source>
        <translation>窗格不支持回放</translation>
    </message>
    <message>
        <source>To not see this message again, change Edit-&gt;Preferences-&gt;Playback to play selected tiles only and then only select the tiles from NVRs that support remote playback.</source>
        <translation>若不想再看到此消息，请在“编辑-&gt;首选项-&gt;回放”中设置为仅回放所选窗格，并且只选择支持远程回放的NVR的窗格。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>此布局中有%n个窗格来自不支持通过Zelo Viewer远程回放的NVR。这些窗格将继续显示实时视频。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>所选内容中有%n个窗格来自不支持通过Zelo Viewer远程回放的NVR。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message>
        <source>Activity Data Generation In Progress</source>
        <translation>正在生成活动数据</translation>
    </message>
    <message>
        <source>Please wait until data generation is complete to perform this operation.</source>
        <translation>请等待数据生成完成后再执行此操作。</translation>
    </message>
    <message>
        <source>Playback All In Progress</source>
        <translation>正在回放全部摄像机</translation>
    </message>
    <message>
        <source>Please wait until Playback All to get complete to perform this operation.</source>
        <translation>请等待全部回放完成后再执行此操作。</translation>
    </message>
    <message>
        <source>Layout Change</source>
        <translation>更改布局</translation>
    </message>
    <message>
        <source>You have cameras in playback. Are you sure you want to change layout?</source>
        <translation>有摄像机正在回放。确定要更改布局吗？</translation>
    </message>
    <message>
        <source>No Cameras</source>
        <translation>没有摄像机</translation>
    </message>
    <message>
        <source>There are no cameras for playback. Please add cameras to the NVR before attempting this operation.</source>
        <translation>没有可回放的摄像机。请先向NVR添加摄像机再执行此操作。</translation>
    </message>
    <message>
        <source>All Cameras Already In Playback</source>
        <translation>所有摄像机均已在回放</translation>
    </message>
    <message>
        <source>The current layout is already displaying all cameras that can be played back.</source>
        <translation>当前布局已显示所有可回放的摄像机。</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>摄像机过多</translation>
    </message>
    <message>
        <source>There are too many cameras to playback.</source>
        <translation>要回放的摄像机过多。</translation>
    </message>
    <message>
        <source>Tile Occupied</source>
        <translation>窗格已占用</translation>
    </message>
    <message>
        <source>Replace occupied tile with new camera?</source>
        <translation>用新摄像机替换已占用的窗格？</translation>
    </message>
    <message>
        <source>No Tiles Available</source>
        <translation>没有可用窗格</translation>
    </message>
    <message>
        <source>There are no empty tiles available to display selected cameras.</source>
        <translation>没有空闲窗格可显示所选摄像机。</translation>
    </message>
    <message>
        <source>Not Enough Tiles Available</source>
        <translation>可用窗格不足</translation>
    </message>
    <message>
        <source>Duplicate Camera</source>
        <translation>摄像机重复</translation>
    </message>
    <message>
        <source>Camera &apos;%1&apos; is already displayed.</source>
        <translation>摄像机“%1”已在显示。</translation>
    </message>
    <message>
        <source>Error Starting Playback</source>
        <translation>启动回放出错</translation>
    </message>
    <message>
        <source>Error %1 while starting playback of camera on tile %2</source>
        <translation>启动窗格%2中摄像机的回放时发生错误%1</translation>
    </message>
    <message>
        <source>Cannot Replace Camera</source>
        <translation>无法替换摄像机</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then replace camera</source>
        <translation>请先退出全屏，再替换摄像机</translation>
    </message>
    <message>
        <source>Cannot Remove Camera</source>
        <translation>无法移除摄像机</translation>
    </message>
    <message>
        <source>Please exit fullscreen and then remove camera</source>
        <translation>请先退出全屏，再移除摄像机</translation>
    </message>
    <message>
        <source>Snapshot Video Error</source>
        <translation>抓图视频错误</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>用于抓图的视频图像不可用，可能正在加载或暂时不可用，请稍后重试</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>The operation could not be performed because the system is out of memory. Please try again later.</source>
        <translation>系统内存不足，无法执行该操作。请稍后重试。</translation>
    </message>
    <message>
        <source>New Incident</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>NVR is offline or may not have support for backup feature. Please check and try again later.</source>
        <translation>NVR离线或可能不支持备份功能。请检查后稍后重试。</translation>
    </message>
    <message>
        <source>Duplicate Incident</source>
        <translation>事件重复</translation>
    </message>
    <message>
        <source>This incident already exists, not adding to list of incidents.</source>
        <translation>该事件已存在，不会添加到事件列表中。</translation>
    </message>
    <message>
        <source>Duplicate Incident Name</source>
        <translation>事件名称重复</translation>
    </message>
    <message>
        <source>This incident name already exists, select a different incident name.</source>
        <translation>该事件名称已存在，请选择其他名称。</translation>
    </message>
    <message>
        <source>Edit Incident</source>
        <translation>编辑事件</translation>
    </message>
    <message>
        <source>No camera video files for backup</source>
        <translation>没有可备份的摄像机视频文件</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; All Camera video files are not available for a given time interval. Not adding this incident to the backup incident list.</source>
        <translation>备份事件：%1 &lt;br&gt; 在指定的时间段内没有任何摄像机的视频文件。该事件不会添加到备份事件列表中。</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>摄像机%1</translation>
    </message>
    <message>
        <source>Missing some camera video files for backup</source>
        <translation>缺少部分要备份的摄像机视频文件</translation>
    </message>
    <message>
        <source>For backup incident: %1 &lt;br&gt; Following camera video files are not available for a given time interval:%2</source>
        <translation>备份事件：%1 &lt;br&gt; 在指定的时间段内，以下摄像机的视频文件不可用：%2</translation>
    </message>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>空闲窗格不足以显示所选摄像机。将有%n台摄像机不显示。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackTool</name>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>PlaybackWidget</name>
    <message>
        <source>Playback Viewer</source>
        <translation>回放查看器</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Preferences Not Saved</source>
        <translation>首选项未保存</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1. The changes apply only until Zelo Viewer ends.</source>
        <translation>无法将首选项保存到 %1。更改仅在 Zelo Viewer 退出前有效。</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer</source>
        <translation>正在退出Zelo Viewer</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for bandwidth changes to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer将退出以使带宽更改生效。请手动重新启动Zelo Viewer。</translation>
    </message>
    <message>
        <source>Exiting Zelo Viewer for language settings to take effect. Please restart Zelo Viewer manually.</source>
        <translation>Zelo Viewer将退出以使语言设置生效。请手动重新启动Zelo Viewer。</translation>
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
        <translation>默认</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Select Session File</source>
        <translation>选择会话文件</translation>
    </message>
    <message>
        <source>Session Data Files (*.zelo);;All Files(*)</source>
        <translation>会话数据文件 (*.zelo);;所有文件(*)</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h3&gt;Loading...&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h3&gt;正在加载……&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;h1&gt;Network connection with NVR has failed&lt;/h1&gt;&lt;h3&gt;Make sure your NVR or Network connection is online&lt;br&gt;Close this window and re-launch for retry&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h1&gt;与NVR的网络连接失败&lt;/h1&gt;&lt;h3&gt;请确认NVR或网络连接在线&lt;br&gt;关闭此窗口并重新打开以重试&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>无法访问HTTP端口</translation>
    </message>
    <message>
        <source>WARNING: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please change the NVR&apos;s HTTP port to be 80 
or change the router to forward port &apos;%3&apos; to the NVR.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>警告：无法通过端口“%2”访问NVR“%1”。

请将NVR的HTTP端口改为80 
或在路由器上将端口“%3”转发到NVR。
（端口配置位于“设置-&gt;网络-&gt;WAN访问”）
</translation>
    </message>
    <message>
        <source>ERROR: Unable to reach NVR &apos;%1&apos; at port &apos;%2&apos;.

Please verify that the NVR&apos;s HTTP port was forwarded.
(Port configuration is in Settings-&gt;Network-&gt;WAN Access...)
</source>
        <translation>错误：无法通过端口“%2”访问NVR“%1”。

请确认NVR的HTTP端口已转发。
（端口配置位于“设置-&gt;网络-&gt;WAN访问”）
</translation>
    </message>
    <message>
        <source>Download In Progress</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>One of the backup files are getting downloaded, please wait till it gets complete</source>
        <translation>正在下载一个备份文件，请等待下载完成</translation>
    </message>
    <message>
        <source>Download Manager Error</source>
        <translation>下载管理器错误</translation>
    </message>
    <message>
        <source>Only files offered by the NVR can be downloaded here.</source>
        <translation>此处只能下载NVR提供的文件。</translation>
    </message>
    <message>
        <source>Select a file name to Download</source>
        <translation>选择下载文件名</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>无法写入文件%1：%2</translation>
    </message>
    <message>
        <source>Failed to download selected backup video due to network error. Please try again...</source>
        <translation>由于网络错误，所选备份视频下载失败。请重试……</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Loading .....</source>
        <translation>正在加载……</translation>
    </message>
    <message>
        <source>Save Snapshot To:</source>
        <translation>抓图保存到：</translation>
    </message>
    <message>
        <source>Directory Location:</source>
        <translation>目录位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select New Save Path</source>
        <translation>选择新的保存路径</translation>
    </message>
    <message>
        <source>Snapshot File Name error</source>
        <translation>抓图文件名错误</translation>
    </message>
    <message>
        <source>Snapshot file name cannot contain any of the following characters: &lt;br&gt; \ / : * ? &quot; &lt; &gt; |</source>
        <translation>抓图文件名不能包含以下任何字符：&lt;br&gt; \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Snapshot Error</source>
        <translation>抓图错误</translation>
    </message>
    <message>
        <source>Video image for snapshot is not available, either it is getting loaded or unavailable at this moment, please try again later</source>
        <translation>用于抓图的视频图像不可用，可能正在加载或暂时不可用，请稍后重试</translation>
    </message>
    <message>
        <source>Snapshot Failed</source>
        <translation>抓图失败</translation>
    </message>
    <message>
        <source>Failed to save snapshot image: &lt;b&gt;%1&lt;/b&gt;, Please try again later by changing file name or location</source>
        <translation>抓图图像保存失败：&lt;b&gt;%1&lt;/b&gt;，请更改文件名或位置后重试</translation>
    </message>
    <message>
        <source>Snapshot image already exists</source>
        <translation>抓图图像已存在</translation>
    </message>
    <message>
        <source>The file &lt;b&gt;&apos;%1&apos;&lt;/b&gt; already exists. &lt;br&gt;Click &apos;Yes&apos; to overwrite it or &apos;No&apos; to cancel</source>
        <translation>文件&lt;b&gt;“%1”&lt;/b&gt;已存在。&lt;br&gt;单击“是”覆盖，或单击“否”取消</translation>
    </message>
    <message>
        <source>Snapshot Saved</source>
        <translation>抓图已保存</translation>
    </message>
    <message>
        <source>Snapshot image saved successfully &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </source>
        <translation>抓图图像保存成功 &lt;br&gt;&lt;b&gt;%1&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message>
        <source>Update thumbnails every minute</source>
        <translation>每分钟更新缩略图</translation>
    </message>
    <message>
        <source>Never update thumbnails</source>
        <translation>从不更新缩略图</translation>
    </message>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>每%n分钟更新缩略图</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileMenu</name>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Play Audio</source>
        <translation>播放音频</translation>
    </message>
    <message>
        <source>Play Audio for this camera</source>
        <translation>播放此摄像机的音频</translation>
    </message>
    <message>
        <source>Stop Audio</source>
        <translation>停止音频</translation>
    </message>
    <message>
        <source>Stop Audio for this camera</source>
        <translation>停止此摄像机的音频</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Enable PTZ for this camera</source>
        <translation>为此摄像机启用云台</translation>
    </message>
    <message>
        <source>E-PTZ</source>
        <translation>电子云台</translation>
    </message>
    <message>
        <source>Enable E-PTZ for this camera</source>
        <translation>为此摄像机启用电子云台</translation>
    </message>
    <message>
        <source>Show PTZ Controls</source>
        <translation>显示云台控制</translation>
    </message>
    <message>
        <source>Show EPTZ Controls</source>
        <translation>显示电子云台控制</translation>
    </message>
    <message>
        <source>Enable EPTZ for this camera</source>
        <translation>为此摄像机启用电子云台</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select all tiles in the layout</source>
        <translation>选择布局中的所有窗格</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Unselect all tiles in the layout</source>
        <translation>取消选择布局中的所有窗格</translation>
    </message>
    <message>
        <source>Swap Video</source>
        <translation>交换视频</translation>
    </message>
    <message>
        <source>Swap video between two selected tiles</source>
        <translation>交换两个所选窗格的视频</translation>
    </message>
    <message>
        <source>Remove Video</source>
        <translation>移除视频</translation>
    </message>
    <message>
        <source>Remove video from selected tiles</source>
        <translation>移除所选窗格中的视频</translation>
    </message>
</context>
<context>
    <name>TileWidget</name>
    <message>
        <source> CAMERA REMOVED</source>
        <translation> 摄像机已移除</translation>
    </message>
    <message>
        <source> ... connecting</source>
        <translation>……正在连接</translation>
    </message>
    <message>
        <source> (LIVE)</source>
        <translation>（实时）</translation>
    </message>
    <message>
        <source> (STOP)</source>
        <translation>（停止）</translation>
    </message>
    <message>
        <source> (PLAY)</source>
        <translation>（播放）</translation>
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
        <translation> 摄像机离线</translation>
    </message>
    <message>
        <source>: connecting to NVR....</source>
        <translation>：正在连接NVR……</translation>
    </message>
    <message>
        <source> SETUP FAILED</source>
        <translation> 视频流建立失败</translation>
    </message>
    <message>
        <source>Stream interrupted.... attempting to repair</source>
        <translation>视频流中断……正在尝试恢复</translation>
    </message>
    <message>
        <source> PLAYBACK ERROR</source>
        <translation> 回放错误</translation>
    </message>
    <message>
        <source>Playback Permission Denied</source>
        <translation>无回放权限</translation>
    </message>
    <message>
        <source>You do not have permission to playback video from this camera.</source>
        <translation>您没有回放此摄像机视频的权限。</translation>
    </message>
    <message>
        <source>Playback Limit Reached</source>
        <translation>已达到回放上限</translation>
    </message>
    <message>
        <source>NVR &apos;%1&apos; has reached the limit of the number of playback streams it can support. Cannot playback video for &apos;%2&apos;.</source>
        <translation>NVR“%1”已达到其支持的回放流数量上限。无法回放“%2”的视频。</translation>
    </message>
    <message>
        <source>Playback Error.</source>
        <translation>回放错误。</translation>
    </message>
    <message>
        <source>Cannot show stored video for &apos;%1&apos; because an error occurred during playback.</source>
        <translation>回放时发生错误，无法显示“%1”的录像。</translation>
    </message>
    <message>
        <source>No audio output device: the video goes on without sound.</source>
        <translation>没有音频输出设备：视频将无声继续播放。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>No audio output device is available. The video goes on without sound.</source>
        <translation>没有可用的音频输出设备。视频将无声继续播放。</translation>
    </message>
    <message>
        <source>Preset Number Required</source>
        <translation>需要预置点编号</translation>
    </message>
    <message>
        <source>Please Enter Preset Number:</source>
        <translation>请输入预置点编号：</translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>轮巡间隔（%n秒）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoDisplayWidget</name>
    <message>
        <source>Playback this camera 1 minute ago</source>
        <translation>回放此摄像机1分钟前的录像</translation>
    </message>
    <message>
        <source>Playback this camera 5 minutes ago</source>
        <translation>回放此摄像机5分钟前的录像</translation>
    </message>
    <message>
        <source>Playback this camera 10 minutes ago</source>
        <translation>回放此摄像机10分钟前的录像</translation>
    </message>
    <message>
        <source>Playback this camera 15 minutes ago</source>
        <translation>回放此摄像机15分钟前的录像</translation>
    </message>
    <message>
        <source>Playback this camera 20 minutes ago</source>
        <translation>回放此摄像机20分钟前的录像</translation>
    </message>
    <message>
        <source>Playback this camera 25 minutes ago</source>
        <translation>回放此摄像机25分钟前的录像</translation>
    </message>
    <message>
        <source>Playback this camera 30 minutes ago</source>
        <translation>回放此摄像机30分钟前的录像</translation>
    </message>
    <message>
        <source>Change Tab Title</source>
        <translation>更改标签页标题</translation>
    </message>
    <message>
        <source>Change the title of this tab</source>
        <translation>更改此标签页的标题</translation>
    </message>
    <message>
        <source>Show Camera Name</source>
        <translation>显示摄像机名称</translation>
    </message>
    <message>
        <source>Show or hide camera name in this tab</source>
        <translation>在此标签页中显示或隐藏摄像机名称</translation>
    </message>
    <message>
        <source>Create New Layout</source>
        <translation>新建布局</translation>
    </message>
    <message>
        <source>Remove Layout</source>
        <translation>删除布局</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the layout?</source>
        <translation>确定要删除该布局吗？</translation>
    </message>
    <message>
        <source>Enter Tab Title</source>
        <translation>输入标签页标题</translation>
    </message>
    <message>
        <source>Please enter title of tab:</source>
        <translation>请输入标签页标题：</translation>
    </message>
    <message>
        <source>Show Selected Cameras</source>
        <translation>显示所选摄像机</translation>
    </message>
    <message>
        <source>No cameras selected. Please add a NVR or select cameras from an existing NVR.</source>
        <translation>未选择摄像机。请添加NVR或从现有NVR中选择摄像机。</translation>
    </message>
    <message>
        <source>There are not enough empty tiles to display all selected cameras. Do you want to open a new layout? If not, only a subset of cameras will be displayed.</source>
        <translation>空闲窗格不足以显示所有所选摄像机。是否打开新布局？否则将只显示部分摄像机。</translation>
    </message>
    <message>
        <source>Show All Cameras</source>
        <translation>显示所有摄像机</translation>
    </message>
    <message>
        <source>There are no NVRs. Please add a NVR first.</source>
        <translation>没有NVR。请先添加NVR。</translation>
    </message>
    <message>
        <source>Too Many Cameras</source>
        <translation>摄像机过多</translation>
    </message>
    <message>
        <source>The number of cameras exceed the total number of cameras that can be displayed at one time. Only a subset of cameras will be displayed.</source>
        <translation>摄像机数量超过了可同时显示的总数。将只显示部分摄像机。</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>所有摄像机</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Please open a layout and populate it with video before using Sequence.</source>
        <translation>使用轮巡前，请先打开布局并放入视频。</translation>
    </message>
    <message>
        <source>There are no cameras to Sequence.</source>
        <translation>没有可轮巡的摄像机。</translation>
    </message>
    <message>
        <source>Sequence: 1 of 1</source>
        <translation>轮巡：1/1</translation>
    </message>
    <message>
        <source>Sequence: %1 of %2</source>
        <translation>轮巡：%1/%2</translation>
    </message>
    <message>
        <source>ALL CAMERAS ARE OFFLINE</source>
        <translation>所有摄像机均离线</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
</context>
<context>
    <name>addDvrDialog</name>
    <message>
        <source>Add NVR - Enter Device Information</source>
        <translation>添加NVR——输入设备信息</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>端口号：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Leave empty to use the NVR&apos;s default password.</source>
        <translation>留空则使用NVR的默认密码。</translation>
    </message>
    <message>
        <source>Empty: NVR&apos;s default password</source>
        <translation>留空：NVR默认密码</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Enter name of device </source>
        <translation>输入设备名称 </translation>
    </message>
</context>
<context>
    <name>configIPCForm</name>
    <message>
        <source>The camera currently has a static IP address.</source>
        <translation>该摄像机当前使用静态IP地址。</translation>
    </message>
    <message>
        <source>We strongly recommend keeping a static IP address.</source>
        <translation>强烈建议保留静态IP地址。</translation>
    </message>
    <message>
        <source>New Network Settings:</source>
        <translation>新网络设置：</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>静态IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>IP Camera Network Settings</source>
        <translation>IP摄像机网络设置</translation>
    </message>
</context>
<context>
    <name>displayPageForm</name>
    <message>
        <source>Video Display Control</source>
        <translation>视频显示控制</translation>
    </message>
    <message>
        <source>Never disable video display</source>
        <translation>从不禁用视频显示</translation>
    </message>
    <message>
        <source>Disable video display if there is no user activity for</source>
        <translation>用户无操作达到以下时长时禁用视频显示</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>ipcForm</name>
    <message>
        <source>Search For All IP Cameras</source>
        <translation>搜索所有IP摄像机</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Search For a Particular IP Camera</source>
        <translation>搜索指定IP摄像机</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Stop Search</source>
        <translation>停止搜索</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Display Video</source>
        <translation>显示视频</translation>
    </message>
</context>
<context>
    <name>languagePageForm</name>
    <message>
        <source>Language Preference</source>
        <translation>语言首选项</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>请选择语言</translation>
    </message>
    <message>
        <source>Note that language change requires a restart of Zelo Viewer</source>
        <translation>注意，更改语言需要重新启动Zelo Viewer</translation>
    </message>
</context>
<context>
    <name>layoutPageForm</name>
    <message>
        <source>Layout Preferences</source>
        <translation>布局首选项</translation>
    </message>
    <message>
        <source>Show camera names when opening a layout</source>
        <translation>打开布局时显示摄像机名称</translation>
    </message>
    <message>
        <source>Open new layout if selected cameras do not fit in current</source>
        <translation>当前布局放不下所选摄像机时打开新布局</translation>
    </message>
    <message>
        <source>Do not warn me when deleting a non-empty layout</source>
        <translation>删除非空布局时不发出警告</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading....</source>
        <translation>正在加载……</translation>
    </message>
</context>
<context>
    <name>playbackUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>回放控制</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>0 mins</source>
        <translation>0分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>返回实时</translation>
    </message>
    <message>
        <source>Select Playback Start Time</source>
        <translation>选择回放开始时间</translation>
    </message>
    <message>
        <source>Go To Time Selected</source>
        <translation>转到所选时间</translation>
    </message>
</context>
<context>
    <name>ptzUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>PTZ Controls</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>近</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>Far</source>
        <translation>远</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变倍</translation>
    </message>
    <message>
        <source>In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>sessionsPageForm</name>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Enable session management</source>
        <translation>启用会话管理</translation>
    </message>
    <message>
        <source>Startup session:</source>
        <translation>启动会话：</translation>
    </message>
    <message>
        <source>Session File:</source>
        <translation>会话文件：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Warn me if session is not saved on exit</source>
        <translation>退出时如果会话未保存则提醒我</translation>
    </message>
    <message>
        <source>Always save session on exit</source>
        <translation>退出时始终保存会话</translation>
    </message>
    <message>
        <source>Do not warn me if session is not saved on exit</source>
        <translation>退出时即使会话未保存也不提醒</translation>
    </message>
</context>
<context>
    <name>thumbnailPageForm</name>
    <message>
        <source>Thumbnail Preferences</source>
        <translation>缩略图首选项</translation>
    </message>
</context>
<context>
    <name>tourPageForm</name>
    <message>
        <source>Sequence Preferences</source>
        <translation>轮巡首选项</translation>
    </message>
    <message>
        <source>Cycle through only selected cameras in a layout</source>
        <translation>仅轮巡布局中的所选摄像机</translation>
    </message>
    <message>
        <source>Cycle through all cameras in a layout</source>
        <translation>轮巡布局中的所有摄像机</translation>
    </message>
    <message>
        <source>Sequence interval (10 seconds)</source>
        <translation>轮巡间隔（10秒）</translation>
    </message>
</context>
<context>
    <name>vpnPageForm</name>
    <message>
        <source>Bandwidth Preferences</source>
        <translation>带宽首选项</translation>
    </message>
    <message>
        <source>This computer is on a VPN, or a slow or congested LAN</source>
        <translation>此计算机位于VPN或速度慢、拥塞的局域网中</translation>
    </message>
</context>
<context>
    <name>welcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Welcome to Zelo Viewer</source>
        <translation>欢迎使用Zelo Viewer</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>您想做什么？</translation>
    </message>
    <message>
        <source>Start a new session</source>
        <translation>开始新会话</translation>
    </message>
    <message>
        <source>Open an existing session</source>
        <translation>打开现有会话</translation>
    </message>
</context>
</TS>
