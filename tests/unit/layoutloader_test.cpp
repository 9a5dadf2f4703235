/*
 * Follows layout text on its way to live widgets. ParseLayout turns the text into a tree of nodes
 * carrying names, classes, properties and line numbers, and LoadLayout builds that tree into a
 * form from a class registry and a table of named handlers. One sample page is loaded whole, then
 * again with a single fragment changed per case, so an error message can be tied to one mistake.
 * The parser is also driven alone with values, broken texts and header shapes. The last two tests
 * leave layouts aside and pin down the size and list behaviour of the combo box and the label.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "setupctrls/board/boardimage.h"
#include "toolkit/combobox.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/layoutclasses.h"
#include "toolkit/layoutparser.h"

namespace {

// Adds TBoardImage to the toolkit's own classes, since the sample page uses both. A loader given a
// registry without it would have no entry for the page's Board.
tk::LayoutRegistry registryWithBoard() {
    tk::LayoutRegistry registry;
    tk::RegisterToolkitClasses(registry);
    registry.AddClass(QStringLiteral("TBoardImage"), [](QObject* parent, const tk::LayoutNode&) {
        QWidget* widget = tk::WidgetParentOf(parent);
        // The factory answers null when the parent offers no widget to sit in, so it makes no
        // board without a widget parent.
        return widget != nullptr ? new TBoardImage(widget) : nullptr;
    });
    return registry;
}

// The wrong-layout cases search this text for exact fragments such as "Left = 10". Rewording or
// reformatting a line here means updating the matching case as well.
const char* const kPage = R"(
# a small page
Page: TForm {
    Board: TBoardImage {
        Left = 142
        Top = 106
        Width = 600
        Height = 440
        Menu = Bar
        AutoSize = false
    }
    Name: TLabel {
        Left = 10
        Top = 6
        Caption = "X4"
        Alignment = taRightJustify
    }
    Box: TComboBox {
        Items = ["RS-485", "RS-422"]
        OnChange = BoxChange
        TabOrder = 0
    }
    Bar: TMainMenu {
        File: TMenuItem {
            Caption = "&File"
            Quit: TMenuItem {
                Caption = "&Exit"
                OnClick = QuitClick
            }
        }
    }
}
)";

// Parses and loads in the constructor; an empty error means both stages passed. The handlers
// capture this and write to calls, so the object has to stay where it was built for as long as the
// form can raise events.
struct Loaded {
    tk::TForm form;
    QStringList calls;
    QString error;

    explicit Loaded(const QString& text) {
        const tk::LayoutParseResult parsed = tk::ParseLayout(text);
        // A text that does not parse keeps the parser's message and leaves the form unbuilt, so a
        // test sees the first failing stage.
        if (!parsed.ok()) {
            error = parsed.error;
            return;
        }
        // Handlers are found by the name the layout gives. Each logs its own name and the
        // sender's, so a choice in Box is recorded as "BoxChange:Box" and shows both that the
        // right handler ran and who called it.
        tk::LayoutHandlers handlers{
            {QStringLiteral("BoxChange"),
             [this](QObject* s) { calls << "BoxChange:" + s->objectName(); }},
            {QStringLiteral("QuitClick"),
             [this](QObject* s) { calls << "QuitClick:" + s->objectName(); }}};
        error = tk::LoadLayout(parsed.root, &form, registryWithBoard(), handlers);
    }
};

// Replaces all occurrences of the fragment. One that is not in the page leaves the text as it was;
// the page then loads without error and the case fails on its missing message.
QString replaced(const char* from, const char* to) {
    QString text = QString::fromLatin1(kPage);
    text.replace(QString::fromLatin1(from), QString::fromLatin1(to));
    return text;
}

} // namespace

TEST(LayoutLoader, BuildsComponentsWithTheirPropertiesReferencesAndHandlers) {
    Loaded page{QString::fromLatin1(kPage)};
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();

    auto* board = page.form.findChild<TBoardImage*>(QStringLiteral("Board"));
    ASSERT_NE(board, nullptr);
    // The root's children go into the form's client area, so the layout's Left and Top count from
    // there and not from the form's own corner.
    EXPECT_EQ(board->parentWidget(), page.form.ClientArea());
    EXPECT_EQ(board->geometry(), QRect(142, 106, 600, 440));
    EXPECT_FALSE(board->AutoSize());
    EXPECT_EQ(board->Menu(), page.form.menuBar()); // named before the menu existed

    auto* label = page.form.findChild<tk::TLabel*>(QStringLiteral("Name"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), QStringLiteral("X4"));
    EXPECT_EQ(label->Alignment(), tk::taRightJustify);

    auto* box = page.form.findChild<tk::TComboBox*>(QStringLiteral("Box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Items(), (QStringList{QStringLiteral("RS-485"), QStringLiteral("RS-422")}));
    // A plain QComboBox selects its first item as soon as one is added; here the layout's two
    // items must leave the selection empty.
    EXPECT_EQ(box->ItemIndex(), -1);
    box->SetItemIndex(1); // from code: no event
    EXPECT_TRUE(page.calls.isEmpty());
    // Qt emits activated for a user's choice and not for a change from code, so emitting it by
    // hand is enough to reach the OnChange handler.
    emit box->activated(0); // the user's choice
    EXPECT_EQ(page.calls, QStringList{QStringLiteral("BoxChange:Box")});

    // Only File is at the top level of the bar; Quit, nested inside it in the layout, must turn up
    // as the action of File's menu.
    ASSERT_EQ(page.form.menuBar()->actions().size(), 1);
    QMenu* file = page.form.findChild<QMenu*>(QStringLiteral("File"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    auto* quit = page.form.findChild<QAction*>(QStringLiteral("Quit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(file->actions(), QList<QAction*>{quit});
    quit->trigger();
    EXPECT_EQ(page.calls.last(), QStringLiteral("QuitClick:Quit"));
}

// The rows cover unknown names, values of the wrong type, a root of another class, a repeated
// component name and a child its parent cannot hold. "Menu = Name" differs from "Menu = NoSuchBar"
// in that the component exists but is a label.
TEST(LayoutLoader, NamesWhatTheLayoutGotWrong) {
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"Name: TLabel", "Name: TNoSuchClass", "unknown class TNoSuchClass"},
        {"Caption = \"X4\"", "Colour = 3", "unknown property Colour of Name"},
        {"Menu = Bar", "Menu = NoSuchBar", "unknown component NoSuchBar"},
        {"Menu = Bar", "Menu = Name", "Name is a TLabel, not a QMenuBar"},
        {"OnChange = BoxChange", "OnChange = NoSuchHandler", "unknown handler NoSuchHandler"},
        {"taRightJustify", "taSideways", "unknown value for Alignment"},
        {"AutoSize = false", "AutoSize = 3", "Board.AutoSize cannot take this value"},
        {"Left = 10", "Left = \"ten\"", "Left needs a number"},
        {"Page: TForm", "Page: TMainForm", "the layout is for TMainForm"},
        {"Box: TComboBox", "Name: TComboBox", "a second component named Name"},
        {"Quit: TMenuItem", "Quit: TLabel", "class TLabel cannot be placed in File"},
    };
    for (const auto& c : cases) {
        Loaded page{replaced(c.from, c.to)};
        EXPECT_TRUE(page.error.contains(QString::fromLatin1(c.message)))
            << c.to << " gave: " << page.error.toStdString();
    }
}

TEST(LayoutParser, ReadsValuesAndReportsSyntaxErrorsWithTheirLine) {
    const tk::LayoutParseResult parsed = tk::ParseLayout(QStringLiteral(
        "Root: T {\n  A = -12\n  B = 0xFF\n  C = \"say \\\"hi\\\" \\\\ \"\n  D = {akLeft, akTop}\n"
        "  E = [\n    \"one\"\n    \"\"\n  ]\n  F = otLeft\n}\n"));
    ASSERT_TRUE(parsed.ok()) << parsed.error.toStdString();
    const auto& p = parsed.root.properties;
    ASSERT_EQ(p.size(), 6);
    // std::get throws when the value holds another type, so these lines check the kind of value
    // the parser chose as well as its content; 0xFF reads as 15 * 16 + 15 = 255.
    EXPECT_EQ(std::get<qint64>(p[0].value), -12);
    EXPECT_EQ(std::get<qint64>(p[1].value), 255);
    // Behind the C++ escapes the layout says \"hi\" and \\, which read as plain quotes and one
    // backslash. The space before the closing quote belongs to the value.
    EXPECT_EQ(std::get<QString>(p[2].value), QStringLiteral("say \"hi\" \\ "));
    EXPECT_EQ(std::get<tk::LayoutSet>(p[3].value).names,
              (QStringList{QStringLiteral("akLeft"), QStringLiteral("akTop")}));
    EXPECT_EQ(std::get<QStringList>(p[4].value), (QStringList{QStringLiteral("one"), QString()}));
    EXPECT_EQ(std::get<tk::LayoutIdentifier>(p[5].value).name, QStringLiteral("otLeft"));
    EXPECT_EQ(p[5].line, 10);

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"", "the layout is empty"},
        {"Root: T {\n  A = 1\n", "component Root is not closed"},
        {"Root: T {\n  A 1\n}\n", "line 2: expected 'Property = value'"},
        {"Root: T {\n  A = \"open\n}\n", "line 2: malformed string"},
        {"Root: T {\n  A = [\n  \"x\"\n", "list is not closed"},
        {"Root: T {\n  A = 12abc\n}\n", "unreadable value"},
        {"Root: T {\n}\nMore: T {\n}\n", "text after the root component"},
    };
    for (const auto& b : bad) {
        const tk::LayoutParseResult r = tk::ParseLayout(QString::fromLatin1(b.text));
        EXPECT_TRUE(r.error.contains(QString::fromLatin1(b.error)))
            << b.text << " gave: " << r.error.toStdString();
    }
}

// Names are ASCII identifiers; the separators may have ASCII white space around them, and
// nothing may follow a header's brace.
TEST(LayoutParser, ScansHeadersAndPropertiesByTheirShape) {
    const struct {
        const char* header;
        const char* property;
        const char* error; // empty when the layout reads
    } cases[] = {
        {"Root: T {", "A = 1", ""},
        {"Root:T{", "A=1", ""},
        {"_r9 \t:\v T_2\f{", "_a9\t=\t1", ""},
        {"Root : T {", "A = {a_1, _b}", ""},
        {"9Root: T {", "A = 1", "line 1: expected 'Name: Class {'"},
        {"Root T {", "A = 1", "line 1: expected 'Name: Class {'"},
        {"Root: : T {", "A = 1", "line 1: expected 'Name: Class {'"},
        {"Root: T { x", "A = 1", "line 1: expected 'Name: Class {'"},
        {"R\u00e9: T {", "A = 1", "line 1: expected 'Name: Class {'"},
        {"Root: T\u00a0{", "A = 1", "line 1: expected 'Name: Class {'"},
        {"Root: T {", "A 1", "line 2: expected 'Property = value'"},
        {"Root: T {", "A =", "line 2: expected 'Property = value'"},
        {"Root: T {", "= 1", "line 2: expected 'Property = value'"},
        {"Root: T {", "\u00c4 = 1", "line 2: expected 'Property = value'"},
        {"Root: T {", "A = b c", "line 2: unreadable value 'b c'"},
        {"Root: T {", "A = b\u00e9", "line 2: unreadable value 'b\u00e9'"},
        {"Root: T {", "A = {a, 1b}", "line 2: malformed set member '1b'"},
    };
    for (const auto& c : cases) {
        // The accented letters take two bytes in UTF-8; fromLatin1 would turn each into two
        // characters and change what the error messages quote.
        const QString header = QString::fromUtf8(c.header);
        const QString text =
            header + QStringLiteral("\n") + QString::fromUtf8(c.property) + QStringLiteral("\n}\n");
        const tk::LayoutParseResult r = tk::ParseLayout(text);
        // Compared whole, not with contains, so a valid shape must give no message at all.
        EXPECT_EQ(r.error.toStdString(), c.error) << c.header << " / " << c.property;
    }
    // The table shows that this spacing is accepted; parsing it again shows that none of the white
    // space ends up in the names or the value.
    const tk::LayoutParseResult spaced =
        tk::ParseLayout(QStringLiteral("_r9 \t:\v T_2\f{\n_a9\t=\t _b7\n}\n"));
    ASSERT_TRUE(spaced.ok()) << spaced.error.toStdString();
    EXPECT_EQ(spaced.root.name, QStringLiteral("_r9"));
    EXPECT_EQ(spaced.root.className, QStringLiteral("T_2"));
    ASSERT_EQ(spaced.root.properties.size(), 1);
    EXPECT_EQ(spaced.root.properties[0].name, QStringLiteral("_a9"));
    EXPECT_EQ(std::get<tk::LayoutIdentifier>(spaced.root.properties[0].value).name,
              QStringLiteral("_b7"));
}

// A box makes its drop-down list (a popup window with a list view) only when the list first
// opens; its rows then have the box's item height, and follow a change of it.
TEST(ComboBox, MakesItsListOnTheFirstOpeningWithRowsAtTheItemHeight) {
    QWidget window;
    auto* box = new tk::TComboBox(&window);
    box->setGeometry(10, 10, 96, 21);
    box->SetItems({QStringLiteral("X1"), QStringLiteral("X4")});
    box->SetItemHeight(13);
    box->SetItemIndex(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A full paint of the closed box must not create the list either.
    box->repaint();
    EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr);

    box->showPopup();
    auto* list = box->findChild<QAbstractItemView*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->sizeHintForRow(0), 13);
    box->hidePopup();
    box->SetItemHeight(20);
    // Uses the pointer from before hidePopup: the list outlives its closing and takes the new
    // height while hidden.
    EXPECT_EQ(list->sizeHintForRow(1), 20);
}

TEST(Label, StaysSizedToItsCaptionWhenItsFontChanges) {
    QWidget parent;
    auto* label = new tk::TLabel(&parent);
    label->setGeometry(168, 6, 13, 13);
    label->SetAlignment(tk::taRightJustify);
    label->SetCaption(QStringLiteral("X4"));
    // Read after the caption is set, so the comparison below measures the font change alone and
    // not the first fit to the text.
    const int right = label->geometry().right();
    QFont bigger = label->font();
    bigger.setPixelSize(30);
    label->setFont(bigger);
    EXPECT_EQ(label->width(), QFontMetrics(bigger).horizontalAdvance(QStringLiteral("X4")));
    EXPECT_EQ(label->geometry().right(), right); // right-justified: the right edge stays
}
