#pragma once

#include "engine/net/comptr.h"
#include "engine/panoptixlib.h"
#include "engine/presentation.h"
#include "tests/engine/eventrecorder.h"
#include "tests/support/loopbackports.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace EngineTest {

using namespace KX;

// One engine with its recording host, as the session client holds it.
struct End
{
    EventRecorder sink;
    IPanoptix* engine = nullptr;

    End()
    {
        CreatePanoptix(nullptr, &engine, &sink);
        engine->SetEventSink(&sink);
        engine->Start();
    }
    ~End()
    {
        if (engine) {
            engine->Stop();
            engine->SetEventSink(nullptr);
            ReleasePanoptix(&engine);
        }
    }
    // Listens on a free loopback port and returns it, 0 when none could be had.
    quint16 ListenOnFreePort()
    {
        return KxTest::listenOnFreePort([this](quint16 port) {
            engine->SetPort(port);
            return Succeeded(engine->Listen(true));
        });
    }
    CPresentation* Presentation() const { return static_cast<PanoptixLib*>(engine)->Engine(); }
    QUuid Own() const
    {
        ComPtr<INetworkCall> call;
        QUuid id;
        if (Succeeded(Presentation()->Network()->GetCall(call.Out())) && call)
            call->GetId(&id);
        return id;
    }
    // A packet from this end's pool holding `bytes` as if it had just been received.
    ComPtr<IPacket> Packet(const QByteArray& bytes) const
    {
        ComPtr<IPacketAllocator> pool;
        ComPtr<IPacket> packet;
        Presentation()->Network()->GetNetworkContext()->GetPacketAllocator(pool.Out());
        pool->GetPacket(packet.Out());
        std::uint8_t* buffer = nullptr;
        std::uint32_t size = 0;
        packet->GetSendBuffer(&buffer, &size);
        std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
        return packet;
    }
};

// The largest difference of one colour channel between two pictures of one size; 256 when the
// sizes differ.
inline int MaxChannelDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

} // namespace EngineTest
