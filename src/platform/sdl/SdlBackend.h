#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Backend.h"
#include "platform/Device.h"
#include "platform/Resources.h"

namespace bingo::platform {

// The one back end, on SDL2: a real window with sound, or headless (no window, no
// audio device; frames are drawn by SDL's software renderer only for screenshots,
// and a clip counts as playing for its real length on the virtual clock).
class SdlBackend final : public Backend {
 public:
  struct WindowOptions {
    DeviceInfo device;
    bool emulated = false;  // --device given: keep its size and letterbox it in the window
    std::string title = "Zibbo Bingo";
  };
  static std::unique_ptr<SdlBackend> createHeadless(const std::filesystem::path& assetDir);
  // nullptr (with a log line) when no window can be opened.
  static std::unique_ptr<SdlBackend> createWindow(const std::filesystem::path& assetDir,
                                                  const WindowOptions& options);
  ~SdlBackend() override;

  [[nodiscard]] bool headless() const { return window_ == nullptr; }
  [[nodiscard]] SDL_Window* window() const { return window_; }
  // The size of the screen the game sees (the emulated device, or the window's drawable).
  void screenPixels(int& width, int& height) const;

  void setScreen(int width, int height, float pixelsPerUnit) override;
  void present(const std::vector<DrawItem>& items, Color clear) override;
  bool screenshot(const std::vector<DrawItem>& items, Color clear,
                  const std::filesystem::path& file) override;
  [[nodiscard]] RenderStats renderStats() const override;
  void measureText(FontFace font, int px, const std::string& text, float& width,
                   float& height) override;

  void playMusic(const std::filesystem::path& file, float volume) override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  std::uint64_t playClip(const std::filesystem::path& file, float volume) override;
  bool isClipPlaying(std::uint64_t handle) override;
  void stopClip(std::uint64_t handle) override;
  void setClipVolume(std::uint64_t handle, float volume) override;
  bool decodeClip(const std::filesystem::path& file, DecodedSound& out) override;
  double clipLength(const std::filesystem::path& file) override;
  void advanceAudio(double realDt) override { audioTime_ += realDt; }

  void openUrl(const std::string& url) override;
  void keepAwake(bool on) override;

 private:
  explicit SdlBackend(const std::filesystem::path& assetDir);
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  struct Renderer {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;  // software renderers draw into this
    std::unordered_map<std::string, Texture> sprites;
    std::unordered_map<std::string, Texture> texts;
    std::uint64_t frame = 0;
    std::size_t drawCalls = 0;
  };
  void draw(Renderer& r, const std::vector<DrawItem>& items, Color clear);
  void drawSprite(Renderer& r, const DrawItem& item);
  void drawText(Renderer& r, const DrawItem& item);
  Texture* spriteTexture(Renderer& r, const std::string& name, float drawnW, float drawnH);
  Texture* textTexture(Renderer& r, const DrawItem& item, int px);
  void evictStale(Renderer& r);
  static void destroyRenderer(Renderer& r);
  TTF_Font* font(FontFace face, int px, bool outline, int outlinePx);
  bool ensureAudio();
  Mix_Chunk* chunk(const std::filesystem::path& file);

  Resources resources_;
  SDL_Window* window_ = nullptr;
  Renderer screen_;
  Renderer offscreen_;
  int width_ = 1280;
  int height_ = 720;
  float pixelsPerUnit_ = 72;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (face, outline?) -> font
  bool fontError_ = false;

  bool audioTried_ = false;
  bool audioOpen_ = false;
  // Runs on SDL's audio thread, on the whole mix (music and every channel).
  std::unique_ptr<mix::Limiter> limiter_;
  Uint16 mixFormat_ = 0;
  int mixChannels_ = 0;
  static void postMix(void* self, Uint8* stream, int len);
  // The mixer is shared by every back end of the process and stays open while any of
  // them holds it, so the one that registered the limiter takes it away when it goes.
  void releasePostMix();
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  Mix_Music* music_ = nullptr;
  struct Clip {
    int channel = -1;
    double endsAt = 0;  // headless: on audioTime_
  };
  std::unordered_map<std::uint64_t, Clip> clips_;
  std::uint64_t nextClip_ = 1;
  double audioTime_ = 0;
};

}  // namespace bingo::platform
