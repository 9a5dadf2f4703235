// No translated text may be cut off. In every shipped language (and in English, the texts as
// written), every window the program builds is shown and every text on it is measured with its
// control's own font against the control's size: a text that does not fit fails the test with
// the language, the window, the control and the text. The walk goes over the widget trees, so
// a control added later is measured too; a text-carrying control of a kind it cannot measure
// fails as well.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/linuxportsform.h"
#include "app/mainform.h"
#include "app/sheet/sheetform.h"
#include "app/translations.h"
#include "setupctrls/board/boardhighlight.h"
#include "setupctrls/board/optiongroup.h"
#include "setupctrls/board/popupform.h"
#include "setupctrls/supporter/helpform.h"
#include "setupctrls/supporter/pciform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "setupctrls/supporter/techform.h"
#include "tests/unit/fakesysfs.h"
#include "tests/unit/testsupport.h"
#include "toolkit/application.h"
#include "toolkit/events.h"
#include "toolkit/messagebox.h"

namespace {

// Where a text does not fit: what it needs and what the control gives it, in pixels.
struct Misfit {
    QString control;
    QString text;
    QSize need;
    QSize room;
};

// The control's name as a path from its window ("ClockPanel/ClockBox"); a control without a
// name is called by its class.
QString ControlName(const QWidget* control) {
    QStringList parts;
    for (const QWidget* w = control; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            parts.prepend(name);
        else if (w == control)
            parts.prepend(QString::fromLatin1(w->metaObject()->className()));
    }
    return parts.join(QLatin1Char('/'));
}

// A caption as shown: "&&" is one ampersand, another "&" marks the accelerator and is not
// drawn.
QString ShownText(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The widget the user sees a control's part of: none of a control is cut off by its parent
// unless the parent scrolls.
bool InsideParent(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr || control->isWindow())
        return true;
    if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr)
        return true; // a scroll area's viewport
    return parent->rect().contains(control->geometry());
}

class FitWalk {
public:
    // Measures every shown text control of `window`.
    std::vector<Misfit> Window(QWidget* window) {
        m_misfits.clear();
        OnScreen(window);
        Caption(window);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isWindow() || !control->isVisibleTo(window))
                continue;
            Control(control);
        }
        return std::move(m_misfits);
    }

