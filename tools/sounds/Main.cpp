// Writes the game's sounds: make_sounds assets/audio
#include "engine/core/Log.h"
#include "tools/sounds/Track.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Sounds {

namespace {

// A sine that fades exponentially, the building block of the instruments below. With a decay of 7,
// about half is left after a tenth of a second.
double Partial(double time, double hertz, double decay) {
    return std::sin(2 * std::numbers::pi * hertz * time) * std::exp(-decay * time);
}

// The overtones fade at 26 and 70 against 7 for the base note, so they color the strike and leave
// a nearly pure tone ringing.
double Marimba(double t, double hertz) {
    return Partial(t, hertz, 7) + 0.3 * Partial(t, hertz * 4, 26) + 0.06 * Partial(t, hertz * 9.2, 70);
}

double Bell(double t, double hertz) { return Partial(t, hertz, 3.5) + 0.2 * Partial(t, hertz * 2.76, 9); }

double Pluck(double t, double hertz) {
    double sum = 0;
    for (int harmonic = 1; harmonic <= 6; ++harmonic) {
        // Higher harmonics start quieter and die sooner: the first decays at 9, the sixth at 34
        // and with a tenth of the strength.
        sum += Partial(t, hertz * harmonic, 4.0 + 5 * harmonic) / std::pow(harmonic, 1.3);
    }
    return sum;
}

double Shaker(double t, double /*hertz*/) {
    double sum = 0;
    for (int i = 1; i <= 24; ++i) {
        // Many unrelated high partials blend into a hiss. The remainder scatters them from 5200 up
        // to 10000 Hz: i = 4 gives 6363.2, which folds to 1563.2 and so 6763.2 Hz. With no random
        // numbers, the result is the same on each run.
        sum += Partial(t, 5200 + std::fmod(i * i * 397.7, 4800), 55);
    }
    return sum / 8;
}

double WoodBlock(double t, double hertz) { return Partial(t, hertz, 60) + 0.4 * Partial(t, hertz * 2.4, 110); }

/// A bubble: its pitch rises as it fades.
double Pop(double t, double hertz) { return Partial(t, hertz * (1 + 5 * t), 42); }

/// One bar: its chord, bass note first, and the melody's eight eighths, 0 for a rest.
struct Bar {
    std::array<int, 4> chord;
    std::array<int, 8> melody;
};

constexpr std::array kC{48, 60, 64, 67};
constexpr std::array kDm{50, 62, 65, 69};
constexpr std::array kEm{52, 59, 64, 67};
constexpr std::array kF{53, 60, 65, 69};
constexpr std::array kG{55, 59, 62, 65};
constexpr std::array kA{45, 61, 64, 67};
constexpr std::array kAm{45, 60, 64, 69};

// Eight bars of sneaking about, then eight of skipping in the open.
constexpr std::array<Bar, 16> kTune{{
    {kC, {72, 0, 76, 0, 79, 78, 79, 0}},
    {kAm, {81, 0, 79, 0, 76, 0, 0, 0}},
    {kDm, {74, 0, 77, 0, 81, 80, 81, 0}},
    {kG, {79, 0, 77, 0, 74, 0, 0, 71}},
    {kC, {72, 0, 76, 0, 79, 78, 79, 0}},
    {kAm, {84, 0, 83, 81, 0, 76, 0, 0}},
    {kG, {77, 0, 76, 74, 0, 71, 0, 74}},
    {kC, {72, 0, 67, 0, 72, 0, 0, 0}},
    {kF, {81, 0, 0, 84, 81, 0, 77, 0}},
    {kG, {79, 0, 0, 83, 79, 0, 74, 0}},
    {kEm, {76, 79, 83, 0, 84, 83, 79, 0}},
    {kA, {81, 0, 0, 79, 76, 0, 73, 0}},
    {kDm, {74, 77, 81, 0, 77, 0, 74, 0}},
    {kC, {72, 76, 79, 0, 76, 0, 72, 0}},
    {kDm, {74, 0, 76, 0, 77, 0, 78, 0}},
    {kG, {79, 0, 0, 67, 0, 69, 71, 0}},
}};

// Seconds per beat at 112 beats a minute, about 0.536; a bar of four beats lasts about 2.14.
constexpr double kBeat = 60.0 / 112;

void PlayBar(Track& track, const Bar& bar, double start, bool withBells) {
    for (std::size_t eighth = 0; eighth < bar.melody.size(); ++eighth) {
        const bool isOffBeat = eighth % 2 == 1;
        // Off-beat eighths come a tenth of a beat late: eighth 3 falls on beat 1.6 instead of 1.5,
        // about 0.857 seconds into the bar.
        const double at = start + (double(eighth) * 0.5 + (isOffBeat ? 0.1 : 0)) * kBeat; // A light swing.
        track.Play(Shaker, at, 0.12, 0, isOffBeat ? 0.035 : 0.055);
        if (const int note = bar.melody[eighth]) {
            track.Play(Marimba, at, 0.8, note, isOffBeat ? 0.4 : 0.5);
            // The bell doubles the melody twelve notes higher, but gets 0 as its last value on
            // off-beats and in bars without bells.
            track.Play(Bell, at, 1.3, note + 12, withBells && !isOffBeat ? 0.09 : 0);
        }
        if (eighth % 4 == 0) {
            // The bass falls on eighths 0 and 4, five notes lower the second time: 48, then 43 for
            // kC.
            track.Play(Pluck, at, 0.42, bar.chord[0] - (eighth == 0 ? 0 : 5), 0.5);
        } else if (!isOffBeat) {
            track.Play(WoodBlock, at, 0.12, eighth == 2 ? 84 : 79, 0.07);
            for (std::size_t string = 1; string < bar.chord.size(); ++string) {
                // The strings enter 8, 16 and 24 milliseconds after the wood block, like a strum.
                // Counting starts at 1 because note 0 belongs to the bass.
                track.Play(Pluck, at + 0.008 * double(string), 0.25, bar.chord[string], 0.11);
            }
        }
    }
}

void WriteSounds(const std::string& folder) {
    // Sixteen bars make about 34.3 seconds. The length follows from the table, but the switch to
    // bells at bar 8 is fixed and must move if bars are added before it.
    Track tune(double(kTune.size()) * 4 * kBeat);
    for (std::size_t bar = 0; bar < kTune.size(); ++bar) {
        PlayBar(tune, kTune[bar], double(bar) * 4 * kBeat, bar >= 8);
    }
    tune.AddRoom();
    tune.Save(folder + "/tune.wav", 0.8);

    Track click(0.12);
    click.Play(Pop, 0, 0.12, 74, 1);
    click.Save(folder + "/click.wav", 0.6);
}

} // namespace

} // namespace Sounds

int main(int argc, char** argv) {
    // Without an argument the sounds go to the current folder. The exit code is 0 when Guard
    // answers true, else 1.
    return Engine::Guard([&] { Sounds::WriteSounds(argc > 1 ? argv[1] : "."); }) ? 0 : 1;
}
