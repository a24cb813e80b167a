#pragma once

#include <string>

namespace zn {

class DataFile;

/// How an audio file is played: decoded whole into memory when loaded (a sound effect), or streamed from
/// its file while it plays (a music track).
enum class AudioUse { DECODED_WHOLE, STREAMED };

/// The most channels, the highest sample rate and the most chunks before the data that an audio file's
/// header may give. The audio library sizes its buffers by the first two and walks the third, so a header
/// beyond them is refused before the library reads it.
const int AUDIO_MAX_CHANNELS = 8;
const long long AUDIO_MAX_SAMPLE_RATE = 192000;
const int WAV_MAX_CHUNKS_BEFORE_DATA = 64;

/// Checks the header of an open audio file before the audio library is given it, so that no header makes
/// the library allocate or read more than the file holds. Accepted: a WAV file (RIFF WAVE, PCM or its
/// extensible form, 1 to 8 channels, a sample rate of 1 to 192000, 8, 16, 24 or 32 bits a sample, a data
/// chunk no longer than the bytes after it); for a track that is streamed, also Ogg Vorbis or Ogg Opus and
/// FLAC, whose first header gives 1 to 8 channels and, but for Opus (always played at 48000), a sample
/// rate of 1 to 192000. A sound effect is decoded whole, and only a WAV header tells how much it decodes
/// to, so other formats are refused for effects. 0, or -1 with `reason` saying what is wrong.
int checkAudioHeader(DataFile& file, AudioUse use, std::string& reason);

} // namespace zn
