/*
 * Turns JPEG bytes into an RGB32 QImage with libjpeg and reports each failure as text. DecodeJpeg
 * owns the libjpeg state and the error record, and decodeInto makes the libjpeg calls in the order
 * the library demands. A failing call jumps back into decodeInto, which returns false, so that
 * DecodeJpeg releases the state in one place whatever happened.
 */
#include "toolkit/jpegdecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace tk {

namespace {

// pub must stay the first member: libjpeg is given only its address, and failWithMessage casts
// that address back to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void failWithMessage(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void onError(j_common_ptr cinfo) {
    failWithMessage(cinfo);
}

// msg_level -1 is a warning (corrupt or truncated data that libjpeg would paper over).
void onMessage(j_common_ptr cinfo, int msgLevel) {
    if (msgLevel < 0)
        failWithMessage(cinfo);
}

// Everything that longjmp may skip lives in plain C structures owned by the caller.
bool decodeInto(jpeg_decompress_struct& cinfo, ErrorManager& err, const QByteArray& data,
                QImage& image, QString& error) {
    // setjmp returns 0 when called directly and 1 when failWithMessage jumps here, so this branch
    // runs only after a failure. It has to precede the first libjpeg call, which may already fail.
    if (setjmp(err.jump)) {
        error = QString::fromLatin1(err.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width > kMaxJpegSide || cinfo.image_height > kMaxJpegSide) {
        error = QStringLiteral("picture too large (%1 by %2)")
                    .arg(cinfo.image_width)
                    .arg(cinfo.image_height);
        return false;
    }
    cinfo.out_color_space = JCS_EXT_BGRX; // byte order of QImage::Format_RGB32 in memory
    jpeg_start_decompress(&cinfo);
    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGB32);
    if (image.isNull()) {
        error = QStringLiteral("out of memory for the picture");
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

JpegDecodeResult DecodeJpeg(const QByteArray& data) {
    JpegDecodeResult result;
    if (data.isEmpty()) {
        result.error = QStringLiteral("no data");
        return result;
    }
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    const bool ok = decodeInto(cinfo, err, data, result.image, result.error);
    // Success, refusal and jump all pass through here. cinfo starts zero-filled, so there is
    // nothing to free if creation itself failed.
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        result.image = QImage();
        if (result.error.isEmpty())
            result.error = QStringLiteral("undecodable JPEG data");
    }
    return result;
}

} // namespace tk
