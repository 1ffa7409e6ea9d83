/*
 * Speaks text aloud with espeak-ng and writes the samples to the sound device through pcaudiolib;
 * espeak-ng, pcaudiolib and ALSA are all opened at first use. One process-wide Runtime initialises
 * espeak-ng once, keeps the voices whose data is installed, and lets only one synthesis run at a
 * time. Each EspeakSpeech runs a worker thread that takes either queued synthesise() tasks, whose
 * samples go back to the caller, or the latest speak() request, which it plays. A serial number,
 * bumped by every speak, stop and destruction, lets a playing utterance see that it is stale and
 * stop within one block.
 */
#include "platform/espeakspeech.h"
#include "platform/lazylibrary.h"
#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <alsa/error.h>
#include <cstring>
#include <espeak-ng/espeak_ng.h>
#include <future>
#include <pcaudiolib/audio.h>

namespace {

// The functions of espeak-ng, of its sound output (pcaudiolib) and of ALSA used here, opened when
// speech is first readied (lazylibrary.h).
// clang-format off
#define ESPEAK_FUNCTIONS(X) \
    X(espeak_Info) \
    X(espeak_SetSynthCallback) \
    X(espeak_ng_ClearErrorContext) \
    X(espeak_ng_GetSampleRate) \
    X(espeak_ng_Initialize) \
    X(espeak_ng_InitializeOutput) \
    X(espeak_ng_InitializePath) \
    X(espeak_ng_SetVoiceByName) \
    X(espeak_ng_Synthesize)
#define PCAUDIO_FUNCTIONS(X) \
    X(audio_object_close) \
    X(audio_object_destroy) \
    X(audio_object_drain) \
    X(audio_object_flush) \
    X(audio_object_open) \
    X(audio_object_write) \
    X(create_audio_device_object)
#define ALSA_FUNCTIONS(X) \
    X(snd_lib_error_set_handler)
// clang-format on
struct SpeechLibraries {
#define SPEECH_MEMBER(name) decltype(&::name) name = nullptr;
    ESPEAK_FUNCTIONS(SPEECH_MEMBER)
    PCAUDIO_FUNCTIONS(SPEECH_MEMBER)
    ALSA_FUNCTIONS(SPEECH_MEMBER)
#undef SPEECH_MEMBER
    bool ok = false;
};

// Resolved once. ok needs all three libraries and every listed function, and each resolve still
// runs after an earlier one has failed.
const SpeechLibraries& speechLibraries() {
    static const SpeechLibraries libraries = [] {
        SpeechLibraries l;
        void* espeak = openLibrary("libespeak-ng.so.1");
        void* pcaudio = openLibrary("libpcaudio.so.0");
        void* alsa = openLibrary("libasound.so.2");
        l.ok = espeak && pcaudio && alsa;
#define SPEECH_RESOLVE(library, name) l.ok = resolve(library, l.name, #name) && l.ok;
#define ESPEAK_RESOLVE(name) SPEECH_RESOLVE(espeak, name)
#define PCAUDIO_RESOLVE(name) SPEECH_RESOLVE(pcaudio, name)
#define ALSA_RESOLVE(name) SPEECH_RESOLVE(alsa, name)
        ESPEAK_FUNCTIONS(ESPEAK_RESOLVE)
        PCAUDIO_FUNCTIONS(PCAUDIO_RESOLVE)
        ALSA_FUNCTIONS(ALSA_RESOLVE)
#undef ESPEAK_RESOLVE
#undef PCAUDIO_RESOLVE
#undef ALSA_RESOLVE
#undef SPEECH_RESOLVE
        return l;
    }();
    return libraries;
}

// The voices offered, in menu order. Item 0 is the voice used until one is chosen.
struct VoiceChoice {
    const char* name;
    const char* language;
    const char* variant; // a speaker variant file of the voice data, or nullptr
};
// Entries whose language or variant file is missing are dropped at startup, so voice numbers index
// the filtered list, not this table.
constexpr VoiceChoice voiceChoices[] = {
    {"Català", "ca", nullptr},
    {"Català, home", "ca", "m1"},
    {"Català, home greu", "ca", "m4"},
    {"Català, dona", "ca", "f1"},
    {"Català, dona aguda", "ca", "f5"},
    {"Català, àvia", "ca", "grandma"},
    {"Català, avi", "ca", "grandpa"},
    {"Català, xiuxiueig", "ca", "whisperf"},
    {"Castellà", "es", nullptr},
    {"Castellà, home", "es", "m1"},
    {"Castellà, dona", "es", "f1"},
    {"Castellà d'Amèrica", "es-419", nullptr},
    {"Castellà d'Amèrica, dona", "es-419", "f1"},
};

struct Voice {
    QString name;
    // The form espeak_ng_SetVoiceByName takes: the language alone, or the language, "+" and the
    // variant.
    QByteArray identifier; // "ca", "ca+m1"
};

// espeak-ng's one state in the process.
struct Runtime {
    bool ok = false;
    int sampleRate = 22050;
    QList<Voice> voices;  // [0] is Catalan
    std::mutex synthesis; // one utterance at a time, whichever engine asks
};

// Where the blocks of the utterance being synthesised on this thread go.
thread_local const std::function<bool(const qint16*, int)>* currentSink = nullptr;

// espeak-ng calls this for each block, and a return of 1 asks it to stop. With no sink set on this
// thread, synthesis stops. A call without samples is passed over, and a sink answering false stops
// synthesis.
int synthCallback(short* samples, int count, espeak_EVENT*) {
    if (!currentSink) return 1;
    if (samples && count > 0) return (*currentSink)(samples, count) ? 0 : 1;
    return 0;
}

// Initialises espeak-ng at most once per process through call_once, so the folder of the first
// call wins and later folders are ignored. On any failure ok stays false and voices stays empty,
// which leaves speech silent instead of raising an error.
Runtime& runtime(const QString& dataFolder) {
    static Runtime r;
    static std::once_flag once;
    std::call_once(once, [&] {
        if (!speechLibraries().ok) {
            qCDebug(lcSpeech) << "no speech library, speech stays silent";
            return;
        }
        const QByteArray path = QFile::encodeName(dataFolder);
        // An empty folder passes nullptr, which lets espeak-ng use its default data path.
        speechLibraries().espeak_ng_InitializePath(dataFolder.isEmpty() ? nullptr : path.constData());
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = speechLibraries().espeak_ng_Initialize(&context);
        // The error context is cleared whether or not initialisation worked.
        speechLibraries().espeak_ng_ClearErrorContext(&context);
        if (status != ENS_OK) {
            qCDebug(lcSpeech) << "no voice data, speech stays silent" << Qt::hex << status;
            return;
        }
        // Blocks of 100 ms: a stop or a new utterance takes effect within one block.
        if (speechLibraries().espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 100, nullptr) != ENS_OK)
            return;
        const char* data = nullptr;
        speechLibraries().espeak_Info(&data);
        // Variant files live in the voices/!v folder under the data path that espeak_Info reports.
        const QDir variants(QFile::decodeName(data ? data : "") + QStringLiteral("/voices/!v"));
        // Each language is loaded once to learn that it is there: a load reads its dictionary
        // again, even the one loaded already.
        std::vector<const char*> languages;
        // Collects the distinct languages in table order: for the table above that is ca, es and
        // es-419, so three loads are made for thirteen voices.
        for (const VoiceChoice& c : voiceChoices)
            if (std::none_of(languages.begin(), languages.end(),
                             [&c](const char* l) { return std::strcmp(l, c.language) == 0; }))
                languages.push_back(c.language);
        std::vector<const char*> present;
        for (const char* language : languages)
            if (speechLibraries().espeak_ng_SetVoiceByName(language) == ENS_OK) present.push_back(language);
        // A voice is kept only when its language loaded and, for a variant, its file exists. A
        // missing "m4" file therefore drops only "Català, home greu".
        for (const VoiceChoice& c : voiceChoices) {
            if (std::none_of(present.begin(), present.end(),
                             [&c](const char* l) { return std::strcmp(l, c.language) == 0; }))
                continue;
            // espeak-ng quietly ignores a missing variant, so look for its file.
            if (c.variant && !variants.exists(QString::fromLatin1(c.variant))) continue;
            QByteArray id(c.language);
            if (c.variant) id += '+' + QByteArray(c.variant);
            r.voices.append({QString::fromUtf8(c.name), id});
        }
        // Voice 0 must be plain Catalan, the default voice; without it the whole runtime stays
        // unavailable.
        if (r.voices.isEmpty() || r.voices.first().identifier != "ca") {
            qCDebug(lcSpeech) << "no Catalan voice, speech stays silent";
            r.voices.clear();
            return;
        }
        // The callback is set only on success, and the engine's sample rate replaces the 22050
        // default.
        speechLibraries().espeak_SetSynthCallback(&synthCallback);
        r.sampleRate = speechLibraries().espeak_ng_GetSampleRate();
        r.ok = true;
    });
    return r;
}

