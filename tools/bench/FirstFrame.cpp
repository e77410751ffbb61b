// Loaded into the game by `speed`, before SDL: waits for the first frame to be finished, says when it was, and ends
// the game there. The moment is read on the monotonic clock, which the caller shares.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    // As for a frame nobody sees: without a read-back the driver may not have drawn it yet.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    using Present = void (*)(SDL_Renderer*);
    reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first frame at %.3f\n",
                static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
    std::fflush(stdout);
    _exit(0);
}
