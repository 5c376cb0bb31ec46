<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessCodeField</name>
    <message>
        <source>Invalid Access Code.</source>
        <translation>访问码无效。</translation>
    </message>
    <message>
        <source>An access code holds digits, &quot;*&quot; and &quot;#&quot; only.</source>
        <translation>访问码只能包含数字、&quot;*&quot; 和 &quot;#&quot;。</translation>
    </message>
</context>
<context>
    <name>AccountTypeText</name>
    <message>
        <source>Not Validated</source>
        <translation>未验证</translation>
    </message>
    <message>
        <source>Host [%1]</source>
        <translation>主持人 [%1]</translation>
    </message>
    <message>
        <source>Premium</source>
        <translation>高级版</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基础版</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>[InActive]</source>
        <translation>[未激活]</translation>
    </message>
    <message numerus="yes">
        <source>%n Seats</source>
        <translation>
            <numerusform>%n 个席位</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestrix Employee</source>
        <translation>Kestrix 员工</translation>
    </message>
    <message numerus="yes">
        <source>%n Queues</source>
        <translation>
            <numerusform>%n 个队列</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation>当前不可用：%1</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>当前不可用</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>正在加入…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Rooms ▾</source>
        <translation>房间 ▾</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>开始演示</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>演示者</translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation>只有主持人或管理员可以移交演示权</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>放下手</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlock the meeting</source>
        <translation>解锁会议</translation>
    </message>
    <message>
        <source>Lock the meeting</source>
        <translation>锁定会议</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>邀请他人</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>迷你</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>所有人</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation>扬声器 ▾</translation>
    </message>
    <message>
        <source>Speaker devices</source>
        <translation>扬声器设备</translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation>麦克风 ▾</translation>
    </message>
    <message>
        <source>Microphone devices</source>
        <translation>麦克风设备</translation>
    </message>
</context>
<context>
    <name>AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>在屏幕上绘制</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>在白板上绘制</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>保存批注</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>加载批注</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>设置笔颜色</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>自由绘制</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>绘制直线</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>绘制指示箭头</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>绘制椭圆/圆</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>绘制矩形/正方形</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>无法保存到 %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>设置工作目录</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>设置文件名前缀</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>将批注保存到文件</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>输入文件前缀</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>选择工作目录</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>工作目录</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>从文件加载批注</translation>
    </message>
    <message>
        <source>Images: *.png *.gif *.jpg *.jpeg *.bmp</source>
        <translation>图像: *.png *.gif *.jpg *.jpeg *.bmp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>No Saved Annotations</source>
        <translation>没有已保存的注释</translation>
    </message>
    <message>
        <source>Nothing is drawn on the screen, so there is no annotation to save.</source>
        <translation>屏幕上没有绘制任何内容，因此没有可保存的批注。</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>公开聊天</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>所有管理员</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>文字聊天</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>不允许聊天</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>已移除来自未知用户的聊天</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>私下发给 %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1（公开）</translation>
    </message>
    <message>
        <source>emoticons %1</source>
        <translation>表情符号 %1</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>与“%1”私聊</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>在此输入聊天内容：</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>不允许公开聊天</translation>
    </message>
    <message>
        <source>No moderator is known in this meeting: write to the presenter or in Public Chat</source>
        <translation>此会议中没有已知的管理员：请写给演示者或在公开聊天中发言</translation>
    </message>
    <message>
        <source>No other moderator is known in this meeting</source>
        <translation>此会议中没有已知的其他管理员</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>青绿色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰色</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>深红色</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>深黄色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Colorpicker</source>
        <translation>颜色选择器</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无颜色</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>停止高亮</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Get more details</source>
        <translation>获取更多详情</translation>
    </message>
    <message>
        <source>Packet Capture</source>
        <translation>数据包捕获</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    数据包捕获选项    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>检测数据包捕获驱动程序</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>开始捕获</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>停止捕获</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>将捕获发送给支持团队</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>已捕获的数据包</translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client.</source>
        <translation>Panoptix，一款网络会议客户端。</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>隐藏对话框</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>请点击“获取更多详情”，了解如何安装所需的数据包捕获驱动程序</translation>
    </message>
    <message>
        <source>On Linux the client needs the right to capture network traffic, for example through: sudo setcap cap_net_raw+ep %1</source>
        <translation>在 Linux 上，客户端需要捕获网络流量的权限，例如通过：sudo setcap cap_net_raw+ep %1</translation>
    </message>
    <message>
        <source>Nothing is captured:
the service has not named its hosts yet.</source>
        <translation>未捕获任何内容：
服务尚未告知其主机。</translation>
    </message>
    <message>
        <source>The service has not named its hosts yet, and a capture of all traffic is not made. Connect to the service and try again.</source>
        <translation>服务尚未告知其主机，不会捕获全部流量。请连接到服务后重试。</translation>
    </message>
    <message>
        <source>Capturing the traffic of %1 with the filter:
%2</source>
        <translation>正在使用以下过滤器捕获 %1 的流量：
%2</translation>
    </message>
    <message>
        <source>Send gives support this file, unchanged:
%1 (%2 bytes)</source>
        <translation>“发送”会将此文件原样交给支持人员：
%1（%2 字节）</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>正在上传 %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Kestrix, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>在您的系统上发现 %1 个崩溃报告。
按“保存”将报告上传到 Kestrix，或按“放弃”删除报告。</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>访问码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>“开始日期”必须早于或等于“结束日期”</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    搜索条件    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>文件位置</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>所有文件（当前和已归档）</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>已归档文件</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>立即搜索</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>使用日期范围</translation>
    </message>
    <message>
        <source>View For</source>
        <translation>查看范围</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>文件搜索结果</translation>
    </message>
    <message>
        <source>Files Available for Download in &apos;Session&apos;</source>
        <translation>“会话”中可下载的文件</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>下载时自动归档</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>禁用删除</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>搜索条件已更改。请点击“立即搜索”</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>下载所选文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>删除所选文件</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>上传...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>选择要上传的文件...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>上传者</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>从归档中还原所选文件</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>归档所选文件</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>当前未选择任何文件。</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>删除所选的 %1 个文件？</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1 %2 个所选文件？</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>正在上传 %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
</context>
<context>
    <name>DialogFilesGuest</name>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Please complete all information first</source>
        <translation>请先填写所有信息</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>正在上传 %1</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>当前未选择任何文件。</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Guest File Manager</source>
        <translation>访客文件管理器</translation>
    </message>
    <message>
        <source>    Files That I Uploaded    </source>
        <translation>    我上传的文件    </translation>
    </message>
    <message>
        <source>Download My Selected Document</source>
        <translation>下载我所选的文档</translation>
    </message>
    <message>
        <source>    Upload New File    </source>
        <translation>    上传新文件    </translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Upload File Now</source>
        <translation>立即上传文件</translation>
    </message>
    <message>
        <source>    Files Available for Download    </source>
        <translation>    可下载的文件    </translation>
    </message>
    <message>
        <source>Download Selected File</source>
        <translation>下载所选文件</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>上传者</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>请提供会话信息：</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>访问码</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>我的显示名称</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>常客</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>（添加桌面快捷方式）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>PZ5 is still running...</source>
        <translation>PZ5 仍在运行...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> 退出应用程序(&amp;E)</translation>
    </message>
    <message>
        <source>PZ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>PZ5 将断开所有活动通话，关闭主窗口和托盘图标。</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> 隐藏应用程序(&amp;H)</translation>
    </message>
    <message>
        <source>PZ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>PZ5 将继续运行，以便您快速拨打和接听语音及网络会议呼叫。</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>总是询问</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>访问码已复制到剪贴板。</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>通话信息</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>会议标题</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>访问码和 PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>将访问码复制到剪贴板</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>电话会议选项</translation>
    </message>
    <message>
        <source>  2) Connect with PZ5</source>
        <translation>  2) 通过 PZ5 连接</translation>
    </message>
    <message>
        <source>Connect with PZ5 Now*</source>
        <translation>立即通过 PZ5 连接*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* 不收取额外费用。
