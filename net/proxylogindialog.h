#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class ProxyLoginDialogClass;
}

// Asks for the user name and password a web proxy wants. Kept for the whole run and reused; its
// fields start empty at every prompt.
class ProxyLoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProxyLoginDialog(QWidget* parent);
    ~ProxyLoginDialog() override;

    // Shows the prompt and returns; `answered` gets true when Save was pressed, false when it
    // was cancelled or closed.
    void Open(const QString& userName, const QString& password, std::function<void(bool)> answered);
    void ShowOver(QWidget* parent);
    QString UserName() const;
    QString Password() const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::ProxyLoginDialogClass> m_ui;
    std::function<void(bool)> m_answered;
};
