// The main window's form: the seven panels stacked in the central widget.
#include "mainwindow/pz4class.h"

#include "core/desktop/pictures.h"

#include "mainwindow/pz4formparts.h"

#include "panels/chatdockwidget.h"
#include "panels/handraisedockwidget.h"
#include "panels/kxlineedit.h"
#include "panels/kxslider.h"
#include "panels/kxtextbrowser.h"
#include "panels/kxtextedit.h"
#include "panels/participantlistdockwidget.h"
#include "panels/participantlistview.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/recordedtableview.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/videodockwidget.h"
#include "voip/ui/phonedockwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui {

namespace {

constexpr int kPanelWidth = 170;
constexpr int kListPanelMinimumHeight = 42;
constexpr int kListPanelBaseHeight = 35;
constexpr int kInnerSpacing = 4;
constexpr int kInnerMargin = 2;
constexpr int kRowSpacing = 2;
constexpr QSize kListBaseSize(161, 10);
constexpr int kListMinimumHeight = 10;
constexpr int kKeySide = 21;
constexpr int kChatButtonSide = 16;
constexpr int kChatLabelMaximumHeight = 14;
constexpr int kChatInputMinimumWidth = 110;
constexpr int kChatInputMaximumHeight = 25;
constexpr int kChatFontPoints = 9;
const char* const kChatFont = "Segoe UI";
// QWIDGETSIZE_MAX as the form states it for the list panels.
constexpr int kPanelMaximum = 524287;

// A chat history that shows nothing yet, in the fonts the chat uses.
const char* const kEmptyChatHtml =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'Segoe UI'; font-size:9pt; font-weight:400; font-style:normal;\">\n"
    "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\"><span style=\" font-family:'MS Sans Serif'; font-size:8pt;\"> </span></p></body></html>";

struct PanelShape
{
    QSizePolicy::Policy horizontal;
    QSizePolicy::Policy vertical;
    QSize minimum;
    QSize base;
    bool keepClassPolicy = false;
    bool keepClassMaximum = false;
    bool mouseTracking = false;
};

template<typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// What all seven panels share, then the panel's own size and tracking.
void shapePanel(QDockWidget* panel, const PanelShape& shape)
{
    panel->setFocusPolicy(Qt::ClickFocus);
    panel->setFloating(false);
    panel->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                       | QDockWidget::DockWidgetFloatable);
    panel->setAllowedAreas(Qt::TopDockWidgetArea);
    if (!shape.keepClassPolicy)
        panel->setSizePolicy(shape.horizontal, shape.vertical);
    panel->setMinimumSize(shape.minimum);
    if (!shape.keepClassMaximum)
        panel->setMaximumSize(kPanelMaximum, kPanelMaximum);
    panel->setBaseSize(shape.base);
    panel->setMouseTracking(shape.mouseTracking);
}

QVBoxLayout* innerLayout(QWidget* contents, const char* name)
{
    auto* layout = named(new QVBoxLayout(contents), name);
    layout->setSpacing(kInnerSpacing);
    layout->setContentsMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin);
    return layout;
}

void shapeList(QAbstractItemView* list)
{
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    list->setMinimumSize(0, kListMinimumHeight);
    list->setBaseSize(kListBaseSize);
    if (auto* table = qobject_cast<QTableView*>(list)) {
        table->setShowGrid(false);
        table->setGridStyle(Qt::NoPen);
    }
}

QLabel* picture(QWidget* parent, const char* name, const QRect& geometry, const char* file)
{
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(geometry);
    label->setPixmap(KX::PicturePixmap(QLatin1String(file), geometry.size()));
    label->setScaledContents(true);
    return label;
}

} // namespace

