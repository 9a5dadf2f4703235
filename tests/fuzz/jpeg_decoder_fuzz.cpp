// The JPEG decoder on arbitrary bytes: a picture or an error, never a crash or an exit.
#include <cstdlib>

#include "tests/fuzz/fuzzsupport.h"
#include "toolkit/jpegdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tk::JpegDecodeResult result = tk::DecodeJpeg(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Exactly one of the two outcomes.
    if (result.ok() == result.image.isNull())
        std::abort();
    return 0;
}
