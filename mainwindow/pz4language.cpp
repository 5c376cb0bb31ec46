// The language menu and the retranslation it starts, the reaction to a change of edition, the
// Audio menu built at its first opening, and what the session and recording lists ask of the window.
#include "mainwindow/pz4.h"

#include "core/desktop/pictures.h"


#include "app/pzapp.h"
#include "dialogs/support/dialogabout.h"
#include "dialogs/files/dialogfilesguest.h"
#include "dialogs/support/dialogsupport.h"
#include "dialogs/kxtranslator.h"
#include "dialogs/login/login.h"
#include "panels/kxdockwidget.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "session/panoptixclient.h"
#include "sessions/dialogrecord.h"
#include "voip/pzphone.h"
#include "voip/ui/dialogvoiptuner.h"
#include "voip/ui/incomingdialog.h"
#include "voip/ui/phonedockwidget.h"

#include "core/services/dialoghelpers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const char* const kPlainEdition = "wrf";

struct Language
{
    const char* code;
    QAction* Ui::pz4Class::*action;
    const char* icon;
};

const Language kLanguages[] = {
    {"en", &Ui::pz4Class::actionLangEnglish, ":/Images/Resources/flag_usa.png"},
    {"ko", &Ui::pz4Class::actionLangKorean, ":/Images/Resources/korea.png"},
    {"cn", &Ui::pz4Class::actionLangChinese, ":/Images/Resources/china.jpg"},
    {"new", &Ui::pz4Class::actionLangNew, nullptr},
    {"pl", &Ui::pz4Class::actionLangPolish, ":/Images/Resources/flag_poland.png"},
    {"pt", &Ui::pz4Class::actionLangPortuguese, ":/Images/Resources/flag_portugal.png"},
};
// A language without a flag shows no picture: the menu and its entries show the names.
const char* const kNoFlag = nullptr;
// Where an entry keeps the picture of its own (its flag), under the tick it may be shown with.
const char* const kFlagProperty = "kxLanguageFlag";

