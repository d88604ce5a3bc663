/*
 * Plays clips through SDL_mixer while timing them with its own clock. Play sends a clip to a
 * channel or to the one music stream, and a successful start fills a Voice or the Stream with the
 * source, the clip and a Playhead, which Time reads for the position. A channel belongs to a
 * source only while the source's number and the voice's pointer agree. OnLateUpdate passes on
 * volume changes and releases what has ended. Whatever pauses or resumes the mixer must do the
 * same to the playhead, or the reported time drifts from the sound.
 */
#include "platform/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Mix_Chunk* ChunkOf(const AudioClip& clip) { return static_cast<Mix_Chunk*>(clip.data.get()); }

int MixerVolume(const AudioSource& s) {
  // The negated test also catches NaN, which would otherwise reach lround. A volume of 0.5 gives
  // 64 of the mixer's 128, and values above 1 are capped.
  if (s.mute || !(s.volume > 0)) return 0;
  return static_cast<int>(std::lround(std::min(1.0f, s.volume) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(Engine& engine, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return std::unique_ptr<MixerAudioDevice>();
  };
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // Mix_QuerySpec returns how often the mixer has been opened, so anything but 0 means it is in
  // use.
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) return fail("the sound mixer is already open");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio: ") + SDL_GetError());
  Mix_Init(MIX_INIT_OGG);  // without it Ogg clips fail to load, one by one; effects still play
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
    // The message is copied before the shutdown calls, which could replace it.
    std::string why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("cannot open the sound device: " + why);
  }
  // The device may open with another rate or channel count than requested; Decode needs the real
  // ones to turn bytes into seconds.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kFirstChannels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(engine, frequency, format, channels));
}

// A frame is one sample for each output channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes. The
// minimum of 1 keeps Decode from dividing by zero.
MixerAudioDevice::MixerAudioDevice(Engine& engine, int frequency, int format, int outputChannels)
    : engine_(engine),
      voices_(kFirstChannels),
      frequency_(frequency),
      outputChannels_(outputChannels),
      bytesPerFrame_(std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * outputChannels)) {
  engine_.Provide<AudioDevice>(this);
  engine_.AddSystem(this);
}

