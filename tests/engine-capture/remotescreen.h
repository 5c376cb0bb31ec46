#pragma once

#include "engine/capture/idecodererror.h"
#include "engine/capture/iremotedrawevent.h"

#include <QImage>
#include <QPainter>
#include <QVector>

#include <cmath>

// The viewer's side in tests: draws every decoded tile into one picture of the remote screen.
class RemoteScreen : public KX::IRemoteDrawEvent, public KX::IDecoderError
{
public:
    KX::HRESULT OnDisplayFormat(const QSize& frame, int bpp, int, int, int, int, int, int) override
    {
        if (picture.size() != frame) {
            picture = QImage(frame, QImage::Format_RGB32);
            picture.fill(Qt::black);
        }
        depth = bpp;
        ++formats;
        return KX::S_OK;
    }
    KX::HRESULT OnRegionOfInterest(const QRect& rect) override
    {
        regions.append(rect);
        return KX::S_OK;
    }
    KX::HRESULT OnEndOfPresentation() override
    {
        ++ends;
        return KX::S_OK;
    }
    KX::HRESULT OnTile(int number, const QRect& rect, bool last, const QImage& tile, std::uint32_t) override
    {
        QPainter(&picture).drawImage(rect.topLeft(), tile);
        tiles.append(number);
        if (last)
            ++frames;
        return KX::S_OK;
    }
    KX::HRESULT OnDecoderError() override
    {
        ++errors;
        return KX::S_OK;
    }
    KX::HRESULT OnDecoderErrorText(const QString&) override
    {
        ++errors;
        return KX::S_OK;
    }

    QImage picture;
    int depth = 0;
    int formats = 0;
    int ends = 0;
    int frames = 0;
    int errors = 0;
    QVector<QRect> regions;
    QVector<int> tiles;
};

// Peak signal-to-noise ratio of two pictures of one size over red, green and blue; 99 when equal.
inline double Psnr(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d[3] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)};
            for (int v : d)
                sum += v * v;
        }
    }
    if (sum == 0)
        return 99;
    const double mse = sum / (3.0 * a.width() * a.height());
    return 10 * std::log10(255.0 * 255.0 / mse);
}

// Largest difference of one colour channel between two pictures of one size.
inline int MaxChannelDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}
