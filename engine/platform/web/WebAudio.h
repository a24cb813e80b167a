#pragma once

// The browser's Web Audio, as the page's script (library_zentho.js) offers it to the module. A clip is a
// sound decoded from a file's bytes, known by a number above 0.
extern "C" {
/// Makes the one audio context, if the browser has Web Audio; 1 when it does, 0 otherwise.
int zn_audio_open();
/// A new clip decoded from the bytes (in the background); its number.
int zn_audio_load(const unsigned char* bytes, int length);
/// Plays the clip, looping or not, from its start or, with `resume`, from where it was paused.
void zn_audio_play(int clip, int loop, int resume);
/// Pauses the clip where it is.
void zn_audio_pause(int clip);
/// Stops the clip and rewinds it.
void zn_audio_stop(int clip);
/// 1 while the clip plays.
int zn_audio_is_playing(int clip);
/// Stops the clip and forgets it.
void zn_audio_release(int clip);
/// Silences every clip, or lets them be heard again.
void zn_audio_set_muted(int muted);
}
