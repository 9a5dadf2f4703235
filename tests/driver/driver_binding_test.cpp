// Binding of the driver library against one fake variant per process: the binding happens once
// per process, so CMake runs this program once per variant, with LD_LIBRARY_PATH pointing at
// that variant's folder and these variables telling what to expect:
//   QX_EXPECT_LOADED     1 when the library must load, 0 when it must not
//   QX_EXPECT_AVAILABLE  1 when all entry points must be found
//   QX_EXPECT_CARDS      what GetNumCards must return
//   QX_EXPECT_MISSING    comma-separated entry points the loaded library lacks (may be empty)
// The tests run in the order written: the first one sees the process before any binding.
#include <algorithm>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "driver/llqlxdrv.h"

namespace {

std::string RequiredEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        ADD_FAILURE() << name << " is not set; run this test through ctest";
        return {};
    }
    return value;
}

struct Expectation {
    bool loaded = false;
    bool available = false;
    std::int32_t cards = 0;
    std::set<std::string> missing;
};

Expectation ReadExpectation() {
    Expectation e;
    e.loaded = RequiredEnv("QX_EXPECT_LOADED") == "1";
    e.available = RequiredEnv("QX_EXPECT_AVAILABLE") == "1";
    e.cards = static_cast<std::int32_t>(std::stol(RequiredEnv("QX_EXPECT_CARDS")));
    std::istringstream names(RequiredEnv("QX_EXPECT_MISSING"));
    for (std::string name; std::getline(names, name, ',');)
        if (!name.empty())
            e.missing.insert(name);
    return e;
}

// The driver library as this process already has it loaded, or null. RTLD_NOLOAD never loads.
class LoadedDriver {
public:
    LoadedDriver() : m_handle(dlopen(LLQLXDRV::kDriverLibraryName, RTLD_NOW | RTLD_NOLOAD)) {}
    ~LoadedDriver() {
        if (m_handle != nullptr)
            dlclose(m_handle); // only drops the reference taken above
    }
    LoadedDriver(const LoadedDriver&) = delete;
    LoadedDriver& operator=(const LoadedDriver&) = delete;

    bool IsLoaded() const { return m_handle != nullptr; }

    // How often the fake's GetNumCards has run, or -1 when the library is not loaded.
    int GetNumCardsCalls() const {
        if (m_handle == nullptr)
            return -1;
        auto* counter = reinterpret_cast<int (*)()>(dlsym(m_handle, "FakeGetNumCardsCalls"));
        return counter != nullptr ? counter() : -1;
    }

private:
    void* m_handle;
};

bool NoAddressIsBound() {
    for (std::size_t i = 0; i < LLQLXDRV::kEntryPointCount; ++i)
        if (LLQLXDRV::EntryPointAddress(i) != nullptr)
            return false;
    return true;
}

TEST(DriverBinding, NothingIsBoundOrCalledBeforeTheFirstBind) {
    EXPECT_FALSE(LLQLXDRV::DriverAvailable());
    EXPECT_TRUE(NoAddressIsBound());
    EXPECT_EQ(LLQLXDRV::GetNumCards(), 0);
    EXPECT_FALSE(LoadedDriver().IsLoaded()) << "asking for the count must not load the library";
}

TEST(DriverBinding, BindsWhatTheLibraryOffers) {
    const Expectation expect = ReadExpectation();
    LLQLXDRV::BindDriverLibrary();

    const LoadedDriver driver;
    ASSERT_EQ(driver.IsLoaded(), expect.loaded);
    EXPECT_EQ(LLQLXDRV::DriverAvailable(), expect.available);
    // The loader's reason is kept when the driver is not available: the library's name when
    // it did not load, a missing entry point's name otherwise.
    const std::string& failure = LLQLXDRV::BindFailure();
    if (expect.available)
        EXPECT_TRUE(failure.empty()) << failure;
    else if (!expect.loaded)
        EXPECT_NE(failure.find(LLQLXDRV::kDriverLibraryName), std::string::npos) << failure;
    else
        EXPECT_TRUE(std::any_of(
            expect.missing.begin(), expect.missing.end(),
            [&](const std::string& name) { return failure.find(name) != std::string::npos; }))
            << failure;
    for (const std::string_view name : LLQLXDRV::kEntryPointNames) {
        const bool shouldBeBound = expect.loaded && !expect.missing.contains(std::string(name));
        EXPECT_EQ(LLQLXDRV::EntryPointAddress(name) != nullptr, shouldBeBound) << name;
    }

    const bool callable = expect.loaded && !expect.missing.contains("GetNumCards");
    if (callable) {
        EXPECT_EQ(driver.GetNumCardsCalls(), 0) << "the unbound count must not have called it";
    }
    EXPECT_EQ(LLQLXDRV::GetNumCards(), expect.cards);
    if (callable) {
        EXPECT_EQ(driver.GetNumCardsCalls(), 1);
    }
}

TEST(DriverBinding, LaterBindsKeepTheFirstResult) {
    const Expectation expect = ReadExpectation();
    LLQLXDRV::BindDriverLibrary();
    void* before[LLQLXDRV::kEntryPointCount];
    for (std::size_t i = 0; i < LLQLXDRV::kEntryPointCount; ++i)
        before[i] = LLQLXDRV::EntryPointAddress(i);

    LLQLXDRV::BindDriverLibrary();
    LLQLXDRV::BindDriverLibrary();

    for (std::size_t i = 0; i < LLQLXDRV::kEntryPointCount; ++i)
        EXPECT_EQ(LLQLXDRV::EntryPointAddress(i), before[i]) << LLQLXDRV::kEntryPointNames[i];
    EXPECT_EQ(LLQLXDRV::DriverAvailable(), expect.available);
    EXPECT_EQ(LoadedDriver().IsLoaded(), expect.loaded) << "the library is never unloaded";
    EXPECT_EQ(LLQLXDRV::GetNumCards(), expect.cards);
}

TEST(DriverBinding, OnlyEntryPointsHaveAddresses) {
    LLQLXDRV::BindDriverLibrary();
    // Every fake exports FakeGetNumCardsCalls, but it is not one of the driver's entry points.
    EXPECT_EQ(LLQLXDRV::EntryPointAddress("FakeGetNumCardsCalls"), nullptr);
    EXPECT_EQ(LLQLXDRV::EntryPointAddress(""), nullptr);
    EXPECT_EQ(LLQLXDRV::EntryPointAddress("getnumcards"), nullptr);
    EXPECT_EQ(LLQLXDRV::EntryPointAddress(LLQLXDRV::kEntryPointCount), nullptr);
}

} // namespace