** 仅适用于
部分会议</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>确定要删除录制内容
%1 吗？</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>请先选择或输入要播放的录制内容</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>您在会话中时不能播放此录制内容。</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>未播放</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>暂停播放</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>开始播放</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>继续播放</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>播放已停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>正在开始将 %1 播放到 %2...</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>无法开始将 %1 播放到会话 %2</translation>
    </message>
    <message>
        <source>Playback of %1 starting...</source>
        <translation>正在开始播放 %1...</translation>
    </message>
    <message>
        <source>Could not start Playing %1</source>
        <translation>无法开始播放 %1</translation>
    </message>
    <message>
        <source>Playback of %1 stopping...</source>
        <translation>正在停止播放 %1...</translation>
    </message>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>必须先连接到通话才能录制</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>您不能更改此录制内容</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>“%1”的录制（%2）</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>要在本次会议中共享该录制内容吗？</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>正在停止录制</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>无法停止录制</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>未录制</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>无法开始录制</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>无法录制录制内容</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>录制“%1”：%2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>正在录制</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>录制器</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>转到开头</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>上一节</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>快退</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>快进</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>下一节</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>转到结尾</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>在线管理</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>显示更多</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>刷新列表</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>播放进度</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>已录制的会议</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>录制和播放状态</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>录制信息</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>描述(&amp;D)</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>录制时隐藏对话框</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>创建用户快捷方式</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>快捷方式名称</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>创建快捷方式</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Screen Shot Preview</source>
        <translation>屏幕截图预览</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>电子邮件地址无效</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>提交支持请求前，请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>正在上传屏幕截图</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>感谢您提交支持请求。</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>谢谢，感谢您的反馈！</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>提交请求时出错，请重试</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>账户详情</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>反馈您的使用体验或请求电子邮件支持</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>我的电子邮件</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>上传日志</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>上传屏幕截图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>重拍</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client. Support requests go to the service&apos;s team.</source>
        <translation>Panoptix，一款网络会议客户端。支持请求将发送给服务团队。</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>打开数据包捕获对话框</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>隐藏对话框</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 版本 %2</translation>
    </message>
    <message>
        <source>Empty Request</source>
        <translation>空请求</translation>
    </message>
    <message>
        <source>Please give a subject or details of your request before submitting it.</source>
        <translation>提交前请填写请求的主题或详细信息。</translation>
    </message>
    <message>
        <source>Request Type</source>
        <translation>请求类型</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>转接通话</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>显示的文本： </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL： </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>警告：URL 不符合建议的格式。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>正在添加 URL</translation>
    </message>
    <message>
        <source>Editing URL</source>
        <translation>正在编辑 URL</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>Choose the speaker</source>
        <translation>选择扬声器</translation>
    </message>
    <message>
        <source>Choose the microphone</source>
        <translation>选择麦克风</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>未测试</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>正在测试...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>您能从正确的设备听到声音吗？</translation>
    </message>
    <message>
        <source>Playing audio using the default device</source>
        <translation>正在使用默认设备播放音频</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>正在使用“%1”播放音频</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>您还能听到声音吗？</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>正在播放来自服务器的音频。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>如果回放时您的声音可以接受，请点击“是”</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>请对着麦克风说话。正在测试“%1”</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>恭喜！您已成功配置音频设置。&lt;br /&gt;&lt;br /&gt;现在可以关闭调试窗口了。</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>未找到扬声器设备！</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>未找到麦克风设备！</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>没有正在运行的测试</translation>
    </message>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>您将与当前会议断开连接。要继续吗？</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>音频调试向导</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>开始测试前，请确保麦克风和扬声器已连接，且音量设置适中。</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>音频控制面板</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>开始测试</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>取消测试</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    测试详情    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>无建议</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>未在测试....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>未在测试...</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>连接测试</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>扬声器测试</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>麦克风测试</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    问题？    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>来电： </translation>
    </message>
    <message>
        <source>from</source>
        <translation>来自</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>来电显示</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>%1 InComing call from &apos;%2&apos;</source>
        <translation>%1 来自“%2”的来电</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>接听来电？</translation>
    </message>
    <message>
        <source>from</source>
        <translation>来自</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
</context>
<context>
    <name>KX::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>开始事件</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>中间事件</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>结束事件</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>任务活动</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>子流程活动</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>连接器</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>顺序流</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>消息流</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>关联流</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>数据对象</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
</context>
<context>
    <name>KX::CAppChooser</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>屏幕共享设置</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>移除所有区域</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>自定义区域</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    演示质量    </translation>
    </message>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>最高质量，仅适用于高色彩图形（较慢）(&amp;H)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>高质量（推荐）(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>中等质量，颜色有限（较快）(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>低质量，黑白（最快）(&amp;L)</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>开始共享</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Applications are not listed on this system (X11).
Share a monitor or draw a region instead.</source>
        <translation>此系统 (X11) 不列出应用程序。
请改为共享显示器或绘制区域。</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>选择要共享的应用程序：（清除区域后才能共享应用程序）</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>共享应用程序的隐藏区域在访客看来是纯绿色</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>选择要共享的应用程序：</translation>
    </message>
</context>
<context>
    <name>KX::ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>次要颜色</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>主要颜色</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>更多颜色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>深红色</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>深橙色</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>深黄色</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>深青色</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>深粉色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>深品红色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
</context>
<context>
    <name>KX::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>拖放出错</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>并非所有拖入的项目都能转换为图像。
请只拖入图像文件。</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>幻灯片不够大</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>粘贴的内容比幻灯片大。
要调整幻灯片大小以适应内容，
还是缩放内容以适应幻灯片？</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>调整幻灯片大小</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>缩放内容</translation>
    </message>
</context>
<context>
    <name>KX::DocumentToolBar</name>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>五边形</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>七边形</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>八边形</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>绘画</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>正多边形</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>自由多边形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>图像 URL</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Click at each corner. A double click, Return or a click on the first corner closes it; a right click ends it open; Escape drops it.</source>
        <translation>在每个角点击。双击、按回车键或点击第一个角会将其闭合；右键点击则以开放形状结束；按 Esc 键放弃。</translation>
    </message>
</context>
<context>
    <name>KX::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>开始编辑</translation>
    </message>
</context>
<context>
    <name>KX::Item</name>
    <message>
        <source>Enter text</source>
        <translation>输入文本</translation>
    </message>
</context>
<context>
    <name>KX::KxAudioInputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
</context>
<context>
    <name>KX::KxAudioOutputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
</context>
<context>
    <name>KX::KxChatScrollButton</name>
    <message>
        <source>Automatically scroll to the end</source>
        <translation>自动滚动到末尾</translation>
    </message>
    <message>
        <source>Stop automatically scrolling to the end</source>
        <translation>停止自动滚动到末尾</translation>
    </message>
</context>
<context>
    <name>KX::KxRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>确定要删除录制内容
%1 吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>确定要删除所选的录制内容吗？</translation>
    </message>
    <message>
        <source>The recording is renamed &quot;%1&quot;.</source>
        <translation>录制内容已重命名为“%1”。</translation>
    </message>
    <message>
        <source>The recording could not be renamed: the service did not answer.</source>
        <translation>无法重命名录制内容：服务没有响应。</translation>
    </message>
    <message>
        <source>The recording could not be renamed: %1</source>
        <translation>无法重命名录制内容：%1</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>您可以通过以下链接共享此录制会话：%1

要将链接复制到剪贴板吗？</translation>
    </message>
    <message>
        <source>The link is on the clipboard: %1</source>
        <translation>链接已复制到剪贴板：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shared with the meeting %2.</source>
        <translation>“%1”已与会议 %2 共享。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer shared with the meeting %2.</source>
        <translation>“%1”已不再与会议 %2 共享。</translation>
    </message>
    <message>
        <source>the service did not answer.</source>
        <translation>服务没有响应。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be shared: %2</source>
        <translation>无法共享“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be unshared: %2</source>
        <translation>无法取消共享“%1”：%2</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>要在本次会议中共享该录制内容吗？</translation>
    </message>
</context>
<context>
    <name>KX::KxSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>断开连接并拨入所选房间？</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>要结束播放吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>要同时结束会议吗（这将断开所有人的连接）？</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>不离开</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>离开并结束会议</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>确定要锁定此会议吗？会议锁定后，任何断开连接的人都无法重新进入。</translation>
    </message>
    <message>
        <source>The support page asks to record this computer&apos;s network traffic. Start recording?</source>
        <translation>支持页面请求记录此计算机的网络流量。要开始记录吗？</translation>
    </message>
    <message>
        <source>The support page asks to upload the recorded network traffic. Upload it?</source>
        <translation>支持页面请求上传已记录的网络流量。要上传吗？</translation>
    </message>
    <message>
        <source>The support page asks to download an update of this program. Download it?</source>
        <translation>支持页面请求下载此程序的更新。要下载吗？</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>停止远程支持</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>点击停止远程支持</translation>
    </message>
</context>
<context>
    <name>KX::KxViewer</name>
    <message>
        <source>The shared screen is %1 × %2 pixels, larger than this viewer can show.</source>
        <translation>共享屏幕为 %1 × %2 像素，超出此查看器可显示的大小。</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>正常显示</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>缩放显示</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>从头播放</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>后退一步</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>转到结尾</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>播放时长</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>继续播放</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>暂停播放</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>已缩放</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>视图已锁定</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>视图已解锁</translation>
    </message>
</context>
<context>
    <name>KX::KxWebPage</name>
    <message>
        <source>This page could not be loaded:</source>
        <translation>无法加载此页面：</translation>
    </message>
    <message>
        <source>Check the connection to the service; the page is asked for again when it is opened again.</source>
        <translation>请检查与服务的连接；再次打开页面时会重新请求该页面。</translation>
    </message>
</context>
<context>
    <name>KX::KxWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>网页身份验证失败。无法编辑会话。</translation>
    </message>
</context>
<context>
    <name>KX::KxWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>添加房间</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Raised Hands</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>演示截图失败</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>无法将演示截图保存到 %1</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>演示截图成功</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>演示区域的截图已保存到 %1</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>将所有参与者静音</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>取消所有参与者的静音</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>演示者：%1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>撤销演示者权限</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>演示者：无</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>更换演示者</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>显示白板</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>停止演示白板</translation>
    </message>
    <message>
        <source>Only a moderator hands the board on</source>
        <translation>只有管理员可以移交白板</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>停止演示</translation>
    </message>
    <message>
        <source>Screenshare Whiteboard</source>
        <translation>共享白板屏幕</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>加入其他会议...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>播放录制内容...</translation>
    </message>
    <message>
        <source>Play a Test Recording</source>
        <translation>播放测试录制</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>断开连接并拨入所选房间？</translation>
    </message>
</context>
<context>
    <name>KX::Login</name>
    <message>
        <source>Please enter your username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>以下服务器上的用户名或密码无效：
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>您已注销，服务器设置为
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>更改服务器</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>服务器（更改服务器将使您注销）：</translation>
    </message>
</context>
<context>
    <name>KX::Movie</name>
    <message>
        <source>Load video</source>
        <translation>加载视频</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>下载已中止 - 无法从服务器获取信息</translation>
    </message>
</context>
<context>
    <name>KX::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>我的指针</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>点击指向</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>跟随鼠标</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>访客指针</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>对我可见</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>对他人可见</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>不随指针显示名称</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>随指针显示名称</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>清除指针</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>解锁指针</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>锁定指针</translation>
    </message>
</context>
<context>
    <name>KX::PresentationOptionsWidget</name>
    <message>
        <source>Current Time: %1</source>
        <translation>当前时间：%1</translation>
    </message>
</context>
<context>
    <name>KX::ResizeCanvasDialog</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>调整画布大小</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>适应白板内容</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>按百分比：</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>按大小：</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>应用到所有幻灯片</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>原始大小：</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>新大小：</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>默认大小：</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>默认画布大小已设为 </translation>
    </message>
</context>
<context>
    <name>KX::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>自定义旋转</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source> 90°</source>
        <translation> 90°</translation>
    </message>
    <message>
        <source> 180°</source>
        <translation> 180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>  359°</source>
        <translation>  359°</translation>
    </message>
    <message>
        <source>Hint: hold shift key to snap to 15° increments </source>
        <translation>提示：按住 Shift 键可按 15° 增量对齐 </translation>
    </message>
</context>
<context>
    <name>KX::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>接受 (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>取消 (Escape)</translation>
    </message>
    <message>
        <source>Restore Windows</source>
        <translation>恢复窗口</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>保存到新工作簿 (Shift + Enter)</translation>
    </message>
    <message>
        <source>Save as Background in New Slide</source>
        <translation>另存为新幻灯片的背景</translation>
    </message>
</context>
<context>
    <name>KX::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>您处于默认的全屏区域。
要共享此区域，请点击“开始共享”按钮。

要创建自己的区域，请先点击“移除所有区域”按钮。</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>点击并拖动以移动区域。</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>点击并拖动以创建区域。</translation>
    </message>
    <message>
        <source>

Ctrl Click and Drag to create a hidden region.</source>
        <translation>

按住 Ctrl 点击并拖动可创建隐藏区域。</translation>
    </message>
</context>
<context>
    <name>KX::SharedWhiteBoard</name>
    <message>
        <source>Not initialized</source>
        <translation>未初始化</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>开始共享白板(&amp;S)</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>接管演示</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>接管演示(&amp;S)</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>此操作将移除幻灯片上的所有内容，且无法撤销。
要继续吗？</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>空白图像</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>您捕获的图像是空白的（全黑）。
如果您认为这是个问题，要访问网页帮助诊断吗？</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>无法粘贴</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>无法粘贴剪贴板中的信息。</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>从 URL 加载图像</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>请输入图像的 URL。</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>下载图像出错</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>下载图像测试</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>请先演示</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>请先开始演示工作簿，再共享幻灯片的副本。</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>共享白板</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>找到自动保存。</translation>
    </message>
    <message>
        <source>PZ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>PZ5 检测到此工作簿有一个较新的自动保存版本，位于：%1

要改为打开自动保存的文件吗？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) of the file could not be read.</source>
        <translation>
            <numerusform>该文件有 %n 个部分无法读取。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) are missing from it.</source>
        <translation>
            <numerusform>其中缺少 %n 张图片。</numerusform>
        </translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> （已损坏）</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>The workbook %1 is damaged: %2

What could be read is opened as a new, unsaved workbook; the file is left as it is.</source>
        <translation>工作簿 %1 已损坏：%2

可读取的部分将作为未保存的新工作簿打开；原文件保持不变。</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>信息可能丢失</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>压缩工作簿将删除部分历史项目以减小文件大小。要继续吗？</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>压缩前必须先保存工作簿。

要立即保存并继续吗？</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>压缩并保存文档</translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd)</source>
        <translation>Kestrix 文件 (*.kxd)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>文件错误</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>无法保存到 %1</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>笔线宽度</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>多边形边数</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>边数：</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>填充样式</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字体系列</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>对齐：</translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation>新建幻灯片</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图像</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>新背景图像</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>剪贴板中没有可粘贴为背景的图像。</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>开始共享白板</translation>
    </message>
    <message>
        <source>Pause Sharing Whiteboard</source>
        <translation>暂停共享白板</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>暂停共享白板(&amp;S)</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>接管演示？</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>另一位用户正在演示。
