#pragma once

#include <sys/resource.h>

// Makes every write past the given file size fail, the way a full disk does,
// for as long as the object lives. The tests run as root, which ignores file
// permissions, so this is the dependable way to break a write part-way.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous;
    void (*m_previousHandler)(int);
};
