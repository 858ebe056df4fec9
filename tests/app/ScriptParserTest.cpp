// The script format: what a good script becomes, and every kind of bad line
// refused with its line number and reason.

#include <gtest/gtest.h>

#include "ScriptParser.h"

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParser, ReadsEveryCommandWithCommentsBlankLinesAndCrLf) {
    const std::string text =
        "# a comment line\n"
        "\n"
        "wait 0.5   # trailing comment\r\n"
        "tap 384 512\n"
        "down 3 10 20\n"
        "move 3 -100.5 1e5\n"
        "wait 1e-320\n"
        "up 3 30 40\n"
        "drag 1 2 3 4 0.25\n"
        "back\n"
        "background\n"
        "foreground\n"
        "host ScaleMyView 90\n"
        "host ScaleMyView abc\n"
        "host isAdColonyAdAvailable\n"
        "host AdColonyVideoShown\n"
        "host saveShareCallback\n"
        "shot menu\n"
        "shot already.png\n"
        "state out/state.json\n";
    std::vector<ScriptCommand> cmds;
    std::vector<ScriptParser::Error> errors;
    // The streamed errors[0] is evaluated only when the assertion fails, so the empty vector of a
    // good parse is not indexed. It relies on a failed parse leaving at least one error.
    ASSERT_TRUE(ScriptParser::parseText(text, cmds, errors)) << errors[0].reason;
    // An ASSERT, not an EXPECT, because the fixed indexes below would run past the end of a
    // shorter vector.
    ASSERT_EQ(cmds.size(), 18u);
    EXPECT_EQ(cmds[0].kind, Kind::Wait);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_DOUBLE_EQ(cmds[0].seconds, 0.5);
    EXPECT_EQ(cmds[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(cmds[1].x, 384);
    EXPECT_FLOAT_EQ(cmds[1].y, 512);
    EXPECT_EQ(cmds[3].kind, Kind::Move);
    EXPECT_EQ(cmds[3].finger, 3);
    EXPECT_FLOAT_EQ(cmds[3].x, -100.5f);
    EXPECT_FLOAT_EQ(cmds[3].y, 100000.f);
    EXPECT_EQ(cmds[4].kind, Kind::Wait);  // below the smallest double: about 0
    // Underflow has to be accepted although the overflow of 1e999 is refused. The C conversion
    // functions may report a range error for both, so that error alone cannot decide.
    EXPECT_LT(cmds[4].seconds, 1e-300);
    EXPECT_EQ(cmds[6].kind, Kind::Drag);
    EXPECT_FLOAT_EQ(cmds[6].x2, 3);
    EXPECT_FLOAT_EQ(cmds[6].y2, 4);
    EXPECT_DOUBLE_EQ(cmds[6].seconds, 0.25);
    EXPECT_EQ(cmds[10].name, "ScaleMyView");
    EXPECT_TRUE(cmds[10].hasArg);
    EXPECT_EQ(cmds[10].arg, "90");
    EXPECT_EQ(cmds[11].arg, "abc");  // the game reads it as 0
    // hasArg tells a callback without a value from one that was given a value.
    EXPECT_FALSE(cmds[12].hasArg);
    // A shot name without the extension gains ".png"; the next one already has it and must not
    // become "already.png.png".
    EXPECT_EQ(cmds[15].name, "menu.png");
    EXPECT_EQ(cmds[16].name, "already.png");
    EXPECT_EQ(cmds[17].kind, Kind::State);
    // Unlike a shot name, which is refused when it holds a slash, the state file keeps its folder.
    EXPECT_EQ(cmds[17].name, "out/state.json");
}

TEST(ScriptParser, TapAndDragTakeAFingerThatIsNotDown) {
    std::vector<ScriptCommand> cmds;
    std::vector<ScriptParser::Error> errors;
    // Fingers 0 and 1 are held when the second tap comes, so it takes 2. A tap lifts its finger
    // again, so the drag gets 2 as well. Finger 1 is still down at the end, and the script is
    // accepted all the same.
    ASSERT_TRUE(ScriptParser::parseText("tap 1 1\ndown 0 5 5\ndown 1 6 6\ntap 1 1\ndrag 0 0 1 1 1\nup 0 5 5\ntap 2 2\n",
                                        cmds, errors));
    EXPECT_EQ(cmds[0].finger, 0);
    EXPECT_EQ(cmds[3].finger, 2);
    EXPECT_EQ(cmds[4].finger, 2);
    // The lowest free number is reused: "up 0" released 0, while 1 is still held.
    EXPECT_EQ(cmds[6].finger, 0);
}

struct BadLine {
    const char* text;
    // Counted from 1 within text, so a case of several lines can place its fault after good ones.
    int line;
    const char* reason;  // a fragment of the reason
    // Printed when a check fails, to tell which row of the table it was.
    const char* why;
};

TEST(ScriptParser, RefusesBadLinesWithLineAndReason) {
    // Each text holds exactly one bad line, because the loop expects exactly one error. Rows such
    // as "pressed twice" need good lines first to set up which fingers are down.
    const BadLine cases[] = {
        {"jump 1 2", 1, "unknown command \"jump\"", "no such command"},
        {"wait", 1, "wait needs SECONDS, got 0 values", "missing number"},
        {"tap 10", 1, "tap needs X Y, got 1 value", "missing coordinate"},
        {"tap 10 20 30", 1, "tap takes X Y, got 3 values", "extra value"},
        {"tap 10 abc", 1, "Y is not a number: \"abc\"", "coordinate is a word"},
        {"tap 1O 20", 1, "X is not a number: \"1O\"", "letter O for zero"},
        {"tap nan 20", 1, "X is not a number", "NaN is no position"},
        {"tap 1e999 20", 1, "X is not a number", "overflows a double"},
        {"tap 1e300 20", 1, "X is not a number", "overflows the float it is kept in"},
        {"# fine\ndown 1 x 2", 2, "X is not a number", "line counting skips nothing"},
        {"down -1 2 3", 1, "finger number from 0 to 99", "negative finger"},
        {"down 100 2 3", 1, "finger number from 0 to 99", "finger out of range"},
        {"down 1.5 2 3", 1, "finger number from 0 to 99", "fractional finger"},
        {"down 1 2 3\ndown 1 4 5", 2, "finger 1 is already down (since line 1)", "pressed twice"},
        {"move 2 1 1", 1, "finger 2 is not down", "move of a lifted finger"},
        {"down 2 1 1\nup 2 1 1\nup 2 1 1", 3, "finger 2 is not down", "lifted twice"},
        {"wait -1", 1, "between 0 and 86400", "negative wait"},
        {"wait 100000", 1, "between 0 and 86400", "absurdly long wait"},
        {"drag 1 2 3 4", 1, "drag needs X1 Y1 X2 Y2 SECONDS", "drag without its time"},
        {"back now", 1, "back takes no values", "back takes nothing"},
        {"host", 1, "host needs NAME [ARG]", "host without a name"},
        {"host showMore", 1, "unknown host callback \"showMore\"", "a host method, not a callback"},
        {"host ScaleMyView", 1, "ScaleMyView needs its ARG", "view scale without value"},
        {"host saveShareCallback 1", 1, "saveShareCallback takes no ARG", "extra argument"},
        {"shot ../escape", 1, "plain file name", "shot leaving the shot directory"},
        {"shot a/b", 1, "plain file name", "shot into a subfolder"},
        {"shot .hidden", 1, "plain file name", "hidden file"},
        {"state", 1, "state needs FILE", "state without a file"},
    };
    for (const BadLine& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::vector<ScriptParser::Error> errors;
        EXPECT_FALSE(ScriptParser::parseText(c.text, cmds, errors)) << c.why;
        // Guards errors[0] below. A failure here leaves the whole test, so the remaining rows are
        // not tried.
        ASSERT_EQ(errors.size(), 1u) << c.why;
        EXPECT_EQ(errors[0].line, c.line) << c.why;
        EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos)
            << c.why << ": got \"" << errors[0].reason << "\"";
        // Holds even when good lines come before the bad one, as in "down 1 2 3" followed by a
        // second press: a refused script yields no commands at all, not the part before the fault.
        EXPECT_TRUE(cmds.empty()) << c.why;
    }
}

TEST(ScriptParser, ReportsEveryBadLineAtOnce) {
    std::vector<ScriptCommand> cmds;
    std::vector<ScriptParser::Error> errors;
    EXPECT_FALSE(ScriptParser::parseText("wait 1\nbogus\ntap 1 2\ntap x y\n", cmds, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[1].line, 4);
    EXPECT_TRUE(cmds.empty());
}

TEST(ScriptParser, RefusesAFileThatCannotBeRead) {
    std::vector<ScriptCommand> cmds;
    std::vector<ScriptParser::Error> errors;
    EXPECT_FALSE(ScriptParser::parseFile("/nonexistent/dir/script.txt", cmds, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 0);
    EXPECT_NE(errors[0].reason.find("cannot read the script"), std::string::npos);
    // A directory is a case of its own because on Linux opening one for reading can succeed and
    // only the read fails. The vectors are reused on purpose: errors[0] can name the directory
    // only if the call drops the error left by the previous one.
    EXPECT_FALSE(ScriptParser::parseFile("/tmp", cmds, errors));
    EXPECT_NE(errors[0].reason.find("is a directory"), std::string::npos);
}

}  // namespace
