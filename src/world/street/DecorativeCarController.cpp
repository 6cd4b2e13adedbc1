/*
 * Runs each drive as a tween held in drive_. The constructor subscribes to the provider's spawns;
 * a spawn replaces any running tween, completion clears it and calls Despawn, and disposal kills
 * it.
 */
#include "world/street/DecorativeCarController.h"

#include "platform/rx/Disposable.h"

namespace corvalla::world::street {

DecorativeCarController::DecorativeCarController(
    std::shared_ptr<IDecorativeCarProvider> provider, std::shared_ptr<IDecorativeCarModifier> modifier,
    const std::shared_ptr<IDecorativeCarViewFactory>& viewFactory,
    std::shared_ptr<DecorativeCarsConfig> config, std::shared_ptr<platform::tween::TweenRunner> tweens)
    : provider_(std::move(provider)),
      modifier_(std::move(modifier)),
      view_(viewFactory->CreateCarView()),
      config_(std::move(config)),
      tweens_(std::move(tweens)) {
    view_->SetIsActive(false);
    view_->SetPosition(provider_->FromPosition());
    disposer_->Add(provider_->OnSpawn().Subscribe([this](platform::rx::Unit) { OnSpawn(); }));
    disposer_->Add(platform::rx::Disposable::Create([this] { StopDrive(); }));
}

DecorativeCarController::~DecorativeCarController() {
    // The spawn subscription and the completion callback capture this, so they are ended here,
    // while the members they use still exist.
    disposer_->Dispose();
}

void DecorativeCarController::StopDrive() {
    if (drive_) {
        // drive_ is emptied before Kill, so code reached from Kill finds no drive left to stop.
        auto drive = std::move(drive_);
        drive->Kill();
    }
}

void DecorativeCarController::OnSpawn() {
    StopDrive();
    view_->SetCarSprite(provider_->CarSprite());
    view_->SetPosition(provider_->FromPosition());
    // Shown only after the sprite and start position are set, so a reused car does not appear with
    // its old look at the lane's end.
    view_->SetIsActive(true);
    // The tween's getter and setter share ownership of the view, so it lives as long as they do.
    auto view = view_;
    auto drive = tweens_->ToAtSpeed<platform::core::Vector3>(
        [view] { return view->Position(); }, [view](platform::core::Vector3 at) { view->SetPosition(at); },
        provider_->ToPosition(), config_->Speed);
    drive->SetEase(platform::tween::Ease::Linear);
    drive->OnComplete([this] {
        drive_.reset();
        view_->SetIsActive(false);
        modifier_->Despawn();
    });
    drive_ = drive;
}

}  // namespace corvalla::world::street
