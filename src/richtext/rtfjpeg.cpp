#include "richtext/rtfjpeg.h"
#include "platform/workcount.h"
#include "richtext/log.h"

#include <QColorSpace>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace rtf {
namespace {

// Bytes handed to the decoder at a time, and rows decoded between two questions to goOn: a few
// milliseconds of work each, on a photo of 40 megapixels too.
constexpr size_t BytesAtATime = 16 * 1024;
constexpr int RowsAtATime = 16;
// What Qt's readers may allocate for one picture here, as set for the picture files.
constexpr qint64 MostImageBytes = 512LL * 1024 * 1024;

const JOCTET FakeEnd[] = {0xFF, JPEG_EOI};

// Everything with a destructor lives here, outside the frames a libjpeg error jumps over.
struct Decoding {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    std::jmp_buf failed{};
    const QByteArray* data = nullptr;
    size_t at = 0;
    const GoOn* goOn = nullptr;
    bool stopped = false;
    QImage image;
    std::vector<JSAMPROW> rows;
    std::vector<JSAMPLE> cmyk;
};

Decoding& decodingOf(j_common_ptr info) {
    return *static_cast<Decoding*>(info->client_data);
}

extern "C" void failWithJump(j_common_ptr info) {
    std::longjmp(decodingOf(info).failed, 1);
}

extern "C" void quietMessage(j_common_ptr) {}

extern "C" void startSource(j_decompress_ptr) {}

// The next bytes, and after the last a made-up end of picture (a short file decodes grey to its
// end, as Qt's reader has it). A cancel is seen here too: a progressive photo takes in all its
// bytes before its first row.
extern "C" boolean fillSource(j_decompress_ptr info) {
    Decoding& d = decodingOf(reinterpret_cast<j_common_ptr>(info));
    if (*d.goOn && !(*d.goOn)()) {
        d.stopped = true;
        std::longjmp(d.failed, 1);
    }
    const size_t left = size_t(d.data->size()) - d.at;
    if (left == 0) {
        d.source.next_input_byte = FakeEnd;
        d.source.bytes_in_buffer = sizeof FakeEnd;
        return TRUE;
    }
    const size_t n = std::min(left, BytesAtATime);
    d.source.next_input_byte = reinterpret_cast<const JOCTET*>(d.data->constData()) + d.at;
    d.source.bytes_in_buffer = n;
    d.at += n;
    workcount::add(workcount::Work::PictureBytesDecoded, qint64(n));
    return TRUE;
}

extern "C" void skipSource(j_decompress_ptr info, long count) {
    Decoding& d = decodingOf(reinterpret_cast<j_common_ptr>(info));
    while (count > 0) {
        if (size_t(count) <= d.source.bytes_in_buffer) {
            d.source.next_input_byte += count;
            d.source.bytes_in_buffer -= size_t(count);
            return;
        }
        count -= long(d.source.bytes_in_buffer);
        d.source.bytes_in_buffer = 0;
        fillSource(info);
    }
}

extern "C" void endSource(j_decompress_ptr) {}

// An ICC profile kept in APP2 markers, in as many pieces as it needed.
QByteArray iccProfile(const jpeg_decompress_struct& info) {
    static const QByteArray tag("ICC_PROFILE\0", 12);
    std::map<int, QByteArray> pieces;
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
        const auto bytes =
            QByteArray::fromRawData(reinterpret_cast<const char*>(m->data), int(m->data_length));
        if (m->marker == JPEG_APP0 + 2 && bytes.size() > 14 && bytes.startsWith(tag))
            pieces[uchar(bytes[12])] = bytes.mid(14);
    }
    QByteArray profile;
    for (const auto& [at, piece] : pieces)
        profile += piece;
    return profile;
}

