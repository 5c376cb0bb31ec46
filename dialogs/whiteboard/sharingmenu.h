#pragma once

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Whiteboard Sharing Options": how the presenter hands the current slide on, and to whom. It only
// collects the choice; on SignalAccepted the owner reads shareMode() and selectedParticipants().
// It closes like a menu when the user clicks elsewhere.
class SharingMenu : public QWidget
{
    Q_OBJECT

public:
    enum ShareMode { ShareCopy = 0, ShareAndPresentCopy = 1, ChangePresenter = 2 };

    struct Form
    {
        QGroupBox* groupBox = nullptr;
        QRadioButton* rbShareCopyOfSlide = nullptr;
        QRadioButton* rbShareAndPresentCopyOfSlide = nullptr;
        QRadioButton* rbChangePresenter = nullptr;
        QListWidget* listWidget = nullptr;
        QFrame* frame = nullptr;
        QCheckBox* chkSelectAll = nullptr;
        QPushButton* btnCancel = nullptr;
        QPushButton* btnOk = nullptr;
        QButtonGroup* radioButtonGroup = nullptr;
    };

    explicit SharingMenu(QWidget* parent = nullptr);

    // Participants by call id; ids compare without regard to case.
    void addParticipant(const QString& callId, const QString& displayName);
    void removeParticipant(const QString& callId);
    void clearParticipants();
    // The chosen participants' ids (upper case), in list order.
    QStringList selectedParticipants() const;
    int shareMode() const;

    const Form& form() const { return m_form; }

signals:
    void SignalAccepted();

public slots:
    void SlotAccepted();
    void SlotRejected();
    void SlotSelectAll(bool selected);
    void SlotSelectionChanged();
    void SlotRadioButtonClicked(QAbstractButton* button);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void updateOk();

    Form m_form;
};
