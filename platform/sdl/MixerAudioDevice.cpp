#include "platform/sdl/MixerAudioDevice.h"

#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SafeRead.h"
#include "platform/WavLength.h"
#include "platform/sdl/AudioLibraryMessages.h"
#include "platform/sdl/MixLimiter.h"

namespace fark::sdl {

namespace {

constexpr int kFirstChannels = 16, kMaxChannels = 256;
std::atomic<bool> g_finished{false};
std::atomic<bool> g_open{false};

// SDL_mixer calls this with its lock held, and halting or freeing from here recurses forever in
// 2.6.2: all it may do is leave word for update().
void onChannelFinished(int) { g_finished = true; }

// Runs on the audio thread on each finished mix, before SDL hands it to the sound card.
void limitMix(void* limiter, Uint8* stream, int bytes) {
  static_cast<MixLimiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                             static_cast<std::size_t>(bytes) / sizeof(float));
}

std::uint32_t lengthMs(const Mix_Chunk* c) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!c || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  double frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
  return static_cast<std::uint32_t>(std::lround(c->alen / frameBytes * 1000.0 / freq));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  static std::atomic<bool> warned{false};
  auto silent = [&](const std::string& why) {
    if (!warned.exchange(true)) log::warn("no audio device: running silent (" + why + ")");
    return nullptr;
  };
  // SDL_mixer's channels are global: a second device would play over the first one's.
  if (g_open) return silent("the mixer is already in use");
  audioOpeningStarts();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    audioOpeningEnds();
    return silent(SDL_GetError());
  }
  // Floating point, so the sum of the channels may pass full scale on its way to the limiter
  // instead of clipping as it is made; SDL converts to what the sound card takes.
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpeningEnds();
    return silent(why);
  }
  audioOpeningEnds();
  g_open = true;
  std::unique_ptr<MixerAudioDevice> d(new MixerAudioDevice());
  Mix_AllocateChannels(kFirstChannels);
  d->owner_.assign(kFirstChannels, nullptr);
  d->playingChunk_.resize(kFirstChannels);
  Mix_ChannelFinished(onChannelFinished);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS) {
    d->limiter_ = std::make_unique<MixLimiter>(rate, channels);
    Mix_SetPostMix(limitMix, d->limiter_.get());
  } else {
    log::warn("the sound mix is not in floating point: it plays without its limiter");
  }
  return d;
}

MixerAudioDevice::~MixerAudioDevice() {
  endStream();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

namespace {
// The web site's sounds over 20 kB come as Ogg Vorbis (pathOf picks them), which SDL_mixer reads
// from the same bytes; only a WAV has the header wavProblem checks.
bool isWavPath(const std::string& path) {
  return !(path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0);
}
}  // namespace

std::string MixerAudioDevice::pathOf(const AudioSource& src, const AudioClip& clip) const {
  std::string path = clip.path;
  try {
    path = src.engine().resources().resolve(clip.path, ".wav");
  } catch (const std::exception&) {
    if (Engine* e = Engine::currentOrNull()) path = e->resources().resolve(clip.path, ".wav");
  }
#if FARK_WEB
  // The web site carries the music as Ogg Vorbis, a tenth of the WAV's bytes; SDL_mixer reads
  // either from the same bytes.
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0) {
    std::string ogg = path.substr(0, path.size() - 4) + ".ogg";
    std::error_code ec;
    if (std::filesystem::exists(ogg, ec)) return ogg;
  }
#endif
  return path;
}

