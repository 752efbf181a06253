// Sound through SDL_mixer. Headless runs open the mixer on SDL's silent "dummy"
// driver only to decode files, so they know each clip's real length.
//
// The mixer works in 32-bit float, so a sum of loud clips is never clipped on its way to
// the limiter, which runs after the mix and keeps the output under full scale.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

namespace bingo::platform {
namespace {
constexpr int kChannels = 32;
// The back end whose limiter the mixer calls (read on the audio thread).
std::atomic<SdlBackend*> postMixOwner{nullptr};

int toMixVolume(float v) {
  return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool SdlBackend::ensureAudio() {
  if (audioTried_) return audioOpen_;
  audioTried_ = true;
  if (window_ == nullptr) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    Log::warning(std::string("No sound: ") + Mix_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  int freq = 0;
  Mix_QuerySpec(&freq, &mixFormat_, &mixChannels_);
  limiter_ = std::make_unique<mix::Limiter>(freq, mixChannels_);
  postMixOwner = this;
  Mix_SetPostMix(&SdlBackend::postMix, this);
  audioOpen_ = true;
  return true;
}

void SdlBackend::postMix(void* self, Uint8* stream, int len) {
  auto* backend = static_cast<SdlBackend*>(self);
  if (backend != postMixOwner || !backend->limiter_) return;
  if (backend->mixFormat_ != AUDIO_F32SYS || backend->mixChannels_ <= 0) return;
  const auto frames = static_cast<std::size_t>(len) / sizeof(float) /
                      static_cast<std::size_t>(backend->mixChannels_);
  // SDL hands the float mix over as bytes; its buffer is allocated float-aligned.
  backend->limiter_->process(reinterpret_cast<float*>(stream), frames);
}

void SdlBackend::releasePostMix() {
  SdlBackend* expected = this;
  // The mixer takes its lock to swap the callback, so none is running once this returns.
  if (postMixOwner.compare_exchange_strong(expected, nullptr)) Mix_SetPostMix(nullptr, nullptr);
}

Mix_Chunk* SdlBackend::chunk(const std::filesystem::path& file) {
  if (!ensureAudio()) return nullptr;
  const std::string key = file.string();
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(key.c_str());
  if (c == nullptr) Log::warning("Sound cannot be read: " + key);
  chunks_[key] = c;
  return c;
}

double SdlBackend::clipLength(const std::filesystem::path& file) {
  Mix_Chunk* c = chunk(file);
  if (c == nullptr) return 0;
  int freq = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) == 0 || freq <= 0 || channels <= 0) return 0;
  const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return static_cast<double>(c->alen) / (freq * channels * bytesPerSample);
}

void SdlBackend::playMusic(const std::filesystem::path& file, float volume) {
  if (window_ == nullptr || !ensureAudio()) return;
  Mix_HaltMusic();
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(file.string().c_str());
  if (music_ == nullptr) {
    Log::warning("Music cannot be read: " + file.string());
    return;
  }
  Mix_VolumeMusic(toMixVolume(volume));
  Mix_PlayMusic(music_, -1);
}

void SdlBackend::stopMusic() {
  if (audioOpen_) Mix_HaltMusic();
}

void SdlBackend::setMusicVolume(float volume) {
  if (audioOpen_) Mix_VolumeMusic(toMixVolume(volume));
}

std::uint64_t SdlBackend::playClip(const std::filesystem::path& file, float volume) {
  // Forget finished clips so the table stays small.
  std::erase_if(clips_, [this](const auto& kv) {
    return window_ == nullptr ? kv.second.endsAt <= audioTime_
                              : (kv.second.channel < 0 || Mix_Playing(kv.second.channel) == 0);
  });
  Mix_Chunk* c = chunk(file);
  if (c == nullptr) return 0;
  Clip clip;
  if (window_ == nullptr) {
    clip.endsAt = audioTime_ + clipLength(file);
  } else {
    clip.channel = Mix_PlayChannel(-1, c, 0);
    if (clip.channel < 0) return 0;
    Mix_Volume(clip.channel, toMixVolume(volume));
    // A channel reused by a later clip no longer belongs to the earlier handle.
    std::erase_if(clips_, [&](const auto& kv) { return kv.second.channel == clip.channel; });
  }
  const std::uint64_t id = nextClip_++;
  clips_[id] = clip;
  return id;
}

bool SdlBackend::isClipPlaying(std::uint64_t handle) {
  const auto it = clips_.find(handle);
  if (it == clips_.end()) return false;
  if (window_ == nullptr) return it->second.endsAt > audioTime_;
  return it->second.channel >= 0 && Mix_Playing(it->second.channel) != 0;
}

void SdlBackend::setClipVolume(std::uint64_t handle, float volume) {
  const auto it = clips_.find(handle);
  if (it == clips_.end() || window_ == nullptr || it->second.channel < 0) return;
  Mix_Volume(it->second.channel, toMixVolume(volume));
}

bool SdlBackend::decodeClip(const std::filesystem::path& file, DecodedSound& out) {
  Mix_Chunk* c = chunk(file);
  if (c == nullptr) return false;
  int freq = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) == 0 || channels <= 0) return false;
  out.rate = freq;
  out.channels = channels;
  out.samples.clear();
  if (format == AUDIO_F32SYS) {
    out.samples.resize(c->alen / sizeof(float));
    std::memcpy(out.samples.data(), c->abuf, out.samples.size() * sizeof(float));
  } else if (format == AUDIO_S16SYS) {
    out.samples.resize(c->alen / sizeof(Sint16));
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
      Sint16 v = 0;
      std::memcpy(&v, c->abuf + i * sizeof v, sizeof v);
      out.samples[i] = static_cast<float>(v) / 32768.0f;
    }
  } else {
    return false;
  }
  return true;
}

void SdlBackend::stopClip(std::uint64_t handle) {
  const auto it = clips_.find(handle);
  if (it == clips_.end()) return;
  if (window_ != nullptr && it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
  clips_.erase(it);
}

}  // namespace bingo::platform
