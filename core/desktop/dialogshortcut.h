#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DialogShortcutClass;
}

// Asks for the name of a user shortcut; the name is reduced to letters and digits.
class DialogShortcut : public QDialog
{
    Q_OBJECT

public:
    explicit DialogShortcut(QWidget* parent = nullptr);
    ~DialogShortcut() override;

    // The reduced name, once the dialog was accepted.
    QString name() const { return m_name; }

private slots:
    void SlotTextEdited();
    void on_btnCreate_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::DialogShortcutClass> ui;
    QString m_name;
};
