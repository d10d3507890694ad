#pragma once
#include <sys/resource.h>

/// Makes every write past `bytes` fail for the process, as a full disk would (the write fails with
/// EFBIG instead of raising SIGXFSZ). Tests run as root, so folder permissions cannot do this.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
