#pragma once

namespace gm {

// What a switch hands to the next screen. Each screen that needs anything derives its own record.
struct ViewParams {
    virtual ~ViewParams() = default;
};

}  // namespace gm
