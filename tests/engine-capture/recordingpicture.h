#pragma once

#include "engine/capture/desktopimage.h"

#include <QStringList>

#include <memory>

// Notes every swap and restore of the desktop picture instead of touching the desktop.
class RecordingPicture : public KX::DesktopImage
{
public:
    explicit RecordingPicture(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}
    void Restore() override { m_log->append(QStringLiteral("restore")); }
    void Hide() override { m_log->append(QStringLiteral("hide")); }

private:
    std::shared_ptr<QStringList> m_log;
};
