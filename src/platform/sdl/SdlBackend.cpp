/*
 * Opens, sizes and tears down the SDL back end, and turns a list of draw items into a shown frame
 * or a PNG. A null window_ marks a headless back end, for which present, openUrl and keepAwake do
 * nothing. Window frames go through screen_ and screenshots through offscreen_, each with its own
 * texture cache because an SDL texture belongs to the renderer that made it. setScreen gives the
 * size and density for later drawing and drops cached sprites or the offscreen target when they no
 * longer fit.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/HeadlessBackend.h"
#include "platform/Log.h"

namespace bingo::platform {
namespace {

// Starts only what is not running yet, so it can be called for each new back end. With flags of 0,
// as in a headless run, the subsystem test is never true and no video or event subsystem is
// started.
bool initSdlOnce(Uint32 flags) {
  if (SDL_WasInit(0) == 0 && SDL_Init(0) != 0) return false;
  if ((SDL_WasInit(flags) & flags) != flags && SDL_InitSubSystem(flags) != 0) return false;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
  static bool image = false;
  if (!image) {
    IMG_Init(IMG_INIT_PNG);
    image = true;
  }
  return true;
}

}  // namespace

SdlBackend::SdlBackend(const std::filesystem::path& assetDir) : resources_(assetDir) {}

// A failed start is logged but a back end is still returned, so unlike createWindow this does not
// give nullptr.
std::unique_ptr<SdlBackend> SdlBackend::createHeadless(const std::filesystem::path& assetDir) {
  if (!initSdlOnce(0)) Log::error(std::string("SDL could not start: ") + SDL_GetError());
  return std::unique_ptr<SdlBackend>(new SdlBackend(assetDir));
}

std::unique_ptr<SdlBackend> SdlBackend::createWindow(const std::filesystem::path& assetDir,
                                                     const WindowOptions& options) {
  if (!initSdlOnce(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
    Log::error(std::string("SDL could not start: ") + SDL_GetError());
    return nullptr;
  }
  auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(assetDir));
  int w = options.device.width;
  int h = options.device.height;
  // Fit the window to the desktop, keeping the device's shape.
  SDL_Rect usable{0, 0, 1920, 1080};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1920, 1080};
  // The 1.0 keeps a small device from being enlarged. A 2400x1080 device on a 1920x1080 desktop
  // gives min(1, 0.736, 0.92) = 0.736, so the window is 1766x794.
  const double fit = std::min({1.0, usable.w * 0.92 / w, usable.h * 0.92 / h});
  const int winW = static_cast<int>(w * fit);
  const int winH = static_cast<int>(h * fit);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  backend->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW,
                       winH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (backend->window_ == nullptr) {
    Log::error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(backend->window_, -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r == nullptr) r = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  if (r == nullptr) {
    Log::error(std::string("No renderer: ") + SDL_GetError());
    SDL_DestroyWindow(backend->window_);
    // Cleared so that the destructor, which runs as backend goes out of scope, does not destroy
    // the window a second time.
    backend->window_ = nullptr;
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  backend->screen_.renderer = r;
  if (options.emulated) SDL_RenderSetLogicalSize(r, w, h);
  backend->width_ = w;
  backend->height_ = h;
  return backend;
}

// The order matters. Renderers go before the window they draw to, the limiter callback and
// playback stop before the music and chunks they use are freed, and the mixer is closed last.
SdlBackend::~SdlBackend() {
  destroyRenderer(screen_);
  destroyRenderer(offscreen_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (audioOpen_) {
    releasePostMix();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  if (music_ != nullptr) Mix_FreeMusic(music_);
  for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
  if (audioOpen_) Mix_CloseAudio();
}

// Textures go before their renderer, and a software renderer before the surface it draws into. The
// pointers are reset so that screenshot can see there is no renderer and build a new one.
void SdlBackend::destroyRenderer(Renderer& r) {
  for (auto& [k, t] : r.sprites) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : r.texts) SDL_DestroyTexture(t.texture);
  r.sprites.clear();
  r.texts.clear();
  if (r.renderer != nullptr) SDL_DestroyRenderer(r.renderer);
  if (r.target != nullptr) SDL_FreeSurface(r.target);
  r.renderer = nullptr;
  r.target = nullptr;
}

void SdlBackend::screenPixels(int& width, int& height) const {
  if (window_ != nullptr && screen_.renderer != nullptr) {
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(screen_.renderer, &lw, &lh);
    if (lw > 0 && lh > 0) {
      width = lw;
      height = lh;
      return;
    }
    SDL_GetRendererOutputSize(screen_.renderer, &width, &height);
    return;
  }
  width = width_;
  height = height_;
}

// Text textures survive a density change because their keys hold the pixel size, while sprite keys
// hold only a scale relative to the density.
void SdlBackend::setScreen(int width, int height, float pixelsPerUnit) {
  const bool densityChanged = std::fabs(pixelsPerUnit - pixelsPerUnit_) > 0.01f;
  width_ = width;
  height_ = height;
  pixelsPerUnit_ = pixelsPerUnit;
  if (densityChanged) {
    // Sprites were rasterised for the old density.
    for (Renderer* r : {&screen_, &offscreen_}) {
      for (auto& [k, t] : r->sprites) SDL_DestroyTexture(t.texture);
      r->sprites.clear();
    }
  }
  // Only released here; the next screenshot creates a target of the new size.
  if (offscreen_.target != nullptr &&
      (offscreen_.target->w != width || offscreen_.target->h != height)) {
    destroyRenderer(offscreen_);
  }
}

void SdlBackend::present(const std::vector<DrawItem>& items, Color clear) {
  if (screen_.renderer == nullptr) return;  // headless: nothing to show
  draw(screen_, items, clear);
  SDL_RenderPresent(screen_.renderer);
}

bool SdlBackend::screenshot(const std::vector<DrawItem>& items, Color clear,
                            const std::filesystem::path& file) {
  if (offscreen_.renderer == nullptr) {
    offscreen_.target =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (offscreen_.target != nullptr)
      offscreen_.renderer = SDL_CreateSoftwareRenderer(offscreen_.target);
    if (offscreen_.renderer == nullptr) {
      Log::warning(std::string("Screenshot failed: ") + SDL_GetError());
      destroyRenderer(offscreen_);
      return false;
    }
    SDL_SetRenderDrawBlendMode(offscreen_.renderer, SDL_BLENDMODE_BLEND);
  }
  draw(offscreen_, items, clear);
  if (IMG_SavePNG(offscreen_.target, file.string().c_str()) != 0) {
    Log::warning("Screenshot failed: cannot write " + file.string());
    return false;
  }
  return true;
}

// Without a window the numbers come from the offscreen renderer. Bytes are estimated at 4 per
// pixel, so a 100x50 texture counts as 20000.
RenderStats SdlBackend::renderStats() const {
  RenderStats s;
  const Renderer& r = screen_.renderer != nullptr ? screen_ : offscreen_;
  s.drawCalls = r.drawCalls;
  for (const auto* map : {&r.sprites, &r.texts}) {
    for (const auto& [k, t] : *map) {
      ++s.textures;
      s.textureBytes += static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
    }
  }
  return s;
}

void SdlBackend::openUrl(const std::string& url) {
  if (window_ == nullptr) return;  // headless runs only log the link
  if (SDL_OpenURL(url.c_str()) != 0)
    Log::warning(std::string("Cannot open link: ") + SDL_GetError());
}

void SdlBackend::keepAwake(bool on) {
  if (window_ == nullptr) return;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace bingo::platform

namespace bingo::platform {

std::unique_ptr<Backend> makeHeadlessBackend(const std::filesystem::path& assetDir) {
  return SdlBackend::createHeadless(assetDir);
}

}  // namespace bingo::platform