// Every caller reaches this only after start() has succeeded, so the runtime it returns is already
// initialised and the empty folder is never used.
Runtime& runtime() {
    return runtime(QString());
}

// ALSA writes its own complaints to the terminal when there is no sound card; we just stay silent.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

} // namespace

EspeakSpeech::EspeakSpeech(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

// The preparer is joined first, so that runtime setup is not left running. The worker is then told
// to quit, the pending utterance is dropped, and the serial is bumped so that an utterance still
// playing stops at its next block. Queued synthesise tasks are still run before the worker exits,
// so their callers get an answer.
EspeakSpeech::~EspeakSpeech() {
    if (preparer_.joinable()) preparer_.join();
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        pending_.reset();
        ++serial_;
    }
    wake_.notify_all();
    worker_.join();
}

// Only the first call does the work, and later calls repeat its answer. The runtime is initialised
// here unless prepare has already done it, and the worker starts only when speech is available.
bool EspeakSpeech::start() {
    if (started_) return available_;
    started_ = true;
    available_ = runtime(dataFolder_).ok;
    if (available_) worker_ = std::thread(&EspeakSpeech::run, this);
    return available_;
}

// Initialises the runtime on a background thread, so that the first use does not wait for the
// voices to load. A later start() that reaches call_once while this runs waits for it to finish.
// Does nothing once started or while a preparer already exists.
void EspeakSpeech::prepare() {
    if (started_ || preparer_.joinable()) return;
    preparer_ = std::thread([folder = dataFolder_] { runtime(folder); });
}