要改由您来演示吗？</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>继续共享白板(&amp;S)</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>标记*</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>无法打印工作簿</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>您没有打印此工作簿的权限。</translation>
    </message>
    <message>
        <source>The workbook has no slides</source>
        <translation>工作簿中没有幻灯片</translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation>无法生成 PDF</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>另存为图像</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>确认保存</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>保存图像出错</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>以所选格式保存幻灯片时出错。</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>警告：此文件保存在临时目录中。请保存到其他位置。</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>保存文档</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>备份错误</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
There is not enough free space on the disk; %1 was not saved.</source>
        <translation>保存前无法备份文件。
磁盘空间不足；%1 未保存。</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>保存前无法备份文件。
要在不备份的情况下继续保存吗？</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>另存为 PDF 时出错</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough available disk space and that the file is not already open.</source>
        <translation> 无法保存。
请确保有足够的可用磁盘空间，并且该文件未被打开。</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>打开文档</translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd);;Kestrix backup files (*.bak)</source>
        <translation>Kestrix 文件 (*.kxd);;Kestrix 备份文件 (*.bak)</translation>
    </message>
    <message>
        <source>Close workbook</source>
        <translation>关闭工作簿</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbooks are closed.
Do you want to save the workbooks?</source>
        <translation>如果关闭工作簿，所有未保存的更改都将丢失。
要保存工作簿吗？</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>请升级客户端并重新连接</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>客户端不兼容</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>无法成为演示者</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>共享的幻灯片</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Meta+W</source>
        <translation>Meta+W</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>将工作簿上传到云端</translation>
    </message>
    <message>
        <source>This workbook has no pictures to upload.</source>
        <translation>此工作簿没有要上传的图片。</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>图像上传到服务器失败。</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>输入 URL</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>输入 URL：</translation>
    </message>
    <message>
        <source>PZ5 found workbooks that were autosaved before it last ended and were never saved:
%1

Would you like to open them?</source>
        <translation>PZ5 找到了在上次结束前自动保存、但从未保存过的工作簿：
%1

要打开它们吗？</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>文件 %1 是空的。</translation>
    </message>
    <message>
        <source>The file %1 does not begin as a whiteboard document does: it is no whiteboard document, or one of another version.</source>
        <translation>文件 %1 的开头不像白板文档：它不是白板文档，或者是其他版本的白板文档。</translation>
    </message>
    <message>
        <source>The file %1 holds no workbook: nothing of it can be opened.</source>
        <translation>文件 %1 不包含工作簿：无法打开其中任何内容。</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>服务器回答：%1 %2</translation>
    </message>
