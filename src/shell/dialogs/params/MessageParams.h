#pragma once

#include <functional>
#include <string>
#include <utility>

#include "shell/dialogs/DialogParams.h"

namespace gm {

struct MessageDialogParams : DialogParams {
    explicit MessageDialogParams(std::string msg) : msg(std::move(msg)) {}

    std::string msg;
};

// The callbacks of these records run after the dialog has closed, so they may open another.
struct MessageWithOptionDialogParams : DialogParams {
    MessageWithOptionDialogParams(std::string msg, std::string option, std::function<void()> onOption = {})
        : msg(std::move(msg)), OnOptionButton(std::move(onOption)), option(std::move(option)) {}

    std::string msg;
    std::function<void()> OnOptionButton;
    std::function<void()> OnBackButton;
    std::string option;
    std::string defaultOption;  // Label of the close button; empty keeps the one it has.
};

struct YesNoDialogParams : DialogParams {
    explicit YesNoDialogParams(std::string msg, std::function<void()> onYes = {}, std::function<void()> onNo = {})
        : msg(std::move(msg)), OnYesOption(std::move(onYes)), OnNoOption(std::move(onNo)) {}

    std::string msg;
    std::function<void()> OnYesOption;
    std::function<void()> OnNoOption;
};

}  // namespace gm
