/*
 * Checks that PulseSound decodes 16-bit PCM wave files by their content, falls back to the default
 * sound for names it cannot play, and plays sounds through whatever audio library table it is
 * handed. The fixture writes files built by waveFile into the FakePlatform folder and then asks
 * PulseSound for them by name. The playback test hands PulseSound a table of counting functions
 * that share the global calls record, so each open, write, drain and free can be counted with a
 * server and without one.
 */
#include "AudioLibraries.h"
#include "FakePlatform.h"
#include "PulseSound.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A RIFF WAVE file of 16-bit samples.
QByteArray waveFile(int sampleRate, int channels, const std::vector<qint16>& samples) {
    // The RIFF header stores every field little-endian, whatever the host's byte order.
    auto le32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    auto le16 = [](quint16 value) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    // Each sample becomes two bytes, so the 8 fixture samples give a 16-byte data chunk.
    QByteArray data;
    for (qint16 sample : samples) {
        data += le16(quint16(sample));
    }
    // Bytes per frame: 2 channels of 2 bytes give 4, and the byte rate is then 8000 × 4 = 32000.
    const quint16 blockAlign = quint16(channels * 2);
    // The RIFF size counts everything after its own field: WAVE (4), the fmt chunk (8 + 16) and
    // the data chunk header (8) make 36, plus the data. 16 is the fmt chunk size and 1 marks PCM.
    // With 16 data bytes the size is 52 and the whole file is 60 bytes, a 44-byte header and the
    // data.
    return "RIFF" + le32(quint32(36 + data.size())) + "WAVE" + "fmt " + le32(16) + le16(1) +
           le16(quint16(channels)) + le32(quint32(sampleRate)) +
           le32(quint32(sampleRate) * blockAlign) + le16(blockAlign) + le16(16) + "data" +
           le32(quint32(data.size())) + data;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT in a helper returns only from the helper, not from the test that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class PulseSoundTest : public ::testing::Test {
protected:
    FakePlatform fake;
    PulseSound sound{fake.folder};
    // The samples include both 16-bit extremes, so a sign or byte-order slip in decoding shows up.
    const std::vector<qint16> samples{0, 1000, -1000, 32767, -32768, 12, -12, 7};
};

TEST_F(PulseSoundTest, DecodesWaveDataByContentWhateverTheExtension) {
    // Only the first extension is the usual one; the decoder has to go by the RIFF header.
    for (const QString name : {"Right.wav", "Wrong.waw", "Start1.wa1"}) {
        write(fake.file(name), waveFile(8000, 2, samples));
        const PcmSound decoded = sound.soundFor(name);
        EXPECT_EQ(decoded.sampleRate, 8000) << name.toStdString();
        EXPECT_EQ(decoded.channels, 2) << name.toStdString();
        EXPECT_EQ(decoded.samples, samples) << name.toStdString();
    }
}

TEST_F(PulseSoundTest, UnplayableNamesGiveTheDefaultSound) {
    write(fake.file("Notes.wav"), "These are not samples.");
    // 30 bytes stop inside the 44-byte header, before the data chunk.
    write(fake.file("Cut.wav"), waveFile(8000, 1, samples).left(30));
    for (const QString name : {"Missing.wav", "Notes.wav", "Cut.wav", "10", ""}) {
        const PcmSound played = sound.soundFor(name);
        EXPECT_EQ(played.samples, defaultSound().samples) << name.toStdString();
        EXPECT_EQ(played.sampleRate, defaultSound().sampleRate);
    }
    EXPECT_FALSE(defaultSound().samples.empty());
    EXPECT_FALSE(beepSound().samples.empty());
}

// The audio library as PulseSound calls it, counting the calls: with a server up, a stream opens
// on a stand-in server; without one, the real library is asked, with no server to find.
struct LibraryCalls {
    bool serverUp = false;
    int opened = 0;
    int refused = 0;
    std::size_t bytesWritten = 0;
    int drained = 0;
    int freed = 0;
};
LibraryCalls calls;

// A non-null value returned as the open stream; the counting write, drain and free functions never
// read through it.
pa_simple* const kStream = reinterpret_cast<pa_simple*>(&calls);

pa_simple* openStream(const char* server, const char* name, pa_stream_direction_t direction,
                      const char* device, const char* streamName, const pa_sample_spec* spec,
                      const pa_channel_map* map, const pa_buffer_attr* buffer, int* error) {
    if (calls.serverUp) {
        ++calls.opened;
        return kStream;
    }
    // With no server the real library is still asked, so the test also shows that it finds none at
    // the address PULSE_SERVER names; a null table from pulseSimpleApi counts as a refusal.
    const PulseSimpleApi* real = pulseSimpleApi();
    pa_simple* stream = real == nullptr ? nullptr
                                        : real->create(server, name, direction, device, streamName,
                                                       spec, map, buffer, error);
    if (stream != nullptr) {
        ADD_FAILURE() << "the library found an audio server";
        real->free(stream);
    }
    ++calls.refused;
    return nullptr;
}

int writeStream(pa_simple*, const void*, std::size_t bytes, int*) {
    calls.bytesWritten += bytes;
    return 0;
}

int drainStream(pa_simple*, int*) {
    ++calls.drained;
    return 0;
}

void freeStream(pa_simple*) {
    ++calls.freed;
}

const PulseSimpleApi* countingLibrary() {
    // Static, so every call returns the same table and the pointer stays valid after the call.
    static const PulseSimpleApi library{openStream, writeStream, drainStream, freeStream};
    return &library;
}

// Without an audio server the library opens no stream, and nothing is written or waited for: the
// ten seconds of sound take no time. With one, every sample is written and drained once.
TEST_F(PulseSoundTest, PlaysEverySampleOnceOnAServerAndNothingWithoutOne) {
    const QByteArray before = qgetenv("PULSE_SERVER");
    // A socket address inside the test folder where nothing listens, so the real library cannot
    // reach a server on the machine running the test.
    qputenv("PULSE_SERVER", "unix:" + fake.file("no-server").toUtf8());
    write(fake.file("Right.wav"), waveFile(8000, 1, std::vector<qint16>(80000, 1000)));
    PulseSound counted(fake.folder, countingLibrary);

    for (const bool serverUp : {false, true}) {
        // Aggregate initialisation sets serverUp and zeroes every counter before each pass.
        calls = LibraryCalls{serverUp};
        counted.playWave("Right.wav"); // ten seconds of sound
        counted.playWave("Missing.wav");
        counted.beep();
        // Each sample is two bytes, so on a server the 80000 samples alone make 160000 bytes.
        const std::size_t samples =
            80000 + defaultSound().samples.size() + beepSound().samples.size();
        // Three plays: the wave, the default sound for the missing name, and the beep.
        EXPECT_EQ(calls.refused, serverUp ? 0 : 3);
        EXPECT_EQ(calls.opened, serverUp ? 3 : 0);
        EXPECT_EQ(calls.bytesWritten, serverUp ? samples * sizeof(qint16) : 0);
        EXPECT_EQ(calls.drained, serverUp ? 3 : 0);
        EXPECT_EQ(calls.freed, calls.opened);
    }

    // isNull tells an unset variable from an empty one, so the environment is left as it was
    // found.
    if (before.isNull()) {
        qunsetenv("PULSE_SERVER");
    } else {
        qputenv("PULSE_SERVER", before);
    }
}

} // namespace
