<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessCodeField</name>
    <message>
        <source>Invalid Access Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An access code holds digits, &quot;*&quot; and &quot;#&quot; only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock the meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saveBgButtonMenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images: *.png *.gif *.jpg *.jpeg *.bmp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emoticons %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorpicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Get more details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Linux the client needs the right to capture network traffic, for example through: sudo setcap cap_net_raw+ep %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is captured:
the service has not named its hosts yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service has not named its hosts yet, and a capture of all traffic is not made. Connect to the service and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing the traffic of %1 with the filter:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send gives support this file, unchanged:
%1 (%2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Kestrix, or press &apos;Discard&apos; to delete the reports.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This does not need to be translated and is a place holder for the session list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Available for Download in &apos;Session&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFilesGuest</name>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete all information first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Files That I Uploaded    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download My Selected Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Upload New File    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload File Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Files Available for Download    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Selected File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>PZ5 is still running...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PZ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PZ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  2) Connect with PZ5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect with PZ5 Now*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback of %1 starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start Playing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback of %1 stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Screen Shot Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client. Support requests go to the service&apos;s team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>Choose the speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing audio using the default device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 InComing call from &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::CAppChooser</name>
    <message>
        <source>Share Screen Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications are not listed on this system (X11).
Share a monitor or draw a region instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::ColorPicker</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::Document</name>
    <message>
        <source>Error dropping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::DocumentToolBar</name>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::Item</name>
    <message>
        <source>Enter text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxAudioInputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxAudioOutputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxChatScrollButton</name>
    <message>
        <source>Automatically scroll to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop automatically scrolling to the end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording is renamed &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording could not be renamed: the service did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording could not be renamed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link is on the clipboard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shared with the meeting %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer shared with the meeting %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be shared: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be unshared: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The support page asks to record this computer&apos;s network traffic. Start recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The support page asks to upload the recorded network traffic. Upload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The support page asks to download an update of this program. Download it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxViewer</name>
    <message>
        <source>The shared screen is %1 × %2 pixels, larger than this viewer can show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxWebPage</name>
    <message>
        <source>This page could not be loaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the connection to the service; the page is asked for again when it is opened again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::KxWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised Hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a moderator hands the board on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshare Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a Test Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::Login</name>
    <message>
        <source>Please enter your username.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::Movie</name>
    <message>
        <source>Load video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::ResizeCanvasDialog</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>270°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  359°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: hold shift key to snap to 15° increments </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Background in New Slide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Ctrl Click and Drag to create a hidden region.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::SharedWhiteBoard</name>
    <message>
        <source>Not initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PZ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) of the file could not be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) are missing from it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook %1 is damaged: %2