bool MixerAudioDevice::playStream(const AudioSource& src, const AudioClip& clip, bool loop) {
  std::string path = pathOf(src, clip);
  // The file comes in through the same door as every other (a pipe at its path must not stop
  // the frame loop); the stream then decodes from those bytes as it plays, a few megabytes
  // instead of the whole track at the output format.
  auto file = std::make_shared<FileRead>(readRegularFile(path, kMaxSoundBytes));
  if (file->ok() && isWavPath(path))
    if (std::string why = wavProblem(file->bytes); !why.empty()) {
      file->status = FileRead::Status::Failed;
      file->reason = "skipped: " + why;
    }
  Mix_Music* m = file->ok() ? Mix_LoadMUS_RW(SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size())), 1)
                            : nullptr;
  if (!m) {
    if (missing_.insert(path).second)
      log::warn("sound " + path + " cannot be played: " + (file->ok() ? std::string(Mix_GetError()) : file->reason));
    return false;
  }
  endStream();
  // The bytes must outlive the stream that reads them.
  stream_.music = std::shared_ptr<void>(m, [file](void* p) { Mix_FreeMusic(static_cast<Mix_Music*>(p)); });
  stream_.owner = &src;
  stream_.loop = loop;
  Mix_VolumeMusic(volumeFor(src, true));
  if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
    log::warn("sound " + clip.path + " cannot be played: " + Mix_GetError());
    endStream();
    return false;
  }
  return true;
}

void MixerAudioDevice::endStream() {
  if (stream_.music) Mix_HaltMusic();
  stream_ = Stream{};
}

void MixerAudioDevice::updateStream() {
  if (!stream_.owner) return;
  if (stream_.stopAtMs && static_cast<std::int32_t>(SDL_GetTicks() - stream_.stopAtMs) >= 0) {
    endStream();
    return;
  }
  if (!Mix_PlayingMusic()) {
    // Looping was switched on while a single round played: go on with the next round.
    if (stream_.loop) Mix_PlayMusic(static_cast<Mix_Music*>(stream_.music.get()), -1);
    else {
      endStream();
      return;
    }
  }
  int vol = volumeFor(*stream_.owner, true);
  if (Mix_VolumeMusic(-1) != vol) Mix_VolumeMusic(vol);
}

bool MixerAudioDevice::streams(const AudioSource& src) const { return stream_.owner == &src && Mix_PlayingMusic(); }

int MixerAudioDevice::streamVolume() const { return Mix_VolumeMusic(-1); }

void* MixerAudioDevice::chunkFor(const AudioSource& src, const AudioClip& clip) {
  if (clip.chunk) return clip.chunk.get();
  std::string path = pathOf(src, clip);
  // Read through the same door as every other file, so a pipe at a sound's path cannot stop
  // the frame loop.
  FileRead file = readRegularFile(path, kMaxSoundBytes);
  // Checked before the mixer sees it: loading converts to the device's rate, and a lying
  // header would ask for gigabytes. The web's Ogg Vorbis files are no WAV to check.
  if (file.ok() && isWavPath(path))
    if (std::string why = wavProblem(file.bytes); !why.empty()) {
      file.status = FileRead::Status::Failed;
      file.reason = "skipped: " + why;
    }
  Mix_Chunk* c = file.ok() ? Mix_LoadWAV_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1)
                           : nullptr;
  if (!c) {
    if (missing_.insert(path).second)
      log::warn("sound " + path + " cannot be played: " + (file.ok() ? std::string(Mix_GetError()) : file.reason));
    return nullptr;
  }
  // Mix_FreeChunk is safe after the mixer closes, so a clip may outlive this device.
  clip.chunk = std::shared_ptr<void>(c, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
  return c;
}

