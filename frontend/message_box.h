#pragma once
// The front-end's message box, as the "I" key shows it when something is missing: black on
// white in the middle of the screen, closed by any key.

// Draws the box; its inside becomes the window the message is written into.
void OpenMessageBox();
// The box's last line, "Press Any Key", then the key.
void PromptAndWaitForAnyKey();
// An extended key is taken whole, so that its scan code is not read later as a typed letter.
void WaitForAnyKey();
