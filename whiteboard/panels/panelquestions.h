#pragma once

#include <QMessageBox>
#include <QString>

namespace KX {

// The questions of the workbooks and the workbook bar. They run modally while registered with the
// dialog helpers, so the application and tests can find and answer the newest one.
class PanelQuestions
{
public:
    static QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons, QWidget* parent,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A notice with OK, shown and not waited for: for what a session message or a download's
    // answer tells, whose handler must return before the next one comes.
    static void tell(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);
    // The entered text; empty when cancelled.
    static QString askText(const QString& title, const QString& label, const QString& text, QWidget* parent);
};

} // namespace KX