private:
    void Fail(const QWidget* control, const QString& text, QSize need, QSize room) {
        m_misfits.push_back({ControlName(control), text, need, room});
    }

    // A size that must fit: width and height both.
    void Need(const QWidget* control, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height())
            Fail(control, text, need, room);
    }

    void Control(QWidget* control) {
        if (auto* label = qobject_cast<QLabel*>(control))
            return Label(label);
        if (auto* button = qobject_cast<QPushButton*>(control))
            return PushButton(button);
        if (qobject_cast<QCheckBox*>(control) != nullptr ||
            qobject_cast<QRadioButton*>(control) != nullptr)
            return CheckButton(static_cast<QAbstractButton*>(control));
        if (auto* box = qobject_cast<QComboBox*>(control))
            return ComboBox(box);
        if (auto* group = qobject_cast<QGroupBox*>(control))
            return GroupBox(group);
        if (auto* tabs = qobject_cast<QTabBar*>(control))
            return TabBar(tabs);
        if (auto* bar = qobject_cast<QMenuBar*>(control))
            return MenuBar(bar);
        if (auto* table = qobject_cast<QTableWidget*>(control))
            return Table(table);
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button != nullptr && !button->text().isEmpty())
            Fail(control, button->text(), {}, {}); // a kind of button this walk cannot measure
        else if (auto* edit = qobject_cast<QLineEdit*>(control);
                 edit != nullptr && !edit->text().isEmpty())
            Fail(control, edit->text(), {}, {});
    }

    void Label(QLabel* label) {
        const QString text = label->text();
        if (text.isEmpty())
            return;
        const QRect room = label->contentsRect();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            // Qt lays rich text out in a document: its own measure for the width it has.
            const QSize need = label->wordWrap()
                                   ? QSize(room.width(), label->heightForWidth(label->width()))
                                   : label->sizeHint();
            Need(label, text, need,
                 label->wordWrap() ? QSize(room.width(), label->height()) : label->size());
        } else if (label->wordWrap() || text.contains(QLatin1Char('\n'))) {
            const int mnemonic = label->buddy() != nullptr ? Qt::TextShowMnemonic : 0;
            const int flags = mnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect bounds = label->fontMetrics().boundingRect(
                QRect(0, 0, label->wordWrap() ? room.width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                flags, text);
            Need(label, text, bounds.size(), room.size());
        } else {
            // One line, as wide as its characters' advances (what the kit's labels size to).
            const QString shown = label->buddy() != nullptr ? ShownText(text) : text;
            Need(
                label, text,
                QSize(label->fontMetrics().horizontalAdvance(shown), label->fontMetrics().height()),
                room.size());
        }
        if (!InsideParent(label))
            Fail(label, text, label->geometry().size(), label->parentWidget()->size());
    }

    // A push button shows its text between the style's margins and frame (and its default
    // button indicator); the style's own minimum width for buttons is a preference, not room
    // the text needs.
    void PushButton(QPushButton* button) {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle* style = button->style();
        const QSize text(button->fontMetrics().horizontalAdvance(ShownText(button->text())),
                         button->fontMetrics().height());
        int frame = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        if (button->isDefault() || button->autoDefault())
            frame += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
        int iconWidth = 0;
        if (!button->icon().isNull())
            iconWidth = button->iconSize().width() + 4;
        Need(button, button->text(), QSize(text.width() + iconWidth + frame, text.height()),
             button->size());
        if (!InsideParent(button))
            Fail(button, button->text(), button->geometry().size(), button->parentWidget()->size());
    }

    // Check boxes and radio buttons: indicator, spacing and text, as the style sizes them.
    void CheckButton(QAbstractButton* button) {
        if (button->text().isEmpty())
            return;
        Need(button, button->text(), button->sizeHint(), button->size());
        if (!InsideParent(button))
            Fail(button, button->text(), button->geometry().size(), button->parentWidget()->size());
    }

    // A drop-down list shows the chosen entry in its edit field (the box less its frame and
    // arrow), one pixel in from either side; every entry may be the chosen one. The open list
    // widens itself to its entries.
    void ComboBox(QComboBox* box) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        constexpr int kLabelInset = 2;
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            const QSize need(box->fontMetrics().horizontalAdvance(text) + kLabelInset,
                             box->fontMetrics().height());
            Need(box, text, need, field.size());
        }
        if (!InsideParent(box))
            Fail(box, box->currentText(), box->geometry().size(), box->parentWidget()->size());
    }

    // The title and the contents' least size, as the style sizes the box.
    void GroupBox(QGroupBox* group) {
        Need(group, group->title(), group->minimumSizeHint(), group->size());
    }

    void TabBar(QTabBar* tabs) {
        const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QSize text(tabs->fontMetrics().horizontalAdvance(ShownText(tabs->tabText(i))),
                             tabs->fontMetrics().height());
            Need(tabs, tabs->tabText(i), QSize(text.width() + space, text.height()),
                 tabs->tabRect(i).size());
        }
    }

    // Menus widen themselves; the menu bar must show every title without its overflow button.
    void MenuBar(QMenuBar* bar) {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible())
                continue;
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || !bar->rect().contains(place))
                Fail(bar, action->text(), place.size(), bar->size());
        }
    }

    // The header's titles and the cells' texts against their columns, with the style's
    // margins; a column a table scrolls to is not cut off, one narrower than its text is.
    void Table(QTableWidget* table) {
        const QHeaderView* header = table->horizontalHeader();
        const int headerMargin = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin);
        const int cellMargin =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int column = 0; column < table->columnCount(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const int width = header->sectionSize(column);
            if (const QTableWidgetItem* title = table->horizontalHeaderItem(column)) {
                const QFontMetrics metrics(header->font());
                Need(table, title->text(),
                     QSize(metrics.horizontalAdvance(title->text()) + headerMargin, 0),
                     QSize(width, 0));
            }
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem* item = table->item(row, column);
                if (item == nullptr || item->text().isEmpty())
                    continue;
                const QFontMetrics metrics(item->font());
                Need(table, item->text(),
                     QSize(metrics.horizontalAdvance(item->text()) + cellMargin, 0),
                     QSize(width, 0));
            }
        }
    }

    // A window larger than the screen's work area has its far side cut off, whatever its
    // controls make room for.
    void OnScreen(QWidget* window) {
        const QSize room = window->screen()->availableGeometry().size();
        const QSize outer = window->frameGeometry().size();
        if (outer.width() > room.width() || outer.height() > room.height())
            m_misfits.push_back({QStringLiteral("(window)"), window->windowTitle(), outer, room});
    }

    // A window's caption in a title bar of the window's width, as the style lays a title bar
    // out (the window manager draws its own, of much the same make).
    void Caption(QWidget* window) {
        const QString title = window->windowTitle();
        if (title.isEmpty())
            return;
        QStyleOptionTitleBar option;
        option.initFrom(window);
        option.text = title;
        option.titleBarFlags = window->windowFlags();
        option.titleBarState = window->windowState();
        const QStyle* style = window->style();
        option.rect = QRect(0, 0, window->frameGeometry().width(),
                            style->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
        const QRect label =
            style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, window);
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        const QSize need(metrics.horizontalAdvance(title), metrics.height());
        if (need.width() > label.width())
            m_misfits.push_back({QStringLiteral("(caption)"), title, need, label.size()});
    }

    std::vector<Misfit> m_misfits;
};

