#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>

// Answers the file dialogs that open while it lives, in turn, from a list: a path accepts the
// dialog with that file (in the answer's name filter, where one is given), an empty path cancels
// it. Each answer goes to one showing of a dialog and leaves it closed, so the next answer can only
// reach a dialog shown after it. Keeps what each dialog offered when it opened.
class FileDialogAnswerer : public QObject
{
public:
    static constexpr int kPollMs = 10;

    struct Answer
    {
        QString path;
        QString nameFilter;
    };

    explicit FileDialogAnswerer(const QStringList& paths)
    {
        for (const QString& path : paths)
            m_answers.append({path, QString()});
        Start();
    }
    explicit FileDialogAnswerer(const QList<Answer>& answers)
        : m_answers(answers)
    {
        Start();
    }

    // Chooses the file as a user types its name and presses Save. QFileDialog::selectFile leaves
    // the name field alone while it has the focus, so as not to overwrite what the user types, and
    // the field has it once the window manager or the X server activated the dialog, which on a
    // loaded machine comes before or after a test's answer: the field gives up the focus first.
    // A dialog that stays open all the same (the name was refused) is cancelled, so the test goes
    // on and fails instead of waiting on it; returns whether the dialog took the name.
    static bool acceptWith(QFileDialog* dialog, const QString& path, const QString& nameFilter = QString())
    {
        if (!nameFilter.isEmpty())
            dialog->selectNameFilter(nameFilter);
        QWidget* focused = QApplication::focusWidget();
        if (focused && dialog->isAncestorOf(focused))
            focused->clearFocus();
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
        if (!dialog->isVisible())
            return true;
        dialog->reject();
        return false;
    }

    int answered() const { return offered.size(); }

    QStringList offered;  // the file name each dialog suggested
    QStringList folders;  // the folder each dialog opened in
    QStringList captions;
    QStringList refused;  // the paths a dialog did not close on

private:
    void Start()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            offered << (name ? name->text() : QString());
            folders << dialog->directory().absolutePath();
            captions << dialog->windowTitle();
            const Answer answer = m_answers.isEmpty() ? Answer() : m_answers.takeFirst();
            if (answer.path.isEmpty())
                dialog->reject();
            else if (!acceptWith(dialog, answer.path, answer.nameFilter))
                refused << answer.path;
        });
        m_timer.start(kPollMs);
    }

    QList<Answer> m_answers;
    QTimer m_timer;
};
