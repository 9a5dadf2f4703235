#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "setupctrls/common/kittypes.h"

// The card's options, described once: what each option is called, its entries, how its jumpers
// are drawn for each entry and which jumper to set on the card for each port. Everything that
// needs to know an option (the page's bindings, the configuration sheet, the steps after
// installing, the circles' spoken names) asks here by id; nothing else compares displayed text.
namespace card {

// In the order of the Settings menu.
enum class OptionId : uint8_t { Protocol, OutputTermination, InputTermination, Clock };
inline constexpr std::array<OptionId, 4> kOptionIds = {
    OptionId::Protocol, OptionId::OutputTermination, OptionId::InputTermination, OptionId::Clock};

enum class EntryId : uint8_t { Rs485, Rs422, TerminationOn, TerminationOff, X1, X4 };

// The names printed on the card's silkscreen. They stay as printed in every language: the
// stored layout's texts that are one of these are left out of the catalogues.
inline constexpr std::array<const char*, 9> kSilkscreenNames = {
    "RS422", "RS485-A", "RS485-B", "X1", "X4", "X1/X4", "COM", "LDO", "LDI"};

inline constexpr int kPortCount = 2;
inline constexpr int kEntryCount = 2; // every option of this card has two entries
inline constexpr int kMaxDrawnJumpers = 2;

// A jumper drawing of an option's panel: the page's component, whether it has three pins, and
// its size and orientation on the page.
struct DrawnJumper {
    const char* component;
    bool threePin;
    QSize size;
    TOrientationType orientation;
};

// A two-pin drawing's state beside a three-pin drawing's TJumperState.
inline constexpr int kJumperOpen = 0;
inline constexpr int kJumperClosed = 1;

struct Entry {
    EntryId id;
    const char* text; // as the option's list shows it
    // The state of each drawn jumper for this entry: a TJumperState for a three-pin drawing,
    // kJumperOpen or kJumperClosed for a two-pin one.
    std::array<int, kMaxDrawnJumpers> drawnStates;
};

// A jumper on the card: its option, its silkscreen name, the port it sets (0: both ports) and
// how the circle over it describes it to a screen reader.
struct CardJumper {
    OptionId option;
    const char* silkscreen;
    int port;
    const char* marks;
};

struct Option {
    OptionId id;
    const char* key;   // stable, for files and machine-readable output
    const char* title; // the circles' title and menu entry, without its "&"
    const char* circleTitle;
    const char* panel; // the page's components: the option's panel and its list
    const char* box;
    std::array<DrawnJumper, kMaxDrawnJumpers> drawn;
    int drawnCount;
    std::array<Entry, kEntryCount> entries;
    // The jumper on the card that sets the option for port 1 and for port 2, by silkscreen name.
    std::array<const char*, kPortCount> portJumper;

    std::span<const DrawnJumper> Drawn() const { return {drawn.data(), size_t(drawnCount)}; }
    QString Title() const { return QString::fromLatin1(title); }
    QString EntryText(int index) const;
    // The same as a person reads them, in the program's language; Title() and EntryText() are
    // what files and machine-readable output hold.
    QString DisplayTitle() const;
    QString DisplayEntryText(int index) const;
};

std::span<const Option> Options();
const Option& Describe(OptionId id);

// Every jumper on the card that a circle marks.
std::span<const CardJumper> CardJumpers();

std::optional<OptionId> OptionByTitle(const QString& title);
std::optional<OptionId> OptionByKey(const QString& key);
// The index of the entry with this text in the option's list; nullopt when it has none.
std::optional<int> EntryIndexOf(OptionId option, const QString& text);
// The entry's id; nullopt for an index outside the list.
std::optional<EntryId> EntryAt(OptionId option, int index);

// What to do on the card for an option's entry on a port (1 or 2), by the jumpers' silkscreen
// names, in the program's language; empty for an index outside the list.
QString JumperToSet(int port, OptionId option, int index);

} // namespace card

// One option of the card page as its list shows it: which option, and the chosen entry's index
// in its list (-1 while nothing is chosen). What a person reads comes from the card's
// description.
struct CardChoice {
    card::OptionId option = card::OptionId::Protocol;
    int index = -1;

    bool operator==(const CardChoice&) const = default;
    // The option's title and the chosen entry's text; the text is empty while nothing is chosen.
    QString Title() const { return card::Describe(option).Title(); }
    QString Text() const { return card::Describe(option).EntryText(index); }
    QString DisplayTitle() const { return card::Describe(option).DisplayTitle(); }
    QString DisplayText() const { return card::Describe(option).DisplayEntryText(index); }
    std::optional<card::EntryId> Entry() const { return card::EntryAt(option, index); }
};

// The page's four options in the Settings menu's order: Communication Protocol, Output
// Termination, Input Termination, Clock Rate.
using CardChoices = QList<CardChoice>;

// A choice as a record file names it: by the option's title, the entry's index and its text.
// Nothing when the title is not an option of this card or the index and text disagree.
std::optional<CardChoice> CardChoiceFromRecord(const QString& title, int index,
                                               const QString& text);

// The choice of `option`; nullptr when there is none.
const CardChoice* FindCardChoice(const CardChoices& choices, card::OptionId option);
