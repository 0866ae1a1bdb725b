// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace Messages {
struct Box;
}

// Shows the messages of the core code as modal one-button QMessageBoxes.
namespace MessageBoxHandler {
void Install();
// Shows one box and returns when it is dismissed or closed by CloseAll.
void Show(const Messages::Box &box);
// Dismisses every box Show has up, as if its button had been pressed; a
// termination request must not wait for a user who may be gone.
void CloseAll();
}