// Decodes into d.image; false when the data is not a sound picture within the limits or goOn said
// no. Holds no object with a destructor: a libjpeg error jumps out of it.
bool decodeInto(Decoding& d, QSize size) {
    jpeg_decompress_struct& info = d.info;
    if (setjmp(d.failed)) return false;
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    const qint64 pixels = qint64(info.image_width) * info.image_height;
    if (pixels <= 0 || pixels > MaxSourcePixels) return false;
    // As Qt's reader: the nearest scale of eighths at or above the size asked, then smoothed down.
    if (size != QSize(int(info.image_width), int(info.image_height))) {
        const double f =
            std::min(double(info.image_width) / size.width(), double(info.image_height) / size.height());
        info.scale_num = std::clamp(int(std::ceil(8 / f)), 1, 8);
        info.scale_denom = 8;
    }
    if (info.out_color_space == JCS_RGB)
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_calc_output_dimensions(&info);
    const bool gray = info.out_color_space == JCS_GRAYSCALE && info.output_components == 1;
    const bool cmyk = info.out_color_space == JCS_CMYK && info.output_components == 4;
    const bool rgb = (info.out_color_space == JCS_EXT_BGRA || info.out_color_space == JCS_EXT_ARGB) &&
                     info.output_components == 4;
    if (!gray && !cmyk && !rgb) return false;
    const QImage::Format format = gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    if (qint64(info.output_width) * info.output_height * (gray ? 1 : 4) > MostImageBytes) return false;
    d.image = QImage(int(info.output_width), int(info.output_height), format);
    if (d.image.isNull()) return false;
    d.rows.resize(RowsAtATime);
    if (cmyk) {
        d.cmyk.resize(size_t(info.output_width) * 4 * RowsAtATime);
        for (int i = 0; i < RowsAtATime; ++i)
            d.rows[size_t(i)] = d.cmyk.data() + size_t(info.output_width) * 4 * size_t(i);
    }

    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        if (*d.goOn && !(*d.goOn)()) {
            d.stopped = true;
            return false;
        }
        const int first = int(info.output_scanline);
        const int band = std::min(RowsAtATime, int(info.output_height) - first);
        if (!cmyk)
            for (int i = 0; i < band; ++i)
                d.rows[size_t(i)] = d.image.scanLine(first + i);
        for (int done = 0; done < band;) {
            // None only when the source waits for bytes, which ours never does.
            const int made = int(jpeg_read_scanlines(&info, d.rows.data() + done, JDIMENSION(band - done)));
            if (made == 0) return false;
            done += made;
        }
        workcount::add(workcount::Work::PictureRowsDecoded, band);
        // Adobe's CMYK is stored inverted: each colour times black is the colour shown.
        for (int i = 0; cmyk && i < band; ++i) {
            const JSAMPLE* in = d.rows[size_t(i)];
            auto* out = reinterpret_cast<QRgb*>(d.image.scanLine(first + i));
            for (JDIMENSION x = 0; x < info.output_width; ++x, in += 4)
                out[x] = qRgb(in[3] * in[0] / 255, in[3] * in[1] / 255, in[3] * in[2] / 255);
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Smoothed down to the size asked, as Qt's reader does it. On a large photo this takes a while and
// can't be stopped, so it goes on a thread of its own and a cancel leaves it to end alone; when no
// thread is free, here.
QImage smoothedDown(QImage image, QSize size, const GoOn& goOn) {
    struct Shared {
        QMutex mutex;
        QWaitCondition done;
        QImage result;
        bool ended = false;
    };
    const auto shared = std::make_shared<Shared>();
    const auto scale = [shared, image, size] {
        QImage result = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QMutexLocker lock(&shared->mutex);
        shared->result = std::move(result);
        shared->ended = true;
        shared->done.wakeAll();
    };
    image = QImage();
    if (!goOn || !QThreadPool::globalInstance()->tryStart(scale)) {
        scale();
        return shared->result;
    }
    QMutexLocker lock(&shared->mutex);
    while (!shared->ended) {
        shared->done.wait(&shared->mutex, QDeadlineTimer(5));
        if (shared->ended) break;
        lock.unlock();
        if (!goOn()) return {};
        lock.relock();
    }
    return shared->result;
}

} // namespace

QImage decodeJpeg(const QByteArray& data, QSize size, const GoOn& goOn) {
    if (size.isEmpty()) return {};
    Decoding d;
    d.data = &data;
    d.goOn = &goOn;
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = failWithJump;
    d.errors.output_message = quietMessage;
    d.source.init_source = startSource;
    d.source.fill_input_buffer = fillSource;
    d.source.skip_input_data = skipSource;
    d.source.resync_to_restart = jpeg_resync_to_restart;
    d.source.term_source = endSource;
    jpeg_create_decompress(&d.info);
    d.info.client_data = &d;
    d.info.src = &d.source;
    const bool whole = decodeInto(d, size);
    if (!whole && !d.stopped) {
        char message[JMSG_LENGTH_MAX] = {};
        d.errors.format_message(reinterpret_cast<j_common_ptr>(&d.info), message);
        qCDebug(lcRichText) << "picture not decoded:" << message;
    }
    const QByteArray profile = whole ? iccProfile(d.info) : QByteArray();
    const UINT16 dotsX = d.info.X_density, dotsY = d.info.Y_density;
    const UINT8 unit = d.info.density_unit;
    jpeg_destroy_decompress(&d.info);
    if (!whole) return {};
    QImage image = std::move(d.image);
    if (unit == 1 || unit == 2) {
        const double perMetre = unit == 1 ? 100 / 2.54 : 100;
        image.setDotsPerMeterX(int(perMetre * dotsX));
        image.setDotsPerMeterY(int(perMetre * dotsY));
    }
    if (!profile.isEmpty()) image.setColorSpace(QColorSpace::fromIccProfile(profile));
    if (goOn && !goOn()) return {};
    return image.size() == size ? image : smoothedDown(std::move(image), size, goOn);
}

} // namespace rtf
