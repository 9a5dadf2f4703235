#include "app/cardoptions.h"

#include <QCoreApplication>

namespace card {

namespace {

constexpr QSize kUpright(34, 18); // a two-pin drawing lying horizontally
constexpr QSize kStanding(18, 34);

// The list's first entry fits the first drawn jumper closed (or the shunt left), the second
// entry the other way round; the protocol's two drawings are always set opposite each other.
constexpr Option kOptions[] = {
    {OptionId::Protocol,
     "protocol",
     QT_TRANSLATE_NOOP("CardOptions", "Communication Protocol"),
     "&Communication Protocol",
     "ProtocolPanel",
     "ProtocolBox",
     {{{"_485Jumper", false, kStanding, otLeft}, {"_422Jumper", false, kUpright, otUp}}},
     2,
     {{{EntryId::Rs485, "RS-485", {kJumperClosed, kJumperOpen}},
       {EntryId::Rs422, "RS-422", {kJumperOpen, kJumperClosed}}}},
     {"RS485-A", "RS485-B"}},
    {OptionId::OutputTermination,
     "output-termination",
     QT_TRANSLATE_NOOP("CardOptions", "Output Termination"),
     "&Output Termination",
     "TermoutPanel",
     "TermoutBox",
     {{{"TermoutJumper", false, kStanding, otLeft}, {}}},
     1,
     {{{EntryId::TerminationOn,
        QT_TRANSLATE_NOOP("CardOptions", "Termination on"),
        {kJumperClosed, 0}},
       {EntryId::TerminationOff,
        QT_TRANSLATE_NOOP("CardOptions", "Termination off"),
        {kJumperOpen, 0}}}},
     {"LDO", "LDO"}},
    {OptionId::InputTermination,
     "input-termination",
     QT_TRANSLATE_NOOP("CardOptions", "Input Termination"),
     "&Input Termination",
     "TerminateInPanel",
     "TerminateInBox",
     {{{"TerminateInJumper", false, kUpright, otUp}, {}}},
     1,
     {{{EntryId::TerminationOn,
        QT_TRANSLATE_NOOP("CardOptions", "Termination on"),
        {kJumperClosed, 0}},
       {EntryId::TerminationOff,
        QT_TRANSLATE_NOOP("CardOptions", "Termination off"),
        {kJumperOpen, 0}}}},
     {"LDI", "LDI"}},
    {OptionId::Clock,
     "clock",
     QT_TRANSLATE_NOOP("CardOptions", "Clock Rate"),
     "Clock &Rate",
     "ClockPanel",
     "ClockBox",
     {{{"ClockJumper", true, QSize(43, 18), otUp}, {}}},
     1,
     {{{EntryId::X1, "X1", {jsLeft, 0}}, {EntryId::X4, "X4", {jsRight, 0}}}},
     {"X1/X4", "X1/X4"}},
};

// The circles' jumpers: RS485-A sets port 1 (the upper connector) and RS485-B port 2, as the
// options' port jumpers say; the other jumpers come in pairs whose upper one sets port 1.
constexpr CardJumper kCardJumpers[] = {
    {OptionId::Protocol, "RS422", 1, "RS-422 jumper"},
    {OptionId::Protocol, "RS422", 2, "RS-422 jumper"},
    {OptionId::Protocol, "RS485-A", 1, "RS485-A jumper near the right edge"},
    {OptionId::Protocol, "RS485-B", 2, "RS485-B jumper near the right edge"},
    {OptionId::OutputTermination, "LDO", 1, "LDO jumper"},
    {OptionId::OutputTermination, "LDO", 2, "LDO jumper"},
    {OptionId::InputTermination, "LDI", 1, "LDI jumper"},
    {OptionId::InputTermination, "LDI", 2, "LDI jumper"},
    {OptionId::Clock, "X1/X4", 0, "clock jumper (X1 / X4) near the top right"},
};

constexpr bool InIdOrder() {
    for (size_t i = 0; i < std::size(kOptions); ++i)
        if (kOptions[i].id != kOptionIds[i])
            return false;
    return std::size(kOptions) == kOptionIds.size();
}
static_assert(InIdOrder(), "options are described in the order of their ids");

} // namespace

QString Option::EntryText(int index) const {
    if (index < 0 || index >= kEntryCount)
        return QString();
    return QString::fromLatin1(entries[size_t(index)].text);
}

QString Option::DisplayTitle() const {
    return QCoreApplication::translate("CardOptions", title);
}

QString Option::DisplayEntryText(int index) const {
    if (index < 0 || index >= kEntryCount)
        return QString();
    // Entries that are names ("RS-485", "X1") are not in the catalogue and stay as they are.
    return QCoreApplication::translate("CardOptions", entries[size_t(index)].text);
}

std::span<const Option> Options() {
    return kOptions;
}

const Option& Describe(OptionId id) {
    return kOptions[static_cast<size_t>(id)];
}

std::span<const CardJumper> CardJumpers() {
    return kCardJumpers;
}

std::optional<OptionId> OptionByTitle(const QString& title) {
    for (const Option& option : kOptions)
        if (title == QLatin1String(option.title))
            return option.id;
    return std::nullopt;
}

std::optional<OptionId> OptionByKey(const QString& key) {
    for (const Option& option : kOptions)
        if (key == QLatin1String(option.key))
            return option.id;
    return std::nullopt;
}

std::optional<int> EntryIndexOf(OptionId option, const QString& text) {
    const Option& described = Describe(option);
    for (int i = 0; i < kEntryCount; ++i)
        if (text == QLatin1String(described.entries[size_t(i)].text))
            return i;
    return std::nullopt;
}

std::optional<EntryId> EntryAt(OptionId option, int index) {
    if (index < 0 || index >= kEntryCount)
        return std::nullopt;
    return Describe(option).entries[size_t(index)].id;
}

QString JumperToSet(int port, OptionId option, int index) {
    const std::optional<EntryId> entry = EntryAt(option, index);
    if (!entry)
        return QString();
    if (port < 1 || port > kPortCount)
        return QString();
    const QString jumper = QString::fromLatin1(Describe(option).portJumper[size_t(port - 1)]);
    switch (*entry) {
    case EntryId::Rs485:
        //: %1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card
        return QCoreApplication::translate("CardOptions", "%1 fitted, RS422 open").arg(jumper);
    case EntryId::Rs422:
        //: %1 is the RS485-A or RS485-B jumper; RS422 and both names are printed on the card
        return QCoreApplication::translate("CardOptions", "RS422 fitted, %1 open").arg(jumper);
    case EntryId::TerminationOn:
        //: %1 is a jumper's name printed on the card (LDO, LDI)
        return QCoreApplication::translate("CardOptions", "%1 fitted").arg(jumper);
    case EntryId::TerminationOff:
        //: %1 is a jumper's name printed on the card (LDO, LDI)
        return QCoreApplication::translate("CardOptions", "%1 open").arg(jumper);
    case EntryId::X1:
        return QCoreApplication::translate("CardOptions",
                                           "shunt on X1 (one jumper for both ports)");
    case EntryId::X4:
        return QCoreApplication::translate("CardOptions",
                                           "shunt on X4 (one jumper for both ports)");
    }
    return QString();
}

} // namespace card

std::optional<CardChoice> CardChoiceFromRecord(const QString& title, int index,
                                               const QString& text) {
    const std::optional<card::OptionId> option = card::OptionByTitle(title);
    if (!option || card::EntryIndexOf(*option, text) != index)
        return std::nullopt;
    return CardChoice{*option, index};
}

const CardChoice* FindCardChoice(const CardChoices& choices, card::OptionId option) {
    for (const CardChoice& choice : choices)
        if (choice.option == option)
            return &choice;
    return nullptr;
}
