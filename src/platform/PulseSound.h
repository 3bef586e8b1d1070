#pragma once

#include "PcmSound.h"
#include "Sound.h"

class ProgramFolder;
struct PulseSimpleApi;

// Plays through the PulseAudio simple API (PipeWire serves it too), blocking until the sound has
// drained. Without an audio server the calls return at once, silent.
class PulseSound : public Sound {
public:
    // The audio library, opened at the first sound (nullptr when it cannot be).
    using Library = const PulseSimpleApi* (*)();

    explicit PulseSound(const ProgramFolder& folder);
    PulseSound(const ProgramFolder& folder, Library library);

    void playWave(const QString& fileName) override;
    void beep() override;

    // What playWave plays for the name: the decoded file, or the default sound.
    PcmSound soundFor(const QString& fileName) const;

private:
    void play(const PcmSound& sound) const;

    const ProgramFolder& folder_;
    Library library_;
};
