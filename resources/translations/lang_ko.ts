<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccessCodeField</name>
    <message>
        <source>Invalid Access Code.</source>
        <translation>잘못된 액세스 코드입니다.</translation>
    </message>
    <message>
        <source>An access code holds digits, &quot;*&quot; and &quot;#&quot; only.</source>
        <translation>액세스 코드에는 숫자, &quot;*&quot; 및 &quot;#&quot;만 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AccountTypeText</name>
    <message>
        <source>Not Validated</source>
        <translation>확인되지 않음</translation>
    </message>
    <message>
        <source>Host [%1]</source>
        <translation>호스트 [%1]</translation>
    </message>
    <message>
        <source>Premium</source>
        <translation>프리미엄</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>게스트</translation>
    </message>
    <message>
        <source>[InActive]</source>
        <translation>[비활성]</translation>
    </message>
    <message numerus="yes">
        <source>%n Seats</source>
        <translation>
            <numerusform>좌석 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestrix Employee</source>
        <translation>Kestrix 직원</translation>
    </message>
    <message numerus="yes">
        <source>%n Queues</source>
        <translation>
            <numerusform>대기열 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation>지금 사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>지금 사용할 수 없음</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>참가 중…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Rooms ▾</source>
        <translation>회의실 ▾</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>발표하기</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation>호스트나 진행자만 발표 권한을 넘길 수 있습니다</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>손 내리기</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>손 들기</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Unlock the meeting</source>
        <translation>회의 잠금 해제</translation>
    </message>
    <message>
        <source>Lock the meeting</source>
        <translation>회의 잠금</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>다른 사람 초대</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>전화</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>미니</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation>스피커 ▾</translation>
    </message>
    <message>
        <source>Speaker devices</source>
        <translation>스피커 장치</translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation>마이크 ▾</translation>
    </message>
    <message>
        <source>Microphone devices</source>
        <translation>마이크 장치</translation>
    </message>
</context>
<context>
    <name>AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>화면에 그리기</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>화이트보드에 그리기</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>주석 저장</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>주석 불러오기</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>펜 색 설정</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>자유 그리기</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>직선 그리기</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>화살표 그리기</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>타원/원 그리기</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>사각형/정사각형 그리기</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>%1에 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>작업 폴더 설정</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>파일 이름 접두사 설정</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>주석을 파일로 저장</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>파일 접두사 입력</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>작업 폴더 선택</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>작업 폴더</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>파일에서 주석 불러오기</translation>
    </message>
    <message>
        <source>Images: *.png *.gif *.jpg *.jpeg *.bmp</source>
        <translation>이미지: *.png *.gif *.jpg *.jpeg *.bmp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>No Saved Annotations</source>
        <translation>저장된 주석 없음</translation>
    </message>
    <message>
        <source>Nothing is drawn on the screen, so there is no annotation to save.</source>
        <translation>화면에 그린 것이 없으므로 저장할 주석이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>공개 채팅</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>모든 진행자</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>텍스트 채팅</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>채팅이 허용되지 않음</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>알 수 없는 사용자의 채팅이 제거됨</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>%1에게 비공개로</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (공개)</translation>
    </message>
    <message>
        <source>emoticons %1</source>
        <translation>이모티콘 %1</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>&apos;%1&apos;님과 비공개 채팅</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>여기에 채팅 입력:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>공개 채팅이 허용되지 않음</translation>
    </message>
    <message>
        <source>No moderator is known in this meeting: write to the presenter or in Public Chat</source>
        <translation>이 회의에서 알려진 진행자가 없습니다: 발표자에게 쓰거나 공개 채팅에 쓰세요</translation>
    </message>
    <message>
        <source>No other moderator is known in this meeting</source>
        <translation>이 회의에 알려진 다른 진행자가 없습니다</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>진한 파랑</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>틸</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>진한 초록</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>진한 빨강</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>진한 노랑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>연한 회색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Colorpicker</source>
        <translation>색 선택기</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>색 없음</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>강조 중지</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Get more details</source>
        <translation>자세한 정보</translation>
    </message>
    <message>
        <source>Packet Capture</source>
        <translation>패킷 캡처</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    패킷 캡처 옵션    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>패킷 캡처 드라이버 감지</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>캡처 시작</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>캡처 중지</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>캡처를 지원 팀에 보내기</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>캡처된 패킷</translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client.</source>
        <translation>Panoptix, 웹 회의 클라이언트.</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>대화 상자 숨기기</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>필요한 패킷 캡처 드라이버 설치 방법은 &quot;자세한 정보&quot;를 클릭하세요</translation>
    </message>
    <message>
        <source>On Linux the client needs the right to capture network traffic, for example through: sudo setcap cap_net_raw+ep %1</source>
        <translation>Linux에서는 클라이언트에 네트워크 트래픽 캡처 권한이 필요합니다. 예: sudo setcap cap_net_raw+ep %1</translation>
    </message>
    <message>
        <source>Nothing is captured:
the service has not named its hosts yet.</source>
        <translation>캡처된 내용이 없습니다.
서비스가 아직 호스트를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The service has not named its hosts yet, and a capture of all traffic is not made. Connect to the service and try again.</source>
        <translation>서비스가 아직 호스트를 알려 주지 않았으며 전체 트래픽은 캡처하지 않습니다. 서비스에 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Capturing the traffic of %1 with the filter:
%2</source>
        <translation>다음 필터로 %1의 트래픽을 캡처하는 중:
%2</translation>
    </message>
    <message>
        <source>Send gives support this file, unchanged:
%1 (%2 bytes)</source>
        <translation>보내기를 누르면 이 파일이 그대로 지원 팀에 전달됩니다:
%1 (%2바이트)</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 업로드 중</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Kestrix, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>시스템에서 충돌 보고서 %1개를 찾았습니다.
&apos;저장&apos;을 누르면 Kestrix로 업로드하고, &apos;취소&apos;를 누르면 보고서를 삭제합니다.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>회의 참가</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>액세스 코드</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>&apos;시작 날짜&apos;는 &apos;종료 날짜&apos;보다 이전이거나 같아야 합니다</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>파일 관리자</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    검색 조건    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>파일 위치</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>현재 파일</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>모든 파일(현재 및 보관됨)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>보관된 파일</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>시작 날짜</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>종료 날짜</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>지금 검색</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>날짜 범위 사용</translation>
    </message>
    <message>
        <source>View For</source>
        <translation>보기 대상</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>파일 검색 결과</translation>
    </message>
    <message>
        <source>Files Available for Download in &apos;Session&apos;</source>
        <translation>&apos;세션&apos;에서 다운로드할 수 있는 파일</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>다운로드 시 자동 보관</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>삭제 사용 안 함</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>검색 조건이 변경되었습니다. &quot;지금 검색&quot;을 클릭하세요</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>선택한 파일 다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>선택한 파일 삭제</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>업로드...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>업로드할 파일 선택...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>업로드한 사람</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>선택한 파일을 보관함에서 복원</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>선택한 파일 보관</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>선택한 파일이 없습니다.</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>선택한 파일 %1개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>선택한 파일 %2개를 %1하시겠습니까?</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 업로드 중</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
</context>
<context>
    <name>DialogFilesGuest</name>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Please complete all information first</source>
        <translation>먼저 모든 정보를 입력하세요</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 업로드 중</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>선택한 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Guest File Manager</source>
        <translation>게스트 파일 관리자</translation>
    </message>
    <message>
        <source>    Files That I Uploaded    </source>
        <translation>    내가 업로드한 파일    </translation>
    </message>
    <message>
        <source>Download My Selected Document</source>
        <translation>선택한 문서 다운로드</translation>
    </message>
    <message>
        <source>    Upload New File    </source>
        <translation>    새 파일 업로드    </translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>Upload File Now</source>
        <translation>지금 파일 업로드</translation>
    </message>
    <message>
        <source>    Files Available for Download    </source>
        <translation>    다운로드할 수 있는 파일    </translation>
    </message>
    <message>
        <source>Download Selected File</source>
        <translation>선택한 파일 다운로드</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>업로드한 사람</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>회의 참가</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>세션 정보를 입력하세요:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>액세스 코드</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>내 이름 표시</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>자주 방문하는 게스트</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(바탕 화면에 바로 가기 추가)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>PZ5 is still running...</source>
        <translation>PZ5가 아직 실행 중입니다...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> 응용 프로그램 종료(&amp;E)</translation>
    </message>
    <message>
        <source>PZ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>PZ5가 모든 활성 통화를 끊고 주 창과 트레이 아이콘을 닫습니다.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> 응용 프로그램 숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>PZ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>PZ5가 계속 실행되어 음성 및 웹 회의 통화를 빠르게 걸고 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>항상 묻기</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>액세스 코드가 클립보드에 복사되었습니다.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>통화 정보</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>회의 제목</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>액세스 코드 및 PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>액세스 코드를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>전화 회의 옵션</translation>
    </message>
    <message>
        <source>  2) Connect with PZ5</source>
        <translation>  2) PZ5로 연결</translation>
    </message>
    <message>
        <source>Connect with PZ5 Now*</source>
        <translation>지금 PZ5로 연결*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* 추가 요금이 없습니다.
