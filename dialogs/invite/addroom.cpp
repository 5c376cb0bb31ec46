#include "dialogs/invite/addroom.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"
#include "dialogs/dialogicons.h"
#include "dialogs/kxmessagebox.h"
#include "prefs/skin.h"
#include "qml/kxqmlhost.h"
#include "server/xps.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int kRoomFormWidth = 399;
constexpr int kRoomFormHeight = 126;
constexpr int kFormPointSize = 9;
constexpr int kPointSize = 11;
const char* const kSchoolEdition = "wrf";

QWidget* mainWindow()
{
    KX::KxQmlHost* host = KX::KxQmlHost::Instance();
    return host ? host->MainWidget() : nullptr;
}

} // namespace

const char* const addRoom::kShowNoticeKey = "pref_show_room_create_dialog";

addRoom::addRoom(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QFont font = this->font();
    font.setPointSize(kPointSize);
    setFont(font);
    m_form.roomLabel->setFont(font);
    m_form.roomName->setFont(font);
    m_form.roomName->setFocus();
    connect(this, &QDialog::rejected, this, &QObject::deleteLater);
}

void addRoom::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("addRoom"));
    setWindowModality(Qt::ApplicationModal);
    resize(kRoomFormWidth, kRoomFormHeight);
    QFont font = this->font();
    font.setPointSize(kFormPointSize);
    font.setWeight(QFont::Normal);
    setFont(font);
    setWindowIcon(DialogIcons::Logo2());
    setWindowTitle(tr("Add New Room"));
    Form& f = m_form;
    f.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    f.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    f.buttonBox->setGeometry(-67, 80, 341, 32);
    f.roomName = new QLineEdit(this);
    f.roomName->setObjectName(QStringLiteral("roomName"));
    f.roomName->setGeometry(40, 40, 301, 22);
    f.roomLabel = new QLabel(tr("Enter New Room Name"), this);
    f.roomLabel->setObjectName(QStringLiteral("roomLabel"));
    f.roomLabel->setGeometry(90, 10, 201, 20);
    f.roomLabel->setAlignment(Qt::AlignCenter);
    setTabOrder(f.roomName, f.buttonBox);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &addRoom::on_buttonBox_accepted);
}

void addRoom::showEvent(QShowEvent* event)
{
    m_form.roomName->setFocus();
    QDialog::showEvent(event);
}

// The name goes as typed: the server decides what a room may be called. The school edition makes
// its rooms elsewhere, so nothing is sent and no answer will come.
void addRoom::on_buttonBox_accepted()
{
    Xps* xps = Xps::Instance();
    if (!xps || Skin::AccountSkinKey() == QLatin1String(kSchoolEdition)
        || KX::Failed(xps->CreateMeeting(m_form.roomName->text(), this)))
        finish(false);
}

void addRoom::SlotXpsAddSession(bool success, const CPlannedSession& /*session*/)
{
    if (!success) {
        openErrorDialog(tr("The room could not be created. Please try again later."), mainWindow());
        finish(false);
        return;
    }
    const QVariant show = settingsGetValue(QLatin1String(kShowNoticeKey), QVariant(), false);
    if (show.isValid() && !show.toBool()) {
        finish(true);
        return;
    }
    // Shown, not waited for: the service's next answer is not handled inside this one.
    const QString text =
        tr("You are now being directed to the Room Info page where you can adjust the settings for your room.");
    auto* notice = new KxMessageBox(QString(), text, true, 0, 0, mainWindow());
    QPointer<addRoom> self(this);
    openRegistered(notice, text, [notice, self](int) {
        if (notice->dontShowAgain())
            settingsSetValue(QLatin1String(kShowNoticeKey), false);
        if (self)
            self->finish(true);
    });
}

void addRoom::finish(bool created)
{
    emit SignalFinished(created);
    deleteLater();
}
