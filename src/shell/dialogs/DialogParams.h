#pragma once

namespace gm {

// What an opener hands to a dialog. Each dialog that needs anything derives its own record.
struct DialogParams {
    virtual ~DialogParams() = default;
};

}  // namespace gm
