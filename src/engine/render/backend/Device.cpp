#include "engine/render/backend/Device.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/backend/Images.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <malloc.h>

namespace engine {
namespace {

struct NewestDevice {
    Device* device = nullptr;
};

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

template <typename Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL has no mipmaps, and without them whatever shows at under half its size glitters. The smaller levels come made,
// since software OpenGL would take long to make its first.
void AddMipmaps(SDL_Texture& texture, const std::vector<Bitmap>& smaller) {
    const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    const auto store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    const auto image =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    if (smaller.empty() || !set || !store || !image || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return;
    store(GL_UNPACK_ALIGNMENT, 1);
    store(GL_UNPACK_ROW_LENGTH, 0);
    for (std::size_t level = 0; level < smaller.size(); ++level) {
        const Bitmap& pixels = smaller[level];
        image(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
              GL_UNSIGNED_BYTE, pixels.pixels.data());
    }
    // The bias never lets a level be magnified, which would blur.
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(smaller.size()));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.7f);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(&texture);
}

// SDL frees a thread's last error message by itself only on threads that it started.
Device::Levels DecodeOnItsOwnThread(const std::string& file, const std::string& bytes, Detail detail, int smaller) {
    struct Cleanup {
        ~Cleanup() { SDL_TLSCleanup(); }
    } const cleanup;
    Bitmap pixels = DecodeImage(file, bytes, detail);
    std::vector<Bitmap> halvings = Halvings(pixels, smaller);
    return {std::move(pixels), std::move(halvings)};
}

// A window that shows the screen at not much over half its size can show no more than a quarter of the pixels. Without
// a graphics card the rest would take main memory and processor time.
Detail DetailFor(int shownWidth) {
    return static_cast<float>(shownWidth) <= ScreenSize.x * 0.56f ? Detail::Half : Detail::Full;
}

// The padding in an atlas is enough for a quarter of the full size.
int SmallerLevels(Detail detail) {
    return detail == Detail::Half ? 1 : 2;
}

// Before the first decoding thread starts, which would otherwise race to set the libraries up.
void GetReadyToDecode() {
    [[maybe_unused]] static const bool ready = [] {
#ifdef M_MMAP_THRESHOLD
        // Left to itself, the allocator keeps the large buffers of picture decoding for the rest of the run.
        mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
        // SDL learns what the processor can do the first time it is asked, without a lock. Asked by a decoding thread
        // and by the sound's first conversion at once, it would leave the sound with no way to convert.
        SDL_HasSSE2();
        return IMG_Init(IMG_INIT_PNG) != 0;
    }();
}

void StartDecoding(Device::Decoding& decoding, const std::shared_ptr<Texture>& picture, Detail detail) {
    GetReadyToDecode();
    const std::string& file = picture->File();
    if (Assets::Exists(file) && !decoding.contains(picture))
        decoding.emplace(picture, std::async(std::launch::async, DecodeOnItsOwnThread, file, Assets::Read(file), detail,
                                             picture->IsMipmapped() ? SmallerLevels(detail) : 0));
}

} // namespace

Device::Head Device::StartEarly(const DrawList& list, int shownWidth) {
    Head head{DetailFor(shownWidth), {}};
    for (const DrawList::Batch& batch : list.batches)
        if (batch.texture)
            StartDecoding(head.decoding, batch.texture, head.detail);
    return head;
}

Device::Device(SDL_Window& window, bool waitForRefresh, Head head)
    : older(Current()), detail(head.detail), decoding(std::move(head.decoding)) {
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
    ChooseDetail(area.w);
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
    LogExceptions([this] { ContinuePreparing(); });
}

void Device::ChooseDetail(int shownWidth) {
    const Detail wanted = DetailFor(shownWidth);
    if (std::exchange(detail, wanted) == wanted)
        return;
    uploads.clear();
    decoding.clear();
}

