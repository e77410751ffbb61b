/*
 * Turns a dialog index into its template's name; a name that does not convert back to an index
 * gives "None".
 */
#include "shell/dialogs/DialogIndex.h"

#include "engine/base/EnumNames.h"

namespace gm {

std::string TemplateNameOf(DialogIndex dialog) {
    switch (dialog) {
        case DialogIndex::PopupBuyPacks: return "BuyPackDialog";
        case DialogIndex::PopupInforRank: return "InforRankDialog";
        case DialogIndex::PopupSuperSale: return "PopupSUPEROFFER";
        default: return EnumFrom<DialogIndex>(NameOf(dialog)) ? NameOf(dialog) : "None";
    }
}

}  // namespace gm