void pz4Class::setupPhonePanel()
{
    dockPhone = named(new PhoneDockWidget(centralWidget), "dockPhone");
    shapePanel(dockPhone, {QSizePolicy::Fixed, QSizePolicy::MinimumExpanding, QSize(kPanelWidth, 168),
                           QSize(kPanelWidth, 165)});
    dockPhone->setAutoFillBackground(true);
    dockWidgetContentsPhone = named(new QWidget, "dockWidgetContentsPhone");
    widget = named(new QWidget(dockWidgetContentsPhone), "widget");
    widget->setGeometry(10, 0, 166, 57);
    verticalLayout_2 = named(new QWidget(widget), "verticalLayout_2");
    verticalLayout_2->setGeometry(-1, 0, 162, 64);
    vboxLayout = named(new QVBoxLayout(verticalLayout_2), "vboxLayout");
    vboxLayout->setSpacing(kRowSpacing);
    vboxLayout->setContentsMargins(0, 0, 0, 0);
    auto row = [](const char* name) {
        auto* layout = named(new QHBoxLayout, name);
        layout->setSpacing(kInnerSpacing);
        layout->setContentsMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin);
        return layout;
    };
    hboxLayout = row("hboxLayout");
    lbl = named(new QLabel(verticalLayout_2), "lbl");
    hboxLayout->addWidget(lbl);
    editNumber = named(new KxLineEdit(verticalLayout_2), "editNumber");
    hboxLayout->addWidget(editNumber);
    vboxLayout->addLayout(hboxLayout);
    hboxLayout1 = row("hboxLayout1");
    btnDisconnect = named(new QPushButton(verticalLayout_2), "btnDisconnect");
    hboxLayout1->addWidget(btnDisconnect);
    btnDial = named(new QPushButton(verticalLayout_2), "btnDial");
    hboxLayout1->addWidget(btnDial);
    vboxLayout->addLayout(hboxLayout1);

    struct Key
    {
        QPushButton* pz4Class::*member;
        const char* name;
        QPoint at;
    };
    static const Key kKeys[] = {
        {&pz4Class::btn1, "btn1", {10, 60}},     {&pz4Class::btn2, "btn2", {30, 60}},
        {&pz4Class::btn3, "btn3", {50, 60}},     {&pz4Class::btn4, "btn4", {10, 80}},
        {&pz4Class::btn5, "btn5", {30, 80}},     {&pz4Class::btn6, "btn6", {50, 80}},
        {&pz4Class::btn7, "btn7", {10, 100}},    {&pz4Class::btn8, "btn8", {30, 100}},
        {&pz4Class::btn9, "btn9", {50, 100}},    {&pz4Class::btnStar, "btnStar", {10, 120}},
        {&pz4Class::btn0, "btn0", {30, 120}},    {&pz4Class::btnPound, "btnPound", {50, 120}},
    };
    for (const Key& key : kKeys) {
        auto* button = named(new QPushButton(dockWidgetContentsPhone), key.name);
        button->setGeometry(QRect(key.at, QSize(kKeySide, kKeySide)));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setStyleSheet(QStringLiteral("border: 1px solid gray;"));
        this->*key.member = button;
    }

    // Answer and Unmute stand clear of the dial row and of each other: 26 px tall, 20 px apart,
    // they overlapped, and Dial covered Answer's top edge.
    btnAccept = named(new QPushButton(dockWidgetContentsPhone), "btnAccept");
    btnAccept->setGeometry(84, 59, 81, 20);
    // Enabled while a call rings.
    btnAccept->setEnabled(false);
    btnMute = named(new QPushButton(dockWidgetContentsPhone), "btnMute");
    btnMute->setGeometry(84, 81, 81, 20);
    imageSpeaker = picture(dockWidgetContentsPhone, "imageSpeaker", QRect(80, 105, 16, 16), "loudspeaker.png");
    sliderSpeaker = named(new KxSlider(dockWidgetContentsPhone), "sliderSpeaker");
    sliderSpeaker->setGeometry(100, 105, 61, 14);
    sliderSpeaker->setOrientation(Qt::Horizontal);
    sliderMic = named(new KxSlider(dockWidgetContentsPhone), "sliderMic");
    sliderMic->setGeometry(100, 125, 61, 14);
    sliderMic->setOrientation(Qt::Horizontal);
    imageMic = picture(dockWidgetContentsPhone, "imageMic", QRect(80, 125, 14, 14), "microphone2_off.png");

    dockPhone->setWidget(dockWidgetContentsPhone);
    verticalLayout_3->addWidget(dockPhone);
}

