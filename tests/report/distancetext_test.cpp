// Distances as typed on the command line and in scripts.

#include <gtest/gtest.h>

#include "report/distancetext.h"

namespace
{

using report::LengthUnit;

TEST(DistanceText, NumbersAndUnits)
{
    struct Case {
        const char *text;
        bool valid;
        double value;
        LengthUnit unit;
    };
    // A number without a unit is in metres, comma and point both serve as the decimal sign, and
    // neither the unit's case nor spaces around number and unit matter. In the refused rows, value
    // and unit are fillers that are not compared.
    const Case cases[] = {
        { "3m", true, 3.0, LengthUnit::Metres },
        { "10ft", true, 10.0, LengthUnit::Feet },
        { " 2.5 m ", true, 2.5, LengthUnit::Metres },
        { "2,5FT", true, 2.5, LengthUnit::Feet },
        { "7", true, 7.0, LengthUnit::Metres },
        { ".5m", true, 0.5, LengthUnit::Metres },
        { "0m", false, 0, LengthUnit::Metres },
        { "-3m", false, 0, LengthUnit::Metres },
        { "3km", false, 0, LengthUnit::Metres },
        { "3 m 4", false, 0, LengthUnit::Metres },
        { "1.2.3m", false, 0, LengthUnit::Metres },
        { "m", false, 0, LengthUnit::Metres },
        { "", false, 0, LengthUnit::Metres },
        { "1e999m", false, 0, LengthUnit::Metres },
        { "nan", false, 0, LengthUnit::Metres },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = report::parseDistance(c.text);
        // A mismatch ends the whole test, so past this line a missing distance is one the row
        // expected.
        ASSERT_EQ(d.has_value(), c.valid);
        if (!d)
            continue;
        // Exact comparison works because the valid values, such as 2.5 and 0.5, have exact binary
        // forms.
        EXPECT_EQ(static_cast<double>(d->value), c.value);
        EXPECT_EQ(d->unit, c.unit);
    }
}

} // namespace
