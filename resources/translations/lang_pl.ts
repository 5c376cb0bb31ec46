<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessCodeField</name>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Nieprawidłowy kod dostępu.</translation>
    </message>
    <message>
        <source>An access code holds digits, &quot;*&quot; and &quot;#&quot; only.</source>
        <translation>Kod dostępu zawiera tylko cyfry, „*” i „#”.</translation>
    </message>
</context>
<context>
    <name>AccountTypeText</name>
    <message>
        <source>Not Validated</source>
        <translation>Niezweryfikowane</translation>
    </message>
    <message>
        <source>Host [%1]</source>
        <translation>Gospodarz [%1]</translation>
    </message>
    <message>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gość</translation>
    </message>
    <message>
        <source>[InActive]</source>
        <translation>[Nieaktywne]</translation>
    </message>
    <message numerus="yes">
        <source>%n Seats</source>
        <translation>
            <numerusform>%n miejsce</numerusform>
            <numerusform>%n miejsca</numerusform>
            <numerusform>%n miejsc</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestrix Employee</source>
        <translation>Pracownik firmy Kestrix</translation>
    </message>
    <message numerus="yes">
        <source>%n Queues</source>
        <translation>
            <numerusform>%n kolejka</numerusform>
            <numerusform>%n kolejki</numerusform>
            <numerusform>%n kolejek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation>Teraz niedostępne: %1</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>Teraz niedostępne</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Dołączanie…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Rooms ▾</source>
        <translation>Pokoje ▾</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentuj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation>Tylko gospodarz lub moderator przekazuje prezentację</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Adnotuj</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Zatrzymaj nagr.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Opuść rękę</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Podnieś rękę</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unlock the meeting</source>
        <translation>Odblokuj spotkanie</translation>
    </message>
    <message>
        <source>Lock the meeting</source>
        <translation>Zablokuj spotkanie</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Zaproś</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Zaproś innych</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Wszyscy</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation>Głośnik ▾</translation>
    </message>
    <message>
        <source>Speaker devices</source>
        <translation>Urządzenia głośnikowe</translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation>Mikr. ▾</translation>
    </message>
    <message>
        <source>Microphone devices</source>
        <translation>Urządzenia mikrofonowe</translation>
    </message>
</context>
<context>
    <name>AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>Rysuj na ekranie</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>Rysuj na tablicy</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>Zapisz adnotację</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>Wczytaj adnotację</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>Ustaw kolor pióra</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>Rysuj odręcznie</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>Rysuj linie proste</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>Rysuj strzałkę</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Wyróżnij</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>Rysuj elipsę/okrąg</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>Rysuj prostokąt/kwadrat</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Nie udało się zapisać do %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>Ustaw folder roboczy</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>Ustaw przedrostek nazwy pliku</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>Zapisz adnotację do pliku</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>Wpisz przedrostek pliku</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>Wybierz folder roboczy</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>Folder roboczy</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>Wczytaj adnotację z pliku</translation>
    </message>
    <message>
        <source>Images: *.png *.gif *.jpg *.jpeg *.bmp</source>
        <translation>Obrazy: *.png *.gif *.jpg *.jpeg *.bmp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>No Saved Annotations</source>
        <translation>Brak zapisanych adnotacji</translation>
    </message>
    <message>
        <source>Nothing is drawn on the screen, so there is no annotation to save.</source>
        <translation>Na ekranie nic nie narysowano, więc nie ma adnotacji do zapisania.</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>Czat publiczny</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>Wszyscy moderatorzy</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Czat tekstowy</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>Czat niedozwolony</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>Usunięto czat od nieznanej osoby</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>Prywatnie do %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (publicznie)</translation>
    </message>
    <message>
        <source>emoticons %1</source>
        <translation>emotikony %1</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>włączone</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>Czat prywatny z &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Wpisz tu wiadomość:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>Czat publiczny niedozwolony</translation>
    </message>
    <message>
        <source>No moderator is known in this meeting: write to the presenter or in Public Chat</source>
        <translation>W tym spotkaniu nie jest znany żaden moderator: napisz do prezentera lub na czacie publicznym</translation>
    </message>
    <message>
        <source>No other moderator is known in this meeting</source>
        <translation>W tym spotkaniu nie ma innego znanego moderatora</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Jasnoszary</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Colorpicker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Bez koloru</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>Zakończ wyróżnianie</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Get more details</source>
        <translation>Więcej szczegółów</translation>
    </message>
    <message>
        <source>Packet Capture</source>
        <translation>Przechwytywanie pakietów</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    Opcje przechwytywania pakietów    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>Wykryj sterownik przechwytywania pakietów</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Rozpocznij przechwytywanie</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Zatrzymaj przechwytywanie</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>Wyślij zapis do zespołu wsparcia</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>Przechwycone pakiety</translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client.</source>
        <translation>Panoptix, klient konferencji internetowych.</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Ukryj okno</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>Kliknij „Więcej szczegółów”, aby dowiedzieć się, jak zainstalować wymagany sterownik przechwytywania pakietów</translation>
    </message>
    <message>
        <source>On Linux the client needs the right to capture network traffic, for example through: sudo setcap cap_net_raw+ep %1</source>
        <translation>W systemie Linux klient potrzebuje prawa do przechwytywania ruchu sieciowego, na przykład przez: sudo setcap cap_net_raw+ep %1</translation>
    </message>
    <message>
        <source>Nothing is captured:
the service has not named its hosts yet.</source>
        <translation>Nic nie jest przechwytywane:
usługa nie podała jeszcze swoich serwerów.</translation>
    </message>
    <message>
        <source>The service has not named its hosts yet, and a capture of all traffic is not made. Connect to the service and try again.</source>
        <translation>Usługa nie podała jeszcze swoich serwerów, a całego ruchu się nie przechwytuje. Połącz się z usługą i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Capturing the traffic of %1 with the filter:
%2</source>
        <translation>Przechwytywanie ruchu %1 z filtrem:
%2</translation>
    </message>
    <message>
        <source>Send gives support this file, unchanged:
%1 (%2 bytes)</source>
        <translation>Wyślij przekaże wsparciu ten plik bez zmian:
%1 (%2 bajtów)</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Wysyłanie %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Kestrix, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>W systemie znaleziono raporty awarii: %1.
Naciśnij „Zapisz”, aby wysłać raporty do Kestrix, lub „Odrzuć”, aby je usunąć.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>Search Results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>„Data od” musi być wcześniejsza lub równa „Dacie do”</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>Menedżer plików</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    Kryteria wyszukiwania    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Położenie plików</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>Bieżące pliki</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>Wszystkie pliki (bieżące i zarchiwizowane)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>Zarchiwizowane pliki</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Data od</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Data do</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>Szukaj teraz</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>Użyj zakresu dat</translation>
    </message>
    <message>
        <source>View For</source>
        <translation>Pokaż dla</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>Wyniki wyszukiwania plików</translation>
    </message>
    <message>
        <source>Files Available for Download in &apos;Session&apos;</source>
        <translation>Pliki do pobrania w „Sesji”</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>Archiwizuj automatycznie po pobraniu</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>Wyłącz usuwanie</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>Zmieniono kryteria wyszukiwania. Kliknij „Szukaj teraz”</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>Pobierz zaznaczone pliki</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>Usuń zaznaczone pliki</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Wyślij...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>Wybierz plik do wysłania...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Przesłane przez</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwizuj</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>Przywróć zaznaczone pliki z archiwum</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>Archiwizuj zaznaczone pliki</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Nie zaznaczono żadnych plików.</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>USUNĄĆ zaznaczone pliki (%1)?</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1: zaznaczone pliki (%2)?</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Wysyłanie %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
</context>
<context>
    <name>DialogFilesGuest</name>
    <message>
        <source>Select...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Please complete all information first</source>
        <translation>Najpierw uzupełnij wszystkie informacje</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Wysyłanie %1</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Nie zaznaczono żadnych plików.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Guest File Manager</source>
        <translation>Menedżer plików gościa</translation>
    </message>
    <message>
        <source>    Files That I Uploaded    </source>
        <translation>    Pliki, które wysłałem    </translation>
    </message>
    <message>
        <source>Download My Selected Document</source>
        <translation>Pobierz zaznaczony dokument</translation>
    </message>
    <message>
        <source>    Upload New File    </source>
        <translation>    Wyślij nowy plik    </translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Miejsce docelowe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>Upload File Now</source>
        <translation>Wyślij plik teraz</translation>
    </message>
    <message>
        <source>    Files Available for Download    </source>
        <translation>    Pliki do pobrania    </translation>
    </message>
    <message>
        <source>Download Selected File</source>
        <translation>Pobierz zaznaczony plik</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Przesłane przez</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>Podaj informacje o sesji:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>Pokaż moje imię jako</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>Stały gość</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(Dodaj skrót na pulpicie)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>PZ5 is still running...</source>
        <translation>PZ5 nadal działa...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> &amp;Zakończ aplikację</translation>
    </message>
    <message>
        <source>PZ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>PZ5 rozłączy wszystkie aktywne połączenia, zamknie okno główne i usunie ikonę z zasobnika.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> &amp;Ukryj aplikację</translation>
    </message>
    <message>
        <source>PZ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>PZ5 będzie nadal działać, aby można było szybko wykonywać i odbierać połączenia głosowe oraz konferencje internetowe.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Zawsze pytaj</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>N/A</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>Kod dostępu skopiowano do schowka.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>Informacje o połączeniu</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>Tytuł spotkania</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>Kod dostępu i PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>Kopiuj kod dostępu do schowka</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>Opcje telekonferencji</translation>
    </message>
    <message>
        <source>  2) Connect with PZ5</source>
        <translation>  2) Połącz przez PZ5</translation>
    </message>
    <message>
        <source>Connect with PZ5 Now*</source>
        <translation>Połącz przez PZ5 teraz*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* Bez dodatkowych opłat.
