/*
 * Ends a dialog by hiding it, the result stored first for exec to return.
 */
#include "shell/windows/KeptDialog.h"

namespace klotzfall::shell {

void KeptDialog::done(int result)
{
    setResult(result);
    hide();
    if (result == Accepted)
        emit accepted();
    else if (result == Rejected)
        emit rejected();
    emit finished(result);
}

}  // namespace klotzfall::shell
