// Drawing sprites and text with an SDL renderer (the window's, or a software one).
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

namespace bingo::platform {
namespace {

// Rendered text is cached at sizes on this ladder and scaled to the exact size, so a
// label that grows in a tween does not render anew every frame.
int ladderPx(int px) {
  if (px <= 24) return std::max(px, 2);
  const double step = 1.08;
  // Rounds up to the next step, so nearby sizes share one texture: 48, 49, 50 and 51 all give k =
  // 10 and are rendered at 52.
  const double k = std::ceil(std::log(px / 24.0) / std::log(step));
  return static_cast<int>(std::lround(24.0 * std::pow(step, k)));
}

// Textures unused for this many frames are released.
constexpr std::uint64_t kStaleFrames = 600;

// Scales the outline from the item's font size to the ladder size. Integer division could turn a
// thin outline into 0, so at least 1 pixel is kept; an outline of 3 at size 50, rendered at 52,
// stays 156 / 50 = 3.
int scaledOutline(const DrawItem& item, int px) {
  if (item.outline.a == 0 || item.outlinePx <= 0) return 0;
  return std::max(1, item.outlinePx * px / std::max(item.fontPx, 1));
}

// Holds what is baked into the textures. The fill colour is left out because it is applied as a
// tint, so recolouring a label reuses its texture. drawText builds the same key again to find the
// outline layer.
std::string textKey(const DrawItem& item, int px) {
  std::string key = *item.text;
  key += '#' + std::to_string(static_cast<int>(item.font)) + '#' + std::to_string(px) + '#' +
         std::to_string(static_cast<int>(item.align)) + '#' +
         std::to_string(scaledOutline(item, px)) + '#' + item.outline.toHex();
  return key;
}

// A blank line in the middle is kept as an empty string, but a final newline adds no extra line.
// Empty text still gives one line, so the texture height is not zero.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

// Keeps one open font per face and outline flag and resizes it on each call, so the returned
// pointer has the requested size only until the next call for the same pair. A failed open is not
// stored: later calls try again, but the warning is logged once.
TTF_Font* SdlBackend::font(FontFace face, int px, bool outline, int outlinePx) {
  const auto key = std::make_pair(static_cast<int>(face), outline ? 1 : 0);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    const auto file = resources_.fontFile(face);
    TTF_Font* f = file ? TTF_OpenFont(file->string().c_str(), 32) : nullptr;
    if (f == nullptr) {
      if (!fontError_) Log::warning("Font not found; text is not drawn");
      fontError_ = true;
      return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    it = fonts_.emplace(key, f).first;
  }
  TTF_SetFontSize(it->second, px);
  TTF_SetFontOutline(it->second, outline ? outlinePx : 0);
  return it->second;
}

// Measures at the exact size asked for, without the ladder or an outline. The result stays 0 by 0
// for empty text or a missing font.
void SdlBackend::measureText(FontFace face, int px, const std::string& text, float& width,
                             float& height) {
  width = height = 0;
  TTF_Font* f = font(face, px, false, 0);
  if (f == nullptr || text.empty()) return;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, text.c_str(), &w, &h);
  width = static_cast<float>(w);
  height = static_cast<float>(h);
}

// Items are painted in list order, later ones on top. The frame counter is the clock for lastUsed,
// and eviction waits until the end so that no texture is released while this frame may still use
// it.
void SdlBackend::draw(Renderer& r, const std::vector<DrawItem>& items, Color clear) {
  ++r.frame;
  r.drawCalls = 0;
  SDL_SetRenderDrawColor(r.renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(r.renderer);
  for (const DrawItem& item : items) {
    if (item.kind == DrawItem::Kind::Sprite) {
      drawSprite(r, item);
    } else {
      drawText(r, item);
    }
  }
  evictStale(r);
}

// The raster scale k moves in coarse steps, so a sprite that changes size needs only a few
// textures. A ratio of 2 goes 1, 1.5, 2.25 and stops there, because 2 is not above 2.25 * 1.2; a
// ratio of 0.3 stops at 0.5.
SdlBackend::Texture* SdlBackend::spriteTexture(Renderer& r, const std::string& name, float drawnW,
                                               float drawnH) {
  const Vec3 native = resources_.spriteSize(name);
  if (native.x <= 0 || native.y <= 0) return nullptr;
  // Rasterised at the screen's density; a sprite drawn much larger than that gets a
  // bigger raster so it stays crisp.
  const float ratio =
      std::max(drawnW / (native.x * pixelsPerUnit_), drawnH / (native.y * pixelsPerUnit_));
  // A little upscaling does not show; far smaller draws keep a smaller raster.
  float k = 1.0f;
  while (ratio > k * 1.2f && k < 4.0f) k *= 1.5f;
  while (ratio < k * 0.4f && k > 0.125f) k *= 0.5f;
  // The density is not part of the key, which is why setScreen has to empty this cache when it
  // changes.
  const std::string key = name + '#' + std::to_string(static_cast<int>(k * 1000.0f));
  if (auto it = r.sprites.find(key); it != r.sprites.end()) {
    it->second.lastUsed = r.frame;
    return it->second.texture != nullptr ? &it->second : nullptr;
  }
  Texture t;
  const auto file = resources_.spriteFile(name);
  SDL_Surface* surface = nullptr;
  if (file) {
    const int w = std::max(1, static_cast<int>(std::lround(native.x * pixelsPerUnit_ * k)));
    const int h = std::max(1, static_cast<int>(std::lround(native.y * pixelsPerUnit_ * k)));
    SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb");
    if (rw != nullptr) {
      // Only an SVG is rasterised at w by h; other images load at their own size. Neither call
      // closes rw, so it is closed once below for both.
      surface = file->extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
      SDL_RWclose(rw);
    }
  }
  if (surface == nullptr) {
    Log::warning("Sprite cannot be drawn: " + name);
  } else {
    t.texture = SDL_CreateTextureFromSurface(r.renderer, surface);
    t.width = surface->w;
    t.height = surface->h;
    SDL_FreeSurface(surface);
    if (t.texture != nullptr) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  }
  t.lastUsed = r.frame;
  // A failure is stored too, with a null texture, so a broken sprite is neither read nor logged
  // again on each frame.
  auto& slot = r.sprites[key] = t;
  return slot.texture != nullptr ? &slot : nullptr;
}

void SdlBackend::drawSprite(Renderer& r, const DrawItem& item) {
  Texture* t = spriteTexture(r, *item.sprite, item.width, item.height);
  if (t == nullptr) return;
  // The texture is shared by all items with the same key and keeps its last tint, so both mods are
  // set before each draw.
  SDL_SetTextureColorMod(t->texture, item.color.r, item.color.g, item.color.b);
  SDL_SetTextureAlphaMod(t->texture, item.color.a);
  // Source and target are cut by the same fraction, so a partial sprite is cropped from the right
  // and not squeezed: at fill 0.25 a width of 200 becomes 50, taken from 25 columns of a 100 pixel
  // texture.
  const SDL_FRect dst{item.centerX - item.width / 2, item.centerY - item.height / 2,
                      item.width * item.fill, item.height};
  const SDL_Rect src{
      0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(t->width) * item.fill))),
      t->height};
  // Rotation turns about the whole sprite's centre, also when only part is drawn.
  const SDL_FPoint pivot{item.width / 2, item.height / 2};
  // SDL turns clockwise for positive degrees, so the minus makes a positive rotation turn
  // counter-clockwise.
  SDL_RenderCopyExF(r.renderer, t->texture, &src, &dst, -static_cast<double>(item.rotation), &pivot,
                    item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  ++r.drawCalls;
}

