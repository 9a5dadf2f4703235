#include "driver/llqlxdrv.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace LLQLXDRV {

namespace {

// The handle is kept for the life of the process and never passed to dlclose: code addresses
// handed out by EntryPointAddress must stay valid.
void* gLibrary = nullptr;
std::array<void*, kEntryPointCount> gEntryPoints{};
bool gDriverAvailable = false;
std::string gBindFailure;

// Keeps the loader's reason and reports it: the card window only says that no card was found.
void RecordFailure(const char* reason) {
    gBindFailure = reason != nullptr ? reason : "unknown loader error";
    std::fprintf(stderr, "warning: driver library: %s\n", gBindFailure.c_str());
}

// The file name has no directory part, so dlopen searches only the program's RPATH or
// RUNPATH, LD_LIBRARY_PATH, the ld.so cache and the default /lib and /usr/lib. It never looks in
// the current directory (that would need a "./" prefix); keep the name bare so that a stray file in
// whatever directory the program was started from is never loaded.
void* LoadDriverLibrary() {
    void* handle = dlopen(kDriverLibraryName, RTLD_NOW);
    if (handle == nullptr)
        RecordFailure(dlerror()); // a missing library is a normal condition, but say why
    return handle;
}

} // namespace

void BindDriverLibrary() {
    if (gDriverAvailable)
        return;
    if (gLibrary == nullptr)
        gLibrary = LoadDriverLibrary();
    if (gLibrary == nullptr)
        return;
    bool allFound = true;
    for (std::size_t i = 0; i < kEntryPointCount; ++i) {
        const std::string name(kEntryPointNames[i]);
        gEntryPoints[i] = dlsym(gLibrary, name.c_str());
        if (gEntryPoints[i] == nullptr) {
            const char* reason = dlerror();
            if (allFound)
                RecordFailure(reason);
            allFound = false;
        }
    }
    gDriverAvailable = allFound;
    if (allFound)
        gBindFailure.clear();
}

bool DriverAvailable() {
    return gDriverAvailable;
}

const std::string& BindFailure() {
    return gBindFailure;
}

void* EntryPointAddress(std::size_t index) {
    return index < kEntryPointCount ? gEntryPoints[index] : nullptr;
}

void* EntryPointAddress(std::string_view name) {
    const auto* found = std::find(kEntryPointNames.begin(), kEntryPointNames.end(), name);
    if (found == kEntryPointNames.end())
        return nullptr;
    return EntryPointAddress(static_cast<std::size_t>(found - kEntryPointNames.begin()));
}

std::int32_t GetNumCards() {
    void* address = gEntryPoints[kGetNumCardsIndex];
    if (address == nullptr)
        return 0;
    return reinterpret_cast<TGetNumCardsProc>(address)();
}

} // namespace LLQLXDRV
