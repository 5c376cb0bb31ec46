#pragma once

#include <QDialog>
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

// "Custom Rotation": a slider and a spin box in whole degrees that turn the selected item of a slide
// live. OK records one rotation command; Cancel puts the item back where and as it was. Shift
// while dragging snaps the slider to 15° steps.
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
    Item* selectedItem() const;
    void rotateLive(Item* item, int angle);

    QPointer<GraphicsScene> m_scene;
    double m_startAngle;
    QPointF m_startPos;
    bool m_shiftHeld = false;
    QGroupBox* m_group = nullptr;
    QSlider* m_slider = nullptr;
    QSpinBox* m_spinBox = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};

} // namespace KX
