#pragma once

#include <QDialog>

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

    // 1 when Save was pressed, 0 when cancelled or closed.
    int Prompt(const QString& userName, const QString& password);
    void ShowOver(QWidget* parent);
    QString UserName() const;
    QString Password() const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::ProxyLoginDialogClass> m_ui;
};