// The entry's picture with a tick over it. A style draws no tick box beside an entry that has a
// picture (the flags): the tick goes into the picture.
QIcon Ticked(const QIcon& flag)
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!flag.isNull()) {
            painter.setOpacity(0.5);
            flag.paint(&painter, pixmap.rect());
            painter.setOpacity(1);
        }
        QPainterPath tick;
        tick.moveTo(size * 0.16, size * 0.52);
        tick.lineTo(size * 0.40, size * 0.78);
        tick.lineTo(size * 0.86, size * 0.22);
        painter.setPen(QPen(Qt::white, size * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        painter.setPen(QPen(Qt::black, size * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

void pz4::SlotActionLangEnglish() { SwitchLanguage(QStringLiteral("en")); }
void pz4::SlotActionLangKorean() { SwitchLanguage(QStringLiteral("ko")); }
void pz4::SlotActionLangChinese() { SwitchLanguage(QStringLiteral("cn")); }
void pz4::SlotActionLangNew() { SwitchLanguage(QStringLiteral("new")); }
void pz4::SlotActionLangPolish() { SwitchLanguage(QStringLiteral("pl")); }
void pz4::SlotActionLangPortuguese() { SwitchLanguage(QStringLiteral("pt")); }

void pz4::SwitchLanguage(const QString& code)
{
    // A language whose catalogue is not installed would only tick its entry over untranslated
    // texts: the language in force stays, and the user is told what is missing.
    if (!pzApp::HasTranslation(code)) {
        UpdateLanguageMenu();
        showInfoDialog(tr("Select Language"), MissingTranslationText(code), this);
        return;
    }
    // A file that fails to load is reported by the loader; the texts are still applied again.
    if (application)
        application->LoadTranslation(code);
    Retranslate();
}

QString pz4::MissingTranslationText(const QString& code)
{
    const QString newFile = pzApp::TranslationsFolder() + QStringLiteral("lang_new.qm");
    if (code == QLatin1String("new") && QFileInfo::exists(newFile))
        return tr("The new translation %1 is damaged and could not be loaded, so the texts stay as they are. "
                  "Put a working lang_new.qm in its place and choose New Translation again.")
            .arg(QDir::toNativeSeparators(newFile));
    if (code == QLatin1String("new"))
        return tr("No new translation is installed. Put your translation file lang_new.qm into the "
                  "folder\n%1\nand choose New Translation again.")
            .arg(QDir::toNativeSeparators(pzApp::TranslationsFolder()));
    QString name;
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.code) && ui.*language.action)
            name = (ui.*language.action)->text().remove(QLatin1Char('&'));
    return tr("The %1 translation is not installed, so the texts stay as they are.")
        .arg(name.isEmpty() ? code : name);
}

void pz4::Retranslate()
{
    ui.retranslateUi(this);
    UpdateTexts();
    UpdateLanguageMenu();
    SlotUpdateActionsWidget(true);
    RetranslateStatusText();
    if (supportDialog)
        supportDialog->updateAccountDetails();
    if (aboutDialog)
        aboutDialog->updateAccountDetails();
    if (recordDialog)
        recordDialog->RetranslatePrompts();
    if (voipTuner)
        voipTuner->Retranslate();
    if (incomingDialog)
        incomingDialog->Retranslate();
    if (setup)
        setup->Retranslate();
    // The log window follows the language change event itself.
    if (auto* window = qobject_cast<KX::Login*>(login.data()))
        window->retranslateUi();
    if (auto* files = qobject_cast<DialogFilesGuest*>(guestFilesDialog.data()))
        files->retranslateUi();
    RetranslateCallDialogs();
    emit Translator()->retranslate();
}

KX::KxTranslator* pz4::Translator()
{
    if (!translator)
        translator = new KX::KxTranslator(this);
    return translator;
}

QString pz4::LanguageInForce()
{
    // The texts shown are those of the catalogue that loaded: a locale name ("pl_PL") loads its
    // language's ("pl"). Without one (a language kept from an earlier run whose catalogue is gone,
    // a locale nothing is installed for) they are the program's own English.
    const QString code = pzApp::GetLanguage();
    if (code.isEmpty() || !pzApp::HasTranslation(code))
        return QStringLiteral("en");
    return code.section(QLatin1Char('_'), 0, 0);
}

void pz4::UpdateLanguageMenu()
{
    const QString code = LanguageInForce();
    const char* icon = kNoFlag;
    for (const Language& language : kLanguages) {
        const bool inForce = code == QLatin1String(language.code);
        if (QAction* action = ui.*language.action) {
            action->setCheckable(true);
            action->setChecked(inForce);
            if (!action->property(kFlagProperty).isValid())
                action->setProperty(kFlagProperty, QVariant::fromValue(action->icon()));
            const QIcon flag = action->property(kFlagProperty).value<QIcon>();
            action->setIcon(inForce ? Ticked(flag) : flag);
        }
        if (inForce)
            icon = language.icon;
    }
    if (ui.menuSelect_Language)
        ui.menuSelect_Language->setIcon(icon ? KX::Picture(QLatin1String(icon)) : QIcon());
}

void pz4::SlotNewSkin()
{
    const bool phoneEnabled = Setup::IsPhoneEnabled();
    UpdateAutoSupportAction();
    if (ui.actionPhone)
        ui.actionPhone->setVisible(phoneEnabled);
    if (!accountInfo.isHost && ui.dockPhone && !ui.dockPhone->isFloating())
        ui.dockPhone->SetTemporarilyHidden(true);
    if (setup)
        setup->SetAccountSetupMode(Skin::AccountSkinKey() != QLatin1String(kPlainEdition));
    if (ui.actionHandRaise)
        ui.actionHandRaise->setVisible(true);
    UpdateUiState(false);
}

void pz4::SlotAudioMenuOpening()
{
    QMenu* menu = ui.menuAudio;
    if (!menu)
        return;
    if (menu->actions().isEmpty()) {
        QMenu* microphones = menu->addMenu(tr("&Microphone"));
        connect(microphones, &QMenu::aboutToShow, this, &pz4::SlotMicrophoneMenuAboutToShow);
        connect(microphones, &QMenu::triggered, this, &pz4::SlotChangeAudioInputDevice);
        microphones->menuAction()->setIcon(KX::Picture(QStringLiteral("microphone2.png")));
        QMenu* speakers = menu->addMenu(tr("&Speakers"));
        connect(speakers, &QMenu::aboutToShow, this, &pz4::SlotSpeakerMenuAboutToShow);
        connect(speakers, &QMenu::triggered, this, &pz4::SlotChangeAudioOutputDevice);
        speakers->menuAction()->setIcon(KX::Picture(QStringLiteral("loudspeaker.png")));
        menu->addSeparator();
    }
    if (muteAllAction && unmuteAllAction) {
        menu->removeAction(muteAllAction);
        menu->removeAction(unmuteAllAction);
    }
    const bool plain = Skin::AccountSkinKey() == QLatin1String(kPlainEdition);
    if (!plain) {
        delete muteAllAction;
        delete unmuteAllAction;
        muteAllAction = menu->addAction(KX::Picture(QStringLiteral("all-muted.png")),
                                        tr("&Mute All Participants"));
        connect(muteAllAction, &QAction::triggered, this, &pz4::SlotActionMuteAll);
        unmuteAllAction = menu->addAction(KX::Picture(QStringLiteral("all-unmuted.png")),
                                          tr("&Unmute All Participants"));
        connect(unmuteAllAction, &QAction::triggered, this, &pz4::SlotActionUnMuteAll);
    }
    if (muteAllAction && unmuteAllAction && !plain) {
        const bool allowed = phone && phone->IsCallActive(-1) && ((client && client->Moderator()) || moderator);
        muteAllAction->setEnabled(allowed);
        unmuteAllAction->setEnabled(allowed);
    }
}

void pz4::SlotSelectSession(const CPlannedSession& session)
{
    if (sessionsHostObject)
        sessionsHostObject->SetDialNumberText(session.accessCode);
}

void pz4::SlotEditSession(const CPlannedSession&) {}

void pz4::SlotRemoveSession(const CPlannedSession&) {}

void pz4::SlotSelectSession(const CRecordedSession& record)
{
    if (sessionsHostObject)
        sessionsHostObject->SetDialNumberText(record.number);
    if (recordDialog)
        recordDialog->SlotSelectSession(record);
}

void pz4::SlotEditSession(const CRecordedSession& record)
{
    if (recordDialog)
        recordDialog->SlotEditSession(record);
}

void pz4::SlotRemoveSession(const CRecordedSession& record)
{
    if (recordDialog)
        recordDialog->SlotRemoveSession(record);
}
