#include "server/xps.h"

// Where the replies of the file-carrying commands go; the uploads (29 to 31) keep their place in
// RunBranch.
bool Xps::RunFileBranch(int requestId, const Reply& reply)
{
    switch (requestId) {
    case kModuleDetailsId:
        HandleModuleDetailsReply(reply);
        return true;
    case kGetDownloadKeyId:
        HandleDownloadKeyReply(reply);
        return true;
    case kDownloadId:
        HandleDownloadReply(reply);
        return true;
    case kFileShareId:
    case kFileUnshareId:
    case kFileListId:
    case kFileDeleteId:
    case kFileArchiveId:
    case kFileEditId:
        HandleArchiveReply(requestId, reply);
        return true;
    case kSupportRequestId:
        HandleSupportReply(reply);
        return true;
    case kS3Id:
    case kImageCheckId:
        HandleImageReply(requestId, reply);
        return true;
    default:
        return false;
    }
}

void Xps::RegisterFileTypes()
{
    qRegisterMetaType<CArchive>("CArchive");
    qRegisterMetaType<CArchiveList>("CArchiveList");
    qRegisterMetaType<CFileInfo>("CFileInfo");
}
