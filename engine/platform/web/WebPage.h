#pragma once

// What the web platform asks of the page, as its script (library_zentho.js) offers it to the module.
extern "C" {
/// Shows the title, in UTF-8, as the page's title.
void zn_page_set_title(const char* title);
/// 1 when the page has the keyboard focus, 0 otherwise.
int zn_page_has_focus();
/// Asks the browser for full screen for the canvas of that selector at once, the canvas then drawn at the
/// screen's size; the browser grants it only shortly after a key press or click. Calls refused(userData),
/// the canvas given back its size, when the browser refuses.
void zn_page_request_full_screen(const char* canvasSelector, void (*refused)(void*), void* userData);
}
