#pragma once

// The engine over a station and a fake window, as the engine's tests, the fuzzer and the
// benchmarks set it up: the window's view gives both tower heights at 7.5 m (the track bars'
// design position) and shows no tower chart until a test says so.

#include "engine/engine.h"
#include "fakewindow.h"
#include "model/stationsettings.h"
#include "stations.h"

namespace enginetest
{

struct TestEngine {
    explicit TestEngine(
        model::StationSettings station = startupStation(), engine::NumberSeparators separators = {})
        : s(std::move(station))
        , e(s, w, std::move(separators))
    {
    }
    TestEngine(const TestEngine &) = delete;
    TestEngine &operator=(const TestEngine &) = delete;

    engine::RunOutcome recalculate() { return e.Recalculate(view); }

    model::StationSettings s;
    FakeWindow w;
    engine::Engine e;
    engine::ViewState view { false, false, false, 7.5L, 7.5L };
};

} // namespace enginetest