// The languages to measure: English, the texts as written, and every shipped catalogue.
std::vector<std::string> Languages() {
    std::vector<std::string> languages = {"en"};
    for (const QString& language : ProgramTranslations::Shipped())
        languages.push_back(language.toStdString());
    return languages;
}

// One language's catalogues (none for English) and its number and date forms, for the test.
class LanguageScope {
public:
    explicit LanguageScope(const QString& language)
        : m_translations(language == QLatin1String("en") ? QString() : language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {
        QLocale::setDefault(QLocale(language));
    }
    ~LanguageScope() { QLocale::setDefault(m_previous); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    QLocale m_previous; // the default locale before
    ProgramTranslations m_translations;
};

// The page is the application's main form while it lives, so that its shared windows are
// built at the first idle moment, as in the program.
class MainFormScope {
public:
    explicit MainFormScope(tk::TForm* form) { tk::TApplication::Instance().SetMainForm(form); }
    ~MainFormScope() { tk::TApplication::Instance().SetMainForm(nullptr); }
    MainFormScope(const MainFormScope&) = delete;
    MainFormScope& operator=(const MainFormScope&) = delete;
};

const QString kCard = QStringLiteral("0000:03:00.0");

class TextFit : public ::testing::TestWithParam<std::string> {
protected:
    // Shows `window`, measures it and reports every misfit under `form`.
    void Measure(const QString& form, QWidget* window) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << form.toStdString();
        testsupport::FlushPaints();
        QString file =
            QStringLiteral("textfit-%1-%2").arg(QString::fromStdString(GetParam()), form);
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        testsupport::SaveArtifact(window->grab().toImage(), file + QStringLiteral(".png"));
        for (const Misfit& misfit : FitWalk().Window(window))
            ADD_FAILURE() << "language " << GetParam() << ", window " << form.toStdString()
                          << ", control " << misfit.control.toStdString() << ": \""
                          << misfit.text.toStdString() << "\" needs " << misfit.need.width() << "x"
                          << misfit.need.height() << ", has " << misfit.room.width() << "x"
                          << misfit.room.height();
    }

    // The message box the program would show for `request`.
    void MeasureMessageBox(const QString& form, const tk::TMessageBoxRequest& request) {
        const std::unique_ptr<QMessageBox> box =
            tk::BuildMessageBox(request.parent, request.text, request.caption, request.flags);
        Measure(form, box.get());
        box->hide();
    }
};

TEST_P(TextFit, EveryWindowPopupAndMessage) {
    const LanguageScope language(QString::fromStdString(GetParam()));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    TMainForm page;
    ASSERT_TRUE(page.LayoutError().isEmpty()) << page.LayoutError().toStdString();
    // With card texts the page has the installed-card list too.
    page.SetSup()->SetOnGetCardString([](QObject*, int32_t index) {
        return index == 0 ? QStringLiteral("QX-LINK-2 at 0000:03:00.0") : QString();
    });
    const MainFormScope mainForm(&page);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(testsupport::WaitFor([&] { return page.SetSup()->HelpForm() != nullptr; }));
    Measure(QStringLiteral("main window"), &page);

    const QList<TBoardHighlight*> circles = page.findChildren<TBoardHighlight*>();
    ASSERT_FALSE(circles.isEmpty());
    for (TBoardHighlight* circle : circles) {
        circle->Press(); // opens the group's popup, pinned
        TPopupForm* popup = circle->Group()->Popup();
        ASSERT_NE(popup, nullptr) << circle->objectName().toStdString();
        Measure(QStringLiteral("popup of ") + circle->objectName(), popup);
        popup->Close();
    }

    Measure(QStringLiteral("help window"), page.SetSup()->HelpForm());
    Measure(QStringLiteral("technical support window"), page.SetSup()->TechForm());
    ASSERT_NE(page.SetSup()->PCIForm(), nullptr);
    Measure(QStringLiteral("installed-card list"), page.SetSup()->PCIForm());

    TConfigurationSheetForm sheetForm(
        page, std::make_shared<sheet::RecordStore>(folder.filePath(QStringLiteral("sheet.conf"))),
        &page);
    Measure(QStringLiteral("configuration sheet, nothing marked"), &sheetForm);
    // Marked ports show when they were set, and what differs once the page changes: every
    // list moves from its first entry to its last.
    sheetForm.SetMarked(0, true);
    sheetForm.SetMarked(1, true);
    for (const card::OptionId option : card::kOptionIds) {
        tk::TComboBox* box = page.OptionBox(option);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->currentIndex(), 0);
        box->setCurrentIndex(box->count() - 1);
        tk::Fire(box->OnChange(), box);
    }
    Measure(QStringLiteral("configuration sheet, marked and changed"), &sheetForm);
    sheetForm.ClearMarks(); // the rows show the page's choices: the last entries
    Measure(QStringLiteral("configuration sheet, last entries"), &sheetForm);

