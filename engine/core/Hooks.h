#pragma once

#include <cstdint>

namespace eng {

// The per-frame hooks a component type overrides, found at compile time so that the
// scene only calls components that have something to do in each pass.
enum Hook : uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookGui = 1u << 3,
    kHookLookAt = 1u << 4,
};

}  // namespace eng
