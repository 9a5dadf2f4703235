// The RTF reader on arbitrary bytes: it must neither crash, hang nor read outside its input.
#include <QTextDocument>

#include "tests/fuzz/fuzzsupport.h"
#include "toolkit/rtfreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument document;
    tk::ReadRtf(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                document);
    return 0;
}