MixerAudioDevice::~MixerAudioDevice() {
  engine_.RemoveSystem(this);
  // The service is cleared only if it is still this device, so one provided later stays in place.
  if (engine_.service<AudioDevice>() == this) engine_.Provide<AudioDevice>(nullptr);
  // Playback halts before the voices drop their clips, which may free chunks, and the music is
  // freed while the mixer is still open.
  Mix_HaltChannel(-1);
  voices_.clear();
  StopStream();
  // Chunks still held by clips stay valid buffers: SDL_mixer frees them safely after closing.
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerAudioDevice::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

bool MixerAudioDevice::Decode(AudioClip& clip) {
  // A chunk is in the output format of the device that decoded it, so another device's chunk is
  // not reused.
  if (clip.decodedBy == this && clip.data) return true;
  if (clip.path.empty()) return false;
  SDL_RWops* file = SDL_RWFromFile(clip.path.c_str(), "rb");
  // The 1 makes the mixer close the file, on failure too.
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
  if (!chunk) return false;
  // alen counts bytes in the output format: 176400 bytes at 4 a frame and 44100 Hz last 1 s.
  const double seconds = static_cast<double>(chunk->alen / bytesPerFrame_) / frequency_;
  if (seconds <= 0) {
    Mix_FreeChunk(chunk);
    return false;
  }
  // The chunk is freed with the last reference to it; replacing data releases what another device
  // had decoded.
  clip.data = std::shared_ptr<void>(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
  clip.decodedBy = this;
  clip.length = static_cast<float>(seconds);
  return true;
}

std::shared_ptr<AudioClip> MixerAudioDevice::LoadClip(const std::string& path) {
  // The headers first: a damaged or oversized file is refused before anything is decoded.
  auto clip = ReadClip(path);
  return clip && Decode(*clip) ? clip : nullptr;
}

int MixerAudioDevice::ChannelOf(const AudioSource& s) const {
  const int c = s.channel;
  // A source can keep an old number after its voice was cleared or given to another source, so the
  // voice must also point back to it.
  return c >= 0 && c < static_cast<int>(voices_.size()) && voices_[c].source == &s ? c : -1;
}

int MixerAudioDevice::FreeChannel() {
  const int n = static_cast<int>(voices_.size());
  for (int c = 0; c < n; ++c)
    if (!Mix_Playing(c)) return c;
  if (n >= kMaxChannels) return -1;  // every channel busy: this sound is dropped
  // Doubles from 32 up to 256. The old channels were all busy, so the first new one, number n, is
  // free.
  const int grown = std::min(kMaxChannels, n * 2);
  Mix_AllocateChannels(grown);
  voices_.resize(grown);
  return n;
}

void MixerAudioDevice::Play(AudioSource& s) {
  if (s.clip && s.clip->streamed)
    PlayStream(s);
  else
    PlayChunk(s);
}

void MixerAudioDevice::PlayChunk(AudioSource& s) {
  if (!s.clip || !Decode(*s.clip)) {
    // A source whose clip is missing or cannot be decoded falls silent rather than going on with
    // its earlier sound.
    Stop(s);
    return;
  }
  if (Streams(s)) StopStream();  // the source moves from the music stream to a channel
  int c = ChannelOf(s);
  if (c >= 0)
    Mix_HaltChannel(c);  // playing again starts from the beginning, on the same channel
  else
    c = FreeChannel();
  if (c < 0) return;
  const int volume = MixerVolume(s);
  // Set before the start, because the channel still has the volume of whatever it played last.
  Mix_Volume(c, volume);
  Voice& v = voices_[c];
  // A loop count of -1 repeats forever, 0 plays once.
  if (Mix_PlayChannel(c, ChunkOf(*s.clip), s.loop ? -1 : 0) < 0) {
    v = Voice{};
    s.channel = -1;
    return;
  }
  v.source = &s;
  // The voice shares the clip, so the chunk outlives a change of the source's clip during
  // playback.
  v.clip = s.clip;
  v.heldByPause = false;
  v.head.Start(now(), s.clip->length, s.loop);
  v.volume = volume;
  s.channel = c;
  Record(s, engine_.time().sinceLaunch());
}

void MixerAudioDevice::PlayStream(AudioSource& s) {
  // The source may still be sounding on a channel from an earlier clip that was not streamed.
  StopChannel(s);
  StopStream();  // playing again starts from the beginning; another source's track ends here
  // Opening reads the headers only; the mixer decodes a little at a time as it plays.
  Mix_Music* music = s.clip->path.empty() ? nullptr : Mix_LoadMUS(s.clip->path.c_str());
  if (!music) return;
  // Ownership is taken before the start, so a failed Mix_PlayMusic frees the opened file on
  // return.
  std::shared_ptr<void> opened(music, [](void* p) { Mix_FreeMusic(static_cast<Mix_Music*>(p)); });
  const int volume = MixerVolume(s);
  Mix_VolumeMusic(volume);
  if (Mix_PlayMusic(music, s.loop ? -1 : 0) < 0) return;
  stream_.source = &s;
  stream_.clip = s.clip;
  stream_.music = std::move(opened);
  stream_.head.Start(now(), s.clip->length, s.loop);
  stream_.volume = volume;
  stream_.heldByPause = false;
  Record(s, engine_.time().sinceLaunch());
}

void MixerAudioDevice::StopStream() {
  if (!stream_.music) return;
  // The music is halted first; the reset then drops the reference that frees it.
  Mix_HaltMusic();
  stream_ = Stream{};
}

void MixerAudioDevice::StopChannel(AudioSource& s) {
  // ChannelOf filters out an old number, which could otherwise halt another source's sound.
  if (const int c = ChannelOf(s); c >= 0) {
    Mix_HaltChannel(c);
    voices_[c] = Voice{};
  }
  s.channel = -1;
}

void MixerAudioDevice::Pause(AudioSource& s) {
  if (Streams(s)) {
    stream_.heldByPause = false;  // paused by the game: it stays paused after a pause
    // Pausing twice must not reach the playhead twice, so the mixer's state is asked first.
    if (!Mix_PlayingMusic() || Mix_PausedMusic()) return;
    Mix_PauseMusic();
    stream_.head.Pause(now());
    return;
  }
  const int c = ChannelOf(s);
  if (c >= 0) voices_[c].heldByPause = false;  // paused by the game: it stays paused after a pause
  if (c < 0 || !Mix_Playing(c) || Mix_Paused(c)) return;
  Mix_Pause(c);
  voices_[c].head.Pause(now());
}

void MixerAudioDevice::UnPause(AudioSource& s) {
  if (Streams(s)) {
    if (!Mix_PlayingMusic() || !Mix_PausedMusic()) return;
    Mix_ResumeMusic();
    stream_.head.Resume(now());
    return;
  }
  const int c = ChannelOf(s);
  if (c < 0 || !Mix_Playing(c) || !Mix_Paused(c)) return;
  Mix_Resume(c);
  voices_[c].head.Resume(now());
}

void MixerAudioDevice::Stop(AudioSource& s) {
  StopChannel(s);
  if (Streams(s)) StopStream();
}

bool MixerAudioDevice::IsPlaying(const AudioSource& s) const {
  if (Streams(s)) return Mix_PlayingMusic() && !Mix_PausedMusic();
  const int c = ChannelOf(s);
  return c >= 0 && Mix_Playing(c) && !Mix_Paused(c);
}

float MixerAudioDevice::Time(const AudioSource& s) const {
  const double t = now();
  // The mixer may still be draining its last buffer when the clock says the clip is over.
  auto heard = [t](const Playhead& head, const AudioClip& clip) {
    return static_cast<float>(head.ended(t) ? clip.length : head.position(t));
  };
  if (Streams(s)) return Mix_PlayingMusic() ? heard(stream_.head, *stream_.clip) : 0;
  const int c = ChannelOf(s);
  if (c < 0 || !Mix_Playing(c)) return 0;
  return heard(voices_[c].head, *voices_[c].clip);
}

void MixerAudioDevice::Forget(AudioSource& s) { Stop(s); }

void MixerAudioDevice::OnPauseChanged(Engine&, bool paused) {
  // One clock reading serves the stream and all voices, so they are held and resumed at the same
  // instant.
  const double t = now();
  if (stream_.source) {
    if (paused && Mix_PlayingMusic() && !Mix_PausedMusic()) {
      Mix_PauseMusic();
      stream_.head.Pause(t);
      stream_.heldByPause = true;
    } else if (!paused && stream_.heldByPause) {
      // The flag is cleared even if the track has ended or been resumed meanwhile, so it cannot
      // carry over to a later pause.
      stream_.heldByPause = false;
      if (Mix_PlayingMusic() && Mix_PausedMusic()) {
        Mix_ResumeMusic();
        stream_.head.Resume(t);
      }
    }
  }
  for (int c = 0; c < static_cast<int>(voices_.size()); ++c) {
    Voice& v = voices_[c];
    // Voices without a source have nothing to hold.
    if (!v.source) continue;
    if (paused && Mix_Playing(c) && !Mix_Paused(c)) {
      Mix_Pause(c);
      v.head.Pause(t);
      v.heldByPause = true;
    } else if (!paused && v.heldByPause) {
      v.heldByPause = false;
      if (Mix_Playing(c) && Mix_Paused(c)) {
        Mix_Resume(c);
        v.head.Resume(t);
      }
    }
  }
}

void MixerAudioDevice::OnLateUpdate(Engine&) {
  if (stream_.source) {
    // Paused music still counts as playing here, so only a track that ended or was halted is
    // released.
    if (!Mix_PlayingMusic()) {
      StopStream();
    } else if (const int volume = MixerVolume(*stream_.source); volume != stream_.volume) {
      Mix_VolumeMusic(volume);
      stream_.volume = volume;
    }
  }
  for (int c = 0; c < static_cast<int>(voices_.size()); ++c) {
    Voice& v = voices_[c];
    if (!v.source) continue;
    if (!Mix_Playing(c)) {
      // The source keeps its channel number, but ChannelOf rejects it now that the voice's pointer
      // is null.
      v = Voice{};
      continue;
    }
    // The volume last sent is remembered, so the mixer is called only when the rounded value
    // changes.
    if (const int volume = MixerVolume(*v.source); volume != v.volume) {
      Mix_Volume(c, volume);
      v.volume = volume;
    }
  }
}

}  // namespace eng
