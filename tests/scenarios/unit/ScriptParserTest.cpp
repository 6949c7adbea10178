#include <gtest/gtest.h>

#include "ScriptParser.h"

using runner::ScriptCommand;
using runner::ScriptError;
using runner::ScriptParser;
using Kind = ScriptCommand::Kind;

namespace {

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
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 2.5);
    EXPECT_EQ(commands[1].frames, 12);
    EXPECT_EQ(commands[2].input.device, runner::InputName::Device::TouchAxis);
    EXPECT_EQ(commands[2].input.name, "Mouse X");
    EXPECT_DOUBLE_EQ(commands[2].numbers[0], -0.5);
    EXPECT_EQ(commands[3].object, "Menu/Play Button");
    EXPECT_EQ(commands[4].object, "Sound Board");
    EXPECT_EQ(commands[4].component, "AudioSource");
    EXPECT_EQ(commands[4].member, "PlayNamed");
    EXPECT_EQ(commands[4].value, "big wave");
    EXPECT_EQ(commands[5].object, "*");
    EXPECT_EQ(commands[5].value, "  padded  ");
    EXPECT_EQ(commands[6].member, "clip.name");
    EXPECT_EQ(commands[6].op, "==");
    EXPECT_EQ(commands[6].value, "step one");
    EXPECT_EQ(commands[7].numbers, (std::vector<double>{1, 2, 3, 90}));
}

TEST(ScriptParser, RefusesALineThatIsNotACommandNamingItsLine) {
    struct Case {
        const char* line;
        const char* message;
    };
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
    EXPECT_DOUBLE_EQ(commands[0].seconds, 2);
    EXPECT_EQ(commands[1].value, "two words");
    EXPECT_EQ(commands[1].frames, 12);
    EXPECT_EQ(commands[2].value, "5s");  // the value itself: a wait needs one more word
    EXPECT_DOUBLE_EQ(commands[2].seconds, 10);
    EXPECT_EQ(commands[3].value, "5s");
    EXPECT_EQ(commands[4].op, "play");
    EXPECT_EQ(commands[4].value, "chime");
    EXPECT_EQ(commands[5].object, "Old Crate");
    EXPECT_EQ(commands[5].component, "Renderer");
    EXPECT_EQ(commands[6].name, "start");
    EXPECT_EQ(commands[6].member, "position");
    EXPECT_EQ(commands[7].name, "Total_Cash");
    EXPECT_EQ(commands[7].op, ">=");
    EXPECT_EQ(commands[7].value, "500");
    EXPECT_EQ(commands[8].op, "bytes");
    EXPECT_EQ(commands[8].numbers, std::vector<double>{412});
    EXPECT_EQ(commands[9].value, "[\"two words\", \"three more words\"]");
}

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
