#pragma once

// Random user actions as runner commands: every kind of command over every
// control that takes it, with values in and out of range, odd texts typed
// into the frequency entry, queued answers, dialog replies naming odd files,
// and resizes to any size. The same seed gives the same actions.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ui
{
class MainWindow;
}

namespace randomactions
{

class ActionGenerator
{
public:
    explicit ActionGenerator(std::uint64_t seed)
        : m_random(seed)
    {
    }

    // The words of the next command (as a script line holds them), for the
    // window as it stands (its item counts).
    std::vector<std::string> next(const ui::MainWindow &form);

    // Any whole number from low to high, both included.
    int between(int low, int high);
    // True with the chance given.
    bool chance(double probability);
    template <typename T> const T &pick(const std::vector<T> &choices)
    {
        return choices[static_cast<std::size_t>(between(0, static_cast<int>(choices.size()) - 1))];
    }

private:
    std::string typedText();
    std::string dialogReply();

    std::mt19937_64 m_random;
};

} // namespace randomactions
