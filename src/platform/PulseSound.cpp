/*
 * Plays PCM sounds through the PulseAudio simple API that a library function gives. Named files
 * are decoded from the program folder, and the default sound plays when decoding fails. Each sound
 * opens its own playback stream, then writes, drains and frees it.
 */
#include "PulseSound.h"

#include "AudioLibraries.h"
#include "ProgramFolder.h"

PulseSound::PulseSound(const ProgramFolder& folder) : PulseSound(folder, pulseSimpleApi) {}

PulseSound::PulseSound(const ProgramFolder& folder, Library library)
    : folder_(folder), library_(library) {}

void PulseSound::play(const PcmSound& sound) const {
    const PulseSimpleApi* pulse = library_();
    // Empty samples, or a library that cannot be loaded, return before any stream is opened.
    if (sound.samples.empty() || pulse == nullptr) {
        return;
    }
    // A sample format the server cannot take makes the stream fail to open: silence.
    const pa_sample_spec spec{PA_SAMPLE_S16NE, std::uint32_t(sound.sampleRate),
                              std::uint8_t(sound.channels)};
    pa_simple* stream = pulse->create(nullptr, "Korvane", PA_STREAM_PLAYBACK, nullptr, "sound",
                                      &spec, nullptr, nullptr, nullptr);
    if (stream == nullptr) {
        return; // no audio server: silence
    }
    // Draining waits for playback to end only after a successful write; the stream is freed either
    // way.
    if (pulse->write(stream, sound.samples.data(),
                     sound.samples.size() * sizeof(sound.samples.front()), nullptr) == 0) {
        pulse->drain(stream, nullptr);
    }
    pulse->free(stream);
}

void PulseSound::playWave(const QString& fileName) {
    play(soundFor(fileName));
}

void PulseSound::beep() {
    play(beepSound());
}

PcmSound PulseSound::soundFor(const QString& fileName) const {
    return decodeSoundFile(folder_.file(fileName)).value_or(defaultSound());
}
