#pragma once
#include "framework/Ref.h"

class Picture;

/// The state of one picture accessor: a picture that failed to open is tried again at the next
/// request; once open it is kept for the whole run.
class PictureAsset {
public:
    explicit PictureAsset(const char* file) : m_file(file) {}

    Ref<Picture> Get();
    const char* File() const { return m_file; }
    /// Forgets the picture (between tests).
    void Reset() { m_pic.Reset(); }

private:
    const char* m_file;
    Ref<Picture> m_pic;
};