int MixerAudioDevice::freeChannel() {
  for (std::size_t ch = 0; ch < owner_.size(); ++ch)
    if (!owner_[ch] && !Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  int n = static_cast<int>(owner_.size());
  if (n >= kMaxChannels) return -1;
  int more = std::min(kMaxChannels, n * 2);
  Mix_AllocateChannels(more);
  owner_.resize(static_cast<std::size_t>(more), nullptr);
  playingChunk_.resize(static_cast<std::size_t>(more));
  return n;
}

int MixerAudioDevice::volumeFor(const AudioSource& src, bool ownClip) const {
  float g = 0;
  try {
    g = src.effectiveGain();
  } catch (const std::exception&) {
    g = src.volume;
  }
  if (ownClip) g *= src.clipVolume;
  if (!(g > 0)) return 0;
  return static_cast<int>(std::lround(128.0 * std::min(1.0f, g)));
}

void MixerAudioDevice::release(int channel) {
  if (channel < 0 || static_cast<std::size_t>(channel) >= owner_.size()) return;
  owner_[static_cast<std::size_t>(channel)] = nullptr;
  playingChunk_[static_cast<std::size_t>(channel)].reset();
}

void MixerAudioDevice::play(const AudioSource& src, const AudioClip& clip, bool loop, bool oneShot) {
  if (clip.stream && !oneShot) {
    // The source's own clip moves to the stream: whatever it played on its channel ends.
    auto it = sources_.find(&src);
    if (it != sources_.end() && it->second.main >= 0) {
      Mix_HaltChannel(it->second.main);
      release(it->second.main);
      it->second.main = -1;
    }
#if FARK_WEB
    awaited_ = {};
    std::error_code ec;
    if (!playStream(src, clip, loop) && !std::filesystem::exists(pathOf(src, clip), ec)) awaited_ = {&src, clip, loop, SDL_GetTicks()};
#else
    playStream(src, clip, loop);
#endif
    return;
  }
  if (stream_.owner == &src && !oneShot) endStream();
  auto* chunk = static_cast<Mix_Chunk*>(chunkFor(src, clip));
  if (!chunk) return;
  Playing& p = sources_[&src];
  int ch = -1;
  if (oneShot) {
    ch = freeChannel();
    if (ch < 0) return;
    p.oneShots.push_back(ch);
  } else {
    // play() restarts the source's own clip in place rather than layering it.
    if (p.main >= 0) Mix_HaltChannel(p.main);
    else p.main = freeChannel();
    ch = p.main;
    if (ch < 0) return;
    p.loop = loop;
    p.mainStartMs = SDL_GetTicks();
    p.mainLengthMs = lengthMs(chunk);
  }
  owner_[static_cast<std::size_t>(ch)] = &src;
  playingChunk_[static_cast<std::size_t>(ch)] = clip.chunk;
  Mix_Volume(ch, volumeFor(src, !oneShot));
  if (Mix_PlayChannel(ch, chunk, !oneShot && loop ? -1 : 0) < 0) {
    log::warn("sound " + clip.path + " cannot be played: " + Mix_GetError());
    release(ch);
    if (oneShot) p.oneShots.pop_back();
    else p.main = -1;
  }
}

void MixerAudioDevice::stop(const AudioSource& src) {
  if (stream_.owner == &src) endStream();
#if FARK_WEB
  if (awaited_.owner == &src) awaited_ = {};
#endif
  auto it = sources_.find(&src);
  if (it == sources_.end()) return;
  Playing& p = it->second;
  if (p.main >= 0) {
    Mix_HaltChannel(p.main);
    release(p.main);
  }
  for (int ch : p.oneShots) {
    Mix_HaltChannel(ch);
    release(ch);
  }
  sources_.erase(it);
}

void MixerAudioDevice::setLoop(const AudioSource& src, bool loop) {
  if (stream_.owner == &src && stream_.loop != loop) {
    stream_.loop = loop;
    stream_.stopAtMs = 0;
    auto* m = static_cast<Mix_Music*>(stream_.music.get());
    double length = Mix_MusicDuration(m), at = Mix_GetMusicPosition(m);
    if (!loop && length > 0 && at >= 0) {
      // The stream's repeat count cannot change while it plays: let this round finish.
      double left = length - std::fmod(at, length);
      stream_.stopAtMs = std::max<std::uint32_t>(1, SDL_GetTicks() + static_cast<std::uint32_t>(left * 1000));
    }
  }
  auto it = sources_.find(&src);
  if (it == sources_.end()) return;
  Playing& p = it->second;
  if (p.loop == loop) return;
  p.loop = loop;
  if (p.main < 0 || !Mix_Playing(p.main)) return;
  if (!loop && p.mainLengthMs > 0) {
    // A chunk's repeat count cannot change while it plays: let this round finish, then end it.
    std::uint32_t into = (SDL_GetTicks() - p.mainStartMs) % p.mainLengthMs;
    Mix_ExpireChannel(p.main, static_cast<int>(std::max<std::uint32_t>(1, p.mainLengthMs - into)));
  } else if (loop) {
    Mix_ExpireChannel(p.main, -1);  // update() starts the next round when this one ends
  }
}

bool MixerAudioDevice::isPlaying(const AudioSource& src) const {
  if (streams(src)) return true;
  auto it = sources_.find(&src);
  if (it == sources_.end()) return false;
  const Playing& p = it->second;
  if (p.main >= 0 && (Mix_Playing(p.main) || p.loop)) return true;
  return std::any_of(p.oneShots.begin(), p.oneShots.end(), [](int ch) { return Mix_Playing(ch) != 0; });
}

#if FARK_WEB
void MixerAudioDevice::startAwaitedStream() {
  // A look at the file system four times a second is plenty for music that is on its way.
  if (!awaited_.owner || SDL_GetTicks() - awaited_.checkedMs < 250) return;
  awaited_.checkedMs = SDL_GetTicks();
  std::error_code ec;
  if (!std::filesystem::exists(pathOf(*awaited_.owner, awaited_.clip), ec)) return;
  Awaited now = awaited_;
  awaited_ = {};
  if (playStream(*now.owner, now.clip, now.loop)) log::info("sound " + now.clip.path + " arrived and plays");
}
#endif

void MixerAudioDevice::update() {
#if FARK_WEB
  startAwaitedStream();
#endif
  updateStream();
  bool reap = g_finished.exchange(false);
  for (auto it = sources_.begin(); it != sources_.end();) {
    const AudioSource& src = *it->first;
    Playing& p = it->second;
    if (reap) {
      if (p.main >= 0 && !Mix_Playing(p.main)) {
        if (p.loop && src.clip && chunkFor(src, *src.clip)) {
          // Looping was switched on while a single round played: start the next round.
          int ch = p.main;
          playingChunk_[static_cast<std::size_t>(ch)] = src.clip->chunk;
          Mix_PlayChannel(ch, static_cast<Mix_Chunk*>(src.clip->chunk.get()), -1);
          p.mainStartMs = SDL_GetTicks();
        } else {
          release(p.main);
          p.main = -1;
        }
      }
      std::erase_if(p.oneShots, [&](int ch) {
        if (Mix_Playing(ch)) return false;
        release(ch);
        return true;
      });
    }
    if (p.main < 0 && p.oneShots.empty()) {
      it = sources_.erase(it);
      continue;
    }
    int vol = volumeFor(src);
    if (int own = volumeFor(src, true); p.main >= 0 && Mix_Volume(p.main, -1) != own) Mix_Volume(p.main, own);
    for (int ch : p.oneShots)
      if (Mix_Volume(ch, -1) != vol) Mix_Volume(ch, vol);
    ++it;
  }
}

void MixerAudioDevice::forget(const AudioSource& src) { stop(src); }

std::vector<int> MixerAudioDevice::channelsOf(const AudioSource& src) const {
  std::vector<int> out;
  auto it = sources_.find(&src);
  if (it == sources_.end()) return out;
  if (it->second.main >= 0) out.push_back(it->second.main);
  out.insert(out.end(), it->second.oneShots.begin(), it->second.oneShots.end());
  return out;
}

int MixerAudioDevice::channelVolume(int channel) const { return Mix_Volume(channel, -1); }

}  // namespace fark::sdl
