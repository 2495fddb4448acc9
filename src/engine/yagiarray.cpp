// Stacked Yagi-Uda arrays: the array gain is the single antenna's gain plus
// the stacking gain of the row (2.85 dB per doubling), in dBd or dBi as the
// single gain is entered; the half-power beam widths follow from the gain as
// √(27000 / G) degrees, the H plane 1.43 dB wider for the 1.5× stack counts.

#include "engine/engine.h"

#include <cmath>

#include "engine/antennatables.h"
#include "engine/engineconstants.h"

namespace engine {

namespace {

long double beamWidthDeg(long double gainDbi)
{
    return std::sqrt(27000.0L / std::pow(10.0L, gainDbi / 10.0L));
}

bool isHalfAgainStack(long double count)
{
    return count == 6.0L || count == 12.0L || count == 24.0L || count == 48.0L
           || count == 96.0L || count == 192.0L;
}

} // namespace

void Engine::UpdateYagiArray()
{
    auto &s = m_settings;
    if (s.YagiStackIndex >= 1 && s.YagiStackIndex <= 15) {
        const YagiStackRow &row = YagiStackTable[static_cast<std::size_t>(s.YagiStackIndex - 1)];
        s.YagiCount = row.count;
        m_yagiWorkingGain = s.SingleYagiGain + row.addedGainDb;
    }
    if (s.YagiGainInDbd) {
        s.YagiArrayGainDbd = m_yagiWorkingGain;
        s.YagiArrayGainDbi = m_yagiWorkingGain + DipoleGainDbi;
    } else {
        s.YagiArrayGainDbi = m_yagiWorkingGain;
        s.YagiArrayGainDbd = m_yagiWorkingGain - DipoleGainDbi;
    }
    s.YagiEBeamwidthDeg = beamWidthDeg(s.YagiArrayGainDbi);
    s.YagiHBeamwidthDeg = isHalfAgainStack(s.YagiCount) ? beamWidthDeg(s.YagiArrayGainDbi - 1.43L)
                                                        : s.YagiEBeamwidthDeg;
}

void Engine::showYagiReadouts()
{
    auto &s = m_settings;
    auto &w = m_window;
    w.setCaption(Control::Panel38,
                 fixed(s.SingleYagiGain, 4, 2) + (s.YagiGainInDbd ? " dBd" : " dBi"));
    w.setCaption(Control::Panel39, fixed(s.YagiCount, 4, 0));
    w.setCaption(Control::Panel41, fixed(s.YagiArrayGainDbi, 8, 2) + " dBi");
    w.setCaption(Control::Panel42, fixed(s.YagiArrayGainDbd, 8, 2) + " dBd");
    w.setCaption(Control::Panel40, fixed(s.YagiEBeamwidthDeg, 8, 2) + " °");
    w.setCaption(Control::Panel43, fixed(s.YagiHBeamwidthDeg, 8, 2) + " °");
}

void Engine::showYagiLinearGain()
{
    m_window.setCaption(Control::Panel18,
                        number(std::pow(10.0L, m_settings.YagiArrayGainDbi / 10.0L), 16, 1));
}

} // namespace engine
