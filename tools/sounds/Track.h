#pragma once

#include <string>
#include <vector>

namespace Sounds {

/// An instrument: its sample at `time` seconds into a note of that frequency.
using Voice = double (*)(double time, double hertz);

/// A closed ring of samples. What sounds beyond its end wraps round to its start, so it loops without a seam.
class Track {
public:
    explicit Track(double seconds);

    /// Adds a note, given by its MIDI number, that starts and ends without a click.
    void Play(Voice voice, double start, double seconds, double note, double gain);
    /// Adds a few soft reflections, as of a small room.
    void AddRoom();

    /// Writes a WAVE file whose loudest sample has the given height.
    void Save(const std::string& path, double peak) const;

private:
    std::vector<double> _samples;
};

} // namespace Sounds
