#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>

class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;

namespace KX {

class GraphicsScene;
class Item;

// "Custom Rotation": a slider and a spin box in whole degrees that turn the selected items of a slide
// live, the first to the angle shown and the others by as much as it turns. OK records one rotation
// command per item; Cancel puts them back where and as they were. Shift while dragging snaps the
// slider to 15° steps.
class RotateDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize kFixedSize{429, 139};
    static constexpr int kMaxDegrees = 359;
    static constexpr int kFullTurn = 360;
    static constexpr int kSnapDegrees = 15;
    static constexpr int kTickInterval = 40;

    RotateDialog(QWidget* parent, GraphicsScene* scene, double angle, double x, double y);
    ~RotateDialog() override;

    QSlider* slider() const { return m_slider; }
    QSpinBox* spinBox() const { return m_spinBox; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    bool isShiftHeld() const { return m_shiftHeld; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void sliderValueChanged(int value);
    void spinBoxValueChanged(int value);

private:
    void buildForm();
    // The selected items the dialog opened on, the first one first; an item gone since is left out.
    QList<Item*> openedOn() const;
    void rotateAll(int value);
    void rotateLive(Item* item, double angle);

    struct Start {
        double angle;
        QPointF pos;
    };
    QPointer<GraphicsScene> m_scene;
    Item* m_first = nullptr;
    QHash<Item*, Start> m_starts;
    // The value the controls opened with: the others turn by the distance from it.
    int m_base = 0;
    bool m_shiftHeld = false;
    QGroupBox* m_group = nullptr;
    QSlider* m_slider = nullptr;
    QSpinBox* m_spinBox = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};

} // namespace KX
