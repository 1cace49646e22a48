/*
 * Opens a page through the shell and, when that fails, shows the address as selectable text
 * instead.
 */
#include "BrowserFailure.h"

#include "MessageBox.h"
#include "Shell.h"

namespace platform {

void ShowBrowserFailure(const std::string& url) {
  ShowSelectableMessage("Cannot open the web browser! To see the page, copy this address into a browser:\n\n" + url);
}

void OpenWebPage(const std::string& url) {
  if (!ShellOpen(url)) ShowBrowserFailure(url);
}

}  // namespace platform
