#pragma once

#include "engine/capture/basecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace KX {

// Base of the JPEG coders: an error manager that leaves a failing library call by longjmp back
// to the coder (never through C++ frames, never ending the process).
class JpegCoder : public BaseCoder
{
public:
    JpegCoder();
    HRESULT Reset() override;
    HRESULT Status() const { return m_status; }

protected:
    struct ErrorManager
    {
        jpeg_error_mgr library;
        std::jmp_buf escape;
        JpegCoder* coder;
    };

    // Records the failure and jumps to the setjmp point of the operation in progress.
    [[noreturn]] static void Abort(j_common_ptr info, HRESULT code);
    static JpegCoder* CoderOf(j_common_ptr info);

    // Bytes of one pixel in the library's rows, and rows passed to or from it per call.
    static constexpr int kRgbBytes = 3;
    static constexpr int kRowBatch = 16;

    ErrorManager m_errors{};
    HRESULT m_status = S_OK;

private:
    static void ErrorExit(j_common_ptr info);
    static void EmitMessage(j_common_ptr, int) {}
    static void OutputMessage(j_common_ptr) {}
    static void FormatMessage(j_common_ptr, char*) {}
    static void ResetErrorManager(j_common_ptr) {}
};

} // namespace KX
