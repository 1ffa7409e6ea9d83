#pragma once
// Paragraphs handed from the thread that reads a file to the one that builds its document while
// the rest is still being read, a few thousand runs at a time.
#include "richtext/rtfreadmodel.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace rtf {

// Paragraphs read, with their runs and text, and what the tables the runs refer to gained since
// the part before: its formattings, colours and links are added to those before it; the fonts come
// with the first part only (a file that names fonts later has the rest built once it is read).
struct ReadPart {
    std::vector<ReadParagraph> paragraphs; // their runs in runs
    std::vector<Run> runs;                 // their text in text
    QString text;
    std::vector<CharState> keys;
    std::vector<std::optional<QRgb>> colours;
    QStringList hrefs;
    std::optional<ReadDocument> fonts; // its deff, fonts, symbolFonts and wingdingsFonts
    int permille = 0;                  // how far the reading had come
};

// A queue of at most MaxParts parts: the reader waits while it is full, so that what waits to be
// built stays small.
class ReadPipe {
public:
    static constexpr size_t MaxParts = 4;
    static constexpr size_t PartRuns = 4096;

    // False when the builder has stopped: nothing more is wanted.
    bool put(ReadPart&& part) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return parts_.size() < MaxParts || stopped_; });
        if (stopped_) return false;
        parts_.push_back(std::move(part));
        ready_.notify_one();
        return true;
    }
    // No more parts: the reading has ended.
    void end() {
        std::lock_guard lock(mutex_);
        ended_ = true;
        ready_.notify_one();
    }
    // The builder stops: the reader waits no more.
    void stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        room_.notify_one();
    }
    enum class Got { Part, Ended, Waiting };
    // The next part, waiting for it at most `wait`.
    Got take(ReadPart& part, std::chrono::milliseconds wait) {
        std::unique_lock lock(mutex_);
        if (!ready_.wait_for(lock, wait, [this] { return !parts_.empty() || ended_; })) return Got::Waiting;
        if (parts_.empty()) return Got::Ended;
        part = std::move(parts_.front());
        parts_.pop_front();
        room_.notify_one();
        return Got::Part;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::deque<ReadPart> parts_;
    bool ended_ = false;
    bool stopped_ = false;
};

} // namespace rtf
