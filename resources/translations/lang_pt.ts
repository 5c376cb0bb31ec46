<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AccessCodeField</name>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Código de acesso inválido.</translation>
    </message>
    <message>
        <source>An access code holds digits, &quot;*&quot; and &quot;#&quot; only.</source>
        <translation>Um código de acesso contém apenas dígitos, &quot;*&quot; e &quot;#&quot;.</translation>
    </message>
</context>
<context>
    <name>AccountTypeText</name>
    <message>
        <source>Not Validated</source>
        <translation>Não validada</translation>
    </message>
    <message>
        <source>Host [%1]</source>
        <translation>Anfitrião [%1]</translation>
    </message>
    <message>
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básica</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>[InActive]</source>
        <translation>[Inativa]</translation>
    </message>
    <message numerus="yes">
        <source>%n Seats</source>
        <translation>
            <numerusform>%n lugar</numerusform>
            <numerusform>%n lugares</numerusform>
        </translation>
    </message>
    <message>
        <source>Kestrix Employee</source>
        <translation>Funcionário da Kestrix</translation>
    </message>
    <message numerus="yes">
        <source>%n Queues</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation>Indisponível agora: %1</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>Indisponível agora</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>A entrar…</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Rooms ▾</source>
        <translation>Salas ▾</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation>Só o anfitrião ou um moderador passa a apresentação</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Stop Rec</source>
        <translation>Parar grav.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Baixar a mão</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Levantar a mão</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock the meeting</source>
        <translation>Desbloquear a reunião</translation>
    </message>
    <message>
        <source>Lock the meeting</source>
        <translation>Bloquear a reunião</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Convidar outros</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controlo</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation>Altifalante ▾</translation>
    </message>
    <message>
        <source>Speaker devices</source>
        <translation>Dispositivos de altifalante</translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation>Micro ▾</translation>
    </message>
    <message>
        <source>Microphone devices</source>
        <translation>Dispositivos de microfone</translation>
    </message>
</context>
<context>
    <name>AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>Desenhar no ecrã</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>Desenhar no quadro branco</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>Guardar anotação</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>Carregar anotação</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>Definir cor da caneta</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>Desenho livre</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>Desenhar linhas retas</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>Desenhar seta indicadora</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realçar</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>Desenhar elipse/círculo</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>Desenhar retângulo/quadrado</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Falha ao guardar em %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>Definir pasta de trabalho</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>Definir prefixo do nome de ficheiro</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>Guardar anotação em ficheiro</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>Introduza o prefixo do ficheiro</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>Escolher pasta de trabalho</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>Pasta de trabalho</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>Carregar anotação de ficheiro</translation>
    </message>
    <message>
        <source>Images: *.png *.gif *.jpg *.jpeg *.bmp</source>
        <translation>Imagens: *.png *.gif *.jpg *.jpeg *.bmp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>No Saved Annotations</source>
        <translation>Nenhuma anotação guardada</translation>
    </message>
    <message>
        <source>Nothing is drawn on the screen, so there is no annotation to save.</source>
        <translation>Nada está desenhado no ecrã, por isso não há anotação para guardar.</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>Chat público</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>Todos os moderadores</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>Chat de texto</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>Chat não permitido</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>Chat de desconhecido removido</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>Em privado para %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1 (em público)</translation>
    </message>
    <message>
        <source>emoticons %1</source>
        <translation>emoticons %1</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ativados</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desativados</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>Chat privado com &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Escreva aqui a mensagem:</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>Chat público não permitido</translation>
    </message>
    <message>
        <source>No moderator is known in this meeting: write to the presenter or in Public Chat</source>
        <translation>Não se conhece nenhum moderador nesta reunião: escreva ao apresentador ou no chat público</translation>
    </message>
    <message>
        <source>No other moderator is known in this meeting</source>
        <translation>Não se conhece nenhum outro moderador nesta reunião</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Amarelo-escuro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Cinzento-claro</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Colorpicker</source>
        <translation>Seletor de cor</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sem cor</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>Parar realce</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Get more details</source>
        <translation>Mais detalhes</translation>
    </message>
    <message>
        <source>Packet Capture</source>
        <translation>Captura de pacotes</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    Opções de captura de pacotes    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>Detetar controlador de captura de pacotes</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Iniciar captura</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Parar captura</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>Enviar captura à equipa de suporte</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>Pacotes capturados</translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client.</source>
        <translation>Panoptix, um cliente de conferências web.</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Ocultar diálogo</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>Clique em &quot;Mais detalhes&quot; para ver como instalar o controlador de captura de pacotes necessário</translation>
    </message>
    <message>
        <source>On Linux the client needs the right to capture network traffic, for example through: sudo setcap cap_net_raw+ep %1</source>
        <translation>No Linux, o cliente precisa do direito de capturar tráfego de rede, por exemplo através de: sudo setcap cap_net_raw+ep %1</translation>
    </message>
    <message>
        <source>Nothing is captured:
the service has not named its hosts yet.</source>
        <translation>Nada é capturado:
o serviço ainda não indicou os seus servidores.</translation>
    </message>
    <message>
        <source>The service has not named its hosts yet, and a capture of all traffic is not made. Connect to the service and try again.</source>
        <translation>O serviço ainda não indicou os seus servidores, e não é feita uma captura de todo o tráfego. Ligue-se ao serviço e tente novamente.</translation>
    </message>
    <message>
        <source>Capturing the traffic of %1 with the filter:
%2</source>
        <translation>A capturar o tráfego de %1 com o filtro:
%2</translation>
    </message>
    <message>
        <source>Send gives support this file, unchanged:
%1 (%2 bytes)</source>
        <translation>Enviar entrega ao suporte este ficheiro, sem alterações:
%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>A enviar %1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Kestrix, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>%1 relatórios de falha encontrados no sistema.
Prima &apos;Guardar&apos; para enviar os relatórios à Kestrix, ou &apos;Descartar&apos; para os eliminar.</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>A &apos;Data inicial&apos; tem de ser anterior ou igual à &apos;Data final&apos;</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>Gestor de ficheiros</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    Critérios de pesquisa    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Localização dos ficheiros</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>Ficheiros atuais</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>Todos os ficheiros (atuais e arquivados)</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>Ficheiros arquivados</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>Pesquisar agora</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>Usar intervalo de datas</translation>
    </message>
    <message>
        <source>View For</source>
        <translation>Ver para</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>Resultados da pesquisa de ficheiros</translation>
    </message>
    <message>
        <source>Files Available for Download in &apos;Session&apos;</source>
        <translation>Ficheiros disponíveis para transferir em &apos;Sessão&apos;</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>Arquivar automaticamente ao transferir</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>Desativar eliminação</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>Critérios de pesquisa alterados. Clique em &quot;Pesquisar agora&quot;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>Transferir ficheiros selecionados</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>Eliminar ficheiros selecionados</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Enviar...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>Selecionar ficheiro a enviar...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Enviado por</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>Restaurar ficheiros selecionados do arquivo</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>Arquivar ficheiros selecionados</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Nenhum ficheiro selecionado.</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>ELIMINAR %1 ficheiro(s) selecionado(s)?</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1 %2 ficheiros selecionados?</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>A enviar %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>A transferir %1</translation>
    </message>
</context>
<context>
    <name>DialogFilesGuest</name>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Please complete all information first</source>
        <translation>Preencha primeiro todas as informações</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>A enviar %1</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>Nenhum ficheiro selecionado.</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>A transferir %1</translation>
    </message>
    <message>
        <source>Guest File Manager</source>
        <translation>Gestor de ficheiros do convidado</translation>
    </message>
    <message>
        <source>    Files That I Uploaded    </source>
        <translation>    Ficheiros que enviei    </translation>
    </message>
    <message>
        <source>Download My Selected Document</source>
        <translation>Transferir o documento selecionado</translation>
    </message>
    <message>
        <source>    Upload New File    </source>
        <translation>    Enviar novo ficheiro    </translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Upload File Now</source>
        <translation>Enviar ficheiro agora</translation>
    </message>
    <message>
        <source>    Files Available for Download    </source>
        <translation>    Ficheiros disponíveis para transferir    </translation>
    </message>
    <message>
        <source>Download Selected File</source>
        <translation>Transferir ficheiro selecionado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>Enviado por</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>Indique as informações da sessão:</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>Mostrar o meu nome como</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>Convidado frequente</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>(Adicionar atalho ao ambiente de trabalho)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>PZ5 is still running...</source>
        <translation>O PZ5 continua em execução...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> &amp;Sair da aplicação</translation>
    </message>
    <message>
        <source>PZ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>O PZ5 desliga-se de todas as chamadas ativas, fecha a janela principal e fecha o ícone da área de notificação.</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> &amp;Ocultar a aplicação</translation>
    </message>
    <message>
        <source>PZ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>O PZ5 continua em execução para que possa fazer e receber rapidamente chamadas de voz e conferências web.</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Perguntar sempre</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>O código de acesso foi copiado para a área de transferência.</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>Informações da chamada</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>Título da reunião</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>Código de acesso e PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>Copiar código de acesso para a área de transferência</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>Opções de teleconferência</translation>
    </message>
    <message>
        <source>  2) Connect with PZ5</source>
        <translation>  2) Ligar com o PZ5</translation>
    </message>
    <message>
        <source>Connect with PZ5 Now*</source>
        <translation>Ligar com o PZ5 agora*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* Sem custos adicionais.
