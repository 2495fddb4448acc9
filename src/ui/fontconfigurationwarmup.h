#pragma once

// The system's font configuration read on a thread of its own while the application connects
// to the display.
//
// The first font the window asks for makes the font library read its configuration: some
// dozens of XML files and the font caches, a few milliseconds that the first frame waits for.
// Made before the QApplication, this reads them meanwhile, so that the window's first font
// finds them read. Nothing else is done on the thread: the font database and every font are
// still made on the window's thread. Where the application uses no such library, or another
// one, nothing is started.

#include <thread>

namespace ui
{

class FontConfigurationWarmUp
{
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp &) = delete;
    FontConfigurationWarmUp &operator=(const FontConfigurationWarmUp &) = delete;

    // Waits until the configuration is read; called before the first font is used.
    void finish();

private:
    std::thread m_reader;
};

} // namespace ui