** Dostępne tylko w 
wybranych konferencjach</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Czy na pewno usunąć nagranie
%1?</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>Najpierw wybierz lub wpisz nagranie do odtworzenia</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>Nie można odtworzyć tego nagrania podczas sesji.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>Nie odtwarza</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Wstrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Rozpocznij odtwarzanie</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>Rozpoczynanie odtwarzania %1 w %2...</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>Nie można rozpocząć odtwarzania %1 w sesji %2</translation>
    </message>
    <message>
        <source>Playback of %1 starting...</source>
        <translation>Rozpoczynanie odtwarzania %1...</translation>
    </message>
    <message>
        <source>Could not start Playing %1</source>
        <translation>Nie można rozpocząć odtwarzania %1</translation>
    </message>
    <message>
        <source>Playback of %1 stopping...</source>
        <translation>Zatrzymywanie odtwarzania %1...</translation>
    </message>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>Aby nagrywać, najpierw połącz się z rozmową</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>Nie możesz zmienić tego nagrania</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>Nagranie „%1” (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Czy udostępnić nagranie na tym spotkaniu?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>Zatrzymywanie nagrywania</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>Nie można zatrzymać nagrywania</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>Nie nagrywa</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>Nie można rozpocząć nagrywania</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>Nie można nagrywać nagrania</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>Nagranie &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Trwa nagrywanie</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>Rejestrator</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>Przejdź na początek</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>Poprzednia sekcja</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń do tyłu</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Zatrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Następna sekcja</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Przejdź na koniec</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>Zarządzaj online</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Pokaż więcej</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>Postęp odtwarzania</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>Nagrane spotkania</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>Stan nagrywania i odtwarzania</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>Informacje o nagraniu</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nazwa</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Opis</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>Ukryj okno podczas nagrywania</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>Utwórz skrót użytkownika</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>Nazwa skrótu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Utwórz skrót</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Screen Shot Preview</source>
        <translation>Podgląd zrzutu ekranu</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Nieprawidłowy adres e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>Przed wysłaniem zgłoszenia wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>Wysyłanie zrzutu ekranu</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>Dziękujemy za zgłoszenie.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>Dziękujemy za opinię!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>Błąd wysyłania zgłoszenia. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Szczegóły konta</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>Oceń swoje wrażenia lub poproś o wsparcie e-mailem</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>Mój e-mail</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Wyślij dzienniki</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>Wyślij zrzut ekranu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client. Support requests go to the service&apos;s team.</source>
        <translation>Panoptix, klient konferencji internetowych. Zgłoszenia trafiają do zespołu usługi.</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>Otwórz okno przechwytywania pakietów</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Ukryj okno</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 wersja %2</translation>
    </message>
    <message>
        <source>Empty Request</source>
        <translation>Puste zgłoszenie</translation>
    </message>
    <message>
        <source>Please give a subject or details of your request before submitting it.</source>
        <translation>Przed wysłaniem podaj temat lub szczegóły zgłoszenia.</translation>
    </message>
    <message>
        <source>Request Type</source>
        <translation>Rodzaj zgłoszenia</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>Przekaż połączenie</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>Tekst do wyświetlenia: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>Uwaga: adres URL nie ma sugerowanego formatu.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>Dodawanie adresu URL</translation>
    </message>
    <message>
        <source>Editing URL</source>
        <translation>Edytowanie adresu URL</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>Choose the speaker</source>
        <translation>Wybierz głośnik</translation>
    </message>
    <message>
        <source>Choose the microphone</source>
        <translation>Wybierz mikrofon</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Nie przetestowano</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testowanie...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>Czy słyszysz dźwięk z właściwego urządzenia?</translation>
    </message>
    <message>
        <source>Playing audio using the default device</source>
        <translation>Odtwarzanie dźwięku na urządzeniu domyślnym</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>Odtwarzanie dźwięku na „%1”</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>ZALICZONO</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>Czy nadal słyszysz dźwięk?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>Odtwarzanie dźwięku z serwera.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>Kliknij Tak, jeśli odtworzony głos brzmiał dobrze</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>Mów do mikrofonu. Testowanie „%1”</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>Gratulacje!  Ustawienia dźwięku zostały skonfigurowane.&lt;br /&gt;&lt;br /&gt;Możesz teraz zamknąć okno kreatora.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>Nie znaleziono głośników!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>Nie znaleziono mikrofonów!</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>Brak trwającego testu</translation>
    </message>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>Zostaniesz rozłączony z bieżącym spotkaniem. Czy kontynuować?</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Regulacja głośności</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Kreator ustawień dźwięku</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>Przed rozpoczęciem testu upewnij się, że mikrofon i głośniki są podłączone, a głośność ustawiona na wygodnym poziomie.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Panel sterowania dźwiękiem</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Rozpocznij test</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Anuluj test</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    Szczegóły testu    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Brak sugestii</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>Brak testu....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>Brak testu...</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test połączenia</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>Test głośnika</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>Test mikrofonu</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    Pytanie?    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>Połączenie przychodzące: </translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID rozmówcy</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>%1 InComing call from &apos;%2&apos;</source>
        <translation>%1 Połączenie przychodzące od &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>Odebrać połączenie przychodzące?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Wyszukaj</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
</context>
<context>
    <name>KX::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>Diagramy</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>Zdarzenie początkowe</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>Zdarzenie pośrednie</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Zdarzenie końcowe</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Czynności</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>Podproces</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Bramka</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Łączniki</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>Przepływ sekwencji</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>Przepływ komunikatów</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>Powiązanie</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakty</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>Obiekt danych</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
</context>
<context>
    <name>KX::CAppChooser</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>Ustawienia udostępniania ekranu</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>Wybierz obszar</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>Usuń wszystkie obszary</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>Obszar niestandardowy</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    Jakość prezentacji    </translation>
    </message>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>&amp;Najwyższa jakość, tylko dla grafiki o wielu kolorach (wolniej)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>Wysoka jakość (&amp;zalecane)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>Ś&amp;rednia jakość, ograniczone kolory (szybciej)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>Ni&amp;ska jakość, czarno-biała (najszybciej)</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Rozpocznij udostępnianie</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Applications are not listed on this system (X11).
Share a monitor or draw a region instead.</source>
        <translation>W tym systemie (X11) aplikacje nie są wyświetlane.
Udostępnij monitor lub narysuj obszar.</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>Wybierz aplikację do udostępnienia: (usuń obszary, aby udostępniać aplikacje)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>Ukryte obszary udostępnianych aplikacji goście widzą jako jednolicie zielone</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitory</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>Wybierz aplikację do udostępnienia:</translation>
    </message>
</context>
<context>
    <name>KX::ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Kolor dodatkowy</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Kolor podstawowy</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Krycie:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>Kolory domyślne</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Zamień kolory</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Więcej kolorów</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Jasnoszary</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Ciemnoczerwony</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Ciemnopomarańczowy</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Ciemnożółty</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Ciemny cyjan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Ciemnoniebieski</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>Ciemnoróżowy</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Ciemnopurpurowy</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczysty</translation>
    </message>
</context>
<context>
    <name>KX::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>Błąd upuszczania</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>Nie wszystkie upuszczone elementy udało się zamienić na obrazy.
Upuszczaj tylko pliki obrazów.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Slajd jest za mały</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>Wklejona zawartość jest większa niż slajd.
Czy zmienić rozmiar slajdu, aby zmieścić zawartość,
czy przeskalować zawartość, aby zmieściła się na slajdzie?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Zmień rozmiar slajdu</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Skaluj zawartość</translation>
    </message>
</context>
<context>
    <name>KX::DocumentToolBar</name>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pięciokąt</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sześciokąt</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Siedmiokąt</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Ośmiokąt</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malowanie</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Wypełniony</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Wielokąt foremny</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>Wielokąt odręczny</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Linia przerywana</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>URL obrazu</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>Click at each corner. A double click, Return or a click on the first corner closes it; a right click ends it open; Escape drops it.</source>
        <translation>Kliknij w każdym narożniku. Dwukrotne kliknięcie, Enter lub kliknięcie pierwszego narożnika zamyka go; kliknięcie prawym przyciskiem kończy go bez zamykania; Esc go odrzuca.</translation>
    </message>
</context>
<context>
    <name>KX::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>Rozpocznij edycję</translation>
    </message>
</context>
<context>
    <name>KX::Item</name>
    <message>
        <source>Enter text</source>
        <translation>Wpisz tekst</translation>
    </message>
</context>
<context>
    <name>KX::KxAudioInputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation>Regulacja głośności</translation>
    </message>
</context>
<context>
    <name>KX::KxAudioOutputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation>Regulacja głośności</translation>
    </message>
</context>
<context>
    <name>KX::KxChatScrollButton</name>
    <message>
        <source>Automatically scroll to the end</source>
        <translation>Przewijaj automatycznie na koniec</translation>
    </message>
    <message>
        <source>Stop automatically scrolling to the end</source>
        <translation>Nie przewijaj automatycznie na koniec</translation>
    </message>
</context>
<context>
    <name>KX::KxRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Czy na pewno usunąć nagranie
%1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>Czy na pewno usunąć zaznaczone nagrania?</translation>
    </message>
    <message>
        <source>The recording is renamed &quot;%1&quot;.</source>
        <translation>Zmieniono nazwę nagrania na „%1”.</translation>
    </message>
    <message>
        <source>The recording could not be renamed: the service did not answer.</source>
        <translation>Nie można zmienić nazwy nagrania: usługa nie odpowiedziała.</translation>
    </message>
    <message>
        <source>The recording could not be renamed: %1</source>
        <translation>Nie można zmienić nazwy nagrania: %1</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>Możesz udostępnić tę nagraną sesję za pomocą linku: %1

Skopiować link do schowka?</translation>
    </message>
    <message>
        <source>The link is on the clipboard: %1</source>
        <translation>Link jest w schowku: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shared with the meeting %2.</source>
        <translation>„%1” udostępniono na spotkaniu %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer shared with the meeting %2.</source>
        <translation>„%1” nie jest już udostępnione na spotkaniu %2.</translation>
    </message>
    <message>
        <source>the service did not answer.</source>
        <translation>usługa nie odpowiedziała.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be shared: %2</source>
        <translation>Nie można udostępnić „%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be unshared: %2</source>
        <translation>Nie można cofnąć udostępnienia „%1”: %2</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Czy udostępnić nagranie na tym spotkaniu?</translation>
    </message>
</context>
<context>
    <name>KX::KxSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Rozłączyć i połączyć się z wybranym pokojem?</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>Czy zakończyć odtwarzanie?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>Czy zakończyć także spotkanie (wszyscy zostaną rozłączeni)?</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>Nie opuszczaj</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>Opuść i zakończ spotkanie</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>Czy na pewno zablokować to spotkanie?  Osoby rozłączone nie będą mogły wrócić po zablokowaniu spotkania.</translation>
    </message>
    <message>
        <source>The support page asks to record this computer&apos;s network traffic. Start recording?</source>
        <translation>Strona wsparcia prosi o zapis ruchu sieciowego tego komputera. Rozpocząć zapis?</translation>
    </message>
    <message>
        <source>The support page asks to upload the recorded network traffic. Upload it?</source>
        <translation>Strona wsparcia prosi o wysłanie zapisanego ruchu sieciowego. Wysłać go?</translation>
    </message>
    <message>
        <source>The support page asks to download an update of this program. Download it?</source>
        <translation>Strona wsparcia prosi o pobranie aktualizacji tego programu. Pobrać ją?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Zatrzymaj zdalne wsparcie</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>Kliknij, aby zatrzymać zdalne wsparcie</translation>
    </message>
</context>
<context>
    <name>KX::KxViewer</name>
    <message>
        <source>The shared screen is %1 × %2 pixels, larger than this viewer can show.</source>
        <translation>Udostępniony ekran ma %1 × %2 pikseli, więcej niż ta przeglądarka może pokazać.</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Pokaż normalnie</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>Pokaż przeskalowane</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>Odtwórz od początku</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Krok wstecz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Krok naprzód</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Przejdź na koniec</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>Czas odtwarzania</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Wstrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Przeskalowany</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>Widok zablokowany</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>Widok odblokowany</translation>
    </message>
</context>
<context>
    <name>KX::KxWebPage</name>
    <message>
        <source>This page could not be loaded:</source>
        <translation>Nie można wczytać tej strony:</translation>
    </message>
    <message>
        <source>Check the connection to the service; the page is asked for again when it is opened again.</source>
        <translation>Sprawdź połączenie z usługą; strona zostanie pobrana ponownie przy następnym otwarciu.</translation>
    </message>
</context>
<context>
    <name>KX::KxWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>Uwierzytelnianie internetowe nie powiodło się. Nie można edytować sesji.</translation>
    </message>
</context>
<context>
    <name>KX::KxWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>Dodaj pokój</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Raised Hands</source>
        <translation>Podniesione ręce</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>Przechwycenie prezentacji nie powiodło się</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>Nie można zapisać zrzutu ekranu prezentacji w %1</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>Przechwycono prezentację</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>Zrzut ekranu obszaru prezentacji zapisano w %1</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Regulacja głośności</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Wycisz wszystkich uczestników</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Włącz dźwięk wszystkim uczestnikom</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>Prezenter: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>Odbierz prawa prezentera</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>Prezenter: brak</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>Zmień prezentera</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>Pokaż tablicę</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>Przestań prezentować tablicę</translation>
    </message>
    <message>
        <source>Only a moderator hands the board on</source>
        <translation>Tylko moderator przekazuje tablicę</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Zakończ prezentację</translation>
    </message>
    <message>
        <source>Screenshare Whiteboard</source>
        <translation>Udostępnij ekran tablicy</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>Dołącz do innego spotkania...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>Odtwórz nagranie...</translation>
    </message>
    <message>
        <source>Play a Test Recording</source>
        <translation>Odtwórz nagranie testowe</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Rozłączyć i połączyć się z wybranym pokojem?</translation>
    </message>
</context>
<context>
    <name>KX::Login</name>
    <message>
        <source>Please enter your username.</source>
        <translation>Wpisz nazwę użytkownika.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło na
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>Wylogowano, serwer ustawiono na
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Zmień serwer</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>Serwer (zmiana serwera spowoduje wylogowanie):</translation>
    </message>
</context>
<context>
    <name>KX::Movie</name>
    <message>
        <source>Load video</source>
        <translation>Wczytaj wideo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>Przerwano pobieranie — nie można pobrać informacji z serwera</translation>
    </message>
</context>
<context>
    <name>KX::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>Wskaźniki</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>Mój wskaźnik</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>Kliknij, aby wskazać</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>Podąża za myszą</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>Wskaźniki gości</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>Widoczne dla mnie</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>Widoczne dla innych</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>Nie pokazuj nazw przy wskaźniku</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>Pokazuj nazwy przy wskaźniku</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>Wyczyść wskaźniki</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Ustaw jako domyślne</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>Odblokuj wskaźniki</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>Zablokuj wskaźniki</translation>
    </message>
</context>
<context>
    <name>KX::PresentationOptionsWidget</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Bieżąca godzina: %1</translation>
    </message>
</context>
<context>
    <name>KX::ResizeCanvasDialog</name>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Zmień rozmiar obszaru</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>Dopasuj do zawartości tablicy</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>Procentowo:</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>Według rozmiaru:</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>Zastosuj do wszystkich slajdów</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Ustaw domyślnie</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pikseli</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>Rozmiar oryginalny:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>Nowy rozmiar:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>Rozmiar domyślny:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>Domyślny rozmiar obszaru ustawiono na </translation>
    </message>
</context>
<context>
    <name>KX::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>Obrót niestandardowy</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>Kąt (stopnie)</translation>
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
        <translation>Wskazówka: przytrzymaj Shift, aby przyciągać co 15° </translation>
    </message>
</context>
<context>
    <name>KX::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>Akceptuj (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>Anuluj (Escape)</translation>
    </message>
    <message>
        <source>Restore Windows</source>
        <translation>Przywróć okna</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>Zapisz w nowym skoroszycie (Shift + Enter)</translation>
    </message>
    <message>
        <source>Save as Background in New Slide</source>
        <translation>Zapisz jako tło nowego slajdu</translation>
    </message>
</context>
<context>
    <name>KX::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>Jesteś w domyślnym obszarze pełnoekranowym.
Aby udostępnić ten obszar, kliknij przycisk Rozpocznij udostępnianie.

Aby utworzyć własny obszar, najpierw kliknij przycisk Usuń wszystkie obszary.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>Kliknij i przeciągnij, aby przesunąć obszar.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>Kliknij i przeciągnij, aby utworzyć obszar.</translation>
    </message>
    <message>
        <source>

Ctrl Click and Drag to create a hidden region.</source>
        <translation>

Kliknij z Ctrl i przeciągnij, aby utworzyć obszar ukryty.</translation>
    </message>
</context>
<context>
    <name>KX::SharedWhiteBoard</name>
    <message>
        <source>Not initialized</source>
        <translation>Nie zainicjowano</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>&amp;Rozpocznij udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Przejmij prezentację</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>Przejmij pr&amp;ezentację</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>Ta czynność usunie wszystko ze slajdu i nie można jej cofnąć.
Czy kontynuować?</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>Pusty obraz</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>Przechwycony obraz jest pusty (całkowicie czarny).
Jeśli uważasz, że to problem, czy otworzyć stronę, która pomoże go zdiagnozować?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>Nie można wkleić</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>Nie można wkleić danych ze schowka.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>Wczytaj obraz z adresu URL</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>Wpisz adres URL obrazu.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>Błąd pobierania obrazu</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>Test pobierania obrazu</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>Najpierw prezentuj</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>Zacznij prezentować skoroszyt, zanim udostępnisz kopię slajdu.</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Wspólna tablica</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>Znaleziono autozapis.</translation>
    </message>
    <message>
        <source>PZ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>PZ5 wykrył nowszą wersję tego skoroszytu zapisaną automatycznie w: %1

Czy otworzyć zamiast niego plik z autozapisu?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) of the file could not be read.</source>
        <translation>
            <numerusform>Nie udało się odczytać %n części pliku.</numerusform>
            <numerusform>Nie udało się odczytać %n części pliku.</numerusform>
            <numerusform>Nie udało się odczytać %n części pliku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) are missing from it.</source>
        <translation>
            <numerusform>Brakuje w nim %n obrazu.</numerusform>
            <numerusform>Brakuje w nim %n obrazów.</numerusform>
            <numerusform>Brakuje w nim %n obrazów.</numerusform>
        </translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (uszkodzony)</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Uszkodzony plik</translation>
    </message>
    <message>
        <source>The workbook %1 is damaged: %2

