#pragma once

// What the web platform asks of the page, as its script (library_zentho.js) offers it to the module.
extern "C" {
/// Shows the title, in UTF-8, as the page's title.
void zn_page_set_title(const char* title);
/// 1 when the page has the keyboard focus, 0 otherwise.
int zn_page_has_focus();
/// Gives the canvas of that selector a drawing size of the device pixels it is laid out on (its size on the
/// page times the device's pixel ratio), but never so few that a picture of pictureWidth x pictureHeight
/// pixels has fewer than its own there; 1 when that changed its drawing size, 0 otherwise.
int zn_page_fit_canvas(const char* canvasSelector, int pictureWidth, int pictureHeight);
/// Asks the browser for full screen for the canvas of that selector at once, the canvas then drawn at the
/// screen's size; the browser grants it only shortly after a key press or click. Calls refused(userData),
/// the canvas given back its size, when the browser refuses.
void zn_page_request_full_screen(const char* canvasSelector, void (*refused)(void*), void* userData);
}
