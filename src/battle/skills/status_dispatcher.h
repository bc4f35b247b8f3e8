#pragma once

namespace tavrin {

class Status;

// Executes a bag as a list of commands: this is how tables make things happen in the run. Its skills are
// queued for the hero first; every other entry then raises the event of its data type.
void OnStatusEvent(const Status& status);

}  // namespace tavrin