    FakeSysfs sysfs(folder.filePath(QStringLiteral("machine")));
    sysfs.AddPciFunction(kCard, QStringLiteral("0x1d44"), QStringLiteral("0x2002"),
                         QStringLiteral("0x070002"));
    sysfs.AddPort(QStringLiteral("ttyS4"), QStringLiteral("4"), QStringLiteral("1843200"), kCard);
    sysfs.AddPort(QStringLiteral("ttyS5"), QStringLiteral("4"), QString(), kCard, false);
    sysfs.AddPort(QStringLiteral("ttyS0"), QStringLiteral("4"), QStringLiteral("1843200"));
    TLinuxPortsForm linuxForm(page, &page, sysfs.SysfsRoot(), sysfs.DevRoot());
    Measure(QStringLiteral("Linux window"), &linuxForm);

    // The message boxes the program builds itself, as far as a test reaches them.
    std::vector<tk::TMessageBoxRequest> asked;
    {
        const tk::ScopedMessageBoxAnswer answer([&](const tk::TMessageBoxRequest& request) {
            asked.push_back(request);
            return tk::IDCANCEL;
        });
        linuxForm.CheckPorts();
        EXPECT_FALSE(linuxForm.SaveRuleAs(folder.filePath(QStringLiteral("missing/x.rules"))));
        // A calibration run, which this page never starts: without its handler, then with
        // every channel failing.
        TSetupSupporter* supporter = page.SetSup();
        supporter->StartCalibration();
        ASSERT_TRUE(testsupport::WaitFor([&] { return asked.size() == 3; }));
        supporter->SetOnGetCalibString([](QObject*, uint8_t, bool&) { return QString(); });
        supporter->StartCalibration();
        ASSERT_TRUE(testsupport::WaitFor([&] { return asked.size() == 4; }));
    }
    ASSERT_EQ(asked.size(), 4U);
    for (const tk::TMessageBoxRequest& request : asked)
        MeasureMessageBox(QStringLiteral("message box \"") + request.caption + QLatin1Char('"'),
                          request);

