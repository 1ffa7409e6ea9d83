// The real speech engine over espeak-ng: readying it ahead, the voices, Catalan audio, speaking in the
// background, replacing an utterance, and a machine without a sound device (as on CI).
#include "platform/espeakspeech.h"
#include "watchdog.h"

#include <QTest>
#include <atomic>
#include <future>
#include <mutex>
#include <semaphore>

namespace {
// How long a wait on the worker may last before the test calls it hung: minutes, which synthesis
// under the sanitizers on a busy machine never comes near.
constexpr std::chrono::minutes HangLimit{2};
constexpr int HangLimitMs = 2 * 60 * 1000;

const QString greeting = QString::fromUtf8("Bon dia, com estàs?");
const QString longText = QString::fromUtf8(
    "Hi havia una vegada un nen que vivia en una casa petita al costat del riu, i cada matí "
    "anava a l'escola amb la seva germana gran, que li explicava contes de dracs i de princeses.");

// What the tap saw, block by block.
struct Heard {
    std::mutex mutex;
    QStringList texts; // one entry per block
    qsizetype samples = 0;
    void add(const QString& text, int count) {
        std::lock_guard lock(mutex);
        texts << text;
        samples += count;
    }
};
} // namespace

class TestEspeakSpeech : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First, while espeak-ng is not yet started in this process: readying it in the background
    // changes nothing of what follows, also for an engine that goes while it readies.
    void preparedAhead() {
        {
            EspeakSpeech gone;
            gone.prepare();
        }
        EspeakSpeech e;
        e.prepare();
        e.prepare();
        QCOMPARE(e.voiceIdentifier(0), QString("ca"));
        QVERIFY(e.voiceCount() >= 1);
        QVERIFY(!e.synthesise(greeting, 0).isEmpty());
    }

    void voices() {
        EspeakSpeech e;
        QVERIFY(e.available());
        QCOMPARE(e.voiceIdentifier(0), QString("ca"));
        const int n = e.voiceCount();
        QVERIFY2(n >= 1 && n < 20, "a short list, not every language");
        for (int i = 1; i <= n; ++i) {
            const QString name = e.voiceName(i);
            QVERIFY2(name.startsWith(QString::fromUtf8("Català")) ||
                         name.startsWith(QString::fromUtf8("Castellà")),
                     qPrintable(name));
            const QString id = e.voiceIdentifier(i);
            QVERIFY2(id.startsWith("ca") || id.startsWith("es"), qPrintable(id));
        }
        QCOMPARE(e.voiceName(0), QString());
        QCOMPARE(e.voiceName(n + 1), QString());
        QCOMPARE(e.voiceIdentifier(-1), QString());
    }

    void catalanAudio() {
        EspeakSpeech e;
        const QList<qint16> samples = e.synthesise(greeting, 0);
        // Some half a second of sound at the least, not silence.
        QVERIFY2(samples.size() > e.sampleRate() / 2, qPrintable(QString::number(samples.size())));
        const auto loudest = std::max_element(samples.begin(), samples.end(),
                                              [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
        QVERIFY(std::abs(*loudest) > 1000);
        // Every voice of the list speaks, and an unknown number gives nothing.
        for (int i = 1; i <= e.voiceCount(); ++i)
            QVERIFY2(!e.synthesise(greeting, i).isEmpty(), qPrintable(e.voiceName(i)));
        QVERIFY(e.synthesise(greeting, e.voiceCount() + 1).isEmpty());
    }

    // On CI there is no sound device: speaking goes through all the same and reports nothing.
    void speakReturnsAndSynthesises() {
        EspeakSpeech e;
        Heard heard;
        e.setTap([&](const QString& text, const qint16*, int count) { heard.add(text, count); });
        e.stop();
        e.setVoice(0);
        e.speak(greeting);
        e.setVoice(99); // no such voice: ignored
        QVERIFY(e.waitUntilIdle(HangLimitMs));
        QVERIFY(heard.samples > e.sampleRate() / 2);
        QVERIFY(heard.texts.count(greeting) == heard.texts.size());
    }

    // The window goes on while an utterance is synthesised, and a new one cuts the old one short.
    void newUtteranceReplacesTheOldOne() {
        EspeakSpeech e;
        Heard heard;
        std::binary_semaphore firstBlock{0}, release{0};
        e.setTap([&](const QString& text, const qint16*, int count) {
            heard.add(text, count);
            if (text == longText && heard.texts.count(longText) == 1) {
                firstBlock.release();
                release.acquire(); // the worker is stuck in the long text's first block
            }
        });
        e.speak(longText);
        QVERIFY(firstBlock.try_acquire_for(HangLimit));
        {
            // The caller is not held up by the worker, which stays stuck until it is released.
            const Watchdog watch(QStringLiteral("stop and speak while the worker is busy"));
            e.stop();
            e.speak("dos");
        }
        release.release();
        QVERIFY(e.waitUntilIdle(HangLimitMs));
        QCOMPARE(heard.texts.count(longText), 1);
        QVERIFY(heard.texts.count("dos") >= 1);
    }

    void stopDropsWhatWaits() {
        EspeakSpeech e;
        Heard heard;
        std::binary_semaphore inside{0}, release{0};
        e.setTap([&](const QString& text, const qint16*, int count) {
            heard.add(text, count);
            if (text == "u" && heard.texts.count("u") == 1) {
                inside.release();
                release.acquire();
            }
        });
        e.speak("u");
        QVERIFY(inside.try_acquire_for(HangLimit));
        e.speak("dos"); // waits for the worker...
        e.stop();       // ...and is dropped before it is said
        release.release();
        QVERIFY(e.waitUntilIdle(HangLimitMs));
        QVERIFY(!heard.texts.contains("dos"));
    }

    // Going while it speaks, the engine stops its worker at its next block: the utterance under
    // way is cut short, not said to its end first.
    void destroyedWhileSpeaking() {
        std::promise<void> started;
        std::once_flag once;
        std::atomic<bool> going = false;
        std::atomic<int> blocksAfter = 0;
        auto e = std::make_unique<EspeakSpeech>();
        // Blocks of a tenth of a second.
        const qsizetype blocks = e->synthesise(longText, 0).size() * 10 / qMax(1, e->sampleRate());
        QVERIFY(blocks >= 20);
        e->setTap([&](const QString&, const qint16*, int) {
            if (going) ++blocksAfter;
            std::call_once(once, [&] { started.set_value(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
        for (int i = 0; i < 3; ++i)
            e->speak(longText);
        QCOMPARE(started.get_future().wait_for(HangLimit), std::future_status::ready);
        {
            const Watchdog watch(QStringLiteral("the engine going while it speaks"));
            going = true;
            e.reset();
        }
        QVERIFY2(blocksAfter < blocks / 2,
                 qPrintable(QStringLiteral("%1 of %2 blocks after it went").arg(blocksAfter).arg(blocks)));
    }
};

QTEST_MAIN(TestEspeakSpeech)
#include "tst_espeakspeech.moc"
