// The presenter's preview of what the other computers see: the engine's snapshot of what it sends,
// scaled down in a small dialog that can look again every 3 s. The dialog stays out of the capture.
#include "mainwindow/pz4.h"

#include "session/panoptixclient.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewShare = 4;

} // namespace

KX::HRESULT pz4::CreateLocalBitmapDialog()
{
    if (localBitmapDialog)
        return KX::S_FALSE;
    DestroyLocalBitmapDialog();

    auto* dialog = new QDialog(this);
    dialog->setWindowTitle(tr("How your shared session looks on other computers"));
    dialog->setModal(false);
    localBitmapDialog = dialog;
    localSnapshotWindow = dialog;
    // The preview must not show up in the picture it previews.
    if (client)
        client->SetWindowHidden(qint32(dialog->winId()), true);

    auto* layout = new QVBoxLayout(dialog);
    localBitmapLabel = new QLabel(dialog);
    layout->addWidget(localBitmapLabel);
    auto* row = new QHBoxLayout;
    auto* autoView = new QCheckBox(tr("Auto View Snapshots"), dialog);
    autoView->setCheckable(true);
    autoView->setChecked(true);
    localSnapshotRefresh = autoView;
    auto* close = new QPushButton(tr("Close"), dialog);
    row->addWidget(autoView);
    row->addWidget(close);
    layout->addLayout(row);

    localBitmapTimer = new QTimer(dialog);
    connect(localBitmapTimer, &QTimer::timeout, this, &pz4::SlotTimerUpdateBitmap);
    connect(autoView, &QCheckBox::clicked, this, &pz4::SlotAutoViewLocalBitmap);
    connect(close, &QPushButton::clicked, this, &pz4::SlotHideLocalBitmap);
    return KX::S_OK;
}

bool pz4::DestroyLocalBitmapDialog()
{
    const bool nothing = !localBitmapDialog && !localBitmapTimer && !localBitmapLabel && !localSnapshotRefresh;
    if (localBitmapTimer) {
        localBitmapTimer->stop();
        delete localBitmapTimer.data();
    }
    delete localSnapshotRefresh.data();
    delete localBitmapLabel.data();
    if (localBitmapDialog) {
        if (client)
            client->SetWindowHidden(qint32(localBitmapDialog->winId()), false);
        localBitmapDialog->hide();
        // Close runs this from the dialog's own button: the dialog goes once that returns.
        localBitmapDialog->deleteLater();
    }
    localBitmapTimer = nullptr;
    localSnapshotRefresh = nullptr;
    localBitmapLabel = nullptr;
    localBitmapDialog = nullptr;
    localSnapshotWindow = nullptr;
    return nothing;
}

void pz4::ShowLocalBitmap(const QImage& image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!localBitmapDialog && KX::Failed(CreateLocalBitmapDialog()))
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->availableGeometry().size() : pixmap.size() * kPreviewShare;
    pixmap = pixmap.scaled(area.width() / kPreviewShare, area.height() / kPreviewShare, Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    localBitmapLabel->setPixmap(pixmap);
    localBitmapLabel->resize(pixmap.size());
    localBitmapDialog->show();
    localBitmapTimer->stop();
    if (client && client->IAmPresenter() && localBitmapDialog->isVisible() && localSnapshotRefresh
        && localSnapshotRefresh->isChecked())
        localBitmapTimer->start(kBitmapRefreshMs);
}
