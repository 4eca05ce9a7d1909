// The maker's web page: the address is a build setting (KLOTZFALL_MAKER_PAGE), and both what is
// opened and what the About box shows come from it.
#pragma once

#include <QString>

namespace klotzfall::shell {

// Hands the maker's page to the desktop's handler.
void launchMakerPage();

// The address as the About box shows it: host and path, without scheme, query or trailing slash.
QString makerPageShownAddress();

}  // namespace klotzfall::shell
