/*
 * Holds the card's option table against everything that must agree with it: the widgets of the
 * main form, the jumper instructions, and the choices read from records or passed to the steps
 * after installing. The first test goes from the table to the widgets and then from the circles
 * back to the table, so an entry missing on either side is noticed. The others run through tables
 * of inputs, where an unusable choice has to come out as empty text, no value or NotChosen instead
 * of a near match.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app/cardchoices.h"
#include "app/cardoptions.h"
#include "app/linuxportsform.h"
#include "app/mainform.h"
#include "toolkit/combobox.h"

using card::EntryId;
using card::OptionId;

namespace {

// Reads the property by name through Qt's meta-object system, so the widget's class need not be
// known here. A property that doesn't exist yields an empty string.
QString prop(const QObject* object, const char* name) {
    return object->property(name).toString();
}

} // namespace

// The stored layout and the card's description must say the same: a list whose entries drift
// from the description, a drawing of another size or a circle over another port fails here
// instead of in the sheet or the steps after installing.
TEST(CardOptions, TheStoredLayoutFollowsTheDescription) {
    TMainForm page;
    // Stops the test at once, because lookups in a form whose layout failed to load would only add
    // follow-on failures.
    ASSERT_EQ(page.LayoutError(), QString());
    for (const card::Option& option : card::Options()) {
        SCOPED_TRACE(option.key);
        // findChild returns null when no object has that name, so each lookup is asserted before
        // its result is used.
        const QObject* panel = page.findChild<QObject*>(QString::fromLatin1(option.panel));
        ASSERT_NE(panel, nullptr);
        // The search starts at the option's own panel, so a box of the right name in another panel
        // doesn't count.
        const auto* box = panel->findChild<tk::TComboBox*>(QString::fromLatin1(option.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(page.OptionBox(option.id), box);
        QStringList texts;
        for (int i = 0; i < card::kEntryCount; ++i)
            texts << option.EntryText(i);
        // Comparing whole lists checks order and length as well as wording. Order matters because
        // a choice is identified by its index in this list.
        EXPECT_EQ(box->Items(), texts);
        for (const card::DrawnJumper& drawn : option.Drawn()) {
            const auto* jumper = panel->findChild<QWidget*>(QString::fromLatin1(drawn.component));
            ASSERT_NE(jumper, nullptr) << drawn.component;
            EXPECT_EQ(jumper->size(), drawn.size) << drawn.component;
            EXPECT_EQ(jumper->property("Orientation").toInt(), int(drawn.orientation));
            // className() gives a plain C string; wrapping the expected name in QByteArray
            // compares the characters and not the pointers.
            EXPECT_EQ(jumper->metaObject()->className(),
                      QByteArray(drawn.threePin ? "TThreeJumper" : "TTwoJumper"));
        }
    }

    // Every circle marks one of the card's jumpers, each jumper has its circle, and a circle
    // opens its option's panel.
    QSet<QString> circles;
    for (const QObject* circle : page.findChildren<QObject*>()) {
        // The search returns every descendant of the form, so the circles are picked out by class
        // name.
        if (QByteArray(circle->metaObject()->className()) != "TBoardHighlight")
            continue;
        // The caption carries an '&' that the option's title lacks, so it is removed for the
        // lookup: "Clock &Rate" becomes "Clock Rate". The check further down compares the caption
        // with its '&' in place.
        const std::optional<OptionId> option =
            card::OptionByTitle(prop(circle, "Title").remove(QLatin1Char('&')));
        ASSERT_TRUE(option) << qPrintable(prop(circle, "Title"));
        const card::Option& described = card::Describe(*option);
        EXPECT_EQ(prop(circle, "Title"), QString::fromLatin1(described.circleTitle));
        const auto* panel = qvariant_cast<QObject*>(circle->property("RadioPanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->objectName(), QString::fromLatin1(described.panel));
        // Option key, marks and port are joined into one string so that circles and jumpers can be
        // compared as sets, whatever order each side lists them in.
        circles << QStringLiteral("%1|%2|%3")
                       .arg(described.key, prop(circle, "Marks"), prop(circle, "Port"));
    }
    QSet<QString> jumpers;
    for (const card::CardJumper& jumper : card::CardJumpers())
        jumpers << QStringLiteral("%1|%2|%3")
                       .arg(QString::fromLatin1(card::Describe(jumper.option).key),
                            QString::fromLatin1(jumper.marks), QString::number(jumper.port));
    EXPECT_EQ(circles, jumpers);
    // Sets drop duplicates, so two described jumpers with the same key, marks and port would leave
    // fewer strings than CardJumpers() has entries.
    EXPECT_EQ(circles.size(), int(card::CardJumpers().size()));
}

TEST(CardOptions, WhatToSetOnTheCardPerPort) {
    // The protocol text names the RS485 jumper of the port asked for, A for 1 and B for 2, while
    // the clock text is the same for both ports. Index -1, an index past the two entries and a
    // port other than 1 or 2 all give an empty text.
    const struct {
        int port;
        OptionId option;
        int index;
        const char* jumper;
    } cases[] = {
        {1, OptionId::Protocol, 0, "RS485-A fitted, RS422 open"},
        {2, OptionId::Protocol, 0, "RS485-B fitted, RS422 open"},
        {1, OptionId::Protocol, 1, "RS422 fitted, RS485-A open"},
        {2, OptionId::Protocol, 1, "RS422 fitted, RS485-B open"},
        {2, OptionId::OutputTermination, 0, "LDO fitted"},
        {1, OptionId::InputTermination, 1, "LDI open"},
        {1, OptionId::Clock, 1, "shunt on X4 (one jumper for both ports)"},
        {2, OptionId::Clock, 0, "shunt on X1 (one jumper for both ports)"},
        {1, OptionId::Clock, -1, ""},
        {1, OptionId::Clock, 2, ""},
        {3, OptionId::Protocol, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(card::JumperToSet(c.port, c.option, c.index), QString::fromLatin1(c.jumper))
            << c.port << " " << int(c.option) << " " << c.index;

    // The RS-485 jumper that JumperToSet names for a port is the one whose circle says that port.
    for (const card::CardJumper& jumper : card::CardJumpers()) {
        // The protocol option has other jumpers too, so only the RS-485 ones are checked. The text
        // continues after the name, as in "RS485-A fitted, RS422 open", hence the prefix test.
        if (jumper.option == OptionId::Protocol && QByteArray(jumper.silkscreen).contains("485")) {
            EXPECT_TRUE(card::JumperToSet(jumper.port, OptionId::Protocol, 0)
                            .startsWith(QString::fromLatin1(jumper.silkscreen)));
        }
    }
}

TEST(CardOptions, ChoicesAsARecordNamesThem) {
    // A record is accepted only if title, index and text all fit the same entry; nullopt marks the
    // rows that must be refused. Index 1 with "X4" is taken, but index 0 with "X4" is not, and
    // neither field is corrected from the other.
    const struct {
        const char* title;
        int index;
        const char* text;
        std::optional<CardChoice> choice;
    } cases[] = {
        {"Clock Rate", 1, "X4", CardChoice{OptionId::Clock, 1}},
        {"Communication Protocol", 0, "RS-485", CardChoice{OptionId::Protocol, 0}},
        {"Input Termination", 1, "Termination off", CardChoice{OptionId::InputTermination, 1}},
        {"Clock Rate", 0, "X4", std::nullopt},      // index and text disagree
        {"Clock Rate", 1, "x4", std::nullopt},      // texts compare exactly
        {"Clock &Rate", 1, "X4", std::nullopt},     // the title, not the circle's caption
        {"Parity", 0, "Even", std::nullopt},        // not an option of this card
        {"Output Termination", 2, "", std::nullopt} // past the list
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardChoiceFromRecord(QString::fromLatin1(c.title), c.index,
                                       QString::fromLatin1(c.text)),
                  c.choice)
            << c.title << " " << c.index << " " << c.text;

    const CardChoice x4{OptionId::Clock, 1};
    EXPECT_EQ(x4.Title(), QStringLiteral("Clock Rate"));
    EXPECT_EQ(x4.Text(), QStringLiteral("X4"));
    EXPECT_EQ(x4.Entry(), EntryId::X4);
    // An index of -1 stands for no selection and has no entry. The extra parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ((CardChoice{OptionId::Clock, -1}).Entry(), std::nullopt);
}

// The steps after installing take the choices by entry id: every entry reaches its guidance
// value, and an option without a choice stays "not chosen".
TEST(CardOptions, TheStepsAfterInstallingReadTheChoicesById) {
    using namespace linuxports;
    // Index 0 is chosen for all four options here and index 1 in the second call, so between them
    // both entries of every option are converted.
    const linuxports::JumperChoices first = JumperChoicesOf({{OptionId::Protocol, 0},
                                                             {OptionId::OutputTermination, 0},
                                                             {OptionId::InputTermination, 0},
                                                             {OptionId::Clock, 0}});
    EXPECT_EQ(first.protocol, ProtocolChoice::Rs485);
    EXPECT_EQ(first.output, TerminationChoice::On);
    EXPECT_EQ(first.input, TerminationChoice::On);
    EXPECT_EQ(first.clock, ClockChoice::X1);
    const linuxports::JumperChoices second = JumperChoicesOf({{OptionId::Protocol, 1},
                                                              {OptionId::OutputTermination, 1},
                                                              {OptionId::InputTermination, 1},
                                                              {OptionId::Clock, 1}});
    EXPECT_EQ(second.protocol, ProtocolChoice::Rs422);
    EXPECT_EQ(second.output, TerminationChoice::Off);
    EXPECT_EQ(second.input, TerminationChoice::Off);
    EXPECT_EQ(second.clock, ClockChoice::X4);
    // Covers both ways of having no choice: the clock is listed with index -1, and the protocol is
    // absent from the list.
    const linuxports::JumperChoices none = JumperChoicesOf({{OptionId::Clock, -1}});
    EXPECT_EQ(none.clock, ClockChoice::NotChosen);
    EXPECT_EQ(none.protocol, ProtocolChoice::NotChosen);
}