// Returns the fill layer and stores the outline as a second entry under the same key plus
// "#outline". Both layers have the same size, so drawText can place them with one rectangle.
SdlBackend::Texture* SdlBackend::textTexture(Renderer& r, const DrawItem& item, int px) {
  const int outlinePx = scaledOutline(item, px);
  const std::string key = textKey(item, px);
  if (auto it = r.texts.find(key); it != r.texts.end()) {
    it->second.lastUsed = r.frame;
    return it->second.texture != nullptr ? &it->second : nullptr;
  }
  Texture t;
  t.lastUsed = r.frame;
  TTF_Font* f = font(item.font, px, false, 0);
  if (f == nullptr) return nullptr;
  const int lineSkip = TTF_FontLineSkip(f);
  const auto lines = splitLines(*item.text);
  // Lines are rendered white and tinted when drawn; the outline is drawn beneath in
  // its own colour, so the texture holds both and only the fill takes the tint.
  std::vector<SDL_Surface*> fills;
  std::vector<SDL_Surface*> outlines;
  int width = 1;
  for (const auto& line : lines) {
    TTF_Font* plain = font(item.font, px, false, 0);
    SDL_Surface* s =
        line.empty() ? nullptr
                     : TTF_RenderUTF8_Blended(plain, line.c_str(), SDL_Color{255, 255, 255, 255});
    fills.push_back(s);
    SDL_Surface* o = nullptr;
    if (outlinePx > 0 && !line.empty()) {
      TTF_Font* of = font(item.font, px, true, outlinePx);
      o = TTF_RenderUTF8_Blended(of, line.c_str(),
                                 SDL_Color{item.outline.r, item.outline.g, item.outline.b, 255});
    }
    outlines.push_back(o);
    // An outlined line is wider than its fill by the outline on both sides. The start value of 1
    // keeps the surface valid when every line is empty.
    width = std::max(width, (o != nullptr ? o->w : (s != nullptr ? s->w + 2 * outlinePx : 1)));
  }
  const int height = lineSkip * static_cast<int>(lines.size()) + 2 * outlinePx;
  SDL_Surface* fillSurf =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* outlineSurf =
      outlinePx > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                    : nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SDL_Surface* s = fills[i];
    SDL_Surface* o = outlines[i];
    const int lineW = o != nullptr ? o->w : (s != nullptr ? s->w + 2 * outlinePx : 0);
    int x = 0;
    if (item.align == TextAlign::Center) x = (width - lineW) / 2;
    if (item.align == TextAlign::Right) x = width - lineW;
    const int y = static_cast<int>(i) * lineSkip;
    if (o != nullptr && outlineSurf != nullptr) {
      SDL_Rect dst{x, y, o->w, o->h};
      // Copies colour and alpha unchanged. Blending onto the transparent surface would multiply
      // the soft edges by their alpha here and again at drawing, which would darken them.
      SDL_SetSurfaceBlendMode(o, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(o, nullptr, outlineSurf, &dst);
    }
    if (s != nullptr && fillSurf != nullptr) {
      // Shifted by the outline's thickness so that the fill sits in the middle of its outline.
      SDL_Rect dst{x + outlinePx, y + outlinePx, s->w, s->h};
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(s, nullptr, fillSurf, &dst);
    }
    if (s != nullptr) SDL_FreeSurface(s);
    if (o != nullptr) SDL_FreeSurface(o);
  }
  if (fillSurf != nullptr) {
    t.texture = SDL_CreateTextureFromSurface(r.renderer, fillSurf);
    t.width = width;
    t.height = height;
    SDL_FreeSurface(fillSurf);
    if (t.texture != nullptr) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  }
  if (outlineSurf != nullptr) {
    Texture ot;
    ot.texture = SDL_CreateTextureFromSurface(r.renderer, outlineSurf);
    ot.width = width;
    ot.height = height;
    ot.lastUsed = r.frame;
    SDL_FreeSurface(outlineSurf);
    if (ot.texture != nullptr) SDL_SetTextureBlendMode(ot.texture, SDL_BLENDMODE_BLEND);
    r.texts[key + "#outline"] = ot;
  }
  auto& slot = r.texts[key] = t;
  return slot.texture != nullptr ? &slot : nullptr;
}

