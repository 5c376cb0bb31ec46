#include "engine/capture/jpegcoder.h"

namespace KX {

JpegCoder::JpegCoder()
{
    jpeg_std_error(&m_errors.library);
    m_errors.library.error_exit = &JpegCoder::ErrorExit;
    m_errors.library.emit_message = &JpegCoder::EmitMessage;
    m_errors.library.output_message = &JpegCoder::OutputMessage;
    m_errors.library.format_message = &JpegCoder::FormatMessage;
    m_errors.library.reset_error_mgr = &JpegCoder::ResetErrorManager;
    m_errors.coder = this;
}

HRESULT JpegCoder::Reset()
{
    m_status = S_OK;
    return BaseCoder::Reset();
}

JpegCoder* JpegCoder::CoderOf(j_common_ptr info)
{
    return reinterpret_cast<ErrorManager*>(info->err)->coder;
}

void JpegCoder::Abort(j_common_ptr info, HRESULT code)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->coder->m_status = code;
    errors->coder->SetError(code);
    std::longjmp(errors->escape, 1);
}

void JpegCoder::ErrorExit(j_common_ptr info)
{
    Abort(info, E_ABORT);
}

} // namespace KX
