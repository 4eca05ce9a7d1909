// Arbitrary bytes as the pending file beside the settings: a text the reader takes must say what
// it holds when written back, and merging it into itself must keep every kind's rule (the best
// stays the highest, the table's writes double, the first kept game stays).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/PendingWrites.h"

using namespace klotzfall::settings;

namespace {

void check(bool holds)
{
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<PendingWrites> read = parsePendingWrites(bytes, problem);
    check(read.has_value() == problem.empty());
    if (!read) return 0;
    std::string again;
    const std::optional<PendingWrites> reread = parsePendingWrites(formatPendingWrites(*read), again);
    check(reread.has_value());
    check(*reread == *read);
    PendingWrites twice = *read;
    check(mergePendingWrites(twice, *read) == !read->keptGame.has_value());
    check(twice.best == read->best && twice.keptGame == read->keptGame);
    check(twice.scores.size() == 2 * read->scores.size());
    return 0;
}