** 일부 회의에서만
사용 가능</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>녹화를 삭제하시겠습니까?
%1</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>먼저 재생할 녹화를 선택하거나 입력하세요</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>세션에 참가 중일 때는 이 녹화를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>재생 안 함</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>재생 일시 중지</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>재생 시작</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>재생 재개</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>재생 중지됨</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>%1을(를) %2에 재생하는 중...</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>%1을(를) 세션 %2에서 재생할 수 없습니다</translation>
    </message>
    <message>
        <source>Playback of %1 starting...</source>
        <translation>%1 재생을 시작하는 중...</translation>
    </message>
    <message>
        <source>Could not start Playing %1</source>
        <translation>%1을(를) 재생할 수 없습니다</translation>
    </message>
    <message>
        <source>Playback of %1 stopping...</source>
        <translation>%1 재생을 중지하는 중...</translation>
    </message>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>녹화하려면 먼저 통화에 연결해야 합니다</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>이 녹화는 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>&quot;%1&quot; 녹화 (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>이 회의에서 녹화를 공유하시겠습니까?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>녹화 중지 중</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>녹화를 중지할 수 없음</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>녹화 안 함</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>녹화를 시작할 수 없음</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>녹화본은 녹화할 수 없음</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>녹화 &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>녹화 진행 중</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>녹화기</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>이전 구간</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>되감기</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>빨리 감기</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>다음 구간</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>온라인 관리</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>목록 새로 고침</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>재생 진행률</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>녹화된 회의</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>녹화 및 재생 상태</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>녹화 정보</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>이름(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>설명(&amp;D)</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>녹화 중 대화 상자 숨기기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>사용자 바로 가기 만들기</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>바로 가기 이름</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>바로 가기 만들기</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Screen Shot Preview</source>
        <translation>스크린샷 미리 보기</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>잘못된 이메일 주소</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>지원 요청을 제출하기 전에 올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>스크린샷 업로드 중</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>지원 요청을 보내 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>감사합니다. 소중한 의견에 감사드립니다!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>요청을 제출하는 중 오류가 발생했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>사용 경험에 대한 의견을 보내거나 이메일 지원을 요청하세요</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>내 이메일</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>로그 업로드</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>스크린샷 업로드</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>다시 찍기</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client. Support requests go to the service&apos;s team.</source>
        <translation>Panoptix, 웹 회의 클라이언트. 지원 요청은 서비스 팀으로 전달됩니다.</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>패킷 캡처 대화 상자 열기</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>대화 상자 숨기기</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 버전 %2</translation>
    </message>
    <message>
        <source>Empty Request</source>
        <translation>빈 요청</translation>
    </message>
    <message>
        <source>Please give a subject or details of your request before submitting it.</source>
        <translation>요청을 제출하기 전에 제목이나 세부 내용을 입력하십시오.</translation>
    </message>
    <message>
        <source>Request Type</source>
        <translation>요청 유형</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>통화 전환</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>표시할 텍스트: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>경고: URL이 권장 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>URL 추가</translation>
    </message>
    <message>
        <source>Editing URL</source>
        <translation>URL 편집</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>Choose the speaker</source>
        <translation>스피커 선택</translation>
    </message>
    <message>
        <source>Choose the microphone</source>
        <translation>마이크 선택</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>테스트 안 함</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>테스트 중...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>올바른 장치에서 소리가 들립니까?</translation>
    </message>
    <message>
        <source>Playing audio using the default device</source>
        <translation>기본 장치로 오디오 재생 중</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>&quot;%1&quot;(으)로 오디오 재생 중</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>아직 소리가 들립니까?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>서버의 오디오를 재생하는 중입니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>재생된 목소리가 괜찮으면 예를 클릭하세요</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>마이크에 대고 말하세요. &quot;%1&quot; 테스트 중</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>축하합니다!  오디오 설정을 완료했습니다.&lt;br /&gt;&lt;br /&gt;이제 조정 창을 닫아도 됩니다.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>스피커 장치를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>마이크 장치를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>실행 중인 테스트 없음</translation>
    </message>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>현재 회의에서 연결이 끊어집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>볼륨 조절</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>오디오 조정 마법사</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>테스트를 시작하기 전에 마이크와 스피커가 연결되어 있고 볼륨이 적당한지 확인하세요.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>오디오 제어판</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>테스트 시작</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>테스트 취소</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    테스트 세부 정보    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>제안 없음</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>테스트 안 함....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>테스트 안 함...</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>스피커 테스트</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>마이크 테스트</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    질문?    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>수신 전화: </translation>
    </message>
    <message>
        <source>from</source>
        <translation>발신</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>발신자 번호</translation>
    </message>
    <message>
        <source>to</source>
        <translation>수신</translation>
    </message>
    <message>
        <source>%1 InComing call from &apos;%2&apos;</source>
        <translation>%1 &apos;%2&apos;의 수신 전화</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>수신 전화를 받으시겠습니까?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>발신</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>조회</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>받기</translation>
    </message>
</context>
<context>
    <name>KX::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>다이어그램</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>시작 이벤트</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>중간 이벤트</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>종료 이벤트</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>작업 활동</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>하위 프로세스 활동</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>연결선</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>시퀀스 흐름</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>메시지 흐름</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>연관 흐름</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>아티팩트</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>데이터 개체</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>KX::CAppChooser</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>화면 공유 설정</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>모든 영역 제거</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>사용자 지정 영역</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    발표 품질    </translation>
    </message>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>최고 품질, 고색상 그래픽 전용(느림)(&amp;H)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>높은 품질(권장)(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>중간 품질, 제한된 색상(빠름)(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>낮은 품질, 흑백(가장 빠름)(&amp;L)</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>공유 시작</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>공유 중지</translation>
    </message>
    <message>
        <source>Applications are not listed on this system (X11).
Share a monitor or draw a region instead.</source>
        <translation>이 시스템(X11)에서는 응용 프로그램 목록을 표시하지 않습니다.
모니터를 공유하거나 영역을 그리세요.</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>공유할 응용 프로그램 선택: (응용 프로그램을 공유하려면 영역을 지우세요)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>공유 응용 프로그램의 숨겨진 영역은 게스트에게 초록색으로 표시됩니다</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>공유할 응용 프로그램 선택:</translation>
    </message>
</context>
<context>
    <name>KX::ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>보조 색</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>기본 색</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>기본 색상</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>색 바꾸기</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>다른 색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>연한 회색</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>진한 빨강</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>진한 주황</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>진한 노랑</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>진한 초록</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>진한 청록</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>진한 파랑</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>진한 분홍</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>진한 자홍</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>투명</translation>
    </message>
</context>
<context>
    <name>KX::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>놓기 오류</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>놓은 항목 중 일부를 이미지로 변환할 수 없었습니다.
이미지 파일만 놓으세요.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>슬라이드가 충분히 크지 않음</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>붙여 넣은 내용이 슬라이드보다 큽니다.
내용에 맞게 슬라이드 크기를 조정하시겠습니까,
아니면 슬라이드에 맞게 내용의 크기를 조정하시겠습니까?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>슬라이드 크기 조정</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>내용 크기 조정</translation>
    </message>
</context>
<context>
    <name>KX::DocumentToolBar</name>
    <message>
        <source>Triangle</source>
        <translation>삼각형</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>오각형</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>육각형</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>칠각형</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>팔각형</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>윤곽선</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>정다각형</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>자유 다각형</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>이미지 URL</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>도구 더 보기</translation>
    </message>
    <message>
        <source>Click at each corner. A double click, Return or a click on the first corner closes it; a right click ends it open; Escape drops it.</source>
        <translation>각 모서리를 클릭하세요. 두 번 클릭하거나 Return 키를 누르거나 첫 모서리를 클릭하면 닫히고, 오른쪽 클릭하면 열린 채로 끝나며, Esc 키를 누르면 버려집니다.</translation>
    </message>
</context>
<context>
    <name>KX::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>편집 시작</translation>
    </message>
</context>
<context>
    <name>KX::Item</name>
    <message>
        <source>Enter text</source>
        <translation>텍스트 입력</translation>
    </message>
</context>
<context>
    <name>KX::KxAudioInputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation>볼륨 조절</translation>
    </message>
</context>
<context>
    <name>KX::KxAudioOutputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation>볼륨 조절</translation>
    </message>
</context>
<context>
    <name>KX::KxChatScrollButton</name>
    <message>
        <source>Automatically scroll to the end</source>
        <translation>끝으로 자동 스크롤</translation>
    </message>
    <message>
        <source>Stop automatically scrolling to the end</source>
        <translation>끝으로 자동 스크롤 중지</translation>
    </message>
</context>
<context>
    <name>KX::KxRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>녹화를 삭제하시겠습니까?
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>선택한 녹화를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The recording is renamed &quot;%1&quot;.</source>
        <translation>녹화 이름이 &quot;%1&quot;(으)로 바뀌었습니다.</translation>
    </message>
    <message>
        <source>The recording could not be renamed: the service did not answer.</source>
        <translation>녹화 이름을 바꿀 수 없습니다. 서비스가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The recording could not be renamed: %1</source>
        <translation>녹화 이름을 바꿀 수 없습니다: %1</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>다음 링크로 이 녹화된 세션을 공유할 수 있습니다: %1

링크를 클립보드에 복사하시겠습니까?</translation>
    </message>
    <message>
        <source>The link is on the clipboard: %1</source>
        <translation>링크가 클립보드에 있습니다: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shared with the meeting %2.</source>
        <translation>&quot;%1&quot;이(가) 회의 %2에 공유되었습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer shared with the meeting %2.</source>
        <translation>&quot;%1&quot;이(가) 더 이상 회의 %2에 공유되지 않습니다.</translation>
    </message>
    <message>
        <source>the service did not answer.</source>
        <translation>서비스가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be shared: %2</source>
        <translation>&quot;%1&quot;을(를) 공유할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be unshared: %2</source>
        <translation>&quot;%1&quot;의 공유를 해제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>이 회의에서 녹화를 공유하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KX::KxSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>의견</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>연결을 끊고 선택한 회의실로 전화하시겠습니까?</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>재생을 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>회의도 끝내시겠습니까? (모든 사람의 연결이 끊어집니다)</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>나가지 않기</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>나가기 및 회의 종료</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>이 회의를 잠그시겠습니까?  회의가 잠기면 연결이 끊긴 사람은 다시 들어올 수 없습니다.</translation>
    </message>
    <message>
        <source>The support page asks to record this computer&apos;s network traffic. Start recording?</source>
        <translation>지원 페이지가 이 컴퓨터의 네트워크 트래픽 기록을 요청합니다. 기록을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>The support page asks to upload the recorded network traffic. Upload it?</source>
        <translation>지원 페이지가 기록된 네트워크 트래픽 업로드를 요청합니다. 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>The support page asks to download an update of this program. Download it?</source>
        <translation>지원 페이지가 이 프로그램의 업데이트 다운로드를 요청합니다. 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>원격 지원 중지</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>원격 지원을 중지하려면 클릭</translation>
    </message>
</context>
<context>
    <name>KX::KxViewer</name>
    <message>
        <source>The shared screen is %1 × %2 pixels, larger than this viewer can show.</source>
        <translation>공유 화면이 %1 × %2픽셀로, 이 뷰어가 표시할 수 있는 크기보다 큽니다.</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>보통 크기로 보기</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>크기 조정하여 보기</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>처음부터 재생</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>한 단계 뒤로</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>한 단계 앞으로</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>재생 시간</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>재생 재개</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>재생 일시 중지</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>재생 위치</translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>크기 조정됨</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>보기 잠김</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>보기 잠금 해제됨</translation>
    </message>
</context>
<context>
    <name>KX::KxWebPage</name>
    <message>
        <source>This page could not be loaded:</source>
        <translation>이 페이지를 불러올 수 없습니다:</translation>
    </message>
    <message>
        <source>Check the connection to the service; the page is asked for again when it is opened again.</source>
        <translation>서비스 연결을 확인하세요. 페이지를 다시 열면 다시 요청합니다.</translation>
    </message>
</context>
<context>
    <name>KX::KxWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>웹 인증에 실패했습니다. 세션을 편집할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>KX::KxWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>회의실 추가</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>회의 참가</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Raised Hands</source>
        <translation>손 든 사람</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>참가자</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>발표 캡처 실패</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>발표 화면 캡처를 %1에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>발표 캡처 성공</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>발표 영역의 화면 캡처를 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>볼륨 조절</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>모든 참가자 음소거</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>모든 참가자 음소거 해제</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>발표자: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>발표자 권한 취소</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>발표자: 없음</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>발표자 변경</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>보드 보기</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>보드 발표 중지</translation>
    </message>
    <message>
        <source>Only a moderator hands the board on</source>
        <translation>진행자만 보드를 넘길 수 있습니다</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>발표 중지</translation>
    </message>
    <message>
        <source>Screenshare Whiteboard</source>
        <translation>화이트보드 화면 공유</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>다른 회의 참가...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>녹화 재생...</translation>
    </message>
    <message>
        <source>Play a Test Recording</source>
        <translation>테스트 녹화 재생</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>연결을 끊고 선택한 회의실로 전화하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KX::Login</name>
    <message>
        <source>Please enter your username.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>암호를 입력하세요.</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>다음 서버의 사용자 이름 또는 암호가 잘못되었습니다:
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>로그아웃되었습니다. 서버 설정:
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>서버 변경</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>서버:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>서버 (서버를 변경하면 로그아웃됩니다):</translation>
    </message>
</context>
<context>
    <name>KX::Movie</name>
    <message>
        <source>Load video</source>
        <translation>동영상 불러오기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>다운로드 중단 - 서버에서 정보를 가져올 수 없습니다</translation>
    </message>
</context>
<context>
    <name>KX::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>내 포인터</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>클릭하여 가리키기</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>마우스 따라가기</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>게스트 포인터</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>나에게 표시</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>다른 사람에게 표시</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>포인터에 이름 표시 안 함</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>포인터에 이름 표시</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>포인터 지우기</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>포인터 잠금 해제</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>포인터 잠금</translation>
    </message>
</context>
<context>
    <name>KX::PresentationOptionsWidget</name>
    <message>
        <source>Current Time: %1</source>
        <translation>현재 시각: %1</translation>
    </message>
</context>
<context>
    <name>KX::ResizeCanvasDialog</name>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>캔버스 크기 조정</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>화이트보드 내용에 맞추기</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>백분율:</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>모든 슬라이드에 적용</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>기본값으로</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>원래 크기:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>새 크기:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>기본 크기:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>기본 캔버스 크기 설정: </translation>
    </message>
</context>
<context>
    <name>KX::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>사용자 지정 회전</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>각도(도)</translation>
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
        <translation>도움말: Shift 키를 누르고 있으면 15° 단위로 맞춥니다 </translation>
    </message>
</context>
<context>
    <name>KX::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>수락 (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>취소 (Escape)</translation>
    </message>
    <message>
        <source>Restore Windows</source>
        <translation>창 복원</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>새 통합 문서에 저장 (Shift + Enter)</translation>
    </message>
    <message>
        <source>Save as Background in New Slide</source>
        <translation>새 슬라이드의 배경으로 저장</translation>
    </message>
</context>
<context>
    <name>KX::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>기본 전체 화면 영역에 있습니다.
이 영역을 공유하려면 공유 시작 단추를 클릭하세요.

직접 영역을 만들려면 먼저 모든 영역 제거 단추를 클릭하세요.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>클릭하고 끌어서 영역을 이동합니다.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>클릭하고 끌어서 영역을 만듭니다.</translation>
    </message>
    <message>
        <source>

Ctrl Click and Drag to create a hidden region.</source>
        <translation>

Ctrl 키를 누른 채 클릭하고 끌면 숨겨진 영역을 만듭니다.</translation>
    </message>
</context>
<context>
    <name>KX::SharedWhiteBoard</name>
    <message>
        <source>Not initialized</source>
        <translation>초기화되지 않음</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>화이트보드 공유 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>발표 가져오기</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>발표 가져오기(&amp;S)</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>이 작업은 슬라이드의 모든 항목을 제거하며 되돌릴 수 없습니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>빈 이미지</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>캡처한 이미지가 비어 있습니다(모두 검정).
문제라고 생각되면 진단을 돕는 웹 페이지를 방문하시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>붙여 넣을 수 없음</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>클립보드의 정보를 붙여 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>URL에서 이미지 불러오기</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>이미지의 URL을 입력하세요.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>이미지 다운로드 오류</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>이미지 다운로드 테스트</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>먼저 발표하세요</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>슬라이드 사본을 공유하기 전에 통합 문서 발표를 시작하세요.</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>공유 화이트보드</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>자동 저장본을 찾았습니다.</translation>
    </message>
    <message>
        <source>PZ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>PZ5가 다음 위치에 자동 저장된 이 통합 문서의 최신 버전을 찾았습니다: %1

대신 자동 저장된 파일을 여시겠습니까?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) of the file could not be read.</source>
        <translation>
            <numerusform>파일의 %n개 부분을 읽을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) are missing from it.</source>
        <translation>
            <numerusform>그림 %n개가 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (손상됨)</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>손상된 파일</translation>
    </message>
    <message>
        <source>The workbook %1 is damaged: %2

What could be read is opened as a new, unsaved workbook; the file is left as it is.</source>
        <translation>통합 문서 %1이(가) 손상되었습니다: %2

읽을 수 있는 내용은 저장되지 않은 새 통합 문서로 열리며, 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>정보가 손실될 수 있음</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>통합 문서를 압축하면 파일 크기를 줄이기 위해 일부 기록 항목이 제거됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>압축하려면 먼저 통합 문서를 저장해야 합니다.

지금 저장하고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>문서 압축 및 저장</translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd)</source>
        <translation>Kestrix 파일 (*.kxd)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>파일 오류</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>%1에 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>윤곽선</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>양쪽 맞춤</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>펜 선 굵기</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>다각형 변의 수</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>변:</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>채우기 스타일</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>스타일:</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>글꼴 패밀리</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>글꼴:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>맞춤:</translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation>새 슬라이드</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>이미지 추가</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>새 배경 이미지</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>배경으로 붙여 넣을 이미지가 클립보드에 없습니다.</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>화이트보드 공유 시작</translation>
    </message>
    <message>
        <source>Pause Sharing Whiteboard</source>
        <translation>화이트보드 공유 일시 중지</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>화이트보드 공유 일시 중지(&amp;S)</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>발표를 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>다른 사용자가 발표하고 있습니다.
대신 발표하시겠습니까?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>화이트보드 공유 재개(&amp;S)</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>표시*</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>통합 문서를 인쇄할 수 없음</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>이 통합 문서를 인쇄할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The workbook has no slides</source>
        <translation>통합 문서에 슬라이드가 없습니다</translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation>PDF를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>저장 확인</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> 이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>이미지 저장 오류</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>선택한 형식으로 슬라이드를 저장하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>임시 파일</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>경고: 이 파일은 임시 폴더에 저장되어 있습니다. 다른 위치에 저장하세요.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>문서 저장</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>백업 오류</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
There is not enough free space on the disk; %1 was not saved.</source>
        <translation>저장하기 전에 파일을 백업할 수 없습니다.
디스크 공간이 부족하여 %1을(를) 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>저장하기 전에 파일을 백업할 수 없습니다.
백업 없이 계속 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>PDF로 저장 오류</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough available disk space and that the file is not already open.</source>
        <translation> 파일을 저장할 수 없습니다.
디스크 공간이 충분한지, 파일이 이미 열려 있지 않은지 확인하세요.</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>문서 열기</translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd);;Kestrix backup files (*.bak)</source>
        <translation>Kestrix 파일 (*.kxd);;Kestrix 백업 파일 (*.bak)</translation>
    </message>
    <message>
        <source>Close workbook</source>
        <translation>통합 문서 닫기</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbooks are closed.
Do you want to save the workbooks?</source>
        <translation>통합 문서를 닫으면 저장하지 않은 변경 내용이 모두 손실됩니다.
통합 문서를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>클라이언트를 업그레이드하고 다시 연결하세요</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>호환되지 않는 클라이언트</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>발표자가 될 수 없음</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>공유된 슬라이드</translation>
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
        <translation>통합 문서를 클라우드에 업로드</translation>
    </message>
    <message>
        <source>This workbook has no pictures to upload.</source>
        <translation>이 통합 문서에는 업로드할 그림이 없습니다.</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>이미지를 서버에 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>URL 입력</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>URL 입력:</translation>
    </message>
    <message>
        <source>PZ5 found workbooks that were autosaved before it last ended and were never saved:
%1

Would you like to open them?</source>
        <translation>PZ5가 마지막으로 종료되기 전에 자동 저장되었지만 한 번도 저장되지 않은 통합 문서를 찾았습니다:
%1

열까요?</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>파일 %1이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>The file %1 does not begin as a whiteboard document does: it is no whiteboard document, or one of another version.</source>
        <translation>파일 %1은(는) 화이트보드 문서처럼 시작하지 않습니다: 화이트보드 문서가 아니거나 다른 버전의 문서입니다.</translation>
    </message>
    <message>
        <source>The file %1 holds no workbook: nothing of it can be opened.</source>
        <translation>파일 %1에는 통합 문서가 없습니다: 열 수 있는 것이 없습니다.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>서버 응답: %1 %2</translation>
    </message>
</context>
<context>
    <name>KX::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>텍스트 편집기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>KX::TextMiniToolbar</name>
    <message>
        <source>Bold (</source>
        <translation>굵게 (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>기울임꼴 (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>밑줄 (</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>형광펜 모드 사용/사용 안 함 - 이 모드에서는 텍스트를 끌어 선택하여 강조할 수 있습니다</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>형광펜 색 - 색을 바꾸려면 형광펜 모드 단추 옆의 드롭다운 상자에서 색을 고르세요</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>맞춤</translation>
    </message>
</context>
<context>
    <name>KX::TutoramaApi</name>
    <message>
        <source>Cannot Access Folder</source>
        <translation>폴더에 접근할 수 없음</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>채점 폴더에 접근할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>채점 기본 폴더 선택</translation>
    </message>
    <message>
        <source>The portal page asks to open &quot;%1&quot; from your grading folder. Open it?</source>
        <translation>포털 페이지가 채점 폴더에서 &quot;%1&quot;을(를) 열도록 요청합니다. 여시겠습니까?</translation>
    </message>
    <message>
        <source>not a file of the grading folder</source>
        <translation>채점 폴더의 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Redirect not followed: %1</source>
        <translation>리디렉션을 따르지 않음: %1</translation>
    </message>
    <message>
        <source>Transfers go only to the service&apos;s own hosts</source>
        <translation>전송은 서비스 자체 호스트로만 이루어집니다</translation>
    </message>
    <message>
        <source>Could not read from local filesystem</source>
        <translation>로컬 파일 시스템에서 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Could not write to local filesystem</source>
        <translation>로컬 파일 시스템에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Filename already exists</source>
        <translation>파일 이름이 이미 있습니다</translation>
    </message>
</context>
<context>
    <name>KX::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>모두에게 열기</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>나에게 열기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>KX::WbDocumentFile</name>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>대상 파일의 형식이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>The file ends in the middle of its contents; it is incomplete</source>
        <translation>파일이 내용 중간에서 끝납니다. 불완전한 파일입니다</translation>
    </message>
    <message>
        <source>The end of the file is missing; it is incomplete</source>
        <translation>파일의 끝부분이 없습니다. 불완전한 파일입니다</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Parts of the file are damaged</source>
        <translation>파일의 일부가 손상되었습니다</translation>
    </message>
</context>
<context>
    <name>KX::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>%1의 동영상 ID를 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>YouTube 정보를 처리하는 중 오류 발생</translation>
    </message>
</context>
<context>
    <name>KX::WebEngine</name>
    <message>
        <source>Web pages cannot be shown: the web engine did not load.</source>
        <translation>웹 페이지를 표시할 수 없습니다: 웹 엔진을 불러오지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>KX::WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>이 회의실을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KX::WhiteboardNetworkCallback</name>
    <message>
        <source>A participant wants to open this address:
%1

Open it?</source>
        <translation>참가자가 이 주소를 열려고 합니다:
%1

여시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KX::Workbook</name>
    <message>
        <source>Delete Slide</source>
        <translation>슬라이드 삭제</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>슬라이드 이름 바꾸기</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>슬라이드 복제</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>공유된 슬라이드</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>실행 취소할 수 없음</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>슬라이드 삭제는 실행 취소할 수 없습니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>새 슬라이드 이름</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>파일 저장 오류</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>슬라이드를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>크기 조정 확인</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>슬라이드 크기를 조정하면 도형의 일부가 가려집니다.
그래도 크기를 조정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KX::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>통합 문서 닫기</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>통합 문서를 닫으면 저장하지 않은 변경 내용이 모두 손실됩니다.
통합 문서를 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KX::titlebar</name>
    <message>
        <source>Window Menu</source>
        <translation>창 메뉴</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
</context>
<context>
    <name>Kx</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>모두 아니요</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The Secret Service did not answer.</source>
        <translation>Secret Service가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1분</translation>
    </message>
    <message numerus="yes">
        <source>%n secs</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins %1</source>
        <translation>
            <numerusform>%n분 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours %1</source>
        <translation>
            <numerusform>%n시간 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days %1</source>
        <translation>
            <numerusform>%n일 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KxConnection</name>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>%1을(를) 쓰기용으로 열 수 없습니다. 다른 응용 프로그램에서 사용 중이거나 파일 권한이 부족할 수 있습니다.</translation>
    </message>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>%1을(를) 열 수 없습니다. 다른 응용 프로그램에서 사용 중이거나 파일 권한이 부족할 수 있습니다.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>KxHelpPanel</name>
    <message>
        <source>Please Complete Account Setup.</source>
        <translation>계정 설정을 완료하세요.</translation>
    </message>
    <message>
        <source>Setup My Account</source>
        <translation>내 계정 설정</translation>
    </message>
    <message>
        <source>Please Create a Session.</source>
        <translation>세션을 만드세요.</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>새 회의 추가</translation>
    </message>
    <message>
        <source>Click here to Upgrade to a Premium Account.</source>
        <translation>프리미엄 계정으로 업그레이드하려면 여기를 클릭하세요.</translation>
    </message>
    <message>
        <source>Upgrade to Premium</source>
        <translation>프리미엄으로 업그레이드</translation>
    </message>
</context>
<context>
    <name>KxMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>이 메시지를 다시 표시 안 함</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>지정된 메시지 없음</translation>
    </message>
</context>
<context>
    <name>KxMessageBoxDelayedAccept</name>
    <message>
        <source>OK (%1)</source>
        <translation>확인 (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>메시지 텍스트가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KxProgressBar</name>
    <message>
        <source>Uploaded</source>
        <translation>업로드됨</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>다운로드 실패</translation>
    </message>
</context>
<context>
    <name>KxProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>na</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KxSplashScreen</name>
    <message>
        <source>Show At Start</source>
        <translation>시작할 때 표시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>KxState</name>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>모든 데이터 통화를 다음으로 강제 연결: %1</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>모든 데이터 통화를 다음 세션 GUID로 강제 연결: %1</translation>
    </message>
    <message>
        <source>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
옵션은 다음과 같습니다:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Make sure that folder can be written, then start the client again.</source>
        <translation>%1에 설정을 저장할 수 없습니다. 해당 폴더에 쓸 수 있는지 확인한 후 클라이언트를 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>KxStateEngine</name>
    <message>
        <source>KxStateEngine not initialized properly</source>
        <translation>KxStateEngine이 제대로 초기화되지 않았습니다</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
</context>
<context>
    <name>KxSystemTray</name>
    <message>
        <source>&amp;Join</source>
        <translation>참가(&amp;J)</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>내 연결 끊기</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>모두 연결 끊기</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>주석(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>표시(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>발표 시작(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>발표 일시 중지(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>발표 재개(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>KxTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>인쇄...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>파일로 저장...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>선택 영역을 파일로 저장...</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>텍스트 옵션</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>텍스트만 (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>HTML 버전 (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>PDF 버전 (*.pdf)</translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation>PDF를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The chat could not be saved to &apos;%1&apos;: %2</source>
        <translation>채팅을 &apos;%1&apos;에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>채팅 인쇄</translation>
    </message>
    <message>
        <source>The chat could not be printed.</source>
        <translation>채팅을 인쇄할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>KxUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>새 업데이트 사용 가능</translation>
    </message>
    <message>
        <source>Downloading %1 version %2</source>
        <translation>%1 버전 %2 다운로드 중</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>다음의 최신 버전을 사용하고 있습니다:</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>최신 버전</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>사용 중인 버전</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>버전 번호</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>표시할 버전:</translation>
    </message>
    <message>
        <source>Version %1 is not newer than the installed version %2.</source>
        <translation>버전 %1은(는) 설치된 버전 %2보다 최신이 아닙니다.</translation>
    </message>
    <message>
        <source>No private folder for the update can be made in %1.</source>
        <translation>%1에 업데이트용 개인 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The update could not be written to %1.</source>
        <translation>업데이트를 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>The downloaded update does not match the digest the service gave; it was deleted.</source>
        <translation>다운로드한 업데이트가 서비스가 알려 준 다이제스트와 일치하지 않아 삭제했습니다.</translation>
    </message>
    <message>
        <source>No verified update is ready to install.</source>
        <translation>설치할 준비가 된 검증된 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>This copy of the client was installed for all users of this computer and cannot update itself. Version %1 can be installed from the download page, which opens now.</source>
        <translation>이 클라이언트는 이 컴퓨터의 모든 사용자용으로 설치되어 스스로 업데이트할 수 없습니다. 버전 %1은(는) 지금 열리는 다운로드 페이지에서 설치할 수 있습니다.</translation>
    </message>
    <message>
        <source>The update could not be installed: %1</source>
        <translation>업데이트를 설치할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The new version could not be started: %1</source>
        <translation>새 버전을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>tar did not finish</source>
        <translation>tar가 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>This copy of the client was not installed for this user alone.</source>
        <translation>이 클라이언트는 이 사용자 전용으로 설치되지 않았습니다.</translation>
    </message>
    <message>
        <source>The update&apos;s version &apos;%1&apos; cannot name a folder.</source>
        <translation>업데이트 버전 &apos;%1&apos;은(는) 폴더 이름으로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The program tar is missing.</source>
        <translation>tar 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>Too many folders of version %1 exist already.</source>
        <translation>버전 %1의 폴더가 이미 너무 많습니다.</translation>
    </message>
    <message>
        <source>No folder can be made in %1.</source>
        <translation>%1에 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The update holds a link or special file: %1</source>
        <translation>업데이트에 링크 또는 특수 파일이 있습니다: %1</translation>
    </message>
    <message>
        <source>The update could not be unpacked: %1</source>
        <translation>업데이트의 압축을 풀 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The update holds no program %1.</source>
        <translation>업데이트에 %1 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The update could not be moved to %1.</source>
        <translation>업데이트를 %1(으)로 옮길 수 없습니다.</translation>
    </message>
    <message>
        <source>The link %1 could not be switched: %2</source>
        <translation>링크 %1을(를) 전환할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The update carries no valid signature.</source>
        <translation>업데이트에 올바른 서명이 없습니다.</translation>
    </message>
    <message>
        <source>The release key %1 cannot be read.</source>
        <translation>릴리스 키 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The release key %1 is not an Ed25519 public key.</source>
        <translation>릴리스 키 %1은(는) Ed25519 공개 키가 아닙니다.</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match the release key.</source>
        <translation>업데이트의 서명이 릴리스 키와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The update is offered at %1, which is not an https address.</source>
        <translation>업데이트가 https 주소가 아닌 %1에서 제공됩니다.</translation>
    </message>
    <message>
        <source>The update is offered by %1, which is not one of the service&apos;s hosts.</source>
        <translation>업데이트를 서비스 호스트가 아닌 %1에서 제공합니다.</translation>
    </message>
    <message>
        <source>The service offered the module &apos;%1&apos; where &apos;%2&apos; was asked for.</source>
        <translation>&apos;%2&apos;을(를) 요청했는데 서비스가 &apos;%1&apos; 모듈을 제공했습니다.</translation>
    </message>
    <message>
        <source>The update&apos;s size of %1 bytes is not acceptable.</source>
        <translation>업데이트 크기 %1바이트는 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>The service named no digest for the update.</source>
        <translation>서비스가 업데이트의 다이제스트를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The service has offered no update to download yet. Check for a new version again later.</source>
        <translation>서비스가 아직 다운로드할 업데이트를 제공하지 않았습니다. 나중에 새 버전을 다시 확인하세요.</translation>
    </message>
    <message>
        <source>The update holds a member outside its folder: %1</source>
        <translation>업데이트에 폴더 밖의 항목이 있습니다: %1</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>[%1 earlier lines are only in the log file]</source>
        <translation>[이전 %1줄은 로그 파일에만 있습니다]</translation>
    </message>
    <message>
        <source>Uploading logs</source>
        <translation>로그 업로드 중</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>로그 재설정</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>오디오 조정 마법사</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>계정 지우기</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>로그인 정보</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>사용자 이름...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>암호...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>사용자 이름 또는 암호가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>서버 변경</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>회의 참가</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>액세스 코드</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>액세스 코드...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>이메일...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>이름...</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>내 설정 테스트</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>안내 녹음 재생</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>오디오 조정 마법사 실행</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;새 사용자이거나 사용자를 바꾸려면 아래 &amp;quot;종료&amp;quot; 단추를 클릭하여 이 창을 닫은 다음 Tutorama에서 다음을 클릭하세요&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-Login (Tutorama Users)</source>
        <translation>자동 로그인 (Tutorama 사용자)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>회의 참가/
녹화 재생</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>오프라인 모드</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:8pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;br/&gt;&lt;b&gt;&amp;quot;PZ5 As Me&amp;quot;&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot; style=&quot;font-size:8pt&quot;&gt;새 사용자이거나 사용자를 바꾸려면 아래 &amp;quot;종료&amp;quot; 단추를 클릭하여 이 창을 닫은 다음 Tutorama에서 다음을 클릭하세요&lt;br/&gt;&lt;b&gt;&amp;quot;PZ5 As Me&amp;quot;&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Tutorama Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;자동 로그인 (Tutorama 사용자)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>회의 참가</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>설정 테스트</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>로그인 정보</translation>
    </message>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>회의 참가 또는
 녹화 재생</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>서버:</translation>
    </message>
</context>
<context>
    <name>MiniToolBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation>지금 사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>지금 사용할 수 없음</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation>호스트나 진행자만 발표 권한을 넘길 수 있습니다</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>보드</translation>
    </message>
    <message>
        <source>You present the board</source>
        <translation>내가 보드를 발표 중</translation>
    </message>
    <message>
        <source>%1 presents the board</source>
        <translation>%1님이 보드를 발표 중</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation>마이크 ▾</translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation>스피커 ▾</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>손 내리기</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>손 들기</translation>
    </message>
    <message>
        <source>People</source>
        <translation>사람</translation>
    </message>
    <message>
        <source>Hands (%1)</source>
        <translation>손 (%1)</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>손</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Only the presenter stops a share</source>
        <translation>발표자만 공유를 중지할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ModeratorBox</name>
    <message>
        <source>Moderators</source>
        <translation>진행자</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>OpenSoundPreferences</name>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation>소리 설정을 열 수 없습니다. 소리 믹서(pavucontrol 등)가 설치되어 있지 않습니다.</translation>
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
        <translation>  v-	이 통화에서 음성 사용 안 함&lt;br /&gt;<byte value="xd"/>
  s	지원, 원격 제어 및 발표 요청 자동 수락&lt;br /&gt;<byte value="xd"/>
  m	시작할 때 PZ4 최소화&lt;br /&gt;<byte value="xd"/>
  d/d+	호스트이면 바탕 화면 자동 공유 (설정 유지)&lt;br /&gt;<byte value="xd"/>
  d-	바탕 화면 자동 공유 안 함 (설정 유지)&lt;br /&gt;<byte value="xd"/>
  r	정상적으로 끊겨도 다시 연결</translation>
    </message>
</context>
<context>
    <name>PacketCapture</name>
    <message>
        <source>No network adapter can be opened for capturing: %1</source>
        <translation>캡처용으로 열 수 있는 네트워크 어댑터가 없습니다: %1</translation>
    </message>
    <message>
        <source>Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation>캡처하려면 네트워크 트래픽 캡처 권한(CAP_NET_RAW)이 필요합니다.</translation>
    </message>
    <message>
        <source>Packets cannot be captured: %1</source>
        <translation>패킷을 캡처할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The capture could not open %1: %2. Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation>캡처가 %1을(를) 열 수 없습니다: %2. 캡처하려면 네트워크 트래픽 캡처 권한(CAP_NET_RAW)이 필요합니다.</translation>
    </message>
    <message>
        <source>The capture filter is not valid: %1</source>
        <translation>캡처 필터가 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>The capture filter could not be set: %1</source>
        <translation>캡처 필터를 설정할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The capture ended with an error: %1</source>
        <translation>캡처가 오류로 끝났습니다: %1</translation>
    </message>
    <message>
        <source>The network adapters could not be listed: %1</source>
        <translation>네트워크 어댑터 목록을 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No network adapter has the address %1.</source>
        <translation>주소가 %1인 네트워크 어댑터가 없습니다.</translation>
    </message>
    <message>
        <source>The capture folder %1 could not be made.</source>
        <translation>캡처 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be made.</source>
        <translation>캡처 파일 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be written: %2</source>
        <translation>캡처 파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>PanoptixClient</name>
    <message>
        <source>Please try again</source>
        <translation>다시 시도하세요</translation>
    </message>
    <message>
        <source>PZ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>PZ5가 서버에 연결할 수 없습니다. 인터넷 연결이 끊겼거나 방화벽 또는 콘텐츠 필터에 의해 차단되었을 수 있습니다</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>잘못된 액세스 코드입니다.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1에 로그인하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1에 이미 다른 위치에서 로그인했습니다.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1에 이미 같은 위치에서 로그인했습니다.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>잘못된 계정입니다.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>데이터 서버 연결 오류</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>회의 접근이 거부되었습니다 (일회용 암호가 잘못됨)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>만료된 계정입니다.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>동시 회의가 너무 많습니다</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>나중에 다시 시도하거나 계정을 업그레이드하세요</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>잘못된 회의입니다.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>파일을 찾을 수 없거나 파일 소유자가 아닙니다.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>데이터 서비스 매개 변수 오류입니다.  소프트웨어를 업데이트하세요.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>예약된 시간 외에는 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>DNS 주소 확인 정보 코드.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>데이터 통화가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>잘못된 데이터 세션입니다.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>데이터 서버가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>이 회의는 정원이 찼습니다.
호스트나 진행자에게 연락하여 참가할 수 있도록 회의 정원을 조정해 달라고 요청하세요.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>이 회의는 잠겨 있습니다.
호스트나 진행자에게 연락하여 참가할 수 있도록 회의 잠금을 해제해 달라고 요청하세요.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>암호가 필요합니다.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>잘못된 암호입니다.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>최상위 공급자에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>잘못된 인증서입니다.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>SSL 라이브러리가 없습니다.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>데이터 통화 정보 코드</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>소프트웨어 업데이트가 필요합니다.</translation>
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
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>A join link for session %1 arrived on this call. Join the session?</source>
        <translation>이 통화로 세션 %1의 참가 링크가 도착했습니다. 세션에 참가하시겠습니까?</translation>
    </message>
    <message>
        <source>Voice Call</source>
        <translation>음성 통화</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>발표자 보기: %1</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>화면 공유가 중지됨</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>디스플레이 구성이 변경되어 화면 공유가 중지되었습니다. 디스플레이 구성은 화면 공유 전에 변경해야 합니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Someone else</source>
        <translation>다른 사람</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1님이 이미 발표 중입니다.  대신 발표하시겠습니까?</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>알 수 없는 데이터 서버 오류(%1)입니다.  다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1: 총 %2</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>발표에 %1</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>음성 브리지에 %1</translation>
    </message>
    <message>
        <source>at</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>in</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>이름을 클릭하면 원격 제어, 공동 발표자 또는 원격 지원 기능을 제공할 수 있습니다.</translation>
    </message>
    <message>
        <source>Participant Options</source>
        <translation>참가자 옵션</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>발언 완료</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>손 내리기</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>마이크 음소거 해제</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>손 들기</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>마이크 열기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>제어 권한 부여</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>제어 권한 취소</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>발표 중지</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>발표자로 지정</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>원격 지원 중지</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>원격 지원 제공</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>진행자 권한 취소</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>진행자 권한 부여</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>역할순 정렬</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>도착순 정렬</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>화면 공유 설정</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>웹 프록시 로그인</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>사용자 이름(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>암호(&amp;P)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>공유됨</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>숨겨진 영역은 게스트에게 초록색으로 표시됩니다</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>공유 안 됨</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>공유하려면 선택</translation>
    </message>
    <message>
        <source>Abstract Command</source>
        <translation>추상 명령</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>알 수 없는 명령</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>슬라이드 배경 설정</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>슬라이드 배경 스타일 설정</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>문서 사각형 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s text</source>
        <translation>%1의 텍스트 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s rect</source>
        <translation>%1의 사각형 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s pen</source>
        <translation>%1의 펜 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s line</source>
        <translation>%1의 선 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s opacity</source>
        <translation>%1의 불투명도 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s polygon</source>
        <translation>%1의 다각형 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s rotation</source>
        <translation>%1의 회전 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s z-order</source>
        <translation>%1의 Z 순서 설정</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 이동</translation>
    </message>
    <message>
        <source>Set %1&apos;s closed state</source>
        <translation>%1의 닫힘 상태 설정</translation>
    </message>
    <message>
        <source>Set %1&apos;s brush</source>
        <translation>%1의 브러시 설정</translation>
    </message>
    <message>
        <source>Mirror %1 horizontally</source>
        <translation>%1 가로 대칭</translation>
    </message>
    <message>
        <source>Mirror %1 vertically</source>
        <translation>%1 세로 대칭</translation>
    </message>
    <message>
        <source>Set %1&apos;s style</source>
        <translation>%1의 스타일 설정</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>유니코드 제어 문자 삽입</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>녹화를 보려면 계정 설정을 완료하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>녹화 %1을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>녹화를 재생하려면 두 번 클릭하고,
 다른 옵션은 마우스 오른쪽 단추를 클릭하세요
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>녹화를 재생하려면 Enter 키를 누르고,
 다른 옵션은 Alt+Enter를 누르세요
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>%1 재생 (나에게 VoIP 사용)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>%1 재생 (나에게 VoIP 사용 안 함)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 재생</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>녹화 이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>녹화 삭제</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>설명순 정렬</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>번호순 정렬</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>길이순 정렬</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>만든 날짜순 정렬</translation>
    </message>
</context>
<context>
    <name>RecordingsPanel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>이 회의</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Search name, number, date</source>
        <translation>이름, 번호, 날짜 검색</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Unshare</source>
        <translation>공유 해제</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>The trash is empty</source>
        <translation>휴지통이 비어 있습니다</translation>
    </message>
    <message>
        <source>No recording matches the search</source>
        <translation>검색과 일치하는 녹화가 없습니다</translation>
    </message>
    <message>
        <source>No recordings</source>
        <translation>녹화 없음</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source> shared</source>
        <translation> 공유됨</translation>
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
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;1min</source>
        <translation>&lt;1분</translation>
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
        <translation>추가</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>액세스 코드는 서버에서 생성됩니다.</translation>
    </message>
    <message>
        <source>New Meeting</source>
        <translation>새 회의</translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation>즉석 회의</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>전화 접속 번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;</source>
        <translation>&quot;참가자가 전화로 참가하도록 허용&quot;에서 &quot;일반&quot;, &quot;수신자 부담&quot; 또는 둘 다를 선택하세요</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Parzel Teleconferencing Services&quot;.</source>
        <translation>&quot;Parzel Teleconferencing Services&quot;에 대해 전화 또는 VoIP 접속을 선택하세요.</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>진행자 PIN은 4자리여야 합니다.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>세션 이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>세션 정보</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>액세스 코드</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    게스트 옵션    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>게스트가 참가자 목록을 볼 수 있도록 허용</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>게스트가 모든 참가자에게 공개 채팅을 보낼 수 있도록 허용</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>게스트가 다른 게스트에게 비공개 채팅을 보낼 수 있도록 허용</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>참고: 게스트는 언제나 모든 진행자에게 비공개 채팅을 보낼 수 있습니다</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    음성 전화 회의 옵션    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>음성 서비스 없음</translation>
    </message>
    <message>
        <source>Parzel Teleconferencing Services</source>
        <translation>Parzel Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>참가자가 전화로 참가하도록 허용</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>진행자 PIN</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>4자리 숫자</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>수신자 부담 *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* 계정 활성화 필요</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>참가자가 컴퓨터 전화(VoIP)로 참가하도록 허용 **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the PZ5 program or the Parzel browser plugin.</source>
        <translation>참가자는 PZ5 프로그램이나 Parzel 브라우저 플러그인으로 대화할 수 있습니다.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** 프리미엄 계정 필요</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>게스트가 들어올 때 참가자 수 알려 주기</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>게스트가 참가하면 음소거</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>게스트가 직접 음소거를 해제하도록 허용</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>모든 알림음 및 알림 끄기</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>마지막 진행자가 나가면 모든 사람 연결 끊기</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>참고: 진행자가 있어야 세션이 시작됩니다</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>내 전화 회의 서비스 사용</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>전화 접속 번호</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>게스트 PIN</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>My Sessions</source>
        <translation>내 세션</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>세션을 보려면 계정 설정을 완료하세요.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>첫 번째 세션을 만드세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>%1을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>세션을 호스트하려면 두 번 클릭하고,
 다른 옵션은 마우스 오른쪽 단추를 클릭하세요
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>세션을 호스트하려면 Enter 키를 누르고,
 다른 옵션은 Alt+Enter를 누르세요
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>%1 호스트</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>%1 호스트 (나에게 VoIP 사용)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>%1 호스트 (나에게 VoIP 사용 안 함)</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>세부 정보 편집</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>다른 사람 초대</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>회의 삭제</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>%1 참가</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>번호순 정렬</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>회의 호스트</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>회의 참가</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>새 회의 추가</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>서비스 제공업체의 지시가 없으면 인증 서버를 변경하지 마세요.</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>오디오 출력 (%1ms 지터 버퍼)</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>계정 설정</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>로그 상세 수준 (다시 시작 필요)</translation>
    </message>
    <message>
        <source>Your account was not validated: the server %1 is not reached over a secure connection.</source>
        <translation>계정이 확인되지 않았습니다. 서버 %1에 보안 연결로 접속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Your account could not be validated (error 0x%1).</source>
        <translation>계정을 확인할 수 없습니다 (오류 0x%1).</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>계정 프로필</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>먼저 계정을 확인해야 합니다. 지금 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>먼저 네트워크 설정을 테스트해야 합니다. 지금 테스트하시겠습니까?</translation>
    </message>
    <message>
        <source>Some settings could not be saved: %1</source>
        <translation>일부 설정을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation>소리 설정을 열 수 없습니다. 소리 믹서(pavucontrol 등)가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>연결에 성공했습니다</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>초기 연결 테스트 실패</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>기본 계정</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>이 옵션을 사용하면 암호 없이 계정을 빠르게 전환할 수 있습니다.  <byte value="xd"/>
<byte value="xd"/>
- 공용 컴퓨터에서는 사용하지 마세요.  <byte value="xd"/>
- 안전한 개인 컴퓨터에서만 사용하세요.  <byte value="xd"/>
- 이 옵션을 끄려면 이 클라이언트 소프트웨어를 제거한 후 다시 설치해야 합니다.<byte value="xd"/>
<byte value="xd"/>
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The password of this account profile could not be kept, so you will have to type it again when you switch to it: %1</source>
        <translation>이 계정 프로필의 암호를 보관할 수 없어 이 프로필로 전환할 때 다시 입력해야 합니다: %1</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>계정 %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>&apos;%1&apos; 계정 프로필을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The proxy port &apos;%1&apos; is not a number from 1 to 65535.</source>
        <translation>프록시 포트 &apos;%1&apos;은(는) 1에서 65535 사이의 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>The proxy credentials could not be saved: %1</source>
        <translation>프록시 자격 증명을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>서버에 연결할 수 없음</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>오프라인이거나 방화벽 또는 콘텐츠 필터에 의해 차단되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>로그인 정보가 확인되었습니다</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>사용자 이름 또는 암호가 잘못됨</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>자격 증명이 잘못되었습니다. 사용자 이름과 암호를 다시 입력하세요.</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[설치됨: %1 %2] </translation>
    </message>
    <message>
        <source>Default: all but debug output</source>
        <translation>기본값: 디버그 출력을 제외한 전부</translation>
    </message>
    <message>
        <source>Speaker phone devices in use: click for the headset devices</source>
        <translation>스피커폰 장치 사용 중: 헤드셋 장치로 바꾸려면 클릭하세요</translation>
    </message>
    <message>
        <source>Headset devices in use: click for the speaker phone devices</source>
        <translation>헤드셋 장치 사용 중: 스피커폰 장치로 바꾸려면 클릭하세요</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>새 릴리스 자동 확인 안 함</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>새 안정 릴리스 자동 확인</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>새 개발 릴리스 자동 확인</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>로그 상세 수준</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>More</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>가장 자세히</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>오류 보고</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>충돌 덤프 수집 및 감시 사용 안 함</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>충돌 덤프 수집 및 감시 사용</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>발신자 번호 조회 URL</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>빠른 접근 URL (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    시작 옵션    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>응용 프로그램 자동 시작</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>최소화 상태로 시작</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    종료 옵션    </translation>
    </message>
    <message>
        <source>Exit button Closes PZ5 and its Tray Icon</source>
        <translation>종료 단추로 PZ5와 트레이 아이콘 닫기</translation>
    </message>
    <message>
        <source>Exit button Hides PZ5</source>
        <translation>종료 단추로 PZ5 숨기기</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>항상 묻기 </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    바로 가기 추가 ...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>내 바탕 화면</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>내 프로그램 메뉴</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    기타    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>호스트할 때 자동 공유</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>비공개 채팅을 공개 채팅과 함께 표시</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>로그를 파일로 저장</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>녹화 자동 공유</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>암호화 필요</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>화면 캡처 지연</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200밀리초)</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>계정 설정</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>프로필 되돌리기</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>여러 로그인 프로필 관리 (사용하지 않으려면 제거 필요)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    로그인 정보    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>사용자 이름이 이메일 주소일 수 있습니다.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>계정 유형 (읽기 전용)</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>인증 서버</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>계정 지우기</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>내 표시 이름</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>직함</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>전화</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>이 위치 또는 PC의 이름</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>온라인 관리...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>이 위치 또는 PC에서 수신 전화 받기</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>녹음 / 마이크</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>재생 / 헤드폰</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>재생 / 스피커</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>수신 전화 시 벨 울림</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>PC 스피커로도 벨 울림</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(수신 전화 시)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    고급 기능    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP TCP 신호</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>SIP 대상 포트</translation>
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
        <translation>    실시간 버퍼 크기 슬라이더    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>오디오 제어판</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    네트워크 프록시 설정    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>연결 유형</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>프록시 없음</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>프록시 자동 검색</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>웹 프록시 지정</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 프록시</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>HTTPS 프록시</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    음성 UDP 포트 번호 (응용 프로그램 다시 시작 필요)    </translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>무작위 (권장)</translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>지정</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    인터넷 정보    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>인터넷 속도</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>56K 전화 접속 모뎀</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>저속 DSL/케이블 모뎀</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>고속 DSL/케이블 모뎀</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>가장 가까운 위치</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>지정한 서버를 사용할 수 없으면 통화를 실패로 처리합니다.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>화이트보드 공유 옵션</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>현재 슬라이드 사본 공유</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>슬라이드 사본 공유 및 발표</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>화이트보드 발표자 변경</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private folder for the single-instance channel: %1</source>
        <translation>단일 인스턴스 채널용 개인 폴더가 없습니다: %1</translation>
    </message>
    <message>
        <source>The single-instance channel&apos;s path is too long for a local socket: %1</source>
        <translation>단일 인스턴스 채널의 경로가 로컬 소켓에 비해 너무 깁니다: %1</translation>
    </message>
    <message>
        <source>The single-instance channel is held by another user: %1</source>
        <translation>단일 인스턴스 채널을 다른 사용자가 사용 중입니다: %1</translation>
    </message>
    <message>
        <source>The client is already running but does not answer. Close it (or end it if it hangs) and start the client again.</source>
        <translation>클라이언트가 이미 실행 중이지만 응답하지 않습니다. 클라이언트를 닫은 후(멈췄으면 종료한 후) 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>게스트</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>텍스트 기본 설정</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>글꼴 패밀리</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>텍스트 스타일</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>텍스트 편집기</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>탭 간격</translation>
    </message>
</context>
<context>
    <name>TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>굵은 텍스트</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>기울임꼴 텍스트</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>밑줄 텍스트</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>텍스트 양쪽 맞춤</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>텍스트 왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>텍스트 가운데 맞춤</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>텍스트 오른쪽 맞춤</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>편집 취소</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>편집 완료</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>사용법 동영상을 보려면 계정 설정을 완료하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>녹화 %1을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>펜 크기 설정</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>1에서 50 사이의 펜 크기를 선택하세요:</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>삭제(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>통합 문서 저장(&amp;S)</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>새 슬라이드(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>눈금에 맞추기(&amp;S)</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>눈금에 맞추기</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>시계 방향으로 45° 회전(&amp;4)</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>45° 회전</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>시계 반대 방향으로 45° 회전(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>캔버스 크기(&amp;C)...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>가로로 뒤집기(&amp;H)</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>도형을 가로로 대칭</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>세로로 뒤집기(&amp;V)</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>도형을 세로로 대칭</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>맨 앞으로 이동(&amp;F)</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Z 순서에서 도형을 맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>맨 뒤로 이동(&amp;B)</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Z 순서에서 도형을 맨 뒤로 보내기</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>실제 크기로(&amp;A)</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>배율 1:1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>통합 문서 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>통합 문서 닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>다른 이름으로 통합 문서 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>새 슬라이드에 붙여넣기(&amp;N)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>모두 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>모두 선택 해제(&amp;D)</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>눈금 표시(&amp;G)</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>크기 조정(&amp;E)...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>시계 방향으로 90° 회전(&amp;9)</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>시계 반대 방향으로 90° 회전(&amp;0)</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>시계 방향으로 180° 회전(&amp;1)</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>사용자 지정 회전(&amp;U)...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>도움말 항목(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>자습서(&amp;U)</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>도구 모음 위치 변경(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>기록 보기(&amp;H)</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>다각형 닫기(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>책갈피 보기(&amp;B)</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>원래 크기로 복원</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>파일에서(&amp;F)...</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>URL에서...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>클립보드에서(&amp;C)</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>배경 지우기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>크기 조정 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>크기 조정(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>늘이기(&amp;T)</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>가운데(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>바둑판식(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>창에 맞추기(&amp;F)</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>너비에 맞추기(&amp;W)</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>높이에 맞추기(&amp;H)</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>세션 일시 중지</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>앞으로 가져오기(&amp;B)</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Z 순서에서 도형을 앞으로 가져오기</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>뒤로 보내기(&amp;S)</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Z 순서에서 도형을 뒤로 보내기</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>슬라이드 지우기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>새 통합 문서(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>보드 공유 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>세션 재개</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>포인터(&amp;P)</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>슬라이드 복제(&amp;P)</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>빈 슬라이드 삭제(&amp;T)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>색 바꾸기</translation>
    </message>
    <message>
        <source>D, Ctrl+Shift+S</source>
        <translation>D, Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>기본 색으로 재설정</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>재설정(&amp;R)...</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>보드 공유 중지(&amp;T)</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>발표 가져오기</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>클라이언트 대기</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>서버에 연결</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>연결 메뉴 숨기기</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>슬라이드 다시 불러오기</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>발표자로 승격</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>나를 진행자로</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>나를 발표자로</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>발표 일시 중지 (디버그)</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>학생 포인터 허용</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>학생이 포인터를 사용하도록 허용</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>클라우드 접근 테스트</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>클라우드에서 열기</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>슬라이드를 이미지로 저장(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>통합 문서 인쇄(&amp;P)...</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>알 수 없는 명령 추가</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>새 BPMN 슬라이드</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>텍스트 기본 설정 구성...</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>동영상 도형 추가</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>슬라이드에서 새 스냅숏</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>게스트용으로 공유 슬라이드 복제</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>통합 문서 압축 및 저장...</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>통합 문서를 클라우드에 업로드</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>통합 문서 압축</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>배경(&amp;B)</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>라이브러리에서</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard History</source>
        <translation>화이트보드 기록</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host Now</source>
        <translation>지금 호스트</translation>
    </message>
    <message>
        <source>Host A Session Wizard</source>
        <translation>세션 호스트 마법사</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>사용 가능한 회의:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>액세스 코드:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>VoIP로 전화:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>즉시 공유 시작:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>게스트에게 참가자 목록 표시:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>게스트 공개 채팅 가능:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>게스트 간 비공개 채팅:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>게스트가 참가하면 음소거:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>게스트가 직접 음소거 해제 가능:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>음성 전화 접속 번호:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>진행자 액세스 코드:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>게스트 액세스 코드:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 (PIN %2)</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP 사용 불가)</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>먼저 새 세션을 만드세요</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>회의 만들기</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>회의 편집</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>회의 호스트</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>선택한 예약 세션 또는 새 회의 만들기</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>초대 마법사</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>음성 전화 회의에 참가하려면 &lt;b&gt;%1&lt;/b&gt;(으)로 전화하여 PIN을 입력하세요: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>다음 안내를 따르세요</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>세션 %1에 다른 사람을 초대하려면 다음 안내를 따르세요</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>이메일로 다른 사람 초대</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>게스트 이메일 주소를 쉼표로 구분하여 입력하고 &lt;b&gt;이메일 보내기&lt;/b&gt;를 클릭하세요</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>게스트에게 이름과 이메일 묻기</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>원격 지원 제공</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>전화 회의 사용</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>하나 이상의 이메일 주소를 쉼표로 구분하여 입력하세요</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>목록에서 잘못된 이메일 주소를 고치세요</translation>
    </message>
    <message>
        <source>The invitation could not be sent: no session is chosen</source>
        <translation>초대를 보낼 수 없습니다. 선택한 세션이 없습니다</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>이메일 초대를 보내는 중...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>이메일 초대를 보낼 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>이메일 초대를 보냈습니다</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>오류:  먼저 이메일을 보내거나 취소하세요</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>메신저로 다른 사람 초대</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Copy Invite Message&lt;/b&gt;, then open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>&lt;b&gt;초대 메시지 복사&lt;/b&gt;를 클릭한 다음 메신저를 열고 클립보드의 &lt;b&gt;초대 메시지&lt;/b&gt;를 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>게스트에게 이름과 이메일 묻기</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>원격 지원 제공</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>전화 회의 사용</translation>
    </message>
    <message>
        <source>Copy Invite Message</source>
        <translation>초대 메시지 복사</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>%1%2에서 만나요</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt;:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;초대 메시지&lt;/b&gt;:&lt;br /&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is now in your clipboard:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;초대 메시지&lt;/b&gt;가 클립보드에 있습니다:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>전화로 다른 사람 초대</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>게스트에게 다음과 같이 안내하세요:&lt;ol&gt;&lt;li&gt;&lt;p&gt;웹 브라우저를 열고 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;(으)로 이동합니다&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&quot;회의 참가&quot;를 클릭합니다&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;액세스 코드를 입력합니다: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;참가자 목록에 표시할 이름과 이메일 주소를 입력합니다&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;다음에 이 정보를 다시 입력하지 않으려면 &quot;기억하기&quot;를 선택합니다&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&quot;참가&quot; 또는 &quot;원격 지원 받기&quot; 단추를 클릭하여 세션에 연결합니다&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>다른 사람 초대</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>다른 사람을 어떻게 초대하시겠습니까</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>세션 %1에 다른 사람을 어떻게 초대하시겠습니까</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>전화로 초대(&amp;T)</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>메신저로 초대(&amp;I)</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>이메일로 초대(&amp;E)</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>사용 가능한 세션:</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>Please respond to me by email.</source>
        <translation>이메일로 답장해 주세요.</translation>
    </message>
    <message>
        <source>The sign-in server passed the sign-in on to yet another server.</source>
        <translation>로그인 서버가 로그인을 또 다른 서버로 넘겼습니다.</translation>
    </message>
    <message>
        <source>The service named a sign-in server that is not its own: %1</source>
        <translation>서비스가 자체 서버가 아닌 로그인 서버를 지정했습니다: %1</translation>
    </message>
    <message>
        <source>The sign-in server %1 could not be reached.</source>
        <translation>로그인 서버 %1에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>서버 %1에 대한 초기 연결 테스트에 실패했습니다.</translation>
    </message>
    <message>
        <source>The web server&apos;s reply could not be read.</source>
        <translation>웹 서버의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The web server answered HTTP status %1.</source>
        <translation>웹 서버가 HTTP 상태 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>계정이 활성화되지 않았습니다.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>브라우저에서 다음을 열려면 확인을 클릭하세요:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>사용 가능한 데이터 서버 없음</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>웹 서버에 연결할 수 없음</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>중요 알림</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>알 수 없는 서버 응답(%1)입니다.  다시 시도하세요.</translation>
    </message>
    <message>
        <source>Thank You. Your support submission was successful.</source>
        <translation>감사합니다. 지원 요청을 보냈습니다.</translation>
    </message>
    <message>
        <source>Your support submission could not be sent. Please try again later.</source>
        <translation>지원 요청을 보낼 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>잘못되었거나 비어 있는 파일은 업로드할 수 없습니다: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>새 회의실 추가</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>새 회의실 이름 입력</translation>
    </message>
    <message>
        <source>The room could not be created. Please try again later.</source>
        <translation>회의실을 만들 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>회의실 설정을 조정할 수 있는 회의실 정보 페이지로 이동합니다.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Undock</source>
        <translation>도킹 해제</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>내 세션</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>작업 ▾</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>참가자 (%1)</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>참가자</translation>
    </message>
    <message>
        <source>Hand Raise (%1)</source>
        <translation>손 든 사람 (%1)</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>손 든 사람</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>발표</translation>
    </message>
    <message>
        <source>Meeting Page</source>
        <translation>회의 페이지</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>발표 영역의 화면 캡처 저장</translation>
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
        <translation>%2의 PZ%1</translation>
    </message>
    <message>
        <source>Error Loading Locale</source>
        <translation>언어를 불러오는 중 오류</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>언어 파일을 불러올 수 없습니다.
lang_*.qm이 올바른 폴더에 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>통화를 끊고 응용 프로그램을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>4자리 이상의 PIN을 선택하세요:
 (컴퓨터 접근을 허용하려면 지원을 제공하는
 사람에게 PIN을 알려 주세요.)</translation>
    </message>
    <message>
        <source>The remote-support PIN could not be kept in the desktop&apos;s secret store: %1</source>
        <translation>원격 지원 PIN을 데스크톱 비밀 저장소에 보관할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>내 번호: %1</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>자동 원격 지원 모드</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>자동 원격 지원 모드 끝내기</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>원격 지원</translation>
    </message>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>자동 공유 지원용 액세스 코드를 입력하세요:
 (지원을 제공하는 사람이 알려 줍니다.)</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>진행자가 연결을 끊었습니다</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>진행자가 회의를 끝냈습니다</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>원격 지원 요청이 거절되었습니다.</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>%1님이 시스템을 원격 제어하도록 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>발신자: %1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>회의: %1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>자동 지원 모드를 유지하려고 회의실에 다시 전화하는 중입니다.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>자동 구성 링크를 사용하려면 먼저 현재 회의에서 연결을 끊어야 합니다. 회의 연결을 끊은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>계속하려면 필수 업데이트를 설치해야 합니다.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>VoIP 스택이 제대로 초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation>즉석 회의</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  This will allow guests to take control of of your system at any time.</source>
        <translation>종속 모드로 전환하시겠습니까?  게스트가 언제든지 시스템을 제어할 수 있게 됩니다.</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing.</source>
        <translation>전화를 걸기 전에 현재 회의의 연결을 끊어야 합니다.</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>전화를 걸기 전에 현재 회의의 연결을 끊어야 합니다. 지금 끊으시겠습니까?</translation>
    </message>
    <message>
        <source>This account offers no test recording to play.</source>
        <translation>이 계정에는 재생할 테스트 녹화가 없습니다.</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>웹 캐시 지우기</translation>
    </message>
    <message>
        <source>The web cache is cleared: the service&apos;s pages are loaded anew.</source>
        <translation>웹 캐시를 지웠습니다. 서비스 페이지를 새로 불러옵니다.</translation>
    </message>
    <message>
        <source>The web cache in %1 could not be cleared completely.</source>
        <translation>%1의 웹 캐시를 완전히 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>내 설정 테스트 재생의 연결을 끊으시겠습니까?</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>글꼴을 불러오는 중 오류 </translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>%1님이 원격 지원을 제공하도록 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>지금 원격 제어 중입니다</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>원격 제어가 종료되었습니다</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>녹화 재생</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>8자리 재생 번호를 입력하세요:</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>실시간 지원</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>발표자 모듈 불러옴(&amp;M)</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>발표자 모듈 불러오기(&amp;M)</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>발표자 모듈 사용 불가(&amp;M)</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>화이트보드 이미지를 업로드하는 중입니다. 잠시 기다리세요...</translation>
    </message>
    <message>
        <source>Uploading Images</source>
        <translation>이미지 업로드 중</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>No new translation is installed. Put your translation file lang_new.qm into the folder
%1
and choose New Translation again.</source>
        <translation>새 번역이 설치되어 있지 않습니다. 번역 파일 lang_new.qm을 다음 폴더에 넣고
%1
새 번역을 다시 선택하세요.</translation>
    </message>
    <message>
        <source>The %1 translation is not installed, so the texts stay as they are.</source>
        <translation>%1 번역이 설치되어 있지 않아 텍스트가 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>마이크(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>스피커(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>모든 참가자 음소거(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>모든 참가자 음소거 해제(&amp;U)</translation>
    </message>
    <message>
        <source>The meeting could not be locked.</source>
        <translation>회의를 잠글 수 없습니다.</translation>
    </message>
    <message>
        <source>The meeting could not be unlocked.</source>
        <translation>회의 잠금을 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>이 세션을 잠그시겠습니까?  세션이 잠기면 연결이 끊긴 사람은 다시 들어올 수 없습니다.</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>회의를 끝내고 회의실의 모든 사람 연결을 끊으시겠습니까?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>현재 회의에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>중요 알림</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>공유 세션이 다른 컴퓨터에서 보이는 모습</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>스냅숏 자동 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The meeting was lost: the connection to its data server ended.</source>
        <translation>회의가 끊겼습니다. 데이터 서버와의 연결이 종료되었습니다.</translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with its access code.</source>
        <translation>다시 참가하려면 회의의 액세스 코드로 다시 참가하세요.</translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with the access code %1.</source>
        <translation>다시 참가하려면 액세스 코드 %1(으)로 회의에 다시 참가하세요.</translation>
    </message>
    <message>
        <source>These chat lines were not delivered:</source>
        <translation>다음 채팅 줄은 전달되지 않았습니다:</translation>
    </message>
    <message>
        <source>Meeting Lost</source>
        <translation>회의 끊김</translation>
    </message>
    <message>
        <source>The meeting is not answering; waiting for it...</source>
        <translation>회의가 응답하지 않습니다. 기다리는 중...</translation>
    </message>
    <message>
        <source>Meeting Not Answering</source>
        <translation>회의가 응답하지 않음</translation>
    </message>
    <message>
        <source>The meeting has not answered for a minute. The client waits for it a little longer before it gives the meeting up.</source>
        <translation>회의가 1분 동안 응답하지 않았습니다. 클라이언트가 회의를 포기하기 전에 조금 더 기다립니다.</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>연결 끊기 메뉴</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>음소거 메뉴</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>내 마이크 음소거 해제(&amp;M)</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>내 마이크 음소거(&amp;M)</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>발표 메뉴</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>발표 일시 중지(&amp;P)</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>발표 재개(&amp;P)</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>녹화 메뉴</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>녹화 대화 상자 열기...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>내 녹화 온라인 관리...</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>주석 메뉴</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>공유 화이트보드</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>바탕 화면 주석</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>볼륨 조절(&amp;V)</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>권한을 부여/취소하려면 클릭</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> (진행자)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>계정 프로필 관리</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>There is no voice connection, so there is no microphone to mute or unmute.</source>
        <translation>음성 연결이 없어 음소거하거나 해제할 마이크가 없습니다.</translation>
    </message>
    <message>
        <source>Hand Raised</source>
        <translation>손 듦</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>손 내림</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>녹화를 시작/중지할 수 없습니다.<byte value="xd"/>
정보 코드: 작업 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>서버의 데이터를 처리하는 중 오류가 발생했습니다. 도움이 필요하면 &lt;a href=&quot;%1&quot;&gt;여기를 클릭&lt;/a&gt;하세요.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>바탕 화면이나 응용 프로그램을 공유하려면 발표자 모듈 드라이버 때문에 컴퓨터를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>UDP 트래픽이 차단된 것으로 보여 음성 기능을 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>오디오 하위 시스템에 문제가 있어 컴퓨터를 다시 시작해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>손상된 타일이 감지되었습니다.  원격 이미지를 볼 때 문제가 없도록 클라이언트를 최신 버전으로 업데이트하세요.</translation>
    </message>
    <message>
        <source>You are not presenting</source>
        <translation>발표하고 있지 않습니다</translation>
    </message>
    <message>
        <source>pz5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>pz5가 서버에 연결할 수 없습니다.

오프라인이거나 방화벽 또는 콘텐츠 필터에 의해 차단되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>서버에 다시 연결하시겠습니까, 아니면 오프라인 모드로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>오프라인 유지</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>온라인 전환</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (오프라인 모드)</translation>
    </message>
    <message>
        <source>Error loading QML</source>
        <comment>An error occured while loading the QML file.</comment>
        <translation>QML을 불러오는 중 오류</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>의견</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>이미 다음 위치에서 로그인했습니다:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>대신 이 위치에서 로그인하시겠습니까?</translation>
    </message>
    <message>
        <source>The whiteboard asks to send your log file to support (%1).

Send it now?</source>
        <translation>화이트보드가 로그 파일을 지원 팀(%1)에 보내도록 요청합니다.

지금 보내시겠습니까?</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>관리자 권한으로 실행 중</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>관리자 권한으로 실행</translation>
    </message>
    <message>
        <source>Presenter Module Installed Successfully</source>
        <translation>발표자 모듈이 설치되었습니다</translation>
    </message>
    <message>
        <source>Presenter Error</source>
        <translation>발표자 오류</translation>
    </message>
    <message>
        <source>Congratulations!  You will be able to present during a session.</source>
        <translation>축하합니다!  세션 중에 발표할 수 있습니다.</translation>
    </message>
    <message>
        <source>Could not install the Presenter Module.  This module requires Administrator Rights.  Please contact Support if you experience any issues.</source>
        <translation>발표자 모듈을 설치할 수 없습니다.  이 모듈에는 관리자 권한이 필요합니다.  문제가 있으면 지원 팀에 문의하세요.</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>발표를 요청하시겠습니까?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>발표 권한을 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>발표 보기(&amp;R)</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>발표 숨기기(&amp;R)</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>암호화된 채팅 및 발표</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>%1님을 발표자로 지정</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;님에게 원격 제어 권한을 부여하시겠습니까?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>%1님에게 원격 지원 제공</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>%1님의 화이트보드 공유 허용</translation>
    </message>
    <message>
        <source>Remote control was terminated: %1 left the meeting.</source>
        <translation>원격 제어가 종료되었습니다. %1님이 회의에서 나갔습니다.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>전화 통화에 데이터 세션이 추가되었습니다</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>이제 데이터 세션에 연결되었습니다</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>데이터 세션에 전화 통화가 추가되었습니다</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>이제 전화 통화에 연결되었습니다</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>연결 끊는 중</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>전화 통화에서 데이터 세션이 제거되었습니다</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>데이터 세션에서 전화 통화가 제거되었습니다</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>통화 연결이 끊겼습니다</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>재생 시작됨</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>재생 중지됨</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (유휴)</translation>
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
        <translation>준비</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>녹화 진행 중</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>녹화 중지됨</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>음성 메일</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>음성 메일</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>새 회의 추가(&amp;N)</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>회의 호스트(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>회의 참가(&amp;J)</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>계정 설정</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>오디오 조정 마법사(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>다른 사람 초대(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>회의 잠금(&amp;L)</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>회의 잠금 해제(&amp;L)</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>업데이트 중...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>손 들기(&amp;H)</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>손 내리기(&amp;H)</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>모두 음소거(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>모두 음소거 해제(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>연결 끊기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>내 연결 끊기(&amp;D)</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>모두 연결 끊기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>발표 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>발표 설정(&amp;T)</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>게스트</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>진행자</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>발표 중</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>지원받는 중</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>지원하는 중</translation>
    </message>
    <message>
        <source>Voice is switched off, so there is no phone. Tools &gt; Enable VoIP switches it on when you are not in a meeting.</source>
        <translation>음성이 꺼져 있어 전화가 없습니다. 회의 중이 아닐 때 도구 &gt; VoIP 사용으로 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>눌러서 전화 걸기</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>네트워크 케이블 연결 안 됨</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>음성 연결이 예기치 않게 끊겼습니다. 문제 해결 방법은 다음 링크를 참조하세요:
&lt;a href=&apos;%1&apos;&gt;여기를 클릭하세요.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>수신 전화</translation>
    </message>
    <message>
        <source>from</source>
        <translation>발신</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>발신자 번호</translation>
    </message>
    <message>
        <source>to</source>
        <translation>수신</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>통화 중</translation>
    </message>
    <message>
        <source>Voice Mail Menu</source>
        <translation>음성 메일 메뉴</translation>
    </message>
    <message>
        <source>My Voice Mail (%1 new %2)</source>
        <translation>내 음성 메일 (새 %2 %1개)</translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>녹화를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>새 %2 %1개</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>새 메일 %1개, 이전 메일 %2개 (%3)</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>VoIP 사용 안 함(&amp;V)</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>VoIP 사용(&amp;V)</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>The service&apos;s address is not known yet, so its page cannot be shown.</source>
        <translation>서비스 주소를 아직 알 수 없어 페이지를 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>This desktop has no web browser to show the page. Its address is:
%1</source>
        <translation>이 데스크톱에는 페이지를 표시할 웹 브라우저가 없습니다. 주소:
%1</translation>
    </message>
    <message>
        <source>Remote Support requests from the supporter with your PIN are accepted automatically. Click below to exit.</source>
        <translation>PIN을 가진 지원자의 원격 지원 요청은 자동으로 수락됩니다. 끝내려면 아래를 클릭하세요.</translation>
    </message>
    <message>
        <source>The audio tuning wizard runs between meetings: leave the meeting first</source>
        <translation>오디오 조정 마법사는 회의 사이에만 실행됩니다: 먼저 회의에서 나가세요</translation>
    </message>
    <message>
        <source>Voice is switched on or off between meetings: leave the meeting first</source>
        <translation>음성은 회의 사이에만 켜거나 끌 수 있습니다: 먼저 회의에서 나가세요</translation>
    </message>
    <message>
        <source>Voice is switched on or off between calls: hang up first</source>
        <translation>음성은 통화 사이에만 켜거나 끌 수 있습니다: 먼저 전화를 끊으세요</translation>
    </message>
    <message>
        <source>%1 is not answering: the shared picture is closed until the presenter is heard again</source>
        <translation>%1 님이 응답하지 않습니다: 발표자의 응답이 다시 올 때까지 공유 화면이 닫힙니다</translation>
    </message>
    <message>
        <source>Presenter</source>
        <comment>chat notice</comment>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <comment>chat notice</comment>
        <translation>발표자 아님</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <comment>chat notice</comment>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <comment>chat notice</comment>
        <translation>재생 중지됨</translation>
    </message>
    <message>
        <source>The new translation %1 is damaged and could not be loaded, so the texts stay as they are. Put a working lang_new.qm in its place and choose New Translation again.</source>
        <translation>새 번역 %1이(가) 손상되어 불러올 수 없으므로 텍스트가 그대로 유지됩니다. 그 자리에 작동하는 lang_new.qm을 넣고 새 번역을 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <comment>call duration ; access code</comment>
        <translation>진행 시간: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>pz4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>환경 설정(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>로그 보기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>전화(&amp;C)</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>참가자 목록 보기</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>손 든 사람 목록 보기</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>텍스트 채팅(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>공유(&amp;S)</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>새 버전 확인(&amp;N)</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>원격 제어(&amp;C)</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>음성 메일</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>세션을 잠그려면 클릭</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>원격 보기 표시</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>손을 들려면 클릭</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>공유 일시 중지</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>왼쪽에 도킹</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>오른쪽에 도킹</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>떠 있는 창</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>항상 위에 떠 있는 창</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>대기열 테스트</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>대기열 멤버십 없음</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>로그인(&amp;L)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>시스템 정보(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>지원(&amp;S)</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>스피커폰</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>발표자 모듈 불러오기(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>SIP(&amp;S)</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>VoIP 사용(&amp;V)</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>오디오 조정 마법사</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>통화 정보</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>새로운 기능...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>지원 팀에 로그 업로드</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>지원 팀에 스크린샷 업로드</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>내가 보내는 화면</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>뷰어 크기 조정</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>바로 가기 만들기</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>관리자 권한으로 실행</translation>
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
        <translation>새 번역</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>계정 프로필 관리</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP TCP 신호</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>시작 화면</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>회의 나가기</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>진행자 관리</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>자동 원격 지원 설정</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>웹 캐시 지우기</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>온라인 전환</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>로그인...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>회의 의견</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>웹 화이트보드 사용</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>웹 화이트보드 다시 불러오기</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>개발자 기능</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>녹화 재생...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>실시간 지원</translation>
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
        <translation>로그인</translation>
    </message>
    <message>
        <source>PzPhone</source>
        <translation>PzPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>번호 누르기</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>여기에 액세스 코드 또는 음성 번호 입력</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>끊기</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>내 녹화</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>사용법 동영상</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>내 세션</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>이름을 클릭하면 원격 제어, 공동 발표자 또는 원격 지원 기능을 제공할 수 있습니다.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>손 든 사람</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>자동 수락</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>채팅할 사람을 선택하세요</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>여기에 채팅 입력:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>항상 최신 채팅을 보려면 여기를 클릭하세요</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>텍스트 채팅을 보내려면 여기를 클릭하세요</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>계정 프로필 선택</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>오디오(&amp;A)</translation>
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
        <translation>현재 회의에서 나가시겠습니까?</translation>
    </message>
</context>
<context>
    <name>pzphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP: 수신 전화</translation>
    </message>
    <message>
        <source>from</source>
        <translation>발신</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>발신자 번호</translation>
    </message>
    <message>
        <source>to</source>
        <translation>수신</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>음성 스택 %1을(를) 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>전송 %1을(를) 만드는 중 오류</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>음성 스택 %1을(를) 시작하는 중 오류</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>소리 출력 장치를 찾을 수 없습니다.  스피커나 헤드셋을 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>음성 서버에 연결하는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>The voice module could not be loaded (%1). Meetings are joined without voice.</source>
        <translation>음성 모듈을 불러올 수 없습니다(%1). 음성 없이 회의에 참가합니다.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>계속하려면 필수 업데이트를 설치해야 합니다.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>새 버전의 클라이언트 소프트웨어를 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>다운로드 시작(&amp;S)</translation>
    </message>
    <message>
        <source>%1% Downloaded</source>
        <translation>%1% 다운로드됨</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>설치 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>다운로드 크기 오류입니다.  %1바이트가 필요하지만 %2바이트를 받았습니다.  다시 시도하세요</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>다운로드가 완료되지 않았습니다.  다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>0% 다운로드됨</translation>
    </message>
    <message>
        <source>na</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>다운로드 취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>다운로드 시작(&amp;S)</translation>
    </message>
</context>
</TS>
