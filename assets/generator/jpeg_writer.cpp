/*
 * Encodes a QImage as a progressive JPEG through libjpeg and turns the library's fatal errors into
 * a false return with a message. The pixels are first converted to packed RGB, then fed row by row
 * to a compressor writing to a stdio file. A fatal error inside libjpeg formats its text into the
 * error manager and jumps back to the setjmp branch, which releases the compressor and closes the
 * file.
 */
#include "jpeg_writer.h"

#include <iterator>

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace cardphoto {
namespace {

// `base` must stay the first member: libjpeg only keeps a pointer to it, and onFatalError casts
// that pointer back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onFatalError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    // libjpeg requires error_exit not to return, so control leaves by the jump.
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr) {
    // Warnings are not printed; a fatal problem goes through onFatalError.
}

} // namespace

bool writeProgressiveJpeg(const QImage& image, const QString& path, int quality, QString* error,
                          Progression progression) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const QByteArray fileName = QFile::encodeName(path);

    std::FILE* file = std::fopen(fileName.constData(), "wb");
    if (file == nullptr) {
        if (error != nullptr)
            *error = QStringLiteral("cannot open %1 for writing").arg(path);
        return false;
    }

    jpeg_compress_struct info;
    ErrorManager manager;
    // Fills in the default handlers, so the two overrides must follow it.
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = onFatalError;
    manager.base.output_message = onMessage;
    manager.message[0] = '\0';

    // Nothing with a destructor is created between setjmp and the end of compression.
    if (setjmp(manager.jump) != 0) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        if (error != nullptr)
            *error = QStringLiteral("libjpeg: %1").arg(QString::fromLocal8Bit(manager.message));
        return false;
    }

    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its defaults from in_color_space, and would overwrite quality or scan settings made
    // earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    // component count, component indices, first and last coefficient, refinement bits
    static const jpeg_scan_info kSpectralScans[] = {
        {3, {0, 1, 2, 0}, 0, 0, 0, 0},
        {1, {0, 0, 0, 0}, 1, 63, 0, 0},
        {1, {1, 0, 0, 0}, 1, 63, 0, 0},
        {1, {2, 0, 0, 0}, 1, 63, 0, 0},
    };
    if (progression == Progression::Spectral) {
        info.scan_info = kSpectralScans;
        info.num_scans = static_cast<int>(std::size(kSpectralScans));
    } else {
        jpeg_simple_progression(&info);
    }

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const int row = static_cast<int>(info.next_scanline);
        // Rows go one at a time because QImage pads each to a multiple of four bytes: 601 pixels
        // take 1803 bytes but occupy 1804.
        JSAMPROW line = const_cast<JSAMPLE*>(rgb.constScanLine(row));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // Closing flushes buffered output, so a full disk may only show up here.
    if (std::fclose(file) != 0) {
        if (error != nullptr)
            *error = QStringLiteral("cannot finish writing %1").arg(path);
        return false;
    }
    return true;
}

} // namespace cardphoto
