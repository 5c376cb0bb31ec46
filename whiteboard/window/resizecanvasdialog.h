#pragma once

#include <QDialog>
#include <QRectF>
#include <QSize>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace KX {

class GraphicsScene;

// Changes the canvas of a slide, or of every slide of its workbook: by a percentage, to fit the
// contents, or to a chosen size. The slide shows each size at once; Cancel puts the slide back and
// OK makes the change one undo command, which also reaches the session.
class ResizeCanvasDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPercentStep = 5;
    static constexpr int kMaxPercent = 400;
    static constexpr int kWidthStep = 16;
    static constexpr int kHeightStep = 8;
    // Fit to contents for all slides leaves a slide whose contents are no larger than this.
    static constexpr int kMinFitWidth = 24;
    static constexpr int kMinFitHeight = 16;

    ResizeCanvasDialog(GraphicsScene* scene, const QSize& current);
    ~ResizeCanvasDialog() override;

    static QString sizeText(int width, int height);

    QRadioButton* fitToContentsButton() const { return m_fitToContents; }
    QRadioButton* byPercentageButton() const { return m_byPercentage; }
    QRadioButton* bySizeButton() const { return m_bySize; }
    QSpinBox* percentageBox() const { return m_percentage; }
    QSpinBox* widthBox() const { return m_width; }
    QSpinBox* heightBox() const { return m_height; }
    QComboBox* sizeList() const { return m_sizeList; }
    QCheckBox* applyToAllBox() const { return m_applyToAll; }
    QPushButton* makeDefaultButton() const { return m_makeDefault; }
    QLabel* originalSizeLabel() const { return m_originalSize; }
    QLabel* newSizeLabel() const { return m_newSize; }
    QLabel* defaultSizeLabel() const { return m_defaultSize; }

public slots:
    void accept() override;
    void reject() override;

private slots:
    void sizeComboBoxValueChanged(int index);
    void spinboxWidthChanged(int value);
    void spinboxHeightChanged(int value);
    void spinboxPercentageChanged(int percentage);
    void currentRadioButtonChanged(int id);
    void updateWidgetStates(int id);
    void setCurrentValuesAsDefault();

private:
    void buildForm();
    void sizeChanged(int width, int height);
    // Shows a rectangle on the slide without a command.
    static void preview(GraphicsScene* scene, const QRectF& rect);
    // The slide's own size for fitting it: its contents, or the default canvas when it has none.
    static QRectF fitRect(GraphicsScene* scene);
    void fitAllSlides();

    GraphicsScene* m_scene;
    bool m_updatingSizeList = false;
    int m_initialWidth;
    int m_initialHeight;

    QButtonGroup* m_radioButtons = nullptr;
    QRadioButton* m_fitToContents = nullptr;
    QRadioButton* m_byPercentage = nullptr;
    QRadioButton* m_bySize = nullptr;
    QSpinBox* m_percentage = nullptr;
    QComboBox* m_sizeList = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QCheckBox* m_applyToAll = nullptr;
    QPushButton* m_makeDefault = nullptr;
    QLabel* m_originalSize = nullptr;
    QLabel* m_newSize = nullptr;
    QLabel* m_defaultSize = nullptr;
};

} // namespace KX
