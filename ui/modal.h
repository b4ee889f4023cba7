// Runs modal message boxes. Tests install a hook that answers the box
// without entering its event loop, so nothing blocks on the offscreen platform.
#pragma once

#include <functional>

class QMessageBox;

namespace modal {

using test_hook = std::function<int(QMessageBox &)>;

void set_test_hook(test_hook hook);
int exec(QMessageBox &box);

} // namespace modal
