#pragma once

// Computations run on the user-interface thread. When they report progress, the window paints what is
// pending (the status text, the progress bar, the area under a closed message box), so nothing looks
// frozen. User input and requests from other programs wait, so no second action starts inside the
// running one. Without `force`, at most every 40 ms.
void PaintPendingNow(bool force = false);
