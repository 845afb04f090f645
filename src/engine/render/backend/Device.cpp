#include "engine/render/backend/Device.h"

#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <SDL_opengl.h>

namespace engine {
namespace {

struct NewestDevice {
    Device* device = nullptr;
};

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// SDL has no mipmaps, and without them whatever shows at under half its size glitters.
void AddMipmaps(SDL_Texture& texture) {
    using SetParameter = void (*)(GLenum, GLenum, GLfloat);
    const auto set = reinterpret_cast<SetParameter>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    if (!set || !generate || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return;
    // The padding in an atlas is enough for two levels. The bias never lets a level be magnified, which would blur.
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.7f);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(&texture);
}

} // namespace

Device::Device(SDL_Window& window, bool waitForRefresh) : older(Current()) {
    // Only the OpenGL renderer is sure to blend premultiplied colours.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer.reset(SDL_CreateRenderer(&window, -1, waitForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), Premultiplied()) != 0)
        throw Error("cannot draw with OpenGL: {}", SDL_GetError());
    Global<NewestDevice>().device = this;
}

Device::~Device() {
    if (auto* newest = FindGlobal<NewestDevice>())
        newest->device = older;
}

Device* Device::Current() {
    return Global<NewestDevice>().device;
}

glm::ivec2 Device::OutputSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void Device::Present(const DrawList& list, const SDL_Rect& area) {
    UploadTextures(list);
    SDL_RenderSetViewport(renderer.get(), nullptr);
    Clear(list.background);

    const glm::ivec2 size = OutputSize();
    const SDL_Rect bars[] = {{0, 0, area.x, size.y},
                             {area.x + area.w, 0, size.x - area.x - area.w, size.y},
                             {0, 0, size.x, area.y},
                             {0, area.y + area.h, size.x, size.y - area.y - area.h}};
    SDL_SetRenderDrawColor(renderer.get(), 16, 28, 24, 255);
    SDL_RenderFillRects(renderer.get(), bars, std::size(bars));

    SDL_RenderSetViewport(renderer.get(), &area);
    DrawTriangles(list, area.w, area.h);
    SDL_RenderPresent(renderer.get());
}

Bitmap Device::Rasterise(const DrawList& list, int width, int height) {
    UploadTextures(list);
    const SdlPointer<SDL_Texture> target(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0)
        throw Error("cannot draw off screen: {}", SDL_GetError());
    Clear(list.background);
    DrawTriangles(list, width, height);

    Bitmap bitmap(width, height);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return bitmap;
}

// Making a rendered texture's pixels draws too, so this must be over before drawing begins.
void Device::UploadTextures(const DrawList& list) {
    std::erase_if(uploads, [](const auto& entry) { return entry.second.source.expired(); });
    for (const DrawList::Batch& batch : list.batches) {
        if (!batch.texture)
            continue;
        const auto known = uploads.find(batch.texture.get());
        if (known != uploads.end() && known->second.version == batch.texture->Version())
            continue;
        // A faulty picture is reported once, and then left out.
        Upload upload{batch.texture, batch.texture->Version(), nullptr};
        LogExceptions([&] { upload.texture = MakeTexture(*batch.texture); });
        uploads[batch.texture.get()] = std::move(upload);
    }
}

SdlPointer<SDL_Texture> Device::MakeTexture(const Texture& source) const {
    const Bitmap bitmap = source.Pixels();
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                      bitmap.width, bitmap.height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0)
        throw Error("cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), Premultiplied());
    if (source.IsMipmapped())
        AddMipmaps(*texture);
    return texture;
}

void Device::Clear(Color color) {
    const auto channel = [&](float value) { return static_cast<Uint8>(Clamp01(value * color.a) * 255 + 0.5f); };
    SDL_SetRenderDrawColor(renderer.get(), channel(color.r), channel(color.g), channel(color.b), channel(1));
    SDL_RenderClear(renderer.get());
}

void Device::DrawTriangles(const DrawList& list, int width, int height) {
    const Vec2 scale = Vec2(width, height) / ScreenSize;
    vertices.clear();
    for (const auto& [position, color, uv] : list.vertices)
        vertices.push_back({{position.x * scale.x, (ScreenSize.y - position.y) * scale.y},
                            {color[0], color[1], color[2], color[3]},
                            {uv.x, uv.y}});

    const DrawList::Batch end{nullptr, static_cast<int>(vertices.size()), static_cast<int>(list.indices.size())};
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        const DrawList::Batch& next = i + 1 < list.batches.size() ? list.batches[i + 1] : end;
        SDL_Texture* texture = batch.texture ? uploads.at(batch.texture.get()).texture.get() : nullptr;
        if (texture || !batch.texture)
            SDL_RenderGeometry(renderer.get(), texture, &vertices[batch.firstVertex],
                               next.firstVertex - batch.firstVertex, &list.indices[batch.firstIndex],
                               next.firstIndex - batch.firstIndex);
    }
}

} // namespace engine
