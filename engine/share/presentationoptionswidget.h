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

    QString text;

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

private:
    void open(bool forced);
    void shrink(bool forced);

    Ui::PresentationOptionsWidget* m_form;
    int m_openHeight = kClosedHeight;
    bool m_animationLock = false;
    bool m_quietPin = false;
    QPointer<QPropertyAnimation> m_shrink;
};

} // namespace KX
