// Arbitrary bytes as a recording file the service reads back to play.
#include "localservice/recordingfile.h"

#include <cstdint>
#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    QVector<RecordingFile::Record> records;
    RecordingFile::Read(QByteArray(reinterpret_cast<const char*>(data), int(size)), &records);
    return 0;
}