void SdlBackend::drawText(Renderer& r, const DrawItem& item) {
  const int px = ladderPx(item.fontPx);
  Texture* t = textTexture(r, item, px);
  if (t == nullptr) return;
  const float k = static_cast<float>(item.fontPx) / static_cast<float>(px);
  const float w = static_cast<float>(t->width) * k;
  const float h = static_cast<float>(t->height) * k;
  // centerX is the anchor, and the alignment decides which part of the text lies on it. For a text
  // 500 wide at 640, left is 390 when centred, 640 when left-aligned and 140 when right-aligned.
  float left = item.centerX - w / 2;
  if (item.align == TextAlign::Left) left = item.centerX;
  if (item.align == TextAlign::Right) left = item.centerX - w;
  const SDL_FRect dst{left, item.centerY - h / 2, w, h};
  // Rotate about the anchor point.
  const SDL_FPoint pivot{item.centerX - left, h / 2};
  const double angle = -static_cast<double>(item.rotation);
  // The outline layer is stored beside the fill and drawn beneath it.
  if (scaledOutline(item, px) > 0) {
    if (auto it = r.texts.find(textKey(item, px) + "#outline");
        it != r.texts.end() && it->second.texture != nullptr) {
      // textTexture refreshes only the fill entry on a cache hit, so the outline has to be marked
      // here or it would be evicted while still in use.
      it->second.lastUsed = r.frame;
      SDL_SetTextureColorMod(it->second.texture, 255, 255, 255);
      // Taking the smaller alpha makes the outline fade along with its label: 255 and 128 give
      // 128.
      SDL_SetTextureAlphaMod(it->second.texture, std::min(item.outline.a, item.color.a));
      SDL_RenderCopyExF(r.renderer, it->second.texture, nullptr, &dst, angle, &pivot,
                        SDL_FLIP_NONE);
      ++r.drawCalls;
    }
  }
  SDL_SetTextureColorMod(t->texture, item.color.r, item.color.g, item.color.b);
  SDL_SetTextureAlphaMod(t->texture, item.color.a);
  SDL_RenderCopyExF(r.renderer, t->texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
  ++r.drawCalls;
}

// Scans only every 120th frame. An entry last used in frame 1 is kept at frame 600, where its age
// is 599, and released at frame 720.
void SdlBackend::evictStale(Renderer& r) {
  if (r.frame % 120 != 0) return;
  for (auto* map : {&r.sprites, &r.texts}) {
    for (auto it = map->begin(); it != map->end();) {
      if (r.frame - it->second.lastUsed > kStaleFrames) {
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        it = map->erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace bingo::platform
