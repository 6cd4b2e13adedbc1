#pragma once

#include <string>

#include "platform/di/Context.h"

namespace corvalla::platform::di {

// The rest of a binding statement whose source is an existing object.
class InstanceBinder {
public:
    InstanceBinder(Context& context, detail::Binding& binding) : context_(&context), binding_(&binding) {}

    InstanceBinder& WithId(std::string id) {
        binding_->id = std::move(id);
        context_->MarkIndexDirty();
        return *this;
    }

private:
    Context* context_;
    detail::Binding* binding_;
};

}  // namespace corvalla::platform::di
