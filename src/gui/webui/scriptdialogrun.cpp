/*
 * Decides from the last end time, a run counter and two flags whether each script dialog is shown,
 * refused or starts suppression.
 */
#include "webui/scriptdialogrun.h"

ScriptDialogRun::Verdict ScriptDialogRun::ask(qint64 nowMs)
{
    if (up)
        return Verdict::Refuse;
    const bool quick = lastMs >= 0 && nowMs - lastMs < kGapMs;
    if (suppressed) {
        if (quick) {
            lastMs = nowMs;   // the quiet gap starts again
            return Verdict::Refuse;
        }
        suppressed = false;
        run = 0;
    } else {
        // Example: quick dialogs give run 0, 1, 2, then 3 on the fourth, which reaches kRunLength
        // and starts suppression; any slow dialog resets run to 0.
        run = quick ? run + 1 : 0;
        if (run >= kRunLength) {
            suppressed = true;
            lastMs = nowMs;
            return Verdict::StartSuppression;
        }
    }
    up = true;
    return Verdict::Show;
}

void ScriptDialogRun::ended(qint64 nowMs)
{
    up = false;
    lastMs = nowMs;
}
