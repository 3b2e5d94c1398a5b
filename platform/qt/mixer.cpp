/*
 * Mixes the playing clips sample by sample into one mono stream. play() adds a voice that points
 * at samples it does not own, take() advances the voices together and then drops those that have
 * ended, and playing() turns false once none is left.
 */
#include "platform/qt/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QResource>
#include <QtEndian>

namespace zelvane {
namespace {

constexpr qsizetype wav_header_bytes = 44;
// 661 samples, about 30 ms.
constexpr qsizetype same_instant = samples_per_second * 30 / 1000;

/// Leaves what a single clip can reach as it is, and bends anything louder towards full scale.
qint16 limited(int sum) {
    constexpr double full_scale = std::numeric_limits<qint16>::max();
    constexpr double knee = 0.6 * full_scale;
    constexpr double headroom = full_scale - knee;
    const double excess = std::abs(sum) - knee;
    if (excess <= 0) {
        return static_cast<qint16>(sum);
    }
    // Samples adding up to 40000 come out near 27630; a louder sum moves closer to full scale
    // without passing it.
    return static_cast<qint16>(std::copysign(knee + headroom * excess / (headroom + excess), sum));
}

} // namespace

QByteArrayView clip_samples(std::string_view name) {
    const QResource file(":/sounds/" + QString::fromUtf8(QByteArrayView(name)) + ".wav");
    if (!file.isValid()) {
        return {};
    }
    // The view borrows the resource's bytes, and their address is what play() compares to
    // recognise the same clip.
    return QByteArrayView(file.data(), file.size()).sliced(wav_header_bytes);
}

int Mixer::Voice::next() {
    return ended() ? 0 : qFromLittleEndian<qint16>(samples.data() + sample_bytes * played++);
}

void Mixer::play(QByteArrayView samples) {
    const auto just_begun = [samples](const Voice& voice) {
        return voice.samples.data() == samples.data() && voice.played < same_instant;
    };
    if (std::ranges::none_of(voices_, just_begun)) {
        voices_.push_back({samples});
    }
}

std::vector<qint16> Mixer::take(qsizetype count) {
    std::vector<qint16> stream(count);
    for (qint16& sample : stream) {
        int sum = 0;
        for (Voice& voice : voices_) {
            sum += voice.next();
        }
        sample = limited(sum);
    }
    std::erase_if(voices_, std::mem_fn(&Voice::ended));
    return stream;
}

} // namespace zelvane
