#pragma once

#include <QPointer>
#include <QPropertyAnimation>
#include <QString>
#include <QWidget>

namespace Ui {
class PresentationOptionsWidget;
}

namespace KX {

// The small tab hanging from the top edge of a screen while the local user presents: the time or
// call duration, "Share Screen Settings" and a pin. Unpinned it shrinks to a strip and opens
// while the pointer is over it.
class PresentationOptionsWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kClosedHeight = 3;
    static constexpr int kTextStrip = 21;
    static constexpr int kShrinkMs = 150;
    static constexpr int kAnimationLockMs = 250;

    explicit PresentationOptionsWidget(QWidget* parent);
    ~PresentationOptionsWidget() override;

    void SetPinned(bool pinned);
    bool isPinned() const;
    bool isAnimationLocked() const { return m_animationLock; }
    int openHeight() const { return m_openHeight; }
    QWidget* optionsButton() const;
    QWidget* pinButton() const;
    // Where the text's baseline starts; it moves for a duration text.
    QPoint textOrigin() const;
    // The line above the buttons: the call's duration once the meeting runs, else the time the
    // panel was made at. The panel widens to show it whole.
    void SetText(const QString& text, bool duration);
    QString text() const { return m_text; }
    bool showsDuration() const { return m_duration; }

signals:
    void SignalShowSharingOptions();
    void SignalPinned(bool pinned);

private slots:
    void SlotPinToggled(bool checked);
    void SlotShowShareSettings();
    void SlotPinnedAnimationFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void open(bool forced);
    void shrink(bool forced);
    void retranslate();
    // As wide as the button's text and the line above it need, at least the form's width, with
    // its middle kept where it stood.
    void fitWidth(bool mayShrink);

    Ui::PresentationOptionsWidget* m_form;
    int m_openHeight = kClosedHeight;
    bool m_animationLock = false;
    bool m_quietPin = false;
    QPointer<QPropertyAnimation> m_shrink;
    QString m_text;
    bool m_duration = false;
    QString m_madeAt;
};

} // namespace KX
