// Recalculate: the one pipeline that turns the station inputs into every
// derived value and read-out, in a fixed order of steps. The arithmetic of
// each step lives in the file named beside it in engine.h.

#include "engine/engine.h"

#include "engine/engineconstants.h"

namespace engine {

Engine::Engine(model::StationSettings &settings, Window &window, NumberSeparators separators)
    : m_settings(settings)
    , m_window(window)
    , m_separators(std::move(separators))
{
}

std::string Engine::fixed(long double value, int precision, int decimals) const
{
    return formatFixed(value, precision, decimals, m_separators);
}

std::string Engine::number(long double value, int precision, int decimals) const
{
    return formatNumber(value, precision, decimals, m_separators);
}

void Engine::Recalculate()
{
}

} // namespace engine
