#pragma once

#include <QPushButton>
#include <QWidget>

namespace KX {

class Text;

// The small bar the whiteboard shows over a link: open it for everyone, open it here, or edit it.
// It only tells which button was pressed; the whiteboard acts and hides it.
class UrlMiniToolbar : public QWidget
{
    Q_OBJECT

public:
    enum EButtonEnum { ButtonLaunchForEveryone = 0, ButtonLaunchForMe = 1, ButtonEdit = 2 };
    Q_ENUM(EButtonEnum)

    static constexpr int kWidth = 374;
    static constexpr int kHeight = 35;
    static constexpr int kCloseSize = 24;

    explicit UrlMiniToolbar(QWidget* parent = nullptr);

    // The link the bar stands over; not owned.
    void setTextItem(Text* item) { m_textItem = item; }
    Text* textItem() const { return m_textItem; }
    // Changing the link is for whoever owns the slide; a viewer's copy follows the presenter's.
    void setEditEnabled(bool enabled);
    // Opening a link for everyone is the presenter's.
    void setLaunchForEveryoneEnabled(bool enabled);

    QPushButton* launchForEveryoneButton() { return &m_launchForEveryone; }
    QPushButton* launchForMeButton() { return &m_launchForMe; }
    QPushButton* editButton() { return &m_edit; }
    QPushButton* closeButton() { return &m_close; }

signals:
    void SignalButtonPressed(KX::UrlMiniToolbar::EButtonEnum button);

public slots:
    void SlotLaunchForEveryone();
    void SlotLaunchForMe();
    void SlotEdit();

private:
    void press(EButtonEnum button);

    QPushButton m_launchForEveryone;
    QPushButton m_launchForMe;
    QPushButton m_edit;
    QPushButton m_close;
    Text* m_textItem = nullptr;
};

} // namespace KX