</context>
<context>
    <name>KX::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>文本编辑器</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>KX::TextMiniToolbar</name>
    <message>
        <source>Bold (</source>
        <translation>粗体 (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>斜体 (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>下划线 (</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>启用或禁用荧光笔模式 - 在此模式下可拖动选择文本以将其高亮</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>荧光笔颜色 - 要更改颜色，请从荧光笔模式按钮旁的下拉框中选择颜色</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
</context>
<context>
    <name>KX::TutoramaApi</name>
    <message>
        <source>Cannot Access Folder</source>
        <translation>无法访问文件夹</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>无法访问评分文件夹：%1</translation>
    </message>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>选择评分基础文件夹</translation>
    </message>
    <message>
        <source>The portal page asks to open &quot;%1&quot; from your grading folder. Open it?</source>
        <translation>门户页面请求从您的评分文件夹中打开“%1”。要打开吗？</translation>
    </message>
    <message>
        <source>not a file of the grading folder</source>
        <translation>不是评分文件夹中的文件</translation>
    </message>
    <message>
        <source>Redirect not followed: %1</source>
        <translation>未跟随重定向：%1</translation>
    </message>
    <message>
        <source>Transfers go only to the service&apos;s own hosts</source>
        <translation>传输只发送到服务自己的主机</translation>
    </message>
    <message>
        <source>Could not read from local filesystem</source>
        <translation>无法从本地文件系统读取</translation>
    </message>
    <message>
        <source>Could not write to local filesystem</source>
        <translation>无法写入本地文件系统</translation>
    </message>
    <message>
        <source>Filename already exists</source>
        <translation>文件名已存在</translation>
    </message>
</context>
<context>
    <name>KX::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>为所有人打开</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>为我打开</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KX::WbDocumentFile</name>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>目标文件格式不正确</translation>
    </message>
    <message>
        <source>The file ends in the middle of its contents; it is incomplete</source>
        <translation>文件在内容中间结束；文件不完整</translation>
    </message>
    <message>
        <source>The end of the file is missing; it is incomplete</source>
        <translation>文件末尾缺失；文件不完整</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Parts of the file are damaged</source>
        <translation>文件的部分内容已损坏</translation>
    </message>
</context>
<context>
    <name>KX::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>无法获取 %1 的视频 ID</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>处理 YouTube 信息时出错</translation>
    </message>
</context>
<context>
    <name>KX::WebEngine</name>
    <message>
        <source>Web pages cannot be shown: the web engine did not load.</source>
        <translation>无法显示网页：网页引擎未能加载。</translation>
    </message>
</context>
<context>
    <name>KX::WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>要删除此房间吗？</translation>
    </message>
</context>
<context>
    <name>KX::WhiteboardNetworkCallback</name>
    <message>
        <source>A participant wants to open this address:
%1

Open it?</source>
        <translation>一位参与者想打开此地址：
%1

要打开吗？</translation>
    </message>
</context>
<context>
    <name>KX::Workbook</name>
    <message>
        <source>Delete Slide</source>
        <translation>删除幻灯片</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>重命名幻灯片</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>复制幻灯片</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>共享的幻灯片</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>无法撤销</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>删除幻灯片后无法撤销。
要继续吗？</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>新幻灯片名称</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>保存文件出错</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>无法保存幻灯片</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>确认调整大小</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>如果调整幻灯片大小，幻灯片上形状的某些部分将被隐藏。
仍要调整大小吗？</translation>
    </message>
</context>
<context>
    <name>KX::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>关闭工作簿</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>如果关闭工作簿，所有未保存的更改都将丢失。
要保存工作簿吗？</translation>
    </message>
</context>
<context>
    <name>KX::titlebar</name>
    <message>
        <source>Window Menu</source>
        <translation>窗口菜单</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>Kx</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>全部否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The Secret Service did not answer.</source>
        <translation>Secret Service 没有响应。</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n secs</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins %1</source>
        <translation>
            <numerusform>%n 分钟 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours %1</source>
        <translation>
            <numerusform>%n 小时 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days %1</source>
        <translation>
            <numerusform>%n 天 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KxConnection</name>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>无法打开 %1 进行写入，因为它可能正被其他应用程序使用，或文件权限不足。</translation>
    </message>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>无法打开 %1，因为它可能正被其他应用程序使用，或文件权限不足。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>KxHelpPanel</name>
    <message>
        <source>Please Complete Account Setup.</source>
        <translation>请完成账户设置。</translation>
    </message>
    <message>
        <source>Setup My Account</source>
        <translation>设置我的账户</translation>
    </message>
    <message>
        <source>Please Create a Session.</source>
        <translation>请创建一个会话。</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>添加新会议</translation>
    </message>
    <message>
        <source>Click here to Upgrade to a Premium Account.</source>
        <translation>点击此处升级到高级账户。</translation>
    </message>
    <message>
        <source>Upgrade to Premium</source>
        <translation>升级到高级版</translation>
    </message>
</context>
<context>
    <name>KxMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>未指定消息</translation>
    </message>
</context>
<context>
    <name>KxMessageBoxDelayedAccept</name>
    <message>
        <source>OK (%1)</source>
        <translation>确定 (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>未设置消息文本</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KxProgressBar</name>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
</context>
<context>
    <name>KxProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>na</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KxSplashScreen</name>
    <message>
        <source>Show At Start</source>
        <translation>启动时显示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KxState</name>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>强制所有数据呼叫连接到：%1</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>强制所有数据呼叫使用会话 GUID：%1</translation>
    </message>
    <message>
        <source>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
选项如下：&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Make sure that folder can be written, then start the client again.</source>
        <translation>无法将设置保存到 %1。请确保该文件夹可写，然后重新启动客户端。</translation>
    </message>
</context>
<context>
    <name>KxStateEngine</name>
    <message>
        <source>KxStateEngine not initialized properly</source>
        <translation>KxStateEngine 未正确初始化</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
</context>
<context>
    <name>KxSystemTray</name>
    <message>
        <source>&amp;Join</source>
        <translation>加入(&amp;J)</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>断开我的连接</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>断开所有人</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>批注(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>显示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>隐藏(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>开始演示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>暂停演示(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>继续演示(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>KxTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>保存到文件...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>将所选内容保存到文件...</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>文本选项</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>纯文本 (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>HTML 版本 (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>PDF 版本 (*.pdf)</translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation>无法写入 PDF</translation>
    </message>
    <message>
        <source>The chat could not be saved to &apos;%1&apos;: %2</source>
        <translation>无法将聊天保存到“%1”：%2</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>打印聊天</translation>
    </message>
    <message>
        <source>The chat could not be printed.</source>
        <translation>无法打印聊天内容。</translation>
    </message>
</context>
<context>
    <name>KxUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>有可用的新更新</translation>
    </message>
    <message>
        <source>Downloading %1 version %2</source>
        <translation>正在下载 %1 版本 %2</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>您已拥有最新版本：</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>您的版本</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>版本号</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>版本显示为：</translation>
    </message>
    <message>
        <source>Version %1 is not newer than the installed version %2.</source>
        <translation>版本 %1 并不比已安装的版本 %2 新。</translation>
    </message>
    <message>
        <source>No private folder for the update can be made in %1.</source>
        <translation>无法在 %1 中为更新创建私有文件夹。</translation>
    </message>
    <message>
        <source>The update could not be written to %1.</source>
        <translation>无法将更新写入 %1。</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>The downloaded update does not match the digest the service gave; it was deleted.</source>
        <translation>下载的更新与服务给出的摘要不符，已将其删除。</translation>
    </message>
    <message>
        <source>No verified update is ready to install.</source>
        <translation>没有可安装的已验证更新。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>This copy of the client was installed for all users of this computer and cannot update itself. Version %1 can be installed from the download page, which opens now.</source>
        <translation>此客户端副本是为此计算机的所有用户安装的，无法自行更新。可以从下载页面安装版本 %1，该页面将立即打开。</translation>
    </message>
    <message>
        <source>The update could not be installed: %1</source>
        <translation>无法安装更新：%1</translation>
    </message>
    <message>
        <source>The new version could not be started: %1</source>
        <translation>无法启动新版本：%1</translation>
    </message>
    <message>
        <source>tar did not finish</source>
        <translation>tar 未完成</translation>
    </message>
    <message>
        <source>This copy of the client was not installed for this user alone.</source>
        <translation>此客户端副本并非仅为此用户安装。</translation>
    </message>
    <message>
        <source>The update&apos;s version &apos;%1&apos; cannot name a folder.</source>
        <translation>更新的版本“%1”不能用作文件夹名称。</translation>
    </message>
    <message>
        <source>The program tar is missing.</source>
        <translation>缺少 tar 程序。</translation>
    </message>
    <message>
        <source>Too many folders of version %1 exist already.</source>
        <translation>版本 %1 的文件夹已过多。</translation>
    </message>
    <message>
        <source>No folder can be made in %1.</source>
        <translation>无法在 %1 中创建文件夹。</translation>
    </message>
    <message>
        <source>The update holds a link or special file: %1</source>
        <translation>更新包含链接或特殊文件：%1</translation>
    </message>
    <message>
        <source>The update could not be unpacked: %1</source>
        <translation>无法解压更新：%1</translation>
    </message>
    <message>
        <source>The update holds no program %1.</source>
        <translation>更新中没有程序 %1。</translation>
    </message>
    <message>
        <source>The update could not be moved to %1.</source>
        <translation>无法将更新移动到 %1。</translation>
    </message>
    <message>
        <source>The link %1 could not be switched: %2</source>
        <translation>无法切换链接 %1：%2</translation>
    </message>
    <message>
        <source>The update carries no valid signature.</source>
        <translation>更新没有有效的签名。</translation>
    </message>
    <message>
        <source>The release key %1 cannot be read.</source>
        <translation>无法读取发布密钥 %1。</translation>
    </message>
    <message>
        <source>The release key %1 is not an Ed25519 public key.</source>
        <translation>发布密钥 %1 不是 Ed25519 公钥。</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match the release key.</source>
        <translation>更新的签名与发布密钥不符。</translation>
    </message>
    <message>
        <source>The update is offered at %1, which is not an https address.</source>
        <translation>更新的提供地址 %1 不是 https 地址。</translation>
    </message>
    <message>
        <source>The update is offered by %1, which is not one of the service&apos;s hosts.</source>
        <translation>更新由 %1 提供，它不是服务的主机之一。</translation>
    </message>
    <message>
        <source>The service offered the module &apos;%1&apos; where &apos;%2&apos; was asked for.</source>
        <translation>服务提供的模块为“%1”，而请求的是“%2”。</translation>
    </message>
    <message>
        <source>The update&apos;s size of %1 bytes is not acceptable.</source>
        <translation>更新大小 %1 字节不可接受。</translation>
    </message>
    <message>
        <source>The service named no digest for the update.</source>
        <translation>服务没有给出更新的摘要。</translation>
    </message>
    <message>
        <source>The service has offered no update to download yet. Check for a new version again later.</source>
        <translation>服务尚未提供可下载的更新。请稍后再检查新版本。</translation>
    </message>
    <message>
        <source>The update holds a member outside its folder: %1</source>
        <translation>更新包含位于其文件夹之外的成员：%1</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>[%1 earlier lines are only in the log file]</source>
        <translation>[前面的 %1 行仅在日志文件中]</translation>
    </message>
    <message>
        <source>Uploading logs</source>
        <translation>正在上传日志</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>日志窗口</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>重置日志</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>音频调试向导</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>清除账户</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>登录信息</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>用户名...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>密码...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>用户名或密码无效</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>更改服务器</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>访问码</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>访问码...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>电子邮件...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>姓名...</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>测试我的设置</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>播放说明录音</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>运行音频调试向导</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;新用户或要切换用户时，请点击下方的&amp;quot;退出&amp;quot;按钮关闭此窗口，然后在 Tutorama 中点击&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-Login (Tutorama Users)</source>
        <translation>自动登录（Tutorama 用户）</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>加入会议/
播放录制</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:8pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;br/&gt;&lt;b&gt;&amp;quot;PZ5 As Me&amp;quot;&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot; style=&quot;font-size:8pt&quot;&gt;新用户或要切换用户时，请点击下方的&amp;quot;退出&amp;quot;按钮关闭此窗口，然后在 Tutorama 中点击&lt;br/&gt;&lt;b&gt;&amp;quot;PZ5 As Me&amp;quot;&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Tutorama Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;自动登录（Tutorama 用户）&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>测试设置</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>登录信息</translation>
    </message>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>加入会议或
 播放录制</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
</context>
<context>
    <name>MiniToolBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation>当前不可用：%1</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>当前不可用</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>演示者</translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation>只有主持人或管理员可以移交演示权</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>You present the board</source>
        <translation>您正在演示白板</translation>
    </message>
    <message>
        <source>%1 presents the board</source>
        <translation>%1 正在演示白板</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation>麦克风 ▾</translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation>扬声器 ▾</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>放下手</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人员</translation>
    </message>
    <message>
        <source>Hands (%1)</source>
        <translation>举手列表 (%1)</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>举手列表</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Only the presenter stops a share</source>
        <translation>只有演示者可以停止共享</translation>
    </message>
</context>
<context>
    <name>ModeratorBox</name>
    <message>
        <source>Moderators</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>OpenSoundPreferences</name>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation>无法打开声音设置：未安装声音混音器（如 pavucontrol）。</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>  v-	Voice disabled for this call&lt;br /&gt;<byte value="xd"/>
  s	Auto-accept Support, remote-control and presentation requests&lt;br /&gt;<byte value="xd"/>
  m	Minimize PZ4 on startup&lt;br /&gt;<byte value="xd"/>
  d/d+	Auto-share Desktop if you are the host (keeps setting)&lt;br /&gt;<byte value="xd"/>
  d-	Do not auto-share Desktop (keeps setting)&lt;br /&gt;<byte value="xd"/>
  r	Reconnect on disconnect even if good disconnect</source>
        <translation>  v-	此次通话禁用语音&lt;br /&gt;<byte value="xd"/>
  s	自动接受支持、远程控制和演示请求&lt;br /&gt;<byte value="xd"/>
  m	启动时最小化 PZ4&lt;br /&gt;<byte value="xd"/>
  d/d+	如果您是主持人，则自动共享桌面（保留设置）&lt;br /&gt;<byte value="xd"/>
  d-	不自动共享桌面（保留设置）&lt;br /&gt;<byte value="xd"/>
  r	即使正常断开也重新连接</translation>
    </message>
</context>
<context>
    <name>PacketCapture</name>
    <message>
        <source>No network adapter can be opened for capturing: %1</source>
        <translation>无法打开任何网络适配器进行捕获：%1</translation>
    </message>
    <message>
        <source>Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation>捕获需要捕获网络流量的权限 (CAP_NET_RAW)。</translation>
    </message>
    <message>
        <source>Packets cannot be captured: %1</source>
        <translation>无法捕获数据包：%1</translation>
    </message>
    <message>
        <source>The capture could not open %1: %2. Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation>捕获无法打开 %1：%2。捕获需要捕获网络流量的权限 (CAP_NET_RAW)。</translation>
    </message>
    <message>
        <source>The capture filter is not valid: %1</source>
        <translation>捕获过滤器无效：%1</translation>
    </message>
    <message>
        <source>The capture filter could not be set: %1</source>
        <translation>无法设置捕获过滤器：%1</translation>
    </message>
    <message>
        <source>The capture ended with an error: %1</source>
        <translation>捕获因错误而结束：%1</translation>
    </message>
    <message>
        <source>The network adapters could not be listed: %1</source>
        <translation>无法列出网络适配器：%1</translation>
    </message>
    <message>
        <source>No network adapter has the address %1.</source>
        <translation>没有网络适配器的地址为 %1。</translation>
    </message>
    <message>
        <source>The capture folder %1 could not be made.</source>
        <translation>无法创建捕获文件夹 %1。</translation>
    </message>
    <message>
        <source>The capture file %1 could not be made.</source>
        <translation>无法创建捕获文件 %1。</translation>
    </message>
    <message>
        <source>The capture file %1 could not be written: %2</source>
        <translation>无法写入捕获文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>PanoptixClient</name>
    <message>
        <source>Please try again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>PZ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>PZ5 无法连接到服务器。您可能已断开互联网连接，或被防火墙或内容过滤器阻止</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>访问码无效。</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 未登录。</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 已在其他位置登录。</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 已在同一位置登录。</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>账户无效。</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>数据服务器连接错误</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>拒绝访问会议（一次性密码无效）</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>账户已过期。</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>同时进行的会议过多</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>请稍后重试或升级您的账户</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>会议无效。</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>未找到文件，或您不是该文件的所有者。</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>数据服务参数错误。请更新您的软件。</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>不允许在预定时间之外访问。</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>DNS 地址解析信息代码。</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>数据呼叫被拒绝。</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>数据会话无效。</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>数据服务器已满。</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>此会议已满。
请联系主持人或管理员，请求调整会议容量以便您加入。</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>此会议已锁定。
请联系主持人或管理员，请求解锁会议以便您加入。</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>需要密码。</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>密码无效。</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>无法联系顶级提供者</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>证书无效。</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>缺少 SSL 库。</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>数据呼叫信息代码</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>需要更新软件。</translation>
    </message>
    <message>
        <source>%1.
%2.</source>
        <translation>%1.
%2.</translation>
    </message>
    <message>
        <source>%1 (%2).
%3.</source>
        <translation>%1 (%2).
%3.</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>A join link for session %1 arrived on this call. Join the session?</source>
        <translation>此通话中收到加入会话 %1 的链接。要加入该会话吗？</translation>
    </message>
    <message>
        <source>Voice Call</source>
        <translation>语音通话</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>演示者视图：%1</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>屏幕共享已停止</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>由于显示配置已更改，屏幕共享已停止。必须在共享屏幕前更改显示配置。请重试。</translation>
    </message>
    <message>
        <source>Someone else</source>
        <translation>其他人</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 已在演示。要改由您来演示吗？</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>未知的数据服务器错误 (%1)。请重试。</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1：共 %2</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 在演示中</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 在语音桥上</translation>
    </message>
    <message>
        <source>at</source>
        <translation>于</translation>
    </message>
    <message>
        <source>in</source>
        <translation>在</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>点击姓名可提供远程控制、共同演示或远程支持功能。</translation>
    </message>
    <message>
        <source>Participant Options</source>
        <translation>参与者选项</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>发言结束</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>放下手</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>取消麦克风静音</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>开放麦克风</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>授予控制权</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>撤销控制权</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>停止演示</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>设为演示者</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>停止远程支持</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>提供远程支持</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>撤销管理员权限</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>授予管理员权限</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按姓名排序</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>按角色排序</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>按加入时间排序</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>屏幕共享设置</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Web 代理登录</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>用户名(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>密码(&amp;P)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>已共享</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>请注意，隐藏区域在访客看来是绿色</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>未共享</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>选择以共享</translation>
    </message>
    <message>
        <source>Abstract Command</source>
        <translation>抽象命令</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>设置幻灯片背景</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>设置幻灯片背景样式</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>设置文档矩形</translation>
    </message>
    <message>
        <source>Set %1&apos;s text</source>
        <translation>设置 %1 的文本</translation>
    </message>
    <message>
        <source>Set %1&apos;s rect</source>
        <translation>设置 %1 的矩形</translation>
    </message>
    <message>
        <source>Set %1&apos;s pen</source>
        <translation>设置 %1 的画笔</translation>
    </message>
    <message>
        <source>Set %1&apos;s line</source>
        <translation>设置 %1 的线条</translation>
    </message>
    <message>
        <source>Set %1&apos;s opacity</source>
        <translation>设置 %1 的不透明度</translation>
    </message>
    <message>
        <source>Set %1&apos;s polygon</source>
        <translation>设置 %1 的多边形</translation>
    </message>
    <message>
        <source>Set %1&apos;s rotation</source>
        <translation>设置 %1 的旋转</translation>
    </message>
    <message>
        <source>Set %1&apos;s z-order</source>
        <translation>设置 %1 的 Z 顺序</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>移动 %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s closed state</source>
        <translation>设置 %1 的闭合状态</translation>
    </message>
    <message>
        <source>Set %1&apos;s brush</source>
        <translation>设置 %1 的画刷</translation>
    </message>
    <message>
        <source>Mirror %1 horizontally</source>
        <translation>水平镜像 %1</translation>
    </message>
    <message>
        <source>Mirror %1 vertically</source>
        <translation>垂直镜像 %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s style</source>
        <translation>设置 %1 的样式</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>插入 Unicode 控制字符</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>请完成账户设置以查看您的录制内容。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>确定要删除录制内容 %1 吗？</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>双击播放录制内容，
 右键单击查看更多选项
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>按 Enter 播放录制内容，
 按 Alt+Enter 查看更多选项
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>播放 %1（我使用 VoIP）</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>播放 %1（我不使用 VoIP）</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>播放 %1</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>重命名录制内容</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>删除录制内容</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按姓名排序</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>按描述排序</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>按号码排序</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>按时长排序</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>按创建日期排序</translation>
    </message>
</context>
<context>
    <name>RecordingsPanel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>本次会议</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Search name, number, date</source>
        <translation>搜索名称、号码、日期</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Unshare</source>
        <translation>取消共享</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>The trash is empty</source>
        <translation>回收站为空</translation>
    </message>
    <message>
        <source>No recording matches the search</source>
        <translation>没有与搜索匹配的录制内容</translation>
    </message>
    <message>
        <source>No recordings</source>
        <translation>没有录制内容</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source> shared</source>
        <translation> 已共享</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;1min</source>
        <translation>&lt;1 分钟</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>访问码将由服务器生成。</translation>
    </message>
    <message>
        <source>New Meeting</source>
        <translation>新会议</translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation>临时会议</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>请提供拨入号码。</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;</source>
        <translation>请在“允许参与者通过电话加入”中选择“标准”、“免费”或两者</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Parzel Teleconferencing Services&quot;.</source>
        <translation>请为“Parzel Teleconferencing Services”选择电话或 VoIP 接入。</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>管理员 PIN 必须为 4 位数字。</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>请输入会话名称。</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>会话信息</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>访问码</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    访客选项    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>允许访客查看参与者列表</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>允许访客向所有参与者发送公开聊天</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>允许访客向其他访客发送私聊</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>注意：访客始终可以向所有管理员发送私聊</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    语音电话会议选项    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>无语音服务</translation>
    </message>
    <message>
        <source>Parzel Teleconferencing Services</source>
        <translation>Parzel Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>允许参与者通过电话加入</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>管理员 PIN</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>4 位数字</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>免费 *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* 需要激活账户</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>允许参与者通过电脑电话 (VoIP) 加入 **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the PZ5 program or the Parzel browser plugin.</source>
        <translation>参与者将能够使用 PZ5 程序或 Parzel 浏览器插件通话。</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** 需要高级账户</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>访客加入时告知在场的参与者人数</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>访客加入时将其静音</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>允许访客自行取消静音</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>静音所有提示音和通知</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>最后一位管理员离开时断开所有人</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>注意：会话要等管理员在场后才会开始</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>使用我自己的电话会议服务</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>拨入号码</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>访客 PIN</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>My Sessions</source>
        <translation>我的会话</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>请完成账户设置以查看您的会话。</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>请创建您的第一个会话。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>确定要删除 %1 吗？</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>双击主持会话，
 右键单击查看更多选项
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>按 Enter 主持会话，
 按 Alt+Enter 查看更多选项
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>主持 %1</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>主持 %1（我使用 VoIP）</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>主持 %1（我不使用 VoIP）</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>编辑详情</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>邀请他人</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>删除会议</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>加入 %1</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按姓名排序</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>按号码排序</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>主持会议</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>添加新会议</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>除非服务提供商指示，否则请勿更改身份验证服务器。</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>音频输出（%1 毫秒抖动缓冲）</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>账户设置</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>日志详细程度（需要重新启动）</translation>
    </message>
    <message>
        <source>Your account was not validated: the server %1 is not reached over a secure connection.</source>
        <translation>您的账户未通过验证：无法通过安全连接访问服务器 %1。</translation>
    </message>
    <message>
        <source>Your account could not be validated (error 0x%1).</source>
        <translation>无法验证您的账户（错误 0x%1）。</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>账户配置文件</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>您必须先验证账户。立即验证吗？</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>您必须先测试网络设置。立即测试吗？</translation>
    </message>
    <message>
        <source>Some settings could not be saved: %1</source>
        <translation>部分设置无法保存：%1</translation>
    </message>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation>无法打开声音设置：未安装声音混音器（如 pavucontrol）。</translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>初始连接测试失败</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>默认账户</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>此选项可让您无需密码即可快速切换账户。  <byte value="xd"/>
<byte value="xd"/>
- 请勿在公共计算机上使用。  <byte value="xd"/>
- 仅在私人安全计算机上使用。  <byte value="xd"/>
- 要禁用此选项，需要卸载并重新安装此客户端软件。<byte value="xd"/>
<byte value="xd"/>
要继续吗？</translation>
    </message>
    <message>
        <source>The password of this account profile could not be kept, so you will have to type it again when you switch to it: %1</source>
        <translation>无法保留此账户配置文件的密码，因此切换到该配置文件时需要重新输入：%1</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>账户 %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>删除“%1”账户配置文件？</translation>
    </message>
    <message>
        <source>The proxy port &apos;%1&apos; is not a number from 1 to 65535.</source>
        <translation>代理端口“%1”不是 1 到 65535 之间的数字。</translation>
    </message>
    <message>
        <source>The proxy credentials could not be saved: %1</source>
        <translation>无法保存代理凭据：%1</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>无法连接到服务器</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>您可能处于离线状态，或被防火墙或内容过滤器阻止。</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>您的登录信息已通过验证</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>用户名或密码无效</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>凭据无效。请重新输入用户名和密码。</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[已安装：%1 %2] </translation>
    </message>
    <message>
        <source>Default: all but debug output</source>
        <translation>默认：除调试输出外的全部内容</translation>
    </message>
    <message>
        <source>Speaker phone devices in use: click for the headset devices</source>
        <translation>正在使用免提电话设备：点击切换到耳机设备</translation>
    </message>
    <message>
        <source>Headset devices in use: click for the speaker phone devices</source>
        <translation>正在使用耳机设备：点击切换到免提电话设备</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>不自动检查新版本</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>自动检查新的稳定版本</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>自动检查新的开发版本</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>日志详细程度</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最少</translation>
    </message>
    <message>
        <source>More</source>
        <translation>较多</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>最多</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>禁用崩溃转储收集和看门狗</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>启用崩溃转储收集和看门狗</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>来电显示查询 URL</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>快速访问 URL (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    启动选项    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>自动启动应用程序</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    关闭选项    </translation>
    </message>
    <message>
        <source>Exit button Closes PZ5 and its Tray Icon</source>
        <translation>“退出”按钮关闭 PZ5 及其托盘图标</translation>
    </message>
    <message>
        <source>Exit button Hides PZ5</source>
        <translation>“退出”按钮隐藏 PZ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>总是询问 </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    添加快捷方式 ...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>我的桌面</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>我的程序菜单</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    其他    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>主持时自动共享</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>将私聊与公开聊天一起显示</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>将日志保存到文件</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>自动共享录制内容</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>需要加密</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>屏幕截图延迟</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>（200 毫秒）</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>账户设置</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>还原配置文件</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>管理多个登录配置文件（禁用需要卸载）</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    登录详情    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>您的用户名可能是您的电子邮件地址。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>账户类型（只读）</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>身份验证服务器</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>清除账户</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>我的显示名称</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>职位</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>此位置或电脑的名称</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>在线管理...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>在此位置或电脑上接听来电</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>录音 / 麦克风</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>播放 / 耳机</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>播放 / 扬声器</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>来电时响铃</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>同时使用电脑扬声器响铃</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>（来电时）</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    高级功能    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP TCP 信令</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>SIP 目标端口</translation>
    </message>
    <message>
        <source>5060</source>
        <translation>5060</translation>
    </message>
    <message>
        <source>5090</source>
        <translation>5090</translation>
    </message>
    <message>
        <source>    Buffer Size Real-Time Sliders    </source>
        <translation>    实时缓冲区大小滑块    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>音频控制面板</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    网络代理设置    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>连接类型</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>无代理</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>自动发现代理</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>指定 Web 代理</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>HTTPS 代理</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    语音 UDP 端口号（需要重新启动应用程序）    </translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>随机（推荐）</translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Internet 信息    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>网速</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>56K 拨号调制解调器</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>低速 DSL/有线调制解调器</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>高速 DSL/有线调制解调器</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>最近的位置</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>如果指定的服务器不可用，则呼叫失败。</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>白板共享选项</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>共享当前幻灯片的副本</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>共享并演示幻灯片副本</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>更换白板演示者</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private folder for the single-instance channel: %1</source>
        <translation>单实例通道没有私有文件夹：%1</translation>
    </message>
    <message>
        <source>The single-instance channel&apos;s path is too long for a local socket: %1</source>
        <translation>单实例通道的路径对于本地套接字来说太长：%1</translation>
    </message>
    <message>
        <source>The single-instance channel is held by another user: %1</source>
        <translation>单实例通道被其他用户占用：%1</translation>
    </message>
    <message>
        <source>The client is already running but does not answer. Close it (or end it if it hangs) and start the client again.</source>
        <translation>客户端已在运行但没有响应。请关闭它（如果卡住则结束它），然后重新启动客户端。</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Host</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>文本默认设置</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字体系列</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>文本样式</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>文本编辑器</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>制表符间距</translation>
    </message>
</context>
<context>
    <name>TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>文本编辑</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>粗体文本</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>斜体文本</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>下划线文本</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>两端对齐文本</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>文本左对齐</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>文本居中</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>文本右对齐</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>取消编辑</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>编辑完成</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>请完成账户设置以查看操作视频。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>确定要删除录制内容 %1 吗？</translation>
    </message>
</context>
<context>
    <name>WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>设置笔大小</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>选择 1 到 50 之间的笔大小：</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>删除(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>保存工作簿(&amp;S)</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>新建幻灯片(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>对齐网格(&amp;S)</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>对齐网格</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>顺时针旋转 45°(&amp;4)</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>旋转 45°</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>逆时针旋转 45°(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>画布大小(&amp;C)...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>水平翻转(&amp;H)</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>水平镜像形状</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>垂直翻转(&amp;V)</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>垂直镜像形状</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>移到最前面(&amp;F)</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>将形状置于 Z 顺序的最前面</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>移到最后面(&amp;B)</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>将形状置于 Z 顺序的最后面</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>缩放到实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>比例 1:1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>打开工作簿(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>关闭工作簿(&amp;C)</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>工作簿另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>粘贴到新幻灯片(&amp;N)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>取消全选(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>显示网格(&amp;G)</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>调整大小(&amp;E)...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>顺时针旋转 90°(&amp;9)</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>逆时针旋转 90°(&amp;0)</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>顺时针旋转 180°(&amp;1)</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>自定义旋转(&amp;U)...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>帮助主题(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>教程(&amp;U)</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>重新放置工具栏(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>显示历史记录(&amp;H)</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>闭合多边形(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>显示书签(&amp;B)</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>恢复原始大小</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>从文件(&amp;F)...</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>从 URL...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>从剪贴板(&amp;C)</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>清除背景(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>不缩放(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>缩放(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>拉伸(&amp;T)</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>居中(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>平铺(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>适应窗口(&amp;F)</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>适应宽度(&amp;W)</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>适应高度(&amp;H)</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>暂停会话</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>上移一层(&amp;B)</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>将形状在 Z 顺序中上移一层</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>下移一层(&amp;S)</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>将形状在 Z 顺序中下移一层</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>清除幻灯片(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>新建工作簿(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>开始共享白板(&amp;S)</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>继续会话</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>指针(&amp;P)</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>复制幻灯片(&amp;P)</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>删除空幻灯片(&amp;T)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>D, Ctrl+Shift+S</source>
        <translation>D, Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>恢复默认颜色</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>重置(&amp;R)...</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>停止共享白板(&amp;T)</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>接管演示</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>侦听客户端</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>连接到服务器</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>隐藏连接菜单</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>重新加载幻灯片</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>提升为演示者</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>让我成为管理员</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>让我成为演示者</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>暂停演示（调试）</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>允许学生指针</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>允许学生使用指针</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>测试云访问</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>从云端打开</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>将幻灯片另存为图像(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>打印工作簿(&amp;P)...</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>添加未知命令</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>新建 BPMN 幻灯片</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>配置文本默认设置...</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>添加影片形状</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>从幻灯片新建快照</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>为访客复制共享的幻灯片</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>压缩并保存工作簿...</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>将工作簿上传到云端</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>压缩工作簿</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>从库中</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard History</source>
        <translation>白板历史记录</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host Now</source>
        <translation>立即主持</translation>
    </message>
    <message>
        <source>Host A Session Wizard</source>
        <translation>主持会话向导</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>可用会议：</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>访问码：</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>使用 VoIP 拨号：</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>立即开始共享：</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>访客可以看到参与者列表：</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>访客可以公开聊天：</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>访客之间私聊：</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>访客加入时将其静音：</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>访客可以自行取消静音：</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>语音拨入号码：</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>管理员访问码：</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>访客访问码：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1，PIN 为 %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  （VoIP 不可用）</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>请先创建新会话</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>创建会议</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>编辑会议</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>主持会议</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>选择计划的会话或创建新会议</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>邀请向导</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>如需语音电话会议，请拨打 &lt;b&gt;%1&lt;/b&gt; 并输入 PIN：&lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>请按照以下说明操作</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>请按照以下说明邀请他人加入会话 %1</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>通过电子邮件邀请他人</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>请输入访客的电子邮件地址（用逗号分隔），然后点击&lt;b&gt;发送电子邮件&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送电子邮件</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>提示访客输入姓名和电子邮件</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>提供远程支持</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>使用电话会议</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>请输入一个或多个电子邮件地址，用逗号分隔</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>请更正列表中无效的电子邮件地址</translation>
    </message>
    <message>
        <source>The invitation could not be sent: no session is chosen</source>
        <translation>无法发送邀请：未选择会话</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>正在发送电子邮件邀请...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>无法发送电子邮件邀请。请重试。</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>电子邮件邀请已发送</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>错误：请先发送电子邮件或取消</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>通过即时消息邀请他人</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Copy Invite Message&lt;/b&gt;, then open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>点击&lt;b&gt;复制邀请消息&lt;/b&gt;，然后打开您的即时消息程序，粘贴剪贴板中的&lt;b&gt;邀请消息&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>提示访客输入姓名和电子邮件</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>提供远程支持</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>使用电话会议</translation>
    </message>
    <message>
        <source>Copy Invite Message</source>
        <translation>复制邀请消息</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>请通过 %1%2 加入我</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt;:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;邀请消息&lt;/b&gt;：&lt;br /&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is now in your clipboard:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;邀请消息&lt;/b&gt;已复制到剪贴板：&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>通过电话邀请他人</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>请让您的访客：&lt;ol&gt;&lt;li&gt;&lt;p&gt;打开 Web 浏览器并访问 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;点击“加入会议”&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;输入访问码：&lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;输入希望在参与者列表中显示的姓名以及电子邮件地址&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;如果以后不想再次输入这些信息，请勾选“记住我”&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;点击“加入”或“获取远程支持”按钮连接到您的会话&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>邀请他人</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>您希望如何邀请他人</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>您希望如何邀请他人加入会话 %1</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>通过电话邀请他人(&amp;T)</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>通过即时消息邀请他人(&amp;I)</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>通过电子邮件邀请他人(&amp;E)</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>可用会话：</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>Please respond to me by email.</source>
        <translation>请通过电子邮件回复我。</translation>
    </message>
    <message>
        <source>The sign-in server passed the sign-in on to yet another server.</source>
        <translation>登录服务器将登录转交给了另一台服务器。</translation>
    </message>
    <message>
        <source>The service named a sign-in server that is not its own: %1</source>
        <translation>服务指定了一个不属于它的登录服务器：%1</translation>
    </message>
    <message>
        <source>The sign-in server %1 could not be reached.</source>
        <translation>无法连接到登录服务器 %1。</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>到服务器 %1 的初始连接测试失败。</translation>
    </message>
    <message>
        <source>The web server&apos;s reply could not be read.</source>
        <translation>无法读取 Web 服务器的响应。</translation>
    </message>
    <message>
        <source>The web server answered HTTP status %1.</source>
        <translation>Web 服务器返回 HTTP 状态 %1。</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>您的账户未激活。</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>请点击“确定”在浏览器中打开：</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>没有可用的数据服务器</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>无法连接到 Web 服务器</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>重要通知</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>未知的服务器响应 (%1)。请重试。</translation>
    </message>
    <message>
        <source>Thank You. Your support submission was successful.</source>
        <translation>谢谢。您的支持请求已成功提交。</translation>
    </message>
    <message>
        <source>Your support submission could not be sent. Please try again later.</source>
        <translation>无法发送您的支持请求。请稍后重试。</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>无法上传无效或空的文件：“%1”</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>添加新房间</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>输入新房间名称</translation>
    </message>
    <message>
        <source>The room could not be created. Please try again later.</source>
        <translation>无法创建房间。请稍后重试。</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>正在将您转到房间信息页面，您可以在其中调整房间设置。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Undock</source>
        <translation>取消停靠</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>我的会话</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>操作 ▾</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>参与者 (%1)</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Hand Raise (%1)</source>
        <translation>举手列表 (%1)</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>举手列表</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Meeting Page</source>
        <translation>会议页面</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录制内容</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>保存演示区域的屏幕截图</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>pz4</name>
    <message>
        <source>PZ%1 on %2</source>
        <translation>PZ%1，运行于 %2</translation>
    </message>
    <message>
        <source>Error Loading Locale</source>
        <translation>加载语言出错</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>无法加载语言文件。
请确保 lang_*.qm 位于正确的文件夹中。</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>断开通话并关闭应用程序？</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>请选择一个 4 位（或更多）数字的 PIN：
 （请记得将 PIN 告诉为您提供
 支持的人员，以授权其访问您的计算机。）</translation>
    </message>
    <message>
        <source>The remote-support PIN could not be kept in the desktop&apos;s secret store: %1</source>
        <translation>无法将远程支持 PIN 保存在桌面的密钥存储中：%1</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>我的号码：%1</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>自动远程支持模式</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>退出自动远程支持模式</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>远程支持</translation>
    </message>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>请输入自动共享支持的访问码：
 （由为您提供支持的人员提供。）</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>您已被管理员断开连接</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>会议已被管理员结束</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>您的远程支持请求被拒绝。</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>允许 %1 远程控制您的系统吗？</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>来电：%1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>会议：%1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>正在重新拨入房间以保持自动支持模式。</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>使用自动配置链接前，您需要先断开当前会议。请断开会议后重试。</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>必须先安装一项必需的更新才能继续。</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>VoIP 协议栈未正确初始化。</translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation>临时会议</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  This will allow guests to take control of of your system at any time.</source>
        <translation>进入从属模式？这将允许访客随时控制您的系统。</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing.</source>
        <translation>拨号前您需要先断开当前会议。</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>拨号前您需要先断开当前会议。立即断开吗？</translation>
    </message>
    <message>
        <source>This account offers no test recording to play.</source>
        <translation>此账户没有可播放的测试录制。</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>清除 Web 缓存</translation>
    </message>
    <message>
        <source>The web cache is cleared: the service&apos;s pages are loaded anew.</source>
        <translation>Web 缓存已清除：服务的页面将重新加载。</translation>
    </message>
    <message>
        <source>The web cache in %1 could not be cleared completely.</source>
        <translation>无法完全清除 %1 中的 Web 缓存。</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>断开“测试我的设置”的播放？</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>加载字体出错 </translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>允许 %1 为您提供远程支持吗？</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>您现在正在进行远程控制</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>远程控制已终止</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>播放录制</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>请输入 8 位播放号码：</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>实时支持</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>演示者模块已加载(&amp;M)</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>加载演示者模块(&amp;M)</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>演示者模块不可用(&amp;M)</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>正在上传白板图像，请稍候...</translation>
    </message>
    <message>
        <source>Uploading Images</source>
        <translation>正在上传图像</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>No new translation is installed. Put your translation file lang_new.qm into the folder
%1
and choose New Translation again.</source>
        <translation>未安装新的翻译。请将您的翻译文件 lang_new.qm 放到文件夹
%1
中，然后再次选择“新翻译”。</translation>
    </message>
    <message>
        <source>The %1 translation is not installed, so the texts stay as they are.</source>
        <translation>未安装 %1 翻译，因此文本保持不变。</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>麦克风(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>扬声器(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>将所有参与者静音(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>取消所有参与者的静音(&amp;U)</translation>
    </message>
    <message>
        <source>The meeting could not be locked.</source>
        <translation>无法锁定会议。</translation>
    </message>
    <message>
        <source>The meeting could not be unlocked.</source>
        <translation>无法解锁会议。</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>确定要锁定此会话吗？会话锁定后，任何断开连接的人都无法重新进入。</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>结束会议并断开房间内所有人的连接？</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>退出当前会议？</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>重要通知</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>您的共享会话在其他计算机上的显示效果</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>自动查看快照</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The meeting was lost: the connection to its data server ended.</source>
        <translation>会议已丢失：与其数据服务器的连接已结束。</translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with its access code.</source>
        <translation>要重新加入，请使用会议的访问码再次加入会议。</translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with the access code %1.</source>
        <translation>要重新加入，请使用访问码 %1 再次加入会议。</translation>
    </message>
    <message>
        <source>These chat lines were not delivered:</source>
        <translation>以下聊天内容未送达：</translation>
    </message>
    <message>
        <source>Meeting Lost</source>
        <translation>会议已丢失</translation>
    </message>
    <message>
        <source>The meeting is not answering; waiting for it...</source>
        <translation>会议没有响应；正在等待...</translation>
    </message>
    <message>
        <source>Meeting Not Answering</source>
        <translation>会议无响应</translation>
    </message>
    <message>
        <source>The meeting has not answered for a minute. The client waits for it a little longer before it gives the meeting up.</source>
        <translation>会议已一分钟没有响应。客户端会再等待一会儿，然后放弃该会议。</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>断开连接菜单</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>静音菜单</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>取消我的麦克风静音(&amp;M)</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>将我的麦克风静音(&amp;M)</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>演示菜单</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>暂停演示(&amp;P)</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>继续演示(&amp;P)</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>录制菜单</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>打开录制对话框...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>在线管理我的录制内容...</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>批注菜单</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>共享白板</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>桌面批注</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>音量控制(&amp;V)</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>点击授予/撤销权限</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> （管理员）</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>管理账户配置文件</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>There is no voice connection, so there is no microphone to mute or unmute.</source>
        <translation>没有语音连接，因此没有可静音或取消静音的麦克风。</translation>
    </message>
    <message>
        <source>Hand Raised</source>
        <translation>已举手</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>已放下手</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>无法开始/停止录制。<byte value="xd"/>
信息代码：操作超时。</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>处理来自服务器的数据时出错。请&lt;a href=&quot;%1&quot;&gt;点击此处&lt;/a&gt;获取帮助。</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>您的演示者模块驱动程序需要重新启动计算机，才能共享桌面或应用程序。</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>由于 UDP 流量似乎被阻止，语音功能已禁用。</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>您的音频子系统出现问题，可能需要重新启动计算机。</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>检测到损坏的图块。请将客户端更新到最新版本，以免查看远程图像时出现问题。</translation>
    </message>
    <message>
        <source>You are not presenting</source>
        <translation>您未在演示</translation>
    </message>
    <message>
        <source>pz5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>pz5 无法连接到服务器。

您可能处于离线状态，或被防火墙或内容过滤器阻止。</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>要再次尝试连接服务器，还是进入离线模式？</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>保持离线</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>上线</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> （离线模式）</translation>
    </message>
    <message>
        <source>Error loading QML</source>
        <comment>An error occured while loading the QML file.</comment>
        <translation>加载 QML 出错</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>您已在以下位置登录：</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>改为从此位置登录吗？</translation>
    </message>
    <message>
        <source>The whiteboard asks to send your log file to support (%1).

Send it now?</source>
        <translation>白板请求将您的日志文件发送给支持人员 (%1)。

立即发送吗？</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>正在以管理员身份运行</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>以管理员身份运行</translation>
    </message>
    <message>
        <source>Presenter Module Installed Successfully</source>
        <translation>演示者模块安装成功</translation>
    </message>
    <message>
        <source>Presenter Error</source>
        <translation>演示者错误</translation>
    </message>
    <message>
        <source>Congratulations!  You will be able to present during a session.</source>
        <translation>恭喜！您将能够在会话中进行演示。</translation>
    </message>
    <message>
        <source>Could not install the Presenter Module.  This module requires Administrator Rights.  Please contact Support if you experience any issues.</source>
        <translation>无法安装演示者模块。此模块需要管理员权限。如遇任何问题，请联系支持人员。</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>请求演示？</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>接管演示权限？</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>查看演示(&amp;R)</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>隐藏演示(&amp;R)</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>加密的聊天和演示</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>将 %1 设为演示者</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>将远程控制权授予“%1”？</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>为 %1 提供远程支持</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>允许 %1 共享白板</translation>
    </message>
    <message>
        <source>Remote control was terminated: %1 left the meeting.</source>
        <translation>远程控制已终止：%1 已离开会议。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>已向您的电话通话添加数据会话</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>您现在已连接到数据会话</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>已向您的数据会话添加电话通话</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>您现在已连接到电话通话</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在断开连接</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>已从您的电话通话中移除数据会话</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>已从您的数据会话中移除电话通话</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>您的通话已断开</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>播放已开始</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>播放已停止</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> （空闲）</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <comment>current time ; user name ; call info</comment>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>call duration ; call info</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>current time ; call info</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>录制已停止</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>条语音邮件</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>条语音邮件</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>添加新会议(&amp;N)</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>主持会议(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>加入会议(&amp;J)</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>账户设置</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>音频调试向导(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>邀请他人(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>锁定会议(&amp;L)</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>解锁会议(&amp;L)</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>举手(&amp;H)</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>放下手(&amp;H)</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>全员静音(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>取消全员静音(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>断开连接(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>断开我的连接(&amp;D)</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>断开所有人(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>开始演示(&amp;S)</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>演示设置(&amp;T)</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>正在演示</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>受支持</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>正在支持</translation>
    </message>
    <message>
        <source>Voice is switched off, so there is no phone. Tools &gt; Enable VoIP switches it on when you are not in a meeting.</source>
        <translation>语音已关闭，因此没有电话。不在会议中时，可通过“工具 &gt; 启用 VoIP”将其打开。</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>按下拨号</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>网线已拔出</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>您的语音连接意外中断。请访问此链接了解如何解决问题：
&lt;a href=&apos;%1&apos;&gt;点击此处。&lt;/a&gt;</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>from</source>
        <translation>来自</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>来电显示</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Voice Mail Menu</source>
        <translation>语音邮件菜单</translation>
    </message>
    <message>
        <source>My Voice Mail (%1 new %2)</source>
        <translation>我的语音邮件（%1 %2新邮件）</translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>要停止录制吗？</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2新邮件</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>%1 条新、%2 条旧%3</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>禁用 VoIP(&amp;V)</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>启用 VoIP(&amp;V)</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>The service&apos;s address is not known yet, so its page cannot be shown.</source>
        <translation>尚不知道服务的地址，因此无法显示其页面。</translation>
    </message>
    <message>
        <source>This desktop has no web browser to show the page. Its address is:
%1</source>
        <translation>此桌面没有可显示该页面的 Web 浏览器。其地址为：
%1</translation>
    </message>
    <message>
        <source>Remote Support requests from the supporter with your PIN are accepted automatically. Click below to exit.</source>
        <translation>来自持有您 PIN 的支持人员的远程支持请求会被自动接受。点击下方退出。</translation>
    </message>
    <message>
        <source>The audio tuning wizard runs between meetings: leave the meeting first</source>
        <translation>音频调试向导只能在会议之间运行：请先离开会议</translation>
    </message>
    <message>
        <source>Voice is switched on or off between meetings: leave the meeting first</source>
        <translation>语音只能在会议之间打开或关闭：请先离开会议</translation>
    </message>
    <message>
        <source>Voice is switched on or off between calls: hang up first</source>
        <translation>语音只能在通话之间打开或关闭：请先挂断</translation>
    </message>
    <message>
        <source>%1 is not answering: the shared picture is closed until the presenter is heard again</source>
        <translation>%1 没有响应：在再次收到演示者的消息之前，共享画面已关闭</translation>
    </message>
    <message>
        <source>Presenter</source>
        <comment>chat notice</comment>
        <translation>演示者</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <comment>chat notice</comment>
        <translation>不再是演示者</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <comment>chat notice</comment>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <comment>chat notice</comment>
        <translation>播放已停止</translation>
    </message>
    <message>
        <source>The new translation %1 is damaged and could not be loaded, so the texts stay as they are. Put a working lang_new.qm in its place and choose New Translation again.</source>
        <translation>新翻译 %1 已损坏，无法加载，因此文本保持不变。请在原处放置一个可用的 lang_new.qm，然后再次选择“新翻译”。</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <comment>call duration ; access code</comment>
        <translation>时长：%1 (%2)</translation>
    </message>
</context>
<context>
    <name>pz4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>首选项(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>显示日志(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>呼叫(&amp;C)</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>显示参与者列表</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>显示举手列表</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>文字聊天(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>共享(&amp;S)</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>检查新版本(&amp;N)</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>远程控制(&amp;C)</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>语音邮件</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>点击锁定会话</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>显示远程视图</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>点击举手</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>暂停共享</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>停靠在左侧</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>停靠在右侧</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>浮动窗口</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>浮动窗口置顶</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>测试队列</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>无队列成员资格</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>登录(&amp;L)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>系统信息(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>支持(&amp;S)</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>免提电话</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>加载演示者模块(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>SIP(&amp;S)</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>启用 VoIP(&amp;V)</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>音频调试向导</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>通话信息</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>新功能...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>将日志上传给支持团队</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>将屏幕截图上传给支持团队</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>我正在发送的内容</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>查看器缩放</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>创建快捷方式</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>以管理员身份运行</translation>
    </message>
    <message>
        <source>język polski</source>
        <translation>język polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>New Translation</source>
        <translation>新翻译</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>管理账户配置文件</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP TCP 信令</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>启动画面</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>离开会议</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>管理管理员</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>设置自动远程支持</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>清除 Web 缓存</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>上线</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>登录...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>会议反馈</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>使用网页白板</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>重新加载网页白板</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>开发者功能</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>播放录制...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>实时支持</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>2 abc</source>
        <translation>2 abc</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>3 def</source>
        <translation>3 def</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>4 ghi</source>
        <translation>4 ghi</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>5 jkl</source>
        <translation>5 jkl</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>6 mno</source>
        <translation>6 mno</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>7 pqrs</source>
        <translation>7 pqrs</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>8 tuv</source>
        <translation>8 tuv</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>9 wxyz</source>
        <translation>9 wxyz</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>PZ4</source>
        <translation>PZ4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>PzPhone</source>
        <translation>PzPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>拨号</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>号码</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>在此输入访问码或语音号码</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>挂断</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>拨号</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>我的录制内容</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>操作视频</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>我的会话</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>点击姓名可提供远程控制、共同演示或远程支持功能。</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>举手列表</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>自动接受</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>选择您要与之聊天的人</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>在此输入聊天内容：</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>点击此处始终查看最新聊天</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>点击此处发送您的文字聊天</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>选择账户配置文件</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>音频(&amp;A)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>pz4WebHost</name>
    <message>
        <source>Exit current meeting?</source>
        <translation>退出当前会议？</translation>
    </message>
</context>
<context>
    <name>pzphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP：来电</translation>
    </message>
    <message>
        <source>from</source>
        <translation>来自</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>来电显示</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>无法创建语音协议栈 %1</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>创建传输 %1 时出错</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>启动语音协议栈 %1 时出错</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>未检测到声音输出设备。请连接扬声器或耳机后重试。</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>连接语音服务器时出错：%1</translation>
    </message>
    <message>
        <source>The voice module could not be loaded (%1). Meetings are joined without voice.</source>
        <translation>无法加载语音模块（%1）。将在没有语音的情况下加入会议。</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>必须先安装一项必需的更新才能继续。</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>有新版本的客户端软件可供下载。</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>开始下载(&amp;S)</translation>
    </message>
    <message>
        <source>%1% Downloaded</source>
        <translation>已下载 %1%</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>开始安装(&amp;S)</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>下载大小错误。应为 %1 字节，但收到 %2 字节。请重试</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>下载不完整。请重试</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>已下载 0%</translation>
    </message>
    <message>
        <source>na</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>取消下载(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>开始下载(&amp;S)</translation>
    </message>
</context>
</TS>
