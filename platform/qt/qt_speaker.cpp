/*
 * Passes clips from the caller's thread to a worker, where a mixer blends them into one stream and
 * a timer tops up the sound device from it. The device opens for a clip, closes once 1.5 seconds
 * have passed without sound, and opens again for the next. Mixer, device and timer are used only
 * on the worker's thread, so they need no lock.
 */
#include "platform/qt/qt_speaker.h"

#include <QAudioSink>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QTimer>

#include "platform/qt/mixer.h"

namespace zelvane {
namespace {

using namespace std::chrono_literals;

constexpr auto feed_period = 15ms;
// Four feed periods, so the device can ride out a late feed, while a new clip waits behind about
// 60 ms of queued sound at most.
constexpr std::chrono::microseconds buffered = 60ms;
constexpr auto linger = 1500ms;

QAudioFormat clip_format() {
    QAudioFormat format;
    format.setSampleRate(samples_per_second);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// Qt warns at its first look for a sound service when there is none, which is no fault here.
void find_sound_service_quietly() {
    QLoggingCategory& log = *QLoggingCategory::defaultCategory();
    const bool warned = log.isWarningEnabled();
    log.setEnabled(QtWarningMsg, false);
    QMediaDevices::audioOutputs();
    log.setEnabled(QtWarningMsg, warned);
}

} // namespace

/// Feeds the mixer's stream to the sound device. The device is open only while there is sound, and
/// a little longer for the next press, so a silent terminal does no work.
class QtSpeaker::Output final : public QObject {
public:
    explicit Output(QObject* parent) : QObject(parent) {
        find_sound_service_quietly();
        feeder_.setInterval(feed_period);
        feeder_.callOnTimeout([this] { feed(); });
    }

    void play(QByteArrayView samples) {
        if (sink_ || open()) {
            mixer_.play(samples);
            // The feeder fires only from the event loop, so this comes before its first `feed`. A
            // deadline never set counts as expired and would close the device at once.
            closing_.setRemainingTime(linger);
        }
    }

    void stop_all() { mixer_.stop_all(); }

private:
    bool open() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return false;
        }
        sink_ = std::make_unique<QAudioSink>(device, clip_format());
        sink_->setBufferSize(clip_format().bytesForDuration(buffered.count()));
        stream_ = sink_->start();
        feeder_.start();
        return true;
    }

    void close() {
        feeder_.stop();
        // Clips left over would otherwise sound when the device next opens.
        mixer_.stop_all();
        sink_ = nullptr;
    }

    void feed() {
        if (mixer_.playing()) {
            closing_.setRemainingTime(linger);
        }
        // A device that failed to start or has stopped is given up here, and the next clip tries
        // whatever output is then the default.
        if (stream_ == nullptr || sink_->state() == QAudio::StoppedState || closing_.hasExpired()) {
            close();
            return;
        }
        // The sink counts bytes and the mixer samples: with two-byte samples, 960 free bytes ask
        // for 480.
        const auto samples = mixer_.take(sink_->bytesFree() / sample_bytes);
        stream_->write(reinterpret_cast<const char*>(samples.data()),
                       std::ssize(samples) * sample_bytes);
    }

    Mixer mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    QTimer feeder_;
    QDeadlineTimer closing_;
};

void QtSpeaker::play(Sound sound) {
    const QByteArrayView samples = clip_samples(sound.clip);
    if (samples.isEmpty()) {
        qWarning() << "There is no sound clip" << QByteArrayView(sound.clip).toByteArray();
        return;
    }
    worker_.run([this, samples] { output().play(samples); });
}

void QtSpeaker::stop_all() {
    worker_.run([this] { output().stop_all(); });
}

QtSpeaker::Output& QtSpeaker::output() {
    if (output_ == nullptr) {
        // Made within a task, so that its timer belongs to the worker's thread.
        output_ = new Output(worker_.home());
    }
    return *output_;
}

} // namespace zelvane