** Disponível apenas em 
conferências selecionadas</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Tem a certeza de que pretende eliminar a gravação
%1?</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>Selecione ou introduza primeiro a gravação a reproduzir</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>Não pode reproduzir esta gravação enquanto estiver numa sessão.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>A reproduzir</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>Sem reprodução</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Pausar reprodução</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>Iniciar reprodução</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Retomar reprodução</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Reprodução parada</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Posição da reprodução</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>A iniciar a reprodução de %1 em %2...</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>Não foi possível iniciar a reprodução de %1 na sessão %2</translation>
    </message>
    <message>
        <source>Playback of %1 starting...</source>
        <translation>A iniciar a reprodução de %1...</translation>
    </message>
    <message>
        <source>Could not start Playing %1</source>
        <translation>Não foi possível iniciar a reprodução de %1</translation>
    </message>
    <message>
        <source>Playback of %1 stopping...</source>
        <translation>A parar a reprodução de %1...</translation>
    </message>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>Tem de estar ligado a uma chamada para a gravar</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>Não pode alterar esta gravação</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>Gravação de &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Pretende partilhar a gravação nesta reunião?</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>A parar a gravação</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>Não é possível parar a gravação</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>Sem gravação</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>Não é possível iniciar a gravação</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>Não é possível gravar uma gravação</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>Gravação &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Gravação em curso</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>Gravador</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>Secção anterior</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Parar reprodução</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>Secção seguinte</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>Gerir online</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>Mostrar mais</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>Progresso da reprodução</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>Reuniões gravadas</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>Estado da gravação e reprodução</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>Informações da gravação</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descrição</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>Ocultar diálogo durante a gravação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>Criar atalho do utilizador</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>Nome do atalho</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Criar atalho</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Screen Shot Preview</source>
        <translation>Pré-visualização da captura de ecrã</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>Endereço de e-mail inválido</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>Introduza um endereço de e-mail válido antes de enviar o pedido de suporte.</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>A enviar a captura de ecrã</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>Obrigado pelo seu pedido de suporte.</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>Obrigado. Agradecemos a sua opinião!</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>Erro ao enviar o pedido. Tente novamente</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>Detalhes da conta</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>Dê a sua opinião sobre a experiência ou peça suporte por e-mail</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>O meu e-mail</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>Enviar registos</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>Enviar captura de ecrã</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Panoptix, a web-conferencing client. Support requests go to the service&apos;s team.</source>
        <translation>Panoptix, um cliente de conferências web. Os pedidos de suporte vão para a equipa do serviço.</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>Abrir diálogo de captura de pacotes</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>Ocultar diálogo</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 versão %2</translation>
    </message>
    <message>
        <source>Empty Request</source>
        <translation>Pedido vazio</translation>
    </message>
    <message>
        <source>Please give a subject or details of your request before submitting it.</source>
        <translation>Indique um assunto ou os detalhes do seu pedido antes de o enviar.</translation>
    </message>
    <message>
        <source>Request Type</source>
        <translation>Tipo de pedido</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>Transferir chamada</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>Texto a mostrar: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>Aviso: o URL não está no formato sugerido.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>A adicionar URL</translation>
    </message>
    <message>
        <source>Editing URL</source>
        <translation>A editar URL</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>Choose the speaker</source>
        <translation>Escolha o altifalante</translation>
    </message>
    <message>
        <source>Choose the microphone</source>
        <translation>Escolha o microfone</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Não testado</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>A testar...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>Ouve áudio do dispositivo correto?</translation>
    </message>
    <message>
        <source>Playing audio using the default device</source>
        <translation>A reproduzir áudio no dispositivo predefinido</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>A reproduzir áudio em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>APROVADO</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>Ainda ouve áudio?</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>A reproduzir áudio do servidor.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>Clique em Sim se a sua voz estava aceitável ao ser reproduzida</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>Fale para o microfone. A testar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>Parabéns!  Configurou com êxito as definições de áudio.&lt;br /&gt;&lt;br /&gt;Já pode fechar a janela de afinação.</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>Nenhum altifalante encontrado!</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>Nenhum microfone encontrado!</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>Nenhum teste em curso</translation>
    </message>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>Será desligado da reunião atual. Pretende continuar?</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Controlo de volume</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistente de afinação de áudio</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>Antes de iniciar o teste, certifique-se de que o microfone e os altifalantes estão ligados e de que o volume está num nível confortável.</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Painel de controlo de áudio</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Cancelar teste</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    Detalhes do teste    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Sem sugestões</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>Sem teste....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>Sem teste...</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>Altifalante</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    Pergunta?    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>Chamada recebida: </translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID do autor da chamada</translation>
    </message>
    <message>
        <source>to</source>
        <translation>para</translation>
    </message>
    <message>
        <source>%1 InComing call from &apos;%2&apos;</source>
        <translation>%1 Chamada recebida de &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>Atender chamada recebida?</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
</context>
<context>
    <name>KX::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>Evento de início</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>Evento intermédio</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>Evento de fim</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Atividades</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>Atividade de tarefa</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>Atividade de subprocesso</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>Conectores</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>Fluxo de sequência</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>Fluxo de mensagem</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>Fluxo de associação</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefactos</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>Objeto de dados</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>KX::CAppChooser</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>Definições de partilha de ecrã</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>Escolher região</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>Remover todas as regiões</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>Região personalizada</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    Qualidade da apresentação    </translation>
    </message>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>Qualidade &amp;máxima, só para gráficos com muitas cores (mais lento)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>Qualidade alta (&amp;recomendado)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>Qualidade m&amp;édia, cores limitadas (mais rápido)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>Qualidade &amp;baixa, preto e branco (o mais rápido)</translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>Iniciar partilha</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Applications are not listed on this system (X11).
Share a monitor or draw a region instead.</source>
        <translation>As aplicações não são listadas neste sistema (X11).
Partilhe um monitor ou desenhe uma região.</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>Selecione uma aplicação a partilhar: (limpe as regiões para partilhar aplicações)</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>As regiões ocultas das aplicações partilhadas aparecem a verde sólido aos convidados</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitores</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>Selecione uma aplicação a partilhar:</translation>
    </message>
</context>
<context>
    <name>KX::ColorPicker</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>Cor secundária</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>Cor primária</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>Cores predefinidas</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Trocar cores</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>Mais cores</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Cinzento-claro</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Vermelho-escuro</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Laranja-escuro</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Amarelo-escuro</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Ciano-escuro</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Azul-escuro</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>Rosa-escuro</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Magenta-escuro</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
</context>
<context>
    <name>KX::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>Erro ao largar</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>Nem todos os itens largados puderam ser convertidos em imagens.
Largue apenas ficheiros de imagem.</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>Diapositivo demasiado pequeno</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>O conteúdo colado é maior do que o diapositivo.
Pretende redimensionar o diapositivo para caber o conteúdo
ou dimensionar o conteúdo para caber no diapositivo?</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>Redimensionar diapositivo</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>Dimensionar conteúdo</translation>
    </message>
</context>
<context>
    <name>KX::DocumentToolBar</name>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Heptágono</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octógono</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>Polígono regular</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>Polígono livre</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>URL de imagem</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Click at each corner. A double click, Return or a click on the first corner closes it; a right click ends it open; Escape drops it.</source>
        <translation>Clique em cada canto. Um duplo clique, Enter ou um clique no primeiro canto fecha-o; um clique direito termina-o aberto; Esc descarta-o.</translation>
    </message>
</context>
<context>
    <name>KX::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>Iniciar edição</translation>
    </message>
</context>
<context>
    <name>KX::Item</name>
    <message>
        <source>Enter text</source>
        <translation>Introduza o texto</translation>
    </message>
</context>
<context>
    <name>KX::KxAudioInputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation>Controlo de volume</translation>
    </message>
</context>
<context>
    <name>KX::KxAudioOutputSlider</name>
    <message>
        <source>Volume Control</source>
        <translation>Controlo de volume</translation>
    </message>
</context>
<context>
    <name>KX::KxChatScrollButton</name>
    <message>
        <source>Automatically scroll to the end</source>
        <translation>Deslocar automaticamente até ao fim</translation>
    </message>
    <message>
        <source>Stop automatically scrolling to the end</source>
        <translation>Parar de deslocar automaticamente até ao fim</translation>
    </message>
</context>
<context>
    <name>KX::KxRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>Tem a certeza de que pretende eliminar a gravação
%1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>Tem a certeza de que pretende eliminar as gravações selecionadas?</translation>
    </message>
    <message>
        <source>The recording is renamed &quot;%1&quot;.</source>
        <translation>A gravação passou a chamar-se &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The recording could not be renamed: the service did not answer.</source>
        <translation>Não foi possível mudar o nome da gravação: o serviço não respondeu.</translation>
    </message>
    <message>
        <source>The recording could not be renamed: %1</source>
        <translation>Não foi possível mudar o nome da gravação: %1</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>Pode partilhar esta sessão gravada através da seguinte ligação: %1

Copiar a ligação para a área de transferência?</translation>
    </message>
    <message>
        <source>The link is on the clipboard: %1</source>
        <translation>A ligação está na área de transferência: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shared with the meeting %2.</source>
        <translation>&quot;%1&quot; está partilhado com a reunião %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer shared with the meeting %2.</source>
        <translation>&quot;%1&quot; já não está partilhado com a reunião %2.</translation>
    </message>
    <message>
        <source>the service did not answer.</source>
        <translation>o serviço não respondeu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be shared: %2</source>
        <translation>Não foi possível partilhar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be unshared: %2</source>
        <translation>Não foi possível deixar de partilhar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>Pretende partilhar a gravação nesta reunião?</translation>
    </message>
</context>
<context>
    <name>KX::KxSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>Opinião</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Desligar e marcar a sala selecionada?</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>Pretende terminar a reprodução?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>Pretende terminar também a reunião (isto desliga todos)?</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>Não sair</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>Sair e terminar a reunião</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>Tem a certeza de que pretende bloquear esta reunião?  Quem for desligado não poderá voltar a entrar depois de a reunião estar bloqueada.</translation>
    </message>
    <message>
        <source>The support page asks to record this computer&apos;s network traffic. Start recording?</source>
        <translation>A página de suporte pede para gravar o tráfego de rede deste computador. Iniciar a gravação?</translation>
    </message>
    <message>
        <source>The support page asks to upload the recorded network traffic. Upload it?</source>
        <translation>A página de suporte pede para enviar o tráfego de rede gravado. Enviá-lo?</translation>
    </message>
    <message>
        <source>The support page asks to download an update of this program. Download it?</source>
        <translation>A página de suporte pede para transferir uma atualização deste programa. Transferi-la?</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Parar suporte remoto</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>Clique para parar o suporte remoto</translation>
    </message>
</context>
<context>
    <name>KX::KxViewer</name>
    <message>
        <source>The shared screen is %1 × %2 pixels, larger than this viewer can show.</source>
        <translation>O ecrã partilhado tem %1 × %2 píxeis, mais do que este visualizador consegue mostrar.</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Mostrar normal</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>Mostrar dimensionado</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>Reproduzir desde o início</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Recuar um passo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Step Forward</source>
        <translation>Avançar um passo</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>Ir para o fim</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>Duração da reprodução</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Retomar reprodução</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>Pausar reprodução</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Posição da reprodução</translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>Dimensionado</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>Vista bloqueada</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>Vista desbloqueada</translation>
    </message>
</context>
<context>
    <name>KX::KxWebPage</name>
    <message>
        <source>This page could not be loaded:</source>
        <translation>Não foi possível carregar esta página:</translation>
    </message>
    <message>
        <source>Check the connection to the service; the page is asked for again when it is opened again.</source>
        <translation>Verifique a ligação ao serviço; a página é pedida de novo quando voltar a ser aberta.</translation>
    </message>
</context>
<context>
    <name>KX::KxWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>A autenticação web falhou. Não é possível editar sessões.</translation>
    </message>
</context>
<context>
    <name>KX::KxWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>Adicionar sala</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Raised Hands</source>
        <translation>Mãos levantadas</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>A captura da apresentação falhou</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>Não foi possível guardar uma captura de ecrã da apresentação em %1</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>Captura da apresentação concluída</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>Foi guardada uma captura de ecrã da área de apresentação em %1</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Controlo de volume</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>Silenciar todos os participantes</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>Ativar som de todos os participantes</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>Apresentador: %1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>Revogar direitos de apresentador</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>Apresentador: nenhum</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>Mudar apresentador</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>Mostrar quadro</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>Parar de apresentar o quadro</translation>
    </message>
    <message>
        <source>Only a moderator hands the board on</source>
        <translation>Só um moderador passa o quadro</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Parar de apresentar</translation>
    </message>
    <message>
        <source>Screenshare Whiteboard</source>
        <translation>Partilhar ecrã do quadro branco</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>Entrar noutra reunião...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>Reproduzir uma gravação...</translation>
    </message>
    <message>
        <source>Play a Test Recording</source>
        <translation>Reproduzir uma gravação de teste</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>Desligar e marcar a sala selecionada?</translation>
    </message>
</context>
<context>
    <name>KX::Login</name>
    <message>
        <source>Please enter your username.</source>
        <translation>Introduza o seu nome de utilizador.</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Introduza a sua palavra-passe.</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>Nome de utilizador ou palavra-passe inválidos em
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>Sessão terminada; o servidor está definido como
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Mudar servidor</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>Servidor (mudar o servidor termina a sua sessão):</translation>
    </message>
</context>
<context>
    <name>KX::Movie</name>
    <message>
        <source>Load video</source>
        <translation>Carregar vídeo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>Transferência cancelada - não foi possível obter informações do servidor</translation>
    </message>
