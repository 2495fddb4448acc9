// The edit box lets its owner filter each typed character, as the frequency
// entry does to accept only a number completed by Return.

#include <vector>

#include <gtest/gtest.h>

#include "testsupport.h"
#include "ui/controls/edit.h"

namespace
{

// Types into an edit box through a filter that turns a comma into a point and discards whatever is
// not a digit, a point, Backspace or Return. The fixture logs the characters the filter receives
// and the key codes of released keys in separate lists, so the tests can compare what was typed,
// what was filtered and what reached the text.
class EditTest : public ::testing::Test
{
protected:
    EditTest()
        : edit(QStringLiteral("Edit10"), &window)
    {
        edit.show();
        edit.setKeyFilter([this](QChar &key) {
            // Logged before the key is changed, so the list holds what was typed and not what
            // replaced it.
            pressed.push_back(key);
            if (key == QLatin1Char(','))
                key = QLatin1Char('.');
            else if (!key.isDigit() && key != QLatin1Char('.') && key != u'\b' && key != u'\r')
                key = QChar();
        });
        QObject::connect(
            &edit, &ui::Edit::keyReleased, &edit, [this](int key) { released.push_back(key); });
    }

    uitest::ShownWindow window;
    ui::Edit edit;
    std::vector<QChar> pressed;
    std::vector<int> released;
};

} // namespace

TEST_F(EditTest, DiscardedCharactersNeverReachTheText)
{
    EXPECT_TRUE(edit.userType(QStringLiteral("1x4a")));
    EXPECT_EQ(edit.caption(), QStringLiteral("14"));
    EXPECT_EQ(pressed.size(), 4u) << "the owner sees every character, discarded or not";
}

TEST_F(EditTest, ReplacedCharacterIsTypedInstead)
{
    edit.userType(QStringLiteral("14,2"));
    EXPECT_EQ(edit.caption(), QStringLiteral("14.2"));
}

TEST_F(EditTest, ControlKeysArriveAsCharacters)
{
    edit.userType(QStringLiteral("145\b2\r"));
    // Backspace removes the 5 of 145 before the 2 is typed, leaving 142.
    EXPECT_EQ(edit.caption(), QStringLiteral("142"));
    ASSERT_EQ(pressed.size(), 6u);
    EXPECT_EQ(pressed[3], QChar(u'\b'));
    EXPECT_EQ(pressed[5], QChar(u'\r'));
    EXPECT_EQ(released.back(), int(Qt::Key_Return));
}

TEST_F(EditTest, KeysThatTypeNothingPassUnseen)
{
    edit.userType(QStringLiteral("12"));
    edit.userPressKey(Qt::Key_Left);
    edit.userType(QStringLiteral("3"));
    EXPECT_EQ(edit.caption(), QStringLiteral("132"));
    EXPECT_EQ(pressed.size(), 3u);
    // The Left key carries no character, so the filter sees three keys, yet its release is
    // reported like the others.
    EXPECT_EQ(released.size(), 4u);
}
