#include "ui/fontconfigurationwarmup.h"

#include <dlfcn.h>

namespace ui
{

namespace
{

    using FontLibraryInit = int (*)();

    // The font library's initialisation, looked up among the libraries already loaded: the
    // GUI library brings it when it draws its text with it, and then it is the same library
    // and the same configuration the window will use. It is safe to call from any thread and
    // more than once: a second call finds the configuration made.
    FontLibraryInit loadedFontLibraryInit()
    {
        return reinterpret_cast<FontLibraryInit>(dlsym(RTLD_DEFAULT, "FcInit"));
    }

} // namespace

FontConfigurationWarmUp::FontConfigurationWarmUp()
{
    if (const FontLibraryInit init = loadedFontLibraryInit())
        m_reader = std::thread([init] { init(); });
}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    finish();
}

void FontConfigurationWarmUp::finish()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace ui
