#pragma once

#include <string_view>
#include <vector>

#include <QByteArrayView>

namespace zelvane {

/// Every clip is mono, in 16-bit samples at this rate.
inline constexpr int samples_per_second = 22050;
inline constexpr qsizetype sample_bytes = sizeof(qint16);

/// The samples of a clip among the resources, little-endian; none when there is no such clip.
QByteArrayView clip_samples(std::string_view name);

/// Adds up the clips that are playing into one stream that never clips.
class Mixer {
public:
    /// A clip that has only just begun is not begun again: the copies would merely be louder.
    void play(QByteArrayView samples);
    void stop_all() { voices_.clear(); }
    bool playing() const { return !voices_.empty(); }

    /// The next `count` samples of the stream, which is silence when nothing plays.
    std::vector<qint16> take(qsizetype count);

private:
    struct Voice {
        QByteArrayView samples;
        qsizetype played = 0;

        bool ended() const { return played >= samples.size() / sample_bytes; }
        int next();
    };

    std::vector<Voice> voices_;
};

} // namespace zelvane
