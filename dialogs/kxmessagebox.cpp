/*
 * Builds a small modal dialog by hand and lets it take one of two shapes. The constructor calls
 * buildForm first, then hides the picture and the centre button, which leaves text and OK.
 * setSingleButton swaps these over afterwards, placing its button by the dialog's width at that
 * moment.
 */
#include "dialogs/kxmessagebox.h"

#include "dialogs/dialogicons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kIconSize = 55;
constexpr int kContentSpacing = 30;

} // namespace

KxMessageBox::KxMessageBox(const QString& title, const QString& text, bool showCheckBox, int width, int height,
                           QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    m_form.lblIcon->hide();
    m_form.btnCenter->hide();
    // Callers of exec get Rejected from this button, the same result as closing the box with
    // Escape.
    connect(m_form.btnCenter, &QPushButton::clicked, this, &KxMessageBox::reject);
    setWindowTitle(title);
    m_form.lblContent->setText(text);
    m_form.chkDontShowThisAgain->setVisible(showCheckBox);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Both values are needed: 500 and 0 leave the 400 by 117 form size, still resizable.
    if (width > 0 && height > 0)
        setFixedSize(width, height);
}

// The dialog itself has no layout, so these positions stay put when it gets another size; only the
// picture and the text inside the frame are arranged by one. Long text does not enlarge the frame.
void KxMessageBox::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KxMessageBox"));
    resize(kFormWidth, kFormHeight);
    setWindowIcon(DialogIcons::Logo());
    setModal(true);
    setWindowTitle(QStringLiteral("Dialog"));
    Form& f = m_form;
    f.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    f.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    f.buttonBox->setGeometry(50, 80, 341, 32);
    // Created after the button box, so it lies on top where the two overlap, from x 50 to 311, and
    // receives the clicks there.
    f.chkDontShowThisAgain = new QCheckBox(tr("Don't show this message again"), this);
    f.chkDontShowThisAgain->setObjectName(QStringLiteral("chkDontShowThisAgain"));
    f.chkDontShowThisAgain->setGeometry(20, 85, 291, 20);
    f.btnCenter = new QPushButton(this);
    f.btnCenter->setObjectName(QStringLiteral("btnCenter"));
    f.btnCenter->setGeometry(120, 90, 114, 32);
    f.frame = new QFrame(this);
    f.frame->setObjectName(QStringLiteral("frame"));
    f.frame->setGeometry(10, 3, 380, 71);
    f.frame->setFrameShape(QFrame::NoFrame);
    f.frame->setFrameShadow(QFrame::Plain);
    f.frame->setLineWidth(0);
    auto* layout = new QHBoxLayout(f.frame);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(kContentSpacing);
    f.lblIcon = new QLabel(f.frame);
    f.lblIcon->setObjectName(QStringLiteral("lblIcon"));
    f.lblIcon->setFixedSize(kIconSize, kIconSize);
    f.lblIcon->setPixmap(DialogIcons::Picture(QStringLiteral("remotesupport.png"), QStyle::SP_MessageBoxInformation)
                             .pixmap(kIconSize, kIconSize));
    f.lblContent = new QLabel(tr("No message specified"), f.frame);
    f.lblContent->setObjectName(QStringLiteral("lblContent"));
    f.lblContent->setWordWrap(true);
    layout->addWidget(f.lblIcon);
    layout->addWidget(f.lblContent);
    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void KxMessageBox::setText(const QString& text)
{
    m_form.lblContent->setText(text);
}

// The check box starts clear, so the answer is false if it was never shown, unless code ticks it
// through form().
bool KxMessageBox::dontShowAgain() const
{
    return m_form.chkDontShowThisAgain->isChecked();
}

// Call this once the dialog has its final size, as the button is not centred again later.
void KxMessageBox::setSingleButton(const QString& text, int width)
{
    m_form.lblIcon->show();
    m_form.buttonBox->hide();
    m_form.btnCenter->resize(width, m_form.btnCenter->height());
    m_form.btnCenter->show();
    m_form.btnCenter->setText(text);
    const int w = this->width();
    // Half of each width gives the left edge: a dialog 400 wide and a button 114 wide put it at
    // 400 - 200 - 57 = 143.
    m_form.btnCenter->move(w - w / 2 - width / 2, m_form.btnCenter->y());
}