bool EspeakSpeech::available() {
    return start();
}

// Voice 0, the default, is not counted: with all 13 voices found, the menu offers 12, numbered 1
// to 12.
int EspeakSpeech::voiceCount() {
    return start() ? int(runtime().voices.size()) - 1 : 0;
}

QString EspeakSpeech::voiceName(int voice) {
    if (!start() || voice < 1 || voice >= runtime().voices.size()) return QString();
    return runtime().voices.at(voice).name;
}

// Unlike voiceName, this accepts voice 0.
QString EspeakSpeech::voiceIdentifier(int voice) {
    if (!start() || voice < 0 || voice >= runtime().voices.size()) return QString();
    return QString::fromLatin1(runtime().voices.at(voice).identifier);
}

int EspeakSpeech::sampleRate() {
    return start() ? runtime().sampleRate : 0;
}

// Drops the waiting utterance and bumps the serial, which stops the one playing at its next block.
// Queued synthesise tasks are left untouched.
void EspeakSpeech::stop() {
    if (!start()) return;
    std::lock_guard lock(mutex_);
    pending_.reset();
    ++serial_;
}

// Goes back to voice 0, the plain Catalan voice.
void EspeakSpeech::reset() {
    stop();
    std::lock_guard lock(mutex_);
    voice_ = 0;
}

// Out-of-range voices are ignored. The voice applies to the next speak, not to an utterance
// already playing.
void EspeakSpeech::setVoice(int voice) {
    if (!start() || voice < 0 || voice >= runtime().voices.size()) return;
    voice_ = voice;
}

// Replaces any pending utterance, so only the latest one waits. The serial taken here makes any
// utterance still playing stale.
void EspeakSpeech::speak(const QString& text) {
    if (!start()) return;
    {
        std::lock_guard lock(mutex_);
        pending_ = Request{text, voice_, ++serial_};
    }
    wake_.notify_all();
}

void EspeakSpeech::setTap(Tap tap) {
    std::lock_guard lock(mutex_);
    tap_ = std::move(tap);
}

// Returns true once the worker has no job running, no utterance waiting and no task queued within
// the time given, and false on timeout.
bool EspeakSpeech::waitUntilIdle(int milliseconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [this] { return !busy_ && !pending_ && tasks_.empty(); });
}

// Runs on the worker between utterances and blocks the caller until the samples of the whole text
// are gathered. An out-of-range voice or an unavailable runtime gives an empty list. The promise
// is shared because std::function needs a copyable task. It must not be called from the worker
// thread itself, which would then wait on its own queue.
QList<qint16> EspeakSpeech::synthesise(const QString& text, int voice) {
    if (!start() || voice < 0 || voice >= runtime().voices.size()) return {};
    auto result = std::make_shared<std::promise<QList<qint16>>>();
    std::future<QList<qint16>> samples = result->get_future();
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back([this, text, voice, result] {
            QList<qint16> out;
            synthesiseOn(text, voice, [&out](const qint16* s, int n) {
                out.append(QList<qint16>(s, s + n));
                return true;
            });
            result->set_value(std::move(out));
        });
    }
    wake_.notify_all();
    return samples.get();
}

