// Reading a file while its document is built: the reading on a thread of its own, the building on
// the caller's, where the document lives. Putting runs into the document takes most of an open;
// the reading, about a fifth of it, is done meanwhile.
#include "richtext/rtfbuilder.h"
#include "richtext/rtfpipe.h"
#include "richtext/rtfreader.h"

#include <QTextDocument>
#include <atomic>
#include <system_error>
#include <thread>

namespace rtf {

namespace {

// A part's tables added to those of the parts before it, and its paragraphs in place of theirs.
void takePart(ReadDocument& tables, ReadPart& part) {
    if (part.fonts) {
        tables.deff = part.fonts->deff;
        tables.fonts = std::move(part.fonts->fonts);
        tables.symbolFonts = std::move(part.fonts->symbolFonts);
        tables.wingdingsFonts = std::move(part.fonts->wingdingsFonts);
    }
    tables.keys.insert(tables.keys.end(), part.keys.begin(), part.keys.end());
    tables.colours.insert(tables.colours.end(), part.colours.begin(), part.colours.end());
    tables.hrefs += part.hrefs;
    tables.paragraphs = std::move(part.paragraphs);
    tables.runs = std::move(part.runs);
    tables.text = std::move(part.text);
}

} // namespace

Refusal readWhileBuilding(QByteArray bytes, qint64 availableMemory, QTextDocument& document,
                          const Progress& progress) {
    // Told to the caller as it goes, never less than told before: the part of the file read and
    // the part whose paragraphs are built, each counting for half.
    int told = 0;
    const Progress tell = [&progress, &told](int permille) {
        told = std::max(told, std::min(permille, 1000));
        return !progress || progress(told);
    };
    // Asked first before anything is read, as the reader asks at its first byte.
    if (!tell(0)) return Refusal::Cancelled;
    ReadPipe pipe;
    std::atomic<int> readPermille = 0;
    std::atomic<bool> stop = false;
    Refusal refusal = Refusal::None;
    ReadDocument read;
    std::thread reading;
    const auto readFile = [&](bool handing) {
        // Only this thread asks the caller; the reader is told to stop by the flag.
        const Progress watch = [&readPermille, &stop](int permille) {
            readPermille.store(permille, std::memory_order_relaxed);
            return !stop.load(std::memory_order_relaxed);
        };
        {
            Reader reader(bytes, availableMemory);
            reader.watch(watch);
            if (handing) reader.handOver(pipe);
            reader.run();
            refusal = reader.refusal();
            if (refusal == Refusal::None) read = std::move(reader).result();
        }
        // Its bytes go before the rest of the document takes its room.
        bytes = QByteArray();
        pipe.end();
    };
    try {
        reading = std::thread(readFile, true);
    } catch (const std::system_error&) {
        readFile(false); // no thread to be had: read first, then build
    }
    DocumentBuilder builder(document, tell);
    ReadDocument tables; // what the parts' runs refer to, as far as handed
    size_t built = 0;
    int builtPermille = 0;
    bool stopped = false;
    for (;;) {
        ReadPart part;
        const ReadPipe::Got got = pipe.take(part, std::chrono::milliseconds(5));
        if (got == ReadPipe::Got::Ended) break;
        const int now = readPermille.load(std::memory_order_relaxed);
        if (got == ReadPipe::Got::Waiting) {
            if (!tell(now + builtPermille)) {
                stopped = true;
                break;
            }
            continue;
        }
        takePart(tables, part);
        if (!builder.build(tables, 0, tables.paragraphs.size(), now + builtPermille, now + part.permille)) {
            stopped = true;
            break;
        }
        built += tables.paragraphs.size();
        builtPermille = part.permille;
    }
    stop = stopped;
    if (stopped) pipe.stop();
    if (reading.joinable()) reading.join();
    // The tables only grow: as large at the end as when the last part was built, they are those
    // its formats were made with.
    const bool grown = tables.fonts.size() != read.fonts.size() || tables.deff != read.deff ||
                       tables.symbolFonts.size() != read.symbolFonts.size() ||
                       tables.colours.size() != read.colours.size() ||
                       tables.hrefs.size() != read.hrefs.size();
    tables = ReadDocument();
    if (stopped) return Refusal::Cancelled;
    if (refusal != Refusal::None) {
        builder.finish(false);
        document.clear();
        return refusal;
    }
    // A file that gave a font or colour its number after a run used it: built again whole.
    if (grown && !builder.formatsHold(read)) {
        builder.restart();
        built = 0;
    }
    bool picturesStopped = false;
    builder.setPictures(decodePictures(read.pictures, tell, picturesStopped));
    if (picturesStopped) return Refusal::Cancelled;
    const bool whole = builder.build(read, built, read.paragraphs.size(), told, 1000);
    builder.finish(whole);
    return whole ? Refusal::None : Refusal::Cancelled;
}

} // namespace rtf
