// PromptBox: the language prompt's lines and buttons, and the number of the button chosen.
#include "test_msgbox_fixture.h"

namespace {

// Runs PromptBox against scripted user steps and checks what the box shows and which number it
// returns. The steps are handed over before the call, because PromptBox returns only once the box
// is answered. Buttons count from 1 in the order of their text, and 0 means the box was left
// without a choice.
constexpr LPCSTR kMessage = "W\xE4hlen Sie Ihre Sprache! |Choose your language!";
// A bar separates the entries, as it separates the lines of the message; & marks each button's
// mnemonic, here D and E.
constexpr LPCSTR kButtons = "&deutsch|&english";

int prompt()
{
    return PromptBox(0, "Keltaris", kMessage, kButtons);
}

using PromptTest = BoxTest;

TEST_F(PromptTest, ShowsTheLinesAndButtonsWithTheFirstAsDefault)
{
    LRESULT defaultCode = 0;
    lookThen([&defaultCode] {
        // The low word of the answer is the default button's id, hence LOWORD. This has to be
        // asked while the box is open, before Escape ends it.
        const LRESULT def = SendMessage(GetActiveWindow(), DM_GETDEFID, 0, 0);
        defaultCode = SendDlgItemMessage(GetActiveWindow(), LOWORD(def), WM_GETDLGCODE, 0, 0);
        tap(VK_ESCAPE);
    });
    prompt();
    EXPECT_EQ(shown.statics, (std::vector<std::string>{"W\xE4hlen Sie Ihre Sprache! ", "Choose your language!"}));
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{"&deutsch", "&english"}));
    EXPECT_TRUE(defaultCode & DLGC_DEFPUSHBUTTON);
}

enum class Way { Enter, Mnemonic, AltMnemonic, TabEnter, ClickSecond, Escape, AltF4 };

struct Answer {
    const char* name;
    Way way;
    int expected;
};

class PromptAnswers : public BoxTest, public ::testing::WithParamInterface<Answer> {
protected:
    static void answer(Way way)
    {
        switch (way) {
        case Way::Enter:
            return tap(VK_RETURN);
        case Way::Mnemonic:
            return tap('E');
        case Way::AltMnemonic:
            return chord(VK_MENU, 'D');
        case Way::TabEnter:
            tap(VK_TAB);
            return tap(VK_RETURN);
        case Way::ClickSecond:
            // The index counts from 0, so 1 is the second button, whose number is 2.
            return clickAt(buttonCentre(1));
        case Way::Escape:
            return tap(VK_ESCAPE);
        case Way::AltF4:
            return chord(VK_MENU, VK_F4);
        }
    }
};

TEST_P(PromptAnswers, GiveTheButtonsNumber)
{
    then([] { answer(GetParam().way); });
    EXPECT_EQ(prompt(), GetParam().expected);
    EXPECT_TRUE(allStepsTaken());
}

INSTANTIATE_TEST_SUITE_P(Cases, PromptAnswers,
                         ::testing::Values(Answer{"Enter", Way::Enter, 1}, Answer{"Mnemonic", Way::Mnemonic, 2},
                                           Answer{"AltMnemonic", Way::AltMnemonic, 1},
                                           Answer{"TabEnter", Way::TabEnter, 2},
                                           Answer{"ClickSecond", Way::ClickSecond, 2},
                                           Answer{"Escape", Way::Escape, 0}, Answer{"AltF4", Way::AltF4, 0}),
                         [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

// Null texts and a button text of bare separators must both still leave a default button that
// Enter can press, numbered 1.
TEST_F(PromptTest, EmptyOrMissingTextsStillGiveAnAnswerableBox)
{
    then([] { tap(VK_RETURN); });
    EXPECT_EQ(PromptBox(0, nullptr, nullptr, nullptr), 1);
    then([] { tap(VK_RETURN); });
    EXPECT_EQ(PromptBox(0, "c", "m", "||"), 1);
}

} // namespace
