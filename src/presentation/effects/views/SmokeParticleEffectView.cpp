/*
 * Steps a particle emitter from the frame stream and lets it be placed and restarted from outside.
 * The scene object holds the position, and the emitter gets a copy of it before each play and each
 * step. Attaching subscribes to the frames; OnDestroy or the destructor ends that subscription.
 */
#include "presentation/effects/views/SmokeParticleEffectView.h"

#include "platform/engine/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::presentation::effects::views {

SmokeParticleEffectView::SmokeParticleEffectView(std::shared_ptr<platform::rx::IFrameSource> frames,
                                                 std::shared_ptr<foundation::timing::IApplicationTime> time,
                                                 const platform::render::Sprite* sprite,
                                                 platform::render::ParticleEmitterSettings settings)
    : frames_(std::move(frames)), time_(std::move(time)), particles_(std::move(settings), KSeed) {
    particles_.SetSprite(sprite);
}

SmokeParticleEffectView::~SmokeParticleEffectView() {
    // The frame callback captures this, so it must not outlive the view. A view that was never
    // attached has no subscription to end.
    if (updates_) {
        updates_->Dispose();
    }
}

void SmokeParticleEffectView::OnAttached() {
    updates_ = frames_->OnUpdate().Subscribe([this](platform::rx::Unit) { Advance(); });
}

void SmokeParticleEffectView::OnDestroy() {
    if (updates_) {
        updates_->Dispose();
    }
}

void SmokeParticleEffectView::SetPosition(platform::core::Vector2 position) {
    if (auto object = GetSceneObject(); object && !object->IsDestroyed()) {
        object->SetWorldPosition({position.x, position.y, 0.0f});
    }
    // Reads the place back from the object; without a live object the emitter stays where it was.
    FollowObject();
}

void SmokeParticleEffectView::Play() {
    FollowObject();
    // Stopping first cuts a puff that is still running, so each call gives a fresh one.
    particles_.Stop(true);
    particles_.Play();
}

void SmokeParticleEffectView::Advance() {
    // An idle emitter is skipped; a move made meanwhile is not lost, because Play fetches the
    // position itself.
    if (!particles_.IsAlive()) {
        return;
    }
    FollowObject();
    particles_.Update(time_->DeltaTime());
}

void SmokeParticleEffectView::FollowObject() {
    if (auto object = GetSceneObject(); object && !object->IsDestroyed()) {
        const platform::core::Vector3 at = object->WorldPosition();
        particles_.SetPosition({at.x, at.y});
    }
}

void SmokeParticleEffectView::AddDraws(platform::render::DrawList& drawList) const {
    particles_.AppendTo(drawList, KSortingLayer, KOrder);
}

}  // namespace corvalla::presentation::effects::views
