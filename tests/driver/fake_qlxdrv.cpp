// A stand-in for the card maker's driver library, built into several variants by the tests:
//   FAKE_COUNT=n               what GetNumCards returns
//   FAKE_OMIT_GETNUMCARDS      GetNumCards is not exported
//   FAKE_OMIT_WDGPET           WDGPet is not exported (one of the entry points never called)
// Every variant also exports FakeGetNumCardsCalls, so a test can see how often GetNumCards ran.
#include <cstdint>

#ifndef FAKE_COUNT
#error "FAKE_COUNT must be defined"
#endif

namespace {
int gGetNumCardsCalls = 0;
}

#define FAKE_ENTRY(name)                                                                           \
    extern "C" __attribute__((visibility("default"))) void name() {}

extern "C" __attribute__((visibility("default"))) int FakeGetNumCardsCalls() {
    return gGetNumCardsCalls;
}

#ifndef FAKE_OMIT_GETNUMCARDS
extern "C" __attribute__((visibility("default"))) std::int32_t GetNumCards() {
    ++gGetNumCardsCalls;
    return FAKE_COUNT;
}
#endif

FAKE_ENTRY(QueryCardInfo)
FAKE_ENTRY(QueryBARBase)
FAKE_ENTRY(WaitForIRQ)
FAKE_ENTRY(COSWaitForIRQ)
FAKE_ENTRY(WDGHandleIRQ)
FAKE_ENTRY(AbortRequest)
FAKE_ENTRY(CloseCard)
FAKE_ENTRY(WDGInit)
FAKE_ENTRY(WDGSetTimeout)
FAKE_ENTRY(WDGSetResetDuration)
#ifndef FAKE_OMIT_WDGPET
FAKE_ENTRY(WDGPet)
#endif
FAKE_ENTRY(WDGReadTemp)
FAKE_ENTRY(WDGReadStatus)
FAKE_ENTRY(WDGStart)
FAKE_ENTRY(WDGStop)
FAKE_ENTRY(EmergencyReboot)
FAKE_ENTRY(InPortB)
FAKE_ENTRY(OutPortB)
FAKE_ENTRY(InPort)
FAKE_ENTRY(OutPort)
FAKE_ENTRY(InPortL)
FAKE_ENTRY(OutPortL)
FAKE_ENTRY(InPortDWord)
FAKE_ENTRY(OutPortDWord)
FAKE_ENTRY(RelInPortB)
FAKE_ENTRY(RelOutPortB)
FAKE_ENTRY(RelInPort)
FAKE_ENTRY(RelOutPort)
FAKE_ENTRY(RelInPortL)
FAKE_ENTRY(RelOutPortL)
FAKE_ENTRY(RelInPortDWord)
FAKE_ENTRY(RelOutPortDWord)
