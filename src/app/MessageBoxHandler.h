#pragma once

// Shows the messages of the core code as modal one-button QMessageBoxes.
namespace MessageBoxHandler {
void Install();
}