// Tasks are served before utterances, and the mutex is released while either one runs. busy_
// covers that gap, so waitUntilIdle does not see the worker as idle between taking a job and
// finishing it.
void EspeakSpeech::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || pending_ || !tasks_.empty(); });
        if (quit_) break;
        busy_ = true;
        if (!tasks_.empty()) {
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
        } else {
            const Request request = *pending_;
            pending_.reset();
            lock.unlock();
            say(request);
        }
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
    // Whatever is left waits for nobody now.
    for (auto& task : tasks_)
        task();
    tasks_.clear();
    lock.unlock();
    // The audio device is closed on the worker, the only thread that opens it or writes to it.
    closeAudio();
}

// Holding the runtime mutex keeps two EspeakSpeech objects from interleaving the choice of voice
// with synthesis, since espeak-ng keeps one state per process.
bool EspeakSpeech::synthesiseOn(const QString& text, int voice,
                                const std::function<bool(const qint16*, int)>& sink) {
    Runtime& r = runtime();
    std::lock_guard lock(r.synthesis);
    if (speechLibraries().espeak_ng_SetVoiceByName(r.voices.at(voice).identifier.constData()) != ENS_OK)
        return false;
    const QByteArray utf8 = text.toUtf8();
    // The callback finds the sink through the thread-local pointer. The pointer is cleared right
    // after synthesis, so any later callback on this thread stops at once.
    currentSink = &sink;
    // Plain text, not markup: whatever a child types is spoken as it stands.
    const espeak_ng_STATUS status = speechLibraries().espeak_ng_Synthesize(
        utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    currentSink = nullptr;
    return status == ENS_OK;
}

// The tap is copied under the mutex, so setTap can replace it while this utterance plays. With
// neither sound nor a tap there is nothing to do. With only a tap, the samples still reach the tap
// and play() ignores them.
void EspeakSpeech::say(const Request& request) {
    Tap tap;
    {
        std::lock_guard lock(mutex_);
        tap = tap_;
    }
    const bool sound = openAudio();
    if (!sound && !tap) return;
    // current() turns false as soon as stop, speak or destruction bumps the serial. It is checked
    // before and after each block, so a stale utterance passes on no further samples.
    const auto current = [&] { return serial_.load() == request.serial; };
    synthesiseOn(request.text, request.voice, [&](const qint16* samples, int count) {
        if (!current()) return false;
        if (tap) tap(request.text, samples, count);
        play(samples, count);
        return current();
    });
    // When nothing was written, or the device closed during the utterance, there is nothing to
    // drain or flush.
    if (!audio_ || !audioHoldsSamples_) return;
    // Draining also starts a short utterance that did not fill the device's buffer; one cut
    // short gives way at once to the next.
    if (current())
        speechLibraries().audio_object_drain(audio_);
    else
        speechLibraries().audio_object_flush(audio_);
    audioHoldsSamples_ = false;
}

// Any nonzero result from the write closes the device and starts the 30 s pause before openAudio
// tries again.
void EspeakSpeech::play(const qint16* samples, int count) {
    if (!audio_) return;
    if (speechLibraries().audio_object_write(audio_, samples, size_t(count) * sizeof(qint16)) != 0) {
        // The device went away: the rest of the utterance goes unheard.
        closeAudio();
        audioFailedAt_ = std::chrono::steady_clock::now();
        return;
    }
    audioHoldsSamples_ = true;
}

// After a failure the device is not tried again for 30 s. With a failure at 0 s, a call at 10 s
// returns false at once and a call at 31 s tries again. ALSA's error printing is silenced once per
// process, before the first try.
bool EspeakSpeech::openAudio() {
    if (audio_) return true;
    // A machine without a sound device is not asked again at every word.
    const auto now = std::chrono::steady_clock::now();
    if (audioFailedAt_ && now - *audioFailedAt_ < std::chrono::seconds(30)) return false;
    static std::once_flag quiet;
    std::call_once(quiet, [] { speechLibraries().snd_lib_error_set_handler(&quietAlsa); });
    audio_object* audio = speechLibraries().create_audio_device_object(nullptr, "Taudrin", "Taudrin'veu");
    if (audio && speechLibraries().audio_object_open(audio, AUDIO_OBJECT_FORMAT_S16LE,
                                                     uint32_t(runtime().sampleRate), 1) == 0) {
        audio_ = audio;
        audioFailedAt_.reset();
        return true;
    }
    if (audio) speechLibraries().audio_object_destroy(audio);
    qCDebug(lcSpeech) << "no sound device";
    audioFailedAt_ = now;
    return false;
}

void EspeakSpeech::closeAudio() {
    if (!audio_) return;
    speechLibraries().audio_object_close(audio_);
    speechLibraries().audio_object_destroy(audio_);
    audio_ = nullptr;
    audioHoldsSamples_ = false;
}