</context>
<context>
    <name>KX::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>Ponteiros</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>O meu ponteiro</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>Clicar para apontar</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>Segue o rato</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>Ponteiros dos convidados</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>Visível para mim</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>Visível para os outros</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>Não mostrar nomes com o ponteiro</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>Mostrar nomes com o ponteiro</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>Limpar ponteiros</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Definir como predefinição</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>Desbloquear ponteiros</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>Bloquear ponteiros</translation>
    </message>
</context>
<context>
    <name>KX::PresentationOptionsWidget</name>
    <message>
        <source>Current Time: %1</source>
        <translation>Hora atual: %1</translation>
    </message>
</context>
<context>
    <name>KX::ResizeCanvasDialog</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation>Redimensionar tela</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>Ajustar ao conteúdo do quadro</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>Por percentagem:</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>Por tamanho:</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>Aplicar a todos os diapositivos</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Predefinir</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>Tamanho original:</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>Novo tamanho:</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>Tamanho predefinido:</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>Tamanho predefinido da tela definido para </translation>
    </message>
</context>
<context>
    <name>KX::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>Rotação personalizada</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>Ângulo (graus)</translation>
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
        <translation>Dica: mantenha a tecla Shift premida para ajustar em incrementos de 15° </translation>
    </message>
</context>
<context>
    <name>KX::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>Aceitar (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>Cancelar (Escape)</translation>
    </message>
    <message>
        <source>Restore Windows</source>
        <translation>Restaurar janelas</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>Guardar num novo livro (Shift + Enter)</translation>
    </message>
    <message>
        <source>Save as Background in New Slide</source>
        <translation>Guardar como fundo num novo diapositivo</translation>
    </message>
</context>
<context>
    <name>KX::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>Está numa região predefinida de ecrã inteiro.
Para partilhar esta região, clique no botão Iniciar partilha.

Para criar a sua própria região, clique primeiro no botão Remover todas as regiões.</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>Clique e arraste para mover uma região.</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>Clique e arraste para criar uma região.</translation>
    </message>
    <message>
        <source>

Ctrl Click and Drag to create a hidden region.</source>
        <translation>

Ctrl+clique e arraste para criar uma região oculta.</translation>
    </message>
</context>
<context>
    <name>KX::SharedWhiteBoard</name>
    <message>
        <source>Not initialized</source>
        <translation>Não inicializado</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>&amp;Iniciar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Assumir apresentação</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>Assumir a&amp;presentação</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>Esta ação remove tudo o que está no diapositivo e não pode ser anulada.
Pretende continuar?</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>Imagem em branco</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>A imagem capturada está em branco (toda preta).
Se acha que isto é um problema, pretende visitar uma página web para ajudar a diagnosticá-lo?</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>Não é possível colar</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>Não é possível colar a informação da área de transferência.</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>Carregar imagem de URL</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>Introduza o URL da imagem.</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>Erro ao transferir a imagem</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>Teste de transferência de imagem</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>Apresente primeiro</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>Comece a apresentar o livro antes de partilhar uma cópia de um diapositivo.</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Quadro branco partilhado</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>Gravação automática encontrada.</translation>
    </message>
    <message>
        <source>PZ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>O PZ5 detetou uma versão mais recente deste livro guardada automaticamente em: %1

Pretende abrir o ficheiro guardado automaticamente?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) of the file could not be read.</source>
        <translation>
            <numerusform>%n parte do ficheiro não pôde ser lida.</numerusform>
            <numerusform>%n partes do ficheiro não puderam ser lidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) are missing from it.</source>
        <translation>
            <numerusform>Falta-lhe %n imagem.</numerusform>
            <numerusform>Faltam-lhe %n imagens.</numerusform>
        </translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (danificado)</translation>
    </message>
    <message>
        <source>Damaged file</source>
        <translation>Ficheiro danificado</translation>
    </message>
    <message>
        <source>The workbook %1 is damaged: %2

What could be read is opened as a new, unsaved workbook; the file is left as it is.</source>
        <translation>O livro %1 está danificado: %2

O que foi possível ler é aberto como um livro novo, não guardado; o ficheiro fica como está.</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>Pode perder-se informação</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>Comprimir o livro remove alguns itens do histórico para reduzir o tamanho do ficheiro. Pretende continuar?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>O livro tem de ser guardado antes de poder ser comprimido.

Pretende guardá-lo agora e continuar?</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>Comprimir e guardar documento</translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd)</source>
        <translation>Ficheiros Kestrix (*.kxd)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erro de ficheiro</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>Falha ao guardar em %1</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>Espessura da linha da caneta</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>Número de lados do polígono</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>Lados:</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>Estilo de preenchimento</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Família do tipo de letra</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Letra:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alinhamento:</translation>
    </message>
    <message>
        <source>New Slide</source>
        <translation>Novo diapositivo</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>Nova imagem de fundo</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>Não há nenhuma imagem na área de transferência para colar como fundo.</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>Iniciar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Pause Sharing Whiteboard</source>
        <translation>Pausar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>Pau&amp;sar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Sem ligação</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>Assumir a apresentação?</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>Outro utilizador está a apresentar.
Pretende apresentar em vez dele?</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>Re&amp;tomar partilha do quadro branco</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>Marcações*</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>Não é possível imprimir o livro</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>Não tem permissão para imprimir este livro.</translation>
    </message>
    <message>
        <source>The workbook has no slides</source>
        <translation>O livro não tem diapositivos</translation>
    </message>
    <message>
        <source>The PDF could not be made</source>
        <translation>Não foi possível criar o PDF</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>Guardar como imagem</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Confirmar gravação</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> já existe.
Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>Erro ao guardar a imagem</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>Ocorreu um erro ao guardar o diapositivo no formato selecionado.</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>Ficheiro temporário</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>Aviso: este ficheiro está guardado numa pasta temporária. Guarde-o noutro local.</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>Erro de cópia de segurança</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
There is not enough free space on the disk; %1 was not saved.</source>
        <translation>Não foi possível fazer cópia de segurança do ficheiro antes de guardar.
Não há espaço livre suficiente no disco; %1 não foi guardado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>Não foi possível fazer cópia de segurança do ficheiro antes de guardar.
Continuar a guardar sem cópia de segurança?</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>Erro ao guardar como PDF</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough available disk space and that the file is not already open.</source>
        <translation> não pode ser guardado.
Certifique-se de que há espaço em disco suficiente e de que o ficheiro não está aberto.</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Kestrix files (*.kxd);;Kestrix backup files (*.bak)</source>
        <translation>Ficheiros Kestrix (*.kxd);;Ficheiros de cópia de segurança Kestrix (*.bak)</translation>
    </message>
    <message>
        <source>Close workbook</source>
        <translation>Fechar livro</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbooks are closed.
Do you want to save the workbooks?</source>
        <translation>Perderá todas as alterações não guardadas se os livros forem fechados.
Pretende guardar os livros?</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>Atualize o cliente e volte a ligar-se</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>Cliente não compatível</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>Não pode ser apresentador</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Quadro branco</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Diapositivo partilhado</translation>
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
        <translation>Enviar livro para a nuvem</translation>
    </message>
    <message>
        <source>This workbook has no pictures to upload.</source>
        <translation>Este livro não tem imagens para enviar.</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>O envio falhou</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>Não foi possível enviar a imagem para o servidor.</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>Introduzir URL</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>Introduza o URL:</translation>
    </message>
    <message>
        <source>PZ5 found workbooks that were autosaved before it last ended and were never saved:
%1

Would you like to open them?</source>
        <translation>O PZ5 encontrou livros guardados automaticamente antes de terminar da última vez e que nunca foram guardados:
%1

Pretende abri-los?</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Não foi possível ler o ficheiro %1.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>O ficheiro %1 está vazio.</translation>
    </message>
    <message>
        <source>The file %1 does not begin as a whiteboard document does: it is no whiteboard document, or one of another version.</source>
        <translation>O ficheiro %1 não começa como um documento de quadro branco: não é um documento de quadro branco, ou é de outra versão.</translation>
    </message>
    <message>
        <source>The file %1 holds no workbook: nothing of it can be opened.</source>
        <translation>O ficheiro %1 não contém nenhum livro: nada dele pode ser aberto.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>O servidor respondeu: %1 %2</translation>
    </message>
