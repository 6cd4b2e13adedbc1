/*
 * Starts a visit through the modifier, then watches the visit's active flag through the provider
 * and reports a frame after finding it false.
 */
#include "actors/nodes/InstantCashNode.h"

#include "economy/instant_cash/InstantCashBubbleIconVariant.h"
#include "foundation/reactive/ReactivePropertyExtensions.h"

namespace corvalla::actors::nodes {

using economy::instant_cash::InstantCashBubbleIconVariant;

void InstantCashNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    const auto& skins = actorState_->Skins();
    // Arrive comes before the subscription below, so that the flag is watched only once the visit
    // has been started.
    visitModifier_->Arrive(skins.empty()
                               ? InstantCashBubbleIconVariant::Variant1
                               : economy::instant_cash::BubbleIconVariantExtensions::SkinToIconVariant(skins.front()));
    // The run may have ended during Arrive, and no wait must then be set up for it.
    if (!IsCurrent(run)) {
        return;
    }
    Hold(run, foundation::reactive::ReactivePropertyExtensions::IfFalse(visit_->IsActive())
                  .DelayFrame(1, frames_)
                  .Subscribe([this, run](bool) {
                      if (IsCurrent(run)) {
                          Report(behaviour_tree::NodeStatus::Success);
                      }
                  }));
}

}  // namespace corvalla::actors::nodes
