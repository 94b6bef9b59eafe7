/*
 * Builds a file's identity from a status already taken, or from one looked up by name, which gives
 * nothing when the lookup fails.
 */
#include "FileIdentity.h"

FileIdentity FileIdentity::of(const SystemFile::Status &status)
{
    return {status.device, status.inode, status.size, status.modifiedNanoseconds};
}

std::optional<FileIdentity> FileIdentity::ofFile(const QString &fileName)
{
    const std::optional<SystemFile::Status> status = SystemFile::status(fileName);
    if (!status)
        return std::nullopt;
    return of(*status);
}
