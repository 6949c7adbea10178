/*
 * Feeds small scripts to the parser and checks the command list it returns or the error it throws.
 * Parse takes the text together with a script name, which serves as the prefix of error messages
 * and as the place from which included parts are found; ParseFile reads the text from disk.
 * Accepted scripts are checked field by field, since each kind of command fills only some of the
 * fields of ScriptCommand. Refused ones are expected to throw ScriptError, in most tests with the
 * file name and line number in front of the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptParser.h"

using runner::ScriptCommand;
using runner::ScriptError;
using runner::ScriptParser;
using Kind = ScriptCommand::Kind;

namespace {

// Covers how a line is split: where a name with spaces ends, what quotes change, and which field
// each word lands in.
TEST(ScriptParser, ReadsNamesWithSpacesAndArgumentsToTheEndOfTheLine) {
    const auto commands = ScriptParser::Parse(
        "# a comment\n"
        "\n"
        "  wait 2.5s\n"
        "wait 12f\n"
        "axis touch:Mouse X -0.5\n"
        "click Menu/Play Button\n"
        "call \"Sound Board\" AudioSource.PlayNamed big wave\n"
        "set * Text.text \"  padded  \"\n"
        "expect Player Mover.clip.name == step one\n"
        "teleport Player 1 2 3 90\n",
        "s.script");
    // Ten lines give eight commands, as the comment and the blank line produce none. ASSERT stops
    // the test here, because the indexing below would otherwise run past the end.
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 2.5);
    EXPECT_EQ(commands[1].frames, 12);
    EXPECT_EQ(commands[2].input.device, runner::InputName::Device::TouchAxis);
    // The name keeps its space without quotes: the last word is the number and what stands between
    // the prefix and it is the name.
    EXPECT_EQ(commands[2].input.name, "Mouse X");
    EXPECT_DOUBLE_EQ(commands[2].numbers[0], -0.5);
    EXPECT_EQ(commands[3].object, "Menu/Play Button");
    EXPECT_EQ(commands[4].object, "Sound Board");
    EXPECT_EQ(commands[4].component, "AudioSource");
    EXPECT_EQ(commands[4].member, "PlayNamed");
    // An unquoted value runs to the end of the line, inner spaces included.
    EXPECT_EQ(commands[4].value, "big wave");
    EXPECT_EQ(commands[5].object, "*");
    // Quotes are stripped, but the blanks inside them survive.
    EXPECT_EQ(commands[5].value, "  padded  ");
    // The component ends at the first dot; later dots stay in member as a path into the value.
    EXPECT_EQ(commands[6].member, "clip.name");
    EXPECT_EQ(commands[6].op, "==");
    EXPECT_EQ(commands[6].value, "step one");
    // The optional fourth number, the yaw, is simply appended, so the vector's size tells whether
    // it was given.
    EXPECT_EQ(commands[7].numbers, (std::vector<double>{1, 2, 3, 90}));
}

// Two numbers make a point, while anything else is an object name. The two forms share one kind,
// so an empty object is what marks a point, and numbers then holds X and Z; with an object,
// numbers is empty or holds just the reach.
TEST(ScriptParser, TellsAWalkToAPointFromAWalkToAnObject) {
    const auto c = ScriptParser::Parse("walk-to 3 -4.5\nwalk-to \"Front Door\"\nwalk-to 7 within 0.5\nlook-at Front\n", "s.script");
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Kind::WalkTo);
    EXPECT_EQ(c[0].object, "");
    EXPECT_EQ(c[0].numbers, (std::vector<double>{3, -4.5}));
    EXPECT_EQ(c[1].object, "Front Door");
    EXPECT_TRUE(c[1].numbers.empty());
    EXPECT_EQ(c[2].object, "7");  // an object named by a number, with its reach
    EXPECT_EQ(c[2].numbers, (std::vector<double>{0.5}));
    EXPECT_EQ(c[3].kind, Kind::LookAt);
    EXPECT_EQ(c[3].object, "Front");
}

// Included commands are spliced into the caller's list, while a repeated part stays nested in the
// body of its command. Both find the part relative to the script that names it.
TEST(ScriptParser, IncludesAndRepeatsAnotherScriptFromItsOwnFolderAndStopsAnEndlessOne) {
    const auto dir = std::filesystem::temp_directory_path() / ("include_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "parts");
    auto write = [&](const std::filesystem::path& p, const char* text) { std::ofstream(p) << text; };
    // Two different files are called again.script. The one named in parts/walk.script must be
    // found in parts; looking in the main script's folder would pick the file with the malformed
    // repeat and throw.
    write(dir / "main.script", "wait 1f\ninclude parts/walk.script\nwait 3f\n");
    write(dir / "parts/walk.script", "# a part\nwait 2f\ninclude again.script\n");
    write(dir / "parts/again.script", "walk-to Door\n");
    write(dir / "self.script", "wait 1f\ninclude self.script\n");
    write(dir / "again.script", "repeat parts/again.script until Reel Fish.caught == \"two words\"\nrepeat parts/again.script Reel Fish.caught == 1\n");

    const auto c = ScriptParser::ParseFile((dir / "main.script").string());
    // The order is wait 1f, wait 2f, walk-to, wait 3f: the parts' commands stand exactly where
    // their include line was.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[1].frames, 2);
    EXPECT_EQ(c[1].line, 2);
    EXPECT_EQ(c[1].file, (dir / "main.script").parent_path() / "parts/walk.script");
    EXPECT_EQ(c[2].kind, Kind::WalkTo);
    EXPECT_EQ(c[3].frames, 3);
    EXPECT_EQ(c[3].file, (dir / "main.script").string());
    // A script that includes itself has to end in an error instead of recursing until the stack
    // runs out.
    EXPECT_THROW(ScriptParser::ParseFile((dir / "self.script").string()), ScriptError);

    // repeat: the part as its body, the condition read as expect reads it.
    try {
        ScriptParser::ParseFile((dir / "again.script").string());
        ADD_FAILURE() << "a repeat without until was accepted";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("again.script:2: usage: repeat FILE until OBJECT Component.field OP VALUE"),
                  std::string::npos) << e.what();
    }
    // No r.script is written to disk; its name only supplies the folder in which the part is
    // looked up.
    const auto r = ScriptParser::Parse("repeat parts/again.script until Reel Fish.caught == \"two words\"\n",
                                       (dir / "r.script").string());
    // One command, not two: the part's walk-to is found in body and does not appear beside the
    // repeat.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, Kind::Repeat);
    EXPECT_EQ(r[0].object, "Reel");
    EXPECT_EQ(r[0].component, "Fish");
    EXPECT_EQ(r[0].member, "caught");
    EXPECT_EQ(r[0].op, "==");
    EXPECT_EQ(r[0].value, "two words");
    ASSERT_EQ(r[0].body.size(), 1u);
    EXPECT_EQ(r[0].body[0].kind, Kind::WalkTo);
    try {
        ScriptParser::Parse("include missing.script\n", (dir / "x.script").string());
        ADD_FAILURE() << "a missing part was accepted";
    } catch (const ScriptError& e) {
        const std::string what = e.what();
        // rfind with position 0 tests for a prefix. The error has to start with the including
        // script and its line, not with the missing part.
        EXPECT_EQ(what.rfind((dir / "x.script").string() + ":1: ", 0), 0u) << what;
        EXPECT_NE(what.find("(cannot read the script)"), std::string::npos) << what;
    }
    std::filesystem::remove_all(dir);
}

// Compares whole messages, so a change of wording in the parser has to be repeated here.
TEST(ScriptParser, RefusesALineThatIsNotACommandNamingItsLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Several rows are near misses of accepted lines. The path Mover.clip.name is fine in expect
    // but not in set, and an unquoted name with a space works for click but not for look-at, where
    // a second word is an extra argument.
    const Case cases[] = {
        {"jump high", "unknown command \"jump\""},
        {"wait 3", "\"3\" is not a wait: write 2.5s or 12f"},
        {"wait 1.5f", "frames are whole: \"1.5f\""},
        {"press key:Tab", "\"key:Tab\" is not a button (key:NAME, key:any, mouse:0, mouse:1, touch:E, touch:Space, touch:Shift)"},
        {"press touch:Horizontal", "\"touch:Horizontal\" is not a button (key:NAME, key:any, mouse:0, mouse:1, touch:E, touch:Space, touch:Shift)"},
        {"axis touch:E 1", "\"touch:E\" is not an axis (touch:Horizontal, touch:Vertical, touch:Mouse X, touch:Mouse Y, axis:Mouse X, axis:Mouse Y)"},
        {"axis touch:Horizontal left", "\"left\" is not a number"},
        {"pointer 3", "usage: pointer DX DY"},
        {"call Player Jump", "\"Jump\" is not Component.member"},
        {"set Player Mover.clip.name x", "\"Mover.clip.name\" names a part of a value; only expect looks inside values"},
        {"expect Player Mover.speed = 3", "\"=\" is not a comparison (== != < <= > >=)"},
        {"expect Player Mover.speed ==", "usage: expect OBJECT Component.field OP VALUE"},
        {"click", "\"click\" needs an argument"},
        {"dump \"Play Button", "a quote is not closed"},
        {"teleport Player 1 2", "usage: teleport OBJECT X Y Z [YAW]"},
        {"walk-to", "usage: walk-to OBJECT [within METRES] | walk-to X Z"},
        {"walk-to Door 2", "usage: walk-to OBJECT [within METRES] | walk-to X Z"},
        {"walk-to Door within near", "\"near\" is not a number"},
        {"walk-to Door within -1", "a reach is not negative: \"-1\""},
        {"look-at Door Frame", "usage: look-at OBJECT"},
    };
    for (const Case& c : cases) {
        try {
            ScriptParser::Parse(std::string("wait 1f\n") + c.line + "\n", "s.script");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), std::string("s.script:2: ") + c.message) << c.line;
        }
    }
}

}  // namespace

namespace {

// Covers commands that wait for, check or record state, above all how a trailing wait is told
// apart from the value before it.
TEST(ScriptParser, ReadsTheObservingCommands) {
    const auto commands = ScriptParser::Parse(
        "wait-until Door Animator.state == Open 2s\n"
        "wait-until Sign Text.text == \"two words\" 12f\n"
        "wait-until Sign Text.text == 5s\n"
        "wait-until Sign Text.text == \"5s\"\n"
        "expect-audio Speaker play chime\n"
        "expect-absent \"Old Crate:Renderer\"\n"
        "capture start Player GameObject.position\n"
        "expect-store Total_Cash >= 500\n"
        "expect-file Saves/saveGame.bin bytes 412\n"
        "set Sign Words.list [\"two words\", \"three more words\"]\n",
        "s.script");
    ASSERT_EQ(commands.size(), 10u);
    EXPECT_EQ(commands[0].value, "Open");
    // The last word, 2s, is taken off as the time limit, which leaves Open as the value.
    EXPECT_DOUBLE_EQ(commands[0].seconds, 2);
    EXPECT_EQ(commands[1].value, "two words");
    EXPECT_EQ(commands[1].frames, 12);
    EXPECT_EQ(commands[2].value, "5s");  // the value itself: a wait needs one more word
    // With no wait written, the limit is 10 seconds.
    EXPECT_DOUBLE_EQ(commands[2].seconds, 10);
    EXPECT_EQ(commands[3].value, "5s");
    EXPECT_EQ(commands[4].op, "play");
    EXPECT_EQ(commands[4].value, "chime");
    // The quotes enclose both parts; the split at the colon comes after they are removed, so the
    // object keeps its space.
    EXPECT_EQ(commands[5].object, "Old Crate");
    EXPECT_EQ(commands[5].component, "Renderer");
    // The first word is the label for the captured value; the object and its field follow it.
    EXPECT_EQ(commands[6].name, "start");
    EXPECT_EQ(commands[6].member, "position");
    EXPECT_EQ(commands[7].name, "Total_Cash");
    EXPECT_EQ(commands[7].op, ">=");
    // The value to compare stays text even when it looks like a number, whereas the byte count
    // below is parsed into numbers.
    EXPECT_EQ(commands[7].value, "500");
    EXPECT_EQ(commands[8].op, "bytes");
    EXPECT_EQ(commands[8].numbers, std::vector<double>{412});
    // A list is kept as raw text with its inner quotes, unlike a value that is quoted as a whole.
    EXPECT_EQ(commands[9].value, "[\"two words\", \"three more words\"]");
}

// Checks only that ScriptError is thrown, not its text. Among the lines are a comparison without
// its operator, a colon with no component after it, a capture without a label and a byte check
// without its count.
TEST(ScriptParser, RefusesObservingCommandsWrittenWrong) {
    const char* const lines[] = {
        "wait-until Door Animator.state Open",      "expect-audio Speaker hum",
        "expect-absent Crate:",                     "capture Player GameObject.position",
        "expect-store Total_Cash 500",              "expect-file save.bin bytes",
        "expect-file save.bin there",               "mark now",
    };
    for (const char* line : lines)
        EXPECT_THROW(ScriptParser::Parse(std::string(line) + "\n", "s.script"), ScriptError) << line;
}

}  // namespace
