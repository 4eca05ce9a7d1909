// Text from a file or the environment as a log line shows it. Such text may hold anything: a
// terminal escape sequence would act on the terminal that shows the log, and a line break would
// pass for a line of the log's own. Std only, for the table's and the kept game's readers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace klotzfall::settings {

// Beyond this many bytes the quoted text is cut, and the whole text's size is told instead.
constexpr std::size_t kMaxQuotedBytes = 120;

// text in double quotes, as it stands but for what cannot be shown: a quote or backslash gets a
// backslash before it, a line break or tab its C escape, every other control character and each
// byte that is no part of a UTF-8 character "\xNN". A text longer than limit ends in "..." after
// the quotes with its size in bytes; a file's name is shown whole.
std::string quotedText(std::string_view text, std::size_t limit = kMaxQuotedBytes);

}  // namespace klotzfall::settings
