// The scenario script's words: blanks between them, quoted words with their escapes, and the
// malformed lines that stop a script before anything runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scriptreader.h"

namespace
{

using scenario::readScript;

// Each script holds a single line, so a wrong split shows as a wrong word list and not as a
// shifted line.
TEST(ScriptReader, SplitsWordsAndQuotedWords)
{
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    // In the raw strings the backslashes reach the reader as written. The second case is not raw:
    // its tab and closing carriage return are real characters, and both count as blanks. An empty
    // pair of quotes gives an empty word, not a missing one.
    const Case cases[] = {
        { "click Panel1", { "click", "Panel1" } },
        { "  type\tEdit10  12,5 \r", { "type", "Edit10", "12,5" } },
        { R"(type Edit1 "two words")", { "type", "Edit1", "two words" } },
        { R"(type Edit1 "say \"hi\" \\ there")", { "type", "Edit1", R"(say "hi" \ there)" } },
        { R"(dialog "")", { "dialog", "" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const scenario::Script script = readScript(c.line + "\n");
        // Stops the test here, since the lines are only worth reading once there is no error.
        ASSERT_FALSE(script.error) << script.error->message;
        ASSERT_EQ(script.lines.size(), 1U);
        EXPECT_EQ(script.lines[0].words, c.words);
    }
}

TEST(ScriptReader, MalformedLineNamesItsNumberAndReason)
{
    struct Case {
        std::string line;
        std::string reason;
    };
    // The second case holds a backslash and the letter n, not a line break. In the third the
    // backslash ends the line, and the escape is reported rather than the open quote.
    const Case cases[] = {
        { R"(type Edit1 "open)", "unterminated quoted word" },
        { R"(type Edit1 "a\n")", "unknown escape in quoted word" },
        { R"(type Edit1 "a\)", "unknown escape in quoted word" },
        { R"(type Edit1 "a"b)", "quoted word runs into the next word" },
        { R"(type Edit1 a"b)", "quote inside a word" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Comments and blank lines count as lines but hold no command.
        const scenario::Script script = readScript("# first\n\nstart\n" + c.line + "\ndump\n");
        // The error is dereferenced next, so its absence has to end the test.
        ASSERT_TRUE(script.error);
        EXPECT_EQ(script.error->line, 4);
        EXPECT_EQ(script.error->message, c.reason);
    }
}

TEST(ScriptReader, SkipsCommentsAndBlankLinesKeepingLineNumbers)
{
    // Of six lines only the fourth and sixth are commands. A line of blanks and an indented
    // comment are skipped too.
    const scenario::Script script = readScript("# a comment\n\n   \nstart\n  # indented\nclose\n");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.lines.size(), 2U);
    EXPECT_EQ(script.lines[0].number, 4);
    EXPECT_EQ(script.lines[1].number, 6);
    EXPECT_EQ(script.lines[1].words, std::vector<std::string> { "close" });
}

} // namespace
