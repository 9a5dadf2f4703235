// The installed-card list built through the real driver binding, against one fake library per
// process (see CMakeLists.txt). These variables tell what to expect of the variant:
//   QX_EXPECT_LOADED   1 when the library must be loaded after the build, 0 when not
//   QX_EXPECT_CALLS    how many times one build calls GetNumCards (0 or 1)
//   QX_EXPECT_ASKED    how many card indices the page is asked about (the count, capped)
#include <gtest/gtest.h>
#include <optional>

#include <dlfcn.h>

#include <QElapsedTimer>
#include <QMenu>
#include <cstdlib>

#include "driver/llqlxdrv.h"
#include "setupctrls/supporter/pciform.h"
#include "setupctrls/supporter/setupsupporter.h"
#include "toolkit/application.h"
#include "toolkit/captionkey.h"
#include "toolkit/messagebox.h"

namespace {

int RequiredEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        ADD_FAILURE() << name << " is not set; run this test through ctest";
        return -1;
    }
    return std::atoi(value);
}

// How often the loaded fake library's GetNumCards ran so far; -1 while it is not loaded.
int GetNumCardsCalls() {
    void* handle = dlopen(LLQLXDRV::kDriverLibraryName, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return -1;
    using Calls = int (*)();
    auto calls = reinterpret_cast<Calls>(dlsym(handle, "FakeGetNumCardsCalls"));
    const int result = calls != nullptr ? calls() : -1;
    dlclose(handle); // drops only the reference taken above
    return result;
}

// A main form with "&Edit" and a File menu (captioned as given, with an Exit entry) and a
// supporter whose card texts name each card, except `emptyIndex`.
class CardList : public ::testing::Test {
protected:
    std::optional<tk::ScopedMessageBoxAnswer> m_boxGuard;
    void SetUp() override {
        m_boxGuard.emplace([this](const tk::TMessageBoxRequest& r) {
            m_boxes.append(r);
            return tk::IDOK;
        });
        tk::TApplication::Instance().SetMainForm(&m_form);
        m_asked = RequiredEnv("QX_EXPECT_ASKED");
    }
    void TearDown() override {
        m_boxGuard.reset();
        tk::TApplication::Instance().SetMainForm(nullptr);
        EXPECT_TRUE(m_boxes.isEmpty());
    }

    QMenu* Build(const QString& fileCaption, int32_t emptyIndex) {
        m_form.menuBar()->addMenu(QStringLiteral("&Edit"));
        QMenu* file = m_form.menuBar()->addMenu(fileCaption);
        tk::SetCaptionKey(file->menuAction(), fileCaption);
        file->addAction(QStringLiteral("E&xit"));
        m_supporter = new TSetupSupporter(&m_form);
        m_supporter->SetCardNameA(QStringLiteral("QX-LINK-2"));
        m_supporter->SetOnGetCardString([this, emptyIndex](QObject* sender, int32_t index) {
            EXPECT_EQ(sender, m_supporter);
            m_indices.append(index);
            return index == emptyIndex ? QString() : QStringLiteral("Card %1").arg(index);
        });
        const int callsBefore = GetNumCardsCalls();
        QElapsedTimer clock;
        clock.start();
        m_supporter->CreateSupportForms();
        m_buildMs = clock.elapsed();
        const bool loaded = RequiredEnv("QX_EXPECT_LOADED") == 1;
        EXPECT_EQ(GetNumCardsCalls() >= 0, loaded);
        if (loaded) {
            EXPECT_EQ(GetNumCardsCalls() - std::max(callsBefore, 0),
                      RequiredEnv("QX_EXPECT_CALLS"));
        }
        return file;
    }

    // The lines listed when every index but `emptyIndex` names a card.
    QStringList ExpectedLines(int32_t emptyIndex) const {
        QStringList lines;
        for (int32_t i = 0; i < m_asked; ++i)
            if (i != emptyIndex)
                lines.append(QStringLiteral("Card %1").arg(i));
        return lines.isEmpty() ? QStringList({"No Card Found"}) : lines;
    }

    QList<int32_t> ExpectedIndices() const {
        QList<int32_t> out;
        for (int32_t i = 0; i < m_asked; ++i)
            out.append(i);
        return out;
    }

    QString ExpectedHeader(int32_t emptyIndex) const {
        return ExpectedLines(emptyIndex) == QStringList({"No Card Found"})
                   ? QStringLiteral("No QX-LINK-2 Series Card Found")
                   : QStringLiteral("QX-LINK-2 Series Settings Program");
    }

    tk::TForm m_form;
    TSetupSupporter* m_supporter = nullptr;
    int32_t m_asked = 0;
    QList<int32_t> m_indices;
    qint64 m_buildMs = 0;
    QList<tk::TMessageBoxRequest> m_boxes;
};

} // namespace

TEST_F(CardList, EveryNamedCardIsListedInIndexOrder) {
    QMenu* file = Build(QStringLiteral("&File"), -1);
    EXPECT_EQ(m_indices, ExpectedIndices());
    TPCIForm* list = m_supporter->PCIForm();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->Lines(), ExpectedLines(-1));
    EXPECT_EQ(m_supporter->HeaderLabel()->text(), ExpectedHeader(-1));
    ASSERT_EQ(file->actions().size(), 2);
    EXPECT_EQ(file->actions().first()->objectName(), QStringLiteral("DisplayPCI"));
    // However large the driver's count, the build asks at most the cap and ends at once.
    EXPECT_LE(m_indices.size(), kMaxListedCards);
    EXPECT_LT(m_buildMs, 5000);
}

TEST_F(CardList, AnEmptyLineIsLeftOut) {
    Build(QStringLiteral("&File"), 1);
    EXPECT_EQ(m_indices, ExpectedIndices());
    ASSERT_NE(m_supporter->PCIForm(), nullptr);
    EXPECT_EQ(m_supporter->PCIForm()->Lines(), ExpectedLines(1));
    EXPECT_EQ(m_supporter->HeaderLabel()->text(), ExpectedHeader(1));
}

TEST_F(CardList, FileWithoutTheAmpersandGetsNoEntryButTheListIsBuilt) {
    QMenu* file = Build(QStringLiteral("File"), -1);
    EXPECT_EQ(file->actions().size(), 1);
    EXPECT_EQ(m_form.findChild<QAction*>(QStringLiteral("DisplayPCI")), nullptr);
    ASSERT_NE(m_supporter->PCIForm(), nullptr);
    EXPECT_TRUE(m_supporter->PCIForm()->isVisible());
    EXPECT_EQ(m_supporter->PCIForm()->Lines(), ExpectedLines(-1));
    EXPECT_EQ(m_indices, ExpectedIndices());
}