void pz4Class::setupListPanels()
{
    const PanelShape listShape{QSizePolicy::Preferred, QSizePolicy::Expanding,
                               QSize(kPanelWidth, kListPanelMinimumHeight), QSize(kPanelWidth, kListPanelBaseHeight)};
    auto contents = [](const char* name) { return named(new QWidget, name); };

    dockRecordings = named(new RecordedDockWidget(centralWidget), "dockRecordings");
    shapePanel(dockRecordings, listShape);
    dockWidgetContentsRecorded = contents("dockWidgetContentsRecorded");
    vboxLayout1 = innerLayout(dockWidgetContentsRecorded, "vboxLayout1");
    listRecordings = named(new RecordedTableView(dockWidgetContentsRecorded), "listRecordings");
    shapeList(listRecordings);
    vboxLayout1->addWidget(listRecordings);
    dockRecordings->setWidget(dockWidgetContentsRecorded);
    verticalLayout_3->addWidget(dockRecordings);

    dockVideos = named(new VideoDockWidget(centralWidget), "dockVideos");
    shapePanel(dockVideos, listShape);
    dockWidgetContentsVideos = contents("dockWidgetContentsVideos");
    vboxLayout2 = innerLayout(dockWidgetContentsVideos, "vboxLayout2");
    listVideos = named(new RecordedTableView(dockWidgetContentsVideos), "listVideos");
    shapeList(listVideos);
    vboxLayout2->addWidget(listVideos);
    dockVideos->setWidget(dockWidgetContentsVideos);
    verticalLayout_3->addWidget(dockVideos);

    dockSessions = named(new SessionListDockWidget(centralWidget), "dockSessions");
    shapePanel(dockSessions, listShape);
    dockWidgetContentsSessions = contents("dockWidgetContentsSessions");
    vboxLayout3 = innerLayout(dockWidgetContentsSessions, "vboxLayout3");
    listSessions = named(new SessionTableView(dockWidgetContentsSessions), "listSessions");
    shapeList(listSessions);
    vboxLayout3->addWidget(listSessions);
    dockSessions->setWidget(dockWidgetContentsSessions);
    verticalLayout_3->addWidget(dockSessions);

    dockParticipants = named(new ParticipantListDockWidget(centralWidget), "dockParticipants");
    PanelShape participantShape = listShape;
    participantShape.mouseTracking = true;
    shapePanel(dockParticipants, participantShape);
    dockParticipants->setContextMenuPolicy(Qt::NoContextMenu);
    dockParticipants->setAcceptDrops(false);
    dockWidgetContentsParticipants = contents("dockWidgetContentsParticipants");
    vboxLayout4 = innerLayout(dockWidgetContentsParticipants, "vboxLayout4");
    listParticipants = named(new ParticipantListView(dockWidgetContentsParticipants), "listParticipants");
    shapeList(listParticipants);
    listParticipants->setContextMenuPolicy(Qt::NoContextMenu);
    listParticipants->setLineWidth(1);
    listParticipants->setMidLineWidth(0);
    listParticipants->setTabKeyNavigation(false);
    vboxLayout4->addWidget(listParticipants);
    dockParticipants->setWidget(dockWidgetContentsParticipants);
    verticalLayout_3->addWidget(dockParticipants);
}

void pz4Class::setupHandRaisePanel()
{
    dockHandRaise = named(new HandRaiseDockWidget(centralWidget), "dockHandRaise");
    PanelShape shape{QSizePolicy::Preferred, QSizePolicy::Preferred, QSize(kPanelWidth, 62), QSize(kPanelWidth, 50)};
    shape.keepClassPolicy = true;
    shape.keepClassMaximum = true;
    shape.mouseTracking = true;
    shapePanel(dockHandRaise, shape);
    dockHandRaise->setContextMenuPolicy(Qt::NoContextMenu);
    dockWidgetContentHandRaise = named(new QWidget, "dockWidgetContentHandRaise");
    vboxLayout5 = innerLayout(dockWidgetContentHandRaise, "vboxLayout5");
    vboxLayout6 = named(new QVBoxLayout, "vboxLayout6");
    vboxLayout6->setSpacing(kInnerSpacing);
    listHandRaise = named(new ParticipantListView(dockWidgetContentHandRaise), "listHandRaise");
    shapeList(listHandRaise);
    listHandRaise->setContextMenuPolicy(Qt::NoContextMenu);
    listHandRaise->setTabKeyNavigation(false);
    vboxLayout6->addWidget(listHandRaise);
    chkAutoAccept = named(new QCheckBox(dockWidgetContentHandRaise), "chkAutoAccept");
    chkAutoAccept->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    chkAutoAccept->setChecked(true);
    vboxLayout6->addWidget(chkAutoAccept);
    vboxLayout5->addLayout(vboxLayout6);
    dockHandRaise->setWidget(dockWidgetContentHandRaise);
    verticalLayout_3->addWidget(dockHandRaise);
}

