/*
 * Opens the path read-only, maps the file through the descriptor, closes the descriptor and
 * decodes the mapped image in one pass. The result carries either the errno of a failed open or
 * map, or the decode outcome and the file object.
 */
#include "doc/COpenedRecording.h"

#include "mfer/CMferImage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

COpenedRecording COpenedRecording::Read(const std::string& strPath, IMferDecodeObserver* pObserver) {
    COpenedRecording recording;
    recording.strPath = strPath;
    // Not blocking: a pipe must not wait for a writer; the image refuses anything but a file.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        recording.nReadError = errno;
        return recording;
    }
    CMferImage image = CMferImage::MapDescriptor(fd);
    // errno is saved before close, because close may overwrite it.
    const int nMapError = errno;
    ::close(fd);
    if (!image.IsValid()) {
        recording.nReadError = nMapError;
        return recording;
    }
    recording.nFileSize = image.Size();
    // The file object is kept even when decoding fails, because the failure kind and offset are
    // read from it later.
    recording.pFile = std::make_unique<CMferFile>();
    recording.pFile->Load(std::move(image));
    // A nonzero result from Decode means success; any failure other than a cancel or a cut counts
    // as undecodable.
    if (recording.pFile->Decode(pObserver) != 0)
        recording.outcome = Outcome::Decoded;
    else if (recording.pFile->GetFailure() == MferDecodeFailure::Cancelled)
        recording.outcome = Outcome::Cancelled;
    else if (recording.pFile->GetFailure() == MferDecodeFailure::FileCut)
        recording.outcome = Outcome::Cut;
    else
        recording.outcome = Outcome::Undecodable;
    return recording;
}
