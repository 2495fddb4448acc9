#pragma once

// The windows open on one placement file, in this program and in others started beside it:
// each holds a numbered slot, a lock file in the user's runtime folder named after the
// placement file's path. A second window takes the next slot (and is placed by its number, off
// the first); the window that closes last, finding no slot held, writes the placement. A
// program that ended without closing its window leaves a lock that the next look finds stale.

#include <memory>

#include <QString>

class QLockFile;

namespace files
{

class WindowSlot
{
public:
    // Takes the lowest free slot of the placement file.
    explicit WindowSlot(const QString &placementPath);
    ~WindowSlot();
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;

    // 0 for the first window open on the file, 1 for a second and so on; 0 also when no slot
    // could be taken (no runtime folder, or every slot held).
    int number() const { return m_number; }
    // Gives the slot up (once; the destructor does it too).
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
    int m_number = 0;
};

// Whether any window holds a slot of the placement file.
bool windowsOpenOn(const QString &placementPath);

} // namespace files
