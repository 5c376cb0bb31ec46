#pragma once

#include <QWidget>

// A column of action widgets without spacing or margins, at most 100 x 50, whose size hint is
// whatever its owner sets.
class KxActionsWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 100;
    static constexpr int kMaxHeight = 50;

    explicit KxActionsWidget(QWidget* parent = nullptr);

    void SetSizeHint(const QSize& size);
    QSize sizeHint() const override { return m_sizeHint; }

private:
    QSize m_sizeHint;
};
