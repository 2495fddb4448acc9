/*
 * Draws one weighted random command at a time and returns it as words for the runner. The control
 * lists are built from the engine's tables of kinds and names, while the window is consulted only
 * for item counts and for whether two panels are shown. Every choice goes through between or
 * chance, which share one random engine, so each draw moves all later ones: adding, removing or
 * reordering a draw changes what a given seed produces. Nothing is carried out here; the command
 * is returned to the caller.
 */
#include "actiongenerator.h"

#include <array>
#include <climits>

#include "engine/controlid.h"
#include "sessionfolder.h"
#include "ui/controls/controlstate.h"
#include "ui/mainwindow.h"

namespace randomactions
{

namespace
{

    using engine::Control;
    using engine::ControlKind;

    // ControlKinds and ControlNames are parallel tables indexed by the control's number. The
    // result follows that numbering and not the order of kinds, and a kind given twice would list
    // its controls twice.
    std::vector<std::string> controlsOf(std::initializer_list<ControlKind> kinds)
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < engine::ControlCount; ++i) {
            for (ControlKind kind : kinds) {
                if (engine::ControlKinds[i] == kind)
                    names.emplace_back(engine::ControlNames[i]);
            }
        }
        return names;
    }

    // Everything drawn on the window takes a click; the runner says when one
    // cannot be reached.
    const std::vector<std::string> &clickable()
    {
        // Built on the first call and kept, so pick can return a reference into the list and the
        // order stays the same for the whole run.
        static const std::vector<std::string> names = controlsOf({ ControlKind::Panel,
            ControlKind::Label, ControlKind::StaticText, ControlKind::RadioGroup, ControlKind::Memo,
            ControlKind::Button, ControlKind::BitBtn, ControlKind::SpeedButton,
            ControlKind::ColorButton, ControlKind::Chart, ControlKind::Edit });
        return names;
    }

    const std::vector<std::string> &withItems()
    {
        static const std::vector<std::string> names
            = controlsOf({ ControlKind::RadioGroup, ControlKind::ListBox });
        return names;
    }

    const std::vector<std::string> &spinButtons()
    {
        static const std::vector<std::string> names = controlsOf({ ControlKind::SpinButton });
        return names;
    }

    const std::vector<std::string> &trackBars()
    {
        static const std::vector<std::string> names = controlsOf({ ControlKind::TrackBar });
        return names;
    }

    const std::vector<std::string> &tabSets()
    {
        static const std::vector<std::string> names = controlsOf({ ControlKind::TabSet });
        return names;
    }

    const std::vector<std::string> &focusable()
    {
        static const std::vector<std::string> names = controlsOf({ ControlKind::RadioGroup,
            ControlKind::Edit, ControlKind::TrackBar, ControlKind::ListBox, ControlKind::BitBtn,
            ControlKind::Button, ControlKind::Panel });
        return names;
    }

    // Gives 0 both for a name that is not in the table and for a control the window does not hold,
    // so callers must be ready for an empty range.
    int itemCount(const ui::MainWindow &form, const std::string &name)
    {
        for (std::size_t i = 0; i < engine::ControlCount; ++i) {
            if (engine::ControlNames[i] == name) {
                const ui::ControlState *c = form.controls().find(static_cast<Control>(i));
                return c ? static_cast<int>(c->items().size()) : 0;
            }
        }
        return 0;
    }

    bool shown(const ui::MainWindow &form, Control control)
    {
        const ui::ControlState *c = form.controls().find(control);
        return c && c->ownVisible();
    }

    enum class Kind {
        Click,
        DoubleClick,
        Item,
        Spin,
        Track,
        Tab,
        Type,
        Key,
        Focus,
        Answer,
        Dialog,
        DataFile,
        Resize,
        Close
    };

    // How often each command comes, out of the sum.
    constexpr std::array<std::pair<Kind, int>, 14> Weights = { {
        { Kind::Click, 240 },
        { Kind::DoubleClick, 15 },
        { Kind::Item, 200 },
        { Kind::Spin, 120 },
        { Kind::Track, 70 },
        { Kind::Tab, 60 },
        { Kind::Type, 80 },
        { Kind::Key, 50 },
        { Kind::Focus, 40 },
        { Kind::Answer, 50 },
        { Kind::Dialog, 50 },
        { Kind::DataFile, 40 },
        { Kind::Resize, 25 },
        { Kind::Close, 2 },
    } };

} // namespace

// The distribution requires low <= high. That is why next clamps count - 1 with max, and why pick
// must not be given an empty list.
int ActionGenerator::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool ActionGenerator::chance(double probability)
{
    return std::bernoulli_distribution(probability)(m_random);
}

// Mostly what a user types into a frequency entry, now and then letters and
// signs, and once in a while a long run of digits.
std::string ActionGenerator::typedText()
{
    // About 3 texts in 100 are extreme numbers. With 30 zeros, "1" gives 1e30, and "0." with a
    // closing 1 gives 1e-31.
    if (chance(0.03)) {
        const int length = between(20, 2500);
        std::string text = chance(0.5) ? "1" : "0.";
        text += std::string(static_cast<std::size_t>(length), '0');
        if (chance(0.5))
            text += "1";
        return text;
    }
    // Repeating the digits sets the odds: 40 digits against 4 separators, so about one character
    // in eleven is a point or comma.
    static const std::string usual = "0123456789012345678901234567890123456789..,,";
    static const std::string odd = "abcxyzEe+-* /\\\"'#%$&()[]{}:;";
    // Decided once for the whole text, so about 85 of 100 texts hold nothing but digits and
    // separators. In the others each character has a 40% chance of being odd.
    const bool withOdd = chance(0.15);
    std::string text;
    const int length = between(1, 8);
    for (int i = 0; i < length; ++i) {
        const std::string &from = withOdd && chance(0.4) ? odd : usual;
        text += from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
    }
    return text;
}

