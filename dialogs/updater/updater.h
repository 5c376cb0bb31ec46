#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The small stay-on-top window in which the user starts an update's download, follows it, and
// then starts its installation. Made and owned by KxUpdater; hidden, not destroyed, when closed.
class updater : public QWidget
{
    Q_OBJECT

public:
    explicit updater(QWidget* parent = nullptr);
    ~updater() override;

    bool isReady() const { return m_ready; }
    int percent() const { return m_percent; }
    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_bar; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void SignalUpdateCancelled();
    void SignalUpdateStarted();
    void SignalInstallStarted();

public slots:
    void SlotNewUpdate(bool autoStart);
    void SlotProgress(qint64 done, qint64 total);
    void SlotReadyToInstall();
    void SlotError(const QString& text);
    void SlotNotice(const QString& text);

private slots:
    void on_btnDownloadStart_clicked();
    void on_btnDownloadCancel_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void retranslateUi();
    void Cancel();

    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_start = nullptr;
    qint64 m_total = 0;
    qint64 m_done = 0;
    int m_percent = 0;
    bool m_ready = false;
    bool m_closing = false;
};
