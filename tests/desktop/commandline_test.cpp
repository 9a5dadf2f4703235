/*
 * Tests the decisions the program takes from its environment and arguments before an application
 * object exists. The first group covers the choice of display platform, the plugin name that
 * follows from it and the options that influence it. The next checks the argument array handed to
 * Qt, where that plugin name ends up. The last covers the early reading of the command line, which
 * either lets the program run, prints something and exits, or refuses.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstring>
#include <optional>

#include "app/commandline.h"

namespace {

// One row of the platform table; the name is printed when its row fails.
struct PlatformCase {
    const char* name;
    PlatformEnvironment environment;
    PlatformChoice expected;
};

// An empty string stands for a variable that is not set. The sheet flag is left at its default, so
// a row that needs it spells out the whole environment.
PlatformEnvironment Env(const char* qpa, const char* wayland, const char* x, const char* session,
                        bool option = false) {
    return {QString::fromLatin1(qpa), QString::fromLatin1(wayland), QString::fromLatin1(x),
            QString::fromLatin1(session), option};
}

TEST(PlatformChoiceTest, FollowsTheEnvironment) {
    // Wayland is recognised by its display name or by the session type, whatever the letter case.
    // Together with an X display, either sign gives X11OnWayland; without one, only the display
    // name gives Wayland, since a session type names nothing to connect to. An explicit platform
    // outranks all displays, and the sheet outranks even that: the last row sets the platform, the
    // platform option and the sheet flag together.
    const PlatformCase cases[] = {
        {"nothing at all", Env("", "", "", ""), PlatformChoice::NoDisplay},
        {"a Wayland session type alone has no compositor to reach", Env("", "", "", "wayland"),
         PlatformChoice::NoDisplay},
        {"a text console", Env("", "", "", "tty"), PlatformChoice::NoDisplay},
        {"X11 session", Env("", "", ":0", "x11"), PlatformChoice::QtDefault},
        {"X display without a session type (ssh -X)", Env("", "", "localhost:10", ""),
         PlatformChoice::QtDefault},
        {"Wayland with XWayland", Env("", "wayland-0", ":0", "wayland"),
         PlatformChoice::X11OnWayland},
        {"Wayland display and X display, no session type", Env("", "wayland-0", ":1", ""),
         PlatformChoice::X11OnWayland},
        {"Wayland session type with an X display", Env("", "", ":0", "Wayland"),
         PlatformChoice::X11OnWayland},
        {"Wayland without XWayland", Env("", "wayland-0", "", "wayland"), PlatformChoice::Wayland},
        {"Wayland display without a session type", Env("", "wayland-1", "", ""),
         PlatformChoice::Wayland},
        {"platform chosen in the environment", Env("wayland", "wayland-0", ":0", "wayland"),
         PlatformChoice::AsChosen},
        {"platform chosen without any display", Env("offscreen", "", "", ""),
         PlatformChoice::AsChosen},
        {"platform chosen on the command line", Env("", "wayland-0", ":0", "wayland", true),
         PlatformChoice::AsChosen},
        {"the sheet needs no display, even where there is one",
         {"xcb", "", ":0", "x11", true, true},
         PlatformChoice::Windowless},
    };
    for (const PlatformCase& c : cases)
        EXPECT_EQ(ChoosePlatform(c.environment), c.expected) << c.name;
}

// An empty name means that no plugin is forced, so Qt's own choice or the user's stands. NoDisplay
// and Windowless stay separate choices although they share a plugin.
TEST(PlatformChoiceTest, NamesThePluginOnlyWhereTheProgramDecides) {
    EXPECT_EQ(PlatformPluginName(PlatformChoice::X11OnWayland), "xcb");
    EXPECT_EQ(PlatformPluginName(PlatformChoice::Wayland), "wayland");
    EXPECT_EQ(PlatformPluginName(PlatformChoice::NoDisplay), "offscreen");
    EXPECT_EQ(PlatformPluginName(PlatformChoice::Windowless), "offscreen");
    EXPECT_TRUE(PlatformPluginName(PlatformChoice::AsChosen).isEmpty());
    EXPECT_TRUE(PlatformPluginName(PlatformChoice::QtDefault).isEmpty());
}

TEST(PlatformChoiceTest, SeesAPlatformOptionBeforeTheEndOfOptions) {
    // One dash or two, and a value after a space or after "=", all count. Scanning starts behind
    // the first argument and stops at a bare "--".
    const struct {
        QStringList arguments;
        bool expected;
    } cases[] = {
        {{"prog"}, false},
        {{"prog", "-platform", "xcb"}, true},
        {{"prog", "--platform", "wayland"}, true},
        {{"prog", "-platform=xcb"}, true},
        {{"prog", "--version"}, false},
        {{"prog", "--", "-platform"}, false},
        {{"-platform"}, false}, // the program's own name
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatformEnvironment::OfProcess(c.arguments).platformOption, c.expected)
            << c.arguments.join(' ').toStdString();
}

TEST(PlatformChoiceTest, SeesTheSheetOptionBeforeTheEndOfOptions) {
    EXPECT_TRUE(PlatformEnvironment::OfProcess({"prog", "--sheet", "-"}).sheetOption);
    EXPECT_TRUE(PlatformEnvironment::OfProcess({"prog", "--sheet=a.pdf"}).sheetOption);
    EXPECT_FALSE(PlatformEnvironment::OfProcess({"prog", "--", "--sheet", "-"}).sheetOption);
    // A longer word that merely begins with the option's name must not match.
    EXPECT_FALSE(PlatformEnvironment::OfProcess({"prog", "--sheets"}).sheetOption);
}

TEST(PlatformChoiceTest, ThePortOptionsOpenNoWindow) {
    // The value form is listed too, because "--rs485=show" must be recognised just like the bare
    // option.
    for (const char* option : {"--ports", "--check", "--rs485", "--rs485=show"}) {
        const PlatformEnvironment environment =
            PlatformEnvironment::OfProcess({"prog", QString::fromLatin1(option)});
        EXPECT_TRUE(environment.portsOption) << option;
        EXPECT_EQ(ChoosePlatform(environment), PlatformChoice::Windowless) << option;
    }
    EXPECT_FALSE(PlatformEnvironment::OfProcess({"prog", "--", "--ports"}).portsOption);
    EXPECT_FALSE(PlatformEnvironment::OfProcess({"prog", "--portsx"}).portsOption);
}

TEST(QtArgumentsTest, AppendsThePlatformAndEndsWithANullPointer) {
    // Writable arrays, because argv holds pointers to non-const char and a string literal cannot
    // be bound to one.
    char program[] = "prog";
    char option[] = "--version";
    char* argv[] = {program, option, nullptr};

    // With an empty platform name nothing is appended, which is how the choices without a plugin
    // name leave Qt alone.
    QtArguments plain(2, argv, QString());
    ASSERT_EQ(plain.Count(), 2);
    EXPECT_STREQ(plain.Values()[1], "--version");
    EXPECT_EQ(plain.Values()[2], nullptr);

    // Two entries join the two given, so Count is 4 and the null pointer sits at index 4, outside
    // the count, as in the argv of main.
    QtArguments chosen(2, argv, QStringLiteral("offscreen"));
    ASSERT_EQ(chosen.Count(), 4);
    EXPECT_STREQ(chosen.Values()[0], "prog");
    EXPECT_STREQ(chosen.Values()[2], "-platform");
    EXPECT_STREQ(chosen.Values()[3], "offscreen");
    EXPECT_EQ(chosen.Values()[4], nullptr);
}

TEST(EarlyCommandLineTest, PrintsOnlyWhatNeedsNoApplication) {
    // These setters are static and work without an application object. The texts expected below,
    // such as "prog 1.0", are made from both values.
    QCoreApplication::setApplicationName(QStringLiteral("prog"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    using Action = EarlyCommandLine::Action;
    // Help and version end the program early only if the whole line can be understood here.
    // "--help-all" has an action of its own instead of Exit.
    const struct {
        QStringList arguments;
        Action expected;
    } cases[] = {
        {{"prog"}, Action::Run},
        {{"prog", "--sheet", "-"}, Action::Run},
        {{"prog", "--version"}, Action::Exit},
        {{"prog", "-h"}, Action::Exit},
        {{"prog", "--help-all"}, Action::HelpAll},
        // The toolkit's own options, and mistakes, are for the application to judge.
        {{"prog", "-platform", "xcb", "--help"}, Action::Run},
        {{"prog", "--bogus", "--version"}, Action::Run},
        {{"prog", "--sheet"}, Action::Run},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadEarlyCommandLine(c.arguments).action, c.expected)
            << c.arguments.join(' ').toStdString();
    EXPECT_EQ(ReadEarlyCommandLine({"prog", "--version"}).output, "prog 1.0\n");
    // The usage line repeats the first argument as it was typed, path included, while the error
    // message starts with the application name.
    const QString help = ReadEarlyCommandLine({"/usr/bin/prog", "--help"}).output;
    EXPECT_TRUE(help.startsWith("Usage: /usr/bin/prog [options] [port]\n")) << help.toStdString();
    EXPECT_TRUE(help.contains("--sheet <file>")) << help.toStdString();
    EXPECT_EQ(CommandLineErrorMessage("Unknown option 'x'."),
              "prog: Unknown option 'x'.\nTry 'prog --help'.\n");
}

// --scale takes a factor from 1 to 4, also among the toolkit's options; anything else is
// refused before any application exists. --help still answers first.
TEST(EarlyCommandLineTest, ReadsTheScaleFactorAndRefusesOneOutOfRange) {
    QCoreApplication::setApplicationName(QStringLiteral("prog"));
    using Action = EarlyCommandLine::Action;
    // Both bounds are accepted, while 0.5 and 4.01 fall just outside. Of two factors the last
    // wins, so 2 then 3 gives 3. Behind "--" the 9 is an ordinary argument and is not judged.
    // "nan" has its own row because it compares false with every number, so a test for "below 1 or
    // above 4" alone would let it through. A missing value is refused here, unlike that of
    // "--sheet" above.
    const struct {
        QStringList arguments;
        Action action;
        // Empty both when no factor counts and when one is refused, so the action is needed to
        // tell these apart.
        std::optional<double> scale;
    } cases[] = {
        {{"prog", "--scale", "2"}, Action::Run, 2.0},
        {{"prog", "--scale=1.5"}, Action::Run, 1.5},
        {{"prog", "--scale", "1"}, Action::Run, 1.0},
        {{"prog", "--scale", "4"}, Action::Run, 4.0},
        {{"prog", "-platform", "xcb", "--scale", "3"}, Action::Run, 3.0},
        {{"prog", "--scale", "2", "--scale", "3"}, Action::Run, 3.0},
        {{"prog", "--", "--scale", "9"}, Action::Run, std::nullopt},
        {{"prog", "--scale", "0.5"}, Action::Refuse, std::nullopt},
        {{"prog", "--scale", "4.01"}, Action::Refuse, std::nullopt},
        {{"prog", "--scale", "big"}, Action::Refuse, std::nullopt},
        {{"prog", "--scale", "nan"}, Action::Refuse, std::nullopt},
        {{"prog", "--scale"}, Action::Refuse, std::nullopt},
        {{"prog", "--scale", "9", "--help"}, Action::Exit, std::nullopt},
    };
    for (const auto& c : cases) {
        const EarlyCommandLine early = ReadEarlyCommandLine(c.arguments);
        EXPECT_EQ(early.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(early.scale, c.scale) << c.arguments.join(' ').toStdString();
    }
    // The refusal quotes the rejected text and ends with the same hint as other command line
    // errors.
    EXPECT_EQ(ReadEarlyCommandLine({"prog", "--scale", "5"}).output,
              "prog: --scale needs a number from 1 to 4, not '5'\nTry 'prog --help'.\n");
    const QString help = ReadEarlyCommandLine({"prog", "--help"}).output;
    EXPECT_TRUE(help.contains("--scale <factor>")) << help.toStdString();
}

} // namespace
