#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Answers the file dialogs that open while it lives, in turn, from a list: a path accepts the
// dialog with that file, an empty text cancels it. Keeps what each dialog offered when it opened.
class FileDialogAnswerer : public QObject
{
public:
    static constexpr int kPollMs = 10;

    explicit FileDialogAnswerer(const QStringList& answers)
        : m_answers(answers)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == m_last)
                return;
            m_last = dialog;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            offered << (name ? name->text() : QString());
            folders << dialog->directory().absolutePath();
            captions << dialog->windowTitle();
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            if (answer.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(answer);
            static_cast<QDialog*>(dialog)->accept();
        });
        m_timer.start(kPollMs);
    }

    int answered() const { return offered.size(); }

    QStringList offered;  // the file name each dialog suggested
    QStringList folders;  // the folder each dialog opened in
    QStringList captions;

private:
    QStringList m_answers;
    QTimer m_timer;
    QPointer<QFileDialog> m_last;
};
