#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace KxTest {

// A small tmpfs mounted on a folder of the test's own, which fill() then takes to its last byte:
// every later write there fails with ENOSPC as on a full disk. Mounting needs the right to
// (root, as the test machines run); without it mounted() is false and reason() says why.
class FullDisk
{
public:
    explicit FullDisk(const QString& folder, int kibibytes = 256) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0700";
        if (::mount("kx-full-disk", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) == 0)
            m_mounted = true;
        else
            m_reason = QStringLiteral("no tmpfs could be mounted on %1: %2")
                           .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    QString filePath(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    // Writes a filler file until the disk refuses even a single byte more, then gives `leave`
    // bytes of it back.
    bool fill(qint64 leave = 0)
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        static const char block[4096] = {};
        for (std::size_t chunk = sizeof block; chunk > 0; chunk /= 2) {
            while (::write(fd, block, chunk) == ssize_t(chunk)) {
            }
        }
        bool full = ::write(fd, block, 1) < 0 && errno == ENOSPC;
        if (full && leave > 0) {
            const off_t size = ::lseek(fd, 0, SEEK_END);
            full = size >= leave && ::ftruncate(fd, size - leave) == 0;
        }
        ::close(fd);
        return full;
    }
    // Gives the space back.
    void empty() { QFile::remove(filePath(QStringLiteral(".filler"))); }

private:
    QString m_folder;
    QString m_reason;
    bool m_mounted = false;
};

} // namespace KxTest
