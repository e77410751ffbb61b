/*
 * Creates a renderer texture and copies pixels into it.
 */
#include "engine/render/Texture.h"

#include <SDL_render.h>

#include "engine/base/Log.h"

namespace gm {

Texture::Texture(SDL_Renderer* renderer, int width, int height)
    : handle_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
              SDL_DestroyTexture),
      size_(width, height) {
    // Failure is only logged: Handle is then null, while Size still tells what was asked for.
    if (!handle_) Log::Error("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
}

void Texture::Write(int x, int y, int width, int height, const Pixel* pixels) {
    const SDL_Rect area{x, y, width, height};
    // The last argument is the bytes per row: 400 for 100 pixels.
    SDL_UpdateTexture(Handle(), &area, pixels, width * sizeof(Pixel));
}

}  // namespace gm
