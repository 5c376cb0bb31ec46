#pragma once

#include <QObject>
#include <QPointer>

class QQuickWidget;
class QWidget;

namespace KX {

// "KxFloatingToolTip": a short text in a small frameless window of its own floating over the main
// window, next to a point of the main window or next to a QML item. Hidden when the main window is
// minimised or deactivated and when the user clicks it; the main window keeps the focus.
class KxFloatingToolTip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    static constexpr const char* kSource = "qrc:/qml/qml/FloatingToolTip.qml";
    // The main window's point that positions count from.
    static constexpr int kOriginX = -2;
    static constexpr int kOriginY = -16;

    explicit KxFloatingToolTip(QObject* parent = nullptr);
    ~KxFloatingToolTip() override;

    QString text() const { return m_text; }
    // Lost while the view does not exist yet.
    void setText(const QString& text);
    QQuickWidget* view() const { return m_view; }

signals:
    void clicked();

public slots:
    void showFloatingToolTip(int x, int y, bool useGlobalCoordinates);
    void showFloatingToolTip(int x, int y) { showFloatingToolTip(x, y, false); }
    void showFloatingToolTip(int x) { showFloatingToolTip(x, 0, false); }
    void showFloatingToolTip() { showFloatingToolTip(0, 0, false); }
    void showFloatingToolTip(int x, int y, QObject* item);
    void hide();

private slots:
    void initialize();
    void hide(bool minimized);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint origin() const;
    void activateMainWindow();

    QPointer<QQuickWidget> m_view;
    QPointer<QWidget> m_mainWindow;
    QString m_text;
};

} // namespace KX
