#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Run-time binding of the card maker's driver library "QLXDRV.dll". The program starts and runs
// without it: nothing here is linked against the library, and every entry point is looked up
// by name when BindDriverLibrary is called. Everything runs on the user-interface thread;
// nothing is locked.
namespace LLQLXDRV {

// The file name, loaded through the platform's ordinary library search (see driver/README.md).
inline constexpr const char* kDriverLibraryName = "QLXDRV.dll";

inline constexpr std::size_t kEntryPointCount = 33;

// The exported names, in the order they are looked up.
inline constexpr std::array<std::string_view, kEntryPointCount> kEntryPointNames = {
    "GetNumCards",
    "QueryCardInfo",
    "QueryBARBase",
    "WaitForIRQ",
    "COSWaitForIRQ",
    "WDGHandleIRQ",
    "AbortRequest",
    "CloseCard",
    "WDGInit",
    "WDGSetTimeout",
    "WDGSetResetDuration",
    "WDGPet",
    "WDGReadTemp",
    "WDGReadStatus",
    "WDGStart",
    "WDGStop",
    "EmergencyReboot",
    "InPortB",
    "OutPortB",
    "InPort",
    "OutPort",
    "InPortL",
    "OutPortL",
    "InPortDWord",
    "OutPortDWord",
    "RelInPortB",
    "RelOutPortB",
    "RelInPort",
    "RelOutPort",
    "RelInPortL",
    "RelOutPortL",
    "RelInPortDWord",
    "RelOutPortDWord"};

// Where GetNumCards stands in kEntryPointNames.
inline constexpr std::size_t kGetNumCardsIndex = 0;
static_assert(kEntryPointNames[kGetNumCardsIndex] == "GetNumCards");

// The one entry point the program calls: no arguments, the number of installed cards.
using TGetNumCardsProc = std::int32_t (*)();

// Loads the library and looks up all entry points. Returns at once when DriverAvailable() is
// already true. A library that cannot be loaded (missing, or not a loadable shared library)
// leaves every address empty, and the next call tries to load it again. Once loaded, the library
// stays loaded until the process ends, also when some entry points are missing; a later call then
// looks the names up in the same library again instead of loading it anew.
void BindDriverLibrary();

// True once the library was loaded and all 33 entry points were found.
bool DriverAvailable();

// Why the last BindDriverLibrary left the driver unavailable, as the loader said it (the
// library's load failure, else the first entry point it lacks); empty once it is available or
// before the first bind. Each reason is also written to standard error as a warning.
const std::string& BindFailure();

// The code address bound for the entry point at `index` in kEntryPointNames, or null while it
// is not bound (library not loaded, name not exported, or index out of range).
void* EntryPointAddress(std::size_t index);

// The same, by exported name; null for a name that is not an entry point.
void* EntryPointAddress(std::string_view name);

// The library's count of installed cards, passed on as the library returns it. Returns 0
// without calling anything while GetNumCards has no address; calls it when it has one, even
// if other entry points are missing. Callers treat zero or a negative value as "no card".
std::int32_t GetNumCards();

} // namespace LLQLXDRV
