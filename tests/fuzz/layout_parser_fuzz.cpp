// The stored-layout parser alone on arbitrary text: a tree or a message naming the line, never
// a crash or a hang. (The layout target adds the loader, at a much slower pace.)
#include "tests/fuzz/fuzzsupport.h"
#include "toolkit/layoutparser.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tk::LayoutParseResult parsed = tk::ParseLayout(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // A failure always says where.
    if (!parsed.ok() && !parsed.error.startsWith(QStringLiteral("line ")))
        std::abort();
    return 0;
}