void pz4Class::setupChatPanel()
{
    dockChat = named(new ChatDockWidget(centralWidget), "dockChat");
    PanelShape shape{QSizePolicy::Preferred, QSizePolicy::Expanding, QSize(kPanelWidth, 129), QSize(kPanelWidth, 100)};
    shape.keepClassMaximum = true;
    shape.mouseTracking = true;
    shapePanel(dockChat, shape);
    dockChat->setContextMenuPolicy(Qt::NoContextMenu);
    dockWidgetContentsChat = named(new QWidget, "dockWidgetContentsChat");
    vboxLayout7 = innerLayout(dockWidgetContentsChat, "vboxLayout7");
    vboxLayout8 = named(new QVBoxLayout, "vboxLayout8");
    vboxLayout8->setSpacing(kInnerSpacing);
    const QFont chatFont(QLatin1String(kChatFont), kChatFontPoints);

    cmbChatTo = named(new QComboBox(dockWidgetContentsChat), "cmbChatTo");
    cmbChatTo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    vboxLayout8->addWidget(cmbChatTo);
    browserChat = named(new KxTextBrowser(dockWidgetContentsChat), "browserChat");
    browserChat->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    browserChat->setMinimumSize(0, kListMinimumHeight);
    browserChat->setBaseSize(kListBaseSize);
    browserChat->setFont(chatFont);
    browserChat->viewport()->setCursor(Qt::ArrowCursor);
    browserChat->setFocusPolicy(Qt::NoFocus);
    browserChat->setContextMenuPolicy(Qt::DefaultContextMenu);
    browserChat->setAcceptDrops(false);
    browserChat->setUndoRedoEnabled(false);
    browserChat->setReadOnly(true);
    // Set here rather than with the texts: a language change must not wipe the conversation.
    browserChat->setHtml(QLatin1String(kEmptyChatHtml));
    vboxLayout8->addWidget(browserChat);
    vboxLayout7->addLayout(vboxLayout8);

    lblChat = named(new QLabel(dockWidgetContentsChat), "lblChat");
    lblChat->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lblChat->setMaximumHeight(kChatLabelMaximumHeight);
    lblChat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vboxLayout7->addWidget(lblChat);

    hboxLayout2 = named(new QHBoxLayout, "hboxLayout2");
    hboxLayout2->setSpacing(kInnerSpacing);
    editChatInput = named(new KxTextEdit(dockWidgetContentsChat), "editChatInput");
    editChatInput->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    editChatInput->setMinimumSize(kChatInputMinimumWidth, kListMinimumHeight);
    editChatInput->setMaximumHeight(kChatInputMaximumHeight);
    editChatInput->setBaseSize(0, kListMinimumHeight);
    editChatInput->setFont(chatFont);
    editChatInput->viewport()->setCursor(Qt::IBeamCursor);
    editChatInput->setTabChangesFocus(true);
    hboxLayout2->addWidget(editChatInput);
    verticalLayout = named(new QVBoxLayout, "verticalLayout");
    verticalLayout->setSpacing(kInnerSpacing);
    verticalLayout->setContentsMargins(0, 0, -1, -1);
    const QSize chatButton(kChatButtonSide, kChatButtonSide);
    auto smallButton = [&](const char* name, const char* icon) {
        auto* button = named(new QPushButton(dockWidgetContentsChat), name);
        button->setMinimumSize(chatButton);
        button->setMaximumSize(chatButton);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setIcon(FormIcon(icon));
        button->setFlat(true);
        return button;
    };
    btnScroll = smallButton("btnScroll", "navigate_down.png");
    btnScroll->setIconSize(chatButton);
    btnScroll->setCheckable(true);
    verticalLayout->addWidget(btnScroll);
    btnSendChat = smallButton("btnSendChat", "go.PNG");
    verticalLayout->addWidget(btnSendChat);
    hboxLayout2->addLayout(verticalLayout);
    vboxLayout7->addLayout(hboxLayout2);

    dockChat->setWidget(dockWidgetContentsChat);
    verticalLayout_3->addWidget(dockChat);
}

} // namespace Ui