void Device::ContinuePreparing() {
    if (!decoding.empty()) {
        const auto& [picture, pixels] = *decoding.begin();
        if (pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            UploadTexture(std::shared_ptr(picture));
        return;
    }
    std::erase_if(waiting, [this](const auto& picture) { return uploads.contains(picture.get()); });
    if (waiting.empty())
        return;
    const std::shared_ptr<Texture> next = std::move(waiting.back());
    waiting.pop_back();
    StartDecoding(decoding, next, detail);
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
    for (const DrawList::Batch& batch : list.batches)
        if (batch.texture && !uploads.contains(batch.texture.get()))
            StartDecoding(decoding, batch.texture, detail);
    for (const DrawList::Batch& batch : list.batches) {
        if (!batch.texture)
            continue;
        const auto known = uploads.find(batch.texture.get());
        if (known == uploads.end() || known->second.version != batch.texture->Version())
            UploadTexture(batch.texture);
    }
}

void Device::UploadTexture(const std::shared_ptr<Texture>& source) {
    if (UpdateInPlace(*source))
        return;
    auto prepared = decoding.extract(source);
    // A faulty picture is reported once, and then left out.
    Upload upload{source, source->Version(), nullptr};
    LogExceptions([&] {
        if (prepared) {
            const Levels levels = prepared.mapped().get();
            upload.texture = MakeTexture(levels.pixels, levels.smaller);
        } else if (const AlphaBitmap* held = source->HeldPixels()) {
            upload.texture = MakeTexture(*held);
        } else {
            const Bitmap pixels = source->Pixels(detail);
            upload.texture = MakeTexture(pixels, Halvings(pixels, source->IsMipmapped() ? SmallerLevels(detail) : 0));
        }
    });
    uploads[source.get()] = std::move(upload);
}

// Pixels held in memory change a glyph at a time. Making a new texture for each change would churn through large
// blocks of memory, and leave the allocator's heap in holes that it never gives back.
bool Device::UpdateInPlace(const Texture& source) {
    const AlphaBitmap* pixels = source.HeldPixels();
    const auto known = uploads.find(&source);
    if (!pixels || known == uploads.end() || !known->second.texture)
        return false;
    glm::ivec2 size{};
    SDL_QueryTexture(known->second.texture.get(), nullptr, nullptr, &size.x, &size.y);
    if (size != glm::ivec2(pixels->width, pixels->height) || !SendWhite(*known->second.texture, *pixels))
        return false;
    known->second.version = source.Version();
    return true;
}

// A few rows at a time, so that colouring them takes no more than a small buffer.
bool Device::SendWhite(SDL_Texture& texture, const AlphaBitmap& pixels) {
    constexpr int BandHeight = 32;
    for (int top = 0; top < pixels.height; top += BandHeight) {
        const SDL_Rect rows{0, top, pixels.width, std::min(BandHeight, pixels.height - top)};
        const auto first = pixels.alpha.begin() + static_cast<std::ptrdiff_t>(top) * pixels.width;
        band.resize(static_cast<std::size_t>(rows.w) * rows.h);
        std::transform(first, first + static_cast<std::ptrdiff_t>(band.size()), band.begin(),
                       [](std::uint8_t a) { return Pixel{a, a, a, a}; });
        if (SDL_UpdateTexture(&texture, &rows, band.data(), rows.w * 4) != 0)
            return false;
    }
    return true;
}

SdlPointer<SDL_Texture> Device::MakeTexture(const AlphaBitmap& pixels) {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                      pixels.width, pixels.height));
    if (!texture || !SendWhite(*texture, pixels))
        throw Error("cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), Premultiplied());
    return texture;
}

SdlPointer<SDL_Texture> Device::MakeTexture(const Bitmap& bitmap, const std::vector<Bitmap>& smaller) const {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                      bitmap.width, bitmap.height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0)
        throw Error("cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), Premultiplied());
    AddMipmaps(*texture, smaller);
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