    // The verdicts of a check: one port read and set otherwise than the page needs, one not
    // read.
    linuxForm.SetPortReader([](const linuxports::SerialPortInfo& port) {
        linuxports::PortReading reading;
        if (port.name == QLatin1String("ttyS0")) {
            reading.failure = linuxports::PortFailure::PermissionDenied;
            reading.reason = QStringLiteral("permission denied");
            return reading;
        }
        reading.serial.baudBase = 115200;
        reading.rs485 = linuxports::Rs485Settings{};
        return reading;
    });
    {
        const tk::ScopedMessageBoxAnswer answer(
            [](const tk::TMessageBoxRequest& /*request*/) { return tk::IDOK; });
        linuxForm.CheckPorts();
    }
    ASSERT_TRUE(linuxForm.CurrentCheck().has_value());
    Measure(QStringLiteral("Linux window, checked"), &linuxForm);
}

// The languages measured above are those of the catalogues in the resources, the languages the
// build compiles (QX_LANGUAGES, separated by spaces here), sorted by name.
TEST(ProgramLanguage, ShippedNamesEveryCompiledCatalogue) {
    QStringList compiled = QStringLiteral(QX_SHIPPED_LANGUAGES).split(QLatin1Char(' '));
    compiled.sort();
    EXPECT_EQ(ProgramTranslations::Shipped().join(QLatin1Char(' ')).toStdString(),
              compiled.join(QLatin1Char(' ')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

// The measure catches what it is for: a translation too long for its control fails, naming
// the control, and the same text fits a control made wide enough.
TEST(FitWalk, FindsATextTooLongForItsControl) {
    QWidget window;
    window.resize(300, 100);
    auto* button = new QPushButton(QStringLiteral("&Précédent et encore"), &window);
    button->setObjectName(QStringLiteral("PreviousButton"));
    button->setGeometry(6, 6, TPopupForm::kButtonWidth, TPopupForm::kButtonHeight);
    auto* box = new QComboBox(&window);
    box->setObjectName(QStringLiteral("TermoutBox"));
    box->addItems({QStringLiteral("On"), QStringLiteral("Terminaison désactivée, vraiment")});
    box->setGeometry(6, 40, 131, 21);
    auto* label = new QLabel(QStringLiteral("A label that runs past the window's edge"), &window);
    label->setGeometry(250, 70, 200, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    std::vector<Misfit> misfits = FitWalk().Window(&window);
    QStringList found;
    for (const Misfit& misfit : misfits)
        found << misfit.control + QLatin1Char(':') + misfit.text;
    EXPECT_TRUE(found.contains(QStringLiteral("PreviousButton:&Précédent et encore")))
        << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("TermoutBox:Terminaison désactivée, vraiment")))
        << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("TermoutBox:On")));
    EXPECT_TRUE(found.contains(QStringLiteral("QLabel:A label that runs past the window's edge")))
        << found.join(QLatin1Char('\n')).toStdString();

    button->setGeometry(6, 6, 200, TPopupForm::kButtonHeight);
    box->setGeometry(6, 40, 290, 21);
    label->setGeometry(6, 70, 290, 20);
    EXPECT_TRUE(FitWalk().Window(&window).empty());
}

} // namespace