std::string ActionGenerator::dialogReply()
{
    // The hex escapes end their own literal because b and e are hex digits too and would be read
    // as part of the last escape. The name of 300 letters is longer than the 255 bytes common file
    // systems allow.
    static const std::vector<std::string> odd = { "cancel", "cancel", "new.zrd", "saved.zrd",
        "Default.zrd", "default.zrd", "with blank.zrd", "nowhere/station.zrd", "", ".", "..",
        "\xC3\xBC"
        "ber.zrd",
        std::string(300, 'a') + ".zrd", "noextension" };
    // The second chance applies to the 60% left over: 40% session stations, 18% odd session names
    // and 42% from the list above.
    if (chance(0.4))
        return pick(SessionStations);
    if (chance(0.3))
        return pick(SessionOddNames);
    return pick(odd);
}

std::vector<std::string> ActionGenerator::next(const ui::MainWindow &form)
{
    // Summed on each call, so weights can be changed without keeping a total in step. They now add
    // up to 1042, which makes a close come about once in 521 commands.
    int total = 0;
    for (const auto &[kind, weight] : Weights)
        total += weight;
    int roll = between(0, total - 1);
    Kind kind = Kind::Click;
    // Walks the weights and takes off each one passed: a roll of 250 is not below 240, becomes 10,
    // and is below 15, so it is a double click. A roll below the total is bound to land on an
    // entry.
    for (const auto &[k, weight] : Weights) {
        if (roll < weight) {
            kind = k;
            break;
        }
        roll -= weight;
    }

    switch (kind) {
    case Kind::Click:
        return { "click", pick(clickable()) };
    case Kind::DoubleClick:
        return { "dblclick", pick(clickable()) };
    case Kind::Item: {
        const std::string name = pick(withItems());
        // With no items the usual draw is between 0 and 0, so item 0 is sent even to an empty
        // list.
        const int count = itemCount(form, name);
        // Now and then one out of range, which the runner refuses.
        const int item = chance(0.05) ? pick(std::vector<int> { -1, count, count + 7, INT_MAX })
                                      : between(0, std::max(0, count - 1));
        return { "item", name, std::to_string(item) };
    }
    case Kind::Spin:
        // Words in a braced list are evaluated from left to right, so the direction is drawn
        // before the button on every compiler.
        return { chance(0.5) ? "up" : "down", pick(spinButtons()) };
    case Kind::Track: {
        // The usual draw covers -150 to 0; -151 and 1 lie just outside it, the others far outside.
        const int position = chance(0.1) ? pick(std::vector<int> { INT_MIN, -151, 1, 500, INT_MAX })
                                         : between(-150, 0);
        return { "track", pick(trackBars()), std::to_string(position) };
    }
    case Kind::Tab: {
        const std::string name = pick(tabSets());
        const int count = itemCount(form, name);
        // An index equal to count is one past the last tab.
        const int tab = chance(0.03) ? count : between(0, std::max(0, count - 1));
        return { "tab", name, std::to_string(tab) };
    }
    case Kind::Type:
        // The entry is open only after its panel was clicked; mostly open it first.
        if (!shown(form, Control::FrequencyEntryPanel) && chance(0.8))
            return { "click", "Panel148" };
        return { "type", "Edit10", typedText() };
    case Kind::Key: {
        const std::string name = chance(0.7) ? std::string("Edit10") : pick(focusable());
        return { "key", name,
            pick(std::vector<std::string> {
                "enter", "enter", "backspace", "backspace", "escape" }) };
    }
    case Kind::Focus:
        return { "focus", pick(focusable()) };
    case Kind::Answer:
        // pick returns a reference into this temporary list, which lives until the end of the
        // statement; the word is copied into the result before that.
        return { "answer", pick(std::vector<std::string> { "ok", "yes", "no", "no", "cancel" }) };
    case Kind::Dialog:
        return { "dialog", dialogReply() };
    case Kind::DataFile:
        // Save Data, Get Data and &Cancel are on the data panel, which &Data opens.
        if (!shown(form, Control::DataPanel) && chance(0.7))
            return { "click", "BitBtn3" };
        return { "click",
            pick(std::vector<std::string> {
                "Get_File", "Get_File", "Save_Data", "BitBtn9", "DefaultData" }) };
    case Kind::Resize: {
        const std::vector<int> extremes = { INT_MIN, -1, 0, 1, 10000, INT_MAX };
        // Width and height draw their extremes independently, so about 36 of 100 resizes have at
        // least one.
        const int width = chance(0.2) ? pick(extremes) : between(200, 1900);
        const int height = chance(0.2) ? pick(extremes) : between(200, 1060);
        return { "resize", std::to_string(width), std::to_string(height) };
    }
    case Kind::Close:
        return { "close" };
    }
    // Each Kind has returned by now; this gives the function a value on the path after the switch.
    return { "dump" };
}

} // namespace randomactions
