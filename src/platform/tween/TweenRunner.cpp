/*
 * Keeps the list of tweens and moves them forward once per Update. New tweens are appended to the
 * list and stepped from the next Update; killing only marks them, and DropKilled at the end of an
 * Update takes them out. Callbacks run in the middle of these loops and may create or kill tweens,
 * so the loops work on copies or by index and the list shrinks in one place while playing.
 */
#include "platform/tween/TweenRunner.h"

#include <cmath>

namespace corvalla::platform::tween {

TweenRunner::TweenRunner() = default;

TweenRunner::TweenRunner(ErrorHandler errorHandler) {
    SetErrorHandler(std::move(errorHandler));
}

TweenRunner::~TweenRunner() {
    // Emptied first, so anything that reaches the runner while callbacks are released finds no
    // tweens.
    std::vector<std::shared_ptr<Tween>> tweens = std::move(tweens_);
    for (const auto& tween : tweens) {
        if (tween->parent_ == nullptr)
            tween->Abandon();
    }
}

void TweenRunner::SetErrorHandler(ErrorHandler errorHandler) {
    errors_->SetHandler(std::move(errorHandler));
}

void TweenRunner::SetDefaultEase(Ease ease) {
    if (!EaseExtensions::IsDefined(ease))
        throw core::ArgumentOutOfRangeError("ease", "Unknown ease");
    // Passed on when To or Value builds a tween, so existing tweens keep their ease.
    defaultEase_ = ease;
}

void TweenRunner::Update(float scaledDelta) {
    // Written as a negation so that NaN is refused too. A call from inside a callback is ignored,
    // which keeps DropKilled from shrinking the list under the loop below.
    if (!(scaledDelta > 0.0f) || !std::isfinite(scaledDelta) || updating_)
        return;
    updating_ = true;
    const std::size_t count = tweens_.size();  // tweens made during this update wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];  // callbacks may grow the list
        try {
            tween->Step(scaledDelta);
        } catch (...) {
            errors_->Report("update", std::current_exception());
        }
    }
    // Orphans go first, so that DropKilled removes them in the same Update.
    KillOrphans();
    DropKilled();
    updating_ = false;
}

std::shared_ptr<PathTween> TweenRunner::Path(PathTween::Getter getter, PathTween::Setter setter,
                                             std::vector<core::Vector3> waypoints, float speed) {
    return Register(std::make_shared<PathTween>(TweenKey{}, errors_, std::move(getter), std::move(setter),
                                                std::move(waypoints), speed));
}

std::shared_ptr<Sequence> TweenRunner::CreateSequence() {
    return Register(std::make_shared<Sequence>(TweenKey{}, errors_));
}

int TweenRunner::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int TweenRunner::KillByTarget(const void* target, bool complete) {
    // Compares addresses only. A null target matches tweens that have no target set.
    return KillWhere([target](const Tween& tween) { return tween.Target() == target; }, complete);
}

int TweenRunner::KillWhere(const std::function<bool(const Tween&)>& predicate, bool complete) {
    // A copy, because completing or killing runs callbacks that may add tweens; those are not
    // visited. One killed by an earlier callback is skipped and not counted.
    const std::vector<std::shared_ptr<Tween>> tweens = tweens_;
    int killed = 0;
    for (const auto& tween : tweens) {
        if (tween->killed_ || tween->parent_ != nullptr || !predicate(*tween))
            continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;  // the next Update forgets them
}

std::size_t TweenRunner::Count() const {
    std::size_t count = 0;
    for (const auto& tween : tweens_) {
        // Killed and newly nested tweens stay in the list until the next Update, so they must be
        // left out here.
        if (!tween->killed_ && tween->parent_ == nullptr)
            ++count;
    }
    return count;
}

std::size_t TweenRunner::PlayingCount() const {
    std::size_t count = 0;
    for (const auto& tween : tweens_) {
        if (tween->parent_ == nullptr && tween->IsPlaying())
            ++count;
    }
    return count;
}

void TweenRunner::KillOrphans() {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // A reference on purpose: a shared_ptr copy would raise use_count, and no tween would look
        // unheld. A count of 1 means only this list holds it.
        const Tween& tween = *tweens_[i];
        if (tween.killed_ || tween.parent_ != nullptr || tween.IsPlaying() || tweens_[i].use_count() > 1)
            continue;
        // Keeps the tween alive if an OnKill callback creates tweens and the list reallocates.
        const std::shared_ptr<Tween> orphan = tweens_[i];
        orphan->KillTree();
    }
}

// Forgets killed and nested tweens; killed ones release their callbacks once the list is consistent.
void TweenRunner::DropKilled() {
    std::vector<std::shared_ptr<Tween>> dropped;
    std::vector<std::shared_ptr<Tween>> kept;
    kept.reserve(tweens_.size());
    for (auto& tween : tweens_) {
        if (tween->killed_ || tween->parent_ != nullptr) {
            dropped.push_back(std::move(tween));
        } else {
            kept.push_back(std::move(tween));
        }
    }
    tweens_ = std::move(kept);
    for (const auto& tween : dropped) {
        // A nested tween only leaves the list; it keeps its callbacks because its sequence still
        // plays it.
        if (tween->killed_ && tween->parent_ == nullptr)
            tween->ReleaseResources();
    }
}

}  // namespace corvalla::platform::tween