</context>
<context>
    <name>KX::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>KX::TextMiniToolbar</name>
    <message>
        <source>Bold (</source>
        <translation>Negrito (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>Itálico (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>Sublinhado (</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>Ativar ou desativar o modo de marcador - neste modo pode arrastar para selecionar texto e realçá-lo</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>Cor do marcador - para mudar a cor, escolha uma cor na lista ao lado do botão do modo de marcador</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>Rasurar</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
</context>
<context>
    <name>KX::TutoramaApi</name>
    <message>
        <source>Cannot Access Folder</source>
        <translation>Não é possível aceder à pasta</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>Não é possível aceder à pasta de avaliação: %1</translation>
    </message>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>Selecionar pasta base de avaliação</translation>
    </message>
    <message>
        <source>The portal page asks to open &quot;%1&quot; from your grading folder. Open it?</source>
        <translation>A página do portal pede para abrir &quot;%1&quot; da sua pasta de avaliação. Abrir?</translation>
    </message>
    <message>
        <source>not a file of the grading folder</source>
        <translation>não é um ficheiro da pasta de avaliação</translation>
    </message>
    <message>
        <source>Redirect not followed: %1</source>
        <translation>Redirecionamento não seguido: %1</translation>
    </message>
    <message>
        <source>Transfers go only to the service&apos;s own hosts</source>
        <translation>As transferências vão apenas para os servidores do próprio serviço</translation>
    </message>
    <message>
        <source>Could not read from local filesystem</source>
        <translation>Não foi possível ler do sistema de ficheiros local</translation>
    </message>
    <message>
        <source>Could not write to local filesystem</source>
        <translation>Não foi possível escrever no sistema de ficheiros local</translation>
    </message>
    <message>
        <source>Filename already exists</source>
        <translation>O nome de ficheiro já existe</translation>
    </message>
</context>
<context>
    <name>KX::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>Abrir para todos</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>Abrir para mim</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>KX::WbDocumentFile</name>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>O ficheiro de destino não está no formato correto</translation>
    </message>
    <message>
        <source>The file ends in the middle of its contents; it is incomplete</source>
        <translation>O ficheiro termina a meio do seu conteúdo; está incompleto</translation>
    </message>
    <message>
        <source>The end of the file is missing; it is incomplete</source>
        <translation>Falta o fim do ficheiro; está incompleto</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Não foi possível ler o ficheiro</translation>
    </message>
    <message>
        <source>Parts of the file are damaged</source>
        <translation>Partes do ficheiro estão danificadas</translation>
    </message>
</context>
<context>
    <name>KX::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>Não é possível obter o ID do vídeo de %1</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>Erro ao processar as informações do YouTube</translation>
    </message>
</context>
<context>
    <name>KX::WebEngine</name>
    <message>
        <source>Web pages cannot be shown: the web engine did not load.</source>
        <translation>Não é possível mostrar páginas web: o motor web não foi carregado.</translation>
    </message>
</context>
<context>
    <name>KX::WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>Pretende eliminar esta sala?</translation>
    </message>
</context>
<context>
    <name>KX::WhiteboardNetworkCallback</name>
    <message>
        <source>A participant wants to open this address:
%1

Open it?</source>
        <translation>Um participante pretende abrir este endereço:
%1

Abri-lo?</translation>
    </message>
</context>
<context>
    <name>KX::Workbook</name>
    <message>
        <source>Delete Slide</source>
        <translation>Eliminar diapositivo</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>Mudar o nome do diapositivo</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>Duplicar diapositivo</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>Diapositivo partilhado</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>Não é possível anular</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>A eliminação do diapositivo não pode ser anulada.
Pretende continuar?</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>Novo nome do diapositivo</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Erro ao guardar o ficheiro</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>Não foi possível guardar o diapositivo</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>Confirmar redimensionamento</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>Algumas partes das formas nos diapositivos ficam ocultas se os diapositivos forem redimensionados.
Pretende redimensionar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>KX::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>Fechar livro</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>Perderá todas as alterações não guardadas se o livro for fechado.
Pretende guardar o livro?</translation>
    </message>
</context>
<context>
    <name>KX::titlebar</name>
    <message>
        <source>Window Menu</source>
        <translation>Menu da janela</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>Sim para tudo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>Não para tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The Secret Service did not answer.</source>
        <translation>O Secret Service não respondeu.</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n secs</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins %1</source>
        <translation>
            <numerusform>%n minuto %1</numerusform>
            <numerusform>%n minutos %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours %1</source>
        <translation>
            <numerusform>%n hora %1</numerusform>
            <numerusform>%n horas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days %1</source>
        <translation>
            <numerusform>%n dia %1</numerusform>
            <numerusform>%n dias %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KxConnection</name>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Não foi possível abrir %1 para escrita porque pode já estar a ser usado por outra aplicação ou as permissões do ficheiro são insuficientes.</translation>
    </message>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>Não foi possível abrir %1 porque pode já estar a ser usado por outra aplicação ou as permissões do ficheiro são insuficientes.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
</context>
<context>
    <name>KxHelpPanel</name>
    <message>
        <source>Please Complete Account Setup.</source>
        <translation>Conclua a configuração da conta.</translation>
    </message>
    <message>
        <source>Setup My Account</source>
        <translation>Configurar a minha conta</translation>
    </message>
    <message>
        <source>Please Create a Session.</source>
        <translation>Crie uma sessão.</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Adicionar nova reunião</translation>
    </message>
    <message>
        <source>Click here to Upgrade to a Premium Account.</source>
        <translation>Clique aqui para mudar para uma conta Premium.</translation>
    </message>
    <message>
        <source>Upgrade to Premium</source>
        <translation>Mudar para Premium</translation>
    </message>
</context>
<context>
    <name>KxMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>Nenhuma mensagem indicada</translation>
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
        <translation>Não foi definido nenhum texto de mensagem</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>KxProgressBar</name>
    <message>
        <source>Uploaded</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>O envio falhou</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>A transferência falhou</translation>
    </message>
</context>
<context>
    <name>KxProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>na</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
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
        <translation>Mostrar ao iniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>KxState</name>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>A forçar todas as chamadas de dados para: %1</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>A forçar todas as chamadas de dados para o GUID de sessão: %1</translation>
    </message>
    <message>
        <source>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>panoptix:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Em que as opções são:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1. Make sure that folder can be written, then start the client again.</source>
        <translation>Não é possível guardar as definições em %1. Certifique-se de que é possível escrever nessa pasta e volte a iniciar o cliente.</translation>
    </message>
</context>
<context>
    <name>KxStateEngine</name>
    <message>
        <source>KxStateEngine not initialized properly</source>
        <translation>KxStateEngine não foi inicializado corretamente</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>KxSystemTray</name>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>Desligar-me</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Desligar todos</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>&amp;Anotar</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>&amp;Iniciar apresentação</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>&amp;Pausar apresentação</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>&amp;Retomar apresentação</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>KxTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>Guardar em ficheiro...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>Guardar seleção em ficheiro...</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>Opções de texto</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>Só texto (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>Versão HTML (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>Versão PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation>não foi possível escrever o PDF</translation>
    </message>
    <message>
        <source>The chat could not be saved to &apos;%1&apos;: %2</source>
        <translation>Não foi possível guardar o chat em &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>Imprimir chat</translation>
    </message>
    <message>
        <source>The chat could not be printed.</source>
        <translation>Não foi possível imprimir o chat.</translation>
    </message>
</context>
<context>
    <name>KxUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>Nova atualização disponível</translation>
    </message>
    <message>
        <source>Downloading %1 version %2</source>
        <translation>A transferir %1 versão %2</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>Tem a versão mais recente de</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>Versão mais recente</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>A sua versão</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Número da versão</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>Versão a apresentar como:</translation>
    </message>
    <message>
        <source>Version %1 is not newer than the installed version %2.</source>
        <translation>A versão %1 não é mais recente do que a versão instalada %2.</translation>
    </message>
    <message>
        <source>No private folder for the update can be made in %1.</source>
        <translation>Não é possível criar uma pasta privada para a atualização em %1.</translation>
    </message>
    <message>
        <source>The update could not be written to %1.</source>
        <translation>Não foi possível escrever a atualização em %1.</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>A transferência falhou: %1</translation>
    </message>
    <message>
        <source>The downloaded update does not match the digest the service gave; it was deleted.</source>
        <translation>A atualização transferida não corresponde ao resumo indicado pelo serviço; foi eliminada.</translation>
    </message>
    <message>
        <source>No verified update is ready to install.</source>
        <translation>Não há nenhuma atualização verificada pronta a instalar.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>This copy of the client was installed for all users of this computer and cannot update itself. Version %1 can be installed from the download page, which opens now.</source>
        <translation>Esta cópia do cliente foi instalada para todos os utilizadores deste computador e não se pode atualizar sozinha. A versão %1 pode ser instalada a partir da página de transferências, que abre agora.</translation>
    </message>
    <message>
        <source>The update could not be installed: %1</source>
        <translation>Não foi possível instalar a atualização: %1</translation>
    </message>
    <message>
        <source>The new version could not be started: %1</source>
        <translation>Não foi possível iniciar a nova versão: %1</translation>
    </message>
    <message>
        <source>tar did not finish</source>
        <translation>o tar não terminou</translation>
    </message>
    <message>
        <source>This copy of the client was not installed for this user alone.</source>
        <translation>Esta cópia do cliente não foi instalada apenas para este utilizador.</translation>
    </message>
    <message>
        <source>The update&apos;s version &apos;%1&apos; cannot name a folder.</source>
        <translation>A versão da atualização &apos;%1&apos; não pode dar nome a uma pasta.</translation>
    </message>
    <message>
        <source>The program tar is missing.</source>
        <translation>O programa tar não está instalado.</translation>
    </message>
    <message>
        <source>Too many folders of version %1 exist already.</source>
        <translation>Já existem demasiadas pastas da versão %1.</translation>
    </message>
    <message>
        <source>No folder can be made in %1.</source>
        <translation>Não é possível criar nenhuma pasta em %1.</translation>
    </message>
    <message>
        <source>The update holds a link or special file: %1</source>
        <translation>A atualização contém uma ligação ou um ficheiro especial: %1</translation>
    </message>
    <message>
        <source>The update could not be unpacked: %1</source>
        <translation>Não foi possível descompactar a atualização: %1</translation>
    </message>
    <message>
        <source>The update holds no program %1.</source>
        <translation>A atualização não contém o programa %1.</translation>
    </message>
    <message>
        <source>The update could not be moved to %1.</source>
        <translation>Não foi possível mover a atualização para %1.</translation>
    </message>
    <message>
        <source>The link %1 could not be switched: %2</source>
        <translation>Não foi possível mudar a ligação %1: %2</translation>
    </message>
    <message>
        <source>The update carries no valid signature.</source>
        <translation>A atualização não tem uma assinatura válida.</translation>
    </message>
    <message>
        <source>The release key %1 cannot be read.</source>
        <translation>Não é possível ler a chave de versão %1.</translation>
    </message>
    <message>
        <source>The release key %1 is not an Ed25519 public key.</source>
        <translation>A chave de versão %1 não é uma chave pública Ed25519.</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match the release key.</source>
        <translation>A assinatura da atualização não corresponde à chave de versão.</translation>
    </message>
    <message>
        <source>The update is offered at %1, which is not an https address.</source>
        <translation>A atualização é oferecida em %1, que não é um endereço https.</translation>
    </message>
    <message>
        <source>The update is offered by %1, which is not one of the service&apos;s hosts.</source>
        <translation>A atualização é oferecida por %1, que não é um dos servidores do serviço.</translation>
    </message>
    <message>
        <source>The service offered the module &apos;%1&apos; where &apos;%2&apos; was asked for.</source>
        <translation>O serviço ofereceu o módulo &apos;%1&apos; quando foi pedido &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The update&apos;s size of %1 bytes is not acceptable.</source>
        <translation>O tamanho da atualização, %1 bytes, não é aceitável.</translation>
    </message>
    <message>
        <source>The service named no digest for the update.</source>
        <translation>O serviço não indicou nenhum resumo para a atualização.</translation>
    </message>
    <message>
        <source>The service has offered no update to download yet. Check for a new version again later.</source>
        <translation>O serviço ainda não ofereceu nenhuma atualização para transferir. Procure uma nova versão mais tarde.</translation>
    </message>
    <message>
        <source>The update holds a member outside its folder: %1</source>
        <translation>A atualização contém um membro fora da sua pasta: %1</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>[%1 earlier lines are only in the log file]</source>
        <translation>[%1 linhas anteriores estão apenas no ficheiro de registo]</translation>
    </message>
    <message>
        <source>Uploading logs</source>
        <translation>A enviar registos</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>Janela de registos</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>Repor registos</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistente de afinação de áudio</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Limpar conta</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Informações de início de sessão</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>Nome de utilizador...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Palavra-passe...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>Nome de utilizador ou palavra-passe inválidos</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>Mudar servidor</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>Código de acesso...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome a mostrar</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Nome...</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>Testar configuração</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>Reproduzir gravação de instruções</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>Executar o assistente de afinação de áudio</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;Para novos utilizadores, ou para mudar de utilizador, feche esta janela clicando no botão &amp;quot;Sair&amp;quot; abaixo e, no Tutorama, clique em&lt;/p&gt;&lt;p align=&quot;center&quot; style=&quot;font-size:11pt&quot;&gt;&lt;b&gt;PZ5 As Me&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto-Login (Tutorama Users)</source>
        <translation>Início de sessão automático (utilizadores Tutorama)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>Entrar numa reunião/
Reproduzir gravação</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Modo offline</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot; style=&quot;font-size:8pt&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Tutorama click&lt;br/&gt;&lt;b&gt;&amp;quot;PZ5 As Me&amp;quot;&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot; style=&quot;font-size:8pt&quot;&gt;Para novos utilizadores, ou para mudar de utilizador, feche esta janela clicando no botão &amp;quot;Sair&amp;quot; abaixo e, no Tutorama, clique em&lt;br/&gt;&lt;b&gt;&amp;quot;PZ5 As Me&amp;quot;&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Tutorama Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Início automático (Tutorama)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Entrar em reunião</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>Dados de acesso</translation>
    </message>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>Entrar em reunião
 ou ver gravação</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
</context>
<context>
    <name>MiniToolBar</name>
    <message>
        <source>Not available now: %1</source>
        <translation>Indisponível agora: %1</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>Indisponível agora</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>Only the host or a moderator hands presenting on</source>
        <translation>Só o anfitrião ou um moderador passa a apresentação</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>You present the board</source>
        <translation>Está a apresentar o quadro</translation>
    </message>
    <message>
        <source>%1 presents the board</source>
        <translation>%1 apresenta o quadro</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Mic ▾</source>
        <translation>Micro ▾</translation>
    </message>
    <message>
        <source>Speaker ▾</source>
        <translation>Altifalante ▾</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Baixar a mão</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Levantar a mão</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Hands (%1)</source>
        <translation>Mãos (%1)</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Mãos</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Only the presenter stops a share</source>
        <translation>Só o apresentador para uma partilha</translation>
    </message>
</context>
<context>
    <name>ModeratorBox</name>
    <message>
        <source>Moderators</source>
        <translation>Moderadores</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revogar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>OpenSoundPreferences</name>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation>Não foi possível abrir as definições de som: não está instalado nenhum misturador de som (como o pavucontrol).</translation>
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
        <translation>  v-	Voz desativada nesta chamada&lt;br /&gt;<byte value="xd"/>
  s	Aceitar automaticamente pedidos de suporte, controlo remoto e apresentação&lt;br /&gt;<byte value="xd"/>
  m	Minimizar o PZ4 ao iniciar&lt;br /&gt;<byte value="xd"/>
  d/d+	Partilhar automaticamente o ambiente de trabalho se for o anfitrião (mantém a definição)&lt;br /&gt;<byte value="xd"/>
  d-	Não partilhar automaticamente o ambiente de trabalho (mantém a definição)&lt;br /&gt;<byte value="xd"/>
  r	Voltar a ligar ao desligar, mesmo que a desconexão seja normal</translation>
    </message>
</context>
<context>
    <name>PacketCapture</name>
    <message>
        <source>No network adapter can be opened for capturing: %1</source>
        <translation>Não é possível abrir nenhum adaptador de rede para captura: %1</translation>
    </message>
    <message>
        <source>Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation>A captura precisa do direito de capturar tráfego de rede (CAP_NET_RAW).</translation>
    </message>
    <message>
        <source>Packets cannot be captured: %1</source>
        <translation>Não é possível capturar pacotes: %1</translation>
    </message>
    <message>
        <source>The capture could not open %1: %2. Capturing needs the right to capture network traffic (CAP_NET_RAW).</source>
        <translation>A captura não conseguiu abrir %1: %2. A captura precisa do direito de capturar tráfego de rede (CAP_NET_RAW).</translation>
    </message>
    <message>
        <source>The capture filter is not valid: %1</source>
        <translation>O filtro de captura não é válido: %1</translation>
    </message>
    <message>
        <source>The capture filter could not be set: %1</source>
        <translation>Não foi possível definir o filtro de captura: %1</translation>
    </message>
    <message>
        <source>The capture ended with an error: %1</source>
        <translation>A captura terminou com um erro: %1</translation>
    </message>
    <message>
        <source>The network adapters could not be listed: %1</source>
        <translation>Não foi possível listar os adaptadores de rede: %1</translation>
    </message>
    <message>
        <source>No network adapter has the address %1.</source>
        <translation>Nenhum adaptador de rede tem o endereço %1.</translation>
    </message>
    <message>
        <source>The capture folder %1 could not be made.</source>
        <translation>Não foi possível criar a pasta de captura %1.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be made.</source>
        <translation>Não foi possível criar o ficheiro de captura %1.</translation>
    </message>
    <message>
        <source>The capture file %1 could not be written: %2</source>
        <translation>Não foi possível escrever o ficheiro de captura %1: %2</translation>
    </message>
</context>
<context>
    <name>PanoptixClient</name>
    <message>
        <source>Please try again</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>PZ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>O PZ5 não conseguiu ligar-se ao servidor. Pode ter perdido a ligação à Internet ou estar bloqueado por uma firewall ou por um filtro de conteúdos</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>Código de acesso inválido.</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 sem sessão iniciada.</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 já tem sessão iniciada noutro local.</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 já tem sessão iniciada no mesmo local.</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>Conta inválida.</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>Erro de ligação ao servidor de dados</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>Acesso negado à reunião (palavra-passe de utilização única inválida)</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>Conta expirada.</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>Demasiadas reuniões em simultâneo</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>Tente mais tarde ou atualize a sua conta</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>Reunião inválida.</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>Ficheiro não encontrado ou não é o proprietário do ficheiro.</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>Erro de parâmetro do serviço de dados.  Atualize o seu software.</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>Acesso não permitido fora do horário agendado.</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>Código informativo de resolução de endereço DNS.</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>Chamada de dados rejeitada.</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>Sessão de dados inválida.</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>Servidor de dados cheio.</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>Esta reunião está cheia.
Contacte o anfitrião ou o moderador e peça que a capacidade da reunião seja ajustada para que possa entrar.</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>Esta reunião está bloqueada.
Contacte o anfitrião ou o moderador e peça que a reunião seja desbloqueada para que possa entrar.</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>É necessária uma palavra-passe.</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>Palavra-passe inválida.</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>Não é possível contactar o fornecedor principal</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>Certificado inválido.</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>Falta a biblioteca SSL.</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>Código informativo de chamada de dados</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>É necessária uma atualização do software.</translation>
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
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>A join link for session %1 arrived on this call. Join the session?</source>
        <translation>Chegou uma ligação de adesão à sessão %1 nesta chamada. Entrar na sessão?</translation>
    </message>
    <message>
        <source>Voice Call</source>
        <translation>Chamada de voz</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>Vista do apresentador: %1</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>Partilha de ecrã parada</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>A partilha de ecrã foi parada porque a configuração do ecrã mudou. As alterações à configuração do ecrã têm de ser feitas antes de partilhar o ecrã. Tente novamente.</translation>
    </message>
    <message>
        <source>Someone else</source>
        <translation>Outra pessoa</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 já está a apresentar.  Pretende apresentar em vez dele?</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>Erro desconhecido do servidor de dados (%1).  Tente novamente.</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1: %2 no total</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>%1 na apresentação</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>%1 na ponte de voz</translation>
    </message>
    <message>
        <source>at</source>
        <translation>em</translation>
    </message>
    <message>
        <source>in</source>
        <translation>em</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Clique num nome para dar controlo remoto, copresentação ou suporte remoto.</translation>
    </message>
    <message>
        <source>Participant Options</source>
        <translation>Opções do participante</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>Terminei de falar</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Baixar a mão</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>Ativar microfone</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>Levantar a mão</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>Microfone aberto</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>Dar controlo</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>Revogar controlo</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>Parar de apresentar</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>Tornar apresentador</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>Parar suporte remoto</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>Dar suporte remoto</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>Revogar direitos de moderador</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>Dar direitos de moderador</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>Ordenar por função</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>Ordenar por chegada</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>Definições de partilha de ecrã</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Início de sessão no proxy web</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>Nome de &amp;utilizador</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Palavra-passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>Está partilhado</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>Note que as áreas ocultas aparecem a verde aos convidados</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>Não está partilhado</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>Selecione para partilhar</translation>
    </message>
    <message>
        <source>Abstract Command</source>
        <translation>Comando abstrato</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>Comando desconhecido</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>Definir fundo do diapositivo</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>Definir estilo do fundo do diapositivo</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>Definir retângulo do documento</translation>
    </message>
    <message>
        <source>Set %1&apos;s text</source>
        <translation>Definir texto de %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s rect</source>
        <translation>Definir retângulo de %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s pen</source>
        <translation>Definir caneta de %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s line</source>
        <translation>Definir linha de %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s opacity</source>
        <translation>Definir opacidade de %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s polygon</source>
        <translation>Definir polígono de %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s rotation</source>
        <translation>Definir rotação de %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s z-order</source>
        <translation>Definir ordem Z de %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s closed state</source>
        <translation>Definir estado fechado de %1</translation>
    </message>
    <message>
        <source>Set %1&apos;s brush</source>
        <translation>Definir pincel de %1</translation>
    </message>
    <message>
        <source>Mirror %1 horizontally</source>
        <translation>Espelhar %1 na horizontal</translation>
    </message>
    <message>
        <source>Mirror %1 vertically</source>
        <translation>Espelhar %1 na vertical</translation>
    </message>
    <message>
        <source>Set %1&apos;s style</source>
        <translation>Definir estilo de %1</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Inserir carácter de controlo Unicode</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>Conclua a configuração da conta para ver as suas gravações.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Tem a certeza de que pretende eliminar a gravação %1?</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>Faça duplo clique para reproduzir a gravação,
 clique com o botão direito para mais opções
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>Prima Enter para reproduzir a gravação,
 Alt+Enter para mais opções
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>Reproduzir %1 (usar VoIP para mim)</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>Reproduzir %1 (desativar VoIP para mim)</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Reproduzir %1</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Mudar o nome da gravação</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Eliminar gravação</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Ordenar por descrição</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>Ordenar por duração</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>Ordenar por data de criação</translation>
    </message>
</context>
<context>
    <name>RecordingsPanel</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>Esta reunião</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixo</translation>
    </message>
    <message>
        <source>Search name, number, date</source>
        <translation>Pesquisar nome, número, data</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar ligação</translation>
    </message>
    <message>
        <source>Unshare</source>
        <translation>Deixar de partilhar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>The trash is empty</source>
        <translation>O lixo está vazio</translation>
    </message>
    <message>
        <source>No recording matches the search</source>
        <translation>Nenhuma gravação corresponde à pesquisa</translation>
    </message>
    <message>
        <source>No recordings</source>
        <translation>Sem gravações</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>bloqueada</translation>
    </message>
    <message>
        <source> shared</source>
        <translation> partilhada</translation>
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
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>O código de acesso será gerado pelo servidor.</translation>
    </message>
    <message>
        <source>New Meeting</source>
        <translation>Nova reunião</translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation>Reunião imediata</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>Indique um número de acesso telefónico.</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;</source>
        <translation>Selecione &quot;Standard&quot;, &quot;Gratuito&quot; ou ambos em &quot;Permitir que os participantes entrem por telefone&quot;</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Parzel Teleconferencing Services&quot;.</source>
        <translation>Selecione acesso por telefone ou VoIP para &quot;Parzel Teleconferencing Services&quot;.</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>O PIN do moderador tem de ter 4 dígitos.</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>Introduza um nome para a sessão.</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>Informações da sessão</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    Opções de convidados    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>Permitir que os convidados vejam a lista de participantes</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>Permitir que os convidados enviem chat público a todos os participantes</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>Permitir que os convidados enviem chat privado a outros convidados</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>Nota: os convidados podem sempre enviar chat privado a todos os moderadores</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    Opções de teleconferência de voz    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>Sem serviços de voz</translation>
    </message>
    <message>
        <source>Parzel Teleconferencing Services</source>
        <translation>Parzel Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>Permitir que os participantes entrem por telefone</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>PIN do moderador</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>Número de 4 dígitos</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>Gratuito *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* Requer ativação da conta</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>Permitir que os participantes entrem por telefone no computador (VoIP) **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the PZ5 program or the Parzel browser plugin.</source>
        <translation>Os participantes poderão falar através do programa PZ5 ou do plugin de navegador Parzel.</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** Requer conta Premium</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>Informar os convidados de quantos participantes estão presentes ao entrar</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>Silenciar os convidados quando entram</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>Permitir que os convidados ativem o próprio som</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>Silenciar todos os sinais sonoros e notificações</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>Desligar todos quando o último moderador sair</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>Nota: a sessão só começa quando estiver presente um moderador</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>Usar o meu próprio serviço de teleconferência</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>Número de acesso telefónico</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>PIN do convidado</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>My Sessions</source>
        <translation>As minhas sessões</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>Conclua a configuração da conta para ver as suas sessões.</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>Crie a sua primeira sessão.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Tem a certeza de que pretende eliminar %1?</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>Faça duplo clique para ser anfitrião da sessão,
 clique com o botão direito para mais opções
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>Prima Enter para ser anfitrião da sessão,
 Alt+Enter para mais opções
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Ser anfitrião de %1</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>Ser anfitrião de %1 (usar VoIP para mim)</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>Ser anfitrião de %1 (desativar VoIP para mim)</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>Editar detalhes</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Convidar outros</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>Eliminar reunião</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Entrar em %1</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>Ser anfitrião de uma reunião</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>Entrar numa reunião</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>Adicionar nova reunião</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>Não altere o servidor de autenticação, a menos que o seu fornecedor de serviços o indique.</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>Saída de áudio (buffer de jitter de %1 ms)</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Configuração da conta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>Detalhe dos registos (requer reinício)</translation>
    </message>
    <message>
        <source>Your account was not validated: the server %1 is not reached over a secure connection.</source>
        <translation>A sua conta não foi validada: o servidor %1 não é alcançado através de uma ligação segura.</translation>
    </message>
    <message>
        <source>Your account could not be validated (error 0x%1).</source>
        <translation>Não foi possível validar a sua conta (erro 0x%1).</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>Perfil de conta</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>Tem de validar primeiro a sua conta. Validar agora?</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>Tem de testar primeiro as definições de rede. Testar agora?</translation>
    </message>
    <message>
        <source>Some settings could not be saved: %1</source>
        <translation>Não foi possível guardar algumas definições: %1</translation>
    </message>
    <message>
        <source>The sound settings could not be opened: no sound mixer (such as pavucontrol) is installed.</source>
        <translation>Não foi possível abrir as definições de som: não está instalado nenhum misturador de som (como o pavucontrol).</translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>A ligação foi estabelecida com êxito</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>O teste inicial de conectividade falhou</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>Conta predefinida</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Esta opção permite mudar rapidamente de conta sem palavra-passe.  <byte value="xd"/>
<byte value="xd"/>
- Não use num computador público.  <byte value="xd"/>
- Use apenas num computador privado e seguro.  <byte value="xd"/>
- Para desativar esta opção, tem de desinstalar e reinstalar este software cliente.<byte value="xd"/>
<byte value="xd"/>
Pretende continuar?</translation>
    </message>
    <message>
        <source>The password of this account profile could not be kept, so you will have to type it again when you switch to it: %1</source>
        <translation>Não foi possível manter a palavra-passe deste perfil de conta, por isso terá de a escrever novamente quando mudar para ele: %1</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Conta %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>Remover o perfil de conta &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The proxy port &apos;%1&apos; is not a number from 1 to 65535.</source>
        <translation>A porta do proxy &apos;%1&apos; não é um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>The proxy credentials could not be saved: %1</source>
        <translation>Não foi possível guardar as credenciais do proxy: %1</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>Não foi possível ligar ao servidor</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>Pode estar offline ou bloqueado por uma firewall ou por um filtro de conteúdos.</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>As suas informações de início de sessão foram validadas</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>Nome de utilizador ou palavra-passe inválidos</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>Credenciais inválidas. Introduza novamente o nome de utilizador e a palavra-passe.</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[Instalado: %1 %2] </translation>
    </message>
    <message>
        <source>Default: all but debug output</source>
        <translation>Predefinição: tudo exceto a saída de depuração</translation>
    </message>
    <message>
        <source>Speaker phone devices in use: click for the headset devices</source>
        <translation>Dispositivos de telefone em alta voz em uso: clique para os dispositivos de auscultadores</translation>
    </message>
    <message>
        <source>Headset devices in use: click for the speaker phone devices</source>
        <translation>Dispositivos de auscultadores em uso: clique para os dispositivos de telefone em alta voz</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>Não procurar automaticamente novas versões</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>Procurar automaticamente novas versões estáveis</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>Procurar automaticamente novas versões de desenvolvimento</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>Detalhe dos registos</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>Comunicação de erros</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>Desativar recolha de despejos de falhas e vigilância</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>Ativar recolha de despejos de falhas e vigilância</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>URL de pesquisa do ID do autor da chamada</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>URL de acesso rápido (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    Opções de arranque    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>Iniciar a aplicação automaticamente</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    Opções de encerramento    </translation>
    </message>
    <message>
        <source>Exit button Closes PZ5 and its Tray Icon</source>
        <translation>O botão Sair fecha o PZ5 e o respetivo ícone</translation>
    </message>
    <message>
        <source>Exit button Hides PZ5</source>
        <translation>O botão Sair oculta o PZ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>Perguntar sempre </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    Adicionar atalhos ...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>O meu ambiente de trabalho</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>O meu menu de programas</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    Diversos    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>Partilhar automaticamente ao ser anfitrião</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>Mostrar o chat privado com o chat público</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>Guardar registos em ficheiro</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>Partilhar gravações automaticamente</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>Exigir encriptação</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>Atraso da captura de ecrã</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200 ms)</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>Configuração da conta</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>Reverter perfil</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>Gerir vários perfis de início de sessão (para desativar é preciso desinstalar)</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    Detalhes de início de sessão    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>O seu nome de utilizador pode ser o seu endereço de e-mail.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>Tipo de conta (só de leitura)</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>Servidor de autenticação</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>Limpar conta</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome próprio</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>O meu nome a mostrar</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>Nome deste local ou PC</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>Gerir online...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>Receber chamadas neste local ou PC</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Configuração de áudio</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>Gravação / microfone</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>Reprodução / auscultadores</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>Reprodução / altifalantes</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>Tocar ao receber chamada</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>Tocar também no altifalante do PC</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>(Ao receber chamada)</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    Funcionalidades avançadas    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Sinalização SIP por TCP</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>Porta de destino SIP</translation>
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
        <translation>    Cursores de tamanho do buffer em tempo real    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>Painel de controlo de áudio</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>Configuração de rede</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    Definições do proxy de rede    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Tipo de ligação</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>Sem proxies</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>Detetar proxies automaticamente</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>Indicar proxies web</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>Proxy HTTPS</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    Número da porta UDP de voz (requer reinício da aplicação)    </translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>Aleatório (recomendado)</translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>Específico</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    Informações da Internet    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>Velocidade da Internet</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>Modem telefónico de 56K</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>DSL/modem por cabo de baixa velocidade</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>DSL/modem por cabo de alta velocidade</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>Local mais próximo</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>Falhar a chamada se o servidor indicado não estiver disponível.</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>Opções de partilha do quadro branco</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>Partilhar cópia do diapositivo atual</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>Partilhar e apresentar cópia do diapositivo</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>Mudar apresentador do quadro branco</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>No private folder for the single-instance channel: %1</source>
        <translation>Não há pasta privada para o canal de instância única: %1</translation>
    </message>
    <message>
        <source>The single-instance channel&apos;s path is too long for a local socket: %1</source>
        <translation>O caminho do canal de instância única é demasiado longo para um socket local: %1</translation>
    </message>
    <message>
        <source>The single-instance channel is held by another user: %1</source>
        <translation>O canal de instância única pertence a outro utilizador: %1</translation>
    </message>
    <message>
        <source>The client is already running but does not answer. Close it (or end it if it hangs) and start the client again.</source>
        <translation>O cliente já está em execução mas não responde. Feche-o (ou termine-o se estiver bloqueado) e volte a iniciar o cliente.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>Predefinições de texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Família do tipo de letra</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>Estilo do texto</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>Espaçamento das tabulações</translation>
    </message>
</context>
<context>
    <name>TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>Edição de texto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>Texto em negrito</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>Texto em itálico</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>Texto sublinhado</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>Justificar texto</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>Alinhar texto à esquerda</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>Alinhar texto à direita</translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Cancelar edição</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>Edição concluída</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>Conclua a configuração da conta para ver os vídeos de instruções.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>Tem a certeza de que pretende eliminar a gravação %1?</translation>
    </message>
</context>
<context>
    <name>WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>Definir tamanho da caneta</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>Selecione um tamanho de caneta entre 1 e 50:</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>&amp;Guardar livro</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>N&amp;ovo diapositivo</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>A&amp;justar à grelha</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Ajustar à grelha</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>Rodar &amp;45° no sentido horário</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>Rodar 45°</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>Rodar 4&amp;5° no sentido anti-horário</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>&amp;Tamanho da tela...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Inverter na &amp;horizontal</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>Espelhar a forma na horizontal</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Inverter na &amp;vertical</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>Espelhar a forma na vertical</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>Mover para a &amp;frente</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>Trazer a forma para a frente na ordem Z</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>Mover para &amp;trás</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>Enviar a forma para trás na ordem Z</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Red&amp;uzir zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar zoom</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>Zoom para o tamanho &amp;real</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>Escala 1:1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>&amp;Abrir livro...</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>&amp;Fechar livro</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>Guardar livro &amp;como...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Colar</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>Colar num &amp;novo diapositivo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>&amp;Desmarcar tudo</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Mostrar &amp;grelha</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>R&amp;edimensionar...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>Rodar &amp;90° no sentido horário</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>Rodar 9&amp;0° no sentido anti-horário</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>Rodar &amp;180° no sentido horário</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>Rotação pe&amp;rsonalizada...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos de ajuda</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>T&amp;utoriais</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>Re&amp;posicionar barras de ferramentas</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>Mostrar &amp;histórico</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>F&amp;echar polígono</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>Mostrar &amp;marcadores</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>Restaurar o tamanho original</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>De &amp;ficheiro...</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>De URL...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>Da área de &amp;transferência</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>Lim&amp;par fundo</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>&amp;Sem dimensionar</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>&amp;Dimensionado</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>E&amp;sticado</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>Cent&amp;rado</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>&amp;Ajustar à janela</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>Ajustar à &amp;largura</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>Ajustar à &amp;altura</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>Pausar sessão</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>&amp;Trazer para a frente</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>Trazer a forma uma posição para a frente na ordem Z</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>&amp;Enviar para trás</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>Enviar a forma uma posição para trás na ordem Z</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>Lim&amp;par diapositivo</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>&amp;Novo livro</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>&amp;Iniciar partilha do quadro</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Retomar sessão</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>&amp;Ponteiro</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>Du&amp;plicar diapositivo</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>Elimi&amp;nar diapositivos vazios</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>Trocar cores</translation>
    </message>
    <message>
        <source>D, Ctrl+Shift+S</source>
        <translation>D, Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>Repor cores predefinidas</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Repor...</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>Pa&amp;rar partilha do quadro</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>Assumir apresentação</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>Aguardar clientes</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Ligar ao servidor</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>Ocultar menu Ligar</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>Recarregar diapositivo</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>Promover a apresentador</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>Tornar-me moderador</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>Tornar-me apresentador</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>Perder a ligação</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>Pausar apresentação (depuração)</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>Permitir ponteiros dos alunos</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>Permitir que os alunos usem ponteiros</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>Ponteiros</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>Testar acesso à nuvem</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>Abrir da nuvem</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>Guardar diapositivo como &amp;imagem</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>&amp;Imprimir livro...</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>Adicionar comando desconhecido</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>Novo diapositivo BPMN</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>Configurar predefinições de texto...</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>Adicionar forma de filme</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>Novo instantâneo do diapositivo</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>Duplicar diapositivo partilhado para convidados</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>Comprimir e guardar livro...</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>Enviar livro para a nuvem</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>Comprimir livro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fundo</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>Da biblioteca</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partilha</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
</context>
<context>
    <name>WhiteboardView</name>
    <message>
        <source>Whiteboard History</source>
        <translation>Histórico do quadro branco</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host Now</source>
        <translation>Ser anfitrião agora</translation>
    </message>
    <message>
        <source>Host A Session Wizard</source>
        <translation>Assistente para ser anfitrião de uma sessão</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>Reuniões disponíveis:</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>Código de acesso:</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>Marcar através de VoIP:</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>Começar a partilhar imediatamente:</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>Os convidados veem a lista de participantes:</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>Os convidados podem usar o chat público:</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>Chat privado entre convidados:</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>Silenciar os convidados quando entram:</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>Os convidados podem ativar o próprio som:</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>Número de acesso de voz:</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>Código de acesso do moderador:</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>Código de acesso do convidado:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1 com o PIN %2</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  (VoIP não disponível)</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>Crie primeiro uma nova sessão</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Criar reunião</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>Editar reunião</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>Ser anfitrião de uma reunião</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>Sessão planeada selecionada ou criar nova reunião</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>Assistente de convites</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Para teleconferência de voz, marque &lt;b&gt;%1&lt;/b&gt; e introduza o PIN: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>Siga estas instruções</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>Siga estas instruções para convidar outras pessoas para a sessão %1</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>Convidar outros por e-mail</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>Introduza os endereços de e-mail dos convidados (separados por vírgulas) e clique em &lt;b&gt;Enviar e-mail&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Pedir ao convidado o nome e o e-mail</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Dar suporte remoto</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Usar teleconferência</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>Introduza um ou mais endereços de e-mail separados por vírgula</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>Corrija o endereço de e-mail inválido na lista</translation>
    </message>
    <message>
        <source>The invitation could not be sent: no session is chosen</source>
        <translation>Não foi possível enviar o convite: não foi escolhida nenhuma sessão</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>A enviar o convite por e-mail...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>Não foi possível enviar o convite por e-mail. Tente novamente.</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>O convite por e-mail foi enviado</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>Erro:  envie primeiro o e-mail ou cancele</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>Convidar outros por mensagens instantâneas</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Copy Invite Message&lt;/b&gt;, then open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>Clique em &lt;b&gt;Copiar mensagem de convite&lt;/b&gt;, abra o seu programa de mensagens instantâneas e COLE a &lt;b&gt;mensagem de convite&lt;/b&gt; da área de transferência.</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>Pedir ao convidado o nome e o e-mail</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>Dar suporte remoto</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>Usar teleconferência</translation>
    </message>
    <message>
        <source>Copy Invite Message</source>
        <translation>Copiar mensagem de convite</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>Junte-se a mim em %1%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt;:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;Mensagem de convite&lt;/b&gt;:&lt;br /&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is now in your clipboard:&lt;br /&gt;%1</source>
        <translation>A &lt;b&gt;mensagem de convite&lt;/b&gt; está agora na área de transferência:&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>Convidar outros por telefone</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>Peça aos seus convidados para:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Abrir o navegador web e ir para &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Clicar em &quot;Entrar numa reunião&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Introduzir o código de acesso: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Introduzir o nome como querem que apareça na lista de participantes e o endereço de e-mail&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Marcar &quot;Lembrar-me&quot; se não quiserem voltar a escrever estas informações no futuro&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Clicar no botão &quot;Entrar&quot; ou &quot;Obter suporte remoto&quot; para se ligarem à sua sessão&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>Convidar outros</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>Como pretende convidar outras pessoas</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>Como pretende convidar outras pessoas para a sessão %1</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>Convidar alguém por &amp;telefone</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>Convidar alguém por mensagens &amp;instantâneas</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>Convidar alguém por &amp;e-mail</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>Sessões disponíveis:</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>Please respond to me by email.</source>
        <translation>Responda-me por e-mail.</translation>
    </message>
    <message>
        <source>The sign-in server passed the sign-in on to yet another server.</source>
        <translation>O servidor de início de sessão passou o início de sessão para outro servidor.</translation>
    </message>
    <message>
        <source>The service named a sign-in server that is not its own: %1</source>
        <translation>O serviço indicou um servidor de início de sessão que não é seu: %1</translation>
    </message>
    <message>
        <source>The sign-in server %1 could not be reached.</source>
        <translation>Não foi possível contactar o servidor de início de sessão %1.</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>O teste inicial de conectividade ao servidor %1 falhou.</translation>
    </message>
    <message>
        <source>The web server&apos;s reply could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor web.</translation>
    </message>
    <message>
        <source>The web server answered HTTP status %1.</source>
        <translation>O servidor web respondeu com o estado HTTP %1.</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>A sua conta não está ativa.</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>Clique em OK para abrir um navegador em:</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>Não há servidores de dados disponíveis</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>Não foi possível ligar ao servidor web</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>Resposta desconhecida do servidor (%1).  Tente novamente.</translation>
    </message>
    <message>
        <source>Thank You. Your support submission was successful.</source>
        <translation>Obrigado. O seu pedido de suporte foi enviado com êxito.</translation>
    </message>
    <message>
        <source>Your support submission could not be sent. Please try again later.</source>
        <translation>Não foi possível enviar o seu pedido de suporte. Tente mais tarde.</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>Não é possível enviar um ficheiro inválido ou vazio: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>Adicionar nova sala</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>Introduza o nome da nova sala</translation>
    </message>
    <message>
        <source>The room could not be created. Please try again later.</source>
        <translation>Não foi possível criar a sala. Tente mais tarde.</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>Está a ser encaminhado para a página de informações da sala, onde pode ajustar as definições da sala.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Undock</source>
        <translation>Desancorar</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>As minhas sessões</translation>
    </message>
    <message>
        <source>Actions ▾</source>
        <translation>Ações ▾</translation>
    </message>
    <message>
        <source>Participants (%1)</source>
        <translation>Participantes (%1)</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Hand Raise (%1)</source>
        <translation>Mãos levantadas (%1)</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Mãos levantadas</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Meeting Page</source>
        <translation>Página da reunião</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>Guardar captura de ecrã da área de apresentação</translation>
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
        <translation>PZ%1 em %2</translation>
    </message>
    <message>
        <source>Error Loading Locale</source>
        <translation>Erro ao carregar o idioma</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>Não foi possível carregar o ficheiro de idioma.
Certifique-se de que o lang_*.qm está na pasta correta.</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>Desligar da chamada e fechar a aplicação?</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>Escolha um PIN de 4 (ou mais) dígitos:
 (Lembre-se de dar o PIN à pessoa que lhe presta
 suporte para autorizar o acesso ao seu computador.)</translation>
    </message>
    <message>
        <source>The remote-support PIN could not be kept in the desktop&apos;s secret store: %1</source>
        <translation>Não foi possível guardar o PIN de suporte remoto no cofre de segredos do ambiente de trabalho: %1</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>O meu número: %1</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>Modo de suporte remoto automático</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>Sair do modo de suporte remoto automático</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>Suporte remoto</translation>
    </message>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>Introduza o código de acesso para o suporte partilhado automático:
 (Fornecido pela pessoa que lhe presta suporte.)</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>Foi desligado por um moderador</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>A reunião foi terminada por um moderador</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>O seu pedido de suporte remoto foi recusado.</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>Permitir que %1 assuma o controlo remoto do seu sistema?</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>Chamada de: %1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>Reunião: %1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>A voltar a marcar para a sala para permanecer no modo de suporte automático.</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>Tem de se desligar da reunião atual antes de usar uma ligação de configuração automática. Desligue-se da reunião e tente novamente.</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Tem de ser instalada uma atualização obrigatória antes de poder continuar.</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>A pilha VoIP não foi inicializada corretamente.</translation>
    </message>
    <message>
        <source>Adhoc Meeting</source>
        <translation>Reunião imediata</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  This will allow guests to take control of of your system at any time.</source>
        <translation>Entrar no modo escravo?  Isto permite que os convidados assumam o controlo do seu sistema a qualquer momento.</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing.</source>
        <translation>Tem de se desligar da reunião atual antes de marcar.</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>Tem de se desligar da reunião atual antes de marcar. Desligar agora?</translation>
    </message>
    <message>
        <source>This account offers no test recording to play.</source>
        <translation>Esta conta não oferece nenhuma gravação de teste para reproduzir.</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Limpar cache web</translation>
    </message>
    <message>
        <source>The web cache is cleared: the service&apos;s pages are loaded anew.</source>
        <translation>A cache web foi limpa: as páginas do serviço são carregadas de novo.</translation>
    </message>
    <message>
        <source>The web cache in %1 could not be cleared completely.</source>
        <translation>Não foi possível limpar completamente a cache web em %1.</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>Desligar da reprodução de Testar a minha configuração?</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>Erro ao carregar o tipo de letra </translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>Permitir que %1 lhe preste suporte remoto?</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>Está agora a fazer controlo remoto</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>O controlo remoto terminou</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>Reproduzir gravação</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>Introduza o número de reprodução de 8 dígitos:</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Suporte em direto</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>&amp;Módulo de apresentador carregado</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Carregar &amp;módulo de apresentador</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>&amp;Módulo de apresentador indisponível</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>A enviar as imagens do quadro branco, aguarde...</translation>
    </message>
    <message>
        <source>Uploading Images</source>
        <translation>A enviar imagens</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>No new translation is installed. Put your translation file lang_new.qm into the folder
%1
and choose New Translation again.</source>
        <translation>Não está instalada nenhuma tradução nova. Coloque o seu ficheiro de tradução lang_new.qm na pasta
%1
e escolha novamente Nova tradução.</translation>
    </message>
    <message>
        <source>The %1 translation is not installed, so the texts stay as they are.</source>
        <translation>A tradução %1 não está instalada, por isso os textos ficam como estão.</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Microfone</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>&amp;Altifalantes</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Silenciar todos os participantes</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>&amp;Ativar som de todos os participantes</translation>
    </message>
    <message>
        <source>The meeting could not be locked.</source>
        <translation>Não foi possível bloquear a reunião.</translation>
    </message>
    <message>
        <source>The meeting could not be unlocked.</source>
        <translation>Não foi possível desbloquear a reunião.</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>Tem a certeza de que pretende bloquear esta sessão?  Quem for desligado não poderá voltar a entrar depois de a sessão estar bloqueada.</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>Terminar a reunião e desligar todos da sala?</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>Sair da reunião atual?</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>Aviso importante</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>Como a sua sessão partilhada aparece noutros computadores</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>Ver instantâneos automaticamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The meeting was lost: the connection to its data server ended.</source>
        <translation>A reunião perdeu-se: a ligação ao respetivo servidor de dados terminou.</translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with its access code.</source>
        <translation>Para voltar a entrar, entre novamente na reunião com o respetivo código de acesso.</translation>
    </message>
    <message>
        <source>To rejoin, join the meeting again with the access code %1.</source>
        <translation>Para voltar a entrar, entre novamente na reunião com o código de acesso %1.</translation>
    </message>
    <message>
        <source>These chat lines were not delivered:</source>
        <translation>Estas linhas de chat não foram entregues:</translation>
    </message>
    <message>
        <source>Meeting Lost</source>
        <translation>Reunião perdida</translation>
    </message>
    <message>
        <source>The meeting is not answering; waiting for it...</source>
        <translation>A reunião não está a responder; a aguardar...</translation>
    </message>
    <message>
        <source>Meeting Not Answering</source>
        <translation>A reunião não responde</translation>
    </message>
    <message>
        <source>The meeting has not answered for a minute. The client waits for it a little longer before it gives the meeting up.</source>
        <translation>A reunião não responde há um minuto. O cliente aguarda mais um pouco antes de desistir da reunião.</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>Menu Desligar</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>Menu Silenciar</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>Ativar o &amp;meu microfone</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>Silenciar o &amp;meu microfone</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>Menu Apresentação</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>Pausar a &amp;apresentação</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>Retomar a &amp;apresentação</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Gravação</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>Abrir diálogo de gravação...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>Gerir as minhas gravações online...</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>Menu Anotar</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>Quadro branco partilhado</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>Anotações no ambiente de trabalho</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>Controlo de &amp;volume</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>Clique para dar/revogar o privilégio</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> (Mod)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Gerir perfis de conta</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>There is no voice connection, so there is no microphone to mute or unmute.</source>
        <translation>Não há ligação de voz, por isso não há microfone para silenciar ou ativar.</translation>
    </message>
    <message>
        <source>Hand Raised</source>
        <translation>Mão levantada</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>Mão baixada</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>Não foi possível iniciar/parar a gravação.<byte value="xd"/>
Código informativo: a operação excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>Ocorreu um erro ao processar dados do servidor. &lt;a href=&quot;%1&quot;&gt;Clique aqui&lt;/a&gt; para obter assistência.</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>O controlador do módulo de apresentador requer um REINÍCIO antes de poder partilhar o ambiente de trabalho ou aplicações.</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>Funcionalidades de voz desativadas porque o tráfego UDP parece estar bloqueado.</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>Está a ter um problema com o subsistema de áudio e pode ter de reiniciar o computador.</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>Detetado um mosaico danificado.  Atualize o cliente para a versão mais recente para evitar problemas ao ver a imagem remota.</translation>
    </message>
    <message>
        <source>You are not presenting</source>
        <translation>Não está a apresentar</translation>
    </message>
    <message>
        <source>pz5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>O pz5 não conseguiu ligar-se ao servidor.

Pode estar offline ou bloqueado por uma firewall ou por um filtro de conteúdos.</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>Pretende tentar ligar-se novamente ao servidor ou entrar no modo offline?</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>Ficar offline</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Ficar online</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> (modo offline)</translation>
    </message>
    <message>
        <source>Error loading QML</source>
        <comment>An error occured while loading the QML file.</comment>
        <translation>Erro ao carregar o QML</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinião</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>Já tem sessão iniciada em:</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>Iniciar sessão a partir deste local?</translation>
    </message>
    <message>
        <source>The whiteboard asks to send your log file to support (%1).

Send it now?</source>
        <translation>O quadro branco pede para enviar o seu ficheiro de registo ao suporte (%1).

Enviar agora?</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>Em execução como administrador</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Executar como administrador</translation>
    </message>
    <message>
        <source>Presenter Module Installed Successfully</source>
        <translation>Módulo de apresentador instalado com êxito</translation>
    </message>
    <message>
        <source>Presenter Error</source>
        <translation>Erro do apresentador</translation>
    </message>
    <message>
        <source>Congratulations!  You will be able to present during a session.</source>
        <translation>Parabéns!  Poderá apresentar durante uma sessão.</translation>
    </message>
    <message>
        <source>Could not install the Presenter Module.  This module requires Administrator Rights.  Please contact Support if you experience any issues.</source>
        <translation>Não foi possível instalar o módulo de apresentador.  Este módulo requer direitos de administrador.  Contacte o suporte se tiver algum problema.</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>Pedir a apresentação?</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>Assumir os direitos de apresentação?</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>Ver ap&amp;resentação</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>Ocultar ap&amp;resentação</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>Chat e apresentação encriptados</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>Tornar %1 o apresentador</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>Dar o controlo remoto a &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>Dar suporte remoto a %1</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>Permitir a %1 a partilha do quadro branco</translation>
    </message>
    <message>
        <source>Remote control was terminated: %1 left the meeting.</source>
        <translation>O controlo remoto terminou: %1 saiu da reunião.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>Foi adicionada uma sessão de dados à sua chamada telefónica</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>Está agora ligado à sua sessão de dados</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>Foi adicionada uma chamada telefónica à sua sessão de dados</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>Está agora ligado à sua chamada telefónica</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>A desligar</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>Foi removida uma sessão de dados da sua chamada telefónica</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>Foi removida uma chamada telefónica da sua sessão de dados</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>A sua chamada foi desligada</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>Reprodução iniciada</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>Reprodução parada</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> (inativo)</translation>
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
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>Gravação em curso</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>mensagem de voz</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>mensagens de voz</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>Adicionar &amp;nova reunião</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>&amp;Ser anfitrião de uma reunião</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>&amp;Entrar numa reunião</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>Definições da conta</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>Assistente de afinação de á&amp;udio</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>&amp;Convidar outros</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>&amp;Bloquear reunião</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>Des&amp;bloquear reunião</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>A atualizar...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>Levantar a &amp;mão</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>Baixar a &amp;mão</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>Silenciar &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>&amp;Ativar som de todos</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desligar</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>&amp;Desligar-me</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>Desligar &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>&amp;Começar a apresentar</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>Definições de apr&amp;esentação</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>Moderador</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>A apresentar</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Com suporte</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>A dar suporte</translation>
    </message>
    <message>
        <source>Voice is switched off, so there is no phone. Tools &gt; Enable VoIP switches it on when you are not in a meeting.</source>
        <translation>A voz está desligada, por isso não há telefone. Ferramentas &gt; Ativar VoIP liga-a quando não estiver numa reunião.</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>Prima para marcar</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>Cabo de rede desligado</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>A sua ligação de voz caiu inesperadamente. Siga esta ligação para obter mais informações sobre como resolver o problema:
&lt;a href=&apos;%1&apos;&gt;Clique aqui.&lt;/a&gt;</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID do autor da chamada</translation>
    </message>
    <message>
        <source>to</source>
        <translation>para</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Voice Mail Menu</source>
        <translation>Menu Correio de voz</translation>
    </message>
    <message>
        <source>My Voice Mail (%1 new %2)</source>
        <translation>O meu correio de voz (%1 novas %2)</translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>Pretende parar a gravação?</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 novas %2</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>%1 novas e %2 antigas %3</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>Desativar &amp;VoIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Ativar &amp;VoIP</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>The service&apos;s address is not known yet, so its page cannot be shown.</source>
        <translation>O endereço do serviço ainda não é conhecido, por isso a sua página não pode ser mostrada.</translation>
    </message>
    <message>
        <source>This desktop has no web browser to show the page. Its address is:
%1</source>
        <translation>Este ambiente de trabalho não tem nenhum navegador web para mostrar a página. O endereço é:
%1</translation>
    </message>
    <message>
        <source>Remote Support requests from the supporter with your PIN are accepted automatically. Click below to exit.</source>
        <translation>Os pedidos de suporte remoto do técnico com o seu PIN são aceites automaticamente. Clique abaixo para sair.</translation>
    </message>
    <message>
        <source>The audio tuning wizard runs between meetings: leave the meeting first</source>
        <translation>O assistente de afinação de áudio funciona entre reuniões: saia primeiro da reunião</translation>
    </message>
    <message>
        <source>Voice is switched on or off between meetings: leave the meeting first</source>
        <translation>A voz liga-se ou desliga-se entre reuniões: saia primeiro da reunião</translation>
    </message>
    <message>
        <source>Voice is switched on or off between calls: hang up first</source>
        <translation>A voz liga-se ou desliga-se entre chamadas: desligue primeiro a chamada</translation>
    </message>
    <message>
        <source>%1 is not answering: the shared picture is closed until the presenter is heard again</source>
        <translation>%1 não está a responder: a imagem partilhada fica fechada até o apresentador voltar a ser ouvido</translation>
    </message>
    <message>
        <source>Presenter</source>
        <comment>chat notice</comment>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <comment>chat notice</comment>
        <translation>Deixou de ser apresentador</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <comment>chat notice</comment>
        <translation>Reprodução em curso</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <comment>chat notice</comment>
        <translation>Reprodução parada</translation>
    </message>
    <message>
        <source>The new translation %1 is damaged and could not be loaded, so the texts stay as they are. Put a working lang_new.qm in its place and choose New Translation again.</source>
        <translation>A nova tradução %1 está danificada e não pôde ser carregada, por isso os textos ficam como estão. Coloque no seu lugar um lang_new.qm que funcione e escolha Nova tradução novamente.</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <comment>call duration ; access code</comment>
        <translation>Duração: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>pz4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>Mostrar &amp;registos</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>&amp;Chamar</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>Mostrar lista de participantes</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>Mostrar lista de mãos levantadas</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>Chat de &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Partilhar</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Procurar &amp;nova versão</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>&amp;Controlo remoto</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>Correio de voz</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>Clique para bloquear a sessão</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>Mostrar vista remota</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>Clique para levantar a mão</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>Pausar partilha</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>Ancorar à esquerda</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>Ancorar à direita</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Janela flutuante</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>Janela flutuante sempre visível</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Testar fila</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>Sem filas de espera</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>&amp;Iniciar sessão</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>&amp;Informações do sistema</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>&amp;Suporte</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>Telefone em alta voz</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>Carregar &amp;módulo de apresentador</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>&amp;SIP</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>Ativar &amp;VoIP</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>Assistente de afinação de áudio</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>Info da chamada</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>Novidades...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>Enviar registos à equipa de suporte</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>Enviar captura de ecrã à equipa de suporte</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>O que estou a enviar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>Escala do visualizador</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>Criar atalho</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>Executar como administrador</translation>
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
        <translation>Nova tradução</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>Gerir perfis de conta</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>Sinalização SIP por TCP</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>Ecrã inicial</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>Sair da reunião</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>Gerir moderadores</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>Definir suporte remoto automático</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>Limpar cache web</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>Ficar online</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Iniciar sessão...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>Opinião sobre a reunião</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>Usar quadro branco web</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>Recarregar quadro branco web</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>Função de programador</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>Reproduzir gravação...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>Suporte em direto</translation>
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
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>PzPhone</source>
        <translation>PzPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>Marcar número</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>Introduza aqui o código de acesso ou o número de voz</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>As minhas gravações</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>Vídeos de instruções</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>As minhas sessões</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>Clique num nome para dar controlo remoto, copresentação ou suporte remoto.</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>Mãos levantadas</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>Aceitar automaticamente</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>Selecione a pessoa com quem pretende conversar</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>Escreva aqui a mensagem:</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>Clique aqui para ver sempre o chat mais recente</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>Clique aqui para enviar a sua mensagem de chat</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>Selecionar perfil de conta</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>Á&amp;udio</translation>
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
        <translation>Sair da reunião atual?</translation>
    </message>
</context>
<context>
    <name>pzphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP: chamada recebida</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>ID do autor da chamada</translation>
    </message>
    <message>
        <source>to</source>
        <translation>para</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>Falha ao criar a pilha de voz %1</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>Erro ao criar o transporte %1</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>Erro ao iniciar a pilha de voz %1</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>Não foi possível detetar um dispositivo de saída de som.  Ligue um altifalante ou auscultadores e tente novamente.</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>Ocorreu um erro ao ligar ao servidor de voz: %1</translation>
    </message>
    <message>
        <source>The voice module could not be loaded (%1). Meetings are joined without voice.</source>
        <translation>Não foi possível carregar o módulo de voz (%1). As reuniões são feitas sem voz.</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>Tem de ser instalada uma atualização obrigatória antes de poder continuar.</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>Está disponível para transferência uma nova versão do software cliente.</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Iniciar transferência</translation>
    </message>
    <message>
        <source>%1% Downloaded</source>
        <translation>%1% transferido</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>&amp;Iniciar instalação</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>Erro no tamanho da transferência.  Eram esperados %1 bytes, mas foram recebidos %2 bytes.  Tente novamente</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>Transferência incompleta.  Tente novamente</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>0% transferido</translation>
    </message>
    <message>
        <source>na</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>&amp;Cancelar transferência</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>&amp;Iniciar transferência</translation>
    </message>
</context>
</TS>