What could be read is opened as a new, unsaved workbook; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Sharing Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook has no slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
There is not enough free space on the disk; %1 was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough available disk space and that the file is not already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd);;Kestrix backup files (*.bak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbooks are closed.
Do you want to save the workbooks?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This workbook has no pictures to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::TextMiniToolbar</name>
    <message>
        <source>Bold (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::TutoramaApi</name>
    <message>
        <source>Cannot Access Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Grading Base Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The portal page asks to open &quot;%1&quot; from your grading folder. Open it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file of the grading folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect not followed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfers go only to the service&apos;s own hosts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read from local filesystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write to local filesystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::WbDocumentFile</name>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends in the middle of its contents; it is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of the file is missing; it is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::WhiteboardNetworkCallback</name>
    <message>
        <source>A participant wants to open this address:
%1

Open it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::Workbook</name>
    <message>
        <source>Delete Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX::titlebar</name>
    <message>
        <source>Window Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kx</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No To All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Secret Service did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mins %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxConnection</name>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxHelpPanel</name>
    <message>
        <source>Please Complete Account Setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup My Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Create a Session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to Upgrade to a Premium Account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to Premium</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxMessageBoxDelayedAccept</name>
    <message>
        <source>OK (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxProgressBar</name>
    <message>
        <source>Uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxSplashScreen</name>
    <message>
        <source>Show At Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxState</name>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Make sure that folder can be written, then start the client again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxStateEngine</name>
    <message>
        <source>KxStateEngine not initialized properly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxSystemTray</name>
    <message>
        <source>&amp;Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chat could not be saved to &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chat could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KxUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is not newer than the installed version %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No private folder for the update can be made in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update does not match the digest the service gave; it was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No verified update is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy of the client was installed for all users of this computer and cannot update itself. Version %1 can be installed from the download page, which opens now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update could not be installed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new version could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tar did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy of the client was not installed for this user alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update&apos;s version &apos;%1&apos; cannot name a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program tar is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many folders of version %1 exist already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder can be made in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update holds a link or special file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update could not be unpacked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update holds no program %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update could not be moved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link %1 could not be switched: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update carries no valid signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release key %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release key %1 is not an Ed25519 public key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match the release key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is offered at %1, which is not an https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is offered by %1, which is not one of the service&apos;s hosts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service offered the module &apos;%1&apos; where &apos;%2&apos; was asked for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update&apos;s size of %1 bytes is not acceptable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service named no digest for the update.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>[%1 earlier lines are only in the log file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading logs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Login (Tutorama Users)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MiniToolBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You present the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 presents the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeratorBox</name>
    <message>
        <source>Moderators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenSoundPreferences</name>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PacketCapture</name>
    <message>
        <source>No network adapter can be opened for capturing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets cannot be captured: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture could not open %1: %2. Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture filter is not valid: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture filter could not be set: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture ended with an error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network adapters could not be listed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network adapter has the address %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture file %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanoptixClient</name>
    <message>
        <source>Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PZ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2).
%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A join link for session %1 arrived on this call. Join the session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participant Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstract Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s z-order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s closed state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror %1 horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror %1 vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1&apos;s style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingsPanel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search name, number, date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unshare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recording matches the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;1min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Parzel Teleconferencing Services&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parzel Teleconferencing Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants will be able to talk using the PZ5 program or the Parzel browser plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>My Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account was not validated: the server %1 is not reached over a secure connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account could not be validated (error 0x%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of this account profile could not be kept, so you will have to type it again when you switch to it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy port &apos;%1&apos; is not a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy credentials could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit button Closes PZ5 and its Tray Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit button Hides PZ5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5060</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5090</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Buffer Size Real-Time Sliders    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private folder for the single-instance channel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The single-instance channel&apos;s path is too long for a local socket: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The single-instance channel is held by another user: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client is already running but does not answer. Close it (or end it if it hangs) and start the client again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RestoreImageToOriginalSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>swapColors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>defaultColors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D, Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host A Session Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invitation could not be sent: no session is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Copy Invite Message&lt;/b&gt;, then open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Invite Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt;:&lt;br /&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is now in your clipboard:&lt;br /&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>Please respond to me by email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in server passed the sign-in on to yet another server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service named a sign-in server that is not its own: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in server %1 could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web server&apos;s reply could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web server answered HTTP status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank You. Your support submission was successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your support submission could not be sent. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room could not be created. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Undock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Raise (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pz4</name>
    <message>
        <source>PZ%1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading Locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote-support PIN could not be kept in the desktop&apos;s secret store: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While in this mode all requests for Remote Support will be automatically accepted. Click below to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Slave Mode?  This will allow guests to take control of of your system at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account offers no test recording to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web cache is cleared: the service&apos;s pages are loaded anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web cache in %1 could not be cleared completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new translation is installed. Put your translation file lang_new.qm into the folder
%1
and choose New Translation again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 translation is not installed, so the texts stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting could not be locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting could not be unlocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting was lost: the connection to its data server ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with its access code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with the access code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These chat lines were not delivered:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting is not answering; waiting for it...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Not Answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting has not answered for a minute. The client waits for it a little longer before it gives the meeting up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no voice connection, so there is no microphone to mute or unmute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Raised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pz5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading QML</source>
        <comment>An error occured while loading the QML file.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whiteboard asks to send your log file to support (%1).

Send it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter Module Installed Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!  You will be able to present during a session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not install the Presenter Module.  This module requires Administrator Rights.  Please contact Support if you experience any issues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control was terminated: %1 left the meeting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <comment>current time ; user name ; call info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>call duration ; call info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>current time ; call info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice is switched off, so there is no phone. Tools &gt; Enable VoIP switches it on when you are not in a meeting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Mail Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Voice Mail (%1 new %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service&apos;s address is not known yet, so its page cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no web browser to show the page. Its address is:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pz4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>język polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Português</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 abc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 def</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 ghi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 jkl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 mno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 pqrs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 tuv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 wxyz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PZ4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PzPhone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pz4WebHost</name>
    <message>
        <source>Exit current meeting?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pzphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
