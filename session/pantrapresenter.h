#pragma once

#include "core/result.h"

#include <QThread>

// Stands for installing the engine's capture driver (the "presenter module"). Presenting on X11
// needs no driver, so the installer thread has no work; the check still asks the engine the three
// questions and reports a negative outcome when the engine can already present or the driver is
// not permitted or not available.
class PantraPresenter : public QThread
{
    Q_OBJECT

public:
    PantraPresenter();
    ~PantraPresenter() override;

    static PantraPresenter* Instance();

    // Always 0x80004005: nothing is ever installed here.
    KX::HRESULT CheckPresenterDriver();
    void ReportSuccess();

signals:
    void SignalPantraPresenterInstallerCompleted(bool bSuccess);

protected:
    void run() override;
};