What could be read is opened as a new, unsaved workbook; the file is left as it is.</source>
        <translation>Skoroszyt %1 jest uszkodzony: %2

To, co udało się odczytać, zostanie otwarte jako nowy, niezapisany skoroszyt; plik pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>Informacje mogą zostać utracone</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>Kompresja skoroszytu usunie część elementów historii, aby zmniejszyć rozmiar pliku. Czy kontynuować?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>Skoroszyt trzeba zapisać przed kompresją.

Czy zapisać go teraz i kontynuować?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>Kompresuj i zapisz dokument</translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd)</source>
        <translation>Pliki Kestrix (*.kxd)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Nie udało się zapisać do %1</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Wypełniony</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Wyjustuj</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>Grubość linii pióra</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>Liczba boków wielokąta</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Boki:</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>Styl wypełnienia</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Styl:</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Rodzina czcionki</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Wyrównanie:</translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation>Nowy slajd</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>Nowy obraz tła</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>W schowku nie ma obrazu, który można wkleić jako tło.</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>Rozpocznij udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Pause Sharing Whiteboard</source>
        <translation>Wstrzymaj udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>Wst&amp;rzymaj udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>Przejąć prezentację?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>Inny użytkownik prezentuje.
Czy chcesz prezentować zamiast niego?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>Wzn&amp;ów udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>Oznaczenia*</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>Nie można wydrukować skoroszytu</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>Nie masz uprawnień do drukowania tego skoroszytu.</translation>
    </message>
    <message>
        <source>The workbook has no slides</source>
        <translation>Skoroszyt nie ma slajdów</translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation>Nie można utworzyć pliku PDF</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Zapisz jako obraz</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Potwierdź zapis</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> już istnieje.
Czy go zastąpić?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>Błąd zapisu obrazu</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>Wystąpił błąd podczas zapisu slajdu w wybranym formacie.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>Plik tymczasowy</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>Uwaga: ten plik jest zapisany w folderze tymczasowym. Zapisz go w innym miejscu.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Zapisz dokument</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Błąd kopii zapasowej</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
There is not enough free space on the disk; %1 was not saved.</source>
        <translation>Nie można utworzyć kopii zapasowej pliku przed zapisem.
Za mało wolnego miejsca na dysku; nie zapisano %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>Nie można utworzyć kopii zapasowej pliku przed zapisem.
Czy zapisać bez kopii zapasowej?</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>Błąd zapisu do PDF</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough available disk space and that the file is not already open.</source>
        <translation> nie może zostać zapisany.
Upewnij się, że jest dość miejsca na dysku i plik nie jest już otwarty.</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Otwórz dokument</translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd);;Kestrix backup files (*.bak)</source>
        <translation>Pliki Kestrix (*.kxd);;Pliki kopii zapasowej Kestrix (*.bak)</translation>
    </message>
    <message>
        <source>Close workbook</source>
        <translation>Zamknij skoroszyt</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbooks are closed.
Do you want to save the workbooks?</source>
        <translation>Po zamknięciu skoroszytów wszystkie niezapisane zmiany zostaną utracone.
Czy zapisać skoroszyty?</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>Zaktualizuj klienta i połącz się ponownie</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>Niezgodny klient</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>Nie może być prezenterem</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Udostępniony slajd</translation>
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
        <translation>Wyślij skoroszyt do chmury</translation>
    </message>
    <message>
        <source>This workbook has no pictures to upload.</source>
        <translation>Ten skoroszyt nie ma obrazów do wysłania.</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>Nie udało się wysłać obrazu na serwer.</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>Wpisz adres URL</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>Wpisz adres URL:</translation>
    </message>
    <message>
        <source>PZ5 found workbooks that were autosaved before it last ended and were never saved:
%1

Would you like to open them?</source>
        <translation>PZ5 znalazł skoroszyty zapisane automatycznie przed jego ostatnim zakończeniem, które nigdy nie zostały zapisane:
%1

Czy otworzyć je?</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>Plik %1 jest pusty.</translation>
    </message>
    <message>
        <source>The file %1 does not begin as a whiteboard document does: it is no whiteboard document, or one of another version.</source>
        <translation>Plik %1 nie zaczyna się jak dokument tablicy: nie jest dokumentem tablicy albo pochodzi z innej wersji.</translation>
    </message>
    <message>
        <source>The file %1 holds no workbook: nothing of it can be opened.</source>
        <translation>Plik %1 nie zawiera skoroszytu: nie można z niego nic otworzyć.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Serwer odpowiedział: %1 %2</translation>
    </message>
