#pragma once

#include "platform/render/IRenderBackend.h"

namespace corvalla::platform::render {

// Accepts every call and draws nothing: for headless runs that need no picture (simulations,
// benchmarks, servers), so they run as fast as the game itself allows. Textures keep their sizes
// and labels, with no pixels behind them; the target keeps the size it was made with.
class NullRenderBackend final : public IRenderBackend {
public:
    explicit NullRenderBackend(TargetSize size) : size_(size) {}

    TargetSize Size() const override { return size_; }
    bool IsOffscreen() const override { return true; }
    core::Vector2 WindowToTarget(core::Vector2 windowPoint) const override { return windowPoint; }

    void BeginFrame(Rgba8) override {}
    void EndFrame() override {}

    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string label) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const Rgba8> pixels,
                                           std::string label) override;
    std::shared_ptr<Texture> CreateBlankTexture(int width, int height, std::string label) override;
    void UpdateTexture(Texture&, PixelRect, SDL_Surface*) override {}
    std::shared_ptr<Texture> CreateSilhouette(const Texture&) override { return nullptr; }
    bool ScalesInSoftware() const override { return false; }
    std::shared_ptr<Texture> CreateScaledCopy(const Texture&, PixelRect, int, int, bool, bool) override {
        return nullptr;
    }

    bool FillRect(const RectF&, Rgba8, BlendMode) override { return true; }
    bool DrawTexture(const Texture&, const PixelRect&, const RectF&, Rgba8, BlendMode) override {
        return true;
    }
    bool DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int>, BlendMode) override {
        return true;
    }
    void SetClip(std::optional<PixelRect>) override {}

    Image CaptureFrame() override { return {}; }
    SDL_Renderer* Native() const override { return nullptr; }

private:
    static std::shared_ptr<Texture> MakeTexture(int width, int height, std::string label);

    TargetSize size_;
};

}  // namespace corvalla::platform::render
