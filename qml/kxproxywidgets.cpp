#include "qml/kxproxywidgets.h"

#include "qml/kxaccountinfo.h"
#include "qml/kxaudioslider.h"
#include "qml/kxchatbutton.h"
#include "qml/kxchatcombobox.h"
#include "qml/kxchatinputwidget.h"
#include "qml/kxchatscrollbutton.h"
#include "qml/kxchattextbrowserwidget.h"
#include "qml/kxchattolabel.h"
#include "qml/kxcursorarea.h"
#include "qml/kxfloatingtooltip.h"
#include "qml/kxhandraiselistwidget.h"
#include "qml/kxnotifications.h"
#include "qml/kxparticipantlistwidget.h"
#include "qml/kxphonewidget.h"
#include "qml/kxrecordedvideoslider.h"
#include "qml/kxrecordingoptions.h"
#include "qml/kxsessionlistwidget.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxsharedscreen.h"
#include "qml/kxstatusbar.h"
#include "qml/kxvoicemailbutton.h"
#include "qml/kxwindowmanager.h"
#include "qml/wbhistorywidget.h"
#include "qml/wbmenubar.h"
#include "qml/wbtoolbars.h"
#include "qml/wbworkbooktabwidget.h"

#include <QtQml>

namespace KX {

namespace {

template <typename T>
void add(const char* element)
{
    qmlRegisterType<T>(kProxyWidgetsModule, kProxyWidgetsMajor, kProxyWidgetsMinor, element);
}

} // namespace

void RegisterProxyWidgetTypes()
{
    add<KxParticipantListWidget>("KxParticipantList");
    add<KxHandRaiseListWidget>("KxHandRaiseList");
    add<KxHandRaiseCheckBox>("KxHandRaiseCheckBox");
    add<KxSessionListWidget>("KxSessionListWidget");
    add<KxPhoneWidget>("KxPhone");
    add<KxChatButton>("KxChatButton");
    add<KxChatScrollButton>("KxChatScrollButton");
    add<KxChatComboBox>("KxChatComboBox");
    add<KxChatTextBrowserWidget>("KxChatTextBrowser");
    add<KxChatInputWidget>("KxChatInput");
    add<KxChatToLabel>("KxChatToLabel");
    add<WbWorkbookTabWidget>("WbWorkbookTabWidget");
    add<WbPaintToolBar>("WbPaintToolBar");
    add<WbColorToolBar>("WbColorToolBar");
    add<WbEditToolBar>("WbEditToolBar");
    add<WbHistoryWidget>("WbHistory");
    add<WbMainToolBar>("WbMainToolBar");
    add<WbViewToolBar>("WbViewToolBar");
    add<WbShapeToolBar>("WbShapeToolBar");
    add<WbPropertiesToolBar>("WbPropertiesToolBar");
    add<WbSessionToolBar>("WbSessionToolBar");
    add<WbMenuBar>("WbMenuBar");
    add<KxCursorArea>("KxCursorArea");
    add<KxAudioOutputSlider>("KxAudioOutputSlider");
    add<KxAudioInputSlider>("KxAudioInputSlider");
    add<KxRecordingOptions>("KxRecordingOptions");
    add<KxRecordedVideoSlider>("KxRecordedVideoSlider");
    add<KxSharedScreen>("KxSharedScreen");
    add<KxFloatingToolTip>("KxFloatingToolTip");
    add<KxVoiceMailButton>("KxVoiceMailButton");
    add<KxStatusBar>("KxStatusBar");
    add<KxSessionOptions>("KxSessionOptions");
    add<KxWindowManager>("KxWindowManager");
    add<KxNotifications>("KxNotifications");
    add<KxAccountInfo>("KxAccountInfo");
}

} // namespace KX