</context>
<context>
    <name>KX::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>KX::TextMiniToolbar</name>
    <message>
        <source>Bold (</source>
        <translation>Pogrubienie (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>Kursywa (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>Podkreślenie (</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>Włącz lub wyłącz tryb zakreślacza — w tym trybie możesz zaznaczyć tekst przeciągnięciem, aby go wyróżnić</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>Kolor zakreślacza — aby go zmienić, wybierz kolor z listy obok przycisku trybu zakreślacza</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Wyrównanie</translation>
    </message>
</context>
<context>
    <name>KX::TutoramaApi</name>
    <message>
        <source>Cannot Access Folder</source>
        <translation>Brak dostępu do folderu</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>Brak dostępu do folderu ocen: %1</translation>
    </message>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>Wybierz główny folder ocen</translation>
    </message>
    <message>
        <source>The portal page asks to open &quot;%1&quot; from your grading folder. Open it?</source>
        <translation>Strona portalu prosi o otwarcie „%1” z folderu ocen. Otworzyć?</translation>
    </message>
    <message>
        <source>not a file of the grading folder</source>
        <translation>to nie jest plik z folderu ocen</translation>
    </message>
    <message>
        <source>Redirect not followed: %1</source>
        <translation>Nie wykonano przekierowania: %1</translation>
    </message>
    <message>
        <source>Transfers go only to the service&apos;s own hosts</source>
        <translation>Transfery trafiają tylko do serwerów samej usługi</translation>
    </message>
    <message>
        <source>Could not read from local filesystem</source>
        <translation>Nie można odczytać z lokalnego systemu plików</translation>
    </message>
    <message>
        <source>Could not write to local filesystem</source>
        <translation>Nie można zapisać w lokalnym systemie plików</translation>
    </message>
    <message>
        <source>Filename already exists</source>
        <translation>Plik o tej nazwie już istnieje</translation>
    </message>
</context>
<context>
    <name>KX::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>Otwórz dla wszystkich</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>Otwórz dla mnie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>KX::WbDocumentFile</name>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>Plik docelowy ma nieprawidłowy format</translation>
    </message>
    <message>
        <source>The file ends in the middle of its contents; it is incomplete</source>
        <translation>Plik kończy się w połowie zawartości; jest niekompletny</translation>
    </message>
    <message>
        <source>The end of the file is missing; it is incomplete</source>
        <translation>Brakuje końca pliku; jest niekompletny</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Parts of the file are damaged</source>
        <translation>Części pliku są uszkodzone</translation>
    </message>
</context>
<context>
    <name>KX::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>Nie można uzyskać identyfikatora wideo dla %1</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>Błąd przetwarzania informacji z YouTube</translation>
    </message>
</context>
<context>
    <name>KX::WebEngine</name>
    <message>
        <source>Web pages cannot be shown: the web engine did not load.</source>
        <translation>Nie można wyświetlić stron internetowych: nie udało się wczytać silnika WWW.</translation>
    </message>
</context>
<context>
    <name>KX::WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>Czy usunąć ten pokój?</translation>
    </message>
</context>
<context>
    <name>KX::WhiteboardNetworkCallback</name>
    <message>
        <source>A participant wants to open this address:
%1

Open it?</source>
        <translation>Uczestnik chce otworzyć ten adres:
%1

Otworzyć go?</translation>
    </message>
</context>
<context>
    <name>KX::Workbook</name>
    <message>
        <source>Delete Slide</source>
        <translation>Usuń slajd</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>Zmień nazwę slajdu</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>Duplikuj slajd</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Udostępniony slajd</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>Nie można cofnąć</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>Usunięcia slajdu nie można cofnąć.
Czy kontynuować?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>Nowa nazwa slajdu</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Nowa nazwa:</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>Nie udało się zapisać slajdu</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>Potwierdź zmianę rozmiaru</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>Po zmianie rozmiaru slajdów niektóre fragmenty kształtów zostaną ukryte.
Czy mimo to zmienić rozmiar?</translation>
    </message>
</context>
<context>
    <name>KX::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>Zamknij skoroszyt</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>Po zamknięciu skoroszytu wszystkie niezapisane zmiany zostaną utracone.
Czy zapisać skoroszyt?</translation>
    </message>
</context>
<context>
    <name>KX::titlebar</name>
    <message>
        <source>Window Menu</source>
        <translation>Menu okna</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>Kx</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>Tak dla wszystkich</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>Nie dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The Secret Service did not answer.</source>
        <translation>Secret Service nie odpowiedział.</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n secs</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins %1</source>
        <translation>
            <numerusform>%n minuta %1</numerusform>
            <numerusform>%n minuty %1</numerusform>
            <numerusform>%n minut %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours %1</source>
        <translation>
            <numerusform>%n godzina %1</numerusform>
            <numerusform>%n godziny %1</numerusform>
            <numerusform>%n godzin %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days %1</source>
        <translation>
            <numerusform>%n dzień %1</numerusform>
            <numerusform>%n dni %1</numerusform>
            <numerusform>%n dni %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KxConnection</name>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Nie można otworzyć %1 do zapisu, ponieważ plik może być używany przez inną aplikację lub uprawnienia są niewystarczające.</translation>
    </message>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Nie można otworzyć %1, ponieważ plik może być używany przez inną aplikację lub uprawnienia są niewystarczające.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>KxHelpPanel</name>
    <message>
        <source>Please Complete Account Setup.</source>
        <translation>Dokończ konfigurację konta.</translation>
    </message>
    <message>
        <source>Setup My Account</source>
        <translation>Skonfiguruj konto</translation>
    </message>
    <message>
        <source>Please Create a Session.</source>
        <translation>Utwórz sesję.</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Dodaj nowe spotkanie</translation>
    </message>
    <message>
        <source>Click here to Upgrade to a Premium Account.</source>
        <translation>Kliknij tutaj, aby przejść na konto Premium.</translation>
    </message>
    <message>
        <source>Upgrade to Premium</source>
        <translation>Przejdź na Premium</translation>
    </message>
</context>
<context>
    <name>KxMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>Nie podano komunikatu</translation>
    </message>
</context>
<context>
    <name>KxMessageBoxDelayedAccept</name>
    <message>
        <source>OK (%1)</source>
        <translation>OK (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>Nie ustawiono tekstu komunikatu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KxProgressBar</name>
    <message>
        <source>Uploaded</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>KxProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>na</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KxSplashScreen</name>
    <message>
        <source>Show At Start</source>
        <translation>Pokazuj przy starcie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>KxState</name>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>Wymuszanie wszystkich połączeń danych do: %1</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>Wymuszanie wszystkich połączeń danych do GUID sesji: %1</translation>
    </message>
    <message>
        <source>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Gdzie opcje to:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Make sure that folder can be written, then start the client again.</source>
        <translation>Nie można zapisać ustawień w %1. Upewnij się, że do tego folderu można zapisywać, i uruchom klienta ponownie.</translation>
    </message>
</context>
<context>
    <name>KxStateEngine</name>
    <message>
        <source>KxStateEngine not initialized properly</source>
        <translation>KxStateEngine nie został poprawnie zainicjowany</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>b.d.</translation>
    </message>
</context>
<context>
    <name>KxSystemTray</name>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>Rozłącz mnie</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Rozłącz wszystkich</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>&amp;Adnotuj</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ukryj</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>&amp;Rozpocznij prezentację</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>&amp;Wstrzymaj prezentację</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>W&amp;znów prezentację</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>KxTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>Zapisz do pliku...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>Zapisz zaznaczenie do pliku...</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Opcje tekstu</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>Tylko tekst (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>Wersja HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>Wersja PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation>nie można zapisać pliku PDF</translation>
    </message>
    <message>
        <source>The chat could not be saved to &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać czatu do &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>Drukuj czat</translation>
    </message>
    <message>
        <source>The chat could not be printed.</source>
        <translation>Nie można wydrukować czatu.</translation>
    </message>
</context>
<context>
    <name>KxUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>Dostępna nowa aktualizacja</translation>
    </message>
    <message>
        <source>Downloading %1 version %2</source>
        <translation>Pobieranie %1 w wersji %2</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>Masz najnowszą wersję programu</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Najnowsza wersja</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>Twoja wersja</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Numer wersji</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>Wersja wyświetlana jako:</translation>
    </message>
    <message>
        <source>Version %1 is not newer than the installed version %2.</source>
        <translation>Wersja %1 nie jest nowsza od zainstalowanej wersji %2.</translation>
    </message>
    <message>
        <source>No private folder for the update can be made in %1.</source>
        <translation>Nie można utworzyć prywatnego folderu na aktualizację w %1.</translation>
    </message>
    <message>
        <source>The update could not be written to %1.</source>
        <translation>Nie można zapisać aktualizacji w %1.</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>Pobieranie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The downloaded update does not match the digest the service gave; it was deleted.</source>
        <translation>Pobrana aktualizacja nie zgadza się ze skrótem podanym przez usługę; została usunięta.</translation>
    </message>
    <message>
        <source>No verified update is ready to install.</source>
        <translation>Brak zweryfikowanej aktualizacji gotowej do instalacji.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>This copy of the client was installed for all users of this computer and cannot update itself. Version %1 can be installed from the download page, which opens now.</source>
        <translation>Ta kopia klienta została zainstalowana dla wszystkich użytkowników komputera i nie może się sama zaktualizować. Wersję %1 można zainstalować ze strony pobierania, która zostanie teraz otwarta.</translation>
    </message>
    <message>
        <source>The update could not be installed: %1</source>
        <translation>Nie można zainstalować aktualizacji: %1</translation>
    </message>
    <message>
        <source>The new version could not be started: %1</source>
        <translation>Nie można uruchomić nowej wersji: %1</translation>
    </message>
    <message>
        <source>tar did not finish</source>
        <translation>tar nie zakończył działania</translation>
    </message>
    <message>
        <source>This copy of the client was not installed for this user alone.</source>
        <translation>Ta kopia klienta nie została zainstalowana tylko dla tego użytkownika.</translation>
    </message>
    <message>
        <source>The update&apos;s version &apos;%1&apos; cannot name a folder.</source>
        <translation>Wersja aktualizacji &apos;%1&apos; nie może być nazwą folderu.</translation>
    </message>
    <message>
        <source>The program tar is missing.</source>
        <translation>Brak programu tar.</translation>
    </message>
    <message>
        <source>Too many folders of version %1 exist already.</source>
        <translation>Istnieje już zbyt wiele folderów wersji %1.</translation>
    </message>
    <message>
        <source>No folder can be made in %1.</source>
        <translation>Nie można utworzyć folderu w %1.</translation>
    </message>
    <message>
        <source>The update holds a link or special file: %1</source>
        <translation>Aktualizacja zawiera dowiązanie lub plik specjalny: %1</translation>
    </message>
    <message>
        <source>The update could not be unpacked: %1</source>
        <translation>Nie można rozpakować aktualizacji: %1</translation>
    </message>
    <message>
        <source>The update holds no program %1.</source>
        <translation>Aktualizacja nie zawiera programu %1.</translation>
    </message>
    <message>
        <source>The update could not be moved to %1.</source>
        <translation>Nie można przenieść aktualizacji do %1.</translation>
    </message>
    <message>
        <source>The link %1 could not be switched: %2</source>
        <translation>Nie można przełączyć dowiązania %1: %2</translation>
    </message>
    <message>
        <source>The update carries no valid signature.</source>
        <translation>Aktualizacja nie ma prawidłowego podpisu.</translation>
    </message>
    <message>
        <source>The release key %1 cannot be read.</source>
        <translation>Nie można odczytać klucza wydania %1.</translation>
    </message>
    <message>
        <source>The release key %1 is not an Ed25519 public key.</source>
        <translation>Klucz wydania %1 nie jest kluczem publicznym Ed25519.</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match the release key.</source>
        <translation>Podpis aktualizacji nie zgadza się z kluczem wydania.</translation>
    </message>
    <message>
        <source>The update is offered at %1, which is not an https address.</source>
        <translation>Aktualizacja jest oferowana pod %1, który nie jest adresem https.</translation>
    </message>
    <message>
        <source>The update is offered by %1, which is not one of the service&apos;s hosts.</source>
        <translation>Aktualizację oferuje %1, który nie jest serwerem usługi.</translation>
    </message>
    <message>
        <source>The service offered the module &apos;%1&apos; where &apos;%2&apos; was asked for.</source>
        <translation>Usługa zaoferowała moduł &apos;%1&apos;, a żądano &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The update&apos;s size of %1 bytes is not acceptable.</source>
        <translation>Rozmiar aktualizacji (%1 bajtów) jest niedopuszczalny.</translation>
    </message>
    <message>
        <source>The service named no digest for the update.</source>
        <translation>Usługa nie podała skrótu aktualizacji.</translation>
    </message>
    <message>
        <source>The service has offered no update to download yet. Check for a new version again later.</source>
        <translation>Usługa nie zaoferowała jeszcze aktualizacji do pobrania. Sprawdź dostępność nowej wersji później.</translation>
    </message>
    <message>
        <source>The update holds a member outside its folder: %1</source>
        <translation>Aktualizacja zawiera element spoza swojego folderu: %1</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>[%1 earlier lines are only in the log file]</source>
        <translation>[wcześniejsze wiersze (%1) są tylko w pliku dziennika]</translation>
    </message>
    <message>
        <source>Uploading logs</source>
        <translation>Wysyłanie dzienników</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>Okno dziennika</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>Wyczyść dzienniki</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Kreator ustawień dźwięku</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Wyczyść konto</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Dane logowania</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>Nazwa użytkownika...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Hasło...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Zmień serwer</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>Kod dostępu...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Wyświetlana nazwa</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Imię...</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>Test konfiguracji</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>Odtwórz nagranie z instrukcjami</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>Uruchom kreator ustawień dźwięku</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;Nowi użytkownicy lub osoby zmieniające użytkownika: zamknij to okno przyciskiem &amp;quot;Zakończ&amp;quot; poniżej, a w Tutoramie kliknij&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-Login (Tutorama Users)</source>
        <translation>Automatyczne logowanie (użytkownicy Tutoramy)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>Dołącz do spotkania/
Odtwórz nagranie</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Tryb offline</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Autologowanie</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:8pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;br/&gt;&lt;b&gt;&amp;quot;PZ5 As Me&amp;quot;&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot; style=&quot;font-size:8pt&quot;&gt;Nowi użytkownicy lub osoby zmieniające użytkownika: zamknij to okno przyciskiem &amp;quot;Zakończ&amp;quot; poniżej, a w Tutoramie kliknij&lt;br/&gt;&lt;b&gt;&amp;quot;PZ5 As Me&amp;quot;&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Tutorama Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Autologowanie (Tutorama)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>Dołącz lub
 odtwórz nagranie</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
</context>
<context>
    <name>MiniToolBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation>Teraz niedostępne: %1</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>Teraz niedostępne</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation>Tylko gospodarz lub moderator przekazuje prezentację</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>You present the board</source>
        <translation>Prezentujesz tablicę</translation>
    </message>
    <message>
        <source>%1 presents the board</source>
        <translation>%1 prezentuje tablicę</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation>Mikr. ▾</translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation>Głośnik ▾</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Opuść rękę</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Podnieś rękę</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Osoby</translation>
    </message>
    <message>
        <source>Hands (%1)</source>
        <translation>Ręce (%1)</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Ręce</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Only the presenter stops a share</source>
        <translation>Tylko prezenter zatrzymuje udostępnianie</translation>
    </message>
</context>
<context>
    <name>ModeratorBox</name>
    <message>
        <source>Moderators</source>
        <translation>Moderatorzy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>OpenSoundPreferences</name>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation>Nie można otworzyć ustawień dźwięku: nie zainstalowano miksera dźwięku (np. pavucontrol).</translation>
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
        <translation>  v-	Głos wyłączony dla tego połączenia&lt;br /&gt;<byte value="xd"/>
  s	Automatycznie akceptuj prośby o wsparcie, zdalne sterowanie i prezentację&lt;br /&gt;<byte value="xd"/>
  m	Minimalizuj PZ4 przy starcie&lt;br /&gt;<byte value="xd"/>
  d/d+	Automatycznie udostępniaj pulpit, jeśli jesteś gospodarzem (zachowuje ustawienie)&lt;br /&gt;<byte value="xd"/>
  d-	Nie udostępniaj automatycznie pulpitu (zachowuje ustawienie)&lt;br /&gt;<byte value="xd"/>
  r	Łącz ponownie po rozłączeniu, nawet prawidłowym</translation>
    </message>
</context>
<context>
    <name>PacketCapture</name>
    <message>
        <source>No network adapter can be opened for capturing: %1</source>
        <translation>Nie można otworzyć żadnej karty sieciowej do przechwytywania: %1</translation>
    </message>
    <message>
        <source>Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation>Przechwytywanie wymaga prawa do przechwytywania ruchu sieciowego (CAP_NET_RAW).</translation>
    </message>
    <message>
        <source>Packets cannot be captured: %1</source>
        <translation>Nie można przechwytywać pakietów: %1</translation>
    </message>
    <message>
        <source>The capture could not open %1: %2. Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation>Nie można otworzyć %1 do przechwytywania: %2. Przechwytywanie wymaga prawa do przechwytywania ruchu sieciowego (CAP_NET_RAW).</translation>
    </message>
    <message>
        <source>The capture filter is not valid: %1</source>
        <translation>Filtr przechwytywania jest nieprawidłowy: %1</translation>
    </message>
    <message>
        <source>The capture filter could not be set: %1</source>
        <translation>Nie można ustawić filtru przechwytywania: %1</translation>
    </message>
    <message>
        <source>The capture ended with an error: %1</source>
        <translation>Przechwytywanie zakończyło się błędem: %1</translation>
    </message>
    <message>
        <source>The network adapters could not be listed: %1</source>
        <translation>Nie można wyświetlić listy kart sieciowych: %1</translation>
    </message>
    <message>
        <source>No network adapter has the address %1.</source>
        <translation>Żadna karta sieciowa nie ma adresu %1.</translation>
    </message>
    <message>
        <source>The capture folder %1 could not be made.</source>
        <translation>Nie można utworzyć folderu zapisu %1.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be made.</source>
        <translation>Nie można utworzyć pliku zapisu %1.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be written: %2</source>
        <translation>Nie można zapisać pliku zapisu %1: %2</translation>
    </message>
</context>
<context>
    <name>PanoptixClient</name>
    <message>
        <source>Please try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>PZ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>PZ5 nie może połączyć się z serwerem. Być może utracono połączenie z internetem albo blokuje je zapora lub filtr treści</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Nieprawidłowy kod dostępu.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1: niezalogowano.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1: już zalogowano w innym miejscu.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1: już zalogowano w tym samym miejscu.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>Nieprawidłowe konto.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>Błąd połączenia z serwerem danych</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>Odmowa dostępu do spotkania (nieprawidłowe hasło jednorazowe)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>Konto wygasło.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>Zbyt wiele jednoczesnych spotkań</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>Spróbuj później lub rozszerz konto</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>Nieprawidłowe spotkanie.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Nie znaleziono pliku lub nie jesteś jego właścicielem.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>Błąd parametru usługi danych.  Zaktualizuj oprogramowanie.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Dostęp poza zaplanowanymi godzinami jest niedozwolony.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>Kod informacyjny rozpoznawania adresu DNS.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>Odrzucono połączenie danych.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>Nieprawidłowa sesja danych.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>Serwer danych jest pełny.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>To spotkanie jest pełne.
Skontaktuj się z gospodarzem lub moderatorem i poproś o zwiększenie limitu miejsc, aby móc dołączyć.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>To spotkanie jest zablokowane.
Skontaktuj się z gospodarzem lub moderatorem i poproś o odblokowanie spotkania, aby móc dołączyć.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>Wymagane hasło.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>Nie można skontaktować się z głównym dostawcą</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>Nieprawidłowy certyfikat.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>Brak biblioteki SSL.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>Kod informacyjny połączenia danych</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>Wymagana aktualizacja oprogramowania.</translation>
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
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>A join link for session %1 arrived on this call. Join the session?</source>
        <translation>W tym połączeniu nadszedł link do dołączenia do sesji %1. Dołączyć do sesji?</translation>
    </message>
    <message>
        <source>Voice Call</source>
        <translation>Połączenie głosowe</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>Widok prezentera: %1</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>Zatrzymano udostępnianie ekranu</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>Udostępnianie ekranu zostało zatrzymane, ponieważ zmieniła się konfiguracja ekranu. Zmiany konfiguracji ekranu trzeba wprowadzić przed udostępnieniem ekranu. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Someone else</source>
        <translation>Ktoś inny</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 już prezentuje.  Czy chcesz prezentować zamiast tej osoby?</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>Nieznany błąd serwera danych (%1).  Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1: razem %2</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 w prezentacji</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 na mostku głosowym</translation>
    </message>
    <message>
        <source>at</source>
        <translation>o</translation>
    </message>
    <message>
        <source>in</source>
        <translation>w</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Kliknij nazwę, aby przyznać zdalne sterowanie, współprezentowanie lub zdalne wsparcie.</translation>
    </message>
    <message>
        <source>Participant Options</source>
        <translation>Opcje uczestnika</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>Skończyłem mówić</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Opuść rękę</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>Włącz mikrofon</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Podnieś rękę</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>Otwórz mikrofon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>Przyznaj sterowanie</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>Odbierz sterowanie</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Zakończ prezentację</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>Uczyń prezenterem</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Zatrzymaj zdalne wsparcie</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>Zapewnij zdalne wsparcie</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>Odbierz prawa moderatora</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>Przyznaj prawa moderatora</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>Sortuj według roli</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>Sortuj według przybycia</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>Ustawienia udostępniania ekranu</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Logowanie do serwera proxy</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>Nazwa &amp;użytkownika</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Hasło</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>Udostępnione</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>Pamiętaj, że goście widzą ukryte obszary jako zielone</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>Nieudostępnione</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>Zaznacz, aby udostępnić</translation>
    </message>
    <message>
        <source>Abstract Command</source>
        <translation>Polecenie abstrakcyjne</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Nieznane polecenie</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Dodaj: %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń: %1</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>Ustaw tło slajdu</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>Ustaw styl tła slajdu</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>Ustaw prostokąt dokumentu</translation>
    </message>
    <message>
        <source>Set %1&apos;s text</source>
        <translation>Ustaw tekst: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s rect</source>
        <translation>Ustaw prostokąt: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s pen</source>
        <translation>Ustaw pióro: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s line</source>
        <translation>Ustaw linię: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s opacity</source>
        <translation>Ustaw krycie: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s polygon</source>
        <translation>Ustaw wielokąt: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s rotation</source>
        <translation>Ustaw obrót: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s z-order</source>
        <translation>Ustaw kolejność Z: %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Przesuń: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s closed state</source>
        <translation>Ustaw zamknięcie: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s brush</source>
        <translation>Ustaw pędzel: %1</translation>
    </message>
    <message>
        <source>Mirror %1 horizontally</source>
        <translation>Odbij poziomo: %1</translation>
    </message>
    <message>
        <source>Mirror %1 vertically</source>
        <translation>Odbij pionowo: %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s style</source>
        <translation>Ustaw styl: %1</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Wstaw znak sterujący Unicode</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>Dokończ konfigurację konta, aby zobaczyć nagrania.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Czy na pewno usunąć nagranie %1?</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>Kliknij dwukrotnie, aby odtworzyć nagranie,
 prawym przyciskiem, aby zobaczyć więcej opcji
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>Naciśnij Enter, aby odtworzyć nagranie,
 Alt+Enter, aby zobaczyć więcej opcji
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>Odtwórz %1 (użyj dla mnie VoIP)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>Odtwórz %1 (wyłącz dla mnie VoIP)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Odtwórz %1</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Zmień nazwę nagrania</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Usuń nagranie</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Sortuj według opisu</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Sortuj według numeru</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>Sortuj według czasu trwania</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>Sortuj według daty utworzenia</translation>
    </message>
</context>
<context>
    <name>RecordingsPanel</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>To spotkanie</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Search name, number, date</source>
        <translation>Szukaj nazwy, numeru, daty</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Unshare</source>
        <translation>Cofnij udostępnienie</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>The trash is empty</source>
        <translation>Kosz jest pusty</translation>
    </message>
    <message>
        <source>No recording matches the search</source>
        <translation>Żadne nagranie nie pasuje do wyszukiwania</translation>
    </message>
    <message>
        <source>No recordings</source>
        <translation>Brak nagrań</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>zablokowane</translation>
    </message>
    <message>
        <source> shared</source>
        <translation> udostępnione</translation>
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
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;1min</source>
        <translation>&lt;1 min</translation>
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
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>Kod dostępu zostanie wygenerowany przez serwer.</translation>
    </message>
    <message>
        <source>New Meeting</source>
        <translation>Nowe spotkanie</translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation>Spotkanie doraźne</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>Podaj numer telefoniczny do połączenia.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;</source>
        <translation>Wybierz „Standardowy”, „Bezpłatny” lub oba przy „Zezwalaj uczestnikom na dołączanie przez telefon”</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Parzel Teleconferencing Services&quot;.</source>
        <translation>Wybierz dostęp telefoniczny lub VoIP dla „Parzel Teleconferencing Services”.</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>PIN moderatora musi mieć 4 cyfry.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>Wpisz nazwę sesji.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>Informacje o sesji</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    Opcje gości    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>Zezwalaj gościom na wgląd w listę uczestników</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>Zezwalaj gościom na czat publiczny ze wszystkimi uczestnikami</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>Zezwalaj gościom na czat prywatny z innymi gośćmi</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>Uwaga: goście zawsze mogą pisać prywatnie do wszystkich moderatorów</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    Opcje telekonferencji głosowej    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>Bez usług głosowych</translation>
    </message>
    <message>
        <source>Parzel Teleconferencing Services</source>
        <translation>Parzel Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>Zezwalaj uczestnikom na dołączanie przez telefon</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>PIN moderatora</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>Liczba 4-cyfrowa</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>Bezpłatny *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* Wymaga aktywacji konta</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>Zezwalaj uczestnikom na dołączanie przez telefon komputerowy (VoIP) **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the PZ5 program or the Parzel browser plugin.</source>
        <translation>Uczestnicy będą mogli rozmawiać przez program PZ5 lub wtyczkę przeglądarki Parzel.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** Wymaga konta Premium</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>Informuj gości przy wejściu, ilu uczestników jest obecnych</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>Wyciszaj gości przy dołączaniu</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>Zezwalaj gościom na wyłączanie wyciszenia</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>Wycisz wszystkie dźwięki i powiadomienia</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>Rozłącz wszystkich, gdy wyjdzie ostatni moderator</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>Uwaga: sesja rozpocznie się dopiero po przybyciu moderatora</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>Użyj własnej usługi telekonferencji</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>Numer do połączenia</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>PIN gościa</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>My Sessions</source>
        <translation>Moje sesje</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>Dokończ konfigurację konta, aby zobaczyć sesje.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>Utwórz swoją pierwszą sesję.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Czy na pewno usunąć %1?</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>Kliknij dwukrotnie, aby poprowadzić sesję,
 prawym przyciskiem, aby zobaczyć więcej opcji
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>Naciśnij Enter, aby poprowadzić sesję,
 Alt+Enter, aby zobaczyć więcej opcji
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Prowadź %1</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>Prowadź %1 (użyj dla mnie VoIP)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>Prowadź %1 (wyłącz dla mnie VoIP)</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Edytuj szczegóły</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Zaproś innych</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>Usuń spotkanie</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Dołącz do %1</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Sortuj według numeru</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>Poprowadź spotkanie</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Dodaj nowe spotkanie</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>Nie zmieniaj serwera uwierzytelniania, chyba że zaleci to dostawca usługi.</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>Wyjście audio (bufor jittera %1 ms)</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Konfiguracja konta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>Szczegółowość dzienników (wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>Your account was not validated: the server %1 is not reached over a secure connection.</source>
        <translation>Konto nie zostało zweryfikowane: serwer %1 nie jest osiągalny przez bezpieczne połączenie.</translation>
    </message>
    <message>
        <source>Your account could not be validated (error 0x%1).</source>
        <translation>Nie można zweryfikować konta (błąd 0x%1).</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>Profil konta</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>Najpierw musisz zweryfikować konto. Zweryfikować teraz?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>Najpierw musisz przetestować ustawienia sieci. Przetestować teraz?</translation>
    </message>
    <message>
        <source>Some settings could not be saved: %1</source>
        <translation>Nie można zapisać niektórych ustawień: %1</translation>
    </message>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation>Nie można otworzyć ustawień dźwięku: nie zainstalowano miksera dźwięku (np. pavucontrol).</translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>Połączenie powiodło się</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>Początkowy test łączności nie powiódł się</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>Konto domyślne</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Ta opcja pozwala szybko przełączać konta bez hasła.  <byte value="xd"/>
<byte value="xd"/>
- Nie używaj jej na komputerze publicznym.  <byte value="xd"/>
- Używaj jej tylko na prywatnym, bezpiecznym komputerze.  <byte value="xd"/>
- Aby ją wyłączyć, trzeba odinstalować i ponownie zainstalować klienta.<byte value="xd"/>
<byte value="xd"/>
Czy kontynuować?</translation>
    </message>
    <message>
        <source>The password of this account profile could not be kept, so you will have to type it again when you switch to it: %1</source>
        <translation>Nie można zachować hasła tego profilu konta, więc po przełączeniu na niego trzeba będzie wpisać je ponownie: %1</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>Usunąć profil konta &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The proxy port &apos;%1&apos; is not a number from 1 to 65535.</source>
        <translation>Port serwera proxy &apos;%1&apos; nie jest liczbą od 1 do 65535.</translation>
    </message>
    <message>
        <source>The proxy credentials could not be saved: %1</source>
        <translation>Nie można zapisać danych logowania do serwera proxy: %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>Możesz być offline albo blokuje cię zapora lub filtr treści.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>Dane logowania zostały zweryfikowane</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>Nieprawidłowe dane logowania. Wpisz ponownie nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[Zainstalowano: %1 %2] </translation>
    </message>
    <message>
        <source>Default: all but debug output</source>
        <translation>Domyślnie: wszystko oprócz komunikatów debugowania</translation>
    </message>
    <message>
        <source>Speaker phone devices in use: click for the headset devices</source>
        <translation>Używane są urządzenia trybu głośnomówiącego: kliknij, aby przejść do urządzeń zestawu słuchawkowego</translation>
    </message>
    <message>
        <source>Headset devices in use: click for the speaker phone devices</source>
        <translation>Używane są urządzenia zestawu słuchawkowego: kliknij, aby przejść do urządzeń trybu głośnomówiącego</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>Nie sprawdzaj automatycznie nowych wydań</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>Automatycznie sprawdzaj nowe wydania stabilne</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>Automatycznie sprawdzaj nowe wydania rozwojowe</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>Szczegółowość dzienników</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimalna</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Najwięcej</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>Zgłaszanie błędów</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>Wyłącz zbieranie zrzutów awarii i nadzór</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>Włącz zbieranie zrzutów awarii i nadzór</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>URL wyszukiwania ID rozmówcy</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>URL szybkiego dostępu (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    Opcje uruchamiania    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>Uruchamiaj aplikację automatycznie</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Uruchamiaj zminimalizowane</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    Opcje zamykania    </translation>
    </message>
    <message>
        <source>Exit button Closes PZ5 and its Tray Icon</source>
        <translation>Przycisk Zakończ zamyka PZ5 i jego ikonę w zasobniku</translation>
    </message>
    <message>
        <source>Exit button Hides PZ5</source>
        <translation>Przycisk Zakończ ukrywa PZ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>Zawsze pytaj </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    Dodaj skróty ...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>Mój pulpit</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>Moje menu programów</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    Różne    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>Udostępniaj automatycznie podczas prowadzenia</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>Pokazuj czat prywatny razem z publicznym</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>Zapisuj dzienniki do pliku</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>Udostępniaj nagrania automatycznie</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>Wymagaj szyfrowania</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>Opóźnienie zrzutu ekranu</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200 ms)</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Konfiguracja konta</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>Przywróć profil</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>Zarządzaj wieloma profilami logowania (wyłączenie wymaga odinstalowania)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    Dane logowania    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>Nazwą użytkownika może być adres e-mail.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>Typ konta (tylko do odczytu)</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>Serwer uwierzytelniania</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Wyczyść konto</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>Moja wyświetlana nazwa</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Stanowisko</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>Nazwa tej lokalizacji lub komputera</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>Zarządzaj online...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>Odbieraj połączenia w tej lokalizacji lub na tym komputerze</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Konfiguracja dźwięku</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>Nagrywanie / mikrofon</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>Odtwarzanie / słuchawki</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>Odtwarzanie / głośniki</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>Dzwoń przy połączeniu przychodzącym</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>Dzwoń też przez głośnik komputera</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(Przy połączeniu przychodzącym)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    Funkcje zaawansowane    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Sygnalizacja SIP przez TCP</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>Port docelowy SIP</translation>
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
        <translation>    Suwaki rozmiaru bufora w czasie rzeczywistym    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Panel sterowania dźwiękiem</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Konfiguracja sieci</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    Ustawienia serwera proxy    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Typ połączenia</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>Bez serwerów proxy</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>Wykrywaj serwery proxy automatycznie</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>Podaj serwery proxy</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Serwer proxy HTTP</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>Serwer proxy HTTPS</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    Numer portu UDP głosu (wymaga ponownego uruchomienia)    </translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>Losowy (zalecane)</translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>Określony</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Informacje o internecie    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>Prędkość internetu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>Modem telefoniczny 56K</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>Wolne DSL/modem kablowy</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>Szybkie DSL/modem kablowy</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>Najbliższa lokalizacja</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>Przerwij połączenie, jeśli wskazany serwer jest niedostępny.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>Opcje udostępniania tablicy</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>Udostępnij kopię bieżącego slajdu</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>Udostępnij i prezentuj kopię slajdu</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>Zmień prezentera tablicy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private folder for the single-instance channel: %1</source>
        <translation>Brak prywatnego folderu dla kanału pojedynczej instancji: %1</translation>
    </message>
    <message>
        <source>The single-instance channel&apos;s path is too long for a local socket: %1</source>
        <translation>Ścieżka kanału pojedynczej instancji jest za długa dla gniazda lokalnego: %1</translation>
    </message>
    <message>
        <source>The single-instance channel is held by another user: %1</source>
        <translation>Kanał pojedynczej instancji należy do innego użytkownika: %1</translation>
    </message>
    <message>
        <source>The client is already running but does not answer. Close it (or end it if it hangs) and start the client again.</source>
        <translation>Klient już działa, ale nie odpowiada. Zamknij go (lub zakończ, jeśli się zawiesił) i uruchom ponownie.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Host</source>
        <translation>Gospodarz</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gość</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>Domyślne ustawienia tekstu</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Rodzina czcionki</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Styl tekstu</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>Odstęp tabulacji</translation>
    </message>
</context>
<context>
    <name>TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>Edycja tekstu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>Pogrubiony tekst</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>Tekst kursywą</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>Podkreślony tekst</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>Wyjustuj tekst</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>Wyrównaj tekst do lewej</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Wyśrodkuj tekst</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>Wyrównaj tekst do prawej</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Anuluj edycję</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>Zakończ edycję</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>Dokończ konfigurację konta, aby zobaczyć filmy instruktażowe.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Czy na pewno usunąć nagranie %1?</translation>
    </message>
</context>
<context>
    <name>WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>Ustaw rozmiar pióra</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>Wybierz rozmiar pióra od 1 do 50:</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>&amp;Zapisz skoroszyt</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>N&amp;owy slajd</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>P&amp;rzyciągaj do siatki</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Przyciągaj do siatki</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>Obróć o &amp;45° w prawo</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>Obróć o 45°</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>Obróć o 4&amp;5° w lewo</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>&amp;Rozmiar obszaru...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Odbij w &amp;poziomie</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>Odbij kształt w poziomie</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Odbij w p&amp;ionie</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>Odbij kształt w pionie</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>Przenieś na &amp;wierzch</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Przenieś kształt na wierzch w kolejności Z</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>Przenieś na &amp;spód</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Przenieś kształt na spód w kolejności Z</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Pow&amp;iększ</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>Rozmiar &amp;rzeczywisty</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>Skala 1:1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>&amp;Otwórz skoroszyt...</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>&amp;Zamknij skoroszyt</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>Zapisz skoroszyt &amp;jako...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>Wklej na &amp;nowy slajd</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>&amp;Odznacz wszystko</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Pokaż &amp;siatkę</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>Zmień &amp;rozmiar...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>Obróć o &amp;90° w prawo</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>Obróć o 9&amp;0° w lewo</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>Obróć o &amp;180° w prawo</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>Obrót &amp;niestandardowy...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>S&amp;amouczki</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>Prz&amp;enieś paski narzędzi</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>Pokaż &amp;historię</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>Zam&amp;knij wielokąt</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>Pokaż &amp;zakładki</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>Przywróć oryginalny rozmiar</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Z &amp;pliku...</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>Z adresu URL...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>Ze &amp;schowka</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>Wy&amp;czyść tło</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>&amp;Bez skalowania</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>&amp;Skalowany</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>Rozcią&amp;gnięty</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>Wyśrodk&amp;owany</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>&amp;Sąsiadująco</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>&amp;Dopasuj do okna</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Dopasuj do &amp;szerokości</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>Dopasuj do &amp;wysokości</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Wstrzymaj sesję</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>Przesuń do &amp;przodu</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Przesuń kształt do przodu w kolejności Z</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>Przesuń do &amp;tyłu</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Przesuń kształt do tyłu w kolejności Z</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>Wy&amp;czyść slajd</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>&amp;Nowy skoroszyt</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>&amp;Rozpocznij udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Wznów sesję</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>&amp;Wskaźnik</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>Du&amp;plikuj slajd</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>Usuń pus&amp;te slajdy</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Zamień kolory</translation>
    </message>
    <message>
        <source>D, Ctrl+Shift+S</source>
        <translation>D, Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>Przywróć domyślne kolory</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Resetuj...</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>Za&amp;trzymaj udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Przejmij prezentację</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>Nasłuchuj klientów</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Połącz z serwerem</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>Ukryj menu Połącz</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>Wczytaj slajd ponownie</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>Awansuj na prezentera</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>Uczyń mnie moderatorem</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>Uczyń mnie prezenterem</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>Zerwij połączenie</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>Wstrzymaj prezentację (debugowanie)</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>Zezwalaj na wskaźniki uczniów</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>Zezwalaj uczniom na używanie wskaźników</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Wskaźniki</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>Testuj dostęp do chmury</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>Otwórz z chmury</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>Zapisz slajd jako &amp;obraz</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>&amp;Drukuj skoroszyt...</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>Dodaj nieznane polecenie</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>Nowy slajd BPMN</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>Konfiguruj domyślne ustawienia tekstu...</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>Dodaj kształt filmu</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>Nowa migawka slajdu</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>Duplikuj udostępniony slajd dla gości</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>Kompresuj i zapisz skoroszyt...</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>Wyślij skoroszyt do chmury</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>Kompresuj skoroszyt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Tło</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>Z biblioteki</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard History</source>
        <translation>Historia tablicy</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host Now</source>
        <translation>Prowadź teraz</translation>
    </message>
    <message>
        <source>Host A Session Wizard</source>
        <translation>Kreator prowadzenia sesji</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>Dostępne spotkania:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Kod dostępu:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>Połącz przez VoIP:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>Od razu rozpocznij udostępnianie:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>Goście widzą listę uczestników:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>Goście mogą pisać na czacie publicznym:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>Czat prywatny między gośćmi:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>Wyciszaj gości przy dołączaniu:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>Goście mogą wyłączyć wyciszenie:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>Numer połączenia głosowego:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>Kod dostępu moderatora:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>Kod dostępu gościa:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 z PIN-em %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP niedostępny)</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>Najpierw utwórz nową sesję</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Utwórz spotkanie</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>Edytuj spotkanie</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>Poprowadź spotkanie</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>Wybrana zaplanowana sesja lub utwórz nowe spotkanie</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>Kreator zaproszeń</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Aby dołączyć do telekonferencji głosowej, zadzwoń pod &lt;b&gt;%1&lt;/b&gt; i wpisz PIN: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Postępuj zgodnie z instrukcjami</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Postępuj zgodnie z instrukcjami, aby zaprosić innych do sesji %1</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>Zaproś innych e-mailem</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>Wpisz adresy e-mail gości (oddzielone przecinkami) i kliknij &lt;b&gt;Wyślij e-mail&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Pytaj gościa o imię i e-mail</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Zapewnij zdalne wsparcie</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Użyj telekonferencji</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>Wpisz jeden lub więcej adresów e-mail oddzielonych przecinkami</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>Popraw nieprawidłowy adres e-mail na liście</translation>
    </message>
    <message>
        <source>The invitation could not be sent: no session is chosen</source>
        <translation>Nie można wysłać zaproszenia: nie wybrano sesji</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>Wysyłanie zaproszenia e-mailem...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>Nie można wysłać zaproszenia e-mailem. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>Wysłano zaproszenie e-mailem</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>Błąd:  najpierw wyślij e-mail lub anuluj</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>Zaproś innych przez komunikator</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Copy Invite Message&lt;/b&gt;, then open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>Kliknij &lt;b&gt;Kopiuj zaproszenie&lt;/b&gt;, a następnie otwórz komunikator i WKLEJ &lt;b&gt;treść zaproszenia&lt;/b&gt; ze schowka.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Pytaj gościa o imię i e-mail</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Zapewnij zdalne wsparcie</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Użyj telekonferencji</translation>
    </message>
    <message>
        <source>Copy Invite Message</source>
        <translation>Kopiuj zaproszenie</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>Dołącz do mnie: %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt;:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;Treść zaproszenia&lt;/b&gt;:&lt;br /&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is now in your clipboard:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;Treść zaproszenia&lt;/b&gt; jest teraz w schowku:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>Zaproś innych telefonicznie</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>Poproś gości, aby:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Otworzyli przeglądarkę i przeszli pod adres &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Kliknęli „Dołącz do spotkania”&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Wpisali kod dostępu: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Wpisali imię, które ma się pojawić na liście uczestników, oraz adres e-mail&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Zaznaczyli „Zapamiętaj mnie”, jeśli nie chcą w przyszłości wpisywać tych danych ponownie&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Kliknęli przycisk „Dołącz” lub „Uzyskaj zdalne wsparcie”, aby połączyć się z Twoją sesją&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Zaproś innych</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>Jak chcesz zaprosić innych</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>Jak chcesz zaprosić innych do sesji %1</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>Zaproś kogoś &amp;telefonicznie</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>Zaproś kogoś przez &amp;komunikator</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>Zaproś kogoś &amp;e-mailem</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>Dostępne sesje:</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>Please respond to me by email.</source>
        <translation>Odpowiedz mi e-mailem.</translation>
    </message>
    <message>
        <source>The sign-in server passed the sign-in on to yet another server.</source>
        <translation>Serwer logowania przekazał logowanie do jeszcze innego serwera.</translation>
    </message>
    <message>
        <source>The service named a sign-in server that is not its own: %1</source>
        <translation>Usługa wskazała serwer logowania, który do niej nie należy: %1</translation>
    </message>
    <message>
        <source>The sign-in server %1 could not be reached.</source>
        <translation>Nie można połączyć się z serwerem logowania %1.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>Początkowy test łączności z serwerem %1 nie powiódł się.</translation>
    </message>
    <message>
        <source>The web server&apos;s reply could not be read.</source>
        <translation>Nie można odczytać odpowiedzi serwera WWW.</translation>
    </message>
    <message>
        <source>The web server answered HTTP status %1.</source>
        <translation>Serwer WWW odpowiedział stanem HTTP %1.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>Twoje konto nie jest aktywne.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>Kliknij OK, aby otworzyć w przeglądarce:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>Brak dostępnych serwerów danych</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>Nie można połączyć się z serwerem WWW</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Ważna informacja</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>Nieznana odpowiedź serwera (%1).  Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Thank You. Your support submission was successful.</source>
        <translation>Dziękujemy. Zgłoszenie zostało wysłane.</translation>
    </message>
    <message>
        <source>Your support submission could not be sent. Please try again later.</source>
        <translation>Nie można wysłać zgłoszenia. Spróbuj później.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>Nie można wysłać nieprawidłowego lub pustego pliku: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>Dodaj nowy pokój</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>Wpisz nazwę nowego pokoju</translation>
    </message>
    <message>
        <source>The room could not be created. Please try again later.</source>
        <translation>Nie można utworzyć pokoju. Spróbuj później.</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>Trwa przekierowanie na stronę informacji o pokoju, gdzie możesz dostosować jego ustawienia.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Undock</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>Moje sesje</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Akcje ▾</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>Uczestnicy (%1)</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Hand Raise (%1)</source>
        <translation>Podniesione ręce (%1)</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Podniesione ręce</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>Meeting Page</source>
        <translation>Strona spotkania</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwyć</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>Zapisz zrzut ekranu obszaru prezentacji</translation>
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
        <translation>PZ%1 w systemie %2</translation>
    </message>
    <message>
        <source>Error Loading Locale</source>
        <translation>Błąd wczytywania języka</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>Nie można wczytać pliku języka.
Upewnij się, że plik lang_*.qm znajduje się we właściwym folderze.</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Rozłączyć połączenie i zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>Wybierz PIN z 4 (lub więcej) cyfr:
 (Pamiętaj, aby przekazać PIN osobie udzielającej
 wsparcia, by mogła uzyskać dostęp do komputera.)</translation>
    </message>
    <message>
        <source>The remote-support PIN could not be kept in the desktop&apos;s secret store: %1</source>
        <translation>Nie można zachować PIN-u zdalnego wsparcia w magazynie sekretów pulpitu: %1</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>Mój numer: %1</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>Tryb automatycznego zdalnego wsparcia</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>Wyjdź z trybu automatycznego zdalnego wsparcia</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>Zdalne wsparcie</translation>
    </message>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>Wpisz kod dostępu do automatycznego wspólnego wsparcia:
 (Podany przez osobę udzielającą wsparcia.)</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>Rozłączył cię moderator</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>Moderator zakończył spotkanie</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>Twoja prośba o zdalne wsparcie została odrzucona.</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>Zezwolić %1 na zdalne sterowanie twoim systemem?</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>Połączenie od: %1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>Spotkanie: %1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>Ponowne łączenie z pokojem, aby pozostać w trybie automatycznego wsparcia.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>Przed użyciem linku autokonfiguracji musisz rozłączyć się z bieżącym spotkaniem. Rozłącz się i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Przed kontynuowaniem trzeba zainstalować wymaganą aktualizację.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>Stos VoIP nie został poprawnie zainicjowany.</translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation>Spotkanie doraźne</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  This will allow guests to take control of of your system at any time.</source>
        <translation>Włączyć tryb podrzędny?  Pozwoli to gościom w każdej chwili przejąć sterowanie twoim systemem.</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing.</source>
        <translation>Przed wybieraniem numeru musisz rozłączyć bieżące spotkanie.</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>Przed wybieraniem numeru musisz rozłączyć bieżące spotkanie. Rozłączyć teraz?</translation>
    </message>
    <message>
        <source>This account offers no test recording to play.</source>
        <translation>To konto nie oferuje nagrania testowego do odtworzenia.</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Wyczyść pamięć podręczną WWW</translation>
    </message>
    <message>
        <source>The web cache is cleared: the service&apos;s pages are loaded anew.</source>
        <translation>Wyczyszczono pamięć podręczną WWW: strony usługi zostaną wczytane na nowo.</translation>
    </message>
    <message>
        <source>The web cache in %1 could not be cleared completely.</source>
        <translation>Nie można całkowicie wyczyścić pamięci podręcznej WWW w %1.</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>Rozłączyć odtwarzanie testu konfiguracji?</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>Błąd wczytywania czcionki </translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>Zezwolić %1 na udzielenie ci zdalnego wsparcia?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>Sterujesz teraz zdalnie</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>Zdalne sterowanie zostało zakończone</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>Odtwórz nagranie</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>Wpisz 8-cyfrowy numer odtwarzania:</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Wsparcie na żywo</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>&amp;Moduł prezentera wczytany</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Wczytaj &amp;moduł prezentera</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>&amp;Moduł prezentera niedostępny</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>Wysyłanie obrazów tablicy, czekaj...</translation>
    </message>
    <message>
        <source>Uploading Images</source>
        <translation>Wysyłanie obrazów</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>No new translation is installed. Put your translation file lang_new.qm into the folder
%1
and choose New Translation again.</source>
        <translation>Nie zainstalowano nowego tłumaczenia. Umieść plik tłumaczenia lang_new.qm w folderze
%1
i ponownie wybierz Nowe tłumaczenie.</translation>
    </message>
    <message>
        <source>The %1 translation is not installed, so the texts stay as they are.</source>
        <translation>Tłumaczenie %1 nie jest zainstalowane, więc teksty pozostają bez zmian.</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Mikrofon</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>&amp;Głośniki</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Wycisz wszystkich uczestników</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>Włącz &amp;dźwięk wszystkim uczestnikom</translation>
    </message>
    <message>
        <source>The meeting could not be locked.</source>
        <translation>Nie można zablokować spotkania.</translation>
    </message>
    <message>
        <source>The meeting could not be unlocked.</source>
        <translation>Nie można odblokować spotkania.</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>Czy na pewno zablokować tę sesję?  Osoby rozłączone nie będą mogły wrócić po zablokowaniu sesji.</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>Zakończyć spotkanie i rozłączyć wszystkich w pokoju?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>Opuścić bieżące spotkanie?</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Ważna informacja</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>Jak twoja udostępniona sesja wygląda na innych komputerach</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>Automatyczny podgląd migawek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The meeting was lost: the connection to its data server ended.</source>
        <translation>Utracono spotkanie: połączenie z jego serwerem danych zostało zakończone.</translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with its access code.</source>
        <translation>Aby wrócić, dołącz ponownie do spotkania za pomocą jego kodu dostępu.</translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with the access code %1.</source>
        <translation>Aby wrócić, dołącz ponownie do spotkania z kodem dostępu %1.</translation>
    </message>
    <message>
        <source>These chat lines were not delivered:</source>
        <translation>Te wiersze czatu nie zostały dostarczone:</translation>
    </message>
    <message>
        <source>Meeting Lost</source>
        <translation>Utracono spotkanie</translation>
    </message>
    <message>
        <source>The meeting is not answering; waiting for it...</source>
        <translation>Spotkanie nie odpowiada; oczekiwanie...</translation>
    </message>
    <message>
        <source>Meeting Not Answering</source>
        <translation>Spotkanie nie odpowiada</translation>
    </message>
    <message>
        <source>The meeting has not answered for a minute. The client waits for it a little longer before it gives the meeting up.</source>
        <translation>Spotkanie nie odpowiada od minuty. Klient poczeka jeszcze chwilę, zanim z niego zrezygnuje.</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>Menu rozłączania</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>Menu wyciszania</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>Włącz &amp;mój mikrofon</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>Wycisz &amp;mój mikrofon</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>Menu prezentacji</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>Wstrzymaj &amp;prezentację</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>Wznów &amp;prezentację</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu nagrywania</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>Otwórz okno nagrywania...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>Zarządzaj nagraniami online...</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>Menu adnotacji</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Wspólna tablica</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>Adnotacje na pulpicie</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>Regulacja &amp;głośności</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>Kliknij, aby przyznać/odebrać uprawnienie</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> (Mod)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Zarządzaj profilami kont</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>There is no voice connection, so there is no microphone to mute or unmute.</source>
        <translation>Brak połączenia głosowego, więc nie ma mikrofonu do wyciszenia ani włączenia.</translation>
    </message>
    <message>
        <source>Hand Raised</source>
        <translation>Ręka podniesiona</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>Ręka opuszczona</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>Nie można rozpocząć/zatrzymać nagrywania.<byte value="xd"/>
Kod informacyjny: przekroczono limit czasu operacji.</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>Wystąpił błąd przetwarzania danych z serwera. &lt;a href=&quot;%1&quot;&gt;Kliknij tutaj&lt;/a&gt;, aby uzyskać pomoc.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>Sterownik modułu prezentera wymaga PONOWNEGO URUCHOMIENIA komputera, zanim udostępnisz pulpit lub aplikacje.</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>Funkcje głosowe wyłączono, ponieważ ruch UDP wydaje się blokowany.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>Wystąpił problem z podsystemem dźwięku; może być konieczne ponowne uruchomienie komputera.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>Wykryto uszkodzony kafelek.  Zaktualizuj klienta do najnowszej wersji, aby uniknąć problemów z wyświetlaniem obrazu zdalnego.</translation>
    </message>
    <message>
        <source>You are not presenting</source>
        <translation>Nie prezentujesz</translation>
    </message>
    <message>
        <source>pz5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>pz5 nie może połączyć się z serwerem.

Możesz być offline albo blokuje cię zapora lub filtr treści.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>Czy spróbować ponownie połączyć się z serwerem, czy przejść w tryb offline?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>Pozostań offline</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Przejdź do trybu online</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (tryb offline)</translation>
    </message>
    <message>
        <source>Error loading QML</source>
        <comment>An error occured while loading the QML file.</comment>
        <translation>Błąd wczytywania QML</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>Jesteś już zalogowany w:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>Zalogować się zamiast tego z tej lokalizacji?</translation>
    </message>
    <message>
        <source>The whiteboard asks to send your log file to support (%1).

Send it now?</source>
        <translation>Tablica prosi o wysłanie pliku dziennika do wsparcia (%1).

Wysłać teraz?</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>Uruchomiono jako administrator</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Uruchom jako administrator</translation>
    </message>
    <message>
        <source>Presenter Module Installed Successfully</source>
        <translation>Moduł prezentera został zainstalowany</translation>
    </message>
    <message>
        <source>Presenter Error</source>
        <translation>Błąd prezentera</translation>
    </message>
    <message>
        <source>Congratulations!  You will be able to present during a session.</source>
        <translation>Gratulacje!  Możesz prezentować podczas sesji.</translation>
    </message>
    <message>
        <source>Could not install the Presenter Module.  This module requires Administrator Rights.  Please contact Support if you experience any issues.</source>
        <translation>Nie można zainstalować modułu prezentera.  Ten moduł wymaga uprawnień administratora.  W razie problemów skontaktuj się ze wsparciem.</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>Poprosić o prezentację?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>Przejąć prawa do prezentacji?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Pokaż p&amp;rezentację</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Ukryj p&amp;rezentację</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>Szyfrowany czat i prezentacja</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>Uczyń %1 prezenterem</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>Przyznać zdalne sterowanie &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>Zapewnij zdalne wsparcie dla %1</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>Zezwól %1 na udostępnianie tablicy</translation>
    </message>
    <message>
        <source>Remote control was terminated: %1 left the meeting.</source>
        <translation>Zdalne sterowanie zakończone: %1 opuścił spotkanie.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>Do połączenia telefonicznego dodano sesję danych</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>Połączono z sesją danych</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>Do sesji danych dodano połączenie telefoniczne</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>Połączono z rozmową telefoniczną</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Rozłączanie</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>Z połączenia telefonicznego usunięto sesję danych</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>Z sesji danych usunięto połączenie telefoniczne</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>Połączenie zostało rozłączone</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>Rozpoczęto odtwarzanie</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (bezczynny)</translation>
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
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Trwa nagrywanie</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>wiadomość głosowa</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>wiadomości głosowe</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>Dodaj &amp;nowe spotkanie</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>P&amp;oprowadź spotkanie</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>&amp;Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>Ustawienia konta</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>&amp;Kreator ustawień dźwięku</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>&amp;Zaproś innych</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>Za&amp;blokuj spotkanie</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Od&amp;blokuj spotkanie</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>Podnieś &amp;rękę</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>Opuść &amp;rękę</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>Wycisz &amp;wszystkich</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>Włącz dźwięk &amp;wszystkim</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>&amp;Rozłącz mnie</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>Rozłącz &amp;wszystkich</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>&amp;Rozpocznij prezentację</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>Ustawienia p&amp;rezentacji</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gospodarz</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gość</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Prezentuje</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Wspierany</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>Wspiera</translation>
    </message>
    <message>
        <source>Voice is switched off, so there is no phone. Tools &gt; Enable VoIP switches it on when you are not in a meeting.</source>
        <translation>Głos jest wyłączony, więc nie ma telefonu. Narzędzia &gt; Włącz VoIP włącza go, gdy nie jesteś na spotkaniu.</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>Naciśnij, aby zadzwonić</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>Kabel sieciowy odłączony</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>Połączenie głosowe zostało nieoczekiwanie przerwane. Skorzystaj z tego linku, aby dowiedzieć się, jak rozwiązać problem:
&lt;a href=&apos;%1&apos;&gt;Kliknij tutaj.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID rozmówcy</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <source>Voice Mail Menu</source>
        <translation>Menu poczty głosowej</translation>
    </message>
    <message>
        <source>My Voice Mail (%1 new %2)</source>
        <translation>Moja poczta głosowa (nowe: %1, %2)</translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>Czy zatrzymać nagrywanie?</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>nowe: %1, %2</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>nowe: %1, stare: %2, %3</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>Wyłącz &amp;VoIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Włącz &amp;VoIP</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Co nowego</translation>
    </message>
    <message>
        <source>The service&apos;s address is not known yet, so its page cannot be shown.</source>
        <translation>Adres usługi nie jest jeszcze znany, więc jej strony nie można pokazać.</translation>
    </message>
    <message>
        <source>This desktop has no web browser to show the page. Its address is:
%1</source>
        <translation>Na tym pulpicie nie ma przeglądarki, która mogłaby pokazać stronę. Jej adres to:
%1</translation>
    </message>
    <message>
        <source>Remote Support requests from the supporter with your PIN are accepted automatically. Click below to exit.</source>
        <translation>Prośby o zdalne wsparcie od osoby wspierającej, która zna Twój PIN, są akceptowane automatycznie. Kliknij poniżej, aby wyjść.</translation>
    </message>
    <message>
        <source>The audio tuning wizard runs between meetings: leave the meeting first</source>
        <translation>Kreator ustawień dźwięku działa między spotkaniami: najpierw opuść spotkanie</translation>
    </message>
    <message>
        <source>Voice is switched on or off between meetings: leave the meeting first</source>
        <translation>Głos włącza się lub wyłącza między spotkaniami: najpierw opuść spotkanie</translation>
    </message>
    <message>
        <source>Voice is switched on or off between calls: hang up first</source>
        <translation>Głos włącza się lub wyłącza między połączeniami: najpierw się rozłącz</translation>
    </message>
    <message>
        <source>%1 is not answering: the shared picture is closed until the presenter is heard again</source>
        <translation>%1 nie odpowiada: udostępniony obraz jest zamknięty, dopóki prezenter znów się nie odezwie</translation>
    </message>
    <message>
        <source>Presenter</source>
        <comment>chat notice</comment>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <comment>chat notice</comment>
        <translation>Nie jest już prezenterem</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <comment>chat notice</comment>
        <translation>Trwa odtwarzanie</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <comment>chat notice</comment>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>The new translation %1 is damaged and could not be loaded, so the texts stay as they are. Put a working lang_new.qm in its place and choose New Translation again.</source>
        <translation>Nowe tłumaczenie %1 jest uszkodzone i nie dało się go wczytać, więc teksty pozostają bez zmian. Umieść w jego miejscu działający plik lang_new.qm i ponownie wybierz Nowe tłumaczenie.</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <comment>call duration ; access code</comment>
        <translation>Czas trwania: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>pz4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencje</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>Pokaż &amp;dzienniki</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Zadzwoń</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>Pokaż listę uczestników</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>Pokaż listę podniesionych rąk</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>Czat &amp;tekstowy</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Udostępnij</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Sprawdź &amp;nową wersję</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>&amp;Zdalne sterowanie</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>Kliknij, aby zablokować sesję</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>Pokaż widok zdalny</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>Kliknij, aby podnieść rękę</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Zakończ sesję</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Wstrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>Przypnij do lewej</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>Przypnij do prawej</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Okno pływające</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>Okno pływające na wierzchu</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Test kolejki</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>Brak członkostwa w kolejkach</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Zaloguj</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Zaproś</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Adnotuj</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>&amp;Informacje o systemie</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Wsparcie</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>Tryb głośnomówiący</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Wczytaj &amp;moduł prezentera</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>&amp;SIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Włącz &amp;VoIP</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Kreator ustawień dźwięku</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>Informacje o połączeniu</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>Co nowego...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>Wyślij dzienniki do zespołu wsparcia</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>Wyślij zrzut ekranu do zespołu wsparcia</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>Co wysyłam</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>Skalowanie podglądu</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Utwórz skrót</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Uruchom jako administrator</translation>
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
        <translation>Nowe tłumaczenie</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Zarządzaj profilami kont</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Sygnalizacja SIP przez TCP</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Ekran powitalny</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Opuść spotkanie</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>Zarządzaj moderatorami</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>Ustaw automatyczne zdalne wsparcie</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Wyczyść pamięć podręczną WWW</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Przejdź do trybu online</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Zaloguj...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>Opinia o spotkaniu</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>Użyj tablicy internetowej</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>Wczytaj ponownie tablicę internetową</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>Funkcja programisty</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>Odtwórz nagranie...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Wsparcie na żywo</translation>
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
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>PzPhone</source>
        <translation>PzPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>Wybierz numer</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>Wpisz tutaj kod dostępu lub numer głosowy</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>Moje nagrania</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Filmy instruktażowe</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>Moje sesje</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Kliknij nazwę, aby przyznać zdalne sterowanie, współprezentowanie lub zdalne wsparcie.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Podniesione ręce</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Akceptuj automatycznie</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>Wybierz osobę, z którą chcesz rozmawiać</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Wpisz tu wiadomość:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>Kliknij tutaj, aby zawsze widzieć najnowszy czat</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>Kliknij tutaj, aby wysłać wiadomość czatu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>Wybierz profil konta</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Dźwięk</translation>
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
        <translation>Opuścić bieżące spotkanie?</translation>
    </message>
</context>
<context>
    <name>pzphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP: połączenie przychodzące</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID rozmówcy</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>Nie udało się utworzyć stosu głosowego %1</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>Błąd tworzenia transportu %1</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>Błąd uruchamiania stosu głosowego %1</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>Nie wykryto urządzenia wyjściowego dźwięku.  Podłącz głośnik lub zestaw słuchawkowy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>Wystąpił błąd połączenia z serwerem głosowym: %1</translation>
    </message>
    <message>
        <source>The voice module could not be loaded (%1). Meetings are joined without voice.</source>
        <translation>Nie można załadować modułu głosowego (%1). Spotkania odbywają się bez głosu.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Przed kontynuowaniem trzeba zainstalować wymaganą aktualizację.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>Dostępna jest do pobrania nowa wersja oprogramowania klienta.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Rozpocznij pobieranie</translation>
    </message>
    <message>
        <source>%1% Downloaded</source>
        <translation>Pobrano %1%</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>&amp;Rozpocznij instalację</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>Błąd rozmiaru pobierania.  Oczekiwano %1 bajtów, a odebrano %2 bajtów.  Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>Niepełne pobieranie.  Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>Pobrano 0%</translation>
    </message>
    <message>
        <source>na</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>&amp;Anuluj pobieranie</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Rozpocznij pobieranie</translation>
    </message>
</context>
</TS>
