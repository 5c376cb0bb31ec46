/*
 * Shows one reusable credentials prompt without blocking and reports the outcome through a
 * callback. Open stores the callback and fills the fields, the buttons end the dialog, and the
 * finished handler makes the call; the fields can still be read from inside it.
 */
#include "net/proxylogindialog.h"

#include "ui_proxylogindialog.h"

ProxyLoginDialog::ProxyLoginDialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ProxyLoginDialogClass>())
{
    m_ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    connect(this, &QDialog::finished, this, [this](int result) {
        // Taken first: the answer may open the prompt again.
        const std::function<void(bool)> answered = std::move(m_answered);
        // A moved-from std::function may still hold something, so it is emptied explicitly; a
        // finish without a new Open then calls nothing.
        m_answered = nullptr;
        if (answered)
            answered(result == QDialog::Accepted);
    });
}

ProxyLoginDialog::~ProxyLoginDialog() = default;

void ProxyLoginDialog::Open(const QString& userName, const QString& password, std::function<void(bool)> answered)
{
    m_answered = std::move(answered);
    m_ui->editUserName->setText(userName);
    m_ui->editPassword->setText(password);
    m_ui->editUserName->setFocus();
    ShowOver(nullptr);
}

void ProxyLoginDialog::ShowOver(QWidget* parent)
{
    // Changing the parent hides the window, hence the show below. The flags are passed on because
    // setParent would otherwise reset them.
    setParent(parent, windowFlags());
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    activateWindow();
    setFocus();
}

QString ProxyLoginDialog::UserName() const
{
    return m_ui->editUserName->text().trimmed();
}

QString ProxyLoginDialog::Password() const
{
    return m_ui->editPassword->text();
}

void ProxyLoginDialog::on_btnOK_clicked()
{
    accept();
}

void ProxyLoginDialog::on_btnCancel_clicked()
{
    reject();
}
